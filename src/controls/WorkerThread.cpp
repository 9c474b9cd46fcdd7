/*
 * Runs the owner's body on this thread and turns any exception escaping it into failed, carrying
 * its message.
 */
#include "controls/WorkerThread.h"

#include <exception>

WorkerThread::WorkerThread(QObject *parent)
    : QThread(parent)
{
}

void WorkerThread::run()
{
    if (!onRun)
        return;
    try {
        onRun(this);
    } catch (const std::exception &e) {
        emit failed(QString::fromUtf8(e.what()));
    } catch (...) {
        emit failed(QStringLiteral("unknown exception"));
    }
}
