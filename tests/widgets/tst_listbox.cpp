#include "ErrorReports.h"
#include "ListBox.h"

#include <QScrollBar>
#include <QtTest>

#include <cstdlib>
#include <new>

// Lets a test make the next allocation of this thread fail, as an exhausted heap would; or the
// next one of a given size.
namespace {
thread_local bool FailNextAllocation = false;
thread_local std::size_t FailNextAllocationOf = 0;
}

void *operator new(std::size_t size)
{
    if (FailNextAllocation || (FailNextAllocationOf != 0 && size == FailNextAllocationOf)) {
        FailNextAllocation = false;
        FailNextAllocationOf = 0;
        throw std::bad_alloc();
    }
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {
constexpr QRgb Window = qRgb(255, 255, 255);
constexpr QRgb WindowText = qRgb(0, 0, 0);
constexpr QRgb Highlight = qRgb(0, 0, 255);
constexpr QRgb HighlightText = qRgb(255, 255, 0);

struct TDrawCall
{
    int Index;
    QRect Rect;
    TOwnerDrawState State;
    TColor Brush;
    TColor FontColor;
    QFont Font;
};

// A shown list of ten rows in a viewport of 205 x 200 pixels, with its events counted.
class TFixture
{
public:
    explicit TFixture(int rows = 10)
    {
        QPalette palette = List.palette();
        palette.setColor(QPalette::Base, Window);
        palette.setColor(QPalette::Text, WindowText);
        palette.setColor(QPalette::Highlight, Highlight);
        palette.setColor(QPalette::HighlightedText, HighlightText);
        List.setPalette(palette);
        TStringList items;
        for (int i = 0; i < rows; ++i)
            items.push_back("item " + std::to_string(i));
        List.Assign(items);
        const int frame = 2 * List.frameWidth();
        List.resize(205 + frame, 200 + frame);
        List.OnClick = [this](QObject *sender) {
            QCOMPARE(sender, &List);
            ++Clicks;
        };
        List.show();
    }

    bool Shown()
    {
        if (!QTest::qWaitForWindowActive(&List))
            return false;
        List.clearFocus(); // tests that need the focus give it
        return !List.hasFocus();
    }

    bool Focused()
    {
        List.setFocus();
        return List.hasFocus();
    }

    QPoint RowPoint(int row) const { return QPoint(20, row * TListBox::ItemHeight + 8); }

    void Click(int row, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(List.viewport(), button, modifiers, RowPoint(row));
    }

    std::vector<TDrawCall> Draws()
    {
        std::vector<TDrawCall> calls;
        List.OnDrawItem = [&calls](TListBox *, int index, const QRect &rect, TOwnerDrawState state,
                                   TCanvas &canvas) {
            calls.push_back(
                {index, rect, state, canvas.Brush.Color, canvas.Font.Color, canvas.Font});
            canvas.FillRect(rect);
        };
        List.viewport()->grab();
        List.OnDrawItem = nullptr;
        return calls;
    }

    TListBox List;
    int Clicks = 0;
};

TStringList Items(std::initializer_list<const char *> texts)
{
    return TStringList(texts.begin(), texts.end());
}

// Pixels of the viewport that differ from the window color, within the given rectangle.
int Marked(const QImage &image, const QRect &area)
{
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            marked += image.pixel(x, y) != Window ? 1 : 0;
    }
    return marked;
}
} // namespace

class TestListBox : public QObject
{
    Q_OBJECT

private slots:
    void mouseClicks();
    void keyboardMoves_data();
    void keyboardMoves();
    void programWritesRaiseNoClick();
    void keyDown();
    void itemsKeptAsBytes();
    void badIndex();
    void addRefused();
    void drawItemArguments();
    void rowsSpanTheClientWidth();
    void focusRectangleOnlyWithFocus();
    void emptyListWithFocus();
    void drawHandlerErrorReported();
};

