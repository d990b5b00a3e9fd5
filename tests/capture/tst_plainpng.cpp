#include "PlainPng.h"
#include "ScreenshotFile.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cstdlib>

// Screenshot files of the plain kind decoded to exactly QImageReader's pixels and color space;
// every other file, damaged ones among them, left as it was to QImageReader.
class TestPlainPng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesAsQtDoes_data();
    void decodesAsQtDoes();
    void othersAsQtReadsThem_data();
    void othersAsQtReadsThem();
};

namespace {
quint32 Crc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray BigEndian(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray Chunk(const QByteArray &type, const QByteArray &data)
{
    return BigEndian(quint32(data.size())) + type + data + BigEndian(Crc(type + data));
}

QByteArray Header(int width, int height, int depth, int colorType, int interlace = 0)
{
    const char rest[] = {char(depth), char(colorType), 0, 0, char(interlace)};
    return Chunk("IHDR", BigEndian(width) + BigEndian(height) + QByteArray(rest, 5));
}

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
const QByteArray End = Chunk("IEND", {});

struct TRaw
{
    int Width, Height, Channels;
    QByteArray Bytes; // rows of Width * Channels bytes
};

TRaw RandomPixels(int width, int height, int channels)
{
    QRandomGenerator random(width * 1000 + height * 10 + channels);
    TRaw raw {width, height, channels, QByteArray(width * height * channels, 0)};
    for (char &byte : raw.Bytes)
        byte = char(random.bounded(256));
    return raw;
}

int Paeth(int left, int up, int upLeft)
{
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up);
    const int toUpLeft = std::abs(guess - upLeft);
    return toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft;
}

// The zlib stream of the rows, row y filtered with filter y % 5 (or filter for all).
QByteArray Compressed(const TRaw &raw, int filter = -1)
{
    const int rowBytes = raw.Width * raw.Channels;
    auto byte
        = [&](int y, int i) { return y < 0 || i < 0 ? 0 : uchar(raw.Bytes[y * rowBytes + i]); };
    QByteArray filtered;
    for (int y = 0; y < raw.Height; ++y) {
        const int type = filter >= 0 ? filter : y % 5;
        filtered.append(char(type));
        for (int i = 0; i < rowBytes; ++i) {
            const int left = byte(y, i - raw.Channels), up = byte(y - 1, i);
            const int upLeft = byte(y - 1, i - raw.Channels);
            const int predicted[] = {0, left, up, (left + up) / 2, Paeth(left, up, upLeft)};
            filtered.append(char(byte(y, i) - predicted[type % 5]));
        }
    }
    return qCompress(filtered).mid(4); // without Qt's length prefix
}

QByteArray PlainFile(const TRaw &raw)
{
    return Signature + Header(raw.Width, raw.Height, 8, raw.Channels == 4 ? 6 : 2)
        + Chunk("IDAT", Compressed(raw)) + End;
}

QImage QtRead(const QByteArray &file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read();
}

QByteArray QtWritten(QImage::Format format)
{
    const TRaw raw = RandomPixels(37, 23, 4);
    QImage image(reinterpret_cast<const uchar *>(raw.Bytes.constData()), raw.Width, raw.Height,
                 raw.Width * 4, QImage::Format_ARGB32);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(format).save(&buffer, "PNG");
    return file;
}
} // namespace

void TestPlainPng::initTestCase()
{
    AllowLargestScreenshots();
}

void TestPlainPng::decodesAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("file");
    for (const int channels : {4, 3}) {
        const QByteArray kind = channels == 4 ? "RGBA" : "RGB";
        for (const QSize size : {QSize(7, 10), QSize(1, 6), QSize(64, 5)})
            QTest::addRow("%s %dx%d, every filter in turn", kind.constData(), size.width(),
                          size.height())
                << PlainFile(RandomPixels(size.width(), size.height(), channels));
    }
    const TRaw raw = RandomPixels(9, 8, 4);
    const QByteArray data = Compressed(raw);
    QTest::newRow("data over three chunks, text before them") << Signature + Header(9, 8, 8, 6)
            + Chunk("tEXt", QByteArray("Software\0x", 10)) + Chunk("IDAT", data.left(5))
            + Chunk("IDAT", data.mid(5, 40)) + Chunk("IDAT", data.mid(45))
            + Chunk("tIME", QByteArray(7, 1)) + End;
    QByteArray damagedText = Chunk("tEXt", QByteArray("Title\0x", 7));
    damagedText[8] = 't'; // after its checksum was taken
    QTest::newRow("a damaged text chunk, ignored as Qt does")
        << Signature + Header(9, 8, 8, 6) + Chunk("IDAT", data) + damagedText + End;
    QTest::newRow("Qt's writer, ARGB32") << QtWritten(QImage::Format_ARGB32);
    QTest::newRow("Qt's writer, RGB32") << QtWritten(QImage::Format_RGB32);
    QTest::newRow("in sRGB") << Signature + Header(9, 8, 8, 6) + Chunk("sRGB", QByteArray(1, 0))
            + Chunk("IDAT", data) + End;
    QTest::newRow("in sRGB with an unknown intent, passed over as Qt does")
        << Signature + Header(9, 8, 8, 6) + Chunk("sRGB", QByteArray(1, 9)) + Chunk("IDAT", data)
            + End;
}

