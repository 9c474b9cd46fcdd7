#include "library/GameFolderScan.h"

#include "platform/FolderListing.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"

namespace {

QString shownName(const QString &name)
{
    return Fncts::Naff(name, true, true);
}

// An item of the game folder as the one read of the folder found it (absent:
// nil item), or as status calls find it when the folder could not be read.
struct GameItemFound
{
    FolderItem item;
    FolderEntry::Kind kind = FolderEntry::Kind::Gone;
};

GameItemFound findGameItem(const FolderItem &gameFolder, const FolderListing &listing, const QString &name)
{
    if (listing.isRead()) {
        const qsizetype i = listing.find(name);
        if (i < 0)
            return {};
        return { listing.item(i), listing.kind(i) };
    }
    // A folder that lets its items be reached but not listed.
    const FolderItem item = gameFolder.child(name);
    if (!item.exists())
        return { item, FolderEntry::Kind::Gone };
    if (item.isAlias())
        return { item, FolderEntry::Kind::Link };
    return { item, item.isFolder() ? FolderEntry::Kind::Folder : FolderEntry::Kind::File };
}

// An item of the game folder itself: absent (or a broken alias) is no problem;
// an alias or a folder is refused. Returns whether it is a usable file.
bool checkGameFile(const FolderItem &gameFolder, const FolderListing &listing, const QString &name, GameScan &scan,
                   CheckBatch &batch)
{
    const GameItemFound found = findGameItem(gameFolder, listing, name);
    if (found.kind == FolderEntry::Kind::Gone)
        return false;
    // Only a link needs another look: whether it leads somewhere.
    if (found.kind == FolderEntry::Kind::Link && !Fncts::PasNil_Existe_Alias(found.item, true))
        return false;
    if (found.kind == FolderEntry::Kind::Link || found.kind == FolderEntry::Kind::Folder) {
        if (batch.on()) {
            // Its own name: the lookup ignores letter case, the deletion offer does not.
            scan.gameFolderRejects.append(found.item.name());
            batch.report({ CheckProblem::Kind::AliasOrPackage, shownName(found.item.name()), {}, 0 });
        }
        return false;
    }
    return true;
}

QString findPicture(const FolderItem &gameFolder, const FolderListing &listing, const QString &base,
                    const CardExtensions &tables, GameScan &scan, CheckBatch &batch)
{
    for (const QString &e : tables.image) {
        if (checkGameFile(gameFolder, listing, base + e, scan, batch))
            return e;
    }
    return QString();
}

void scanCardsFolder(const FolderListing &cards, const CardExtensions &tables, GameScan &scan, CheckBatch &batch)
{
    scan.cardFiles.reserve(cards.size());
    scan.cardShapes.reserve(cards.size());
    // The kinds as the one read of the folder gives them.
    for (const qsizetype i : cards.ordered()) {
        const QString &name = cards.name(i);
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const FolderEntry::Kind kind = cards.kind(i);
        if (kind == FolderEntry::Kind::Gone) {
            // Gone since the folder was read.
            Fncts::BeepNbT(1);
            continue;
        }
        CheckProblem::Kind refusal;
        if (kind == FolderEntry::Kind::Link || kind == FolderEntry::Kind::Folder) { // packages included
            refusal = CheckProblem::Kind::AliasOrPackage;
        } else {
            const CardFileName::Shape card = CardFileName::shapeOf(name, tables);
            if (card.status == CardFileName::Status::Conforming) {
                scan.cardFiles.append(name);
                scan.cardShapes.append(card);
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
        // One read of the game folder answers every lookup of its items.
        const FolderListing listing = FolderListing::read(gameFolder);
        scan.gameFolderId = listing.isRead() ? listing.identity() : FolderIdentity::of(gameFolder.path());
        if (checkGameFile(gameFolder, listing, GameFolderNames::Copyright, scan, batch))
            scan.copyrightExt = QStringLiteral(".txt");
        scan.backgroundExt = findPicture(gameFolder, listing, GameFolderNames::Background, tables, scan, batch);
        scan.backExt = findPicture(gameFolder, listing, GameFolderNames::Back, tables, scan, batch);

        const GameItemFound cards = findGameItem(gameFolder, listing, GameFolderNames::Cards);
        // Missing: the name itself, where the folder is to be made.
        scan.cardsItem = cards.item.isNull() ? gameFolder.entryItem(GameFolderNames::Cards) : cards.item;
        if (cards.kind == FolderEntry::Kind::Gone) {
            scan.cardsFolderToCreate = true;
        } else if (cards.kind != FolderEntry::Kind::Folder) { // a file, a package or a link
            scan.cardsFolderToCreate = true;
            if (batch.on()) {
                scan.gameFolderRejects.append(cards.item.name());
                // The name as the file system gives it.
                batch.report({ CheckProblem::Kind::AliasOrPackage, cards.item.name(), {}, 0 });
            }
        } else {
            const FolderListing cardsListing = FolderListing::read(cards.item);
            // The folder read, which a deletion offer must find again.
            scan.cardsFolderId = cardsListing.identity();
            scanCardsFolder(cardsListing, tables, scan, batch);
        }
    }
    if (scan.cardCount() != GameCardCount)
        batch.report({ CheckProblem::Kind::CardCount, {}, {}, scan.cardCount() });
    return scan;
}