void TestListBox::mouseClicks()
{
    TFixture fixture;
    QVERIFY(fixture.Shown());
    fixture.Click(3);
    QCOMPARE(fixture.List.ItemIndex(), 3);
    QCOMPARE(fixture.Clicks, 1);
    fixture.Click(3); // the selected row again
    fixture.Click(3);
    QCOMPARE(fixture.Clicks, 3);
    // Through the window, so that Qt itself makes the double click out of two presses.
    QTest::mouseDClick(fixture.List.windowHandle(), Qt::LeftButton, {},
                       fixture.List.viewport()->mapTo(&fixture.List, fixture.RowPoint(5)));
    QCOMPARE(fixture.List.ItemIndex(), 5);
    QCOMPARE(fixture.Clicks, 5); // both presses of a double click select
    fixture.Click(5, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(fixture.List.ItemIndex(), 5);
    QCOMPARE(fixture.Clicks, 6);

    QTest::mousePress(fixture.List.viewport(), Qt::LeftButton, {}, fixture.RowPoint(1));
    QTest::mouseMove(fixture.List.viewport(), fixture.RowPoint(4));
    QTest::mouseRelease(fixture.List.viewport(), Qt::LeftButton, {}, fixture.RowPoint(4));
    QCOMPARE(fixture.List.ItemIndex(), 4); // the selection follows a drag
    QCOMPARE(fixture.Clicks, 8);
    fixture.Click(2, Qt::RightButton);
    fixture.Click(11); // below the last row
    QCOMPARE(fixture.List.ItemIndex(), 4);
    QCOMPARE(fixture.Clicks, 8);
}

void TestListBox::keyboardMoves_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    QTest::newRow("down") << 4 << int(Qt::Key_Down) << 0 << 5;
    QTest::newRow("up") << 4 << int(Qt::Key_Up) << 0 << 3;
    QTest::newRow("ctrl+down") << 4 << int(Qt::Key_Down) << int(Qt::ControlModifier) << 5;
    QTest::newRow("home") << 4 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("end") << 4 << int(Qt::Key_End) << 0 << 9;
    QTest::newRow("down from none") << -1 << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("down at the end") << 9 << int(Qt::Key_Down) << 0 << 9;
    QTest::newRow("letter") << 4 << int(Qt::Key_X) << 0 << 4;
}

void TestListBox::keyboardMoves()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    TFixture fixture;
    QVERIFY(fixture.Shown());
    QVERIFY(fixture.Focused()); // the focus row is now row 0
    fixture.List.setItemIndex(start);
    QTest::keyClick(&fixture.List, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture.List.ItemIndex(), expected);
    QCOMPARE(fixture.Clicks, expected != start ? 1 : 0);
}

void TestListBox::programWritesRaiseNoClick()
{
    TFixture fixture;
    QVERIFY(fixture.Shown());
    QVERIFY(fixture.Focused());
    TListBox &list = fixture.List;
    list.setItemIndex(4);
    QCOMPARE(list.ItemIndex(), 4);
    list.Add("#FFCC00");
    list.Delete(0);
    QCOMPARE(list.ItemIndex(), 3); // the selected item moved up with the rows after the removal
    list.Delete(3); // the selected one: no other row is selected instead
    QCOMPARE(list.ItemIndex(), -1);
    QCOMPARE(list.Count(), 9);
    list.setItemIndex(2);
    list.setItemIndex(-1);
    QCOMPARE(list.ItemIndex(), -1);
    list.setItemIndex(2);
    list.Assign(Items({"a", "b"}));
    QCOMPARE(list.ItemIndex(), -1);
    list.setItemIndex(1);
    list.Clear();
    QCOMPARE(list.Count(), 0);
    QCOMPARE(list.ItemIndex(), -1);
    QCOMPARE(fixture.Clicks, 0);
}

