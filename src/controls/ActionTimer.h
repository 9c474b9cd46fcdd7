#pragma once

#include <QObject>
#include <QTimer>

// A timer driven by a period and a run mode: off (does not fire), single (fires
// once, then turns itself off) or multiple (fires every period). Setting the run
// mode to single or multiple, or the period of a running timer, starts a new
// countdown.
class ActionTimer : public QObject
{
    Q_OBJECT
public:
    enum class RunMode { Off = 0, Single = 1, Multiple = 2 };

    explicit ActionTimer(QObject *parent = nullptr);

    int period() const { return m_period; }
    void setPeriod(int milliseconds);
    RunMode runMode() const { return m_mode; }
    void setRunMode(RunMode mode);
    // A disabled timer keeps its settings but does not fire.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Whether a countdown is running.
    bool isActive() const { return m_timer.isActive(); }

signals:
    void action();

private:
    void restart();
    void fire();

    QTimer m_timer;
    int m_period = 1000;
    RunMode m_mode = RunMode::Off;
    bool m_enabled = true;
};
