#include "ColorListDrawing.h"
#include "ListBox.h"
#include "Rounding.h"

#include <QPainter>
#include <QScrollBar>
#include <QtTest>

namespace {
constexpr QRgb Outside = qRgb(128, 128, 128);
constexpr QRgb Window = qRgb(255, 255, 255);
constexpr QRgb WindowText = qRgb(0, 0, 0);

QPalette TestPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Base, Window);
    palette.setColor(QPalette::Text, WindowText);
    palette.setColor(QPalette::Highlight, qRgb(0, 0, 255));
    palette.setColor(QPalette::HighlightedText, qRgb(255, 255, 0));
    return palette;
}

QFont ListFont(int pixelSize)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    return font;
}

QImage Blank()
{
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Outside);
    return image;
}
} // namespace

class TestColorListDrawing : public QObject
{
    Q_OBJECT

private slots:
    void row_data();
    void row();
    void inList();
};

void TestColorListDrawing::row_data()
{
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("hasSwatch");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<int>("middle"); // H: the swatch ends before it, the text starts after it
    QTest::addColumn<int>("textTop"); // top of the text cell
    const QColor gold(255, 204, 0);
    const QRect row205(0, 0, 205, 16);
    QTest::newRow("client 205") << 11 << 13 << row205 << QByteArray("#FFCC00") << false << true
                                << gold << 102 << 2;
    QTest::newRow("client 189, scroll bar")
        << 11 << 13 << QRect(0, 0, 189, 16) << QByteArray("#FFCC00") << false << true << gold << 94
        << 2;
    QTest::newRow("second row") << 11 << 13 << QRect(0, 16, 205, 16) << QByteArray("#FFCC00")
                                << false << true << gold << 102 << 18;
    QTest::newRow("left edge plays no part")
        << 11 << 13 << QRect(20, 0, 185, 16) << QByteArray("#FFCC00") << false << true << gold
        << 102 << 2;
    QTest::newRow("odd right edge") << 11 << 13 << QRect(0, 0, 203, 16) << QByteArray("#FFCC00")
                                    << false << true << gold << 102 << 2;
    QTest::newRow("lower case") << 11 << 13 << row205 << QByteArray("#ffcc00") << false << true
                                << gold << 102 << 2;
    QTest::newRow("text after the code") << 11 << 13 << row205 << QByteArray("#008000 green")
                                         << false << true << QColor(0, 128, 0) << 102 << 2;
    QTest::newRow("selected") << 11 << 13 << row205 << QByteArray("#FFCC00") << true << true << gold
                              << 102 << 2;
    QTest::newRow("malformed") << 11 << 13 << row205 << QByteArray("green") << false << false
                               << QColor() << 102 << 2;
    QTest::newRow("malformed, selected")
        << 11 << 13 << row205 << QByteArray("#GG0000") << true << false << QColor() << 102 << 2;
    QTest::newRow("empty line") << 11 << 13 << row205 << QByteArray() << false << false << QColor()
                                << 102 << 2;
    QTest::newRow("text height 14")
        << 12 << 14 << row205 << QByteArray("#FFCC00") << false << true << gold << 102 << 1;
    QTest::newRow("text height 15") << 13 << 15 << row205 << QByteArray("#FFCC00") << false << true
                                    << gold << 102 << 0; // 0.5 rounds to even
}

// The row against a picture drawn independently: window color over the row, the swatch up to
// H, the text in the window text color at (H + 1, textTop); nothing outside the row but the text.
void TestColorListDrawing::row()
{
    QFETCH(int, fontPixels);
    QFETCH(int, textHeight);
    QFETCH(QRect, rect);
    QFETCH(QByteArray, item);
    QFETCH(bool, selected);
    QFETCH(bool, hasSwatch);
    QFETCH(QColor, swatch);
    QFETCH(int, middle);
    QFETCH(int, textTop);
    const QFont font = ListFont(fontPixels);

    QImage drawn = Blank();
    {
        QPainter painter(&drawn);
        TCanvas canvas(painter, TestPalette(), TFont(font));
        QCOMPARE(canvas.TextHeight("qQ"), textHeight);
        if (selected) { // as the list prepares a selected row
            canvas.Brush.Color = clHighlight;
            canvas.Font.Color = clHighlightText;
        }
        DrawColorListRow(canvas, rect, item.toStdString(), selected);
    }

    QImage expected = Blank();
    {
        QPainter painter(&expected);
        painter.fillRect(rect, Window);
        if (hasSwatch)
            painter.fillRect(QRect(rect.left(), rect.top(), middle - rect.left(), 16), swatch);
        const QString text = QString::fromUtf8(item);
        const QFontMetrics metrics(font, &expected);
        painter.fillRect(QRect(middle + 1, textTop, metrics.horizontalAdvance(text), textHeight),
                         Window);
        painter.setFont(font);
        painter.setPen(WindowText);
        painter.drawText(middle + 1, textTop + metrics.ascent(), text);
    }
    const int mid = rect.top() + 8;
    QCOMPARE(drawn.pixel(middle, mid), Window);
    QCOMPARE(drawn.pixel(middle - 1, mid), hasSwatch ? swatch.rgb() : Window);
    QCOMPARE(drawn.pixel(rect.left(), mid), hasSwatch ? swatch.rgb() : Window);
    QVERIFY(drawn == expected);
}

// Rows drawn by the list: the swatch ends at half the client width, with and without a scroll
// bar, and the selected row cannot be told from an equal one.
void TestColorListDrawing::inList()
{
    TListBox list;
    list.setPalette(TestPalette());
    list.setFont(ListFont(11));
    list.OnDrawItem
        = [](TListBox *control, int index, const QRect &rect, TOwnerDrawState, TCanvas &canvas) {
              DrawColorListRow(canvas, rect, control->Item(index), index == control->ItemIndex());
          };
    list.Assign({"#FFCC00", "#FFCC00", "#FFCC00"});
    list.resize(205 + 2 * list.frameWidth(), 100 + 2 * list.frameWidth());
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.clearFocus();
    list.setItemIndex(1);

    for (const int rows : {3, 30}) {
        list.Assign(TStringList(rows, "#FFCC00"));
        list.setItemIndex(1);
        QCOMPARE(list.verticalScrollBar()->isVisible(), rows == 30);
        const int clientWidth = list.viewport()->width();
        const int middle = DivRoundHalfEven(clientWidth, 2);
        const QImage image = list.viewport()->grab().toImage();
        QCOMPARE(image.pixel(middle - 1, 8), qRgb(255, 204, 0));
        QCOMPARE(image.pixel(middle, 8), Window);
        QCOMPARE(image.copy(0, 16, clientWidth, 16), image.copy(0, 0, clientWidth, 16));
    }
}

QTEST_MAIN(TestColorListDrawing)
#include "tst_colorlistdrawing.moc"
