#include "app/App.h"

#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

namespace App {

void EnableMenuBoutons()
{
    WinMain *w = WinMain::existingInstance();
    if (!w)
        return;
    const bool menusFree = Fncts::DrapMenu;
    w->PopupJeux()->setEnabled(menusFree);
    w->PopupCartes()->setEnabled(menusFree);
}

void ResetState()
{
    DossJeux = FolderItem();
    ThrPt1.clear();
    EcrFdpi = 1;
}

} // namespace App
