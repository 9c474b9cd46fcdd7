#include "platform/TreeCopy.h"

#include "platform/FolderHandles.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "platform/RemoveTree.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TreeCopy {

namespace {

std::function<int(Step, const QString &)> &faultHook()
{
    static std::function<int(Step, const QString &)> hook;
    return hook;
}

// Closes a handle when it goes.
class Handle
{
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    ~Handle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; false (errno set) when the close reports a failed write.
    bool close()
    {
        return ::close(take()) == 0;
    }
    // Holds fd in place of the handle held so far, which is closed.
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Hands the handle over to the caller.
    int take()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// A copy's permissions: the source's, without set-user and set-group, and a folder
// always open to its owner, so the copy stays the user's to fill and to remove.
mode_t copiedMode(const struct stat &st)
{
    mode_t mode = st.st_mode & 01777;
    if (S_ISDIR(st.st_mode))
        mode |= S_IRWXU;
    return mode;
}

// Whether the open folder dirFd is the folder source, or lies somewhere inside it.
bool liesInside(int dirFd, const struct stat &source)
{
    Handle fd(::dup(dirFd));
    for (int depth = 0; fd.valid() && depth < 4096; ++depth) {
        struct stat st;
        if (::fstat(fd.get(), &st) != 0)
            return true; // can't tell: refused
        if (FolderHandles::SameEntry(st, source))
            return true;
        Handle up(::openat(fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat upSt;
        if (!up.valid() || ::fstat(up.get(), &upSt) != 0)
            return true;
        if (FolderHandles::SameEntry(upSt, st))
            return false; // the root
        fd.reset(up.take());
    }
    return true;
}

int injected(Step step, const QString &path)
{
    const auto &hook = faultHook();
    return hook ? hook(step, path) : 0;
}

std::function<int(unsigned int)> &renameFault()
{
    static std::function<int(unsigned int)> fault;
    return fault;
}

// The kernel's rename within the open folder dirFd, or the tests' answer in its
// place: 0, or an errno.
int renameIn(int dirFd, const QByteArray &from, const QByteArray &to, unsigned int flags)
{
    if (const auto &fault = renameFault())
        if (const int error = fault(flags))
            return error;
    return FolderHandles::Rename(dirFd, from, to, flags);
}

// A hidden name: no game list shows what stands there.
QByteArray hiddenName()
{
    return ".vambrolith-copy-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

class Copier
{
public:
    Outcome outcome;

    bool fail(Step step, int error, const QString &path)
    {
        if (outcome.ok) {
            outcome.ok = false;
            outcome.step = step;
            outcome.error = error ? error : EIO;
            outcome.path = path;
        }
        return false;
    }

    // Runs the fault hook before a step; false when it made the step fail.
    template<typename PathFn>
    bool mayRun(Step step, const PathFn &path)
    {
        if (!faultHook())
            return true;
        const QString p = path();
        const int error = injected(step, p);
        return error == 0 || fail(step, error, p);
    }

    // Copies what the open source folder holds into the open destination folder,
    // depth first, with one handle on each side however deep the tree goes; root
    // is the source folder's path, for hooks and failures.
    bool copyContents(int srcFd, int dstFd, const QString &root)
    {
        FolderHandles::FolderChain src(::dup(srcFd));
        FolderHandles::FolderChain dst(::dup(dstFd));
        struct Level
        {
            QList<QByteArray> names;
            qsizetype next = 0;
            struct stat seen; // the source folder, for its times at the end
        };
        QList<Level> levels(1);
        if (src.fd() < 0 || dst.fd() < 0)
            return fail(Step::OpenSource, errno, root);
        if (!FolderHandles::EntryNames(src.fd(), levels.last().names))
            return fail(Step::OpenSource, errno, root);
        for (;;) {
            Level &top = levels.last();
            if (top.next == top.names.size()) {
                if (levels.size() == 1)
                    return true;
                // The folder's times go last: filling it changes them.
                const auto here = [&] { return src.path(root); };
                if (!keepAttributes(dst.fd(), top.seen, here))
                    return false;
                levels.removeLast();
                // Back up only into the folders the walk came down from.
                if (!src.leave())
                    return fail(Step::OpenSource, errno, here());
                if (!dst.leave())
                    return fail(Step::MakeFolder, errno, here());
                continue;
            }
            const QByteArray name = top.names.at(top.next++);
            const auto itemPath = [&] { return src.path(root, &name); };
            struct stat seen;
            if (::fstatat(src.fd(), name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    continue; // gone since the folder was read
                return fail(Step::OpenSource, errno, itemPath());
            }
            if (S_ISDIR(seen.st_mode)) {
                // Enters the source sub-folder as it was seen, and the folder of the
                // same name made for it in the copy.
                if (!mayRun(Step::OpenSource, itemPath))
                    return false;
                if (!src.enter(name, &seen))
                    return fail(Step::OpenSource, errno, itemPath()); // a link put in its place: ENOTDIR
                const auto here = [&] { return src.path(root); };
                if (!mayRun(Step::MakeFolder, here))
                    return false;
                if (::mkdirat(dst.fd(), name.constData(), 0700) != 0 || !dst.enter(name))
                    return fail(Step::MakeFolder, errno, here());
                Level entered;
                entered.seen = seen;
                if (!FolderHandles::EntryNames(src.fd(), entered.names))
                    return fail(Step::OpenSource, errno, here());
                levels.append(entered);
                continue;
            }
            bool copied = false;
            if (S_ISREG(seen.st_mode))
                copied = copyFile(src.fd(), dst.fd(), name, seen, itemPath);
            else if (S_ISLNK(seen.st_mode))
                copied = copyLink(src.fd(), dst.fd(), name, seen, itemPath);
            else
                copied = fail(Step::OpenSource, ENOTSUP, itemPath()); // a device, pipe or socket
            if (!copied)
                return false;
        }
    }

    // Gives the open item fd of the copy the source's permissions and times.
    template<typename PathFn>
    bool keepAttributes(int fd, const struct stat &st, const PathFn &path)
    {
        if (!mayRun(Step::KeepTimes, path))
            return false;
        // Permissions are kept where the file system has them; times always.
        ::fchmod(fd, copiedMode(st));
        const struct timespec times[2] = { st.st_atim, st.st_mtim };
        if (::futimens(fd, times) != 0)
            return fail(Step::KeepTimes, errno, path());
        return true;
    }

    // Opens the source entry name as it was seen: the same kind and the same inode,
    // never through a link.
    template<typename PathFn>
    bool openSeen(int srcFd, const QByteArray &name, const struct stat &seen, int flags, Handle &out,
                  const PathFn &path)
    {
        if (!mayRun(Step::OpenSource, path))
            return false;
        Handle fd(::openat(srcFd, name.constData(), flags | O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
        if (!fd.valid())
            return fail(Step::OpenSource, errno, path()); // a link put in its place: ELOOP
        struct stat now;
        if (::fstat(fd.get(), &now) != 0)
            return fail(Step::OpenSource, errno, path());
        if (!FolderHandles::SameEntry(now, seen) || (now.st_mode & S_IFMT) != (seen.st_mode & S_IFMT))
            return fail(Step::OpenSource, ESTALE, path()); // swapped since it was looked at
        out.reset(fd.take());
        return true;
    }

    template<typename PathFn>
    bool copyFile(int srcFd, int dstFd, const QByteArray &name, const struct stat &seen, const PathFn &path)
    {
        // O_NONBLOCK: a pipe put in the file's place does not hang the open.
        Handle src;
        if (!openSeen(srcFd, name, seen, O_NONBLOCK, src, path))
            return false;
        if (!mayRun(Step::CopyFile, path))
            return false;
        Handle dst(::openat(dstFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!dst.valid())
            return fail(Step::CopyFile, errno, path());
        if (!copyData(src.get(), dst.get(), path) || !keepAttributes(dst.get(), seen, path))
            return false;
        if (!dst.close())
            return fail(Step::CopyFile, errno, path());
        return true;
    }

    // The contents through the kernel's copy; read and write only where the
    // system has no copy between these two file systems.
    template<typename PathFn>
    bool copyData(int in, int out, const PathFn &path)
    {
        for (;;) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return true;
            if (errno == EINTR)
                continue;
            if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)
                break;
            return fail(Step::CopyFile, errno, path());
        }
        std::vector<char> buffer(size_t(1) << 18);
        for (;;) {
            const ssize_t n = ::read(in, buffer.data(), buffer.size());
            if (n == 0)
                return true;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return fail(Step::CopyFile, errno, path());
            }
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    return fail(Step::CopyFile, errno, path());
                }
                done += w;
            }
        }
    }

    template<typename PathFn>
    bool copyLink(int srcFd, int dstFd, const QByteArray &name, const struct stat &seen, const PathFn &path)
    {
        if (!mayRun(Step::CopyLink, path))
            return false;
        // The link's own text, whatever it leads to (or nothing).
        QByteArray target(qMax<qsizetype>(seen.st_size, 255) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlinkat(srcFd, name.constData(), target.data(), size_t(target.size()));
            if (n < 0)
                return fail(Step::CopyLink, errno, path()); // no longer a link: EINVAL
            if (n < target.size()) {
                target.truncate(n);
                break;
            }
            target.resize(target.size() * 2);
        }
        if (::symlinkat(target.constData(), dstFd, name.constData()) != 0)
            return fail(Step::CopyLink, errno, path());
        if (!mayRun(Step::KeepTimes, path))
            return false;
        const struct timespec times[2] = { seen.st_atim, seen.st_mtim };
        if (::utimensat(dstFd, name.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
            return fail(Step::KeepTimes, errno, path());
        return true;
    }
};

bool validName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

} // namespace

Staged Staged::make(const QString &source, const QString &destFolder, const Checks &checks)
{
    Staged staged;
    Copier copier;
    staged.m_folderPath = destFolder;
    const auto sourcePath = [&] { return source; };

    const FolderItem item(source);
    const FolderItem holder = item.parent();
    if (holder.isNull()) {
        copier.fail(Step::OpenSource, EINVAL, source); // nil, or the root
        staged.m_outcome = copier.outcome;
        return staged;
    }
    const QByteArray sourceName = NativeName::Encode(item.name());
    struct stat sourceSt;
    Handle src;
    {
        // The source's holder may be reached through links (a games folder given as
        // one); the source itself never is.
        Handle holderFd(::open(NativeName::Encode(holder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!holderFd.valid()) {
            copier.fail(Step::OpenSource, errno, source);
        } else if (::fstatat(holderFd.get(), sourceName.constData(), &sourceSt, AT_SYMLINK_NOFOLLOW) != 0) {
            copier.fail(Step::OpenSource, errno, source);
        } else if (!S_ISDIR(sourceSt.st_mode)) {
            copier.fail(Step::OpenSource, S_ISLNK(sourceSt.st_mode) ? ELOOP : ENOTDIR, source);
        } else if (checks.source && !(FolderIdentity::of(sourceSt) == *checks.source)) {
            copier.fail(Step::OpenSource, ESTALE, source); // not the folder the caller saw
        } else {
            copier.openSeen(holderFd.get(), sourceName, sourceSt, O_DIRECTORY, src, sourcePath);
        }
    }
    if (copier.outcome.ok) {
        staged.m_folderFd = ::open(NativeName::Encode(destFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (staged.m_folderFd < 0)
            copier.fail(Step::MakeFolder, errno, source);
        else if (checks.destination && !(FolderIdentity::ofHandle(staged.m_folderFd) == *checks.destination))
            copier.fail(Step::MakeFolder, ESTALE, source); // not the folder the caller saw: nothing goes there
        else if (liesInside(staged.m_folderFd, sourceSt))
            copier.fail(Step::MakeFolder, EINVAL, source);
    }
    if (copier.outcome.ok && copier.mayRun(Step::MakeFolder, sourcePath)) {
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray name = hiddenName();
            if (::mkdirat(staged.m_folderFd, name.constData(), 0700) == 0) {
                staged.m_tempName = name;
                staged.m_copy = EntryIdentity::in(staged.m_folderFd, name);
                break;
            }
            if (errno != EEXIST)
                break;
        }
        if (staged.m_tempName.isEmpty())
            copier.fail(Step::MakeFolder, errno, source);
    }
    if (copier.outcome.ok) {
        Handle dst(::openat(staged.m_folderFd, staged.m_tempName.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat dstSt;
        if (!dst.valid() || ::fstat(dst.get(), &dstSt) != 0)
            copier.fail(Step::MakeFolder, errno, source);
        else if (!EntryIdentity::of(dstSt).sameAs(staged.m_copy))
            copier.fail(Step::MakeFolder, ESTALE, source); // another folder moved in at once
        else if (copier.copyContents(src.get(), dst.get(), source))
            copier.keepAttributes(dst.get(), sourceSt, sourcePath);
    }
    staged.m_outcome = copier.outcome;
    if (!staged.m_outcome.ok)
        staged.discard();
    return staged;
}

Staged::Staged(Staged &&other) noexcept
    : m_outcome(other.m_outcome)
    , m_folderFd(other.m_folderFd)
    , m_folderPath(other.m_folderPath)
    , m_tempName(other.m_tempName)
    , m_copy(other.m_copy)
{
    other.m_folderFd = -1;
    other.m_tempName.clear();
}

Staged &Staged::operator=(Staged &&other) noexcept
{
    if (this != &other) {
        discard();
        if (m_folderFd >= 0)
            ::close(m_folderFd);
        m_outcome = other.m_outcome;
        m_folderFd = other.m_folderFd;
        m_folderPath = other.m_folderPath;
        m_tempName = other.m_tempName;
        m_copy = other.m_copy;
        other.m_folderFd = -1;
        other.m_tempName.clear();
    }
    return *this;
}

Staged::~Staged()
{
    discard();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

QString Staged::temporaryPath() const
{
    if (m_tempName.isEmpty())
        return QString();
    return pathOf(m_tempName);
}

bool Staged::fail(int error, const QString &name)
{
    if (m_outcome.ok)
        m_outcome = Outcome { false, Step::Place, error ? error : EIO, name };
    return false;
}

QString Staged::pathOf(const QByteArray &name) const
{
    return m_folderPath + QLatin1Char('/') + NativeName::Decode(name);
}

int Staged::checkedRename(const QByteArray &from, const EntryIdentity &expected, const QByteArray &to,
                          const EntryIdentity &expectedAtTo, unsigned int flags, bool *unsupported)
{
    if (const int error = injected(Step::Place, NativeName::Decode(to)))
        return error;
    const bool exchange = flags & RENAME_EXCHANGE;
    // Only the entries looked at: never a link or another folder put in their place.
    if (!EntryIdentity::in(m_folderFd, from).sameAs(expected)
        || (exchange && !EntryIdentity::in(m_folderFd, to).sameAs(expectedAtTo)))
        return ESTALE;
    const auto rename = [&](const QByteArray &a, const QByteArray &b) {
        return exchange ? renameIn(m_folderFd, a, b, flags) : FolderHandles::RenameNoReplace(m_folderFd, a, b, renameIn);
    };
    if (const int error = rename(from, to)) {
        if (unsupported)
            *unsupported = exchange && FolderHandles::FlagsRefused(error);
        return error;
    }
    // Swapped in the instant between the look and the rename: put back.
    if (!EntryIdentity::in(m_folderFd, to).sameAs(expected)
        || (exchange && !EntryIdentity::in(m_folderFd, from).sameAs(expectedAtTo))) {
        rename(to, from);
        return ESTALE;
    }
    return 0;
}

bool Staged::move(const QByteArray &from, const EntryIdentity &expected, const QByteArray &to, const QString &name)
{
    const int error = checkedRename(from, expected, to, EntryIdentity(), RENAME_NOREPLACE);
    return error == 0 || fail(error, name);
}

bool Staged::place(const QString &name)
{
    const QByteArray target = NativeName::Encode(name);
    if (!m_outcome.ok || m_tempName.isEmpty() || m_folderFd < 0)
        return fail(m_outcome.ok ? EINVAL : m_outcome.error, name);
    if (!validName(target))
        return fail(EINVAL, name);
    if (!move(m_tempName, m_copy, target, name))
        return false;
    m_tempName.clear();
    return true;
}

Replacement Staged::replace(const QString &name, const EntryIdentity &seen)
{
    const QByteArray target = NativeName::Encode(name);
    if (!m_outcome.ok || m_tempName.isEmpty() || m_folderFd < 0 || !validName(target)) {
        fail(EINVAL, name);
        return Replacement::Failed;
    }
    if (!EntryIdentity::in(m_folderFd, target).sameAs(seen)) {
        fail(ESTALE, name);
        return Replacement::Failed;
    }
    // The former entry as the removal must find it: in the folder held open, the
    // very folder seen (a file or link is removed as itself).
    RemovalChecks checks;
    checks.parent = FolderIdentity::ofHandle(m_folderFd);
    if (seen.kind == EntryIdentity::Kind::Folder)
        checks.item = FolderIdentity { seen.device, seen.inode, true };
    // What can't all go is not touched: it stands as it was.
    if (!TreeRemovable(m_folderPath + QLatin1Char('/') + name, checks)) {
        fail(EPERM, name);
        return Replacement::OldKept;
    }
    bool unsupported = false;
    if (const int error = checkedRename(m_tempName, m_copy, target, seen, RENAME_EXCHANGE, &unsupported)) {
        if (unsupported)
            return replaceByMoves(target, name, seen, checks);
        fail(error, name);
        return Replacement::Failed;
    }
    // The former entry now stands at the hidden name.
    if (RemoveTree(temporaryPath(), checks).complete()) {
        m_tempName.clear();
        return Replacement::Done;
    }
    fail(EBUSY, name);
    if (checkedRename(m_tempName, seen, target, m_copy, RENAME_EXCHANGE) == 0)
        return Replacement::OldKept; // the copy, back at the hidden name, goes with discard()
    // The copy stays in place; what is left of the former entry is not the copy.
    m_tempName.clear();
    return Replacement::OldLeft;
}

Replacement Staged::replaceByMoves(const QByteArray &target, const QString &name, const EntryIdentity &seen,
                                   const RemovalChecks &checks)
{
    // The former entry aside, at a hidden name where nothing stands.
    QByteArray aside;
    for (int tries = 0; tries < 100 && aside.isEmpty(); ++tries) {
        const QByteArray candidate = hiddenName();
        const int error = checkedRename(target, seen, candidate, EntryIdentity(), RENAME_NOREPLACE);
        if (error == 0)
            aside = candidate;
        else if (error != EEXIST || tries == 99) {
            fail(error, name);
            return Replacement::Failed;
        }
    }
    // Nothing stands at the name until the copy does.
    if (!move(m_tempName, m_copy, target, name)) {
        if (move(aside, seen, target, name))
            return Replacement::Failed; // the copy goes with discard()
        return Replacement::OldHidden;
    }
    if (RemoveTree(pathOf(aside), checks).complete()) {
        m_tempName.clear();
        return Replacement::Done;
    }
    fail(EBUSY, name);
    // As an exchange is undone: the copy back to its hidden name, what is left of
    // the former entry back at its name.
    if (!move(target, m_copy, m_tempName, name)) {
        m_tempName.clear();
        return Replacement::OldLeft;
    }
    if (move(aside, seen, target, name))
        return Replacement::OldKept; // the copy goes with discard()
    // Rather the copy at the name than nothing.
    if (move(m_tempName, m_copy, target, name)) {
        m_tempName.clear();
        return Replacement::OldLeft;
    }
    return Replacement::OldHidden;
}

bool Staged::discard()
{
    if (m_tempName.isEmpty() || m_folderFd < 0)
        return true;
    const EntryIdentity now = EntryIdentity::in(m_folderFd, m_tempName);
    RemovalChecks checks;
    checks.parent = FolderIdentity::ofHandle(m_folderFd);
    if (now.kind == EntryIdentity::Kind::Folder) {
        // Only the folder the copy filled: another put at the hidden name is not ours.
        if (!now.sameAs(m_copy))
            return false;
        checks.item = FolderIdentity { now.device, now.inode, true };
    }
    if (!RemoveTree(temporaryPath(), checks).complete())
        return false;
    m_tempName.clear();
    return true;
}

void Staged::release()
{
    m_tempName.clear();
}

Outcome CopyTree(const QString &source, const QString &destFolder, const QString &name, const Checks &checks)
{
    Staged staged = Staged::make(source, destFolder, checks);
    if (staged.ok())
        staged.place(name);
    return staged.outcome(); // an unplaced copy goes with staged
}

void SetFaultHook(std::function<int(Step, const QString &path)> hook)
{
    faultHook() = std::move(hook);
}

void SetRenameFault(std::function<int(unsigned int flags)> fault)
{
    renameFault() = std::move(fault);
}

} // namespace TreeCopy
