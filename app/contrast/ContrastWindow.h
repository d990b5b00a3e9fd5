#pragma once

#include "Contrast.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TContrastSample;
class TPanel;

// A tool window beside the main one: is text of one color readable on a background of another,
// by the WCAG 2.x levels and by APCA, and which color of the same hue nearest to one of them
// would pass. One side follows the main window's current color; the other holds its own.
class TContrastWindow : public QWidget
{
    Q_OBJECT

public:
    enum TSide { Text, Background };

    explicit TContrastWindow(QWidget *owner);
    ~TContrastWindow() override;

    // The main window's current color, given at every refresh. Only remembered here: the window
    // shows it once the events at hand are handled, and not at all while it is hidden.
    void setCurrentColor(const TColorChannels &color);

    // A color for one side. The side that follows the current color makes it the current color
    // through OnUseAsCurrent instead, and shows it when the main window's refresh comes back.
    void setSideColor(TSide side, const TColorChannels &color);
    const TColorChannels &SideColor(TSide side) const { return FSides[side].Color; }

    TSide FollowingSide() const { return FFollowing; }
    // Exchanges the two colors; following the current color goes with the color that had it.
    void Swap();
    // Text follows the current color again, and the color the background had before, or the
    // one given, is the background.
    void FollowWithText(const std::optional<TColorChannels> &background);

    // The one line Copy puts on the clipboard.
    std::string Report() const;

    // The main window's road to a new current color.
    std::function<void(const TColorChannels &)> OnUseAsCurrent;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TSideRow
    {
        TColorChannels Color;
        TPanel *Swatch = nullptr;
        QLineEdit *Code = nullptr;
        QLabel *Follows = nullptr;
        QRadioButton *SuggestFor = nullptr;
    };
    struct TLevelRow
    {
        QLabel *Verdict = nullptr;
        TPanel *Swatch = nullptr;
        QLabel *Code = nullptr;
        QPushButton *Use = nullptr;
        std::optional<TColorChannels> Suggested;
    };

    void AddSideRow(TSide side, const QString &caption, int row);
    void AddLevelRow(std::size_t index, int row);
    void TakeTypedCode(TSide side);
    void UseSuggestion(std::size_t index);
    TSide SuggestedSide() const;
    void ScheduleRefresh();
    void Refresh();
    void RefreshSides();
    void RefreshLevels(int hundredths);

    std::array<TSideRow, 2> FSides;
    TSide FFollowing = Text;
    std::array<TLevelRow, WcagLevels.size()> FLevels;
    TContrastSample *FSample;
    QLabel *FRatio;
    QLabel *FApca;
    // The line of the color suggestions are made for, kept while that color stays.
    std::optional<TLightnessLine> FLine;
    QTimer FRefresh;
    QElapsedTimer FSinceRefresh;
};
