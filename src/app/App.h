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
// Scale factor of the screen the cards are drawn for (1 or 2).
inline int EcrFdpi = 1;

// Sets the enabled state of the main window's controls and menu items after a change.
void EnableMenuBoutons();

// Puts every value back to its start value (between tests).
void ResetState();

} // namespace App
