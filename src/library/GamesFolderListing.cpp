#include "library/GamesFolderListing.h"

#include "platform/Platform.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"

namespace {

bool isListed(const FolderItem &item)
{
    // IsDoss_f refuses links and files.
    return !item.name().startsWith(QLatin1Char('.')) && Fncts::IsDoss_f(item);
}

} // namespace

QStringList ListGameNames(const FolderItem &gamesFolder)
{
    QStringList names;
    // One read of the folder (where a link leads, for a games folder given as one);
    // each entry is then looked at on its own, as it is now.
    for (const FolderItem &item : gamesFolder.resolved().children()) {
        if (!item.exists()) {
            Fncts::BeepNbT(1); // gone since the folder was read
        } else if (isListed(item)) {
            names.append(Fncts::Naff(item.name(), true, true));
        }
        platform().processEvents();
    }
    return names;
}

FolderItem ShownGameFolder(const FolderItem &gamesFolder, const QString &displayName)
{
    if (displayName.isEmpty())
        return FolderItem();
    const QString stored = Fncts::Naff(displayName, false, true);
    QList<FolderItem> shown;
    for (const FolderItem &item : gamesFolder.resolved().children()) {
        if (!isListed(item) || Fncts::Naff(item.name(), true, true) != displayName)
            continue;
        if (item.name() == stored)
            return item;
        shown.append(item);
    }
    return shown.size() == 1 ? shown.first() : FolderItem();
}
