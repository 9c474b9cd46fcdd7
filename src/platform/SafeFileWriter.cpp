#include "platform/SafeFileWriter.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFileWriter {

namespace {

std::function<int(Step)> &faultHook()
{
    static std::function<int(Step)> hook;
    return hook;
}

// The injected errno of a step, 0 when it may run.
int injected(Step step)
{
    const auto &hook = faultHook();
    return hook ? hook(step) : 0;
}

Outcome failure(Step step, int error)
{
    Outcome o;
    o.ok = false;
    o.step = step;
    o.error = error ? error : EIO;
    return o;
}

EntryIdentity identityOf(const struct stat &st)
{
    EntryIdentity id;
    if (S_ISREG(st.st_mode))
        id.kind = EntryIdentity::Kind::File;
    else if (S_ISLNK(st.st_mode))
        id.kind = EntryIdentity::Kind::Link;
    else if (S_ISDIR(st.st_mode))
        id.kind = EntryIdentity::Kind::Folder;
    else
        id.kind = EntryIdentity::Kind::Other;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    return id;
}

// Permissions of a new file: what the process's mask leaves of rw-rw-rw-.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const char *data, qint64 size, int &error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

EntryIdentity EntryIdentity::of(const QString &path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (path.isEmpty() || ::lstat(native.constData(), &st) != 0)
        return EntryIdentity();
    return identityOf(st);
}

Outcome writeFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);

    // A replaced file keeps its permissions.
    mode_t mode = newFileMode();
    struct stat old;
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;

    if (const int e = injected(Step::CreateTemporary))
        return failure(Step::CreateTemporary, e);
    // A short hidden name: the target's own name may already be near the limit.
    QByteArray temporary = folder + (folder.endsWith('/') ? "" : "/") + ".vambrolith-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(Step::CreateTemporary, errno);

    auto abandon = [&](Step step, int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return failure(step, error);
    };

    int error = injected(Step::Write);
    if (error || !writeAll(fd, bytes.constData(), bytes.size(), error))
        return abandon(Step::Write, error);
    if ((error = injected(Step::Sync)) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return abandon(Step::Sync, error ? error : errno);
    if (::close(fd) != 0) {
        error = errno;
        ::unlink(temporary.constData());
        return failure(Step::Sync, error);
    }

    if ((error = injected(Step::Rename)) || ::rename(temporary.constData(), target.constData()) != 0) {
        error = error ? error : errno;
        ::unlink(temporary.constData());
        return failure(Step::Rename, error);
    }

    Outcome o;
    o.written = EntryIdentity::of(path);
    return o;
}

Removal removeEntry(const QString &path, const EntryIdentity &expected, int *error)
{
    auto failed = [error](int e) {
        if (error)
            *error = e ? e : EIO;
        return Removal::Failed;
    };
    const EntryIdentity now = EntryIdentity::of(path);
    if (!now.sameAs(expected))
        return Removal::Gone;
    if (now.kind == EntryIdentity::Kind::Folder)
        return failed(EISDIR);
    if (const int e = injected(Step::Remove))
        return failed(e);
    const QByteArray native = QFile::encodeName(path);
    if (::unlink(native.constData()) != 0)
        return errno == ENOENT ? Removal::Gone : failed(errno);
    return Removal::Removed;
}

void SetFaultHook(std::function<int(Step)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace SafeFileWriter
