#pragma once

#include "app/EnablingRules.h"

class QAction;
class WinMain;

// The application's side of the menu bar: the commands bound to its twenty items,
// the items' enabled state, and the window commands (preferences, About, open,
// save, backdrop). Each handler first reads its own item's state and does nothing
// more when the item is off; each answers true (the command is handled).
namespace App {

// Builds the menu bar at its first use, binds the commands to it once, and sets
// it on the window above the controls.
void InstallMenuBar(WinMain &window);

// Sets the enabled state of the twenty bound items; raised before the menu bar is
// used (a menu opens, a shortcut key) and before a command runs.
void Event_MenuBarSelected();

// The main window when the command's item exists and is enabled, else null: what
// every command handler asks first, doing nothing more without a window (tests
// call the handlers while their items are off).
WinMain *WindowFor(const QAction *item);

bool ApplePrefs_Action();
bool AppleApropos_Action();
bool FichierOuvrFich_Action();
bool FichierSauvFich_Action();
bool FichierImgFond_Action();
bool AideAide_Action(); // App_Help.cpp

// App_GameFolders.cpp: the File menu's game folder commands.
bool FichierNouvJeuC_Action();
bool FichierDupliqJeuC_Action();
bool FichierRenomJeuC_Action();
bool FichierSuppJeuC_Action();
bool FichierRefaireMenuJ_Action();

// App_TextFormats.cpp: the Edit menu's text-format commands.
bool EditCopiFormatTxt_Action();
bool EditAppliqFtxtC_Action();
bool EditAppliqFtxtJ_Action();
bool EditReFormatCtext_Action();

} // namespace App
