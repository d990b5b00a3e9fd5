#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {
TErrorReportHook &Hook()
{
    static TErrorReportHook hook;
    return hook;
}

QString ReportText(const QString &message)
{
    return message + QLatin1Char('.');
}
} // namespace

void SetErrorReportHook(TErrorReportHook hook)
{
    Hook() = std::move(hook);
}

void ShowDefaultError(const QString &message)
{
    const QString text = ReportText(message);
    if (Hook()) {
        Hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

QString MessageOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

static bool RunAndReport(const std::function<void()> &handler,
                         const std::function<void(const QString &)> &report) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        report(MessageOf(error));
    } catch (...) {
        report(QCoreApplication::translate("ErrorReport", "Unknown error"));
    }
    return false;
}

bool RunGuarded(const std::function<void()> &handler) noexcept
{
    return RunAndReport(handler, [](const QString &message) { ShowDefaultError(message); });
}

bool RunGuardedDeferred(const std::function<void()> &handler) noexcept
{
    return RunAndReport(handler, [](const QString &message) {
        QTimer::singleShot(0, qApp, [message] { ShowDefaultError(message); });
    });
}
