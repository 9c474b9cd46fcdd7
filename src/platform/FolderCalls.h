#pragma once

#include "platform/FolderIdentity.h"

#include <QString>

#include <sys/types.h>

// The system calls on folders that act through an open folder handle: a name is
// looked up in the very folder that was opened, whatever has happened to its path
// since. Names are given as the program holds them (NativeName), paths likewise.
// A failed call returns false or an invalid handle, with errno telling why.
namespace FolderCalls {

// An open handle, closed when it goes.
class Handle
{
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    Handle(Handle &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Handle &operator=(Handle &&other) noexcept;
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    ~Handle();

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The folder at path, the links on the way followed.
Handle OpenFolder(const QString &path);
// The folder name in the open folder dirFd; a link there is not followed.
Handle OpenChildFolder(int dirFd, const QString &name);
// Makes the folder name in the open folder dirFd.
bool MakeFolder(int dirFd, const QString &name, mode_t mode = 0777);
// The folder that stands as name in the open folder dirFd, a link not followed;
// invalid when nothing, a file or a link stands there.
FolderIdentity FolderIn(int dirFd, const QString &name);
// Renames from to to within the open folder dirFd: renameat2 with its flags
// (RENAME_NOREPLACE: never onto an entry that stands there).
bool Rename(int dirFd, const QString &from, const QString &to, unsigned int flags);

} // namespace FolderCalls
