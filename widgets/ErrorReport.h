#pragma once

#include <QObject>
#include <QString>

#include <concepts>
#include <exception>
#include <functional>

// The one place that tells the user about an error nobody handled: a modal critical box titled
// with the application's name, the message with a full stop appended. The program goes on.
void ShowDefaultError(const QString &message);

// Tests see the text that the box would show instead of a box; an empty hook restores the box.
using TErrorReportHook = std::function<void(const QString &text)>;
void SetErrorReportHook(TErrorReportHook hook);

// Runs an event handler at the point where Qt calls into our code, so that no exception unwinds
// through Qt's frames. Returns false when the handler failed (and its error was reported).
bool RunGuarded(const std::function<void()> &handler) noexcept;

// Same, but shows the report once control is back in the event loop: for edges where a modal box
// must not open, such as inside a paint event.
bool RunGuardedDeferred(const std::function<void()> &handler) noexcept;

// Connects a Qt signal to a handler of ours, run guarded: Qt calls it, so its errors are reported
// here. As a slot may, the handler takes the signal's first arguments or none; the connection
// ends with context, as QObject::connect's does.
template<typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender *sender, Signal signal, const QObject *context,
                                       Handler handler)
{
    // The constraint lets Qt count the arguments the handler takes, as it counts a slot's.
    return QObject::connect(
        sender, signal, context,
        [handler = std::move(handler)](
            auto &&...args) requires std::invocable<const Handler &, decltype(args) &...> {
            RunGuarded([&] { handler(args...); });
        });
}

QString MessageOf(const std::exception &error);
