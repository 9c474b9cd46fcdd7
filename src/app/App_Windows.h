#pragma once

// The application's secondary windows, each shown modally without a parent; the
// call returns once the window has closed.
namespace App {

// The preferences dialog WinPrefs.
void ShowWinPrefs();
// The About window WinInfos.
void ShowWinInfos();

} // namespace App
