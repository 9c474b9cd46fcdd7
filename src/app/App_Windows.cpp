#include "app/App_Windows.h"

#include "app/WinInfos.h"
#include "app/WinPrefs.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"

namespace App {

void ShowWinPrefs()
{
    WinMainDetail::Trace("ShowWinPrefs");
    // Over the main window, which keeps it in front.
    WinPrefs window(WinMain::existingInstance());
    window.ShowModal();
}

void ShowWinInfos()
{
    WinMainDetail::Trace("ShowWinInfos");
    WinInfos window(WinMain::existingInstance());
    window.ShowModal();
}

} // namespace App
