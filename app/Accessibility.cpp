#include "Accessibility.h"

#include "CaptureOverlay.h"
#include "ControlsAccessibility.h"
#include "WidgetsAccessibility.h"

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

QAccessibleInterface *CaptureWindowAccessible(const QString &className, QObject *object)
{
    if (className != u"TCaptureOverlay")
        return nullptr;
    return new TAccessibleCaptureWindow(static_cast<TCaptureOverlay *>(object));
}
} // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(CaptureWindowAccessible);
    InstallWidgetsAccessibility();
    InstallControlsAccessibility();
}

