#pragma once

#include <QByteArray>
#include <QString>

// The few jobs that need a heavy library (playing sounds, ImageMagick, web
// requests) live in modules of their own, loaded at their first use: start-up then
// maps none of those libraries.
namespace LoadableModule {

// The entry point `symbol` of module `name` (libvambrolith_<name>.so, beside the
// program or else in the build folder), or nullptr when it can't be loaded. A
// module is loaded once and stays; safe from any thread.
void *Entry(const char *name, const char *symbol);

// The file of module `name`: "libvambrolith_<name>.so".
QString FileName(const char *name);

// Tests: while one lives, module `name` counts as missing, as when its file is gone.
class MissingForTests
{
public:
    explicit MissingForTests(const char *name);
    ~MissingForTests();
    MissingForTests(const MissingForTests &) = delete;
    MissingForTests &operator=(const MissingForTests &) = delete;

private:
    QByteArray m_name;
};

} // namespace LoadableModule
