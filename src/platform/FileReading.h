#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Reading a file the user or a game folder gives: only a regular file is opened, so
// a named pipe, a socket or a device carrying a card's name can never block the
// editor or feed it without end; a file too large to be held is refused before any
// of it is read.
namespace FileReading {

// More than any card, backdrop or preferences file: such a file is refused unread.
inline constexpr qint64 MaxFileBytes = qint64(512) << 20;

enum class Result { Ok, Failed, NotAFile, TooLarge };

// Whether a link at the path is followed. A game's own files are read as they were
// looked at: a link put in a file's place since is not a file (NotAFile).
enum class Links { Follow, NotFollowed };

// Opens the file at path read-only into file (closed first). A name that is not
// UTF-8 is reached by its own bytes.
Result Open(QFile &file, const QString &path, Links links = Links::Follow);

// The whole file, as Open() allows it. When a read fails midway (Failed), bytes
// keeps what was read before the failure; otherwise it is empty unless Ok.
Result ReadAll(const QString &path, QByteArray &bytes, Links links = Links::Follow);

} // namespace FileReading
