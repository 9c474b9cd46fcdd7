#pragma once

#include <QString>

namespace TestSupport {

// While it lives, the folder at path can be entered and its items reached by name,
// but it can't be listed (mode 0311). Root, who reads any folder, has that power
// set aside meanwhile, in the calling thread. active() tells whether the folder
// really can't be listed; the test skips otherwise.
class UnlistableFolder
{
public:
    explicit UnlistableFolder(const QString &path);
    ~UnlistableFolder();
    UnlistableFolder(const UnlistableFolder &) = delete;
    UnlistableFolder &operator=(const UnlistableFolder &) = delete;

    bool active() const { return m_active; }

private:
    QString m_path;
    bool m_powersDropped = false;
    bool m_active = false;
};

} // namespace TestSupport
