#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A file-system location, present or not; "nil" when null. Tests use lstat
// semantics: a symbolic link (an alias) is never a folder and is only followed
// when resolution is asked for.
class FolderItem
{
public:
    FolderItem() = default; // nil
    // A path holding NUL gives nil: the system calls would see a shorter path.
    explicit FolderItem(const QString &absolutePath);

    bool isNull() const { return m_path.isEmpty(); }
    explicit operator bool() const { return !isNull(); }

    // Absolute path, without a trailing "/" (except for the root "/").
    QString path() const { return m_path; }
    QString nativePath() const { return m_path; }
    // "file://" URL of the location, of its bytes when its name is not UTF-8.
    QString urlPath() const;

    // The last path component as stored on disk; "" for the root. A name that is not
    // UTF-8 keeps its bytes (NativeName).
    QString name() const;
    // Extension without the dot: after the last dot of the name, "" when there is none.
    QString extension() const;

    bool exists() const;     // the item itself (a broken link exists)
    bool isFolder() const;   // a real folder, never a link
    bool isAlias() const;    // a symbolic link
    // A regular file that may be run (execute permission), reached through any links:
    // what stands for an application bundle on Linux.
    bool isProgram() const;

    FolderItem parent() const; // nil for the root

    // Child by name, or nil for "", ".", "..", a name holding "/" or NUL. The exact
    // name is taken when present; otherwise the single entry equal to it ignoring
    // letter case and Unicode form; otherwise the exact name (not existing).
    // With resolve, a link child gives the end of its chain of links (which may not
    // exist), or nil for a chain that loops.
    FolderItem child(const QString &name, bool resolve = false) const;
    // A name that can stand for a child: not "", ".", "..", nor holding "/" or NUL.
    static bool isChildName(const QString &name);
    // child(name) of each name, without resolution, the folder read at most once.
    QList<FolderItem> children(const QStringList &names) const;
    // For each name, every entry that bears it: the exact name first, then each
    // other entry equal to it ignoring letter case and Unicode form, by name; none
    // for a name that can stand for no child. The folder is read once.
    QList<QList<FolderItem>> childrenNamedLike(const QStringList &names) const;
    // All children in a stable order (by name), without resolution; not "." and
    // "..". Read in one pass.
    QList<FolderItem> children() const;
    // The same children with their kinds, from that one read (d_type); a file status
    // is asked only where the read does not say.
    QList<struct FolderEntry> entries() const;

    // The entry of that exact name, without a look at the disk (a name read from
    // the folder); nil for a name that can stand for no child.
    FolderItem entryItem(const QString &name) const;

    // What a link points to, one step, as an absolute path; nil when not a link.
    FolderItem linkTarget() const;
    // The end of the chain of links starting here (this item when it is no link);
    // nil when the chain loops or is too long.
    FolderItem resolved() const;

    bool operator==(const FolderItem &other) const { return m_path == other.m_path; }
    bool operator!=(const FolderItem &other) const { return !(*this == other); }

private:
    struct Clean {};
    // A path already absolute and clean: a child's path joined from its folder's.
    FolderItem(const QString &cleanPath, Clean) : m_path(cleanPath) {}

    QString m_path;
};

// A child as the read of its folder found it.
struct FolderEntry
{
    enum class Kind { File, Folder, Link, Other, Gone };

    FolderItem item;
    Kind kind = Kind::Gone;
};
