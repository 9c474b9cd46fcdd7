#pragma once

#include <QString>

class WinMain;

// "Nouveau…", "Dupliquer…" and "Renommer…" of the File menu: with the menu item
// enabled, leaves the cards on screen (unsaved-cards guard), shows the game-name
// dialog for the request (GameNameRequest) and rebuilds the game list, which selects
// and loads the game made, only when the current game changed. The result is the
// handler's (True).
bool GameNameCommand(WinMain &window, bool itemEnabled, QString (*request)(const QString &currentGame));

// The File menu's "Supprimer Jeu de cartes…": with its menu item enabled, leaves the
// cards on screen (unsaved-cards guard), deletes the current game after the
// confirmation and rebuilds the game list when the current game changed. The menu
// handler passes its item's enabled state; the result is the handler's (True).
bool DeleteCurrentGameCommand(WinMain &window, bool itemEnabled);

// The File menu's "Rafraîchir popupmenu Jeu": with its menu item enabled, leaves the
// cards on screen (unsaved-cards guard) and refills the game list from the games
// folder, whether or not anything changed. The result is the handler's (True).
bool RebuildGameListCommand(WinMain &window, bool itemEnabled);
