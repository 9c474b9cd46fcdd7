#include "library/GamesFolderListing.h"

#include "platform/NativeName.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"

namespace {

bool isListed(const FolderEntry &entry)
{
    // Links and files are refused; the kind is the one the folder's read gave.
    return !entry.item.name().startsWith(QLatin1Char('.')) && entry.kind == FolderEntry::Kind::Folder
           && !Fncts::IsPackage_f(entry.item);
}

} // namespace

bool IsUsableGamesFolder(const FolderItem &folder)
{
    return Fncts::PasNil_Existe_Alias(folder, true) && Fncts::IsDoss_f(folder.resolved());
}

QString GameNameOf(const QString &folderName)
{
    return Fncts::LosslessName(folderName);
}

QString ShownGameName(const QString &gameName)
{
    return NativeName::Readable(gameName);
}

QStringList ListGameNames(const FolderItem &gamesFolder)
{
    QStringList names;
    // One read of the folder (where a link leads, for a games folder given as one).
    for (const FolderEntry &entry : gamesFolder.resolved().entries()) {
        if (entry.kind == FolderEntry::Kind::Gone)
            Fncts::BeepNbT(1); // gone since the folder was read
        else if (isListed(entry))
            names.append(GameNameOf(entry.item.name()));
    }
    return names;
}

FolderItem ShownGameFolder(const FolderItem &gamesFolder, const QString &gameName)
{
    if (gameName.isEmpty())
        return FolderItem();
    const QString stored = Fncts::Naff(gameName, false, true);
    QList<FolderItem> shown;
    for (const FolderEntry &entry : gamesFolder.resolved().entries()) {
        if (!isListed(entry) || GameNameOf(entry.item.name()) != gameName)
            continue;
        if (entry.item.name() == stored)
            return entry.item;
        shown.append(entry.item);
    }
    return shown.size() == 1 ? shown.first() : FolderItem();
}
