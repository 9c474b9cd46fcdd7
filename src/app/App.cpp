#include "app/App.h"

namespace App {

void ResetState()
{
    DossJeux = FolderItem();
    ThrPt1.clear();
    DerEltSelect = FolderItem();
    EcrFdpi = 1;
    FormTxtCtext = QStringLiteral("\t\t\t\t\t");
}

} // namespace App
