#pragma once

#include <QString>

namespace TestSupport {

// Makes the file at path impossible to remove, as a locked file is: immutable for root
// (who ignores permissions), its folder read-only for everyone else. False when this
// machine's file system can't do it; the test then skips.
bool makeUndeletable(const QString &path);
// Undoes makeUndeletable so the temporary folder can be cleaned up.
void makeDeletable(const QString &path);

} // namespace TestSupport
