/*
 * Linux file-system helpers built on FolderItem: type tests, extensions, existence and link
 * checks, tree removal, showing an item in the file manager, and drop filtering. GetItemMoT_f
 * fetches an item again through its parent, so a link can be kept or followed. PasNil_Existe_Alias
 * uses it to tell a live link from a dangling one. RemoveFileOrFolder shares the global ArretUrg
 * flag with the rest of the program: it reads the flag to stop and raises it when something fails.
 */
#include "util/Fncts_Files.h"

#include "platform/Platform.h"
#include "platform/RemoveTree.h"
#include "util/Fncts.h"

#include <QCoreApplication>
#include <QUrl>

namespace Fncts {

bool GetFileValue(const FolderItem &, const QString &, QVariant &)
{
    // No value exists on Linux, so value is never written.
    return false;
}

bool IsPackage_f(const FolderItem &)
{
    return false;
}

bool IsDoss_f(const FolderItem &item)
{
    return item.isFolder() && !IsPackage_f(item);
}

QString Extension_f(const FolderItem &item, bool foldersGiveEmpty)
{
    if (item.isNull())
        return QString();
    if (foldersGiveEmpty && IsDoss_f(item))
        return QString();
    const QString ext = item.extension();
    if (ext.isEmpty())
        return QString();
    const QString dotted = QLatin1Char('.') + ext;
    // A name that is only a dot and its extension, compared without letter case, counts as having
    // none: when extension() gives "profile" for ".profile", dotted equals the whole name and ""
    // comes back.
    if (dotted.compare(item.name(), Qt::CaseInsensitive) == 0)
        return QString();
    return dotted;
}

bool PasNil_Existe_Alias(const FolderItem &item, bool checkAlias)
{
    if (item.isNull())
        return false;
    if (!item.exists())
        return false;
    // A link passes only when fetching it again with resolution gives a target, so a dangling link
    // gives False.
    if (checkAlias && item.isAlias())
        return !GetItemMoT_f(item, true).isNull();
    return true;
}

FolderItem GetItemMoT_f(const FolderItem &item, bool resolveAliases)
{
    if (item.isNull())
        return FolderItem();
    const FolderItem parent = item.parent();
    if (parent.isNull()) {
        // The root folder is never a link.
        return item.exists() ? FolderItem(item.path()) : FolderItem();
    }
    // Fetching the child by name from the parent gives the link itself, or its target when
    // resolveAliases is set.
    const FolderItem fetched = parent.child(item.name(), resolveAliases);
    // A resolved link that comes back nil, missing or at its own unchanged path has not led to
    // another item, and counts as nil.
    if (resolveAliases && item.isAlias()) {
        // Exact comparison: on a case-sensitive file system "A" and "a" are two items.
        if (fetched.isNull() || !fetched.exists() || fetched.urlPath() == item.urlPath())
            return FolderItem();
    }
    return fetched;
}

bool RemoveFileOrFolder(const FolderItem &item, bool stoppable)
{
    // failed returns True (something is left) and, when stoppable, raises ArretUrg so that later
    // stoppable calls return at once.
    const auto failed = [stoppable] {
        if (stoppable)
            ArretUrg = true;
        return true;
    };
    // An earlier stop or failure ends the call before anything is touched; True, as nothing was
    // removed.
    if (stoppable && ArretUrg)
        return true;
    if (item.isNull())
        return failed();
    RemovalChecks checks;
    if (stoppable)
        checks.stop = [] { return ArretUrg.load(); };
    const RemovalResult result = RemoveTree(item.path(), checks);
    // A stop is not an error: True, and ArretUrg is left as it is.
    if (result.stopped)
        return true;
    return result.complete() ? false : failed();
}

void RevealEltFinder(const FolderItem &item)
{
    if (item.isNull())
        return;
    // An item with a parent is revealed in its folder's window; the root has no parent and is
    // opened directly when it is a folder.
    if (!item.parent().isNull())
        CurrentPlatform().revealFile(item.nativePath());
    else if (IsDoss_f(item))
        CurrentPlatform().openUrl(QUrl::fromLocalFile(item.nativePath()));
}

FolderItem RetDossCetApp()
{
    // Linux has no application bundle: the executable's own folder plays its part.
    return FolderItem(QCoreApplication::applicationDirPath());
}

bool RetAcceptFilDrop(bool isFolder, bool isAlias, const QString &extension, bool folderAnswer,
                      bool aliasAnswer, const QStringList &acceptedExtensions)
{
    // Links are judged before folders, and both before any extension, so ".*" never accepts a link
    // or folder the caller refuses.
    if (isAlias)
        return aliasAnswer;
    if (isFolder)
        return folderAnswer;
    if (acceptedExtensions.contains(QStringLiteral(".*")))
        return true;
    if (extension.isEmpty())
        return false;
    // Example: with the list {".txt"}, the extension ".TXT" is accepted.
    return acceptedExtensions.contains(extension, Qt::CaseInsensitive);
}

} // namespace Fncts
