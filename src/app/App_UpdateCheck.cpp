/*
 * Hands the update-check command to the window that WindowFor gives for its menu item, which sends
 * the request.
 */
#include "app/App_UpdateCheck.h"
#include "app/App_Menus.h"

#include "app/MenuBar1.h"
#include "mainwindow/WinMain.h"

#include <QAction>

namespace App {

bool AppleVMaJ_Action()
{
    WinMain *w = WindowFor(::AppleVMaJ());
    if (!w)
        return true;
    w->SendUpdateRequest();
    return true;
}

} // namespace App
