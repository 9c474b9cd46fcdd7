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
} // namespace WinMainDetail

template <class F>
void WinMain::dispatch(const char *handler, F &&f)
{
    if (HandlerTrace)
        HandlerTrace->append(QString::fromLatin1(handler));
    try {
        std::forward<F>(f)();
    } catch (const std::exception &e) {
        WinMainDetail::ReportFailure(handler, QString::fromUtf8(e.what()));
    } catch (...) {
        WinMainDetail::ReportFailure(handler, QStringLiteral("unknown exception"));
    }
}

template <class R, class F>
R WinMain::dispatchOr(const char *handler, R fallback, F &&f)
{
    if (HandlerTrace)
        HandlerTrace->append(QString::fromLatin1(handler));
    try {
        return std::forward<F>(f)();
    } catch (const std::exception &e) {
        WinMainDetail::ReportFailure(handler, QString::fromUtf8(e.what()));
    } catch (...) {
        WinMainDetail::ReportFailure(handler, QStringLiteral("unknown exception"));
    }
    return fallback;
}
