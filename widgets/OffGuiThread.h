#pragma once

#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>

#include <exception>
#include <optional>
#include <thread>

// Runs work on a thread of its own and returns its result, or throws what it threw, once it is
// done. Meanwhile the window's event loop keeps turning, so the window paints and its timers run,
// but it takes no input: nothing the user does runs in the middle of the caller. For work that may
// take long, such as reading a large file; work must not touch widgets.
template <typename Work>
auto RunOffGuiThread(Work work) -> decltype(work())
{
    QEventLoop loop;
    std::optional<decltype(work())> result;
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            result.emplace(work());
        } catch (...) {
            error = std::current_exception();
        }
        // Posted, so that it ends the loop even when it comes before the loop runs.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    worker.join();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}
