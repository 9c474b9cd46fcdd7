#include "controls/ActionTimer.h"

ActionTimer::ActionTimer(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ActionTimer::fire);
}

void ActionTimer::setPeriod(int milliseconds)
{
    m_period = qMax(0, milliseconds);
    if (m_timer.isActive())
        restart();
}

void ActionTimer::setRunMode(RunMode mode)
{
    m_mode = mode;
    restart();
}

void ActionTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    restart();
}

void ActionTimer::restart()
{
    m_timer.stop();
    if (m_enabled && m_mode != RunMode::Off)
        m_timer.start(m_period);
}

void ActionTimer::fire()
{
    // A single-shot timer is off again before its handler runs, so the handler
    // may start it anew.
    if (m_mode == RunMode::Single)
        m_mode = RunMode::Off;
    else if (m_mode == RunMode::Multiple)
        m_timer.start(m_period);
    emit action();
}
