#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>

// The preferences file "Vambrolith Prefs.txt": UTF-8, one setting per line, the
// key, " :@: " and the value, each line ended by LF. Plain data in, bytes out, and
// back; the file itself, the program's state and the messages are App_Prefs.cpp's.
namespace Prefs {

inline const QString FileName = QStringLiteral("Vambrolith Prefs.txt");
inline const QString Separator = QStringLiteral(" :@: ");

// Every stored setting, in the file's order, each holding the value that stands
// when the file has no line for it. Locations are absolute path texts in stored
// form (Fncts::PathForm::Stored: a byte that is not UTF-8 as "::" and two hex
// digits), "" for none.
struct Values
{
    QDateTime dateLaunch;              // "Date Launch": this launch when written, the previous one when read
    bool autoCheckUpdate = false;      // "Auto Check Update"
    qint16 volume = 80;                // "Volume Sonore", as read (DefVolSon limits it)
    QPoint window { 20, 68 };          // "Fenetre WinMain": the main window's left and top
    QString gameApp;                   // "Chemin PelomiraApp"
    QString gamesFolder;               // "Chemin DossJeux"
    QString currentGame;               // "Nom Jeu Courant": a byte not UTF-8 as "::" and two hex digits
    int dpiRow = 0;                    // "Format Jeu Dpi": 0 "@1x", 1 "@2x"
    bool keepProportions = false;      // "Echelle Proport"
    QString canvasColour;              // "Couleur Fond": a colour text, kept unconverted
    QString backdrop;                  // "Chemin ImageFond"
    bool showBackdrop = false;         // "ChBox ImageFond"
    bool cardFrame = true;             // "Afficher carte cadre"
    qint16 textSize = 10;              // "Taille texte Cartes", 9 to 19
    QString importExportFolder;        // "Chemin DossImpExp"
    QString textImportFolder;          // "Chemin DossFichImpTxt"
    bool autoCreateGamesFolder = true; // "Auto CreeDossierJeu"

    bool operator==(const Values &) const = default;
};

// The whole file. programFolder is the stored path text of the program's folder,
// ending with ":"; the game application and the games folder are written relative to it
// (beginning with ":") when they lie inside it. A value holding a line break is
// written empty: it would cut its line.
QByteArray Write(const Values &values, const QString &programFolder);

// Applies the file's lines, in order, to start. Lines may end with LF, CR LF or CR;
// invalid UTF-8 bytes are dropped; a line without the separator or with an unknown
// key (letter case ignored, nothing trimmed) is skipped; the last line of a key
// wins. Relative locations are completed with programFolder. A current game that is
// no plain name of a game folder reads as none.
Values Read(const QByteArray &bytes, Values start, const QString &programFolder);

// The place of the main window: pos when the window of that size lies on the first
// screen below its top 68 points, else 20, 68.
QPoint WindowPlace(QPoint pos, QSize window, QSize screen);

} // namespace Prefs
