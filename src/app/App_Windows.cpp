#include "app/App_Windows.h"

#include "mainwindow/WinMain.h"

namespace App {

// Neither window exists yet: their commands stay disabled (App_Menus.cpp) until
// they land here. Meanwhile a call only shows in the handler trace of tests.

void ShowWinPrefs()
{
    if (WinMain::HandlerTrace)
        WinMain::HandlerTrace->append(QStringLiteral("ShowWinPrefs"));
    if (WinPrefsStandIn)
        WinPrefsStandIn();
}

void ShowWinInfos()
{
    if (WinMain::HandlerTrace)
        WinMain::HandlerTrace->append(QStringLiteral("ShowWinInfos"));
    if (WinInfosStandIn)
        WinInfosStandIn();
}

} // namespace App
