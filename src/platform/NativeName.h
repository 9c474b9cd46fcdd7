#pragma once

#include <QByteArray>
#include <QString>

// File names as the system has them: bytes, usually UTF-8 but not always (an
// archive made on another system may hold Latin-1 names). A name is carried in a
// QString without loss: its well-formed UTF-8 decoded, and each byte that is not
// part of a well-formed sequence kept as the lone surrogate U+DC00 + byte, so
// encoding gives the very bytes back and the item can still be reached.
namespace NativeName {

QString Decode(const QByteArray &bytes);
QByteArray Encode(const QString &name);

// Whether the name holds bytes that are not UTF-8.
bool HoldsForeignBytes(const QString &name);

// The name as a reader sees it: each byte that is not UTF-8 shown as U+FFFD.
QString Readable(const QString &name);

} // namespace NativeName
