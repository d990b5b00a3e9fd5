#pragma once

#include <QProcess>
#include <QtTest>

// The program as a shortcut or a script starts it: the executable HUEVANE_PROGRAM names, with
// what it notes of the capture on its standard error.
class TProgramRun
{
public:
    explicit TProgramRun(const QStringList &arguments,
                         QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
    {
        environment.insert("QT_LOGGING_RULES", "huevane.capture.info=true");
        FProcess.setProcessEnvironment(environment);
        FProcess.start(qEnvironmentVariable("HUEVANE_PROGRAM"), arguments);
    }

    ~TProgramRun()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }

    // Whether the program told, within timeout, that its capture windows are on screen.
    bool CaptureShown(int timeout = 30000)
    {
        return QTest::qWaitFor(
            [this] {
                Read();
                return Errors.contains("the capture windows are shown")
                    || FProcess.state() == QProcess::NotRunning;
            },
            timeout)
            && Errors.contains("the capture windows are shown");
    }

    // Whether the program ended of itself within timeout; Status, Output and Errors then hold
    // what it gave. The event loop runs meanwhile, for the test's own windows.
    bool Ended(int timeout = 30000)
    {
        const bool ended = QTest::qWaitFor(
            [this] { return FProcess.state() == QProcess::NotRunning; }, timeout);
        Read();
        Status = FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
        return ended;
    }

    // Ends it as the session does.
    void Terminate() { FProcess.terminate(); }

    // The way that gave the stills or the color: the last one asked.
    QString WayTaken() const
    {
        const QStringList asked = QString::fromUtf8(Errors).split('\n').filter("asking ");
        return asked.isEmpty() ? QString() : asked.last().section("asking ", 1);
    }

    int Status = -1;
    QByteArray Output;
    QByteArray Errors;

private:
    void Read()
    {
        Output += FProcess.readAllStandardOutput();
        Errors += FProcess.readAllStandardError();
    }

    QProcess FProcess;
};
