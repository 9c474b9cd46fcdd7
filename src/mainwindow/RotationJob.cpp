#include "mainwindow/RotationJob.h"

#include "app/App.h"
#include "controls/ActionTimer.h"
#include "controls/WorkerThread.h"
#include "imaging/PictureTurns.h"
#include "mainwindow/DeferredAction.h"
#include "util/Fncts.h"

#include <QTimer>

#include <exception>
#include <new>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
// Qt's event queue is not built for the thread sanitizer: tell it that the queued
// hand-back orders the worker's writes before the main thread's reads.
#define ROTATION_HANDOFF_RELEASE(p) __tsan_release(p)
#define ROTATION_HANDOFF_ACQUIRE(p) __tsan_acquire(p)
#else
#define ROTATION_HANDOFF_RELEASE(p)
#define ROTATION_HANDOFF_ACQUIRE(p)
#endif

namespace {
constexpr int TimerWaitStep = 20;   // ms between two looks at a busy action timer
constexpr int ProgressPeriod = 100; // ms between two progress steps
} // namespace

RotationJob::RotationJob(WorkerThread *thread, ActionTimer *timer, QObject *parent)
    : QObject(parent)
    , m_thread(thread)
    , m_timer(timer)
{
}

void RotationJob::Start(const QImage &source, int turn)
{
    m_source = source;
    m_turn = turn;
    m_result = Result();
    // A progress step before the first line shows 0, not the last turn's count.
    Fncts::FnctsPivImgNbre = 0;
    StartWhenTimerIdle();
}

void RotationJob::StartWhenTimerIdle()
{
    if (m_timer->runMode() != ActionTimer::RunMode::Off) {
        QTimer::singleShot(TimerWaitStep, this, [this] { StartWhenTimerIdle(); });
        return;
    }
    m_timer->setPeriod(ProgressPeriod);
    m_timer->setRunMode(ActionTimer::RunMode::Multiple);
    m_thread->startWorker();
}

void RotationJob::Run()
{
    Result result;
    try {
        Fncts::TurnWatch watch;
        watch.lines = &Fncts::FnctsPivImgNbre;
        watch.stopBefore = [this](qint32 line) {
            if (BeforeLine)
                BeforeLine(line);
            return Fncts::ArretUrg.load() || m_thread->isInterruptionRequested();
        };
        result.picture = Fncts::PivotImg(m_source, m_turn, true, watch);
        result.outcome = result.picture.isNull() ? Outcome::Stopped : Outcome::Done;
    } catch (const std::bad_alloc &) {
        result = Result();
        result.outcome = Outcome::Failed;
        result.noMemory = true;
    } catch (const std::exception &e) {
        result = Result();
        result.outcome = Outcome::Failed;
        result.failure = QString::fromUtf8(e.what());
    } catch (...) {
        result = Result();
        result.outcome = Outcome::Failed;
        result.failure = QStringLiteral("unknown exception");
    }
    ROTATION_HANDOFF_RELEASE(this);
    QMetaObject::invokeMethod(
        this,
        [this, result = std::move(result)]() mutable {
            ROTATION_HANDOFF_ACQUIRE(this);
            HandBack(std::move(result));
        },
        Qt::QueuedConnection);
}

void RotationJob::HandBack(Result result)
{
    // The worker posted this last: its thread is ending, if not ended.
    m_thread->wait();
    m_source = QImage();
    m_result = std::move(result);
    m_timer->setRunMode(ActionTimer::RunMode::Off);
    App::ThrPt1 = DeferredAction::RotationEnd;
    m_timer->setPeriod(DeferredAction::Period);
    m_timer->setRunMode(ActionTimer::RunMode::Single);
}

RotationJob::Result RotationJob::TakeResult()
{
    return std::exchange(m_result, Result());
}
