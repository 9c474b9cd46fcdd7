#pragma once

#include "util/FolderItem.h"

#include <QString>

// State and services of the application object shared by every subsystem.
namespace App {

// The games folder; nil when not set.
inline FolderItem DossJeux;
// The pending command: a game-name request or a deferred-action command word.
inline QString ThrPt1;
// Scale factor of the screen the cards are drawn for (1 or 2).
inline int EcrFdpi = 1;

// Position (from 0) of the first line end in text: LF when lf, CR when cr alone,
// CR LF when both. When there is none: defaut when above 0, else -1 (0 with neither flag).
int PositionEoF(const QString &text, int defaut, bool lf, bool cr);

// Sets the enabled state of the main window's controls and menu items after a change.
void EnableMenuBoutons();

// The collection prefix of a game name: up to and including its "#" when the name
// holds exactly one "#" and does not begin with it; otherwise "".
QString RetNomGrp(const QString &gameName);

// Puts every value back to its start value (between tests).
void ResetState();

} // namespace App
