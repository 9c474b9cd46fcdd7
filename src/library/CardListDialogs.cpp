#include "library/CardListDialogs.h"

#include "library/CardListTexts.h"
#include "platform/NativeName.h"
#include "platform/RemoveTree.h"
#include "texts/Localisation.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

#include <QDir>

bool ContinueChecksAlert(const QString &text, QWidget *window)
{
    Fncts::BeepNbT(1);
    // Escape dismisses the alert as "Ok" does: silencing the batch is a choice of its own.
    const qint16 answer = Fncts::MyDialogBox(
        text + QLatin1Char('\n') + QLatin1Char(' ') + Localisation::Txt_ContinuVerif(), QString(),
        Localisation::Btn_Ok(), Localisation::Btn_NePlusAlert(), QString(), 0, window, true,
        Fncts::SafeAnswer::Action);
    return answer == Fncts::DialogBoxAction;
}

bool ContinueChecksAlerts::continueChecks(const CheckProblem &problem)
{
    return ContinueChecksAlert(CheckProblemText(problem), m_window);
}

void OfferRejectRemovals(const FolderItem &folder, const FolderIdentity &seen, const QStringList &names,
                         QWidget *window)
{
    for (const QString &name : names) {
        Fncts::BeepNbT(1);
        const QString message = Fncts::FillMarks(Localisation::Txt_SurEffFich(), { NativeName::Readable(name) })
            + QStringLiteral("\n \n") + Localisation::Txt_FichNonConform();
        const qint16 answer = Fncts::MyDialogBox(message, QString(), Localisation::Btn_Supp(),
                                                 Localisation::Btn_NePasSupp(), QString(), 0, window, true,
                                                 Fncts::SafeAnswer::Cancel);
        if (answer != Fncts::DialogBoxAction)
            continue;
        // Not resolved: a refused link goes, its target stays.
        const FolderItem item = folder.child(name);
        // Gone since the scan: an entry whose name differs only in letter case or
        // form is another item, not the one the user agreed to lose.
        if (!item.isNull() && item.name() != name)
            continue;
        RemovalChecks checks;
        checks.parent = seen;
        if (item.isNull() || !RemoveTree(item.path(), checks).complete())
            Fncts::OkAlert(Localisation::Txt_Supress_Imposs(), 1, window);
    }
}

bool CreateMissingCardsFolder(const FolderItem &cards, QWidget *window)
{
    if (!cards.exists())
        QDir().mkdir(cards.path());
    if (Fncts::IsDoss_f(cards))
        return true;
    Fncts::OkAlert(Localisation::Txt_DossCartesExistePas(), 1, window);
    return false;
}
