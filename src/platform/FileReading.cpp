/*
 * Opens a path read-only as a descriptor first, checks that descriptor (regular file, size within
 * MaxFileBytes) and only then hands it to a QFile, which owns and closes it from then on. ReadAll
 * builds on Open, reading in 64 KiB pieces and checking the ceiling again as it goes.
 */
#include "platform/FileReading.h"

#include "platform/NativeName.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileReading {

Result Open(QFile &file, const QString &path, Links links)
{
    file.close();
    if (path.isEmpty() || path.contains(QChar(0)))
        return Result::Failed;
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
    const QByteArray native = NativeName::Encode(path);
    // With O_NOFOLLOW, a link as the last part of the path makes open fail with ELOOP, which is
    // reported as NotAFile rather than Failed.
    const int noFollow = links == Links::NotFollowed ? O_NOFOLLOW : 0;
    int fd;
    do
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return noFollow && errno == ELOOP ? Result::NotAFile : Result::Failed;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return Result::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result::NotAFile;
    }
    if (st.st_size > MaxFileBytes) {
        ::close(fd);
        return Result::TooLarge;
    }
    // The file is known to be regular here, so blocking mode is restored and reads wait normally.
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Result::Failed;
    }
    return Result::Ok;
}

Result ReadAll(const QString &path, QByteArray &bytes, Links links)
{
    bytes.clear();
    QFile file;
    const Result r = Open(file, path, links);
    if (r != Result::Ok)
        return r;
    // Read in pieces, never past the ceiling: the file may grow while it is read.
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            return Result::Failed;
        if (n == 0)
            return Result::Ok;
        // Checked before appending: a file that passed the size check but has grown past
        // MaxFileBytes since then is refused, and bytes is emptied.
        if (bytes.size() + n > MaxFileBytes) {
            bytes.clear();
            return Result::TooLarge;
        }
        bytes.append(chunk, n);
    }
}

} // namespace FileReading
