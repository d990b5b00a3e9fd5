#include "WidgetsAccessibility.h"

#include "AccessibleClickable.h"
#include "AccessibleEditor.h"
#include "AccessibleList.h"
#include "AccessiblePanel.h"
#include "AccessibleSpinButton.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "Panel.h"
#include "SpinButton.h"
#include "SpinEdit.h"

namespace {
// Qt hands every request for an interface to each factory in turn, with each class name of the
// object from its own up, until one answers.
QAccessibleInterface *WidgetAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"TPanel")
        return new TAccessiblePanel(static_cast<TPanel *>(widget));
    // A picture that acts on a click takes you somewhere: a link.
    if (className == u"TPaintBox")
        return new TAccessibleClickable<TPaintBox>(static_cast<TPaintBox *>(widget),
                                                   QAccessible::Link);
    if (className == u"TImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == u"TSpinButton")
        return new TAccessibleSpinButton(static_cast<TSpinButton *>(widget));
    if (className == u"TSpinEdit")
        return new TAccessibleSpinEdit(static_cast<TSpinEdit *>(widget));
    if (className == u"TListBox")
        return new TAccessibleListBox(static_cast<TListBox *>(widget));
    return nullptr;
}
} // namespace

void InstallWidgetsAccessibility()
{
    QAccessible::installFactory(WidgetAccessible);
}
