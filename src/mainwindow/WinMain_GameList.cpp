// The game list, the game and card selections and the keyboard navigation of the
// main window.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "library/CardListKeys.h"
#include "library/GamePopupRows.h"
#include "library/GamesFolderListing.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_TextForms.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <optional>

namespace {

QString popupJeuxAlert(const QString &detail)
{
    return QStringLiteral("PopupJeux.Change\n") + detail;
}

// The command of an action row; none for a game, the prompt or a stray row.
std::optional<WinMain::GameFolderCommand> commandOfRow(GamePopupRows::RowKind kind)
{
    using Command = WinMain::GameFolderCommand;
    switch (kind) {
    case GamePopupRows::RowKind::New:
        return Command::New;
    case GamePopupRows::RowKind::Duplicate:
        return Command::Duplicate;
    case GamePopupRows::RowKind::Rename:
        return Command::Rename;
    case GamePopupRows::RowKind::Delete:
        return Command::Delete;
    case GamePopupRows::RowKind::Relist:
        return Command::Rebuild;
    case GamePopupRows::RowKind::GameOrPrompt:
    case GamePopupRows::RowKind::Stray:
        break;
    }
    return std::nullopt;
}

} // namespace

void WinMain::FairePopJeux(bool folderOk)
{
    PopupList *list = PopupJeux();
    list->removeAllRows();

    QStringList names;
    if (folderOk)
        names = ListGameNames(App::DossJeux);
    const GameListLabels labels = GameListLabels::current();
    const GamePopupRows rows = GamePopupRows::build(folderOk, names, NomJeuCour, labels);

    // The message comes while the list is empty.
    if (rows.notice != GamePopupRows::Notice::None) {
        const QString message = rows.notice == GamePopupRows::Notice::FolderUnusable
                                    ? Localisation::Txt_DabSelDossCG()
                                    : Localisation::Txt_CreerUnJeuC();
        Fncts::OkAlert(message, 0, this);
    }

    // The list shows its texts as they are: a name holding "&" goes in unchanged.
    // All at once: the window paints when its lists are filled, not once per game.
    // Each game row carries its game's own name, which its text may only show.
    list->addRows(rows.leadRows, rows.leadNames);
    list->addSeparator();
    list->addRows(rows.actionRows);
    list->setSelectedRowIndex(rows.selected);
}

QString WinMain::GameNameOfRow(int row) const
{
    const PopupList *list = PopupJeux();
    if (row < 0 || row >= list->rowCount() || GamePopupRows::isPromptRow(list->rowTextAt(row)))
        return QString();
    return Fncts::MenuLabEt(list->rowTagAt(row), false, Fncts::MenuLabEtGameList);
}

void WinMain::PopupJeux_SelectionChanged(PopupList *list, int)
{
    if (m_keepingGameRow)
        return;
    const int i = list->selectedRowIndex();
    const int count = list->rowCount();

    const auto prefixCheck = [this] {
        if (NomJeuCour.startsWith(QLatin1Char(':'))) {
            Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                                  popupJeuxAlert(QStringLiteral("NomJeuCour shouldn't be '") + NomJeuCour
                                                 + QLatin1Char('\'')));
            NomJeuCour.remove(0, 1);
        }
    };
    // The user stays with the unsaved cards: back to the row they are on.
    const auto stay = [&] {
        prefixCheck();
        KeepRow(list, MemPopJInd, m_keepingGameRow);
    };
    const auto backToRow = [&] {
        if (MemPopJInd >= 0 && MemPopJInd < list->rowCount())
            list->setSelectedRowIndex(MemPopJInd);
    };

    if (!Fncts::AinitProg) {
        prefixCheck();
        MemPopJInd = qint16(i);
        return;
    }

    const GamePopupRows::RowKind kind = GamePopupRows::kindOf(i, count);
    if (const std::optional<GameFolderCommand> command = commandOfRow(kind)) {
        // Not rebuilt inside its own event: the action timer does it.
        const GameCommandEnd end = RunGameFolderCommand(*command, ListRebuild::Deferred, [&] {
            prefixCheck();
            const QString label = GamePopupRows::labelOf(kind, GameListLabels::current());
            const QString rowText = list->rowTextAt(i);
            if (rowText.compare(label, Qt::CaseInsensitive) != 0)
                Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                                      popupJeuxAlert(rowText + QStringLiteral(" \u2260 ") + label));
        });
        if (end == GameCommandEnd::CardsKept)
            stay();
        else if (end == GameCommandEnd::Unchanged)
            backToRow();
        return;
    }

    if (!VrifCartesSauvees()) {
        stay();
        return;
    }
    if (kind == GamePopupRows::RowKind::GameOrPrompt) {
        MemPopJInd = qint16(i);
        const QString game = GameNameOfRow(i);
        bool alertsOn = false;
        if (game.isEmpty()) {
            NomJeuCour.clear();
        } else if (!GamePopupRows::sameGame(game, NomJeuCour)) {
            NomJeuCour = game;
            alertsOn = true;
        }
        FairePopCartes(IsUsableGamesFolder(App::DossJeux), alertsOn, QString(),
                       qint16(PopupCartes()->selectedRowIndex()));
        return;
    }

    // A row of no kind (the separator): told, and the list goes back.
    prefixCheck();
    Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                          popupJeuxAlert(QStringLiteral("Me.SelectedRowIndex = ") + QString::number(i)
                                         + QStringLiteral("\nMe.RowCount = ") + QString::number(count)));
    backToRow();
}

void WinMain::KeepRow(PopupList *list, int row, bool &keeping)
{
    if (row < 0 || row >= list->rowCount())
        return;
    // Going back to the row the user stays on: no second question, nothing reloaded.
    QScopedValueRollback<bool> guard(keeping, true);
    list->setSelectedRowIndex(row);
}
