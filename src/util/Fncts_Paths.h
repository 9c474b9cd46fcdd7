#pragma once

#include "platform/FolderItem.h"

#include <QList>
#include <QString>

#include <optional>

// Path texts and name forms of the utility module.
//
// A path text names a file or folder as "Volume:folder:…:name", each name in
// display form (":" shown as "/", Unicode form C), with one trailing ":" for a
// folder when asked. The root folder "/" is the start-up disk "Disque"; a volume
// mounted under /media, /run/media or /mnt is named after its mount folder, so a
// removable disk is found again wherever it gets mounted.
namespace Fncts {

struct Volume
{
    QString name;     // as the system reports it (stored form)
    QString rootPath; // absolute path of the mount folder
    bool visible = true;
    bool readable = true;
};

// The mounted volumes in order, index 0 the start-up disk.
QList<Volume> Volumes();
// Replaces the list of mounted volumes (tests); nullopt goes back to the real one.
void SetVolumes(std::optional<QList<Volume>> volumes);

// The path text of an item; with trailingColon a folder's text ends with ":".
// "" for nil.
QString AbsPath_f(const FolderItem &item, bool trailingColon);

// The item a path text names, or nil. Among volumes of the same name the first
// that holds the item wins; when none does, the first that holds its folders (the
// item returned then does not exist). The last name is resolved when it is a link
// and resolveAlias is set.
FolderItem GetFitemAbsPath(const QString &pathText, bool resolveAlias);

// toDisplay: every ":" becomes "/", each byte that is not UTF-8 is shown as U+FFFD,
// then form C when normalise is set. Otherwise
// the stored form: every "/" becomes ":".
QString Naff(const QString &name, bool toDisplay, bool normalise);

// Unicode normalisation: 0 form D, 1 form KD, 2 form C, 3 form KC, -128 form C;
// any other code leaves the text as it is.
QString NrmStgEnc(const QString &text, qint32 formCode);

} // namespace Fncts
