#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <utility>

// The palette roles of the text a widget shows and of the ground it sits on, for the kinds of
// widget that show text; nothing for the others.
inline std::optional<std::pair<QPalette::ColorRole, QPalette::ColorRole>>
TextRoles(const QWidget *widget)
{
    if (qobject_cast<const QPushButton *>(widget))
        return std::pair(QPalette::ButtonText, QPalette::Button);
    if (qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractItemView *>(widget))
        return std::pair(QPalette::Text, QPalette::Base);
    if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QCheckBox *>(widget)
        || qobject_cast<const QRadioButton *>(widget) || qobject_cast<const QGroupBox *>(widget))
        return std::pair(QPalette::WindowText, QPalette::Window);
    return std::nullopt;
}
