#include "platform/RemoveTree.h"

#include "platform/FolderHandles.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"

#include <QByteArray>
#include <QList>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using FolderHandles::FolderChain;

namespace {

std::function<void(const QString &)> &hook()
{
    static std::function<void(const QString &)> h;
    return h;
}

std::function<int(const QString &)> &fault()
{
    static std::function<int(const QString &)> f;
    return f;
}

struct Entry
{
    QByteArray name;
    struct stat st;
};

// The entries of the open folder, each looked at without following a link. False
// when the folder could not be read to its end.
bool readEntries(int fd, QList<Entry> &files, QList<Entry> &folders)
{
    QList<QByteArray> names;
    const bool read = FolderHandles::EntryNames(fd, names);
    for (const QByteArray &name : names) {
        Entry e { name, {} };
        if (::fstatat(fd, name.constData(), &e.st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile
        (S_ISDIR(e.st.st_mode) ? folders : files).append(e);
    }
    return read;
}

class Walk
{
public:
    Walk(const RemovalChecks &checks, const QString &root) : m_checks(checks), m_root(root) {}

    RemovalResult result;

    // Removes the entry name of the open folder holderFd, seen as seen when it was
    // looked up.
    void removeEntry(int holderFd, const QByteArray &name, const struct stat &seen)
    {
        if (hook())
            hook()(m_root);
        if (!S_ISDIR(seen.st_mode)) {
            unlinkIn(holderFd, name, 0, [&] { return m_root; });
            return;
        }
        if (m_checks.stop && m_checks.stop()) {
            result.stopped = true;
            return;
        }
        const int fd = ::openat(holderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // A link or a file put in its place (ELOOP, ENOTDIR) is left alone.
            if (errno != ENOENT)
                addNotRemoved([&] { return m_root; });
            return;
        }
        {
            FolderChain chain(fd);
            if (chain.fd() < 0 || !FolderHandles::SameEntry(chain.status(), seen)) {
                // Another folder moved in meanwhile: not the one that was looked at.
                addNotRemoved([&] { return m_root; });
                return;
            }
            removeContents(chain);
        }
        if (!result.stopped)
            unlinkIn(holderFd, name, AT_REMOVEDIR, [&] { return m_root; });
    }

private:
    struct Level
    {
        QList<Entry> files;
        QList<Entry> folders;
        qsizetype nextFile = 0;
        qsizetype nextFolder = 0;
    };

    template<typename PathFn>
    void addNotRemoved(const PathFn &path)
    {
        if (result.notRemoved.size() < 100)
            result.notRemoved.append(path());
    }

    // Removes the entry name of the open folder dirFd: a file or link, or with
    // AT_REMOVEDIR a folder emptied by the walk.
    template<typename PathFn>
    void unlinkIn(int dirFd, const QByteArray &name, int flags, const PathFn &path)
    {
        // A folder put in a file's place fails here (EISDIR) and stays.
        const int injected = fault() ? fault()(path()) : 0;
        if (injected != 0 || (::unlinkat(dirFd, name.constData(), flags) != 0 && errno != ENOENT))
            addNotRemoved(path);
    }

    // Empties the folder the chain starts in, depth first, one folder open at a time.
    void removeContents(FolderChain &chain)
    {
        QList<Level> levels(1);
        // A folder that can't be read is left to its own removal, which then fails.
        readEntries(chain.fd(), levels.last().files, levels.last().folders);
        while (!result.stopped) {
            Level &top = levels.last();
            if (top.nextFile < top.files.size()) {
                const Entry &e = top.files.at(top.nextFile++);
                const auto path = [&] { return chain.path(m_root, &e.name); };
                if (hook())
                    hook()(path());
                unlinkIn(chain.fd(), e.name, 0, path);
                continue;
            }
            if (top.nextFolder < top.folders.size()) {
                const Entry e = top.folders.at(top.nextFolder++);
                const auto path = [&] { return chain.path(m_root, &e.name); };
                if (hook())
                    hook()(path());
                if (m_checks.stop && m_checks.stop()) {
                    result.stopped = true;
                    return;
                }
                if (!chain.enter(e.name, &e.st)) {
                    // A link or a file put in its place (ENOTDIR), another folder
                    // moved in (ESTALE): left alone.
                    if (errno != ENOENT)
                        addNotRemoved(path);
                    continue;
                }
                levels.append(Level());
                readEntries(chain.fd(), levels.last().files, levels.last().folders);
                continue;
            }
            if (levels.size() == 1)
                return;
            const QByteArray name = chain.name();
            const auto path = [&] { return chain.path(m_root); };
            if (!chain.leave()) {
                // The folder above is no longer the one the walk came from: what
                // is left of the tree stays.
                addNotRemoved(path);
                return;
            }
            levels.removeLast();
            unlinkIn(chain.fd(), name, AT_REMOVEDIR, [&] { return chain.path(m_root, &name); });
        }
    }

    const RemovalChecks &m_checks;
    QString m_root;
};

// The holder of the item at path, opened (its own path may go through links: a
// games folder given as a link), and the item's native name; -1 when there is none
// (the root, nil) or it can't be opened.
int openHolder(const FolderItem &item, QByteArray &name)
{
    const FolderItem holder = item.parent();
    if (holder.isNull()) {
        errno = EINVAL;
        return -1;
    }
    name = NativeName::Encode(item.name());
    return ::open(NativeName::Encode(holder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Whether the entry of the open folder dirFd (whose status is dir) could be
// removed, as far as its marks tell: not immutable nor append-only, not the root
// of another file system than device, and not kept by a sticky folder.
bool entryLooksRemovable(int dirFd, const struct stat &dir, const QByteArray &name, dev_t device)
{
    struct statx st;
    if (::statx(dirFd, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_UID, &st) != 0)
        return errno == ENOENT;
    if (st.stx_attributes & st.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND))
        return false;
    if (makedev(st.stx_dev_major, st.stx_dev_minor) != device)
        return false; // a mount point: busy
    const uid_t me = ::geteuid();
    return me == 0 || !(dir.st_mode & S_ISVTX) || dir.st_uid == me || st.stx_uid == me;
}

// Whether a folder that holds entries lets this user remove them.
bool folderOpenToChanges(int fd)
{
    return ::geteuid() == 0 || ::faccessat(fd, ".", W_OK | X_OK, AT_EACCESS) == 0;
}

template<typename PathFn>
bool faultAt(const PathFn &path)
{
    return fault() && fault()(path()) != 0;
}

} // namespace

RemovalResult RemoveTree(const QString &path, const RemovalChecks &checks)
{
    const FolderItem item(path);
    Walk walk(checks, item.path());
    if (item.isNull() || item.parent().isNull()) {
        walk.result.notRemoved.append(path); // nil, or the root
        return walk.result;
    }
    if (checks.stop && checks.stop()) {
        walk.result.stopped = true;
        return walk.result;
    }
    QByteArray name;
    const int dirFd = openHolder(item, name);
    if (dirFd < 0) {
        if (errno != ENOENT)
            walk.result.notRemoved.append(item.path());
        return walk.result;
    }
    struct stat holderNow;
    struct stat seen;
    if (checks.parent && (::fstat(dirFd, &holderNow) != 0 || !(FolderIdentity::of(holderNow) == *checks.parent))) {
        walk.result.notRemoved.append(item.path()); // not the folder the caller saw
    } else if (::fstatat(dirFd, name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            walk.result.notRemoved.append(item.path());
    } else if (checks.item && !(FolderIdentity::of(seen) == *checks.item)) {
        walk.result.notRemoved.append(item.path());
    } else {
        walk.removeEntry(dirFd, name, seen);
    }
    ::close(dirFd);
    return walk.result;
}

bool TreeRemovable(const QString &path, const RemovalChecks &checks)
{
    const FolderItem item(path);
    if (item.isNull() || item.parent().isNull())
        return false;
    QByteArray name;
    const int dirFd = openHolder(item, name);
    if (dirFd < 0)
        return errno == ENOENT;
    FolderChain holder(dirFd);
    struct stat seen;
    if (holder.fd() < 0 || (checks.parent && !(FolderIdentity::of(holder.status()) == *checks.parent)))
        return false;
    if (::fstatat(holder.fd(), name.constData(), &seen, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (checks.item && !(FolderIdentity::of(seen) == *checks.item))
        return false;
    if (faultAt([&] { return item.path(); })
        || !entryLooksRemovable(holder.fd(), holder.status(), name, holder.status().st_dev))
        return false;
    if (!S_ISDIR(seen.st_mode))
        return true;

    // The folder's entries, depth first, one folder open at a time.
    const QString root = item.path();
    const int fd = ::openat(holder.fd(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    FolderChain chain(fd);
    if (chain.fd() < 0 || !FolderHandles::SameEntry(chain.status(), seen))
        return false;
    struct Level
    {
        QList<QByteArray> names;
        qsizetype next = 0;
    };
    QList<Level> levels;
    for (;;) {
        if (levels.size() == chain.depth()) {
            // Just entered: a folder that holds entries must let them go.
            Level entered;
            if (!FolderHandles::EntryNames(chain.fd(), entered.names)
                || (!entered.names.isEmpty() && !folderOpenToChanges(chain.fd())))
                return false;
            levels.append(entered);
        }
        Level &top = levels.last();
        if (top.next == top.names.size()) {
            if (levels.size() == 1)
                return true;
            levels.removeLast();
            if (!chain.leave())
                return false;
            continue;
        }
        const QByteArray entry = top.names.at(top.next++);
        if (faultAt([&] { return chain.path(root, &entry); })
            || !entryLooksRemovable(chain.fd(), chain.status(), entry, seen.st_dev))
            return false;
        struct stat st;
        if (::fstatat(chain.fd(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
            continue;
        if (!chain.enter(entry, &st) && errno != ENOENT)
            return false;
    }
}

void SetRemoveTreeHook(std::function<void(const QString &path)> h)
{
    hook() = std::move(h);
}

void SetRemoveTreeFault(std::function<int(const QString &path)> f)
{
    fault() = std::move(f);
}
