#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {

// Writes bytes to path, creating the folders on the way; fails the test on error.
bool writeFile(const QString &path, const QByteArray &bytes = QByteArray());
// Creates the folder and its parents.
bool makeFolder(const QString &path);
// Creates a symbolic link at linkPath pointing to target.
bool makeLink(const QString &target, const QString &linkPath);

} // namespace TestSupport
