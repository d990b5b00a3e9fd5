#include "ActiveControl.h"

#include <QWidget>

QWidget *ActiveControl(const QWidget *form)
{
    QWidget *focus = form->focusWidget();
    return focus == form ? nullptr : focus;
}

void ClearActiveControl(QWidget *form)
{
    form->setFocus(Qt::OtherFocusReason);
}
