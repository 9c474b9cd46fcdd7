// The game list, the game and card selections and the keyboard navigation of the
// main window.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "gamefolders/GameNameRequest.h"
#include "gamefolders/WinNomDossJeu.h"
#include "library/CardListKeys.h"
#include "library/GamePopupRows.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/DeferredAction.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_TextForms.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

QString popupJeuxAlert(const QString &detail)
{
    return QStringLiteral("PopupJeux.Change\n") + detail;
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
    list->addRows(rows.leadRows);
    list->addSeparator();
    list->addRows(rows.actionRows);
    list->setSelectedRowIndex(rows.selected);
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

    if (!Fncts::AinitProg) {
        prefixCheck();
        MemPopJInd = qint16(i);
        return;
    }
    if (!VrifCartesSauvees()) {
        prefixCheck();
        KeepRow(list, MemPopJInd, m_keepingGameRow);
        return;
    }

    const GamePopupRows::RowKind kind = GamePopupRows::kindOf(i, count);
    if (kind == GamePopupRows::RowKind::GameOrPrompt) {
        MemPopJInd = qint16(i);
        const QString rowText = Fncts::MenuLabEt(list->rowTextAt(i), false, Fncts::MenuLabEtGameList);
        bool alertsOn = false;
        if (GamePopupRows::isPromptRow(rowText)) {
            NomJeuCour.clear();
        } else if (!GamePopupRows::sameGame(rowText, NomJeuCour)) {
            NomJeuCour = rowText;
            alertsOn = true;
        }
        FairePopCartes(IsUsableGamesFolder(App::DossJeux), alertsOn, QString(),
                       qint16(PopupCartes()->selectedRowIndex()));
        return;
    }

    prefixCheck();
    const GameListLabels labels = GameListLabels::current();
    const QString nameBefore = kind == GamePopupRows::RowKind::Relist ? QStringLiteral(":") : NomJeuCour;
    if (kind != GamePopupRows::RowKind::Stray) {
        const QString label = GamePopupRows::labelOf(kind, labels);
        const QString rowText = list->rowTextAt(i);
        if (rowText.compare(label, Qt::CaseInsensitive) != 0)
            Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                                  popupJeuxAlert(rowText + QStringLiteral(" \u2260 ") + label));
    }

    switch (kind) {
    case GamePopupRows::RowKind::New:
        App::ThrPt1 = GameNameRequest::New();
        ShowGameNameDialog();
        break;
    case GamePopupRows::RowKind::Duplicate:
        App::ThrPt1 = GameNameRequest::Duplicate(NomJeuCour);
        ShowGameNameDialog();
        break;
    case GamePopupRows::RowKind::Rename:
        App::ThrPt1 = GameNameRequest::Rename(NomJeuCour);
        ShowGameNameDialog();
        break;
    case GamePopupRows::RowKind::Delete:
        SupprimJeuCcour();
        break;
    case GamePopupRows::RowKind::Relist:
        break;
    case GamePopupRows::RowKind::Stray:
    case GamePopupRows::RowKind::GameOrPrompt:
        Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                              popupJeuxAlert(QStringLiteral("Me.SelectedRowIndex = ") + QString::number(i)
                                             + QStringLiteral("\nMe.RowCount = ") + QString::number(count)));
        break;
    }

    // Letter case counts: two games may differ only by it.
    if (!GamePopupRows::sameGame(nameBefore, NomJeuCour)) {
        DeferredAction::PostRebuildGameList(*this);
        return;
    }
    if (MemPopJInd >= 0 && MemPopJInd < list->rowCount())
        list->setSelectedRowIndex(MemPopJInd);
}

void WinMain::ShowGameNameDialog()
{
    if (const std::optional<QString> made = WinNomDossJeu::Ask(App::ThrPt1, App::DossJeux, NomJeuCour, this))
        NomJeuCour = *made;
}

void WinMain::KeepRow(PopupList *list, int row, bool &keeping)
{
    if (row < 0 || row >= list->rowCount())
        return;
    // Going back to the row the user stays on: no second question, nothing reloaded.
    QScopedValueRollback<bool> guard(keeping, true);
    list->setSelectedRowIndex(row);
}
