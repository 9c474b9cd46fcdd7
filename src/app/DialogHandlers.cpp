/*
 * Passes a dialog's handler on to the main window's guarded runner, WinMainDetail::Guarded.
 */
#include "app/DialogHandlers.h"

#include "mainwindow/WinMain_Dispatch.h"

namespace DialogLayout {

void RunGuarded(const char *handler, const std::function<void()> &f)
{
    WinMainDetail::Guarded(handler, f);
}

} // namespace DialogLayout
