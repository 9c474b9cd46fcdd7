#pragma once


#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>

#include <sys/stat.h>

// Reading folders through open handles, shared by the tree walks.
namespace FolderHandles {

// The names in the open folder fd, sorted, without "." and "..". False when the
// folder could not be read to its end (errno tells why).
bool EntryNames(int fd, QList<QByteArray> &names);

// How a file system refuses rename flags it lacks: EINVAL from the kernel's exFAT,
// vfat (before Linux 6.0) and NTFS drivers and from FUSE without rename2, ENOSYS or
// EOPNOTSUPP elsewhere. Between two plain names of one folder a rename has no
// other cause for them.
inline bool FlagsRefused(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// A rename within the open folder dirFd: 0 or an errno.
using RenameCall = int (*)(int dirFd, const QByteArray &from, const QByteArray &to, unsigned int flags);
int Rename(int dirFd, const QByteArray &from, const QByteArray &to, unsigned int flags);

// A rename that never replaces what stands at to (EEXIST then): RENAME_NOREPLACE,
// or where the file system refuses it (FUSE ones: exFAT, NTFS through ntfs-3g) a
// plain rename once a look found nothing at to. In the instant between the look
// and the rename only an empty folder put at to could be replaced by a folder;
// anything else makes the rename fail. rename makes each call (tests stand in).
int RenameNoReplace(int dirFd, const QByteArray &from, const QByteArray &to, RenameCall rename = Rename);

// The same entry: same device and inode.
inline bool SameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where a depth-first walk stands: the one folder open now and the chain of
// folders above it, kept as names and identities rather than handles, so a walk
// of any depth holds one handle and no call stack. Going up reopens ".." and
// checks that it is the folder the walk came down from: a folder moved away
// meanwhile ends the walk instead of leading it elsewhere.
class FolderChain
{
public:
    // Starts in the open folder fd, which the chain then owns.
    explicit FolderChain(int fd);
    ~FolderChain();
    FolderChain(const FolderChain &) = delete;
    FolderChain &operator=(const FolderChain &) = delete;

    // The folder open now; -1 once a step failed to open one.
    int fd() const { return m_fd; }
    // 0 in the starting folder.
    qsizetype depth() const { return m_levels.size() - 1; }
    // The name of the folder open now in the folder above it ("" at the start).
    const QByteArray &name() const { return m_levels.last().name; }
    // The path of the folder open now, or of its entry leaf, given the starting
    // folder's path: built only where a hook or a report needs it, since deep
    // down it is long.
    QString path(const QString &root, const QByteArray *leaf = nullptr) const;
    // The status of the folder open now, as it was when it was entered.
    const struct stat &status() const { return m_levels.last().st; }

    // Enters the sub-folder name of the folder open now, never through a link;
    // when seen is given it must be that very entry. False, with errno set (ESTALE
    // for another entry) and the walk where it was, on failure.
    bool enter(const QByteArray &name, const struct stat *seen = nullptr);
    // Back to the folder above. False (errno set, ESTALE when ".." is no longer the
    // folder above) leaves no folder open: the walk must end.
    bool leave();

private:
    struct Level
    {
        QByteArray name;
        struct stat st;
    };

    int m_fd = -1;
    QList<Level> m_levels;
};

} // namespace FolderHandles
