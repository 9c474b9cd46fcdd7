#pragma once

#include "platform/FolderIdentity.h"

#include <QByteArray>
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

enum class Removal { Removed, Gone, Failed };

// Removes the entry at path only while it is still expected (same device and
// inode), in the folder given when one is: a file or a link (never what it leads
// to). Gone when nothing or another entry stands there now: nothing is removed.
// Failed for a folder (never removed, nor emptied), for a holding folder that is
// no longer the one given, or when the system refuses; error then holds the errno.
Removal RemoveEntry(const QString &path, const EntryIdentity &expected,
                    const std::optional<FolderIdentity> &folder = std::nullopt, int *error = nullptr);

// Tests: called before each step with that step; a result other than 0 makes the
// step fail with that errno. An empty function ends the injection.
void SetFaultHook(std::function<int(Step)> hook);

} // namespace SafeFileWriter
