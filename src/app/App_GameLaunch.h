#pragma once

#include "platform/FolderItem.h"

#include <QString>

// The launch of the game application, with the game being edited handed over
// through the clipboard.
namespace App {

// The first 26 characters of every hand-off: what marks a clipboard text as one.
inline const QString HandOffPrefix = QStringLiteral("Game:Vambrolith->Pelomira\t");

// The hand-off: the prefix, the game folder's URL, a Tab and the game's display name.
QString HandOffText(const FolderItem &gameFolder, const QString &gameName);
// Whether a clipboard text is a hand-off (one left from an earlier launch).
bool IsHandOff(const QString &clipboardText);
// Empties the clipboard's text when it is a hand-off; any other text stays.
void ClearStaleHandOff();
// The folder of the game named gameName when it may be handed over: a game the
// game list shows, a plain folder of the games folder. Nil otherwise.
FolderItem HandOffGameFolder(const QString &gameName);

// The menu command: chooses the game application when none is known (or with Alt
// held), offers to hand the current game over, and starts the application unless
// the user cancels. A start that fails is told, never fatal.
bool FichierLancePlmJeu_Action();

} // namespace App
