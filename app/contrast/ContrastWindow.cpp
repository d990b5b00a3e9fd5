/*
 * Lays out the contrast window by hand in one grid and keeps its readouts in step with two colors,
 * a text and a background. Typed codes, used suggestions and the main window's color all end in
 * FSides, and ScheduleRefresh then arranges one Refresh for however many changes came together.
 * Refresh reads FSides afresh and passes the colors to the swatches and code boxes, the sample,
 * the two figures and the level rows. A color meant for the following side takes a detour: it goes
 * out through OnUseAsCurrent and is stored only when setCurrentColor brings it back.
 */
#include "ContrastWindow.h"

#include "ContrastSample.h"
#include "ErrorReport.h"
#include "Panel.h"
#include "QtColors.h"
#include "Triplet.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

namespace {
// The figures as the reader's locale writes numbers ("2,51:1" in German); the copied line keeps
// the fixed form of the core's report.
QString RatioFigure(int hundredths)
{
    // 251 hundredths become 2.51, always with two decimals, so 300 reads 3.00:1 in an English
    // locale.
    return QStringLiteral("%1:1").arg(QLocale().toString(hundredths / 100.0, 'f', 2));
}

QString ApcaFigure(double lc)
{
    return QStringLiteral("Lc %1").arg(QLocale().toString(ApcaTenths(lc) / 10.0, 'f', 1));
}

TColor Packed(const TColorChannels &color)
{
    return RGB(color.Red, color.Green, color.Blue);
}

// What screen readers read after a control's name; they hear each change.
void Describe(QWidget *control, const QString &description)
{
    // Refresh describes every readout each time; without this test screen readers would be told of
    // changes where there are none.
    if (control->accessibleDescription() == description)
        return;
    control->setAccessibleDescription(description);
    QAccessibleEvent described(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

// A readout shows its text, and describes itself by it under its own name.
void Show(QLabel *readout, const QString &text)
{
    readout->setText(text);
    Describe(readout, text);
}

// Made without a parent: the window takes ownership when the label is added to its layout.
QLabel *Readout(const QString &name)
{
    auto *readout = new QLabel;
    readout->setAccessibleName(name);
    readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return readout;
}

// A control that may hide keeps its room, so that nothing else in the window moves.
template<typename Control> Control *KeepingRoom(Control *control)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back on the control.
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    return control;
}

TPanel *Swatch(const QString &name)
{
    auto *swatch = KeepingRoom(new TPanel);
    swatch->setAccessibleName(name);
    swatch->setFixedSize(20, 20);
    return swatch;
}
} // namespace

TContrastWindow::TContrastWindow(QWidget *owner)
    : QWidget(owner, Qt::Tool), FSample(new TContrastSample), FRatio(Readout(tr("Contrast ratio"))),
      FApca(Readout(tr("APCA lightness contrast")))
{
    setWindowTitle(tr("Contrast"));
    // Only the background needs a color here: the text side follows at first and gets its color
    // from setCurrentColor.
    FSides[Background].Color = {255, 255, 255};

    auto *grid = new QGridLayout(this);
    // The window takes exactly the size its contents ask for, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    AddSideRow(Text, tr("&Text:"), 0);
    AddSideRow(Background, tr("&Background:"), 1);
    auto *swap = new QPushButton(tr("S&wap"));
    grid->addWidget(swap, 0, 4, 2, 1);
    ConnectGuarded(swap, &QPushButton::clicked, this, [this] { Swap(); });

    FSample->setAccessibleName(tr("Sample"));
    FSample->setAccessibleDescription(
        tr("Normal, large and large bold text and a focus ring, in the text color on the "
           "background color"));
    grid->addWidget(FSample, 2, 0, 1, 5);

    grid->addWidget(new QLabel(tr("Contrast ratio:")), 3, 0);
    grid->addWidget(FRatio, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("APCA:")), 4, 0);
    grid->addWidget(FApca, 4, 1, 1, 2);
    // Rows 0 to 4 hold the sides, the sample and the figures. The rows below are counted from the
    // number of levels: three levels would take rows 5 to 7, the suggestion choice 8 and the
    // buttons 9.
    for (std::size_t index = 0; index < FLevels.size(); ++index)
        AddLevelRow(index, 5 + int(index));

