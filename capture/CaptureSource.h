#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

// One request to a way of reading the screen. Exactly one of its signals follows, on the event
// loop and never inside the call that made the request; deleting the request cancels it, and
// then none follows.
class TCaptureRequest : public QObject
{
    Q_OBJECT

signals:
    // One still per screen of QGuiApplication::screens(), in that order, each in its screen's
    // device pixels as the user sees them.
    void Stills(const QList<QImage> &stills);
    // The desktop's own picker took a color, without a picture.
    void Color(const QColor &color);
    // Why nothing came, fit for "Cannot capture the screen: <reason>.".
    void Failed(const QString &reason);
};

// One way of reading the screen: the desktop's stills, or its own color picker.
class TCaptureSource
{
public:
    virtual ~TCaptureSource() = default;

    // For the log: which way this is.
    virtual QString Name() const = 0;
    // Whether it gives stills; otherwise a color.
    virtual bool GivesStills() const { return true; }
    // A desktop that neither answers nor fails within timeout counts as failed.
    virtual std::unique_ptr<TCaptureRequest> Request(std::chrono::milliseconds timeout) = 0;
};
