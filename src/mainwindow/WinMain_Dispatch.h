#pragma once

// How the main window's handlers run: the window's sources include this for the
// templates declared in WinMain.h.

#include "mainwindow/WinMain.h"
#include "util/HandlerRun.h"

#include <utility>

template <class F>
void WinMain::dispatch(const char *handler, F &&f)
{
    HandlerRun::Run(handler, std::forward<F>(f));
}

template <class R, class F>
R WinMain::dispatchOr(const char *handler, R fallback, F &&f)
{
    R result = fallback;
    HandlerRun::Run(handler, [&] { result = std::forward<F>(f)(); });
    return result;
}
