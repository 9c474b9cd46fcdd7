/*
 * Each call turns its names into native bytes and makes one system call relative to an open folder
 * descriptor. Handle owns one descriptor and closes it when destroyed or assigned over.
 */
#include "platform/FolderCalls.h"

#include "platform/NativeName.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderCalls {

Handle &Handle::operator=(Handle &&other) noexcept
{
    // Without the self-move check, the descriptor would be closed and then kept as the handle's
    // own.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

Handle::~Handle()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Handle OpenFolder(const QString &path)
{
    return Handle(::open(NativeName::Encode(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Handle OpenChildFolder(int dirFd, const QString &name)
{
    return Handle(
        ::openat(dirFd, NativeName::Encode(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool MakeFolder(int dirFd, const QString &name, mode_t mode)
{
    return ::mkdirat(dirFd, NativeName::Encode(name).constData(), mode) == 0;
}

FolderIdentity FolderIn(int dirFd, const QString &name)
{
    struct stat st;
    // AT_SYMLINK_NOFOLLOW gives a link's own status; a failed lookup gives a default-constructed
    // FolderIdentity.
    if (::fstatat(dirFd, NativeName::Encode(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return FolderIdentity();
    return FolderIdentity::of(st);
}

bool Rename(int dirFd, const QString &from, const QString &to, unsigned int flags)
{
    return ::renameat2(dirFd, NativeName::Encode(from).constData(), dirFd, NativeName::Encode(to).constData(), flags)
        == 0;
}

} // namespace FolderCalls
