#include "app/App_Windows.h"

#include "app/WinInfos.h"
#include "app/WinPrefs.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"
#include "platform/Platform.h"

#include <QTimer>

namespace App {

namespace {

// Runs the window's modal loop; the seam hears once the window waits for the user.
void showModal(QDialog &window)
{
    QTimer::singleShot(0, &window, [&window] { CurrentPlatform().modalWindowShown(&window); });
    window.exec();
}

} // namespace

void ShowWinPrefs()
{
    WinMainDetail::Trace("ShowWinPrefs");
    // Over the main window, which keeps it in front.
    WinPrefs window(WinMain::existingInstance());
    showModal(window);
}

void ShowWinInfos()
{
    WinMainDetail::Trace("ShowWinInfos");
    WinInfos window(WinMain::existingInstance());
    showModal(window);
}

} // namespace App
