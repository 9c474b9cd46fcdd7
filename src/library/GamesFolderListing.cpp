#include "library/GamesFolderListing.h"

#include "platform/Platform.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"

QStringList ListGameNames(const FolderItem &gamesFolder)
{
    QStringList names;
    // One read of the folder (where a link leads, for a games folder given as one);
    // each entry is then looked at on its own, as it is now.
    for (const FolderItem &item : gamesFolder.resolved().children()) {
        if (!item.exists()) {
            Fncts::BeepNbT(1); // gone since the folder was read
        } else if (!item.name().startsWith(QLatin1Char('.')) && Fncts::IsDoss_f(item)) {
            // IsDoss_f refuses links and files.
            names.append(Fncts::Naff(item.name(), true, true));
        }
        platform().processEvents();
    }
    return names;
}
