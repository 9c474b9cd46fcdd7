/*
 * Builds and measures chains of nested "d" folders through directory handles, so no path string
 * grows with depth, and sets up tight conditions for walking them. Each step opens the next level
 * relative to the current handle and then closes the current one, so at most one folder handle is
 * held at a time. RunOnSmallStack and FewHandles limit the stack and the number of open handles
 * while a test runs.
 */
#include "DeepTree.h"

#include <QDir>
#include <QFile>

#include <pthread.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

bool MakeFolderChain(const QString &folder, int depth, const QByteArray &bottom)
{
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; fd >= 0 && level < depth; ++level) {
        // mkdirat fails when "d" already exists, which ends the chain with false.
        const int inner = ::mkdirat(fd, "d", 0755) == 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
        ::close(fd);
        fd = inner;
    }
    if (fd < 0)
        return false;
    // O_EXCL makes an existing "bas.txt" a failure; with depth 0 the file is made in folder
    // itself.
    const int file = ::openat(fd, "bas.txt", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ::close(fd);
    if (file < 0)
        return false;
    const bool written = ::write(file, bottom.constData(), size_t(bottom.size())) == bottom.size();
    // A short write and a failed close both count as failure.
    return ::close(file) == 0 && written;
}

int FolderChainDepth(const QString &folder, QByteArray *bottom)
{
    int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int depth = 0;
    for (;;) {
        // O_NOFOLLOW stops the count at a symbolic link named "d" instead of following it.
        const int inner = fd >= 0 ? ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        if (inner < 0)
            break;
        ::close(fd);
        fd = inner;
        ++depth;
    }
    if (bottom) {
        *bottom = "<missing>";
        const int file = fd >= 0 ? ::openat(fd, "bas.txt", O_RDONLY | O_CLOEXEC) : -1;
        if (file >= 0) {
            QFile f;
            // QFile leaves a handle it was given open by default, so the handle is closed here.
            if (f.open(file, QIODevice::ReadOnly))
                *bottom = f.readAll();
            ::close(file);
        }
    }
    if (fd >= 0)
        ::close(fd);
    return depth;
}

namespace {

void *runWork(void *work)
{
    (*static_cast<const std::function<void()> *>(work))();
    return nullptr;
}

} // namespace

void RunOnSmallStack(const std::function<void()> &work)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 64 * 1024);
    pthread_t thread;
    // work is passed by address; the join keeps the caller waiting until the thread ends, so the
    // object outlives its use. If the thread cannot be created, work does not run.
    if (pthread_create(&thread, &attr, runWork, const_cast<std::function<void()> *>(&work)) == 0)
        pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

FewHandles::FewHandles(int spare)
{
    getrlimit(RLIMIT_NOFILE, &m_saved);
    // Counts the handles now open through /proc/self/fd. With 12 held and spare 5, the soft limit
    // becomes 17, while the hard limit is kept.
    const int held = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    rlimit l = m_saved;
    l.rlim_cur = rlim_t(held + spare);
    setrlimit(RLIMIT_NOFILE, &l);
}

FewHandles::~FewHandles()
{
    setrlimit(RLIMIT_NOFILE, &m_saved);
}

} // namespace TestSupport
