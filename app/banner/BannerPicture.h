#pragma once

#include <QImage>

class QPainter;

// The banner picture from the program's resources, converted once so that each step's copy is
// a plain blit rather than a palette lookup per pixel.
QImage LoadBannerPicture();

// Copies the picture's rows for the step (1..BannerStepCount) to the top left of the canvas,
// pixel for pixel, over the picture's full width.
void DrawBannerStep(QPainter &canvas, const QImage &picture, int step);
