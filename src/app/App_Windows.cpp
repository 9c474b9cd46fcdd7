#include "app/App_Windows.h"

namespace App {

// Neither window exists yet: their commands stay disabled (App_Menus.cpp) until
// they land here.

void ShowWinPrefs() {}

void ShowWinInfos() {}

} // namespace App
