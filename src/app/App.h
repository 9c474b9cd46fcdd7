#pragma once

#include "library/App_RetNomGrp.h"
#include "platform/FolderItem.h"
#include "textcards/App_PositionEoF.h"

#include <QString>

// State and services of the application object shared by every subsystem.
namespace App {

// The games folder; nil when not set.
inline FolderItem DossJeux;
// The pending command: a game-name request or a deferred-action command word.
inline QString ThrPt1;
// The file last chosen in an open-file dialog of the main window.
inline FolderItem DerEltSelect;
// Scale factor of the screen the cards are drawn for (1 or 2).
inline int EcrFdpi = 1;
// The copied text-card format: six fields separated by Tabs, all empty until a
// format is copied.
inline QString FormTxtCtext = QStringLiteral("\t\t\t\t\t");

// Sets the enabled state of the main window's controls and of the bound menu items
// from the editing state; every change of that state ends with it.
void EnableMenuBoutons();

// Puts every value back to its start value (between tests).
void ResetState();

} // namespace App
