#include "ScreencopyBuffer.h"

#include <QtTest/QTest>

// How a frame of the compositor's screen copy becomes the still the user sees, read into a new
// image or, where it lies as one, in place: each of the four formats, padded lines, lines bottom
// to top, and the eight output transforms undone; and descriptions or buffers that cannot be read
// refused.
class TestScreencopyBuffer : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatTheUserSees_data();
    void readsWhatTheUserSees();
    void refuses_data();
    void refuses();
};

namespace {
// What the user sees: distinct pixels, no two alike, on a picture wider than high.
QImage Seen()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 50, y * 100, 200 - x * 10 - y));
    return image;
}

// The output's buffer for a transform, made with Qt's own image transforms: mirrored left to
// right first where flipped, then turned counter-clockwise by 90 degrees per step.
QImage Transformed(const QImage &seen, uint transform)
{
    QImage image = transform & 4 ? seen.mirrored(true, false) : seen;
    return image.transformed(QTransform().rotate(-90.0 * (transform & 3)));
}

// The buffer's bytes in a wl_shm format (little-endian words), each line padded, the lines
// bottom to top where inverted. Alpha, where the format has it, is half, which is ignored.
QByteArray Bytes(const QImage &buffer, uint format, int padding, bool yInvert)
{
    QByteArray bytes;
    for (int line = 0; line < buffer.height(); ++line) {
        const int y = yInvert ? buffer.height() - 1 - line : line;
        for (int x = 0; x < buffer.width(); ++x) {
            const QRgb pixel = buffer.pixel(x, y);
            const bool redFirst = format == ShmFormat::XBGR8888 || format == ShmFormat::ABGR8888;
            const char alpha
                = format == ShmFormat::XRGB8888 || format == ShmFormat::XBGR8888 ? '\x11' : '\x80';
            const char red = char(qRed(pixel)), green = char(qGreen(pixel)),
                       blue = char(qBlue(pixel));
            const char word[4] = {redFirst ? red : blue, green, redFirst ? blue : red, alpha};
            bytes.append(word, 4);
        }
        bytes += QByteArray(padding, '\xEE');
    }
    return bytes;
}

std::span<const uchar> Span(const QByteArray &bytes)
{
    return {reinterpret_cast<const uchar *>(bytes.constData()), size_t(bytes.size())};
}
} // namespace

void TestScreencopyBuffer::readsWhatTheUserSees_data()
{
    QTest::addColumn<uint>("format");
    QTest::addColumn<uint>("transform");
    QTest::addColumn<bool>("yInvert");
    QTest::addColumn<int>("padding"); // bytes after each line
    const std::pair<uint, const char *> formats[] = {{ShmFormat::XRGB8888, "xRGB"},
                                                     {ShmFormat::ARGB8888, "ARGB"},
                                                     {ShmFormat::XBGR8888, "xBGR"},
                                                     {ShmFormat::ABGR8888, "ABGR"}};
    for (const auto &[format, name] : formats) {
        QTest::addRow("%s", name) << format << 0u << false << 0;
        QTest::addRow("%s, padded lines", name) << format << 0u << false << 12;
        QTest::addRow("%s, bottom to top", name) << format << 0u << true << 4;
    }
    const char *transforms[]
        = {"normal", "90", "180", "270", "flipped", "flipped 90", "flipped 180", "flipped 270"};
    for (uint transform = 1; transform < 8; ++transform) {
        QTest::addRow("turned %s", transforms[transform])
            << ShmFormat::XRGB8888 << transform << false << 8;
        QTest::addRow("turned %s, bottom to top", transforms[transform])
            << ShmFormat::XBGR8888 << transform << true << 0;
    }
}

