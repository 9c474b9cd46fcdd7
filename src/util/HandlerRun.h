#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

// How an event handler, a slot, a timer or a menu command runs: no exception leaves
// it. Whatever it throws is told to the user in a plain alert naming the handler,
// and the event ends normally. The main window's handlers, the menu commands and
// the dialogs' handlers all run this way.
namespace HandlerRun {

// Names of the traced handlers that ran, in order, while a test has set this.
inline QStringList *TraceLog = nullptr;

// Records the handler's name for the tests that follow the order of handlers.
inline void Trace(const char *handler)
{
    if (TraceLog)
        TraceLog->append(QString::fromLatin1(handler));
}

// Tells the user that a handler failed (a plain alert).
void ReportFailure(const char *handler, const QString &what);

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

// A traced handler: recorded, then run guarded.
template <class F>
bool Run(const char *handler, F &&f)
{
    Trace(handler);
    return Guarded(handler, std::forward<F>(f));
}

} // namespace HandlerRun
