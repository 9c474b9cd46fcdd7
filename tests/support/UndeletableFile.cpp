/*
 * Blocks removal of a file in one of two ways, chosen by the effective user: root sets the file's
 * immutable flag through the file-system ioctl, anyone else makes the parent folder read-only.
 */
#include "UndeletableFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

namespace {

bool setImmutable(const QString &path, bool on)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    // The current flags are read first so only the immutable bit changes.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

bool MakeUndeletable(const QString &path)
{
    if (::geteuid() == 0)
        return setImmutable(path, true);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Mode 0555 on the parent stops the unlink, but also any other creation or removal in that
    // folder until MakeDeletable sets 0755.
    return ::chmod(folder.constData(), 0555) == 0;
}

void MakeDeletable(const QString &path)
{
    if (::geteuid() == 0) {
        setImmutable(path, false);
        return;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    ::chmod(folder.constData(), 0755);
}

} // namespace TestSupport
