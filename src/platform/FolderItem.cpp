#include "platform/FolderItem.h"

#include "platform/NativeName.h"
#include "platform/CaselessKey.h"

#include <QDir>
#include <QMultiHash>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

bool lstatOf(const QString &path, struct stat &st)
{
    const QByteArray native = NativeName::Encode(path);
    return ::lstat(native.constData(), &st) == 0;
}

QString cleanAbsolute(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

struct NamedKind
{
    QString name;
    FolderEntry::Kind kind;
};

FolderEntry::Kind kindOf(int dirFd, const dirent &entry)
{
    switch (entry.d_type) {
    case DT_REG: return FolderEntry::Kind::File;
    case DT_DIR: return FolderEntry::Kind::Folder;
    case DT_LNK: return FolderEntry::Kind::Link;
    case DT_UNKNOWN: break;
    default: return FolderEntry::Kind::Other;
    }
    // The file system does not say: one status, of the entry itself.
    struct stat st;
    if (::fstatat(dirFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return FolderEntry::Kind::Gone;
    if (S_ISREG(st.st_mode))
        return FolderEntry::Kind::File;
    if (S_ISDIR(st.st_mode))
        return FolderEntry::Kind::Folder;
    return S_ISLNK(st.st_mode) ? FolderEntry::Kind::Link : FolderEntry::Kind::Other;
}

// The entries of the folder as the system lists them, with their kinds. Read as
// bytes, so a name that is not UTF-8 is listed too, and can be reached again. A
// link to a folder is not read: no entries.
QList<NamedKind> readFolderUnsorted(const QString &folder)
{
    QList<NamedKind> entries;
    const int fd = ::open(NativeName::Encode(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return entries;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return entries;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.append({ NativeName::Decode(name), kindOf(fd, *entry) });
    }
    ::closedir(dir);
    return entries;
}

// The same entries by name, letter case ignored first.
QList<NamedKind> readFolder(const QString &folder)
{
    const QList<NamedKind> entries = readFolderUnsorted(folder);
    // Each name folded once, not at every comparison.
    QList<std::u32string> keys;
    keys.reserve(entries.size());
    for (const NamedKind &e : entries)
        keys.append(CaselessKey(e.name));
    QList<qsizetype> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = keys.at(a).compare(keys.at(b));
        return c != 0 ? c < 0 : entries.at(a).name < entries.at(b).name;
    });
    QList<NamedKind> sorted;
    sorted.reserve(entries.size());
    for (const qsizetype i : order)
        sorted.append(entries.at(i));
    return sorted;
}

QString foldName(const QString &name)
{
    // An ASCII name is its own normal form and folds to its lower case: lowered
    // here, without the Unicode tables, as most card names are ASCII.
    QString lowered = name;
    QChar *letters = nullptr;
    qsizetype i = 0;
    for (; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80)
            break;
        if (c >= u'A' && c <= u'Z') {
            if (!letters)
                letters = lowered.data();
            letters[i] = QChar(char16_t(c + (u'a' - u'A')));
        }
    }
    if (i == name.size())
        return lowered;
    // A name that is not UTF-8 is matched only exactly: normalising would turn its
    // bytes into U+FFFD, alike for every such name.
    if (NativeName::HoldsForeignBytes(name))
        return name;
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The folder's entries by their folded names (a link to a folder is not read: none).
QMultiHash<QString, QString> entriesByFoldedName(const QString &folder)
{
    QMultiHash<QString, QString> byFoldedName;
    for (const NamedKind &entry : readFolderUnsorted(folder))
        byFoldedName.insert(foldName(entry.name), entry.name);
    return byFoldedName;
}

// The path of the entry name inside folder; the root has no name of its own.
QString entryPath(const QString &folder, const QString &name)
{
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
    return m_path.mid(m_path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderItem::extension() const
{
    const QString n = name();
    const int dot = n.lastIndexOf(QLatin1Char('.'));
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
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(native.constData(), X_OK) == 0;
}

FolderItem FolderItem::parent() const
{
    if (isNull() || m_path == QLatin1String("/"))
        return FolderItem();
    const int slash = m_path.lastIndexOf(QLatin1Char('/'));
    return FolderItem(slash <= 0 ? QStringLiteral("/") : m_path.left(slash));
}

FolderItem FolderItem::child(const QString &childName, bool resolve) const
{
    const FolderItem item = children(QStringList { childName }).constFirst();
    if (resolve && item.isAlias())
        return item.resolved();
    return item;
}

bool FolderItem::IsChildName(const QString &name)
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
        if (isNull() || !IsChildName(childName)) {
            items.append(FolderItem());
            continue;
        }
        FolderItem item(entryPath(m_path, childName), Clean());
        if (!item.exists()) {
            if (!byFoldedName)
                byFoldedName = entriesByFoldedName(m_path);
            const QStringList found = byFoldedName->values(foldName(childName));
            if (found.size() == 1)
                item = FolderItem(entryPath(m_path, found.constFirst()), Clean());
        }
        items.append(item);
    }
    return items;
}

QList<QList<FolderItem>> FolderItem::childrenNamedLike(const QStringList &names) const
{
    QList<QList<FolderItem>> found(names.size());
    if (isNull())
        return found;
    const QMultiHash<QString, QString> byFoldedName = entriesByFoldedName(m_path);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &childName = names.at(i);
        if (!IsChildName(childName))
            continue;
        QStringList alike = byFoldedName.values(foldName(childName));
        // Most names have no entry: an empty list is left alone, as begin() would allocate.
        if (alike.isEmpty())
            continue;
        std::sort(alike.begin(), alike.end());
        std::stable_partition(alike.begin(), alike.end(), [&](const QString &name) { return name == childName; });
        for (const QString &name : alike)
            found[i].append(FolderItem(entryPath(m_path, name), Clean()));
    }
    return found;
}

QList<FolderItem> FolderItem::children() const
{
    QList<FolderItem> list;
    for (const FolderEntry &entry : entries())
        list.append(entry.item);
    return list;
}

QList<FolderEntry> FolderItem::entries() const
{
    QList<FolderEntry> list;
    if (isNull())
        return list;
    const QList<NamedKind> read = readFolder(m_path);
    list.reserve(read.size());
    for (const NamedKind &entry : read)
        list.append({ FolderItem(entryPath(m_path, entry.name), Clean()), entry.kind });
    return list;
}

FolderItem FolderItem::linkTarget() const
{
    if (!isAlias())
        return FolderItem();
    const QByteArray native = NativeName::Encode(m_path);
    QByteArray buffer(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(native.constData(), buffer.data(), size_t(buffer.size()));
    if (n <= 0 || n >= buffer.size())
        return FolderItem();
    buffer.truncate(int(n));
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
    return FolderItem();
}
