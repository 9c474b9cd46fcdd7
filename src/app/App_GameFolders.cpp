// The File menu's game folder commands: each reads its own item's state first and
// does nothing more when it is off; the window runs the command, the game list
// rebuilt at once when the current game changed.

#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "mainwindow/WinMain.h"

#include <QAction>

namespace App {

bool FichierNouvJeuC_Action()
{
    WinMain *w = WindowFor(::FichierNouvJeuC());
    if (!w)
        return true;
    w->RunGameFolderCommand(WinMain::GameFolderCommand::New, WinMain::ListRebuild::Now);
    return true;
}

bool FichierDupliqJeuC_Action()
{
    WinMain *w = WindowFor(::FichierDupliqJeuC());
    if (!w)
        return true;
    w->RunGameFolderCommand(WinMain::GameFolderCommand::Duplicate, WinMain::ListRebuild::Now);
    return true;
}

bool FichierRenomJeuC_Action()
{
    WinMain *w = WindowFor(::FichierRenomJeuC());
    if (!w)
        return true;
    w->RunGameFolderCommand(WinMain::GameFolderCommand::Rename, WinMain::ListRebuild::Now);
    return true;
}

bool FichierSuppJeuC_Action()
{
    WinMain *w = WindowFor(::FichierSuppJeuC());
    if (!w)
        return true;
    w->RunGameFolderCommand(WinMain::GameFolderCommand::Delete, WinMain::ListRebuild::Now);
    return true;
}

bool FichierRefaireMenuJ_Action()
{
    WinMain *w = WindowFor(::FichierRefaireMenuJ());
    if (!w)
        return true;
    w->RunGameFolderCommand(WinMain::GameFolderCommand::Rebuild, WinMain::ListRebuild::Now);
    return true;
}

} // namespace App
