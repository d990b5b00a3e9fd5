#pragma once

#include "FormFixture.h"
#include "SoakAction.h"
#include "ViewOracle.h"

#include <QTimer>

#include <optional>

// A fresh window that takes user actions one at a time and judges the window after each: every
// view (TViewOracle), the error reports, and what the action itself promises (the clipboard after
// a copy, the file after a save, the list after a load).
//
// Modal dialogs are answered the way the action planned, or cancelled when it planned none (a
// random click may open one); the web page the banner opens goes to a stub that notes it.
class TSoakSession : public QObject
{
    Q_OBJECT

public:
    TSoakSession();
    ~TSoakSession() override;

    // Shows the window; false when it does not come up or the session has no folder for files.
    [[nodiscard]] bool Start();
    TfrmColors &Form() { return *Fixture.Form; }
    std::optional<TFailure> Run(const TAction &action);

    // Error reports so far, all of the one kind allowed.
    int StepperErrors() const { return int(Fixture.Errors.Texts.size()); }
    const TViewOracle &Views() const { return Oracle; }
    // Modal dialogs shown so far.
    int Dialogs() const { return DialogCount; }

public slots:
    void OpenUrl(const QUrl &url);

private:
    struct TDialogPlan
    {
        QString Path; // a file dialog's choice
        QColor Color; // the color dialog's choice
        bool Confirm = false;
        bool Used = false;
    };

    bool Activate();
    void Perform(const TAction &action);
    void UserClick(QWidget *target, QPoint at = {});
    void UserMove(QWidget *target, QPoint at);
    QWidget *HitAt(QWidget *target, QPoint &at);
    void Type(const QString &keys);
    void Paste(const TAction &action);
    void AnswerDialog();
    std::optional<TFailure> CheckErrors(qsizetype before) const;
    std::optional<TFailure> CheckOutcome(const TAction &action) const;

    FormFixture Fixture;
    TViewOracle Oracle;
    QTimer Answerer;
    TDialogPlan Plan;
    int Attempts = 0; // answers given to dialogs during this action
    int DialogCount = 0;
    // The widget the last click reached.
    QWidget *LastHit = nullptr;
    QString UnexpectedDialog;
    QStringList OpenedUrls; // by the banner, during this action
};

// Bytes the heap holds in use, where the allocator tells; 0 elsewhere (under AddressSanitizer,
// whose own leak check takes over).
qint64 HeapInUse();
