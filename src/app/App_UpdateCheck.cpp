#include "app/App_UpdateCheck.h"
#include "app/App_Menus.h"

#include "app/MenuBar1.h"
#include "mainwindow/WinMain.h"

#include <QAction>

namespace App {

bool AppleVMaJ_Action()
{
    QAction *item = ::AppleVMaJ();
    if (!ItemOn(item))
        return true;
    if (WinMain *w = WinMain::existingInstance())
        w->SendUpdateRequest();
    return true;
}

} // namespace App
