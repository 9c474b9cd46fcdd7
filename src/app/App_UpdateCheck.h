#pragma once

// The update check's menu command; the check itself is the main window's
// (WinMain_UpdateCheck.cpp).
namespace App {

// Asks the update server for the version file, when the item is enabled.
bool AppleVMaJ_Action();

} // namespace App
