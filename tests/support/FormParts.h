#pragma once

#include "ColorsForm.h"

#include <QtGlobal>

#include <type_traits>

// A part of the window by its object name: a control of its layout, a timer, a dialog once made.
// Found in the window's object tree, as tools outside the program find controls; the layout's
// members themselves are the window's own.
template<typename Part> Part *FormPart(const QObject &form, const char *name)
{
    auto *part = form.findChild<Part *>(QString::fromLatin1(name));
    if (!part)
        qFatal("The window has no %s of that name: %s", Part::staticMetaObject.className(), name);
    return part;
}

// A control of the window's layout by its name, of the type the layout gives it.
#define FORM_CONTROL(form, name) \
    (FormPart<std::remove_pointer_t<decltype(Ui::TfrmColors::name)>>(*(form), #name))
