#pragma once

// The few jobs that need a heavy library (playing sounds, ImageMagick) live in
// modules of their own, loaded at their first use: start-up then maps none of
// those libraries.
namespace LoadableModule {

// The entry point `symbol` of module `name` (libvambrolith_<name>.so, beside the
// program or else in the build folder), or nullptr when it can't be loaded. A
// module is loaded once and stays; safe from any thread.
void *Entry(const char *name, const char *symbol);

} // namespace LoadableModule
