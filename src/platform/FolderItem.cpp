/*
 * Models a file-system location as a cleaned absolute path and answers each question by asking the
 * kernel again, so nothing is cached between calls. Name lookups go through FolderListing.
 * children(names) tries each name as written and reads the folder once, only after the first miss,
 * to match by folded name. childrenNamedLike and entries always read the folder. Child paths are
 * joined onto the folder's clean path and skip cleaning through the private Clean constructor.
 * Links are followed only by linkTarget and resolved, one readlink per hop.
 */
#include "platform/FolderItem.h"

#include "platform/FolderListing.h"
#include "platform/NativeName.h"

#include <QDir>
#include <QMultiHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

bool lstatOf(const QString &path, struct stat &st)
{
    const QByteArray native = NativeName::Encode(path);
    return ::lstat(native.constData(), &st) == 0;
}

// A relative path counts from the current folder at the time of the call, and cleanPath folds "."
// and ".." and drops a trailing slash: "a/./b/" run from /home gives "/home/a/b".
QString cleanAbsolute(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

QString foldName(const QString &name)
{
    return FolderListing::foldedName(name);
}

// The folder's entries by their folded names (a link to a folder is not read: none).
QMultiHash<QString, QString> entriesByFoldedName(const FolderItem &folder)
{
    // A multi-hash keeps every entry that folds to one key, such as "Deck" and "deck", so callers
    // can see that a folded name is ambiguous.
    QMultiHash<QString, QString> byFoldedName;
    const FolderListing listing = FolderListing::read(folder);
    for (qsizetype i = 0; i < listing.size(); ++i)
        byFoldedName.insert(foldName(listing.name(i)), listing.name(i));
    return byFoldedName;
}

// The path of the entry name inside folder; the root has no name of its own.
QString entryPath(const QString &folder, const QString &name)
{
    // Without the special case for the root, folder "/" and name "x" would give "//x".
    return (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
}

} // namespace

FolderItem::FolderItem(const QString &absolutePath)
    : m_path(absolutePath.contains(QChar(0)) ? QString() : cleanAbsolute(absolutePath))
{
}

QString FolderItem::urlPath() const
{
    if (isNull())
        return QString();
    if (!NativeName::HoldsForeignBytes(m_path))
        return QUrl::fromLocalFile(m_path).toString(QUrl::FullyEncoded);
    // QUrl would encode a kept byte as the UTF-8 of its stand-in: the path's own
    // bytes, percent-encoded, name the item.
    return QUrl::fromEncoded("file://" + NativeName::Encode(m_path).toPercentEncoding("/")).toString(QUrl::FullyEncoded);
}

QString FolderItem::name() const
{
    if (isNull() || m_path == QLatin1String("/"))
        return QString();
    // A clean path that is not the root always holds a slash, so "/a/b.txt" gives "b.txt".
    return m_path.mid(m_path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderItem::extension() const
{
    const QString n = name();
    const int dot = n.lastIndexOf(QLatin1Char('.'));
    // Only the name is searched, so "/x.d/file" gives "". A leading dot counts: ".profile" gives
    // "profile".
    return dot < 0 ? QString() : n.mid(dot + 1);
}

bool FolderItem::exists() const
{
    struct stat st;
    return !isNull() && lstatOf(m_path, st);
}

bool FolderItem::isFolder() const
{
    struct stat st;
    return !isNull() && lstatOf(m_path, st) && S_ISDIR(st.st_mode);
}

bool FolderItem::isAlias() const
{
    struct stat st;
    return !isNull() && lstatOf(m_path, st) && S_ISLNK(st.st_mode);
}

bool FolderItem::isProgram() const
{
    if (isNull())
        return false;
    const QByteArray native = NativeName::Encode(m_path);
    struct stat st;
    // Unlike the other tests, stat follows links, so a link to an executable file counts. access
    // checks execute permission for the real user.
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(native.constData(), X_OK) == 0;
}

FolderItem FolderItem::parent() const
{
    if (isNull() || m_path == QLatin1String("/"))
        return FolderItem();
    const int slash = m_path.lastIndexOf(QLatin1Char('/'));
    // A slash at index 0 means the parent is the root: "/etc" gives "/".
    return FolderItem(slash <= 0 ? QStringLiteral("/") : m_path.left(slash));
}

FolderItem FolderItem::child(const QString &childName, bool resolve) const
{
    // Going through children keeps the exact-then-folded rule in one place. children returns one
    // item per name, so constFirst always has an item.
    const FolderItem item = children(QStringList { childName }).constFirst();
    if (resolve && item.isAlias())
        return item.resolved();
    return item;
}

bool FolderItem::isChildName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QList<FolderItem> FolderItem::children(const QStringList &names) const
{
    QList<FolderItem> items;
    items.reserve(names.size());
    // Read, and each name folded, at the first name not present as it is written.
    std::optional<QMultiHash<QString, QString>> byFoldedName;
    for (const QString &childName : names) {
        if (isNull() || !isChildName(childName)) {
            items.append(FolderItem());
            continue;
        }
        // The name is tried as written first, and the folder is not read when that entry exists.
        FolderItem item(entryPath(m_path, childName), Clean());
        if (!item.exists()) {
            // The folder is read at most once per call, however many names miss.
            if (!byFoldedName)
                byFoldedName = entriesByFoldedName(*this);
            const QStringList found = byFoldedName->values(foldName(childName));
            // With zero or several matches the exact, non-existent path stays: two entries that
            // fold alike make the name ambiguous.
            if (found.size() == 1)
                item = FolderItem(entryPath(m_path, found.constFirst()), Clean());
        }
        items.append(item);
    }
    return items;
}

QList<QList<FolderItem>> FolderItem::childrenNamedLike(const QStringList &names) const
{
    // Each name gets one list at the same index. A list stays empty for a nil folder or a rejected
    // name.
    QList<QList<FolderItem>> found(names.size());
    if (isNull())
        return found;
    const QMultiHash<QString, QString> byFoldedName = entriesByFoldedName(*this);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &childName = names.at(i);
        if (!isChildName(childName))
            continue;
        QStringList alike = byFoldedName.values(foldName(childName));
        // Most names have no entry: an empty list is left alone, as begin() would allocate.
        if (alike.isEmpty())
            continue;
        std::sort(alike.begin(), alike.end());
        // Sorting by name and then moving the exact match to the front, stably, turns entries
        // "ABC", "abc", "Abc" looked up as "abc" into "abc", "ABC", "Abc".
        std::stable_partition(alike.begin(), alike.end(), [&](const QString &name) { return name == childName; });
        for (const QString &name : alike)
            found[i].append(FolderItem(entryPath(m_path, name), Clean()));
    }
    return found;
}

QList<FolderItem> FolderItem::children() const
{
    QList<FolderItem> list;
    // Built from entries(), so it shares that one read and its order.
    for (const FolderEntry &entry : entries())
        list.append(entry.item);
    return list;
}

QList<FolderEntry> FolderItem::entries() const
{
    QList<FolderEntry> list;
    if (isNull())
        return list;
    const FolderListing listing = FolderListing::read(*this);
    list.reserve(listing.size());
    // ordered() gives the positions with letter case ignored first and the exact name second. The
    // kinds come from the same read.
    for (const qsizetype i : listing.ordered())
        list.append({ entryItem(listing.name(i)), listing.kind(i) });
    return list;
}

FolderItem FolderItem::entryItem(const QString &entryName) const
{
    if (isNull() || !isChildName(entryName))
        return FolderItem();
    return FolderItem(entryPath(m_path, entryName), Clean());
}

FolderItem FolderItem::linkTarget() const
{
    if (!isAlias())
        return FolderItem();
    const QByteArray native = NativeName::Encode(m_path);
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(native.constData(), buffer.data(), size_t(buffer.size()));
    // readlink neither terminates the text nor says when it cut it short, so a target that fills
    // all 4096 bytes is taken as cut and rejected.
    if (n <= 0 || n >= buffer.size())
        return FolderItem();
    buffer.truncate(int(n));
    // Decode keeps bytes that are not UTF-8 as escapes, so the target round-trips through Encode
    // to the same bytes.
    const QString target = NativeName::Decode(buffer);
    // A relative target counts from the folder that holds the link.
    return FolderItem(QDir(parent().path()).absoluteFilePath(target));
}

FolderItem FolderItem::resolved() const
{
    FolderItem item = *this;
    // The kernel's own limit on a chain of links.
    for (int hops = 0; hops < 40; ++hops) {
        if (!item.isAlias())
            return item;
        item = item.linkTarget();
    }
    // After 40 hops the result is nil, which also covers loops: a to b to a never reaches a
    // non-link.
    return FolderItem();
}
