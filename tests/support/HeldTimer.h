#pragma once

#include "controls/ActionTimer.h"

#include <QPointer>
#include <QSignalSpy>

// A timer of the program held for a test: disabled, it keeps the run mode and
// period it is given but does not fire, so what it has pending can be read
// without racing it. Let go, it counts down afresh, as when it was armed.
class HeldTimer
{
public:
    explicit HeldTimer(ActionTimer *timer)
        : m_timer(timer)
    {
        m_timer->setEnabled(false);
    }
    ~HeldTimer() { release(); }
    HeldTimer(const HeldTimer &) = delete;
    HeldTimer &operator=(const HeldTimer &) = delete;

    void release()
    {
        if (m_timer && !m_timer->isEnabled())
            m_timer->setEnabled(true);
    }

    // Lets the timer go and waits for its next action (its handler has run then).
    bool releaseAndWait(int timeoutMs = 10000)
    {
        QSignalSpy fired(m_timer.data(), &ActionTimer::action);
        release();
        return fired.wait(timeoutMs);
    }

private:
    // The window that owns the timer may go first.
    QPointer<ActionTimer> m_timer;
};
