#pragma once

#include <functional>

// The application's secondary windows, each shown modally without a parent; the
// call returns once the window has closed.
namespace App {

// The preferences dialog WinPrefs.
void ShowWinPrefs();
// The About window WinInfos.
void ShowWinInfos();

// Until a window exists, its function above runs its stand-in when one is set:
// tests act there as the user would in the window.
inline std::function<void()> WinPrefsStandIn;
inline std::function<void()> WinInfosStandIn;

} // namespace App
