// The table of the program's questions and the buttons their keys press: Return
// the default, highlighted button, Escape and closing the box the safe answer.
// A question whose action neither deletes, replaces nor rewrites what the user
// made, nor drops unsaved cards, has the action on Return and its cancel on
// Escape; an alert whose other button is a choice of its own is dismissed by
// both keys; every other question keeps both keys on its safe button. Notices
// with one button have both keys on it. Each question is asked through the
// running editor and left unanswered, which the seam takes as Escape.
#include "RunningEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_GameExchange.h"
#include "app/App_Menus.h"
#include "app/App_TextImport.h"
#include "app/App_Windows.h"
#include "app/MenuBar1.h"
#include "app/WinPrefs.h"
#include "gamefolders/WinNomDossJeu.h"
#include "mainwindow/UpdateCheck.h"
#include "util/Fncts.h"
#include "util/Fncts_UpdateCheck.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

using Button = Platform::Button;
using Trigger = std::function<void(RunningEditor &)>;
Q_DECLARE_METATYPE(Trigger)

namespace {

QString gameFolder(const RunningEditor &e)
{
    return e.home.documents() + QStringLiteral("/RazodAzidaDev/Essai");
}

QString captionOf(const Platform::MessageBoxRequest &box, Button answer)
{
    switch (answer) {
    case Button::Cancel: return box.cancelCaption;
    case Button::Alternate: return box.alternateCaption;
    case Button::Action:
    case Button::None: break;
    }
    return box.actionCaption;
}

// "Action / Cancel / Alternate", the buttons the box has.
QString buttonsOf(const Platform::MessageBoxRequest &box)
{
    QStringList shown { box.actionCaption };
    for (const QString &caption : { box.cancelCaption, box.alternateCaption })
        if (!caption.isEmpty())
            shown << caption;
    return shown.join(QStringLiteral(" / "));
}

void launchPelomira(RunningEditor &e)
{
    const QString app = e.box.path(QStringLiteral("Pelomira"));
    QVERIFY(TestSupport::WriteFile(app, "#!/bin/sh\n"));
    App::AppPlmJeu = FolderItem(app);
    App::Event_MenuBarSelected();
    FichierLancePlmJeu()->trigger();
}

void importText(RunningEditor &e, int lines)
{
    QByteArray bytes;
    for (int i = 1; i <= lines; ++i)
        bytes += "mot" + QByteArray::number(i) + "\tword" + QByteArray::number(i) + "\n";
    const QString file = e.box.path(QStringLiteral("import.txt"));
    QVERIFY(TestSupport::WriteFile(file, bytes));
    // The first game is made unordered under the proposed name; the next question is left.
    e.seam().boxAnswers.enqueue(Button::Action);
    e.seam().fileAnswers.enqueue(file);
    e.seam().windowActions.enqueue([](QWidget *window) {
        auto *d = qobject_cast<WinNomDossJeu *>(window);
        QVERIFY(d);
        d->PushButtonOk()->click();
    });
    App::ImpFichText(*e.w);
}

void showOutcome(Fncts::VerMaJ::Outcome outcome)
{
    Fncts::VerMaJ result;
    result.outcome = outcome;
    result.versionLine = QStringLiteral("v.9.9");
    result.errorText = QStringLiteral("404");
    UpdateCheck::showOutcome(result, true);
}

// The games folder button of the preferences, on a "PelomiraSupp" without its games folder.
void chooseSupportFolder(RunningEditor &e)
{
    const QString support = e.box.path(QStringLiteral("PelomiraSupp"));
    QVERIFY(TestSupport::MakeFolder(support));
    e.seam().fileAnswers.enqueue(support);
    e.seam().windowActions.enqueue([](QWidget *window) {
        auto *prefs = qobject_cast<WinPrefs *>(window);
        QVERIFY(prefs);
        prefs->PushButt_ChoiDossJeux()->click();
    });
    App::ShowWinPrefs();
}

// A stray file in "Cartes" when the card list is built: a check alert, then the
// offer to delete it.
void rebuildWithStrayFile(RunningEditor &e)
{
    QVERIFY(TestSupport::WriteFile(gameFolder(e) + QStringLiteral("/Cartes/Garde.doc"), "x"));
    e.w->FairePopCartes(true, true, QString(), -1);
}

void exportOntoItself(RunningEditor &e)
{
    const QString dest = e.box.path(QStringLiteral("export"));
    QVERIFY(TestSupport::MakeFolder(dest + QStringLiteral("/Essai")));
    e.seam().fileAnswers.enqueue(dest);
    App::ExportGame(*e.w);
}

void saveCard1(RunningEditor &e)
{
    e.w->DrapSauverCart1 = true;
    e.w->ActSauvF();
}

} // namespace

