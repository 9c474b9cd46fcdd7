#pragma once

#include "platform/FolderIdentity.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct RemovalChecks
{
    // When set, the folder that holds the item must still be this one.
    std::optional<FolderIdentity> parent;
    // When set, the item must still be this folder.
    std::optional<FolderIdentity> item;
    // Asked on entering each folder; true stops the removal where it is.
    std::function<bool()> stop;
};

struct RemovalResult
{
    // Paths of what could not be removed, an entry that changed kind while it was
    // being removed (skipped, never followed), and every folder left holding them;
    // the first 100 only, however many there are.
    QStringList notRemoved;
    bool stopped = false;

    bool complete() const { return notRemoved.isEmpty() && !stopped; }
};

// Removes the file, link or folder tree at path, as "rm -r" does: each folder is
// opened without following a link and read through its open handle, so swapping
// a folder for a link midway can never lead the removal out of the tree. A link
// is removed as a link. A folder's files go first, then its sub-folders depth
// first, the folder last. Nothing at path is no failure: complete() is true.
// The walk holds two handles and no call stack however deep the tree goes.
RemovalResult RemoveTree(const QString &path, const RemovalChecks &checks = {});

// Whether RemoveTree could remove everything at path as it stands now, as far as
// a look can tell: no entry marked immutable or append-only, no folder of another
// file system mounted inside, and for a user other than root every folder open to
// changes and no sticky folder in the way. Nothing is changed; nothing at path is
// removable. A look, not a promise: the disk may change after it.
bool TreeRemovable(const QString &path, const RemovalChecks &checks = {});

// Tests only: called with each entry's path after the walk has looked at it and
// before it is removed or opened, so a test can change it at that very moment.
void SetRemoveTreeHook(std::function<void(const QString &path)> hook);
// Tests only: called with an entry's path just before the removal takes it away,
// and when TreeRemovable looks at it; a result other than 0 makes the entry
// refuse its removal (it stays) and TreeRemovable answer false. An empty
// function ends the injection.
void SetRemoveTreeFault(std::function<int(const QString &path)> fault);
