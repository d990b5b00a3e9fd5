#pragma once

#include <QPalette>

// The program's colors follow the desktop's color scheme: a dark palette for the whole program,
// its dialogs and menus too, where the desktop prefers dark, and Qt's own palette otherwise.
// Text on its ground reads at 4.5:1 at least in both.

// The palette of the dark scheme.
QPalette DarkPalette();

// True where Qt's platform theme brings a palette of its own (as on a desktop whose colors Qt
// reads itself): that one is kept, whatever the desktop prefers.
bool ThemeBringsPalette();

// Dark or Qt's own palette for the whole program; nothing changes where the theme brings its
// palette, or where the program already wears the one asked for.
void UseDarkPalette(bool dark);
