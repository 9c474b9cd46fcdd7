#pragma once

#include "platform/FolderIdentity.h"

#include <QString>

// The copy of a whole game folder between the games folder and another folder, for
// the export and the import: the checks made before any question, and the copy
// that replaces a game only once its replacement is whole.
namespace GameExchange {

// A chosen folder's name can be a game's: one path component, not empty, not "."
// or ".." (the root "/" has an empty name).
bool UsableFolderName(const QString &name);

// Copying the folder source into destFolder under its own name is refused: the copy
// would stand where the source stands (destFolder holds the source), or inside the
// source itself. Compared as real folders (device and inode) and as canonical paths.
bool CopyRefused(const QString &source, const QString &destFolder);

// What stands at destFolder/name now, a link not followed.
EntryIdentity TargetNow(const QString &destFolder, const QString &name);

struct Copy
{
    QString source;             // a real folder
    QString destFolder;         // may be reached through links
    QString name;               // the copy's name in destFolder
    FolderIdentity sourceSeen;  // the source as it was when chosen
    FolderIdentity folderSeen;  // destFolder as it was when chosen
    // What stood at destFolder/name when the question was asked (none: no question).
    EntryIdentity targetSeen;
};

struct Outcome
{
    bool ok = false;
    // The copy is in place, but what it replaced could not be removed whole.
    bool oldLeft = false;
};

// Copies the source whole under a hidden name in destFolder, then puts it in place:
// renamed onto the free name, or exchanged in one step with the entry seen there,
// which is removed last. On any failure only the temporary copy goes: whatever
// stood at the name stays as it was. A source, a destination folder or a target
// no longer the one seen fails the copy.
Outcome CopyGame(const Copy &copy);

} // namespace GameExchange
