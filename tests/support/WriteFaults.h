#pragma once

#include <QtGlobal>

#include <sys/resource.h>

// A way to make a write fail when the tests run as root, who ignores permissions.
// (OutsideMarker::snapshot tells whether a failure changed nothing.)
namespace WriteFaults {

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
