#include "platform/RemoveTree.h"

#include "platform/FolderHandles.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"

#include <QByteArray>
#include <QList>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void(const QString &)> &hook()
{
    static std::function<void(const QString &)> h;
    return h;
}

class Walk
{
public:
    Walk(const RemovalChecks &checks) : m_checks(checks) {}

    RemovalResult result;

    // Removes the entry name of the open folder dirFd, seen as st when it was looked up.
    void removeEntry(int dirFd, const QByteArray &name, const struct stat &seen, const QString &path)
    {
        if (result.stopped)
            return;
        if (hook())
            hook()(path);
        if (!S_ISDIR(seen.st_mode)) {
            // A folder put in its place fails here (EISDIR) and stays.
            if (::unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT)
                result.notRemoved.append(path);
            return;
        }
        if (m_checks.stop && m_checks.stop()) {
            result.stopped = true;
            return;
        }
        const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // A link or a file put in its place (ELOOP, ENOTDIR) is left alone.
            if (errno != ENOENT)
                result.notRemoved.append(path);
            return;
        }
        struct stat now;
        const bool same = ::fstat(fd, &now) == 0 && FolderHandles::SameEntry(now, seen);
        if (same)
            removeContents(fd, path);
        ::close(fd);
        if (!same) {
            // Another folder moved in meanwhile: not the one that was looked at.
            result.notRemoved.append(path);
            return;
        }
        if (result.stopped)
            return;
        if (::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            result.notRemoved.append(path);
    }

private:
    struct Entry
    {
        QByteArray name;
        struct stat st;
    };

    void removeContents(int fd, const QString &path)
    {
        QList<Entry> files;
        QList<Entry> folders;
        if (!readEntries(fd, files, folders)) {
            result.notRemoved.append(path);
            return;
        }
        for (const Entry &e : files)
            removeEntry(fd, e.name, e.st, path + QLatin1Char('/') + NativeName::Decode(e.name));
        for (const Entry &e : folders)
            removeEntry(fd, e.name, e.st, path + QLatin1Char('/') + NativeName::Decode(e.name));
    }

    // The entries of the open folder, each looked at without following a link.
    static bool readEntries(int fd, QList<Entry> &files, QList<Entry> &folders)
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

    const RemovalChecks &m_checks;
};

} // namespace

RemovalResult RemoveTree(const QString &path, const RemovalChecks &checks)
{
    Walk walk(checks);
    const FolderItem item(path);
    const FolderItem holder = item.parent();
    if (holder.isNull()) {
        walk.result.notRemoved.append(path); // nil, or the root
        return walk.result;
    }
    if (checks.stop && checks.stop()) {
        walk.result.stopped = true;
        return walk.result;
    }
    // The holder's own path may go through links (a games folder given as a link).
    const int dirFd = ::open(NativeName::Encode(holder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        if (errno != ENOENT)
            walk.result.notRemoved.append(item.path());
        return walk.result;
    }
    const QByteArray name = NativeName::Encode(item.name());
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
        walk.removeEntry(dirFd, name, seen, item.path());
    }
    ::close(dirFd);
    return walk.result;
}

void SetRemoveTreeHook(std::function<void(const QString &path)> h)
{
    hook() = std::move(h);
}
