#include "platform/FolderHandles.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <unistd.h>

namespace FolderHandles {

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
    errno = 0;
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    const int error = errno;
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    errno = error;
    return error == 0;
}

} // namespace FolderHandles
