#pragma once

#include "platform/FolderIdentity.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Writing a file so that the one it replaces is never lost, and removing exactly
// the entry that was looked at, never what has taken its place since.
namespace SafeFileWriter {

// The steps of a write, then the removal of a replaced entry.
enum class Step { CreateTemporary, Write, Sync, Rename, SyncFolder, Remove };

struct Outcome
{
    bool ok = true;
    Step step = Step::Write; // the step that failed
    int error = 0;           // its errno
    EntryIdentity written;   // the new file, when ok
};

// Writes bytes as the file at path: into a new temporary file of the same folder,
// written whole and flushed to the disk, then renamed onto path, and the folder
// flushed so that the new name lasts through a power cut too (a failure of that
// last flush changes nothing: the new file is in place either way). Whatever stood at
// path (a file, a link, even one that leads nowhere) is replaced by the rename
// only, and a link is never followed, so the write can't land elsewhere. A file
// that is replaced keeps its permissions; a new one gets the usual ones. On a
// failure at any step what stood at path is untouched and the temporary file is
// gone; a folder at path is never replaced (the rename fails). With folder, the
// folder that holds path must still be that one (ESTALE otherwise). The temporary
// files that earlier writers, killed meanwhile, left in the folder are removed
// first: only those of the writer's own name whose process no longer runs.
Outcome WriteFile(const QString &path, const QByteArray &bytes,
                  const std::optional<FolderIdentity> &folder = std::nullopt);

// While one lives on a thread, that thread's writes sweep a folder of the
// temporary files left by killed writers only at their first write into it: a run
// of writes into one folder (a game's cards made by the text import) lists it
// once, not at every write. A leftover that turns up in the folder after that
// first sweep stays until a write made outside the batch. Batches may nest; an
// inner one sweeps again.
class Batch
{
public:
    Batch();
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

private:
    friend Outcome WriteFile(const QString &, const QByteArray &, const std::optional<FolderIdentity> &);
    Batch *const m_outer;
    QList<FolderIdentity> m_swept;
};

enum class Removal { Removed, Gone, Failed };

// Removes the entry at path only while it is still expected (same device and
// inode), in the folder given when one is: a file or a link (never what it leads
// to). Gone when nothing or another entry stands there now: nothing is removed.
// Failed for a folder (never removed, nor emptied), for a holding folder that is
// no longer the one given, or when the system refuses; error then holds the errno.
Removal RemoveEntry(const QString &path, const EntryIdentity &expected,
                    const std::optional<FolderIdentity> &folder = std::nullopt, int *error = nullptr);

enum class Move { Moved, Gone, Taken, Failed };

// Renames the entry at path to newName in the same folder, only while it is still
// expected, in the folder given when one is: a file or a link as itself, never a
// folder. Never onto an entry that stands at newName (Taken, nothing changed).
// Gone when nothing or another entry stands at path now. Failed when the system
// refuses; error then holds the errno. The folder is flushed after, as after a
// write. The fault hook's Rename step stands for the rename.
Move MoveEntry(const QString &path, const QString &newName, const EntryIdentity &expected,
               const std::optional<FolderIdentity> &folder = std::nullopt, int *error = nullptr);

enum class Copy { Copied, Gone, Taken, Failed };

// Copies the entry at path to newName in the same folder, only while it is still
// expected, in the folder given when one is: a file byte for byte with its
// permissions, flushed as a write is; a link as a link, never what it leads to.
// Never onto an entry that stands at newName (Taken, nothing changed). Gone when
// nothing or another entry stands at path now. Failed for a folder, a pipe, a
// socket or a device, a file too large to hold, or when the system refuses; error
// then holds the errno. Whatever fails, no copy is left. copy receives the new
// entry. The fault hook's steps stand for the same steps of a write.
Copy CopyEntry(const QString &path, const QString &newName, const EntryIdentity &expected,
               const std::optional<FolderIdentity> &folder = std::nullopt, EntryIdentity *copy = nullptr,
               int *error = nullptr);

// Tests: called before each step with that step; a result other than 0 makes the
// step fail with that errno. An empty function ends the injection.
void SetFaultHook(std::function<int(Step)> hook);

} // namespace SafeFileWriter
