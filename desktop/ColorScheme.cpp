#include "ColorScheme.h"

#include <QApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <initializer_list>

namespace {
struct TRoleColors
{
    QPalette::ColorRole Role;
    QRgb Active;
    QRgb Disabled;
};

// Greys a little apart, so that frames and bevels drawn from them show; text near white. A
// selection deep enough for white text on it.
constexpr std::initializer_list<TRoleColors> DarkRoles = {
    {QPalette::Window, 0xFF2B2B2B, 0xFF2B2B2B},
    {QPalette::WindowText, 0xFFECECEC, 0xFF8A8A8A},
    {QPalette::Base, 0xFF1E1E1E, 0xFF262626},
    {QPalette::AlternateBase, 0xFF262626, 0xFF262626},
    {QPalette::Text, 0xFFECECEC, 0xFF8A8A8A},
    {QPalette::PlaceholderText, 0xFFA8A8A8, 0xFF6E6E6E},
    {QPalette::Button, 0xFF383838, 0xFF303030},
    {QPalette::ButtonText, 0xFFECECEC, 0xFF8A8A8A},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Light, 0xFF555555, 0xFF4A4A4A},
    {QPalette::Midlight, 0xFF464646, 0xFF3E3E3E},
    {QPalette::Mid, 0xFF262626, 0xFF262626},
    {QPalette::Dark, 0xFF1A1A1A, 0xFF1A1A1A},
    {QPalette::Shadow, 0xFF0A0A0A, 0xFF0A0A0A},
    {QPalette::Highlight, 0xFF2F65AD, 0xFF3A3A3A},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFF9A9A9A},
    {QPalette::Link, 0xFF8AB4F8, 0xFF6E8AB8},
    {QPalette::LinkVisited, 0xFFC58AF9, 0xFF9470B8},
    {QPalette::ToolTipBase, 0xFF383838, 0xFF383838},
    {QPalette::ToolTipText, 0xFFECECEC, 0xFFECECEC},
};
} // namespace

QPalette DarkPalette()
{
    QPalette palette;
    for (const TRoleColors &colors : DarkRoles) {
        palette.setColor(QPalette::Active, colors.Role, QColor::fromRgb(colors.Active));
        palette.setColor(QPalette::Inactive, colors.Role, QColor::fromRgb(colors.Active));
        palette.setColor(QPalette::Disabled, colors.Role, QColor::fromRgb(colors.Disabled));
    }
    return palette;
}

// Qt's base theme makes up a default palette that every theme without one of its own hands on.
bool ThemeBringsPalette()
{
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    return theme
        && theme->palette(QPlatformTheme::SystemPalette)
        != theme->QPlatformTheme::palette(QPlatformTheme::SystemPalette);
}

void UseDarkPalette(bool dark)
{
    if (ThemeBringsPalette())
        return;
    const QPalette darkPalette = DarkPalette();
    if ((QApplication::palette() == darkPalette) == dark)
        return;
    // An empty palette brings back the one Qt would have.
    QApplication::setPalette(dark ? darkPalette : QPalette());
}
