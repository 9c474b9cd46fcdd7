#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/resource.h>

// Trees deeper than a call stack holds, and the lean conditions to walk them in.
namespace TestSupport {

// Makes a chain of depth nested folders "d" in folder (which must exist), through
// handles (the path would pass the system's limit), with a file "bas.txt" holding
// bottom at its end.
bool MakeFolderChain(const QString &folder, int depth, const QByteArray &bottom);
// How many nested folders "d" the chain in folder holds, and the bytes of the
// file "bas.txt" at its end ("<missing>" when there is none).
int FolderChainDepth(const QString &folder, QByteArray *bottom = nullptr);

// Runs work on a thread of its own with a small call stack (64 KiB), so that a
// walk that recurses once per level fails at once, and waits for it.
void RunOnSmallStack(const std::function<void()> &work);

// While it lives, the process may open only a few more handles (spare) than it
// holds now: a walk that keeps one handle per level fails with EMFILE.
class FewHandles
{
public:
    explicit FewHandles(int spare);
    ~FewHandles();
    FewHandles(const FewHandles &) = delete;
    FewHandles &operator=(const FewHandles &) = delete;

private:
    rlimit m_saved {};
};

} // namespace TestSupport
