#include "gamefolders/GameFolderMaking.h"

#include "library/GamesFolderListing.h"
#include "library/NameOrder.h"
#include "platform/FolderCalls.h"
#include "platform/RemoveTree.h"
#include "platform/TreeCopy.h"
#include "texts/Localisation.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_TextForms.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace GameFolderMaking {

namespace {

std::function<int(Step)> &faultHook()
{
    static std::function<int(Step)> hook;
    return hook;
}

// Whether the step may run: no fault injected at it.
bool mayRun(Step step)
{
    const auto &hook = faultHook();
    const int error = hook ? hook(step) : 0;
    if (error)
        errno = error;
    return error == 0;
}

// Whether an entry of folder bears name, letter case and Unicode form ignored: on
// Linux "cartes" beside "Cartes" would be two games, and the window would show one
// while saving into the other.
bool standsIn(const QList<FolderItem> &items, const QString &name)
{
    return std::any_of(items.cbegin(), items.cend(),
                       [&](const FolderItem &item) { return SameNameAnyCase(item.name(), name); });
}

QString reasonForm(const QString &text, const QString &quoted)
{
    return QStringLiteral("\n \n") + Fncts::FillMarks(text, { quoted });
}

// The new game's folder with its empty "Cartes"; nothing is left when either fails.
bool makeNewGame(const FolderItem &games, const QString &name)
{
    const FolderCalls::Handle dir = FolderCalls::OpenFolder(games.path());
    if (!dir.valid())
        return false;
    if (!mayRun(Step::MakeGame) || !FolderCalls::MakeFolder(dir.get(), name))
        return false;
    FolderIdentity game;
    bool made = false;
    {
        const FolderCalls::Handle gameDir = FolderCalls::OpenChildFolder(dir.get(), name);
        if (gameDir.valid()) {
            game = FolderIdentity::ofHandle(gameDir.get());
            made = mayRun(Step::MakeCards) && FolderCalls::MakeFolder(gameDir.get(), QStringLiteral("Cartes"));
        }
    }
    if (!made) {
        // Only the folder this call made, in the folder it was made in.
        RemovalChecks checks;
        checks.parent = FolderIdentity::ofHandle(dir.get());
        checks.item = game;
        if (game.valid)
            RemoveTree(games.path() + QLatin1Char('/') + name, checks);
    }
    return made;
}

// Renames the folder seen to name in its own folder, never onto an entry that
// appeared meanwhile.
bool renameGame(const FolderItem &current, const FolderIdentity &seen, const QString &name)
{
    const FolderCalls::Handle dir = FolderCalls::OpenFolder(current.parent().path());
    return dir.valid() && FolderCalls::FolderIn(dir.get(), current.name()) == seen && mayRun(Step::Rename)
        && FolderCalls::Rename(dir.get(), current.name(), name, RENAME_NOREPLACE);
}

} // namespace

FolderIdentity ShownCurrentFolder(const FolderItem &gamesFolder, const QString &currentGame)
{
    const FolderItem shown = ShownGameFolder(gamesFolder, currentGame);
    return shown.isNull() ? FolderIdentity() : FolderIdentity::of(shown.path());
}

Result BtnOkVal(const Request &r)
{
    Result result;
    const bool newGame = r.mode == QLatin1String("+");
    bool flag = !r.name.isEmpty() && Fncts::PasNil_Existe_Alias(r.gamesFolder, true);
    // Nil for a games folder at the root: nothing stands beside it.
    const FolderItem beside = r.gamesFolder.parent();
    // Read once, for both names asked about.
    const QList<FolderItem> besideItems = flag && !beside.isNull() ? beside.children() : QList<FolderItem>();
    const QString current = Fncts::Naff(r.currentGame, false, true);
    if (flag && !newGame) {
        if (current.isEmpty()) {
            flag = false;
        } else if (standsIn(besideItems, current)) {
            result.reason = reasonForm(Localisation::Txt_NomJeuReserv(), ShownGameName(r.currentGame));
            flag = false;
        }
    }
    if (flag && standsIn(besideItems, r.name)) {
        result.reason = reasonForm(Localisation::Txt_NomJeuReserv(), r.typed);
        flag = false;
    }
    const FolderItem games = r.gamesFolder.resolved();
    if (flag && standsIn(games.children(), r.name)) {
        result.reason = reasonForm(Localisation::Txt_JeuExistDeja(), r.typed);
        flag = false;
    }
    if (!flag)
        return result;

    if (newGame) {
        result.ok = makeNewGame(games, r.name);
    } else if (r.mode == QLatin1String("d") || r.mode == QLatin1String("r")) {
        // Exactly the folder the list showed, still the one seen when the dialog opened.
        const FolderItem shown = ShownGameFolder(r.gamesFolder, r.currentGame);
        if (shown.isNull() || !(FolderIdentity::of(shown.path()) == r.shownCurrent)) {
            result.ok = false;
        } else if (r.mode == QLatin1String("d")) {
            TreeCopy::Checks checks;
            checks.source = r.shownCurrent;
            result.ok = TreeCopy::CopyTree(shown.path(), shown.parent().path(), r.name, checks).ok;
        } else {
            result.ok = renameGame(shown, r.shownCurrent, r.name);
        }
    } else {
        result.developerDetail = QStringLiteral("WinNomDossJeu Butt Ok : App.ThrPt1 = '") + r.mode + QLatin1Char('\'');
    }
    return result;
}

void SetFaultHook(std::function<int(Step)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace GameFolderMaking
