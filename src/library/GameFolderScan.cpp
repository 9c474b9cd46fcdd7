#include "library/GameFolderScan.h"

#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"

namespace {

QString shownName(const QString &name)
{
    return Fncts::Naff(name, true, true);
}

// An item of the game folder itself: absent (or a broken alias) is no problem;
// an alias or a folder is refused. Returns whether it is a usable file.
bool checkGameFile(const FolderItem &gameFolder, const QString &name, GameScan &scan, CheckBatch &batch)
{
    const FolderItem item = gameFolder.child(name);
    if (!Fncts::PasNil_Existe_Alias(item, true))
        return false;
    if (item.isAlias() || item.isFolder()) {
        if (batch.on()) {
            // Its own name: the lookup ignores letter case, the deletion offer does not.
            scan.gameFolderRejects.append(item.name());
            batch.report({ CheckProblem::Kind::AliasOrPackage, shownName(item.name()), {}, 0 });
        }
        return false;
    }
    return true;
}

QString findPicture(const FolderItem &gameFolder, const QString &base, const CardExtensions &tables,
                    GameScan &scan, CheckBatch &batch)
{
    for (const QString &e : tables.image) {
        if (checkGameFile(gameFolder, base + e, scan, batch))
            return e;
    }
    return QString();
}

void scanCardsFolder(const FolderItem &cards, const CardExtensions &tables, GameScan &scan, CheckBatch &batch)
{
    // The kinds as the one read of the folder gives them.
    for (const FolderEntry &entry : cards.entries()) {
        const QString name = entry.item.name();
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (entry.kind == FolderEntry::Kind::Gone) {
            // Gone since the folder was read.
            Fncts::BeepNbT(1);
            continue;
        }
        CheckProblem::Kind refusal;
        if (entry.kind == FolderEntry::Kind::Link || entry.kind == FolderEntry::Kind::Folder) { // packages included
            refusal = CheckProblem::Kind::AliasOrPackage;
        } else {
            const CardFileName card = CardFileName::parse(name, tables);
            if (card.conforms()) {
                scan.cardFiles.append(name);
                continue;
            }
            refusal = card.status == CardFileName::Status::BadType       ? CheckProblem::Kind::NotCardType
                      : card.status == CardFileName::Status::ForeignName ? CheckProblem::Kind::ForeignName
                                                                         : CheckProblem::Kind::BadCardName;
        }
        if (batch.on()) {
            scan.cardFolderRejects.append(name);
            batch.report({ refusal, shownName(name), {}, 0 });
        }
    }
}

} // namespace

GameScan ScanGameFolder(const FolderItem &gameFolder, const CardExtensions &tables, CheckBatch &batch)
{
    GameScan scan;
    if (!gameFolder.isNull()) {
        scan.gameFolder = gameFolder;
        scan.gameFolderId = FolderIdentity::of(gameFolder.path());
        if (checkGameFile(gameFolder, GameFolderNames::Copyright, scan, batch))
            scan.copyrightExt = QStringLiteral(".txt");
        scan.backgroundExt = findPicture(gameFolder, GameFolderNames::Background, tables, scan, batch);
        scan.backExt = findPicture(gameFolder, GameFolderNames::Back, tables, scan, batch);

        const FolderItem cards = gameFolder.child(GameFolderNames::Cards);
        scan.cardsItem = cards;
        if (!cards.exists()) {
            scan.cardsFolderToCreate = true;
        } else if (!Fncts::IsDoss_f(cards)) { // a file, a package or a link
            scan.cardsFolderToCreate = true;
            if (batch.on()) {
                scan.gameFolderRejects.append(cards.name());
                // The name as the file system gives it.
                batch.report({ CheckProblem::Kind::AliasOrPackage, cards.name(), {}, 0 });
            }
        } else {
            scan.cardsFolderId = FolderIdentity::of(cards.path());
            scanCardsFolder(cards, tables, scan, batch);
        }
    }
    if (scan.cardCount() != GameCardCount)
        batch.report({ CheckProblem::Kind::CardCount, {}, {}, scan.cardCount() });
    return scan;
}
