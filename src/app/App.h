#pragma once

#include "app/MakerServer.h"
#include "library/CollectionPrefix.h"
#include "platform/FolderItem.h"
#include "textcards/LineEndPosition.h"

#include <QDateTime>
#include <QString>

class WinMain;

// State and services of the application object shared by every subsystem.
namespace App {

// ---- The version record handed to the framework at start-up.
inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 2;
inline constexpr int BugVersion = 2;
inline constexpr int NonReleaseVersion = 0;
inline constexpr int StageCode = 3; // a final release
// "1.2.2": shown by the About window and compared by the update check.
QString Version();
// The copyright line.
QString Copyright();

// ---- Settings and pending state. Each holds its empty value until the main
// window opens; the preferences then give the stored ones.

// The games folder; nil when not set.
inline FolderItem DossJeux;
// Check for a newer version at start, at most once per UTC day.
inline bool AutoCheckUpdt = false;
// Where the update check finds the version file: the maker's server. An internal
// setting, shown nowhere; tests point it at a server of their own.
inline QUrl UpdateServer = MakerServer::PageUrl(QStringLiteral("/"));
// When the previous run started (from the preferences), and when this one did.
inline QDateTime DateDerLaunch;
inline QDateTime DateDuJour;
// A close was accepted: the quit timer may end the program.
inline bool DrapOkQuit = false;
// The pending command: a game-name request or a deferred-action command word.
inline QString ThrPt1;
// The game application (an executable file), where it is or is expected.
inline FolderItem AppPlmJeu;
// Where the folder dialogs of a game export or import start.
inline FolderItem DossImpExp;
// The folder of the last imported text file.
inline FolderItem DossFichImpTxt;
// Create a missing games folder at start without asking.
inline bool AutoCreDossJ = false;
// The turn of a running rotation: 1, 2 or 3 quarter turns; -1 none.
inline qint16 ThrPn1 = 0;
// The copied text-card format: six fields separated by Tabs, all empty until a
// format is copied; never saved.
inline QString FormTxtCtext = QStringLiteral("\t\t\t\t\t");
// The file last chosen in an open-file dialog of the main window.
inline FolderItem DerEltSelect;
// Scale factor of the screen the cards are drawn for (1 or 2).
inline int EcrFdpi = 1;
// The editor's backdrop image file.
inline FolderItem FichImgFond;
// The sound-effect volume (0 to 100) kept by DefVolSon; 0 until the preferences set it.
inline qint16 VolSon = 0;

// The game application's executable file, looked for beside the program and then
// in the user's folder of applications (~/Applications).
inline const QString GameAppName = QStringLiteral("Pelomira");
FolderItem ApplicationsFolder();

// ---- Start-up (App_StartUp.cpp).
// fontconfig reads its whole configuration at its first use, which the main
// window's first text brings: begun first thing in main(), before the QApplication
// is made, that reading runs on a helper thread while Qt starts. The start-up waits
// for it before it makes the window.
void BeginFontSetUp();
// The program's start-up once the QApplication exists: module state, file types,
// the version record, then the application's opening. Returns with the main
// window open (or, after a fatal start-up message, with its quit under way).
void StartUp();
// The application's opening: UTF-8 for every text file, the default comparison,
// and the main window made (which opens it) unless it exists.
void Event_Opening();

// ---- Preferences (App_Prefs.cpp).
// Reads the preferences file into the application's state and the window, whose
// controls it sets while the window is hidden. True for a first launch: no file,
// or it could not be read (reported here).
bool PrefsCharger(WinMain &window);
// Writes the preferences file whole from the application's state and the window.
// Nothing without a preferences folder; a failed write keeps the previous file
// whole and is reported here. The quit calls it once, after a finished start-up.
void PrefsSauver(const WinMain &window);
// With set, keeps the volume (80 outside 0 to 100) and applies it to the
// program's sounds. Returns the kept volume.
qint16 DefVolSon(qint16 volume, bool set);

// Sets the enabled state of the main window's controls and of the bound menu items
// from the editing state; every change of that state ends with it.
void EnableMenuBoutons();

// Puts every value back to its start value (between tests).
void ResetState();

} // namespace App
