#include "app/App_Windows.h"

#include "app/WinInfos.h"
#include "app/WinPrefs.h"
#include "mainwindow/WinMain.h"
#include "util/HandlerRun.h"

namespace App {

void ShowWinPrefs()
{
    HandlerRun::Trace("ShowWinPrefs");
    // Over the main window, which keeps it in front.
    WinPrefs window(WinMain::existingInstance());
    window.ShowModal();
}

void ShowWinInfos()
{
    HandlerRun::Trace("ShowWinInfos");
    WinInfos window(WinMain::existingInstance());
    window.ShowModal();
}

} // namespace App
