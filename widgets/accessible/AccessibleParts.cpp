#include "AccessibleParts.h"

#include <QWidget>

TAccessibleParts::~TAccessibleParts()
{
    for (const auto &[index, id] : FIds)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *TAccessibleParts::At(int index)
{
    const auto found = FIds.find(index);
    if (found != FIds.end())
        return QAccessible::accessibleInterface(found->second);
    QAccessibleInterface *part = FMake(index);
    FIds.emplace(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

int TAccessibleParts::IndexOf(const QAccessibleInterface *part) const
{
    for (const auto &[index, id] : FIds) {
        if (QAccessible::accessibleInterface(id) == part)
            return index;
    }
    return -1;
}

QWindow *TAccessiblePart::window() const
{
    return FControl ? FControl->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TAccessiblePart::parent() const
{
    return QAccessible::queryAccessibleInterface(FControl.data());
}

QRect TAccessiblePart::rect() const
{
    if (!FControl)
        return {};
    const QRect local = LocalRect();
    return {FControl->mapToGlobal(local.topLeft()), local.size()};
}

void *TAccessibleActionPart::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                             : nullptr;
}

void TAccessibleActionPart::doAction(const QString &name)
{
    if (name == FAction && isValid())
        Act();
}

namespace {
QAccessibleInterface *ListenedPart(QWidget *control, int index)
{
    if (!QAccessible::isActive())
        return nullptr;
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(control);
    return whole ? whole->child(index) : nullptr;
}
} // namespace

// Qt's events for a single selection: the part that now holds it, or the part that lost it; the
// desktop's bridge reports the first as a change of the part's selected state.
void AnnounceSelected(QWidget *control, int index, bool selected)
{
    if (QAccessibleInterface *part = ListenedPart(control, index)) {
        QAccessibleEvent event(part, selected ? QAccessible::Selection
                                              : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceValue(QWidget *control, int index, const QVariant &value)
{
    if (QAccessibleInterface *part = ListenedPart(control, index)) {
        QAccessibleValueChangeEvent event(part, value);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceName(QWidget *control, int index)
{
    if (QAccessibleInterface *part = ListenedPart(control, index)) {
        QAccessibleEvent event(part, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
