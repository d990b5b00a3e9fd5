#include "KWinScreenShot.h"
#include "KWinStill.h"

#include <QtTest/QTest>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// How KWin's answer to CaptureScreen becomes an image: the reply's entries must have the D-Bus
// types KWin gives them and describe exactly the bytes that came through the pipe, whether the
// reply comes before, among or after them.
class TestKWinScreenShot : public QObject
{
    Q_OBJECT

private slots:
    void decodesEveryLineOfEveryFormat_data();
    void decodesEveryLineOfEveryFormat();
    void refusesReplies_data();
    void refusesReplies();
    void failsAtOnceWithoutKWin();
};

namespace {
// A picture of distinct pixels, translucent where the format has alpha, in format, with padding
// after each line as a stride may have.
QImage Picture(QImage::Format format)
{
    QImage image(5, 3, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 50, y * 100, 200, 255 - x * 60));
    return image;
}

QByteArray PaddedBytes(const QImage &image, int padding)
{
    QByteArray bytes;
    const qsizetype line = image.width() * image.depth() / 8;
    for (int y = 0; y < image.height(); ++y)
        bytes += QByteArray(reinterpret_cast<const char *>(image.constScanLine(y)), line)
                 + QByteArray(padding, '\xAB');
    return bytes;
}

QVariantMap Reply(const QImage &image, uint stride)
{
    return {{"type", "raw"},
            {"width", uint(image.width())},
            {"height", uint(image.height())},
            {"stride", stride},
            {"format", uint(image.format())},
            {"scale", 1.0}};
}

// What TKWinStill makes of bytes that come through a pipe a few at a time, cutting lines
// anywhere, with the reply once `early` of them have come. A null image and failure set where
// it refuses them.
QImage ThroughPipe(const QVariantMap &reply, const QByteArray &bytes, qsizetype early,
                   QString &failure)
{
    constexpr qsizetype Chunk = 7;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        qFatal("no pipe");
    TKWinStill still;
    bool described = false;
    const auto describe = [&] {
        described = true;
        return still.Describe(reply);
    };
    bool going = true;
    for (qsizetype at = 0; going && at < bytes.size(); at += Chunk) {
        if (!described && at >= early)
            going = describe();
        const QByteArray chunk = bytes.mid(at, Chunk);
        going = going && write(ends[1], chunk.constData(), size_t(chunk.size())) == chunk.size()
            && still.Read(ends[0]) == TKWinStill::TRead::More;
    }
    close(ends[1]);
    going = going && still.Read(ends[0]) == TKWinStill::TRead::Ended
        && (described || describe());
    close(ends[0]);
    const QImage image = going ? still.Take() : QImage();
    failure = still.Failure();
    return image;
}

// Every byte of the pixels, alpha and padding of RGB32 included, which QImage's == ignores.
bool SameBytes(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    const size_t line = size_t(a.width()) * size_t(a.depth()) / 8;
    for (int y = 0; y < a.height(); ++y)
        if (memcmp(a.constScanLine(y), b.constScanLine(y), line) != 0)
            return false;
    return true;
}
} // namespace

void TestKWinScreenShot::decodesEveryLineOfEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("padding"); // bytes after each line
    QTest::addColumn<int>("early"); // bytes before the reply
    constexpr int All = 1000;
    QTest::newRow("ARGB32, a screen's format") << int(QImage::Format_ARGB32) << 0 << 0;
    QTest::newRow("ARGB32, reply among the lines") << int(QImage::Format_ARGB32) << 0 << 30;
    QTest::newRow("ARGB32, reply after the pixels") << int(QImage::Format_ARGB32) << 0 << All;
    QTest::newRow("ARGB32 premultiplied")
        << int(QImage::Format_ARGB32_Premultiplied) << 0 << 0;
    QTest::newRow("RGB32 with padded lines") << int(QImage::Format_RGB32) << 12 << 0;
    QTest::newRow("RGB32 with padded lines, reply among them")
        << int(QImage::Format_RGB32) << 12 << 25;
    QTest::newRow("RGBA8888 premultiplied")
        << int(QImage::Format_RGBA8888_Premultiplied) << 0 << 0;
    QTest::newRow("RGB888, lines of 15 bytes") << int(QImage::Format_RGB888) << 0 << 0;
    QTest::newRow("RGB888, lines of 15 bytes, reply after the pixels")
        << int(QImage::Format_RGB888) << 0 << All;
    QTest::newRow("RGB888, lines padded to 16 bytes") << int(QImage::Format_RGB888) << 1 << 0;
    QTest::newRow("RGBA64, deeper than a screen") << int(QImage::Format_RGBA64) << 0 << 0;
}

