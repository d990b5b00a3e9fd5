/*
 * Feeds KWinStill made-up replies and pixel bytes, and runs TKWinScreenShot once where KWin is
 * absent. Both decoding tests start alike: Picture paints an image, PaddedBytes flattens it as a
 * pipe would deliver it, and Reply describes those bytes. The good cases compare the decoded image
 * with the source; the bad ones spoil one entry of the reply or the byte count and expect a null
 * image together with a reason.
 */
#include "KWinScreenShot.h"

#include <QtTest/QTest>

// How KWin's answer to CaptureScreen becomes an image: the reply's entries must have the D-Bus
// types KWin gives them and describe exactly the bytes that came through the pipe.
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
// A picture of distinct pixels, in format, with padding after each line as a stride may have.
QImage Picture(QImage::Format format)
{
    QImage image(5, 3, format);
    // Red grows by 50 per column up to 200 and green by 100 per line up to 200, so a swapped line
    // or a shifted pixel shows in the comparison.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 50, y * 100, 200));
    return image;
}

// Copies the pixel bytes line by line, since QImage aligns its own lines to 4 bytes: five RGB888
// pixels take 15 bytes but occupy 16 in memory. The filler is not zero, so a decoder that takes it
// for pixels gives visibly wrong colors.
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
    // The casts matter: width() and the others give int, and a signed width is one of the replies
    // that must be refused.
    return {{"type", "raw"},
            {"width", uint(image.width())},
            {"height", uint(image.height())},
            {"stride", stride},
            {"format", uint(image.format())},
            {"scale", 1.0}};
}
} // namespace

void TestKWinScreenShot::decodesEveryLineOfEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("padding"); // bytes after each line
    QTest::newRow("ARGB32, a screen's format") << int(QImage::Format_ARGB32) << 0;
    // 5 pixels of 4 bytes and 12 of padding make a stride of 32.
    QTest::newRow("RGB32 with padded lines") << int(QImage::Format_RGB32) << 12;
    QTest::newRow("RGBA8888 premultiplied") << int(QImage::Format_RGBA8888_Premultiplied) << 0;
    QTest::newRow("RGB888, lines of 15 bytes") << int(QImage::Format_RGB888) << 0;
    QTest::newRow("RGB888, lines padded to 16 bytes") << int(QImage::Format_RGB888) << 1;
}

void TestKWinScreenShot::decodesEveryLineOfEveryFormat()
{
    QFETCH(int, format);
    QFETCH(int, padding);
    const QImage picture = Picture(QImage::Format(format));
    const QByteArray bytes = PaddedBytes(picture, padding);
    QString failure;
    const QImage still
        = KWinStill(Reply(picture, uint(bytes.size() / picture.height())), bytes, failure);
    QVERIFY2(!still.isNull(), qPrintable(failure));
    QCOMPARE(still.format(), QImage::Format_RGB32);
    // The colors are opaque, so neither premultiplying nor dropping alpha changes them, and the
    // pixels must match exactly.
    QCOMPARE(still, picture.convertToFormat(QImage::Format_RGB32));
}

void TestKWinScreenShot::refusesReplies_data()
{
    QTest::addColumn<QString>("key"); // changed in a good reply; an invalid QVariant removes it
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("bytes"); // how many bytes came, -1 for all
    QTest::newRow("width signed, not unsigned") << "width" << QVariant(5) << -1;
    QTest::newRow("height as a double") << "height" << QVariant(3.0) << -1;
    QTest::newRow("no stride") << "stride" << QVariant() << -1;
    // QVariant would convert this string to the right number, so the type itself has to be
    // checked.
    QTest::newRow("format as a string") << "format" << QVariant("5") << -1;
    QTest::newRow("another type than raw") << "type" << QVariant("png") << -1;
    // One byte per pixel fits easily into the stride of 20, and the byte count is right too, which
    // leaves the format as the sole ground for refusal.
    QTest::newRow("a format with a color table") << "format"
                                                 << QVariant(uint(QImage::Format_Indexed8)) << -1;
    QTest::newRow("no such format") << "format" << QVariant(uint(QImage::NImageFormats)) << -1;
    QTest::newRow("lines shorter than their pixels") << "stride" << QVariant(uint(19)) << -1;
    QTest::newRow("no width") << "width" << QVariant(uint(0)) << 0;
    // 2^31 does not fit an int, and times the stride of 20 it wraps to 0 in 32 bits.
    QTest::newRow("too large to be a screen") << "height" << QVariant(uint(1) << 31) << -1;
    // The whole picture is 3 lines of 20 bytes, 60 in all.
    QTest::newRow("a byte short") << "" << QVariant() << 59;
    QTest::newRow("a byte more") << "" << QVariant() << 61;
    QTest::newRow("nothing came") << "" << QVariant() << 0;
}

void TestKWinScreenShot::refusesReplies()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, bytes);
    const QImage picture = Picture(QImage::Format_ARGB32);
    QVariantMap reply = Reply(picture, 20);
    // An empty key leaves the reply whole, for the rows that change the byte count alone. The void
    // casts give both branches one type.
    if (!key.isEmpty())
        value.isValid() ? void(reply[key] = value) : void(reply.remove(key));
    QByteArray pixels = PaddedBytes(picture, 0);
    pixels.resize(bytes < 0 ? pixels.size() : bytes, '\0');
    QString failure;
    QVERIFY(KWinStill(reply, pixels, failure).isNull());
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
