#pragma once

#include "platform/FolderItem.h"

#include <QStringList>

// The games of a games folder: the display names of its visible plain folders (links
// and files left out), in the folder's order. One beep for each entry that vanished
// while it was read; events run after each entry.
QStringList ListGameNames(const FolderItem &gamesFolder);
