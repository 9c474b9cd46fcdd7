#pragma once
// TEMPORARY: stand-ins for routines of branches not merged yet (file layer, path
// texts, texts, sounds). Removed when those branches are merged; nothing else here.

#include "util/FolderItem.h"
#include "util/Platform.h"

#include <QString>
#include <QStringList>

namespace Fncts {

inline bool IsDoss_f(const FolderItem &item) { return item.isFolder(); }

inline bool PasNil_Existe_Alias(const FolderItem &item, bool checkAlias)
{
    if (item.isNull() || !item.exists())
        return false;
    if (checkAlias && item.isAlias()) {
        const FolderItem target = item.linkTarget();
        return !target.isNull() && target.exists();
    }
    return true;
}

inline QString Naff(const QString &name, bool toDisplay, bool normalise)
{
    QString s = name;
    if (!toDisplay)
        return s.replace(QLatin1Char('/'), QLatin1Char(':'));
    s.replace(QLatin1Char(':'), QLatin1Char('/'));
    return normalise ? s.normalized(QString::NormalizationForm_C) : s;
}

inline void BeepNbT(int count)
{
    for (int i = 0; i < count; ++i)
        platform().beep();
}

} // namespace Fncts

namespace Localisation {
inline QString Txt_Copyright(const QString & = QString()) { return QStringLiteral("Copyright jeu"); }
inline QString Txt_Fond(const QString & = QString()) { return QStringLiteral("Fond jeu"); }
inline QString Txt_Dos(const QString & = QString()) { return QStringLiteral("Dos carte"); }
inline QString Txt_Paire(const QString & = QString()) { return QStringLiteral("Paire "); }
inline QString Txt_CopFdDosCartes(const QString & = QString()) { return QStringLiteral(" ¿% copyright, ¿% fond, ¿% dos, ¿% cartes - ¿% paires"); }
inline QString Txt_AliasPackNonAccept(const QString & = QString()) { return QStringLiteral("Les alias et les packages ne sont pas acceptés."); }
inline QString Txt_ErreurTypeCarte(const QString & = QString()) { return QStringLiteral("Ce fichier n'est pas d'un format autorisé. Le programme n'accepte que les fichiers images, textes et sons (voir le fichier “Lisez-moi !”)."); }
inline QString Txt_ErreurNomCarte(const QString & = QString()) { return QStringLiteral("Les noms des fichiers cartes doivents se terminer par “-1”, “-2”, “-A” ou “-B” (voir le fichier “Lisez-moi !”)."); }
inline QString Txt_ErreurNbCartes(const QString & = QString()) { return QStringLiteral("Le dossier doit contenir 32 fichiers cartes, et non ¿%."); }
inline QString Txt_CartesFormantPaire(const QString & = QString()) { return QStringLiteral("Deux cartes formant une paire (ayant le même nom) doivent se terminer par “-1” et “-2” ou “-A” et “-B” (voir le fichier “Lisez-moi !”)."); }
inline QString Txt_CarteDoiventPaire(const QString & = QString()) { return QStringLiteral("Les cartes doivent aller par paire."); }
} // namespace Localisation

namespace Fncts {
inline QString FracTexte(const QString &text, int n)
{
    const QStringList parts = text.split(QStringLiteral("¿%"));
    return n >= 1 && n <= parts.size() ? parts.at(n - 1) : QString();
}
} // namespace Fncts
