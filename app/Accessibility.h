#pragma once

// Every accessible interface of the program's own classes: the thin widgets', the two custom
// controls' and the capture windows'. Install once the application exists and before any window
// (from main() and from the test fixtures): Qt keeps the first interface it makes for an object,
// and with a client listening it makes them as soon as the layout names the controls. A second
// installation changes nothing.
void InstallAccessibility();
