/*
 * Loads and stores the user's banner choice as one word in an INI file, opening the settings
 * afresh for each call.
 */
#include "BannerChoice.h"

#include "ProgramFolder.h"

#include <QSettings>

namespace {
constexpr auto ChoiceKey = "Banner/Animation";
constexpr auto StopWord = "stop";
constexpr auto PlayWord = "play";

// Beside the user's data folder, under the same rule for the base folder.
QSettings ProgramSettings()
{
    return QSettings(ProgramFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + "/huevane.conf",
                     QSettings::IniFormat);
}
} // namespace

TBannerChoice LoadBannerChoice()
{
    // A missing key gives an empty string, which matches neither word and so ends as None.
    const QString word = ProgramSettings().value(QLatin1String(ChoiceKey)).toString();
    if (word == QLatin1String(StopWord))
        return TBannerChoice::Stop;
    if (word == QLatin1String(PlayWord))
        return TBannerChoice::Play;
    return TBannerChoice::None;
}

void SaveBannerChoice(TBannerChoice choice)
{
    // Any value but Stop is stored as "play", so None must not be passed.
    ProgramSettings().setValue(QLatin1String(ChoiceKey),
                               QLatin1String(choice == TBannerChoice::Stop ? StopWord : PlayWord));
}
