#include "AccessibleEditor.h"

#include "ErrorReport.h"
#include "SpinEdit.h"

#include <QFontMetrics>

TAccessibleSpinEdit::TAccessibleSpinEdit(TSpinEdit *editor)
    : QAccessibleWidget(editor, QAccessible::SpinBox)
{
}

TSpinEdit *TAccessibleSpinEdit::Editor() const
{
    return static_cast<TSpinEdit *>(widget());
}

void *TAccessibleSpinEdit::interface_cast(QAccessible::InterfaceType t)
{
    switch (t) {
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(t);
    }
}

QAccessible::State TAccessibleSpinEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Editor()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TAccessibleSpinEdit::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? Editor()->text() : QAccessibleWidget::text(t);
}

QVariant TAccessibleSpinEdit::currentValue() const
{
    return Editor()->Value();
}

// As the arrows do: the value is written clamped, and the editor's change event follows.
void TAccessibleSpinEdit::setCurrentValue(const QVariant &value)
{
    RunGuarded([this, value] { Editor()->setValue(value.toInt()); });
}

QVariant TAccessibleSpinEdit::maximumValue() const
{
    return Editor()->MaxValue();
}

QVariant TAccessibleSpinEdit::minimumValue() const
{
    return Editor()->MinValue();
}

QVariant TAccessibleSpinEdit::minimumStepSize() const
{
    return Editor()->Increment();
}

void TAccessibleSpinEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Editor()->hasSelectedText())
        return;
    *startOffset = Editor()->selectionStart();
    *endOffset = Editor()->selectionEnd();
}

int TAccessibleSpinEdit::selectionCount() const
{
    return Editor()->hasSelectedText() ? 1 : 0;
}

void TAccessibleSpinEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TAccessibleSpinEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        Editor()->deselect();
}

void TAccessibleSpinEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Editor()->setSelection(startOffset, endOffset - startOffset);
}

int TAccessibleSpinEdit::cursorPosition() const
{
    return Editor()->cursorPosition();
}

void TAccessibleSpinEdit::setCursorPosition(int position)
{
    Editor()->setCursorPosition(position);
}

QString TAccessibleSpinEdit::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return Editor()->text().mid(startOffset, endOffset - startOffset);
}

int TAccessibleSpinEdit::characterCount() const
{
    return int(Editor()->text().size());
}

// Measured from the caret, the one place whose position the editor tells.
QRect TAccessibleSpinEdit::characterRect(int offset) const
{
    const QString shown = Editor()->text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics = Editor()->fontMetrics();
    const QRect caret = Editor()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(Editor()->cursorPosition()));
    const QRect local(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return {Editor()->mapToGlobal(local.topLeft()), local.size()};
}

int TAccessibleSpinEdit::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = Editor()->mapFromGlobal(point);
    return Editor()->rect().contains(local) ? Editor()->cursorPositionAt(local) : -1;
}

void TAccessibleSpinEdit::scrollToSubstring(int startIndex, int endIndex)
{
    Editor()->setCursorPosition(endIndex);
    Editor()->setCursorPosition(startIndex);
}

QString TAccessibleSpinEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void TAccessibleSpinEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void TAccessibleSpinEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

// The range is selected and replaced as a paste replaces a selection.
void TAccessibleSpinEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    RunGuarded([=, this] {
        Editor()->setSelection(startOffset, endOffset - startOffset);
        if (!text.isEmpty())
            Editor()->insert(text);
        else if (Editor()->hasSelectedText())
            Editor()->del();
    });
}
