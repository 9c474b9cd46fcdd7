#pragma once

// The application's secondary windows, each shown modally; the call returns once
// the window has closed. Each showing is a fresh window, filled at its opening.
namespace App {

// The preferences dialog WinPrefs, placed over the main window.
void ShowWinPrefs();
// The About window WinInfos.
void ShowWinInfos();

} // namespace App
