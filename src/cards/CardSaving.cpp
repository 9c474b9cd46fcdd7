/*
 * Plain decisions for saving a row's cards. TargetFor gives the folder, base name and suffixes.
 * FollowingName and FollowingMoves decide how the file of a card that is not written follows a
 * renamed pair. ReplaceCandidates and OffersOldFile tell which existing names the pair still
 * holds. EndOf turns the two card outcomes into what the end of the save clears and confirms. The
 * text functions build the messages shown for each refusal or failure.
 */
#include "cards/CardSaving.h"

#include "library/CardPopupRows.h"
#include "library/NameOrder.h"
#include "platform/FolderItem.h"
#include "util/Fncts_Paths.h"

#include <algorithm>

namespace CardSaving {

QString FollowingFile::placedPath() const
{
    // Joins the folder of the former file with newName, so a following file stays in that folder.
    return FolderItem(path).parent().path() + QLatin1Char('/') + newName;
}

Target TargetFor(int row, const QString &pairName, int orderIndex)
{
    switch (row) {
    case 0:
        return { GameItem::GameFolder, QStringLiteral("Copyright"), {}, {} };
    case 1:
        return { GameItem::GameFolder, GameFolderNames::Background, {}, {} };
    case 2:
        return { GameItem::GameFolder, GameFolderNames::Back, {}, {} };
    default:
        break;
    }
    // Any non-zero index gives the ordered suffixes.
    const bool ordered = orderIndex != 0;
    return { GameItem::CardsFolder, Fncts::Naff(pairName, false, true), CardFileName::suffixFor(ordered, true),
             CardFileName::suffixFor(ordered, false), ordered };
}

bool NamesAPair(const QString &pairName)
{
    return !pairName.isEmpty() && !IsBlankPairRow(pairName);
}

QString UnnamedPairText()
{
    return QStringLiteral("Cette paire n'a pas encore de nom : donnez-lui un nom avant d'enregistrer ses cartes.");
}

QStringList ReplaceCandidates(const QString &name, const QString &suffix, const CardExtensions &tables)
{
    const QString stem = name + suffix;
    QStringList names;
    names.reserve(tables.image.size() + tables.text.size() + tables.sound.size());
    // Names come table by table: pictures, then texts, then sounds. Example: name "P", suffix "-1"
    // and picture extensions ".png", ".jpg" give "P-1.png" and "P-1.jpg" first.
    for (const QStringList *table : { &tables.image, &tables.text, &tables.sound }) {
        for (const QString &extension : *table)
            names << stem + extension;
    }
    return names;
}

QString PlainExtension(const QString &extension)
{
    return extension.startsWith(QLatin1Char(':')) ? extension.mid(1) : extension;
}

QString KeptOutcome(bool previousExists, const QString &extension)
{
    return previousExists ? PlainExtension(extension) : QStringLiteral(".");
}

QString FollowingName(const QString &loadedName, const QString &loadedExtension, const QString &name,
                      const QString &suffix)
{
    // No loaded file, or a card emptied for deletion (":" prefix), has nothing to follow.
    if (loadedName.isEmpty() || loadedExtension.isEmpty() || loadedExtension.startsWith(QLatin1Char(':')))
        return QString();
    const QString moved = name + suffix + loadedExtension;
    // The name field shows names composed: a file stored decomposed has not moved.
    if ((loadedName + loadedExtension).normalized(QString::NormalizationForm_C)
        == moved.normalized(QString::NormalizationForm_C))
        return QString();
    // This comparison is letter-case sensitive, so a name that differs only in case still follows;
    // FollowingMoves then makes that a move.
    return moved;
}

bool FollowingMoves(const QString &loadedFileName, const QString &newName)
{
    return SameNameAnyCase(loadedFileName, newName);
}

QString FollowingNameTakenText(const QString &fileName, const QString &newName, const QString &occupant)
{
    return QStringLiteral("Le fichier “%1” doit suivre sa paire sous le nom “%2”, mais le fichier “%3” est déjà dans "
                          "le jeu. Les fichiers du jeu n'ont pas été modifiés.")
        .arg(fileName, newName, occupant);
}

QString FollowingFailedText(const QString &fileName, const QString &newName)
{
    return QStringLiteral("Le fichier “%1” n'a pas pu suivre sa paire sous le nom “%2”. Les fichiers du jeu n'ont pas "
                          "été modifiés.")
        .arg(fileName, newName);
}

QString FollowingNotUndoneText(const QString &fileName, const QString &formerName)
{
    return QStringLiteral("Le fichier “%1” n'a pas pu reprendre son nom “%2” : sa paire est séparée.")
        .arg(fileName, formerName);
}

QString FollowingCopyLeftText(const QString &copyName, const QString &fileName)
{
    return QStringLiteral("La copie “%1” du fichier “%2” n'a pas pu être supprimée : elle reste dans le jeu.")
        .arg(copyName, fileName);
}

bool OffersOldFile(const QString &oldName, const QString &name, const QString &ownSuffix,
                   const QString &otherSuffix, const QString &ownExt, const QString &otherExt,
                   const CardExtensions &tables)
{
    const auto pairsName = [&](const QString &suffix, const QString &extension) {
        if (extension == QLatin1String("."))
            return false;
        // The name as loaded is checked first, because ownExt may lie outside the tables that
        // ReplaceCandidates covers.
        if (SameNameAnyCase(oldName, name + suffix + extension))
            return true;
        const QStringList names = ReplaceCandidates(name, suffix, tables);
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString &n) { return SameNameAnyCase(oldName, n); });
    };
    // Offered only when neither card still claims oldName.
    return !pairsName(ownSuffix, ownExt) && !pairsName(otherSuffix, otherExt);
}

End EndOf(const QString &outcome1, const QString &outcome2, bool card2Ran)
{
    End end;
    // When both outcomes are empty, nothing was saved and every flag stays false.
    if (outcome1.isEmpty() && outcome2.isEmpty())
        return end;
    end.done = true;
    // A card 2 that failed keeps its changes: reloading the row would drop them.
    end.card2Saved = !(card2Ran && outcome2.isEmpty());
    // Example: outcome1 ".png" and outcome2 "" with card 2 run gives done but neither card2Saved
    // nor confirm. With card 2 not run, card2Saved and confirm are both true.
    end.confirm = end.card2Saved;
    return end;
}

} // namespace CardSaving
