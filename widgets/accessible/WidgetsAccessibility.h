#pragma once

// The interfaces of the thin widgets (panels, paint boxes, images, spin buttons and editors, the
// list box). Install once the application exists, before any of these widgets: Qt keeps the
// first interface it makes for a widget. A second installation changes nothing.
void InstallWidgetsAccessibility();
