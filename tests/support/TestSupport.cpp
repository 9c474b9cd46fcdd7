/*
 * File helpers for tests: Qt-path versions that create missing parent folders, raw POSIX versions
 * that take paths as bytes so names that are not UTF-8 pass through unchanged, and a check of a
 * dialog's name filter.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

bool MakeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

bool MakeLink(const QString &target, const QString &linkPath)
{
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    return QFile::link(target, linkPath);
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool Present(const QString &path)
{
    // exists() follows links, so a dangling link is caught only by the isSymLink check.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

bool WriteRawFile(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The descriptor is closed either way, and a short write or a failed close both give false.
    const bool ok = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && ok;
}

bool MakeRawFolder(const QByteArray &path)
{
    return ::mkdir(path.constData(), 0755) == 0;
}

QList<QByteArray> RawEntries(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    // readdir returns names in no set order; sorting makes the result comparable across runs.
    std::sort(names.begin(), names.end());
    return names;
}

bool NameFilterTakes(const QString &nameFilter, const QString &fileName)
{
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    // Example: "Images (*.png *.jpg)" keeps "*.png *.jpg", chopped(1) dropping the last character
    // as the closing parenthesis; a filter with no parenthesis is split whole into patterns.
    const QString inside = open < 0 ? nameFilter : nameFilter.mid(open + 1).chopped(1);
    for (const QString &pattern : inside.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(fileName).hasMatch())
            return true;
    return false;
}

} // namespace TestSupport
