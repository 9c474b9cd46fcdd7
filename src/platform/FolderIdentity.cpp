/*
 * Reads the device and inode of what stands at a path, behind an open handle, or at a name inside
 * an open folder, and packs them into identities that can be compared. The path lookups use lstat
 * and the in-folder lookup passes AT_SYMLINK_NOFOLLOW, so a link is described, not followed. Each
 * path or handle form funnels into its stat overload, which does the classifying.
 */
#include "platform/FolderIdentity.h"

#include "platform/NativeName.h"

#include <fcntl.h>

FolderIdentity FolderIdentity::of(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(NativeName::Encode(path).constData(), &st) != 0)
        return FolderIdentity();
    return of(st);
}

FolderIdentity FolderIdentity::ofHandle(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 ? of(st) : FolderIdentity();
}

FolderIdentity FolderIdentity::of(const struct stat &st)
{
    FolderIdentity id;
    // A non-folder leaves valid false, so operator== finds it unequal to everything, itself
    // included.
    if (!S_ISDIR(st.st_mode))
        return id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.valid = true;
    return id;
}

EntryIdentity EntryIdentity::of(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(NativeName::Encode(path).constData(), &st) != 0)
        return EntryIdentity();
    return of(st);
}

EntryIdentity EntryIdentity::in(int dirFd, const QByteArray &name)
{
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryIdentity();
    return of(st);
}

EntryIdentity EntryIdentity::of(const struct stat &st)
{
    EntryIdentity id;
    if (S_ISREG(st.st_mode))
        id.kind = Kind::File;
    else if (S_ISLNK(st.st_mode))
        id.kind = Kind::Link;
    else if (S_ISDIR(st.st_mode))
        id.kind = Kind::Folder;
    else
        id.kind = Kind::Other;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    return id;
}
