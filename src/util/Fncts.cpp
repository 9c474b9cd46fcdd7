/*
 * Puts the utility module's program-wide flags and shared values back to their start values, and
 * calls the sounds module's ResetPlayT.
 */
#include "util/Fncts.h"

#include "util/Fncts_Sounds.h"

namespace Fncts {

void ResetModuleState()
{
    DrapMenu = false;
    AinitProg = false;
    DrapDiagBox = false;
    ArretUrg = false;
    FnctsPivImgNbre = 0;
    DefAppEncod.reset();
    AlocaleProg.reset();
    DossierPref = FolderItem();
    TexteVerMaJ.clear();
    AlertVerAjour = false;
    AffHelpTag = false;
    ResetPlayT();
}

} // namespace Fncts
