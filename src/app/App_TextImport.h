#pragma once

class WinMain;

// The File menu's "Importer fichier Texte…": a Tab-separated text file made into
// games of 16 text-card pairs, each named through the game-name dialog.
namespace App {

// The menu handler: the import when its item is enabled; always true.
bool FichierImpFichText_Action();

// The import, on the window: the unsaved-cards guard, the order question (with the
// keys held at the first one), the file, then one game per 16 lines, each after
// the game-name dialog, with the question about the lines left between games. The
// game list is rebuilt on the last game made unless the run ended before a file
// was read or the file was refused.
void ImpFichText(WinMain &window);

} // namespace App