    auto *suggestions = new QHBoxLayout;
    suggestions->addWidget(new QLabel(tr("Suggest a color for:")));
    auto *sides = new QButtonGroup(this);
    for (TSide side : {Text, Background}) {
        auto *choice = new QRadioButton(side == Text ? tr("Te&xt") : tr("Bac&kground"));
        FSides[side].SuggestFor = choice;
        sides->addButton(choice);
        suggestions->addWidget(choice);
        // Choosing one button unchecks the other, so a switch signals twice; the second call finds
        // the timer running and adds no refresh. The first check below comes while the window is
        // hidden and schedules nothing.
        ConnectGuarded(choice, &QRadioButton::toggled, this, [this] { ScheduleRefresh(); });
    }
    FSides[Text].SuggestFor->setChecked(true);
    suggestions->addStretch();
    grid->addLayout(suggestions, 5 + int(FLevels.size()), 0, 1, 5);

    auto *buttons = new QHBoxLayout;
    auto *copy = new QPushButton(tr("&Copy"));
    copy->setToolTip(tr("Copy the figures as one line of text"));
    ConnectGuarded(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(Report()));
    });
    auto *close = new QPushButton(tr("Close"));
    // Hiding keeps the window and its colors; showEvent brings the readouts up to date when it is
    // shown again.
    ConnectGuarded(close, &QPushButton::clicked, this, [this] { hide(); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    ConnectGuarded(escape, &QShortcut::activated, this, [this] { hide(); });
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    grid->addLayout(buttons, 6 + int(FLevels.size()), 0, 1, 5);

    FRefresh.setSingleShot(true);
    FRefresh.setTimerType(Qt::PreciseTimer);
    ConnectGuarded(&FRefresh, &QTimer::timeout, this, [this] { Refresh(); });
}

// Qt's own teardown hides the window after this part of it is gone, taking the focus from a code
// box: the box's signals must not reach this window any more.
TContrastWindow::~TContrastWindow()
{
    for (const TSideRow &side : FSides)
        side.Code->disconnect(this);
}

void TContrastWindow::AddSideRow(TSide side, const QString &caption, int row)
{
    // The cast is unchecked: the constructor must have set the grid as this window's layout before
    // it adds rows.
    auto *grid = static_cast<QGridLayout *>(layout());
    TSideRow &line = FSides[side];
    const QString name = side == Text ? tr("Text color") : tr("Background color");
    const QString codeName = side == Text ? tr("Text color code") : tr("Background color code");
    auto *label = new QLabel(caption);
    line.Swatch = Swatch(name);
    line.Code = new QLineEdit;
    line.Code->setAccessibleName(codeName);
    line.Code->setMaxLength(16);
    // Measured in the box's own font, so the width follows the font size; longer input, up to the
    // 16 characters allowed, scrolls.
    line.Code->setFixedWidth(line.Code->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDDD"))
                             + 12);
    // The caption's underlined letter moves the focus to the code box.
    label->setBuddy(line.Code);
    line.Follows = KeepingRoom(new QLabel(tr("follows the current color")));
    grid->addWidget(label, row, 0);
    grid->addWidget(line.Swatch, row, 1);
    grid->addWidget(line.Code, row, 2);
    grid->addWidget(line.Follows, row, 3);
    // textChanged also comes when RefreshSides writes a new code into the box, so that code passes
    // through TakeTypedCode like a typed one.
    ConnectGuarded(line.Code, &QLineEdit::textChanged, this, [this, side] { TakeTypedCode(side); });
    // Once the user is done with the box, it shows the side's code again.
    ConnectGuarded(line.Code, &QLineEdit::editingFinished, this,
                   [this, side] { FSides[side].Code->setText(ColorCodeText(FSides[side].Color)); });
}

void TContrastWindow::AddLevelRow(std::size_t index, int row)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    // The level's name is looked up as a C string in the "Contrast" context, so it must end in a
    // null character.
    const QString name = QCoreApplication::translate("Contrast", WcagLevels[index].Name.data());
    TLevelRow &level = FLevels[index];
    //: The caption of a level's row: "AA normal text:"
    auto *caption = new QLabel(tr("%1:").arg(name));
    // A minimum of 450 hundredths reads 4.5:1 here, and 300 reads 3:1.
    caption->setToolTip(tr("At least %L1:1").arg(WcagLevels[index].MinimumHundredths / 100.0));
    level.Verdict = Readout(name);
    level.Swatch = Swatch(tr("Nearest passing color for %1").arg(name));
    level.Code = KeepingRoom(Readout(tr("Nearest passing color code for %1").arg(name)));
    level.Use = KeepingRoom(new QPushButton(tr("Use")));
    auto *suggestion = new QHBoxLayout;
    suggestion->addWidget(level.Swatch);
    suggestion->addWidget(level.Code);
    grid->addWidget(caption, row, 0);
    grid->addWidget(level.Verdict, row, 1);
    grid->addLayout(suggestion, row, 2, 1, 2);
    grid->addWidget(level.Use, row, 4);
    ConnectGuarded(level.Use, &QPushButton::clicked, this, [this, index] { UseSuggestion(index); });
}