// Exactly what Qt's own conversion of the picture gives.
void TestKWinScreenShot::decodesEveryLineOfEveryFormat()
{
    QFETCH(int, format);
    QFETCH(int, padding);
    QFETCH(int, early);
    const QImage picture = Picture(QImage::Format(format));
    const QByteArray bytes = PaddedBytes(picture, padding);
    QString failure;
    const QImage still = ThroughPipe(Reply(picture, uint(bytes.size() / picture.height())),
                                     bytes, early, failure);
    QVERIFY2(!still.isNull(), qPrintable(failure));
    QCOMPARE(still.format(), QImage::Format_RGB32);
    QVERIFY(SameBytes(still, picture.convertToFormat(QImage::Format_RGB32)));
}

void TestKWinScreenShot::refusesReplies_data()
{
    QTest::addColumn<QString>("key"); // changed in a good reply; an invalid QVariant removes it
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("bytes"); // how many bytes came, -1 for all
    QTest::addColumn<int>("early"); // how many came before the reply
    QTest::newRow("width signed, not unsigned") << "width" << QVariant(5) << -1 << 0;
    QTest::newRow("height as a double") << "height" << QVariant(3.0) << -1 << 0;
    QTest::newRow("no stride") << "stride" << QVariant() << -1 << 0;
    QTest::newRow("format as a string") << "format" << QVariant("5") << -1 << 0;
    QTest::newRow("another type than raw") << "type" << QVariant("png") << -1 << 0;
    QTest::newRow("a format with a color table")
        << "format" << QVariant(uint(QImage::Format_Indexed8)) << -1 << 0;
    QTest::newRow("no such format")
        << "format" << QVariant(uint(QImage::NImageFormats)) << -1 << 0;
    QTest::newRow("lines shorter than their pixels")
        << "stride" << QVariant(uint(19)) << -1 << 0;
    QTest::newRow("no width") << "width" << QVariant(uint(0)) << 0 << 0;
    QTest::newRow("too large to be a screen")
        << "height" << QVariant(uint(1) << 31) << -1 << 0;
    QTest::newRow("a byte short") << "" << QVariant() << 59 << 0;
    QTest::newRow("a byte more") << "" << QVariant() << 61 << 0;
    QTest::newRow("nothing came") << "" << QVariant() << 0 << 0;
    QTest::newRow("a byte more, all before the reply") << "" << QVariant() << 61 << 61;
    QTest::newRow("a byte short, all before the reply") << "" << QVariant() << 59 << 59;
    QTest::newRow("no stride, after some bytes") << "stride" << QVariant() << -1 << 20;
}

void TestKWinScreenShot::refusesReplies()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, bytes);
    QFETCH(int, early);
    const QImage picture = Picture(QImage::Format_ARGB32);
    QVariantMap reply = Reply(picture, 20);
    if (!key.isEmpty())
        value.isValid() ? void(reply[key] = value) : void(reply.remove(key));
    QByteArray pixels = PaddedBytes(picture, 0);
    pixels.resize(bytes < 0 ? pixels.size() : bytes, '\0');
    QString failure;
    QVERIFY(ThroughPipe(reply, pixels, early, failure).isNull());
    QVERIFY(!failure.isEmpty());
}

// Without KWin on the session bus (none here) the failure comes at once, on the event loop.
void TestKWinScreenShot::failsAtOnceWithoutKWin()
{
    TKWinScreenShot shot;
    QString reason;
    bool done = false;
    shot.CaptureScreens({"Virtual-0"}, [&](const QList<QImage> &) { done = true; },
                        [&](const QString &failure) { reason = failure; });
    QVERIFY(reason.isEmpty()); // not from inside the call
    QTRY_VERIFY_WITH_TIMEOUT(!reason.isEmpty(), 5000);
    QVERIFY(!done);
    QVERIFY(!shot.Pending());
}

QTEST_GUILESS_MAIN(TestKWinScreenShot)
#include "tst_kwinscreenshot.moc"