void TestListBox::keyDown()
{
    TFixture fixture;
    QVERIFY(fixture.Shown());
    QVERIFY(fixture.Focused());
    fixture.List.setItemIndex(4);
    QList<QPair<int, int>> seen;
    int replacement = -1; // -1 keeps the key
    fixture.List.OnKeyDown = [&](QObject *sender, int &key, Qt::KeyboardModifiers shift) {
        QCOMPARE(sender, &fixture.List);
        seen.append({key, int(shift)});
        if (replacement >= 0)
            key = replacement;
    };
    QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(&fixture.List, &deleteKey);
    QTest::keyClick(&fixture.List, Qt::Key_Down);
    QCOMPARE(fixture.List.ItemIndex(), 5); // passed on to the list
    replacement = 0;
    QTest::keyClick(&fixture.List, Qt::Key_Down);
    QCOMPARE(fixture.List.ItemIndex(), 5); // kept from the list
    const QList<QPair<int, int>> expected {
        {Qt::Key_Delete, int(Qt::ShiftModifier | Qt::ControlModifier)},
        {Qt::Key_Down, 0},
        {Qt::Key_Down, 0}};
    QCOMPARE(seen, expected);
    QCOMPARE(fixture.Clicks, 1);
}

void TestListBox::itemsKeptAsBytes()
{
    TListBox list;
    const TStringList items = Items({"#FFCC00", "", "caf\xC3\xA9", "\xFF\xFE raw"});
    list.Assign(items);
    list.Add("#FFCC00");
    QCOMPARE(list.Count(), 5);
    QCOMPARE(list.Item(4), std::string("#FFCC00"));
    QVERIFY(std::equal(items.begin(), items.end(), list.Items().begin()));
    const QModelIndex shown = list.model()->index(2, 0);
    QCOMPARE(shown.data().toString(), QString::fromUtf8("caf\xC3\xA9"));
}

void TestListBox::badIndex()
{
    TListBox list;
    list.Assign(Items({"a", "b"}));
    for (const int index : {-1, 2}) {
        try {
            list.Delete(index);
            QFAIL("no error");
        } catch (const EStringListError &error) {
            QCOMPARE(QString(error.what()),
                     QStringLiteral("List index out of bounds (%1)").arg(index));
        }
        QVERIFY_THROWS_EXCEPTION(EStringListError, list.Item(index));
    }
    QCOMPARE(list.Count(), 2);
}

void TestListBox::addRefused()
{
    TListBox list;
    list.Assign(Items({"#800000"}));
    const std::string longItem(100, 'x'); // too long to be stored inside the string object
    FailNextAllocation = true;
    try {
        list.Add(longItem);
        QFAIL("no error");
    } catch (const EStringListError &error) {
        QCOMPARE(QString(error.what()), QStringLiteral("Unable to insert a line"));
    }
    QVERIFY(!FailNextAllocation);
    QCOMPARE(list.Count(), 1);
    list.Add(longItem);
    QCOMPARE(list.Item(1), longItem);

    // A short item needs no memory of its own, but the list needs room for it now and then: a
    // block of the list's storage (16 strings in 512 bytes here). When that room is refused, the
    // list and what its view knows of it stay as they were.
    int refused = 0;
    for (int count = 0; count < 40; ++count) {
        list.Assign(TStringList(std::size_t(count), "#800000"));
        FailNextAllocationOf = 16 * sizeof(std::string);
        try {
            list.Add("#FFCC00");
            QCOMPARE(list.Count(), count + 1);
        } catch (const EStringListError &error) {
            QCOMPARE(QString(error.what()), QStringLiteral("Unable to insert a line"));
            QCOMPARE(list.Count(), count);
            QCOMPARE(list.model()->rowCount(), count);
            ++refused;
        }
        FailNextAllocationOf = 0;
        list.Add("#FFCC00");
        QCOMPARE(list.Item(list.Count() - 1), std::string("#FFCC00"));
        QCOMPARE(list.model()->rowCount(), list.Count());
    }
    QVERIFY(refused > 0);
}