// Stores the color directly, not through setSideColor, which would send it straight back to the
// main window.
void TContrastWindow::setCurrentColor(const TColorChannels &color)
{
    TColorChannels &following = FSides[FFollowing].Color;
    if (following == color)
        return;
    following = color;
    ScheduleRefresh();
}

void TContrastWindow::setSideColor(TSide side, const TColorChannels &color)
{
    // Nothing is stored for this side here, and with no OnUseAsCurrent set the color is dropped.
    if (side == FFollowing) {
        if (OnUseAsCurrent)
            OnUseAsCurrent(color);
        return;
    }
    if (FSides[side].Color == color)
        return;
    FSides[side].Color = color;
    ScheduleRefresh();
}

// The current color itself does not change, so the main window need not be told. With text red and
// following on white, the result is white text on a red background that follows.
void TContrastWindow::Swap()
{
    std::swap(FSides[Text].Color, FSides[Background].Color);
    FFollowing = FFollowing == Text ? Background : Text;
    ScheduleRefresh();
}

void TContrastWindow::FollowWithText(const std::optional<TColorChannels> &background)
{
    // The swap has to come first: while the background still follows, setSideColor would make the
    // given color the current one instead of storing it.
    if (FFollowing != Text)
        Swap();
    if (background)
        setSideColor(Background, *background);
}

std::string TContrastWindow::Report() const
{
    return ContrastReport(FSides[Text].Color, FSides[Background].Color);
}

// What the triplet box reads takes effect as it is typed; the box is rewritten only once the
// user leaves it.
void TContrastWindow::TakeTypedCode(TSide side)
{
    const QString text = FSides[side].Code->text();
    // An emptied box, like text that reads as no color, leaves the side's color as it was.
    if (text.isEmpty())
        return;
    if (const auto color = ReadTriplet(text.toStdU16String(), FSides[side].Color.Red))
        setSideColor(side, *color);
}

void TContrastWindow::UseSuggestion(std::size_t index)
{
    // A copy, because setSideColor may call out through OnUseAsCurrent, and a refresh meanwhile
    // resets the row's own value.
    if (const auto suggested = FLevels[index].Suggested)
        setSideColor(SuggestedSide(), *suggested);
}

TContrastWindow::TSide TContrastWindow::SuggestedSide() const
{
    // The two buttons exclude each other and Text is checked from the start, so an unchecked
    // Background means Text.
    return FSides[Background].SuggestFor->isChecked() ? Background : Text;
}

