#include "gamefolders/GameExchange.h"

#include "library/NameOrder.h"
#include "platform/FolderItem.h"
#include "platform/TreeCopy.h"

#include <QFileInfo>

namespace GameExchange {

namespace {

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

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

Standing StandingFor(const QString &destFolder, const QString &name)
{
    Standing standing;
    QList<FolderItem> twins;
    for (const FolderItem &item : FolderItem(canonical(destFolder)).children()) {
        if (item.name() == name) {
            twins = { item };
            break;
        }
        if (SameNameAnyCase(item.name(), name))
            twins.append(item);
    }
    if (twins.size() > 1) {
        standing.ambiguous = true;
    } else if (twins.size() == 1) {
        standing.name = twins.first().name();
        standing.seen = EntryIdentity::of(twins.first().path());
    }
    return standing;
}

Outcome CopyGame(const Copy &copy)
{
    Outcome outcome;
    TreeCopy::Checks checks;
    checks.source = copy.sourceSeen;
    checks.destination = copy.folderSeen;
    TreeCopy::Staged staged = TreeCopy::Staged::make(copy.source, copy.destFolder, checks);
    // The folder held open must still stand where it was chosen: a copy never
    // lands in a folder moved away.
    if (!staged.ok() || !(FolderIdentity::of(canonical(copy.destFolder)) == copy.folderSeen))
        return outcome; // the staged copy goes with its object
    if (!copy.standing.seen.exists()) {
        // Nothing may have come to stand for the name since, in any letter case.
        const Standing now = StandingFor(copy.destFolder, copy.name);
        if (now.ambiguous || now.seen.exists())
            return outcome;
        outcome.ok = staged.place(copy.name);
        outcome.placedName = copy.name;
        return outcome;
    }
    switch (staged.replace(copy.standing.name, copy.standing.seen)) {
    case TreeCopy::Replacement::Done:
        outcome.ok = true;
        break;
    case TreeCopy::Replacement::OldLeft:
        outcome.ok = true;
        outcome.oldLeft = true;
        break;
    case TreeCopy::Replacement::OldKept:
        outcome.oldKept = true;
        break;
    case TreeCopy::Replacement::Failed:
    case TreeCopy::Replacement::OldHidden: // not at its name, nor removed: a failure
        break;
    }
    outcome.placedName = copy.standing.name;
    return outcome;
}

} // namespace GameExchange
