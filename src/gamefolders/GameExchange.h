#pragma once

#include "platform/FolderIdentity.h"

#include <QString>

// The copy of a whole game folder between the games folder and another folder, for
// the export and the import: the checks made before any question, and the copy
// that replaces a game only once its replacement is whole.
namespace GameExchange {

// Copying the folder source into destFolder under its own name is refused: the copy
// would stand where the source stands (destFolder holds the source), or inside the
// source itself. Compared as real folders (device and inode) and as canonical paths.
bool CopyRefused(const QString &source, const QString &destFolder);

// What stands in destFolder for a copy named name, links not followed: the entry
// of that very name, else the one entry that is the same name with letter case
// and Unicode form ignored, as the game-name dialog judges names (on Linux
// "essai" beside "Essai" would be two games, and one of them never shown).
struct Standing
{
    QString name;           // the entry's own name; "" when nothing stands for it
    EntryIdentity seen;
    bool ambiguous = false; // several stand for it, none of them by that very name
};
Standing StandingFor(const QString &destFolder, const QString &name);

struct Copy
{
    QString source;             // a real folder
    QString destFolder;         // may be reached through links
    QString name;               // the copy's name in destFolder
    FolderIdentity sourceSeen;  // the source as it was when chosen
    FolderIdentity folderSeen;  // destFolder as it was when chosen
    // What stood for the name when the question was asked (nothing: no question).
    Standing standing;
};

struct Outcome
{
    // The copy stands in destFolder, as placedName: its own name, or the name of
    // the entry it replaced.
    bool ok = false;
    QString placedName;
    // Not ok: the entry standing there could not be removed; it stays at its name.
    bool oldKept = false;
    // Ok, but what was left of the replaced entry could neither go nor come back.
    bool oldLeft = false;
};

// Copies the source whole under a hidden name in destFolder, then puts it in place:
// renamed onto the free name, or in the place of the entry seen standing for it
// (TreeCopy::Staged::replace). On any failure only the temporary copy goes:
// whatever stood for the name stays (at a hidden name only where the file system
// can't exchange two entries and it could not be moved back). A source, a
// destination folder or an entry standing for the name no longer the one seen
// fails the copy; the destination is checked before anything is written into it.
Outcome CopyGame(const Copy &copy);

} // namespace GameExchange
