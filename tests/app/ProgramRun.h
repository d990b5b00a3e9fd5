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
        return Told("the capture windows are shown", timeout);
    }

    // Whether the pointer came to one of its capture windows, or the keys to the one on that
    // screen, within timeout: a click or a key sent before may be lost.
    bool PointerCame(int timeout = 10000)
    {
        return Told("the pointer came to the capture window on ", timeout);
    }
    bool KeysCame(const QString &screen, int timeout = 10000)
    {
        return Told("the keys came to the capture window on " + screen.toUtf8() + '\n', timeout);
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
    // Whether the program's capture log told this within timeout.
    bool Told(const QByteArray &note, int timeout)
    {
        return QTest::qWaitFor(
            [&] {
                Read();
                return Errors.contains(note) || FProcess.state() == QProcess::NotRunning;
            },
            timeout)
            && Errors.contains(note);
    }

    void Read()
    {
        Output += FProcess.readAllStandardOutput();
        Errors += FProcess.readAllStandardError();
    }

    QProcess FProcess;
};
