#include "platform/SafeFileWriter.h"

#include "platform/NativeName.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFileWriter {

namespace {

thread_local Batch *currentBatch = nullptr;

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

// The folder that holds path, opened (links on its way followed: the games folder
// may be one), and the entry's name in it. The folder must be the expected one
// when one is given. -1 with errno set on failure.
int openHolder(const QString &path, const std::optional<FolderIdentity> &expected, QByteArray &name)
{
    const QByteArray native = NativeName::Encode(path);
    const int slash = native.lastIndexOf('/');
    name = native.mid(slash + 1);
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    if (name.isEmpty() || name == "." || name == "..") {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (expected && !(FolderIdentity::ofHandle(fd) == *expected)) {
        ::close(fd);
        errno = ESTALE; // not the folder the caller looked at
        return -1;
    }
    return fd;
}

class Holder
{
public:
    explicit Holder(int fd) : fd(fd) {}
    ~Holder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;
    const int fd;
};

// The folder that holds path, opened as openHolder does, while the entry there is
// still the one expected and no folder. -1 otherwise, with error 0 when the entry
// is gone (or another stands there) and the errno when the system refused.
int openExpected(const QString &path, const EntryIdentity &expected, const std::optional<FolderIdentity> &folder,
                 QByteArray &name, int &error)
{
    const int fd = openHolder(path, folder, name);
    if (fd < 0) {
        error = errno == ENOENT ? 0 : errno;
        return -1;
    }
    const EntryIdentity now = EntryIdentity::in(fd, name);
    const bool same = now.sameAs(expected);
    error = same && now.kind == EntryIdentity::Kind::Folder ? EISDIR : 0;
    if (same && !error)
        return fd;
    ::close(fd);
    return -1;
}

const QByteArray TemporaryPrefix = QByteArrayLiteral(".vambrolith-");
constexpr int TemporaryLetters = 8;
const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// The process that made a temporary file of ours, from its name
// ".vambrolith-<pid>-<8 letters>"; 0 for any other name.
pid_t writerOf(const char *name)
{
    const QByteArray n(name);
    if (!n.startsWith(TemporaryPrefix))
        return 0;
    const qsizetype dash = n.indexOf('-', TemporaryPrefix.size());
    if (dash < 0 || n.size() - dash - 1 != TemporaryLetters)
        return 0;
    for (qsizetype i = dash + 1; i < n.size(); ++i) {
        if (!std::strchr(Letters, n.at(i)))
            return 0;
    }
    const QByteArray digits = n.mid(TemporaryPrefix.size(), dash - TemporaryPrefix.size());
    if (digits.isEmpty() || digits.size() > 10 || digits.startsWith('0'))
        return 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
    }
    const qlonglong pid = digits.toLongLong();
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

bool processRuns(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Removes the temporary files that writers of ours left in the folder when they
// were killed or crashed: regular files of our name whose process no longer
// runs. Nothing else is touched, links never followed.
void removeLeftTemporaries(int dirFd)
{
    const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(dir)) {
        const pid_t writer = writerOf(entry->d_name);
        if (writer == 0 || writer == self || processRuns(writer))
            continue;
        struct stat st;
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file of a hidden, short name in the folder: the target's own name may
// already be near the length limit. The name carries the process's id, so that
// a file left by a writer that was killed can be told from one being written.
int createTemporary(int dirFd, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = TemporaryPrefix + QByteArray::number(qlonglong(::getpid())) + '-';
        for (int i = 0; i < TemporaryLetters; ++i)
            name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int fd = ::openat(dirFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Outcome WriteFile(const QString &path, const QByteArray &bytes, const std::optional<FolderIdentity> &folder)
{
    if (const int e = injected(Step::CreateTemporary))
        return failure(Step::CreateTemporary, e);
    QByteArray name;
    const Holder holder(openHolder(path, folder, name));
    if (holder.fd < 0)
        return failure(Step::CreateTemporary, errno);

    // A replaced file keeps its permissions.
    mode_t mode = newFileMode();
    struct stat old;
    if (::fstatat(holder.fd, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;

    // Within a batch, only at the first write into the folder.
    if (Batch *batch = currentBatch) {
        const FolderIdentity swept = folder ? *folder : FolderIdentity::ofHandle(holder.fd);
        if (!swept.valid || !batch->m_swept.contains(swept)) {
            removeLeftTemporaries(holder.fd);
            if (swept.valid)
                batch->m_swept.append(swept);
        }
    } else {
        removeLeftTemporaries(holder.fd);
    }
    QByteArray temporary;
    const int fd = createTemporary(holder.fd, temporary);
    if (fd < 0)
        return failure(Step::CreateTemporary, errno);

    auto abandon = [&](Step step, int error, bool open) {
        if (open)
            ::close(fd);
        ::unlinkat(holder.fd, temporary.constData(), 0);
        return failure(step, error);
    };

    int error = injected(Step::Write);
    if (error || !writeAll(fd, bytes.constData(), bytes.size(), error))
        return abandon(Step::Write, error, true);
    if ((error = injected(Step::Sync)) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return abandon(Step::Sync, error ? error : errno, true);
    if (::close(fd) != 0)
        return abandon(Step::Sync, errno, false);

    // The rename replaces whatever stands at the name, a link included, and follows nothing.
    if ((error = injected(Step::Rename))
        || ::renameat(holder.fd, temporary.constData(), holder.fd, name.constData()) != 0)
        return abandon(Step::Rename, error ? error : errno, false);
    // The rename lives in the folder: flushed, the new file can't turn back into
    // the old one after a power cut. Nothing to undo if it fails.
    if (!injected(Step::SyncFolder))
        ::fsync(holder.fd);

    Outcome o;
    o.written = EntryIdentity::in(holder.fd, name);
    return o;
}

Batch::Batch() : m_outer(currentBatch)
{
    currentBatch = this;
}

Batch::~Batch()
{
    currentBatch = m_outer;
}

Removal RemoveEntry(const QString &path, const EntryIdentity &expected, const std::optional<FolderIdentity> &folder,
                    int *error)
{
    auto failed = [error](int e) {
        if (error)
            *error = e ? e : EIO;
        return Removal::Failed;
    };
    QByteArray name;
    int refused = 0;
    const Holder holder(openExpected(path, expected, folder, name, refused));
    if (holder.fd < 0)
        return refused ? failed(refused) : Removal::Gone;
    if (const int e = injected(Step::Remove))
        return failed(e);
    // Flag 0: a folder put there since is refused (EISDIR), never emptied.
    if (::unlinkat(holder.fd, name.constData(), 0) != 0)
        return errno == ENOENT ? Removal::Gone : failed(errno);
    return Removal::Removed;
}

Move MoveEntry(const QString &path, const QString &newName, const EntryIdentity &expected,
               const std::optional<FolderIdentity> &folder, int *error)
{
    auto failed = [error](int e) {
        if (error)
            *error = e ? e : EIO;
        return Move::Failed;
    };
    const QByteArray target = NativeName::Encode(newName);
    if (target.isEmpty() || target == "." || target == ".." || target.contains('/') || target.contains('\0'))
        return failed(EINVAL);
    QByteArray name;
    int refused = 0;
    const Holder holder(openExpected(path, expected, folder, name, refused));
    if (holder.fd < 0)
        return refused ? failed(refused) : Move::Gone;
    int e = injected(Step::Rename);
    if (!e && ::renameat2(holder.fd, name.constData(), holder.fd, target.constData(), RENAME_NOREPLACE) != 0)
        e = errno;
    if (e == EINVAL || e == ENOSYS || e == EOPNOTSUPP) {
        // A file system without the flag (exFAT, NTFS through FUSE): a plain rename
        // once nothing stands at the new name.
        struct stat st;
        if (::fstatat(holder.fd, target.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            e = EEXIST;
        else if (errno != ENOENT)
            e = errno;
        else
            e = ::renameat(holder.fd, name.constData(), holder.fd, target.constData()) == 0 ? 0 : errno;
    }
    if (e == EEXIST)
        return Move::Taken;
    if (e == ENOENT)
        return Move::Gone;
    if (e)
        return failed(e);
    if (!injected(Step::SyncFolder))
        ::fsync(holder.fd);
    return Move::Moved;
}

void SetFaultHook(std::function<int(Step)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace SafeFileWriter
