#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <sys/resource.h>

// Ways to make a write fail when the tests run as root, who ignores permissions,
// and a way to see that a failure changed nothing.
namespace WriteFaults {

// Every entry under folder, by path relative to it: a file's bytes, "-> target"
// for a link (never followed), "/" for a folder. Two equal snapshots mean the
// folder is byte for byte as it was.
QMap<QString, QByteArray> snapshot(const QString &folder);

// Holds the process's file-size limit at bytes for its lifetime, with SIGXFSZ
// ignored, so that writing past it fails with EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    struct rlimit m_saved;
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace WriteFaults
