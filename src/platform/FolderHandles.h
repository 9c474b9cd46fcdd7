#pragma once


#include <QByteArray>
#include <QList>

#include <sys/stat.h>

// Reading folders through open handles, shared by the tree walks.
namespace FolderHandles {

// The names in the open folder fd, sorted, without "." and "..". False when the
// folder could not be read to its end (errno tells why).
bool EntryNames(int fd, QList<QByteArray> &names);

// The same entry: same device and inode.
inline bool SameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace FolderHandles
