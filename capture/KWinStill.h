#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantMap>

#include <span>

// The image of one answer of KWin's CaptureScreen, built while its pixels come through the pipe:
// they are read straight into the image's own lines, and a screen's 32-bit still is converted
// where it lies, so that it is never copied on the way. Bytes that come before the reply wait in
// a buffer until the reply says where they go. Any order of Read and Describe calls; Take once
// the pipe has ended and the reply has come.
class TKWinStill
{
public:
    enum class TRead { More, Ended, Failed };

    // Takes what the (non-blocking) pipe holds now, without waiting for more.
    TRead Read(int pipe);
    // The reply's a{sv}. False when its entries are missing or of other D-Bus types than KWin
    // sends, or describe no image.
    bool Describe(const QVariantMap &reply);
    // The still in RGB32, or a null image when the pixels do not match the reply.
    QImage Take();

    // Why the last call failed.
    const QString &Failure() const { return FFailure; }

private:
    qint64 Total() const { return FStride * FImage.height(); }
    std::span<char> Room(std::span<char> scratch);
    bool Took(std::span<const char> bytes);
    bool Failed(const QString &failure);

    QByteArray FEarly; // until the reply
    QImage FImage; // null until the reply
    qint64 FStride = 0;
    qint64 FLineBytes = 0;
    qint64 FPlaced = 0; // bytes of the stream placed, padding included
    QString FFailure;
};
