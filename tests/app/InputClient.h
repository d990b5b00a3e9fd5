#pragma once

#include <QProcess>
#include <QString>

// The pointer and the keyboard of a Wayland session, through the input client that
// HUEVANE_VIRTUAL_INPUT names (tests/wayland/input_lines.h): ready once the client says so; each
// line sent is done once the client answers "ok".
class TInputClient
{
public:
    TInputClient()
    {
        FClient.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FClient.start(qEnvironmentVariable("HUEVANE_VIRTUAL_INPUT"), {});
        Ready = FClient.waitForReadyRead(10000) && FClient.readLine() == "ready\n";
    }

    ~TInputClient()
    {
        FClient.closeWriteChannel();
        FClient.waitForFinished(5000);
    }

    TInputClient(const TInputClient &) = delete;
    TInputClient &operator=(const TInputClient &) = delete;

    bool Ready = false;

    bool Send(const QString &line)
    {
        FClient.write((line + '\n').toUtf8());
        return FClient.waitForReadyRead(10000) && FClient.readLine() == "ok\n";
    }

private:
    QProcess FClient;
};
