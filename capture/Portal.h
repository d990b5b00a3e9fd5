#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>

class QDBusPendingCallWatcher;
template<typename T> class QFutureWatcher;
struct TScreenshotStills;
class QTimer;

// The desktop portal's one-shot requests over the session bus, the way a Wayland client may read
// the screen. Every call is asynchronous: the window stays responsive while the desktop asks the
// user, and exactly one of the two callbacks follows on the event loop, the failure one with a
// reason fit for "Cannot capture the screen: <reason>.". One request at a time; a new one or
// Cancel drops the pending one, whose answer is then ignored.
class TPortal : public QObject
{
    Q_OBJECT

public:
    using TFailed = std::function<void(const QString &reason)>;

    explicit TPortal(QObject *parent = nullptr);
    ~TPortal() override;

    // A desktop that neither answers nor fails counts as failed after this long.
    std::chrono::milliseconds Timeout = std::chrono::seconds(60);

    // Makes the stills of one image of the whole desktop, on a worker thread: must not touch the
    // GUI.
    using TCut = std::function<QList<QImage>(const QImage &desktop)>;
    // One image of the whole desktop, without asking the user to choose an area, cut into stills.
    // The file the portal wrote it to is read once and removed, and the image cut, off the GUI
    // thread; only a regular file no larger than the desktop is taken.
    void Screenshot(TCut cut, std::function<void(const QList<QImage> &)> done, TFailed failed);
    // The desktop's own one-shot color picker.
    void PickColor(std::function<void(const QColor &)> done, TFailed failed);
    void Cancel();
    bool Pending() const;

private slots:
    void Response(uint response, const QVariantMap &results);

private:
    using TResults = std::function<void(const QVariantMap &)>;
    void ReadScreenshot(const QString &path, const TCut &cut,
                        const std::function<void(const QList<QImage> &)> &done);
    void Request(const QString &method, const QVariantMap &options, TResults done,
                 TFailed failed);
    void Listen(const QString &handle);
    void Finish(const std::function<void()> &report);
    void Forget();

    QString FHandle;
    TResults FDone;
    TFailed FFailed;
    QTimer *FTimer;
    QDBusPendingCallWatcher *FCall = nullptr;
    QFutureWatcher<TScreenshotStills> *FReading = nullptr;
};
