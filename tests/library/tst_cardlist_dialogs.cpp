// The questions of the card list rebuild: the continue-checks alert, the
// deletion offers of refused items and the creation of a missing "Cartes".
#include "CardListFixtures.h"
#include "TestSupport.h"

#include "library/CardListDialogs.h"
#include "ScriptedPlatform.h"
#include "util/Fncts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Button = Platform::Button;
using TestSupport::Present;

// Each slot queues button answers in a ScriptedPlatform, calls one dialog function, then reads
// back the recorded beep and messageBox events and checks what is left on disk.
class TestCardListDialogs : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so resetting the Fncts module state keeps one
    // test's leftovers from reaching the next.
    void init() { Fncts::ResetModuleState(); }

    // Only the action button ("Ok") lets the checks go on; the cancel button ("Ne plus alerter")
    // and a box closed with no button both stop them.
    void continueChecksAlert_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goOn");
        QTest::newRow("Ok") << int(Button::Action) << true;
        QTest::newRow("Ne plus alerter") << int(Button::Cancel) << false;
        QTest::newRow("closed") << int(Button::None) << false;
    }

    void continueChecksAlert()
    {
        QFETCH(int, answer);
        QFETCH(bool, goOn);
        ScriptedPlatform seam;
        seam.boxAnswers.enqueue(Button(answer));
        ContinueChecksAlerts alerts(nullptr);
        // The problem's name, "Lion-B", heads the message on its own line, followed by the pairing
        // text; the other fields are left empty or zero.
        QCOMPARE(alerts.continueChecks({ CheckProblem::Kind::NoPartner, "Lion-B", {}, 0 }), goOn);
        // One call gives exactly one beep and one box, whatever the answer.
        QCOMPARE(seam.count("beep"), 1);
        const auto boxes = seam.eventsOf("messageBox");
        QCOMPARE(boxes.size(), 1);
        const Platform::MessageBoxRequest &box = boxes.first().box;
        QCOMPARE(box.message, QStringLiteral("Lion-B\nLes cartes doivent aller par paire.\n Continuer les vérifications ?"));
        // The alert has no explanation text and no alternate button.
        QCOMPARE(box.explanation, QString());
        QCOMPARE(box.actionCaption, QStringLiteral("Ok"));
        QCOMPARE(box.cancelCaption, QStringLiteral("Ne plus alerter"));
        QCOMPARE(box.alternateCaption, QString());
        QCOMPARE(box.icon, Platform::IconKind::Note);
        // The beep comes before the box.
        QCOMPARE(seam.events.first().kind, QStringLiteral("beep"));
    }

    // Six offers are answered in order: Action for Ours.png, Lien-1.png and Sub, then Cancel for
    // the first Garde.doc, None for the second, and Action for Dossier.
    void deletionOffers()
    {
        QTemporaryDir dir;
        const QString outside = dir.path() + "/outside";
        QVERIFY(TestSupport::WriteFile(outside + "/target.png", "keep"));
        QVERIFY(TestSupport::WriteFile(outside + "/deep/inner.png", "keep"));
        // Entries written as name->target are made as links, as the checks of the outside files
        // after removal show; Sub holds nested files and a link of its own.
        QVERIFY(CardListFixtures::MakeGame(dir.path(), "Jeu", {
            "Cartes/Ours.png", "Cartes/Lien-1.png->" + outside + "/target.png",
            "Cartes/Sub/a.txt", "Cartes/Sub/Deep/b.txt", "Cartes/Sub/lien->" + outside + "/deep",
            "Cartes/Garde.doc", "Cartes/Dossier->" + outside }));
        const QString cards = dir.path() + "/Jeu/Cartes";
        ScriptedPlatform seam;
        // Answers are used one per box in queue order, so they must line up with the order of the
        // names passed below.
        seam.boxAnswers << Button::Action << Button::Action << Button::Action << Button::Cancel << Button::None
                        << Button::Action;
        OfferRejectRemovals(FolderItem(cards), FolderIdentity::of(cards),
                            { "Ours.png", "Lien-1.png", "Sub", "Garde.doc", "Garde.doc", "Dossier" }, nullptr);

        // A name given twice is asked about twice, each time with the same message shape and the
        // name in curly quotes.
        QCOMPARE(seam.messages(), QStringList({
            "Êtes-vous sûr de vouloir supprimer le fichier “Ours.png” ?\n \nFichier (ou dossier) non conforme.",
            "Êtes-vous sûr de vouloir supprimer le fichier “Lien-1.png” ?\n \nFichier (ou dossier) non conforme.",
            "Êtes-vous sûr de vouloir supprimer le fichier “Sub” ?\n \nFichier (ou dossier) non conforme.",
            "Êtes-vous sûr de vouloir supprimer le fichier “Garde.doc” ?\n \nFichier (ou dossier) non conforme.",
            "Êtes-vous sûr de vouloir supprimer le fichier “Garde.doc” ?\n \nFichier (ou dossier) non conforme.",
            "Êtes-vous sûr de vouloir supprimer le fichier “Dossier” ?\n \nFichier (ou dossier) non conforme.",
        }));
        for (const auto &e : seam.eventsOf("messageBox")) {
            QCOMPARE(e.box.actionCaption, QStringLiteral("Supprimer"));
            QCOMPARE(e.box.cancelCaption, QStringLiteral("Ne pas supprimer"));
            QCOMPARE(e.box.safeAnswer, Button::Cancel); // Escape, Return and closing keep the file
            QCOMPARE(e.box.icon, Platform::IconKind::Note);
        }
        // One beep per box: six offers, six beeps.
        QCOMPARE(seam.count("beep"), 6);
        QVERIFY(!Present(cards + "/Ours.png"));
        QVERIFY(!Present(cards + "/Lien-1.png"));
        QVERIFY(!Present(cards + "/Sub"));
        // Garde.doc survives both the Cancel answer and the closed box.
        QVERIFY(Present(cards + "/Garde.doc"));
        QVERIFY(!Present(cards + "/Dossier"));
        // Links went as links: what they pointed to is whole.
        QVERIFY(QFileInfo(outside + "/target.png").isFile());
        QVERIFY(QFileInfo(outside + "/deep/inner.png").isFile());
    }

    // The item named in the question went away before the answer: another entry whose
    // name differs only in letter case stays.
    void offerRemovesOnlyTheItemItNames()
    {
        QTemporaryDir dir;
        // Only OURS.png exists, while the offer below names Ours.png.
        QVERIFY(CardListFixtures::MakeGame(dir.path(), "Jeu", { "Cartes/OURS.png" }));
        const QString cards = dir.path() + "/Jeu/Cartes";
        ScriptedPlatform seam;
        seam.boxAnswers << Button::Action;
        OfferRejectRemovals(FolderItem(cards), FolderIdentity::of(cards), { "Ours.png" }, nullptr);
        QCOMPARE(seam.messages(), QStringList({
            "Êtes-vous sûr de vouloir supprimer le fichier “Ours.png” ?\n \nFichier (ou dossier) non conforme." }));
        // Even after the action answer, OURS.png remains: the removal matches the name exactly,
        // not ignoring case.
        QVERIFY(Present(cards + "/OURS.png"));
    }

    void failedRemovalIsToldAndTheOffersGoOn()
    {
        QTemporaryDir dir;
        QVERIFY(CardListFixtures::MakeGame(dir.path(), "Jeu", { "Cartes/Verrou/x.png", "Cartes/Ours.png" }));
        const QString cards = dir.path() + "/Jeu/Cartes";
        // Without write permission on Verrou, x.png can't be taken out of it, so removing Verrou
        // fails.
        QFile::setPermissions(cards + "/Verrou", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        ScriptedPlatform seam;
        seam.boxAnswers << Button::Action << Button::Action << Button::Action;
        // If the folder still reports writable, as for root, a failure is got instead by offering
        // /proc/self/status, then Ours.png as before.
        if (QFileInfo(cards + "/Verrou").isWritable()) {
            // Permissions don't hold for root: a file of /proc can't be removed either.
            const QString proc = QFileInfo("/proc/self").canonicalFilePath();
            OfferRejectRemovals(FolderItem(proc), FolderIdentity::of(proc), { "status" }, nullptr);
            OfferRejectRemovals(FolderItem(cards), FolderIdentity::of(cards), { "Ours.png" }, nullptr);
        } else {
            OfferRejectRemovals(FolderItem(cards), FolderIdentity::of(cards), { "Verrou", "Ours.png" }, nullptr);
        }
        // Write permission is given back so that QTemporaryDir can delete the folder when the test
        // ends.
        QFile::setPermissions(cards + "/Verrou", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Three boxes in order: the first offer, the failure alert, then the offer of Ours.png,
        // which still runs after the failure.
        QCOMPARE(seam.messages().size(), 3);
        QCOMPARE(seam.messages().at(1), QStringLiteral("Suppression impossible !"));
        const auto boxes = seam.eventsOf("messageBox");
        // The failure alert has only an Ok button and a Caution icon, unlike the Note icon of the
        // offers.
        QCOMPARE(boxes.at(1).box.actionCaption, QStringLiteral("Ok"));
        QCOMPARE(boxes.at(1).box.cancelCaption, QString());
        QCOMPARE(boxes.at(1).box.icon, Platform::IconKind::Caution);
        QCOMPARE(seam.count("beep"), 3);
        QVERIFY(!Present(cards + "/Ours.png"));
    }

    // "Vide" has no Cartes entry, while in "Fichier" a plain file holds the name Cartes, so only
    // the first folder can be made.
    void missingCardsFolder()
    {
        QTemporaryDir dir;
        QVERIFY(CardListFixtures::MakeGame(dir.path(), "Vide", {}));
        QVERIFY(CardListFixtures::MakeGame(dir.path(), "Fichier", { "Cartes" }));
        ScriptedPlatform seam;
        QVERIFY(CreateMissingCardsFolder(FolderItem(dir.path() + "/Vide/Cartes"), nullptr));
        QVERIFY(QFileInfo(dir.path() + "/Vide/Cartes").isDir());
        // A successful creation shows nothing and does not beep.
        QVERIFY(seam.events.isEmpty());

        // When creation fails, the function returns false after one Caution box and one beep, and
        // the file in the way is left untouched.
        QVERIFY(!CreateMissingCardsFolder(FolderItem(dir.path() + "/Fichier/Cartes"), nullptr));
        QCOMPARE(seam.messages(), QStringList({ "Le dossier “Cartes” de ce dossier de jeu de cartes n'existait pas "
                                                "et n'a pas pu être créé." }));
        const auto box = seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Ok"));
        QCOMPARE(box.cancelCaption, QString());
        QCOMPARE(box.icon, Platform::IconKind::Caution);
        QCOMPARE(seam.count("beep"), 1);
        QVERIFY(QFileInfo(dir.path() + "/Fichier/Cartes").isFile());
    }
};

// QTEST_MAIN makes a GUI application object, runs every private slot and returns the failure
// count; the moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestCardListDialogs)
#include "tst_cardlist_dialogs.moc"
