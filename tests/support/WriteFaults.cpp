/*
 * Lowers the file-size soft limit, with SIGXFSZ ignored, for one object's lifetime, then restores
 * both saved settings in reverse order.
 */
#include "WriteFaults.h"

#include <csignal>

namespace WriteFaults {

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_saved);
    struct rlimit limit = m_saved;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
}

} // namespace WriteFaults
