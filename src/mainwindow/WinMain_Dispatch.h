#pragma once

// Private to the main window's sources: how its handlers are run.

#include "mainwindow/WinMain.h"

#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace WinMainDetail {

// Tells the user that a handler failed (a plain alert).
void ReportFailure(const char *handler, const QString &what);

// Records the handler's name for the tests that follow the order of handlers.
inline void Trace(const char *handler)
{
    if (WinMain::HandlerTrace)
        WinMain::HandlerTrace->append(QString::fromLatin1(handler));
}

// Runs f; whatever it throws is told as the failure of handler, and goes no
// further. True when f ran to its end.
template <class F>
bool Guarded(const char *handler, F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &e) {
        ReportFailure(handler, QString::fromUtf8(e.what()));
    } catch (...) {
        ReportFailure(handler, QStringLiteral("unknown exception"));
    }
    return false;
}

} // namespace WinMainDetail

template <class F>
void WinMain::dispatch(const char *handler, F &&f)
{
    WinMainDetail::Trace(handler);
    WinMainDetail::Guarded(handler, std::forward<F>(f));
}

template <class R, class F>
R WinMain::dispatchOr(const char *handler, R fallback, F &&f)
{
    WinMainDetail::Trace(handler);
    R result = fallback;
    WinMainDetail::Guarded(handler, [&] { result = std::forward<F>(f)(); });
    return result;
}
