#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

// KWin's own screenshot interface (org.kde.KWin.ScreenShot2), which KDE Plasma grants to a program
// whose installed desktop file lists it: one still of each screen at its own device resolution,
// without the pointer, written to a pipe and never to a file. Asynchronous like TPortal: exactly
// one of the two callbacks follows on the event loop; one request at a time; Cancel or a new
// request drops the pending one. A desktop without KWin fails at once.
class TKWinScreenShot : public QObject
{
    Q_OBJECT

public:
    using TFailed = std::function<void(const QString &reason)>;
    using TDone = std::function<void(const QList<QImage> &stills)>;

    explicit TKWinScreenShot(QObject *parent = nullptr);
    ~TKWinScreenShot() override;

    // A desktop that neither answers nor fails counts as failed after this long.
    std::chrono::milliseconds Timeout = std::chrono::seconds(60);

    // One still per screen name (QScreen::name()), in the order of names.
    void CaptureScreens(const QStringList &names, TDone done, TFailed failed);
    void Cancel();
    bool Pending() const;

private:
    struct TShot;
    void Read(TShot &shot);
    void Replied(TShot &shot, const QVariantMap &reply);
    void Complete(TShot &shot);
    void Fail(const QString &reason);
    void FinishIfComplete();

    std::vector<std::unique_ptr<TShot>> FShots;
    TDone FDone;
    TFailed FFailed;
    QTimer *FTimer;
};
