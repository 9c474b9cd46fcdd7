#pragma once

#include <functional>

// How the shell's dialogs run their handlers; the rest of their kit is
// controls/DialogLayout.h.
namespace DialogLayout {

// Runs a handler of a dialog: a failure is told to the user and the event ends
// normally.
void RunGuarded(const char *handler, const std::function<void()> &f);

} // namespace DialogLayout
