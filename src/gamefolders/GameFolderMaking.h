#pragma once

#include "platform/FolderItem.h"
#include "platform/FolderIdentity.h"

#include <QString>

#include <functional>

// What the OK of the game-name dialog does on disk: a new game, a copy of the
// current one or the current one renamed, after the name was tested against the
// games folder and the items beside it. Plain work over plain data; the dialog
// shows the outcome.
namespace GameFolderMaking {

struct Request
{
    QString mode;          // the mode letter: "+" new, "d" duplicate, "r" rename
    QString name;          // the cleaned name, stored form
    QString typed;         // the name field's text, quoted in the reasons
    QString currentGame;   // the current game's name (GameNameOf), "" when none
    FolderItem gamesFolder;
    // The current game's folder as the dialog found it when it opened: a copy or a
    // rename acts on that folder only.
    FolderIdentity shownCurrent;
};

struct Result
{
    bool ok = false;
    // Put after the failure message: "" or a line end, a line of one space, a
    // line end and the reason.
    QString reason;
    // An impossible mode letter: the developer alert's detail, "" otherwise.
    QString developerDetail;
};

// Tests 1 to 4, then the mode's work. Every failure leaves the disk as it was:
// no partial game is left anywhere, and a rename never replaces an entry.
Result BtnOkVal(const Request &request);

// The current game's folder as the game list shows it, for Request::shownCurrent.
FolderIdentity ShownCurrentFolder(const FolderItem &gamesFolder, const QString &currentGame);

// Tests: the steps a fault can be injected at, and the hook that fails the step
// with the errno it returns (0 lets it run). An empty function ends the injection.
enum class Step { MakeGame, MakeCards, Rename };
void SetFaultHook(std::function<int(Step)> hook);

} // namespace GameFolderMaking