void TestScreencopyBuffer::readsWhatTheUserSees()
{
    QFETCH(uint, format);
    QFETCH(uint, transform);
    QFETCH(bool, yInvert);
    QFETCH(int, padding);
    const QImage seen = Seen();
    const QImage buffer = Transformed(seen, transform);
    const QByteArray bytes = Bytes(buffer, format, padding, yInvert);
    const TScreencopyFrame frame {format,
                                  uint(buffer.width()),
                                  uint(buffer.height()),
                                  uint(buffer.width() * 4 + padding),
                                  yInvert,
                                  transform};
    QString failure;
    const QImage still = ReadScreencopyFrame(frame, Span(bytes), failure);
    QVERIFY2(!still.isNull(), qPrintable(failure));
    QCOMPARE(still.format(), QImage::Format_RGB32);
    QCOMPARE(still, seen);
    // The buffer is the still itself where it lies as an RGB32 image does: made opaque in place.
    QByteArray inPlace = bytes;
    const bool asItLies = (format == ShmFormat::XRGB8888 || format == ShmFormat::ARGB8888)
        && transform == 0 && !yInvert;
    QCOMPARE(MakeScreencopyFrameStill(
                 frame, {reinterpret_cast<uchar *>(inPlace.data()), size_t(inPlace.size())}),
             asItLies);
    if (asItLies) {
        QCOMPARE(QImage(reinterpret_cast<const uchar *>(inPlace.constData()), seen.width(),
                        seen.height(), frame.Stride, QImage::Format_RGB32),
                 seen);
        // Qt compares RGB32 pixels without their alpha byte, which must be opaque all the same.
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                QCOMPARE(quint8(inPlace[y * int(frame.Stride) + x * 4 + 3]), quint8(0xff));
    } else
        QCOMPARE(inPlace, bytes);
}

void TestScreencopyBuffer::refuses_data()
{
    QTest::addColumn<uint>("format");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<uint>("stride");
    QTest::addColumn<uint>("transform");
    QTest::addColumn<int>("missing"); // bytes fewer than stride x height
    QTest::addColumn<QString>("reason");
    const uint xrgb = ShmFormat::XRGB8888;
    QTest::newRow("16-bit RGB565")
        << 0x36314752u << 4u << 2u << 8u << 0u << 0 << "format 0x36314752";
    QTest::newRow("24-bit RGB888")
        << 0x34324752u << 4u << 2u << 12u << 0u << 0 << "format 0x34324752";
    QTest::newRow("30-bit XRGB2101010")
        << 0x30335258u << 4u << 2u << 16u << 0u << 0 << "format 0x30335258";
    QTest::newRow("no width") << xrgb << 0u << 2u << 16u << 0u << 0 << "0 x 2 pixels";
    QTest::newRow("no height") << xrgb << 4u << 0u << 16u << 0u << 0 << "4 x 0 pixels";
    QTest::newRow("lines shorter than their pixels")
        << xrgb << 4u << 2u << 15u << 0u << 0 << "line length 15";
    QTest::newRow("wider than any screen")
        << xrgb << 16385u << 1u << 65540u << 0u << 0 << "16385 x 1 pixels";
    QTest::newRow("more bytes than any screen")
        << xrgb << 16384u << 16384u << 65540u << 0u << 0 << "line length 65540";
    QTest::newRow("stride times height past 32 bits")
        << xrgb << 2u << 16384u << 0x80000000u << 0u << 0 << "line length 2147483648";
    QTest::newRow("a transform past the eight")
        << xrgb << 4u << 2u << 16u << 8u << 0 << "unknown transform 8";
    QTest::newRow("one byte short")
        << xrgb << 4u << 2u << 16u << 0u << 1 << "holds 31 bytes of the 32";
    QTest::newRow("the last line's padding missing")
        << xrgb << 4u << 2u << 20u << 1u << 4 << "holds 36 bytes of the 40";
    QTest::newRow("empty") << xrgb << 4u << 2u << 16u << 0u << 32 << "holds 0 bytes";
}

// Refused before a byte is read, with the reason; the buffer's size is checked before its use.
void TestScreencopyBuffer::refuses()
{
    QFETCH(uint, format);
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(uint, stride);
    QFETCH(uint, transform);
    QFETCH(int, missing);
    QFETCH(QString, reason);
    const TScreencopyFrame frame {format, width, height, stride, false, transform};
    const qint64 size = std::min<qint64>(qint64(stride) * height, 4096) - missing;
    const QByteArray bytes(size, '\x40');
    QString failure;
    QVERIFY(ReadScreencopyFrame(frame, Span(bytes), failure).isNull());
    QVERIFY2(failure.contains(reason), qPrintable(failure));
    QByteArray inPlace = bytes;
    QVERIFY(!MakeScreencopyFrameStill(
        frame, {reinterpret_cast<uchar *>(inPlace.data()), size_t(inPlace.size())}));
}

QTEST_GUILESS_MAIN(TestScreencopyBuffer)
#include "tst_screencopybuffer.moc"
