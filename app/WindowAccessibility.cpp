#include "ColorsForm.h"

#include "Accessibility.h"
#include "BannerLink.h"
#include "CaptureOverlay.h"
#include "ControlsAccessibility.h"

#include <QAccessibleObject>
#include <QGuiApplication>

namespace {
// A capture window over the still image: a window of its own, not a widget, so Qt gives it no
// interface. It is named by its title and tells how to pick.
class TAccessibleCaptureWindow : public QAccessibleObject
{
public:
    explicit TAccessibleCaptureWindow(TCaptureOverlay *overlay) : QAccessibleObject(overlay) {}

    QWindow *window() const override { return static_cast<QWindow *>(object()); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Window; }
    QRect rect() const override { return window()->geometry(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return window()->title();
        if (t == QAccessible::Description)
            return QCoreApplication::translate(
                "TCaptureOverlay", "Click a pixel to take its color, or move the pick point with "
                                   "the arrow keys and press Return or Space. Escape cancels.");
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.active = window()->isActive();
        state.focusable = true;
        state.focused = state.active;
        state.invisible = !window()->isVisible();
        return state;
    }
};

QAccessibleInterface *WindowAccessible(const QString &className, QObject *object)
{
    // The capture window's own class has no meta-object of its own: Qt asks with its base's name.
    if (className != u"QRasterWindow")
        return nullptr;
    auto *overlay = dynamic_cast<TCaptureOverlay *>(object);
    return overlay ? new TAccessibleCaptureWindow(overlay) : nullptr;
}
} // namespace

// Before any control exists: Qt keeps the first interface it makes for a control, and with a
// client listening it makes them as the layout names the controls.
void TfrmColors::InstallAccessibility()
{
    QAccessible::installFactory(WindowAccessible); // Qt ignores a second installation
    InstallPlatformAccessibility();
    InstallControlsAccessibility();
}

// The names of the controls are in the layout; here is what the layout cannot say.
void TfrmColors::SetUpAccessibility()
{
    p->setAccessibleDescription(QString::fromUtf8(BannerLink));
    webclr->setDropDown(VelSafePalette1);
}
