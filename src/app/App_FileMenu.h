#pragma once

#include <QString>

class WinMain;

// "Nouveau…", "Dupliquer…" and "Renommer…" of the File menu: leaves the cards on
// screen (unsaved-cards guard), shows the game-name dialog for the request
// (GameNameRequest) and rebuilds the game list, which selects and loads the game
// made, only when the current game changed.
void GameNameCommand(WinMain &window, QString (*request)(const QString &currentGame));

// The File menu's "Supprimer Jeu de cartes…": leaves the cards on screen
// (unsaved-cards guard), deletes the current game after the confirmation and
// rebuilds the game list when the current game changed.
void DeleteCurrentGameCommand(WinMain &window);

// The File menu's "Rafraîchir popupmenu Jeu": leaves the cards on screen
// (unsaved-cards guard) and refills the game list from the games folder, whether
// or not anything changed.
void RebuildGameListCommand(WinMain &window);
