#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class ActionTimer;
class WorkerThread;

// The turn of card 1's picture on the main window's worker thread, owned by the
// window. The worker shares only atomics with the main thread (the lines done,
// Fncts::FnctsPivImgNbre, and the stop, Fncts::ArretUrg); it hands its result
// and its outcome back by a queued call, after which the main thread sets the
// pending command App::ThrPt1 to the end of the rotation and arms the action
// timer, whose action runs the window's end step. Everything but the turn runs on
// the main thread.
class RotationJob : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { None, Done, Stopped, Failed };

    struct Result
    {
        Outcome outcome = Outcome::None;
        QImage picture;   // Done: the turned picture
        bool noMemory = false; // Failed for want of memory
        QString failure;  // Failed otherwise: what went wrong
    };

    // The window stops the worker (an interruption) before it goes.
    RotationJob(WorkerThread *thread, ActionTimer *timer, QObject *parent);

    // Main thread: turns the picture once the action timer is idle (a deferred
    // command it still runs goes first), then has the timer show the progress
    // every 100 ms while the worker turns.
    void Start(const QImage &source, int turn);
    // Worker thread: the turn itself; touches no widget and no main-thread state.
    void Run();
    // Main thread: the result handed back, which it leaves empty. None while the
    // worker turns.
    Result TakeResult();

    // Tests: called on the worker at each line, before the stop is read.
    static inline std::function<void(qint32 line)> BeforeLine;

private:
    void StartWhenTimerIdle();
    void HandBack(Result result);

    WorkerThread *m_thread;
    ActionTimer *m_timer;
    // Written on the main thread before the worker starts, read by the worker.
    QImage m_source;
    int m_turn = 0;
    // Main thread only.
    Result m_result;
};