void TContrastWindow::ScheduleRefresh()
{
    // A hidden window is caught up by showEvent, and a refresh already waiting will read the
    // newest colors anyway.
    if (!isVisible() || FRefresh.isActive())
        return;
    // At once after a pause; while the color keeps changing, as the drag on the bars makes it,
    // once a frame of the screen, which is all that can be seen of it.
    const int frame = int(1000 / std::max(screen()->refreshRate(), qreal(1)));
    // At 60 Hz a frame counts as 16 ms: 5 ms after the last refresh the wait is 11 ms, and 40 ms
    // after it is 0, which fires as soon as the event loop is reached.
    FRefresh.start(std::max(0, frame - int(FSinceRefresh.elapsed())));
}

void TContrastWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Called directly, not scheduled, so that changes made while hidden are in place before the
    // window paints.
    Refresh();
}

void TContrastWindow::Refresh()
{
    // When showEvent calls this, a refresh still waiting would only repeat the work. The clock
    // restarts before the work, so frames are counted from start to start.
    FRefresh.stop();
    FSinceRefresh.start();
    RefreshSides();
    const TColorChannels &text = FSides[Text].Color;
    const TColorChannels &background = FSides[Background].Color;
    FSample->setColors(text, background);
    // The figure shown and the verdicts use this same whole number, so 4.49:1 can never stand
    // beside a pass at 4.5:1.
    const int hundredths = ContrastHundredths(ContrastRatio(text, background));
    Show(FRatio, RatioFigure(hundredths));
    Show(FApca, ApcaFigure(ApcaContrast(text, background)));
    RefreshLevels(hundredths);
}

void TContrastWindow::RefreshSides()
{
    for (TSide side : {Text, Background}) {
        TSideRow &line = FSides[side];
        line.Swatch->setColor(Packed(line.Color));
        // A box the user has typed in keeps what was typed until it is left.
        if (!line.Code->isModified() && line.Code->text() != ColorCodeText(line.Color))
            line.Code->setText(ColorCodeText(line.Color));
        line.Follows->setVisible(side == FFollowing);
        // The empty text clears the description from the box that no longer follows after a swap.
        Describe(line.Code, side == FFollowing ? line.Follows->text() : QString());
    }
}

// Only the side chosen for suggestions is varied; the other is held fixed. At 350 hundredths a
// minimum of 300 passes and gets no suggestion, while one of 450 fails and is given the nearest
// color that reaches it, if there is one.
void TContrastWindow::RefreshLevels(int hundredths)
{
    const TSide changing = SuggestedSide();
    const TColorChannels &other = FSides[changing == Text ? Background : Text].Color;
    for (std::size_t index = 0; index < FLevels.size(); ++index) {
        TLevelRow &level = FLevels[index];
        const bool passes = hundredths >= WcagLevels[index].MinimumHundredths;
        Show(level.Verdict, passes ? tr("Pass") : tr("Fail"));
        level.Suggested.reset();
        if (!passes) {
            // The line depends on the changing side's color alone, so all failing levels share it,
            // as do later refreshes until that color differs. It is not built while every level
            // passes.
            if (!FLine || !(FLine->Color() == FSides[changing].Color))
                FLine.emplace(FSides[changing].Color);
            level.Suggested = FLine->NearestPassing(other, WcagLevels[index].MinimumHundredths);
        }
        // A passing level hides all three controls. A failing one shows them all, or, with no
        // color found, only the code label, which then says so.
        level.Swatch->setVisible(level.Suggested.has_value());
        level.Use->setVisible(level.Suggested.has_value());
        level.Code->setVisible(!passes);
        if (level.Suggested) {
            level.Swatch->setColor(Packed(*level.Suggested));
            Show(level.Code, ColorCodeText(*level.Suggested));
            // Each row's button is captioned just "Use", so its accessible name tells which color
            // it sets and on which side.
            level.Use->setAccessibleName(
                (changing == Text ? tr("Use %1 as text color") : tr("Use %1 as background color"))
                    .arg(ColorCodeText(*level.Suggested)));
        } else if (!passes) {
            Show(level.Code, tr("none of this hue"));
        }
    }
}