class TestQuestionKeys : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<Trigger>("ask");
        QTest::addColumn<QString>("message"); // how the question's text begins
        QTest::addColumn<QString>("buttons");
        QTest::addColumn<QString>("returnKey"); // the button Return presses
        QTest::addColumn<QString>("escapeKey"); // the button Escape and closing press
        using VerMaJ = Fncts::VerMaJ;

        // Nothing at risk: Return acts, Escape cancels.
        QTest::newRow("launch Pelomira") << Trigger(launchPelomira) << "Vous allez lancer Pelomira"
                                         << "Tester / Annuler" << "Tester" << "Annuler";
        QTest::newRow("text import") << Trigger([](RunningEditor &e) { App::ImpFichText(*e.w); })
                                     << "Vous allez importer un fichier texte"
                                     << "Non ordonné / Annuler / Ordonné" << "Non ordonné" << "Annuler";
        QTest::newRow("text import, lines left") << Trigger([](RunningEditor &e) { importText(e, 20); })
                                                 << "Il reste 4 lignes" << "Non ordonné / Annuler / Ordonné"
                                                 << "Non ordonné" << "Annuler";
        QTest::newRow("help") << Trigger([](RunningEditor &) { App::AideAide_Action(); })
                              << "L'aide n'est pas disponible pour Vambrolith"
                              << "Lire À propos / Fermer / FAQ" << "Lire À propos" << "Fermer";
        QTest::newRow("update check, new version")
            << Trigger([](RunningEditor &) { showOutcome(VerMaJ::Outcome::OtherVersion); })
            << "Une nouvelle mise à jour est disponible." << "Site Web / Fermer / Historique" << "Site Web"
            << "Fermer";
        QTest::newRow("preferences, support folder without games folder")
            << Trigger(chooseSupportFolder) << "Vous avez sélectionné un dossier “PelomiraSupp”."
            << "Créer dossier / Conserver ce dossier / Annuler" << "Créer dossier" << "Annuler";

        // The other button is a choice of its own: both keys dismiss.
        QTest::newRow("check alert") << Trigger(rebuildWithStrayFile) << "Garde.doc" << "Ok / Ne plus alerter"
                                     << "Ok" << "Ok";
        QTest::newRow("update check, up to date")
            << Trigger([](RunningEditor &) { showOutcome(VerMaJ::Outcome::UpToDate); })
            << "Cette version est à jour." << "Ok / Historique" << "Ok" << "Ok";
        QTest::newRow("update check, failed (a notice)")
            << Trigger([](RunningEditor &) { showOutcome(VerMaJ::Outcome::Error); })
            << "Impossible de vérifier les mises à jour" << "Ok" << "Ok" << "Ok";

        // Deleting, replacing, rewriting or dropping unsaved cards: both keys on the safe button.
        QTest::newRow("unsaved cards") << Trigger([](RunningEditor &e) {
            e.w->DrapSauverCart1 = true;
            e.w->VrifCartesSauvees();
        }) << "Certaines modifications n'ont pas été sauvegardées"
                                       << "Revenir / Continuer" << "Revenir" << "Revenir";
        QTest::newRow("delete the game") << Trigger([](RunningEditor &e) { e.w->SupprimJeuCcour(); })
                                         << "Êtes-vous sûr de vouloir supprimer le jeu de cartes “Essai”"
                                         << "Ne pas supprimer / Supprimer Jeu de cartes…" << "Ne pas supprimer"
                                         << "Ne pas supprimer";
        QTest::newRow("delete a refused file") << Trigger(rebuildWithStrayFile)
                                               << "Êtes-vous sûr de vouloir supprimer le fichier “Garde.doc”"
                                               << "Supprimer / Ne pas supprimer" << "Ne pas supprimer"
                                               << "Ne pas supprimer";
        QTest::newRow("replace a game") << Trigger(exportOntoItself)
                                        << "Un jeu de cartes avec le nom “Essai” existe déjà"
                                        << "Remplacer / Ne pas remplacer" << "Ne pas remplacer" << "Ne pas remplacer";
        QTest::newRow("empty card 1") << Trigger([](RunningEditor &e) { e.w->PushButtEffCarte()->click(); })
                                      << "Êtes-vous sûr de vouloir supprimer cette carte ?"
                                      << "Effacer carte / Annuler" << "Annuler" << "Annuler";
        QTest::newRow("apply a text format to the game")
            << Trigger([](RunningEditor &e) { e.w->AppliqFtxtJeu(QStringLiteral("#14ch"), QStringLiteral("#")); })
            << "Appliquer le format suivant" << "Continuer / Annuler" << "Annuler" << "Annuler";
        QTest::newRow("reformat the game's text cards") << Trigger([](RunningEditor &e) { e.w->ReFormatCtext(); })
                                                        << "Les formats des cartes texte en cours d'affichage"
                                                        << "Reformater / Annuler" << "Annuler" << "Annuler";
        QTest::newRow("replace a card file") << Trigger([](RunningEditor &e) {
            QVERIFY(TestSupport::WriteFile(gameFolder(e) + QStringLiteral("/Cartes/Animal 02-A.png"), "x"));
            saveCard1(e);
        }) << "Un fichier “Animal 02-A.png” existe déjà"
                                             << "Remplacer / Ne pas remplacer" << "Ne pas remplacer"
                                             << "Ne pas remplacer";
        QTest::newRow("delete an emptied card's file") << Trigger([](RunningEditor &e) {
            e.w->TypCart1.clear();
            e.w->C1Ext = QLatin1Char(':') + e.w->C1Ext;
            saveCard1(e);
        }) << "Êtes-vous sûr de vouloir supprimer le fichier “Animal 02-A.txt”"
                                                       << "Supprimer / Ne pas supprimer" << "Ne pas supprimer"
                                                       << "Ne pas supprimer";
        QTest::newRow("delete a file under the old name") << Trigger([](RunningEditor &e) {
            e.w->TxtFieldNomC()->setText(QStringLiteral("Animal 99"));
            e.w->ActSauvF();
        }) << "Souhaitez-vous supprimer le fichier avec l'ancien nom “Animal 02-A.txt”"
                                                          << "Supprimer / Ne pas supprimer" << "Ne pas supprimer"
                                                          << "Ne pas supprimer";
    }

    void keys()
    {
        QFETCH(Trigger, ask);
        QFETCH(QString, message);
        QFETCH(QString, buttons);
        QFETCH(QString, returnKey);
        QFETCH(QString, escapeKey);
        RunningEditor e;
        QVERIFY(e.w);
        ask(e);
        const QList<ScriptedPlatform::Event> boxes = e.seam().eventsOf(QStringLiteral("messageBox"));
        const auto asked = std::find_if(boxes.cbegin(), boxes.cend(), [&](const ScriptedPlatform::Event &b) {
            return b.box.message.startsWith(message);
        });
        QVERIFY2(asked != boxes.cend(), qPrintable(e.seam().messages().join(QStringLiteral(" | "))));
        QCOMPARE(buttonsOf(asked->box), buttons);
        QCOMPARE(captionOf(asked->box, asked->box.defaultAnswer), returnKey);
        QCOMPARE(captionOf(asked->box, asked->box.safeAnswer), escapeKey);
    }
};

QTEST_MAIN(TestQuestionKeys)
#include "tst_question_keys.moc"
