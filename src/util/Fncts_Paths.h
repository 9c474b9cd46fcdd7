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
//
// A name that is not UTF-8 has two forms in a path text: shown, each such byte as
// U+FFFD, for the user to read; stored, each such byte as ForeignByteMark and its
// two hex digits and the name otherwise as it is on disk (not normalised), for a
// UTF-8 file from which the very item must be found again.
namespace Fncts {

// A display-form name never holds ":", and a path text with an empty name names
// nothing: "::" and two upper-case hex digits 80 to FF stand for one byte that is
// not UTF-8.
inline const QString ForeignByteMark = QStringLiteral("::");

enum class PathForm { Shown, Stored };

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
// "" for nil. The volume's name is always in shown form: a stored text never
// begins with ":", which marks a location relative to the program's folder.
QString AbsPath_f(const FolderItem &item, bool trailingColon, PathForm form = PathForm::Shown);

// The item a path text names, or nil. Among volumes of the same name the first
// that holds the item wins; when none does, the first that holds its folders (the
// item returned then does not exist). The last name is resolved when it is a link
// and resolveAlias is set. Reads the stored form; a text without "::" reads as the
// shown form always did. A name holding bytes that are not UTF-8 is looked up
// exactly as it stands.
FolderItem GetFitemAbsPath(const QString &pathText, bool resolveAlias);

// toDisplay: every ":" becomes "/", each byte that is not UTF-8 is shown as U+FFFD,
// then form C when normalise is set. Otherwise
// the stored form: every "/" becomes ":".
QString Naff(const QString &name, bool toDisplay, bool normalise);

// The display form of a name that leads back to it: as Naff shows it, except that
// a name holding bytes that are not UTF-8 keeps them and is not normalised.
QString LosslessName(const QString &name);

// Unicode normalisation: 0 form D, 1 form KD, 2 form C, 3 form KC, -128 form C;
// any other code leaves the text as it is.
QString NrmStgEnc(const QString &text, qint32 formCode);

} // namespace Fncts
