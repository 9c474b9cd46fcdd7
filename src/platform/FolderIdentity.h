#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// Which real folder stands at a path: its device and inode. Tells the folder a
// scan read from whatever may have been put in its place since.
struct FolderIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    bool valid = false; // false when nothing, a file or a link stands there

    // The folder at path now, the last name not followed.
    static FolderIdentity of(const QString &path);
    // The folder an open handle reads.
    static FolderIdentity ofHandle(int fd);
    // What st describes; valid only for a folder.
    static FolderIdentity of(const struct stat &st);

    bool operator==(const FolderIdentity &o) const
    {
        return valid && o.valid && device == o.device && inode == o.inode;
    }
};

// What one directory entry is, as lstat sees it: a link is never followed.
struct EntryIdentity
{
    enum class Kind { None, File, Link, Folder, Other };

    Kind kind = Kind::None;
    quint64 device = 0;
    quint64 inode = 0;

    static EntryIdentity of(const QString &path);
    // The entry of that (native) name in the open folder dirFd.
    static EntryIdentity in(int dirFd, const QByteArray &name);
    static EntryIdentity of(const struct stat &st);

    bool exists() const { return kind != Kind::None; }
    // The same entry: same device and inode.
    bool sameAs(const EntryIdentity &other) const
    {
        return exists() && other.exists() && device == other.device && inode == other.inode;
    }
};
