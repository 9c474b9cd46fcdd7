#pragma once

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <functional>

namespace BenchTiming {

// The median of the values.
inline double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Median time of runs calls of work, in milliseconds.
inline double MedianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.append(t.nsecsElapsed() / 1e6);
    }
    return Median(times);
}

// Mean time of calls back-to-back calls of work, in milliseconds.
inline double MeanMs(int calls, const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < calls; ++i)
        work();
    return t.nsecsElapsed() / 1e6 / calls;
}

} // namespace BenchTiming
