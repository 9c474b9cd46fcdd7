#pragma once


#include <QByteArray>
#include <QList>

#include <sys/stat.h>

// Reading folders through open handles, shared by the tree walks.
namespace FolderHandles {

// The names in the open folder fd, sorted, without "." and "..". False when the
// folder could not be read to its end (errno tells why).
bool EntryNames(int fd, QList<QByteArray> &names);

} // namespace FolderHandles
