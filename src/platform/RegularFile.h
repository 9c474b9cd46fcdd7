#pragma once

#include <QString>

class QFile;

// Opens path for reading only when it is, once links are followed, a plain file.
// A named pipe would block the open or the read for ever, and a device may never
// end: an outside folder can hold either under a card's or a setting's name.
// False leaves file closed.
bool OpenRegularFile(QFile &file, const QString &path);
