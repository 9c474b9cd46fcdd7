/*
 * Rename and RenameNoReplace report an errno value instead of a bool. EntryNames lists a folder
 * through a copy of the caller's descriptor. FolderChain holds one open descriptor and a list of
 * levels, each a name and the status seen on entry. enter swaps the descriptor for a child's only
 * once the child checks out. leave reopens ".." and compares it with the status stored one level
 * up.
 */
#include "platform/FolderHandles.h"

#include "platform/NativeName.h"

#include <algorithm>
#include <cerrno>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace FolderHandles {

int Rename(int dirFd, const QByteArray &from, const QByteArray &to, unsigned int flags)
{
    return ::renameat2(dirFd, from.constData(), dirFd, to.constData(), flags) == 0 ? 0 : errno;
}

int RenameNoReplace(int dirFd, const QByteArray &from, const QByteArray &to, RenameCall rename)
{
    // FlagsRefused(0) is false, so success returns 0 here. On exFAT, for example, EINVAL leads to
    // the look below: an entry at to gives EEXIST, ENOENT gives a plain rename, and any other
    // error is returned as it is.
    const int error = rename(dirFd, from, to, RENAME_NOREPLACE);
    if (!FlagsRefused(error))
        return error;
    struct stat st;
    if (::fstatat(dirFd, to.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    return rename(dirFd, from, to, 0);
}

bool EntryNames(int fd, QList<QByteArray> &names)
{
    // The listing gets a handle of its own: closedir closes it, not the caller's.
    const int listFd = ::dup(fd);
    if (listFd < 0)
        return false;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        const int error = errno;
        ::close(listFd);
        errno = error;
        return false;
    }
    // readdir returns null both at the end and on an error; only a changed errno tells the two
    // apart.
    errno = 0;
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    const int error = errno;
    ::closedir(dir);
    // Sorted as bytes, so the order does not depend on the file system's listing order.
    std::sort(names.begin(), names.end());
    errno = error;
    return error == 0;
}

FolderChain::FolderChain(int fd) : m_fd(fd)
{
    // The root level has an empty name. If fstat fails, the chain starts with -1 and every enter
    // fails with EBADF.
    Level root { QByteArray(), {} };
    if (m_fd >= 0 && ::fstat(m_fd, &root.st) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_levels.append(root);
}

FolderChain::~FolderChain()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FolderChain::path(const QString &root, const QByteArray *leaf) const
{
    QString path = root;
    for (qsizetype i = 1; i < m_levels.size(); ++i)
        path += QLatin1Char('/') + NativeName::Decode(m_levels.at(i).name);
    if (leaf)
        path += QLatin1Char('/') + NativeName::Decode(*leaf);
    return path;
}

bool FolderChain::enter(const QByteArray &name, const struct stat *seen)
{
    if (m_fd < 0) {
        errno = EBADF;
        return false;
    }
    const int fd = ::openat(m_fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false; // a link in the folder's place: ENOTDIR
    Level level { name, {} };
    int error = 0;
    if (::fstat(fd, &level.st) != 0)
        error = errno;
    else if (seen && !SameEntry(level.st, *seen))
        error = ESTALE; // another folder moved in since it was looked at
    if (error) {
        ::close(fd);
        errno = error;
        return false;
    }
    ::close(m_fd);
    m_fd = fd;
    m_levels.append(level);
    return true;
}

bool FolderChain::leave()
{
    if (m_fd < 0 || m_levels.size() < 2) {
        errno = EINVAL;
        return false;
    }
    // The current descriptor is closed whatever follows, so every failure below leaves m_fd at -1.
    const int up = ::openat(m_fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(m_fd);
    m_fd = -1;
    if (up < 0)
        return false;
    struct stat st;
    // The level second from the end holds the parent's status, recorded when it was entered or,
    // for the root, by the constructor.
    if (::fstat(up, &st) != 0 || !SameEntry(st, m_levels.at(m_levels.size() - 2).st)) {
        ::close(up);
        errno = ESTALE;
        return false;
    }
    m_levels.removeLast();
    m_fd = up;
    return true;
}

} // namespace FolderHandles
