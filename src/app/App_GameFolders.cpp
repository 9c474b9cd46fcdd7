// The File menu's game folder commands: each reads its own item's state first and
// does nothing more when it is off; the window runs the command, the game list
// rebuilt at once when the current game changed.

#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "mainwindow/WinMain.h"

#include <QAction>

namespace App {

namespace {

bool runGameFolderCommand(const QAction *item, WinMain::GameFolderCommand command)
{
    if (WinMain *w = WindowFor(item))
        w->RunGameFolderCommand(command, WinMain::ListRebuild::Now);
    return true;
}

} // namespace

bool FichierNouvJeuC_Action()
{
    return runGameFolderCommand(::FichierNouvJeuC(), WinMain::GameFolderCommand::New);
}

bool FichierDupliqJeuC_Action()
{
    return runGameFolderCommand(::FichierDupliqJeuC(), WinMain::GameFolderCommand::Duplicate);
}

bool FichierRenomJeuC_Action()
{
    return runGameFolderCommand(::FichierRenomJeuC(), WinMain::GameFolderCommand::Rename);
}

bool FichierSuppJeuC_Action()
{
    return runGameFolderCommand(::FichierSuppJeuC(), WinMain::GameFolderCommand::Delete);
}

bool FichierRefaireMenuJ_Action()
{
    return runGameFolderCommand(::FichierRefaireMenuJ(), WinMain::GameFolderCommand::Rebuild);
}

} // namespace App