void TestListBox::drawItemArguments()
{
    TFixture fixture(5);
    QVERIFY(fixture.Shown());
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    fixture.List.setFont(font);
    fixture.List.setItemIndex(2);

    const std::vector<TDrawCall> unfocused = fixture.Draws();
    QCOMPARE(unfocused.size(), std::size_t(5));
    for (int row = 0; row < 5; ++row) {
        const TDrawCall &call = unfocused[row];
        const bool selected = row == 2;
        QCOMPARE(call.Index, row);
        QCOMPARE(call.Rect, QRect(0, 16 * row, 205, 16));
        QCOMPARE(call.State.Selected, selected);
        QVERIFY(!call.State.Focused);
        QCOMPARE(call.Brush, selected ? clHighlight : clWindow);
        QCOMPARE(call.FontColor, selected ? clHighlightText : clWindowText);
        QCOMPARE(call.Font, font);
    }

    QVERIFY(fixture.Focused());
    for (const TDrawCall &call : fixture.Draws())
        QCOMPARE(call.State.Focused, call.Index == 2);
}

void TestListBox::rowsSpanTheClientWidth()
{
    TFixture fixture(100);
    QVERIFY(fixture.Shown());
    const int clientWidth = fixture.List.viewport()->width();
    QVERIFY(fixture.List.verticalScrollBar()->isVisible());
    QVERIFY(clientWidth < 205);
    fixture.List.verticalScrollBar()->setValue(fixture.List.verticalScrollBar()->maximum());
    const std::vector<TDrawCall> calls = fixture.Draws();
    QVERIFY(!calls.empty());
    QCOMPARE(calls.back().Index, 99);
    for (const TDrawCall &call : calls) {
        QCOMPARE(call.Rect.left(), 0);
        QCOMPARE(call.Rect.width(), clientWidth);
        QCOMPARE(call.Rect.height(), TListBox::ItemHeight);
    }
}

void TestListBox::focusRectangleOnlyWithFocus()
{
    TFixture fixture(3);
    QVERIFY(fixture.Shown());
    int handled = 0;
    fixture.List.OnDrawItem
        = [&handled](TListBox *, int, const QRect &rect, TOwnerDrawState, TCanvas &canvas) {
              ++handled;
              canvas.Brush.Color = clWindow;
              canvas.FillRect(rect);
          };
    fixture.List.setItemIndex(1);
    QCOMPARE(Marked(fixture.List.viewport()->grab().toImage(), QRect(0, 0, 205, 200)), 0);
    QCOMPARE(handled, 3);

    QVERIFY(fixture.Focused());
    const QImage focused = fixture.List.viewport()->grab().toImage();
    QVERIFY(Marked(focused, QRect(0, 16, 205, 16)) > 0);
    QCOMPARE(Marked(focused, QRect(0, 0, 205, 16)), 0);
    QCOMPARE(Marked(focused, QRect(0, 32, 205, 168)), 0);
}

void TestListBox::emptyListWithFocus()
{
    TFixture fixture(0);
    QVERIFY(fixture.Shown());
    int handled = 0;
    fixture.List.OnDrawItem
        = [&handled](TListBox *, int, const QRect &, TOwnerDrawState, TCanvas &) { ++handled; };
    QCOMPARE(Marked(fixture.List.viewport()->grab().toImage(), QRect(0, 0, 205, 200)), 0);
    QVERIFY(fixture.Focused());
    const QImage focused = fixture.List.viewport()->grab().toImage();
    QVERIFY(Marked(focused, QRect(0, 0, 205, 16)) > 0);
    QCOMPARE(Marked(focused, QRect(0, 16, 205, 184)), 0);
    QCOMPARE(handled, 0);
}

void TestListBox::drawHandlerErrorReported()
{
    TErrorReports reports;
    TFixture fixture(2);
    fixture.List.OnDrawItem = [](TListBox *, int index, const QRect &, TOwnerDrawState, TCanvas &) {
        if (index == 1)
            throw std::runtime_error("Row failed");
    };
    QVERIFY(fixture.Shown());
    fixture.List.viewport()->grab();
    QTRY_VERIFY(!reports.Texts.isEmpty());
    QCOMPARE(reports.Texts.first(), QStringLiteral("Row failed."));
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
