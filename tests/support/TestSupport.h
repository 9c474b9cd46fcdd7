#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestSupport {

// Writes bytes to path, creating the folders on the way; fails the test on error.
bool WriteFile(const QString &path, const QByteArray &bytes = QByteArray());
// Creates the folder and its parents.
bool MakeFolder(const QString &path);
// Creates a symbolic link at linkPath pointing to target.
bool MakeLink(const QString &target, const QString &linkPath);
// The bytes of the file at path; "<missing>" when it can't be read, so that a
// missing file never passes for an empty one.
QByteArray ReadFile(const QString &path);
// Whether something is at path, a dangling link included.
bool Present(const QString &path);
// Whether a file dialog given the name filter "Label (*.a *.b)" lists fileName.
bool NameFilterTakes(const QString &nameFilter, const QString &fileName);

// For names that are not UTF-8, the path given as the system's bytes: a file, a
// folder (its parent must exist), and the names in a folder, sorted.
bool WriteRawFile(const QByteArray &path, const QByteArray &bytes = QByteArray());
bool MakeRawFolder(const QByteArray &path);
QList<QByteArray> RawEntries(const QByteArray &folder);

} // namespace TestSupport
