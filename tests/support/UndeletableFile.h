#pragma once

#include <QString>

namespace TestSupport {

// Makes the file at path impossible to remove, as a locked file is: immutable for root
// (who ignores permissions), its folder read-only for everyone else. False when this
// machine's file system can't do it; the test then skips.
bool MakeUndeletable(const QString &path);
// Undoes MakeUndeletable so the temporary folder can be cleaned up.
void MakeDeletable(const QString &path);

} // namespace TestSupport
