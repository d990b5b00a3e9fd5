#include "ColorsForm.h"

#include "ColorScheme.h"
#include "DesktopSettings.h"

void TfrmColors::DesktopColorSchemeChange(QObject *)
{
    UseDarkPalette(Desktop->ColorScheme() == TDesktopSettings::TColorScheme::PreferDark);
}

void TfrmColors::DesktopAnimationsChange(QObject *)
{
    BannerFollowChoice();
}
