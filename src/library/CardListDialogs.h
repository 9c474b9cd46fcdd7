#pragma once

#include "library/CheckAlerts.h"
#include "platform/FolderItem.h"
#include "platform/FolderIdentity.h"

#include <QStringList>

class QWidget;

// The alert of every batch of checks: one beep, then the problem text and
// "Continuer les vérifications ?" with "Ok" and "Ne plus alerter", as a sheet of
// window. True for "Ok" (go on alerting), false otherwise.
bool ContinueChecksAlert(const QString &text, QWidget *window);

// Shows the problems of the game folder checks with ContinueChecksAlert.
class ContinueChecksAlerts : public CheckAlerts
{
public:
    explicit ContinueChecksAlerts(QWidget *window) : m_window(window) {}
    bool continueChecks(const CheckProblem &problem) override;

private:
    QWidget *m_window;
};

// Offers to delete each refused item, named as stored, of folder, one question
// each ("Ne pas supprimer" is the safe answer). A folder goes with its content; a
// link is removed as a link, never what it points to. Nothing is removed unless
// folder is still the folder seen when it was read (a folder swapped for another,
// or for a link, during a question). A failed removal is told and the next offer
// follows; an item gone meanwhile is passed over.
void OfferRejectRemovals(const FolderItem &folder, const FolderIdentity &seen, const QStringList &names,
                         QWidget *window);

// Creates a missing "Cartes" item as a folder. When that fails, or a refused item
// still stands in its place, tells the user. Returns whether a usable "Cartes"
// folder is there afterwards.
bool CreateMissingCardsFolder(const FolderItem &cards, QWidget *window);
