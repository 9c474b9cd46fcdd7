#pragma once

class WinMain;

// The File menu's "Exporter dossier Jeu…" and "Importer dossier Jeu…": a whole game
// folder copied out of the games folder into a chosen folder, or a chosen folder
// copied into the games folder and made the current game.
namespace App {

bool FichierExpDossJeu_Action();
bool FichierImpDossJeu_Action();

// The commands on the window, after their menu items were found enabled.
void ExportGame(WinMain &window);
void ImportGame(WinMain &window);

} // namespace App
