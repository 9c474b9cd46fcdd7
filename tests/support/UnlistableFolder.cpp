/*
 * Makes a folder unlistable: mode 0311 takes away read permission, the capabilities that bypass it
 * are dropped from the effective set, and an opendir probe decides whether the folder really is
 * unlistable.
 */
#include "UnlistableFolder.h"

#include <QFile>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TestSupport {

namespace {

constexpr unsigned ReadAnyFolder = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Takes the powers out of the thread's effective set, or puts them back (they stay
// permitted, so they can come back).
bool setReadAnyFolder(bool on)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // Only bits also in the permitted set come back, so a process without them never gains them.
    data[0].effective = on ? (data[0].effective | (data[0].permitted & ReadAnyFolder))
                           : (data[0].effective & ~ReadAnyFolder);
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

UnlistableFolder::UnlistableFolder(const QString &path)
    : m_path(path)
{
    // When chmod fails, active stays false and no capability is touched; the destructor still sets
    // mode 0755.
    if (::chmod(QFile::encodeName(path).constData(), 0311) != 0)
        return;
    m_powersDropped = setReadAnyFolder(false);
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    m_active = dir == nullptr;
    if (dir)
        ::closedir(dir);
}

UnlistableFolder::~UnlistableFolder()
{
    if (m_powersDropped)
        setReadAnyFolder(true);
    ::chmod(QFile::encodeName(m_path).constData(), 0755);
}

} // namespace TestSupport
