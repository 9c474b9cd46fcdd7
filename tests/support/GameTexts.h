#pragma once

#include <QString>

// The texts the game list and the games folder show, as the user reads them.
namespace GameTexts {

inline const QString ChooseFolder = QStringLiteral(
    "Vous devez tout d'abord sélectionner soit un dossier qui contiendra vos jeux en cours de développement, "
    "soit sélectionner le dossier “RazodAzida” du dossier “PelomiraSupp”.");
inline const QString CreateGame =
    QStringLiteral("Vous devez commencer par créer un nouveau Jeu de cartes, ou en importer un.");
inline const QString FolderError = QStringLiteral("Erreur lors de la tentative de créer, dupliquer, renommer, "
                                                  "supprimer, reformater, importer ou exporter le dossier jeu.");
// The game list's prompt row begins with it.
inline const QString Prompt = QStringLiteral("::\u21E8 ");

inline QString DeleteQuestion(const QString &game)
{
    return QStringLiteral("Êtes-vous sûr de vouloir supprimer le jeu de cartes “") + game + QStringLiteral("” ?");
}

} // namespace GameTexts
