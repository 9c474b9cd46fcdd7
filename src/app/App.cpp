#include "app/App.h"

namespace App {

void EnableMenuBoutons()
{
}

void ResetState()
{
    DossJeux = FolderItem();
    ThrPt1.clear();
    EcrFdpi = 1;
}

} // namespace App
