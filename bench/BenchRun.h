#pragma once

#include <QtGlobal>

// How much a benchmark does. VAMBROLITH_BENCH_QUICK=1 asks for the short run
// that CI makes of every benchmark, to see it reach its verdict: few runs and
// small inputs, the figures printed but not judged.
namespace BenchRun {

inline bool IsShort()
{
    static const bool quick = qEnvironmentVariableIntValue("VAMBROLITH_BENCH_QUICK") == 1;
    return quick;
}

// full in a full run, few in a short one.
template <typename T>
T Pick(T full, T few)
{
    return IsShort() ? few : full;
}

} // namespace BenchRun