void TestPlainPng::decodesAsQtDoes()
{
    QFETCH(QByteArray, file);
    const QImage expected = QtRead(file);
    QVERIFY(!expected.isNull());
    const std::optional<QImage> image = DecodePlainPng(file);
    QVERIFY(image);
    QCOMPARE(image->format(), expected.format());
    QCOMPARE(*image, expected);
    QCOMPARE(image->colorSpace(), expected.colorSpace());
}

void TestPlainPng::othersAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("readable"); // by QImageReader

    const TRaw raw = RandomPixels(6, 4, 4);
    const QByteArray data = Compressed(raw);
    const QByteArray header = Signature + Header(6, 4, 8, 6);
    QImage sixteen(6, 4, QImage::Format_RGBA64);
    sixteen.fill(QColor(10, 20, 30));
    QImage palette(6, 4, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    palette.fill(1);
    auto written = [](const QImage &image) {
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return file;
    };
    QTest::newRow("16 bits a channel") << written(sixteen) << true;
    QTest::newRow("a palette") << written(palette) << true;
    QImage grey(6, 4, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    QTest::newRow("grey") << written(grey) << true;
    // One pixel: its only interlaced pass is laid out as a plain row.
    QTest::newRow("interlaced") << Signature + Header(1, 1, 8, 6, 1)
            + Chunk("IDAT", qCompress(QByteArray("\0abcd", 5)).mid(4))
            + End << true;
    QTest::newRow("RGB with a suggested palette") << Signature + Header(6, 4, 8, 2)
            + Chunk("PLTE", QByteArray(6, 'p')) + Chunk("IDAT", Compressed(RandomPixels(6, 4, 3)))
            + End << true;
    QTest::newRow("RGB with a transparent color") << Signature + Header(6, 4, 8, 2)
            + Chunk("tRNS", QByteArray(6, 0)) + Chunk("IDAT", Compressed(RandomPixels(6, 4, 3)))
            + End << true;

    QByteArray badCrc = header + Chunk("IDAT", data) + End;
    badCrc[header.size() + 8 + data.size()] ^= 1;
    QTest::newRow("image data with a wrong checksum") << badCrc << false;
    QTest::newRow("image data cut short")
        << header + Chunk("IDAT", data.left(data.size() - 6)) + End << false;
    QTest::newRow("an unknown filter")
        << header + Chunk("IDAT", Compressed(raw, 5)) + End << false;
    QTest::newRow("a chunk between image data chunks") << header + Chunk("IDAT", data.left(10))
            + Chunk("tEXt", "a\0b") + Chunk("IDAT", data.mid(10))
            + End << false;
    QTest::newRow("an unknown critical chunk")
        << header + Chunk("ABCD", "x") + Chunk("IDAT", data) + End << false;
    QTest::newRow("no header first") << Signature + Chunk("IDAT", data) + End << false;
    QTest::newRow("a chunk longer than the file")
        << header + BigEndian(1000) + "IDAT" + data << false;
    QTest::newRow("no image data") << header + End << false;
    QTest::newRow("more pixels than QImageReader allows")
        << Signature + Header(30000, 30000, 8, 6) + Chunk("IDAT", data) + End << false;
    QTest::newRow("not an image") << QByteArray("\x89PNG and then some text") << false;

    // Read by QImageReader, as this reader cannot give what it gives.
    QTest::newRow("more image data than the rows hold")
        << header + Chunk("IDAT", Compressed(RandomPixels(6, 5, 4))) + End << true;
    QTest::newRow("a profile") << header
            + Chunk("iCCP", QByteArray("Screen\0\0", 8)
                                + qCompress(QColorSpace(QColorSpace::DisplayP3).iccProfile()).mid(4))
            + Chunk("IDAT", data) + End << true;
    QTest::newRow("a gamma") << header + Chunk("gAMA", BigEndian(45455)) + Chunk("IDAT", data) + End
                             << true;
}

// Declined, and as a screenshot read as QImageReader reads it, in a 32-bit format.
void TestPlainPng::othersAsQtReadsThem()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, readable);
    QVERIFY(!DecodePlainPng(file));

    const QImage expected = QtRead(file);
    QCOMPARE(!expected.isNull(), readable);
    QTemporaryDir folder;
    const QString path = folder.filePath("shot.png");
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
    written.close();
    const TScreenshotFile read = ReadScreenshotFile(path, QSize(16384, 16384));
    QCOMPARE(read.Image.isNull(), !readable);
    const bool thirtyTwoBits
        = expected.format() == QImage::Format_ARGB32 || expected.format() == QImage::Format_RGB32;
    if (readable) {
        QCOMPARE(read.Image,
                 thirtyTwoBits ? expected : expected.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(read.Image.colorSpace(), expected.colorSpace());
    }
}

QTEST_GUILESS_MAIN(TestPlainPng)
#include "tst_plainpng.moc"
