#include "BannerChoice.h"

#include <QSettings>

namespace {
constexpr auto ChoiceKey = "Banner/Animation";
constexpr auto StopWord = "stop";
constexpr auto PlayWord = "play";

// The folder is named as the data folder is, after the program's launcher.
QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("huevane"),
                     QStringLiteral("huevane"));
}
} // namespace

TBannerChoice LoadBannerChoice()
{
    const QString word = ProgramSettings().value(QLatin1String(ChoiceKey)).toString();
    if (word == QLatin1String(StopWord))
        return TBannerChoice::Stop;
    if (word == QLatin1String(PlayWord))
        return TBannerChoice::Play;
    return TBannerChoice::None;
}

void SaveBannerChoice(TBannerChoice choice)
{
    ProgramSettings().setValue(QLatin1String(ChoiceKey),
                               QLatin1String(choice == TBannerChoice::Stop ? StopWord : PlayWord));
}
