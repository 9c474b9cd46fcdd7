#pragma once

#include <QString>
#include <QThread>

#include <functional>

// A worker thread whose body is set by its owner. The body runs off the main
// thread: it must not touch widgets. A failure inside the body is caught and
// reported on the owner's thread through failed().
class WorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit WorkerThread(QObject *parent = nullptr);

    std::function<void(WorkerThread *)> onRun;
    // The priority the thread is started with.
    Priority startPriority = QThread::InheritPriority;

    void startWorker() { start(startPriority); }

signals:
    void failed(const QString &what);

protected:
    void run() override;
};
