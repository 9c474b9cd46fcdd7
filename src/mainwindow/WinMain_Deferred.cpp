// The main window's deferred actions: commands written into App::ThrPt1 and run by
// the action timer TimerAct outside the event that asked for them.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/ActionTimer.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/DeferredAction.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"

namespace DeferredAction {

void PostRebuildGameList(WinMain &window)
{
    Fncts::DrapMenu = false;
    Fncts::AinitProg = false;
    App::EnableMenuBoutons();
    App::ThrPt1 = RebuildGameList;
    window.TimerAct()->setPeriod(Period);
    window.TimerAct()->setRunMode(ActionTimer::RunMode::Single);
}

} // namespace DeferredAction

void WinMain::TimerAct_Action(ActionTimer *timer)
{
    using namespace DeferredAction;
    // A dialog of the utility module is up: try again later, the command stays.
    if (Fncts::DrapDiagBox) {
        timer->setPeriod(DialogRetryPeriod);
        timer->setRunMode(ActionTimer::RunMode::Single);
        return;
    }
    const Command command = Parse(App::ThrPt1);
    if (command != Command::RotationProgress && timer->period() != Period) {
        timer->setPeriod(Period);
        timer->setRunMode(ActionTimer::RunMode::Off);
    }
    switch (command) {
    case Command::RebuildGameList:
        Fncts::DrapMenu = true;
        Fncts::AinitProg = true;
        FairePopJeux(IsUsableGamesFolder(App::DossJeux));
        App::ThrPt1.clear();
        break;
    case Command::RotationProgress:
        ShowRotationProgress();
        break;
    case Command::RotationEnd:
        PivotImgB();
        break;
    case Command::Unknown:
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, UnknownCommandDetail(App::ThrPt1));
        break;
    }
}
