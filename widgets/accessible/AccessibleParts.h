#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <functional>
#include <map>

// Parts of a control that are not widgets (a row of a list, a cell of a grid, one bar of the
// picker) as accessible interfaces of their own. Each is made on the first request and registered
// with Qt's cache, which hands it to clients by id; the control's own interface owns this set, so
// the parts go with it.
class TAccessibleParts
{
public:
    using TMake = std::function<QAccessibleInterface *(int index)>;

    explicit TAccessibleParts(TMake make) : FMake(std::move(make)) {}
    ~TAccessibleParts();
    TAccessibleParts(const TAccessibleParts &) = delete;
    TAccessibleParts &operator=(const TAccessibleParts &) = delete;

    QAccessibleInterface *At(int index);
    // -1 for an interface that is none of these parts.
    int IndexOf(const QAccessibleInterface *part) const;

private:
    TMake FMake;
    std::map<int, QAccessible::Id> FIds;
};

// The base of a part: it lives inside its control, whose interface is its parent, and is valid
// while that control exists.
class TAccessiblePart : public QAccessibleInterface
{
public:
    TAccessiblePart(QWidget *control, int index) : FControl(control), FIndex(index) {}

    bool isValid() const override { return !FControl.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    // The part's rectangle in the control's coordinates, made global here.
    QRect rect() const override;

protected:
    virtual QRect LocalRect() const = 0;
    QWidget *Control() const { return FControl; }
    int Index() const { return FIndex; }

private:
    QPointer<QWidget> FControl;
    int FIndex;
};

// A part with one action (a list item's Toggle, a cell's Press), done by Act while it is valid.
class TAccessibleActionPart : public TAccessiblePart, public QAccessibleActionInterface
{
public:
    TAccessibleActionPart(QWidget *control, int index, QString action)
        : TAccessiblePart(control, index), FAction(std::move(action))
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override;
    QStringList actionNames() const override { return {FAction}; }
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    virtual void Act() = 0;

private:
    QString FAction;
};

// Tell listening clients that a part of a control (its child at index) gained or lost the
// selection, took a new value, or a new name. Nothing is made or sent while no client listens.
void AnnounceSelected(QWidget *control, int index, bool selected);
void AnnounceValue(QWidget *control, int index, const QVariant &value);
void AnnounceName(QWidget *control, int index);
