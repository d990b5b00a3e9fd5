#pragma once

#include <QString>

// The user's own word on the banner's animation, kept across runs in the program's settings file,
// $XDG_CONFIG_HOME/huevane/huevane.conf (~/.config/huevane/huevane.conf where XDG_CONFIG_HOME is
// unset, empty or relative): Stop or Play. Without one the banner follows the desktop's animation
// setting.
enum class TBannerChoice { None, Stop, Play };

// None where the file, or the setting in it, is missing or cannot be read.
TBannerChoice LoadBannerChoice();
// Stop or Play. Where the file cannot be written the choice lasts only this run.
void SaveBannerChoice(TBannerChoice choice);
