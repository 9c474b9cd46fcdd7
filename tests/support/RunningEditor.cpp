/*
 * Sets up the started program: the game file first, then the window and its opening, and only then
 * a cleared seam record and handler tracing.
 */
#include "RunningEditor.h"

#include "CardFileFixtures.h"

#include "app/App_Menus.h"
#include "controls/PopupList.h"
#include "util/HandlerRun.h"

RunningEditor::RunningEditor()
{
    // When the game can't be written, w stays null.
    if (!makeGame(home))
        return;
    w = std::make_unique<WinMain>();
    App::InstallMenuBar(*w);
    w->RunOpening();
    w->PopupCartes()->setSelectedRowIndex(4);
    box.seam.clear();
    HandlerRun::TraceLog = &trace;
}

bool RunningEditor::makeGame(const TempHome &home)
{
    return CardFileFixtures::MakeCardGame(home.documents() + QStringLiteral("/RazodAzidaDev"), QStringLiteral("Essai"),
                                          CardFileFixtures::SixteenPairs());
}

RunningEditor::~RunningEditor()
{
    // Unhooks the trace before the trace list member goes away.
    HandlerRun::TraceLog = nullptr;
}
