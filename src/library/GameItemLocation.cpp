/*
 * Resolves a game's folder, its "Cartes" folder, or a file in either, starting from the games
 * folder and the game's display name. Each level must be an existing plain folder before the
 * lookup goes one level deeper. fileIn does the last step for files.
 */
#include "library/GameItemLocation.h"

#include "library/CardFileName.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"

namespace {

FolderItem fileIn(const FolderItem &folder, const QString &baseName, QString extension, bool mustExist)
{
    if (baseName.isEmpty())
        return FolderItem();
    // Only one leading ":" is dropped, so a card marked for deletion is found under its real file
    // name.
    if (extension.startsWith(QLatin1Char(':')))
        extension.remove(0, 1);
    // A name holding "/" or naming "." or ".." gives nil: it can't leave the folder.
    const FolderItem item = folder.child(baseName + extension);
    if (mustExist && !item.exists())
        return FolderItem();
    return item;
}

} // namespace

FolderItem LocateGameItem(const FolderItem &gamesFolder, const QString &gameName, GameItem kind,
                          const QString &baseName, const QString &extension, bool mustExist)
{
    if (!Fncts::PasNil_Existe_Alias(gamesFolder, true) || gameName.isEmpty())
        return FolderItem();
    const FolderItem game = gamesFolder.child(Fncts::Naff(gameName, false, true));
    // A link is never a folder: IsDoss_f refuses it too.
    if (!Fncts::IsDoss_f(game))
        return kind == GameItem::GameFolder && !mustExist ? game : FolderItem();

    // GameFolder and GameFile are settled here. The two card kinds go on to the "Cartes" lookup
    // below.
    switch (kind) {
    case GameItem::GameFolder:
        return game;
    case GameItem::GameFile:
        return fileIn(game, baseName, extension, mustExist);
    case GameItem::CardsFolder:
    case GameItem::CardFile:
        break;
    }
    const FolderItem cards = game.child(GameFolderNames::Cards);
    // When "Cartes" is missing or not a plain folder, no card file can be looked up inside it.
    if (!Fncts::IsDoss_f(cards))
        return kind == GameItem::CardsFolder && !mustExist ? cards : FolderItem();
    if (kind == GameItem::CardsFolder)
        return cards;
    return fileIn(cards, baseName, extension, mustExist);
}
