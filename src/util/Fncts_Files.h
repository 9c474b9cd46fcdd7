#pragma once

#include "platform/FolderItem.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// File-system tests and services of the utility module. An alias is a symbolic
// link; a link is never a folder and is followed only where resolution is asked.
namespace Fncts {

// A platform resource value of the item. Linux has none of these values: always
// False, the value left as it was.
bool GetFileValue(const FolderItem &item, const QString &keyName, QVariant &value);

// Linux has no packages (folders shown as one file): always False.
bool IsPackage_f(const FolderItem &item);

// A real folder that is not a package; False for a link, a file or nil.
bool IsDoss_f(const FolderItem &item);

// "." + the extension of the item's name, or "" when it has none, when the name is
// nothing but its dot and extension (".profile"), and, with foldersGiveEmpty, for
// a plain folder. "" for nil.
QString Extension_f(const FolderItem &item, bool foldersGiveEmpty);

// The item is not nil and exists (a link counts itself); with checkAlias a link
// must also lead to something that exists.
bool PasNil_Existe_Alias(const FolderItem &item, bool checkAlias);

// The same item fetched again from its parent. With resolveAliases a link gives
// its target, or nil when the target is missing.
FolderItem GetItemMoT_f(const FolderItem &item, bool resolveAliases);

// Removes a file, a link (never what it points to) or a whole folder tree through
// RemoveTree: the files of a folder first, then its subfolders depth first, the
// folder last. True when something is left, the removal was stopped or an error
// occurred; False when everything is gone. With stoppable, ArretUrg stops it and
// an error sets ArretUrg.
bool RemoveFileOrFolder(const FolderItem &item, bool stoppable);

// Shows the item in the file manager (its folder's window); the root folder is
// opened itself. Nothing for nil.
void RevealEltFinder(const FolderItem &item);

// The folder that holds the program's executable file.
FolderItem RetDossCetApp();

// Whether a dragged item is accepted: a link gets aliasAnswer, a folder
// folderAnswer; then ".*" in the list accepts every file, a file without
// extension is refused, and otherwise its extension must be in the list
// (letter case ignored).
bool RetAcceptFilDrop(bool isFolder, bool isAlias, const QString &extension, bool folderAnswer,
                      bool aliasAnswer, const QStringList &acceptedExtensions);

} // namespace Fncts
