#include "platform/SafeFileWriter.h"

#include "platform/FileReading.h"
#include "platform/FolderHandles.h"
#include "platform/NativeName.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <climits>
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

// A failed step's result, its errno (EIO when none) given to the caller's error.
template<typename Result>
Result failedWith(int *error, int e, Result failed)
{
    if (error)
        *error = e ? e : EIO;
    return failed;
}

// openExpected for an entry that is to take newName, a plain name, beside it:
// target receives that name's bytes; EINVAL refused for any other name.
int openBeside(const QString &path, const QString &newName, const EntryIdentity &expected,
               const std::optional<FolderIdentity> &folder, QByteArray &name, QByteArray &target, int &error)
{
    target = NativeName::Encode(newName);
    if (target.isEmpty() || target == "." || target == ".." || target.contains('/') || target.contains('\0')) {
        error = EINVAL;
        return -1;
    }
    return openExpected(path, expected, folder, name, error);
}

// The bytes of the regular file name in dirFd, opened without following a link,
// while it is still the entry expected. The errno, 0 on success.
int readExpected(int dirFd, const QByteArray &name, const EntryIdentity &expected, QByteArray &bytes, mode_t &mode)
{
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const Holder file(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    if (!EntryIdentity::of(st).sameAs(expected))
        return ENOENT;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (st.st_size > FileReading::MaxFileBytes)
        return EFBIG;
    mode = st.st_mode & 07777;
    bytes.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO; // cut short meanwhile
        got += n;
    }
    return 0;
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
    const auto failed = [error](int e) { return failedWith(error, e, Removal::Failed); };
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
    const auto failed = [error](int e) { return failedWith(error, e, Move::Failed); };
    QByteArray name;
    QByteArray target;
    int refused = 0;
    const Holder holder(openBeside(path, newName, expected, folder, name, target, refused));
    if (holder.fd < 0)
        return refused ? failed(refused) : Move::Gone;
    int e = injected(Step::Rename);
    if (!e)
        e = FolderHandles::RenameNoReplace(holder.fd, name, target);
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

Copy CopyEntry(const QString &path, const QString &newName, const EntryIdentity &expected,
               const std::optional<FolderIdentity> &folder, EntryIdentity *copy, int *error)
{
    const auto failed = [error](int e) { return failedWith(error, e, Copy::Failed); };
    QByteArray name;
    QByteArray target;
    int refused = 0;
    const Holder holder(openBeside(path, newName, expected, folder, name, target, refused));
    if (holder.fd < 0)
        return refused ? failed(refused) : Copy::Gone;

    if (const int e = injected(Step::CreateTemporary))
        return failed(e);
    QByteArray temporary;
    if (expected.kind == EntryIdentity::Kind::Link) {
        // A link is copied as a link: what it leads to is never read.
        QByteArray leadsTo(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlinkat(holder.fd, name.constData(), leadsTo.data(), size_t(leadsTo.size()));
        if (n < 0 || n >= leadsTo.size())
            return failed(n < 0 ? errno : ENAMETOOLONG);
        leadsTo.truncate(n);
        if (!(EntryIdentity::in(holder.fd, name).sameAs(expected)))
            return Copy::Gone;
        const int fd = createTemporary(holder.fd, temporary);
        if (fd < 0)
            return failed(errno);
        ::close(fd);
        // The temporary name is ours: the link takes it over.
        if (::unlinkat(holder.fd, temporary.constData(), 0) != 0
            || ::symlinkat(leadsTo.constData(), holder.fd, temporary.constData()) != 0) {
            const int e = errno;
            ::unlinkat(holder.fd, temporary.constData(), 0);
            return failed(e);
        }
    } else if (expected.kind != EntryIdentity::Kind::File) {
        // A pipe, a socket or a device is no card's bytes: never even opened.
        return failed(EINVAL);
    } else {
        QByteArray bytes;
        mode_t mode = 0;
        if (const int e = readExpected(holder.fd, name, expected, bytes, mode))
            return e == ENOENT ? Copy::Gone : failed(e);
        const int fd = createTemporary(holder.fd, temporary);
        if (fd < 0)
            return failed(errno);
        int e = injected(Step::Write);
        if (!e)
            writeAll(fd, bytes.constData(), bytes.size(), e);
        if (!e && ((e = injected(Step::Sync)) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
            e = e ? e : errno;
        if (::close(fd) != 0 && !e)
            e = errno;
        if (e) {
            ::unlinkat(holder.fd, temporary.constData(), 0);
            return failed(e);
        }
    }

    int e = injected(Step::Rename);
    if (!e)
        e = FolderHandles::RenameNoReplace(holder.fd, temporary, target);
    if (e) {
        ::unlinkat(holder.fd, temporary.constData(), 0);
        return e == EEXIST ? Copy::Taken : failed(e);
    }
    if (!injected(Step::SyncFolder))
        ::fsync(holder.fd);
    if (copy)
        *copy = EntryIdentity::in(holder.fd, target);
    return Copy::Copied;
}

void SetFaultHook(std::function<int(Step)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace SafeFileWriter
