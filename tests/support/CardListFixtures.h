#pragma once

#include "library/CheckAlerts.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

namespace CardListFixtures {

// Makes a game folder under gamesFolder: each entry of items is a path relative to
// the game folder; "name/" makes a folder, "name->target" a symbolic link to target
// (relative to the link's folder), a PNG, JPEG, BMP, TIFF or GIF file a picture of
// a card's size (the background's for "Fond"), anything else an empty file.
bool MakeGame(const QString &gamesFolder, const QString &game, const QStringList &items);

// "Copyright.txt", "Fond.png", "Dos.png" and the 32 files of 16 pairs "Pnn-1.png" / "Pnn-2.txt".
QStringList CompleteGame();
// count pairs "Pnn-1.png" / "Pnn-2.png" in "Cartes", nn from 01.
QStringList PairFiles(int count);

// Records the problems shown and answers from a queue ("Ok" when empty).
class RecordedAlerts : public CheckAlerts
{
public:
    QList<CheckProblem> shown;
    QQueue<bool> answers;
    bool continueChecks(const CheckProblem &problem) override
    {
        shown.append(problem);
        return answers.isEmpty() ? true : answers.dequeue();
    }
};

// The texts the card list rebuild shows, as the user reads them.
namespace Shown {

inline const QString Continue = QStringLiteral("\n Continuer les vérifications ?");
inline const QString Unpaired = QStringLiteral("\nLes cartes doivent aller par paire.") + Continue;
inline const QString Mismatch = QStringLiteral("\nDeux cartes formant une paire (ayant le même nom) doivent se terminer "
                                               "par “-1” et “-2” ou “-A” et “-B” (voir le fichier “Lisez-moi !”).")
    + Continue;
inline const QString AliasPack = QStringLiteral("\nLes alias et les packages ne sont pas acceptés.") + Continue;
inline const QString BadType = QStringLiteral("\nCe fichier n'est pas d'un format autorisé. Le programme n'accepte que "
                                              "les fichiers images, textes et sons (voir le fichier “Lisez-moi !”).")
    + Continue;
inline const QString BadName = QStringLiteral("\nLes noms des fichiers cartes doivents se terminer par “-1”, “-2”, "
                                              "“-A” ou “-B” (voir le fichier “Lisez-moi !”).")
    + Continue;
inline const QString ForeignName = QStringLiteral("\nLe nom de ce fichier n'est pas écrit en UTF-8 : il ne peut pas "
                                                  "être le nom d'une carte. Renommez le fichier pour qu'il soit pris "
                                                  "dans le jeu.")
    + Continue;

inline QString CountAlert(int n)
{
    return QStringLiteral("Le dossier doit contenir 32 fichiers cartes, et non %1.").arg(n) + Continue;
}

inline QString DeleteOffer(const QString &name)
{
    return QStringLiteral("Êtes-vous sûr de vouloir supprimer le fichier “%1” ?\n \nFichier (ou dossier) non conforme.")
        .arg(name);
}

} // namespace Shown

} // namespace CardListFixtures
