#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as the system has them: bytes, usually UTF-8 but not always (an
// archive made on another system may hold Latin-1 names). A name is carried in a
// QString without loss: its well-formed UTF-8 decoded, and each byte that is not
// part of a well-formed sequence kept as the lone surrogate U+DC00 + byte, so
// encoding gives the very bytes back and the item can still be reached.
namespace NativeName {

QString Decode(QByteArrayView bytes);
QByteArray Encode(const QString &name);

// Whether the name holds bytes that are not UTF-8.
bool HoldsForeignBytes(QStringView name);

// The name as a reader sees it: each byte that is not UTF-8 shown as U+FFFD.
QString Readable(const QString &name);

// The name as text a UTF-8 file can hold: each byte that is not UTF-8 written as
// marker and its two upper-case hex digits, everything else unchanged; a name with
// no such byte comes out as it is. For a marker the names never hold.
QString Escaped(const QString &name, const QString &marker);
// Back: each marker followed by the two hex digits of a byte 80 to FF becomes that
// byte; the rest stays as it is.
QString Unescaped(const QString &text, const QString &marker);

} // namespace NativeName
