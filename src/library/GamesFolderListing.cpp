#include "library/GamesFolderListing.h"

#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Platform.h"

#include <QDir>

QStringList ListGameNames(const FolderItem &gamesFolder)
{
    QStringList names;
    if (gamesFolder.isNull())
        return names;
    // One read of the folder; each entry is then looked at on its own, as it is now.
    const QStringList entries = QDir(gamesFolder.path())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        const FolderItem item = gamesFolder.child(entry);
        if (item.isNull() || !item.exists() || item.name() != entry) {
            Fncts::BeepNbT(1);
        } else if (!entry.startsWith(QLatin1Char('.')) && Fncts::IsDoss_f(item) && !item.isAlias()) {
            names.append(Fncts::Naff(entry, true, true));
        }
        platform().processEvents();
    }
    return names;
}
