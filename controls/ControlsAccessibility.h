#pragma once

// The interfaces of the two custom controls: the gradient picker as a group of three sliders, the
// web-safe palette as a table of its cells. Call once the application exists.
void InstallControlsAccessibility();
