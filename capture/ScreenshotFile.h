#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The image a desktop portal wrote to a file for a screenshot, or why there is none.
struct TScreenshotFile
{
    QImage Image; // null when the file gave none
    QString Failure; // then: why, fit for "Cannot capture the screen: <reason>."
};

// The largest screenshot taken from a desktop: every monitor's logical bounds together at the
// largest scale, rounded up to whole device pixels per logical pixel, and never more than
// MaxScreenshotSide on either side. Reads the screens: call it on the GUI thread.
QSize LargestScreenshot();

// Screenshots beyond this side are refused whatever the monitors, so that a desktop cannot make
// the program allocate more than 1 GiB for one.
constexpr int MaxScreenshotSide = 16384;
constexpr qint64 MaxScreenshotBytes = qint64(MaxScreenshotSide) * MaxScreenshotSide * 4;

// Lets Qt decode images up to MaxScreenshotSide square (its own limit is 128 MiB, which a large
// mixed-scale desktop exceeds). A setting of the whole process: call it on the GUI thread, before
// any worker reads.
void AllowLargestScreenshots();

// Reads and decodes the portal's file, which must be a regular file (or a symbolic link to one)
// of at most largest pixels (told by its header, before decoding), then removes it, so no capture leaves a file behind; what is not a
// regular file is left alone. The image comes as 32-bit RGB, with or without alpha, so that
// sampling it needs no second copy. Blocks on nothing but the disk: meant for a worker thread.
TScreenshotFile ReadScreenshotFile(const QString &path, const QSize &largest);
