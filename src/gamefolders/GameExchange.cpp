#include "gamefolders/GameExchange.h"

#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "platform/TreeCopy.h"

#include <QFileInfo>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace GameExchange {

namespace {

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

bool UsableFolderName(const QString &name)
{
    return FolderItem::IsChildName(name);
}

bool CopyRefused(const QString &source, const QString &destFolder)
{
    const QString s = canonical(source);
    const QString d = canonical(destFolder);
    if (s.isEmpty() || d.isEmpty())
        return false; // the copy itself fails then
    if (d == s || d.startsWith(s + QLatin1Char('/')) || s == QLatin1String("/"))
        return true;
    const QString sourceParent = QFileInfo(s).absolutePath();
    const FolderIdentity sourceId = FolderIdentity::of(s);
    if (d == sourceParent || FolderIdentity::of(d) == FolderIdentity::of(sourceParent))
        return true;
    // The same folder reached by another road (a bind mount) is the source too.
    for (QString p = d; p != QLatin1String("/") && !p.isEmpty(); p = QFileInfo(p).absolutePath())
        if (FolderIdentity::of(p) == sourceId)
            return true;
    return false;
}

EntryIdentity TargetNow(const QString &destFolder, const QString &name)
{
    return EntryIdentity::of(canonical(destFolder) + QLatin1Char('/') + name);
}

Outcome CopyGame(const Copy &copy)
{
    Outcome outcome;
    TreeCopy::Checks checks;
    checks.source = copy.sourceSeen;
    TreeCopy::Staged staged = TreeCopy::Staged::make(copy.source, copy.destFolder, checks);
    // The folder held open must still be the one chosen, and still stand where it
    // was chosen: a copy never lands in a folder moved away or put in its place.
    if (!staged.ok() || !(FolderIdentity::ofHandle(staged.folderFd()) == copy.folderSeen)
        || !(FolderIdentity::of(canonical(copy.destFolder)) == copy.folderSeen))
        return outcome; // the staged copy goes with its object
    const EntryIdentity now = EntryIdentity::in(staged.folderFd(), NativeName::Encode(copy.name));
    if (!copy.targetSeen.exists()) {
        if (now.exists())
            return outcome;
        outcome.ok = staged.place(copy.name);
        return outcome;
    }
    if (!now.sameAs(copy.targetSeen) || !staged.rename(copy.name, RENAME_EXCHANGE))
        return outcome;
    outcome.ok = true;
    // The former game now stands at the hidden name.
    outcome.oldLeft = !staged.discard();
    return outcome;
}

} // namespace GameExchange
