#pragma once

#include "platform/FolderIdentity.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

struct RemovalChecks;

// The editor's one copy of a folder tree. It walks open folder handles as
// RemoveTree does: each folder is opened without following a link and read through
// its handle, so no path is resolved again after it was listed and a folder
// swapped for a link midway is never entered. A link is copied as a link (its
// text, never what it leads to); files, folders and links keep their modification
// times; file contents go through the kernel's copy (copy_file_range, a reflink
// where the file system offers one). A destination inside the source is refused.
// The walk holds a few handles and no call stack, however deep the tree goes.
//
// The copy is made under a temporary hidden name in the destination folder and
// only put in place by one rename when all of it succeeded; a failed copy is
// removed again (through RemoveTree) and nothing else has changed.
namespace TreeCopy {

// The steps of a copy, for the outcome and the tests' fault hook.
enum class Step {
    OpenSource,  // opening or reading a source folder, or opening a source file
    MakeFolder,  // making a folder of the copy (the temporary one included)
    CopyFile,    // a file's contents
    CopyLink,    // a link
    KeepTimes,   // permissions and times of an item of the copy
    Place,       // the final rename, an exchange, or an exchange undone
};

// How a replacement ended (Staged::replace).
enum class Replacement {
    Done,        // the copy stands at the name, the former entry is gone
    Failed,      // nothing changed: the former entry stands as it was
    OldKept,     // the former entry could not be removed: it stands at its name
                 // (whole when a look told so before anything changed)
    OldLeft,     // the copy stands at the name, but what is left of the former
                 // entry could neither go nor be put back: it stays hidden
    OldHidden,   // nothing was placed, and the former entry (what is left of it
                 // when its removal had begun) could not be put back at its name:
                 // it stays hidden. Only where the file system can't exchange.
};

struct Checks
{
    // When set, the source must still be this folder.
    std::optional<FolderIdentity> source;
    // When set, the destination folder, once opened, must be this folder: checked
    // before anything is written.
    std::optional<FolderIdentity> destination;
};

struct Outcome
{
    bool ok = true;
    Step step = Step::OpenSource; // the step that failed
    int error = 0;                // its errno
    QString path;                 // the source item it failed on (the final name for Place)
};

// A copy of a folder tree under a temporary hidden name in the destination folder,
// whose handle it keeps open: the final step renames within that very folder, even
// when its path has been changed meanwhile. Until placed or released, the temporary
// copy is removed when this object goes.
class Staged
{
public:
    // Copies the folder at source (a real folder: a link there is refused) into a
    // new hidden folder of destFolder (whose own path may go through links).
    static Staged make(const QString &source, const QString &destFolder, const Checks &checks = {});

    Staged(Staged &&other) noexcept;
    Staged &operator=(Staged &&other) noexcept;
    Staged(const Staged &) = delete;
    Staged &operator=(const Staged &) = delete;
    ~Staged();

    // How the copy went; only an ok copy may be placed.
    const Outcome &outcome() const { return m_outcome; }
    bool ok() const { return m_outcome.ok; }

    // The open destination folder (-1 when it could not be opened), for a caller's
    // checks before its own final step.
    int folderFd() const { return m_folderFd; }
    QString temporaryPath() const;

    // Renames the copy to name in the destination folder, never replacing what
    // stands there (RENAME_NOREPLACE). On success the copy is no longer temporary.
    // On failure the outcome holds the reason and the copy is still temporary.
    bool place(const QString &name);
    // Puts the copy in the place of the entry standing at name, which must still
    // be the one seen: when a look tells it could all be removed, the two are
    // exchanged in one step and the former entry is removed from the hidden name;
    // when its removal fails after all, the exchange is undone, the copy goes and
    // what is left of the former entry stands at its name again. The copy takes
    // that name, the former entry's own.
    // Where the file system refuses the exchange (exFAT, vfat before Linux 6.0,
    // NTFS, FUSE file systems), the former entry is moved aside to a hidden name
    // and the copy renamed onto the name freed: between those two renames nothing
    // stands at the name. Each step checks the entries it moves as the exchange
    // does, and every undo is made by moves the same way.
    Replacement replace(const QString &name, const EntryIdentity &seen);

    // Removes what stands at the temporary name now: the copy (through RemoveTree,
    // the destination folder checked to be the one held open), or a file or link
    // put there since; a folder that is not the copy is not this object's to
    // remove. True when nothing is left.
    bool discard();
    // Keeps what stands at the temporary name: it is no longer this object's.
    void release();

private:
    Staged() = default;

    // Checks that from holds expected (and, for an exchange, that to holds
    // expectedAtTo), then renames with flags (RENAME_NOREPLACE, kept where the
    // file system lacks it, or RENAME_EXCHANGE); afterwards checks the same
    // entries stand where they should, undoing the rename when not. 0, or the
    // errno of why it did not happen or was undone; unsupported tells when the
    // file system refused the exchange itself (nothing changed then).
    int checkedRename(const QByteArray &from, const EntryIdentity &expected, const QByteArray &to,
                      const EntryIdentity &expectedAtTo, unsigned int flags, bool *unsupported = nullptr);
    // checkedRename, never onto an entry; false, with the outcome's reason given
    // name, when it did not happen.
    bool move(const QByteArray &from, const EntryIdentity &expected, const QByteArray &to, const QString &name);
    // replace() by moves, for a file system that can't exchange.
    Replacement replaceByMoves(const QByteArray &target, const QString &name, const EntryIdentity &seen,
                               const RemovalChecks &checks);
    QString pathOf(const QByteArray &name) const;
    bool fail(int error, const QString &name);

    Outcome m_outcome;
    int m_folderFd = -1;
    QString m_folderPath;
    QByteArray m_tempName; // empty once placed, released or discarded
    EntryIdentity m_copy;  // the folder the copy filled
};

// Copies the folder at source into destFolder as name: staged, then placed; on any
// failure the staged copy is removed and the outcome says which step failed.
Outcome CopyTree(const QString &source, const QString &destFolder, const QString &name, const Checks &checks = {});

// Tests: called before each step with that step and the source item's path (the
// final name for Place); a result other than 0 makes the step fail with that
// errno. The hook may also change the disk at that moment. An empty function ends
// the injection.
void SetFaultHook(std::function<int(Step, const QString &path)> hook);

// Tests: called with the flags of each rename the copy asks of the kernel
// (RENAME_NOREPLACE, RENAME_EXCHANGE or none); a result other than 0 is taken as
// the kernel's answer and nothing is renamed, as a file system that lacks those
// flags answers EINVAL. An empty function ends the injection.
void SetRenameFault(std::function<int(unsigned int flags)> fault);

} // namespace TreeCopy
