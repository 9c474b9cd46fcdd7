// The game library's card list as plain functions: card file names, the game
// folder scan, the pairing, the rows, the texts and the row selection.
#include "CardListFixtures.h"
#include "TestSupport.h"
#include "UnlistableFolder.h"

#include "app/App.h"
#include "library/CardFileName.h"
#include "library/CardListTexts.h"
#include "library/CardPairing.h"
#include "library/CardPopupRows.h"
#include "library/GameFolderScan.h"
#include "library/GameItemLocation.h"
#include "platform/FolderListing.h"
#include "platform/NativeName.h"
#include "ScriptedPlatform.h"

#include <QTemporaryDir>
#include <QTest>

using namespace CardListFixtures;
using Kind = CheckProblem::Kind;

// Registers CheckProblem with Qt's meta-type system so values of it can be held in a QVariant.
Q_DECLARE_METATYPE(CheckProblem)

namespace {

// Builds a CheckProblem in member order kind, subject, other, count; other defaults to empty and
// count to zero, so only the CardCount rows here pass a count.
CheckProblem problem(Kind kind, const QString &subject, const QString &other = QString(), int count = 0)
{
    return { kind, subject, other, count };
}

// Renders each problem as "kind|subject|other|count", one per line, so a whole alert sequence
// compares as one string and a mismatch shows in QCOMPARE's output; an empty list gives an empty
// string, which rows expecting no alert supply.
QString describe(const QList<CheckProblem> &problems)
{
    QStringList lines;
    for (const CheckProblem &p : problems)
        lines << QStringLiteral("%1|%2|%3|%4").arg(int(p.kind)).arg(p.subject, p.other).arg(p.count);
    return lines.join(QLatin1Char('\n'));
}

// One PairRecord::text() per line, in list order, so the expected records of a data row are
// written as a single newline-joined string.
QString describe(const QList<PairRecord> &records)
{
    QStringList lines;
    for (const PairRecord &r : records)
        lines << r.text();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Every game folder is made under one temporary directory shared by all test functions, each game
// in its own numbered subfolder.
class TestCardListCore : public QObject
{
    Q_OBJECT

private:
    // Holds all fixture folders for the whole run; QTemporaryDir removes it when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    // Counter behind the game folder names; since it only grows, data rows never see each other's
    // items.
    int m_game = 0;

    // A fresh game folder holding items; returns it.
    FolderItem game(const QStringList &items)
    {
        // Pre-incremented, so the first call makes "Jeu1", the next "Jeu2", and so on.
        const QString name = QStringLiteral("Jeu%1").arg(++m_game);
        // Item strings use the fixture's notation seen in the rows: a trailing slash makes a
        // folder and "a->b" an alias. If creation fails, every later check would run against a
        // missing folder, so the run stops here.
        if (!MakeGame(m_dir.path(), name, items))
            qFatal("fixture");
        return FolderItem(m_dir.path() + QLatin1Char('/') + name);
    }

    // A fresh CheckBatch per scan, so a "Ne plus alerter" answer given in one scan cannot silence
    // the next; on=false starts the batch with alerts off.
    GameScan scan(const FolderItem &g, RecordedAlerts &alerts, bool on = true)
    {
        CheckBatch batch(&alerts, on);
        return ScanGameFolder(g, CardExtensions::standard(), batch);
    }

private slots:
    // Status and kind are carried as ints, so the columns need no meta-type of their own. pairName
    // is only checked for conforming names.
    void cardFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("pairName");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("kind");
        const int ok = int(CardFileName::Status::Conforming);
        const int badType = int(CardFileName::Status::BadType);
        const int badName = int(CardFileName::Status::BadName);
        const int img = int(CardKind::Image), txt = int(CardKind::Text), son = int(CardKind::Sound), none = int(CardKind::None);
        // Case 1: the base must end in "-" plus 1, 2, A or B, and the pair name is what comes
        // before; "Lion-1" gives "Lion".
        QTest::newRow("Lion-1.png") << "Lion-1.png" << ok << "Lion" << ".png" << img;
        // The suffix letter is accepted in lower case too.
        QTest::newRow("Lion-a.png lower-case suffix") << "Lion-a.png" << ok << "Lion" << ".png" << img;
        QTest::newRow("Lion-B.txt") << "Lion-B.txt" << ok << "Lion" << ".txt" << txt;
        QTest::newRow("Lion-2.aiff") << "Lion-2.aiff" << ok << "Lion" << ".aiff" << son;
        // The extension is returned as written while its kind is still found, here Image for
        // ".PNG".
        QTest::newRow("extension case kept") << "Lion-1.PNG" << ok << "Lion" << ".PNG" << img;
        QTest::newRow("dots in the pair name") << "Le.Lion-1.jpeg" << ok << "Le.Lion" << ".jpeg" << img;
        // An empty pair name still conforms, while "1.png" below is refused because its base is
        // too short to hold "-" and a suffix.
        QTest::newRow("-1.png empty pair name") << "-1.png" << ok << "" << ".png" << img;
        QTest::newRow("Lion1.png") << "Lion1.png" << badName << "" << ".png" << img;
        QTest::newRow("Lion-3.png") << "Lion-3.png" << badName << "" << ".png" << img;
        QTest::newRow("Lion_1.png") << "Lion_1.png" << badName << "" << ".png" << img;
        QTest::newRow("1.png base too short") << "1.png" << badName << "" << ".png" << img;
        QTest::newRow("A.txt base too short") << "A.txt" << badName << "" << ".txt" << txt;
        // A control character anywhere in the name makes it a bad name even with a valid suffix.
        QTest::newRow("Tab in the name") << "Li\ton-1.png" << badName << "" << ".png" << img;
        QTest::newRow("line feed in the name") << "Lion\n-1.png" << badName << "" << ".png" << img;
        QTest::newRow("Lion-1.doc") << "Lion-1.doc" << badType << "" << ".doc" << none;
        QTest::newRow("Lion-1 no extension") << "Lion-1" << badType << "" << "" << none;
        // A leading dot alone is not taken as an extension, so ".png" has none and gets BadType.
        QTest::newRow(".png only an extension") << ".png" << badType << "" << "" << none;
        QTest::newRow("Lion-1. empty extension") << "Lion-1." << badType << "" << "" << none;
        const int foreign = int(CardFileName::Status::ForeignName);
        // A name decoded from bytes that are not valid UTF-8 gets ForeignName, while its extension
        // still yields a kind, as the next row shows with None.
        QTest::newRow("name not UTF-8") << NativeName::Decode("Le\xF3n-1.png") << foreign << "" << ".png" << img;
        QTest::newRow("name not UTF-8, no card type") << NativeName::Decode("Le\xF3n-1.doc") << foreign << "" << ".doc" << none;
    }

    void cardFileNames()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, pairName);
        QFETCH(QString, extension);
        QFETCH(int, kind);
        const CardFileName f = CardFileName::parse(name, CardExtensions::standard());
        QCOMPARE(int(f.status), status);
        QCOMPARE(f.extension, extension);
        QCOMPARE(int(f.kind), kind);
        // Non-conforming rows leave pairName unchecked, which is why their column is just an empty
        // string.
        if (f.conforms())
            QCOMPARE(f.pairName, pairName);
    }

    void scanProblems_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("problems");
        QTest::addColumn<QStringList>("exts"); // copyright, background, back
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QStringList>("gameRejects");
        QTest::addColumn<QStringList>("cardRejects");
        QTest::addColumn<bool>("toCreate");

        // Most rows end with this alert: the scan reports the card count when it is not 32, and
        // these folders hold no valid card.
        const QString count0 = describe({ problem(Kind::CardCount, {}, {}, 0) });
        QTest::newRow("empty Cartes")
            << QStringList { "Copyright.txt", "Dos.gif", "Cartes/" } << QList<bool>() << count0
            << QStringList { ".txt", "", ".gif" } << QStringList() << QStringList() << QStringList() << false;
        // Fond.png wins though Fond.jpg comes first, so the background follows an extension
        // preference rather than listing order.
        QTest::newRow("Fond.png before Fond.jpg")
            << QStringList { "Fond.jpg", "Fond.png", "Cartes/" } << QList<bool>() << count0
            << QStringList { "", ".png", "" } << QStringList() << QStringList() << QStringList() << false;
        // The refused alias goes to gameRejects under its own name while the real Fond.jpg is
        // still taken.
        QTest::newRow("alias Fond.bmp refused, Fond.jpg taken")
            << QStringList { "Fond.bmp->Fond.jpg", "Fond.jpg", "Cartes/" } << QList<bool>()
            << describe({ problem(Kind::AliasOrPackage, "Fond.bmp"), problem(Kind::CardCount, {}, {}, 0) })
            << QStringList { "", ".jpg", "" } << QStringList() << QStringList { "Fond.bmp" } << QStringList() << false;
        QTest::newRow("Copyright.txt folder, broken alias Dos.png")
            << QStringList { "Copyright.txt/", "Dos.png->nowhere", "Cartes/" } << QList<bool>()
            << describe({ problem(Kind::AliasOrPackage, "Copyright.txt"), problem(Kind::CardCount, {}, {}, 0) })
            << QStringList { "", "", "" } << QStringList() << QStringList { "Copyright.txt" } << QStringList() << false;
        // Looked up ignoring letter case: the item is refused under its own name, which
        // the deletion offer then finds.
        QTest::newRow("copyright.txt folder, other letter case")
            << QStringList { "copyright.txt/", "Cartes/" } << QList<bool>()
            << describe({ problem(Kind::AliasOrPackage, "copyright.txt"), problem(Kind::CardCount, {}, {}, 0) })
            << QStringList { "", "", "" } << QStringList() << QStringList { "copyright.txt" } << QStringList() << false;
        // With no Cartes item the scan asks for the folder to be created and reports a count of 0.
        QTest::newRow("Cartes missing")
            << QStringList { "Copyright.txt" } << QList<bool>() << count0
            << QStringList { ".txt", "", "" } << QStringList() << QStringList() << QStringList() << true;
        // A plain file named Cartes is refused and rejected, and a cards folder is still to be
        // created.
        QTest::newRow("Cartes a file")
            << QStringList { "Cartes" } << QList<bool>()
            << describe({ problem(Kind::AliasOrPackage, "Cartes"), problem(Kind::CardCount, {}, {}, 0) })
            << QStringList { "", "", "" } << QStringList() << QStringList { "Cartes" } << QStringList() << true;
        // An alias named Cartes is refused, not followed: A-1.png in its target is not counted.
        QTest::newRow("Cartes an alias of a folder")
            << QStringList { "Autres/", "Autres/A-1.png", "Cartes->Autres" } << QList<bool>()
            << describe({ problem(Kind::AliasOrPackage, "Cartes"), problem(Kind::CardCount, {}, {}, 0) })
            << QStringList { "", "", "" } << QStringList() << QStringList { "Cartes" } << QStringList() << true;
        // .DS_Store and the .cache folder are passed over without alert or rejection. Alerts come
        // sorted by name, not in the order the items were made. Ti:gre-A.png and the real
        // Lion-2.png are the two cards; the alias Ours-1.png is refused even though it points at a
        // valid card.
        QTest::newRow("every refusal inside Cartes, in folder order")
            << QStringList { "Cartes/.DS_Store", "Cartes/.cache/", "Cartes/Lion-1.png/", "Cartes/Lion-2.png",
                             "Cartes/Lion1.png", "Cartes/Lion-1.doc", "Cartes/Lion-1", "Cartes/Ours-1.png->Lion-2.png",
                             "Cartes/Ti:gre-A.png", "Cartes/1.png" }
            << QList<bool>()
            << describe({ problem(Kind::BadCardName, "1.png"), problem(Kind::NotCardType, "Lion-1"),
                          problem(Kind::NotCardType, "Lion-1.doc"), problem(Kind::AliasOrPackage, "Lion-1.png"),
                          problem(Kind::BadCardName, "Lion1.png"), problem(Kind::AliasOrPackage, "Ours-1.png"),
                          problem(Kind::CardCount, {}, {}, 2) })
            << QStringList { "", "", "" } << QStringList { "Lion-2.png", "Ti:gre-A.png" } << QStringList()
            << QStringList { "1.png", "Lion-1", "Lion-1.doc", "Lion-1.png", "Lion1.png", "Ours-1.png" } << false;
        // The alert shows the stored colon as a slash, while the reject list keeps the name as
        // stored.
        QTest::newRow("stored colon shown as slash")
            << QStringList { "Cartes/Ti:gre.png" } << QList<bool>()
            << describe({ problem(Kind::BadCardName, "Ti/gre.png"), problem(Kind::CardCount, {}, {}, 0) })
            << QStringList { "", "", "" } << QStringList() << QStringList() << QStringList { "Ti:gre.png" } << false;
        // Answering false to the first alert stops all later ones, the count alert included; the
        // card-folder refusals after it are also no longer collected, yet the card is still found.
        QTest::newRow("Ne plus alerter on the first refusal silences the rest")
            << QStringList { "Fond.png/", "Cartes/A.doc", "Cartes/B.doc", "Cartes/Lion-1.png" } << QList<bool> { false }
            << describe({ problem(Kind::AliasOrPackage, "Fond.png") })
            << QStringList { "", "", "" } << QStringList { "Lion-1.png" } << QStringList { "Fond.png" } << QStringList() << false;
        // True keeps alerting; after the false answer to B.doc, C.doc is neither shown nor
        // collected.
        QTest::newRow("Ok keeps alerting, then Ne plus alerter")
            << QStringList { "Cartes/A.doc", "Cartes/B.doc", "Cartes/C.doc" } << QList<bool> { true, false }
            << describe({ problem(Kind::NotCardType, "A.doc"), problem(Kind::NotCardType, "B.doc") })
            << QStringList { "", "", "" } << QStringList() << QStringList() << QStringList { "A.doc", "B.doc" } << false;
    }

    void scanProblems()
    {
        QFETCH(QStringList, items);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, problems);
        QFETCH(QStringList, exts);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, gameRejects);
        QFETCH(QStringList, cardRejects);
        QFETCH(bool, toCreate);
        // Records the platform calls made during the test; used at the end to check that no
        // refusal beeped.
        ScriptedPlatform seam;
        const FolderItem g = game(items);
        // Also where the file system leaves the kinds unknown: each entry then gets its status.
        for (const bool kindsUnknown : { false, true }) {
            // A process-wide switch of the listing code; reset right after the scan and before any
            // QCOMPARE, because a failing compare returns from the function and would otherwise
            // leave it on for later tests.
            FolderListing::setKindsUnknown(kindsUnknown);
            RecordedAlerts alerts;
            // Answers are queued afresh for each pass, since each pass has its own RecordedAlerts.
            for (bool a : answers)
                alerts.answers.enqueue(a);
            const GameScan s = scan(g, alerts);
            FolderListing::setKindsUnknown(false);
            QCOMPARE(describe(alerts.shown), problems);
            QCOMPARE(QStringList({ s.copyrightExt, s.backgroundExt, s.backExt }), exts);
            QCOMPARE(s.cardFiles, cards);
            QCOMPARE(s.gameFolderRejects, gameRejects);
            QCOMPARE(s.cardFolderRejects, cardRejects);
            QCOMPARE(s.cardsFolderToCreate, toCreate);
        }
        QCOMPARE(seam.count(QStringLiteral("beep")), 0);
    }

    void scanCountsAndSilence()
    {
        ScriptedPlatform seam;
        {
            RecordedAlerts alerts;
            const GameScan s = scan(game(CompleteGame()), alerts);
            // A complete game gives no alert at all, the count included.
            QVERIFY(alerts.shown.isEmpty());
            QCOMPARE(s.cardCount(), 32);
            QCOMPARE(QStringList({ s.copyrightExt, s.backgroundExt, s.backExt }), QStringList({ ".txt", ".png", ".png" }));
        }
        {
            // 33 files: the count alert names 33.
            RecordedAlerts alerts;
            // One card file beyond the 32 of a complete game, so the alert names 33.
            const GameScan s = scan(game(CompleteGame() << QStringLiteral("Cartes/Z-1.png")), alerts);
            QCOMPARE(describe(alerts.shown), describe({ problem(Kind::CardCount, {}, {}, 33) }));
            QCOMPARE(s.cardCount(), 33);
        }
        {
            // No game folder (or no usable games folder): only the count alert with 0.
            RecordedAlerts alerts;
            CheckBatch batch(&alerts, true);
            // A null FolderItem stands for no game folder; the scan still reports 0 cards but
            // offers no folder creation.
            const GameScan s = ScanGameFolder(FolderItem(), CardExtensions::standard(), batch);
            QCOMPARE(describe(alerts.shown), describe({ problem(Kind::CardCount, {}, {}, 0) }));
            QVERIFY(!s.cardsFolderToCreate);
        }
        {
            // Alerts off: nothing shown, nothing collected, the same cards found.
            RecordedAlerts alerts;
            // With alerts off the reject lists stay empty, as no refusal is collected, yet
            // scanning for cards is unchanged.
            const GameScan s = scan(game({ "Fond.png/", "Cartes/A.doc", "Cartes/Lion-1.png" }), alerts, false);
            QVERIFY(alerts.shown.isEmpty());
            QVERIFY(s.gameFolderRejects.isEmpty() && s.cardFolderRejects.isEmpty());
            QCOMPARE(s.cardFiles, QStringList { "Lion-1.png" });
        }
        QCOMPARE(seam.count(QStringLiteral("beep")), 0);
    }

    // A game folder that can be entered but not listed: its items are looked up by
    // name, and the scan finds what it finds in a folder it can list.
    void scanOfAGameFolderThatCantBeListed()
    {
        ScriptedPlatform seam;
        // Mixes a valid background, a refused alias, a folder where the back would be, valid cards
        // and a non-card, so each lookup path is exercised.
        const FolderItem g = game({ "Copyright.txt", "Fond.bmp->Fond.jpg", "Fond.jpg", "Dos.png/", "Cartes/Lion-1.png",
                                    "Cartes/Lion-2.txt", "Cartes/Ours-1.doc" });
        RecordedAlerts listed;
        // Reference results from a normal listing of the same folder, taken before listing is
        // blocked.
        const GameScan expected = scan(g, listed);
        RecordedAlerts alerts;
        GameScan s;
        {
            // The enclosing block limits the guard's lifetime to the one scan, before any
            // comparison runs.
            const TestSupport::UnlistableFolder unlistable(g.path());
            if (!unlistable.active())
                QSKIP("this system lists a folder without read permission");
            s = scan(g, alerts);
        }
        QCOMPARE(describe(alerts.shown), describe(listed.shown));
        // Dos.png is a folder, so no back extension; the alias Fond.bmp is refused, leaving
        // ".jpg".
        QCOMPARE(QStringList({ s.copyrightExt, s.backgroundExt, s.backExt }), QStringList({ ".txt", ".jpg", "" }));
        QCOMPARE(s.cardFiles, expected.cardFiles);
        // Checked literally as well as against the reference, so both runs cannot agree on a wrong
        // order.
        QCOMPARE(s.gameFolderRejects, QStringList({ "Fond.bmp", "Dos.png" }));
        QCOMPARE(s.gameFolderRejects, expected.gameFolderRejects);
        QCOMPARE(s.cardFolderRejects, expected.cardFolderRejects);
        QVERIFY(!s.cardsFolderToCreate);
        // The game folder is identified the same way whether or not it could be listed.
        QVERIFY(s.gameFolderId == expected.gameFolderId);
    }

    void pairing_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("problems");
        // Letters for the image, text, sound and ordered flags of the resulting CardPairing, in
        // the order pairing() builds them.
        QTest::addColumn<QString>("flags"); // I T S O

        // Records read name, first extension, second extension, ordered; "-1" fills the first slot
        // and "-2" the second.
        QTest::newRow("Lion-1.png with Lion-2.txt")
            << QStringList { "Lion-1.png", "Lion-2.txt" } << "Lion\t.png\t.txt\tFalse" << "" << "IT";
        // Input order does not matter: the "-1" file still takes the first slot.
        QTest::newRow("card 2 met first")
            << QStringList { "Lion-2.wav", "Lion-1.png" } << "Lion\t.png\t.wav\tFalse" << "" << "IS";
        // A lone "-B" leaves the first slot empty and the record is ordered, since letter suffixes
        // make it ordered; its flags still count.
        QTest::newRow("Lion-B.png alone")
            << QStringList { "Lion-B.png" } << "Lion\t\t.png\tTrue"
            << describe({ problem(Kind::NoPartner, "Lion-B") }) << "IO";
        // Pair names are matched ignoring case, and the record keeps the spelling met first.
        QTest::newRow("lion-a.png with Lion-b.png: one pair named as met first")
            << QStringList { "lion-a.png", "Lion-b.png" } << "lion\t.png\t.png\tTrue" << "" << "IO";
        // A digit suffix cannot pair with a letter one: one PairSuffixes alert, then each file is
        // reported alone and gets its own record.
        QTest::newRow("Lion-1.png with Lion-A.png")
            << QStringList { "Lion-1.png", "Lion-A.png" } << "Lion\t.png\t\tFalse\nLion\t.png\t\tTrue"
            << describe({ problem(Kind::PairSuffixes, "Lion-1", "Lion-A"), problem(Kind::NoPartner, "Lion-1"),
                          problem(Kind::NoPartner, "Lion-A") })
            << "IO";
        // Two "-2" files with one name clash, so none pairs: three single records, one per file.
        QTest::newRow("Lion-1.png with Lion-2.png and Lion-2.gif")
            << QStringList { "Lion-1.png", "Lion-2.png", "Lion-2.gif" }
            << "Lion\t\t.gif\tFalse\nLion\t\t.png\tFalse\nLion\t.png\t\tFalse"
            << describe({ problem(Kind::NoPartner, "Lion-1"), problem(Kind::PairSuffixes, "Lion-2", "Lion-2"),
                          problem(Kind::NoPartner, "Lion-2"), problem(Kind::NoPartner, "Lion-2") })
            << "I";
        QTest::newRow("empty pair name")
            << QStringList { "-1.png", "-2.png" } << "\t.png\t.png\tFalse" << "" << "I";
        // The stored colon is listed as a slash, and records sort ignoring case, so "ab/c" comes
        // before "Ours".
        QTest::newRow("stored colon listed as slash, records sorted")
            << QStringList { "Zèbre-1.txt", "Zèbre-2.txt", "ab:c-A.mp3", "AB:C-B.txt", "Ours-1.png", "Ours-2.png" }
            << "ab/c\t.mp3\t.txt\tTrue\nOurs\t.png\t.png\tFalse\nZèbre\t.txt\t.txt\tFalse" << "" << "ITSO";
        // Eléphant and Éléphant both sort before Ours, the unaccented spelling first when they
        // otherwise tie.
        QTest::newRow("accented names sorted where a French reader expects them, ties settled")
            << QStringList { "Zèbre-1.png", "Zèbre-2.png", "Ours-1.png", "Ours-2.png", "Éléphant-1.png", "Éléphant-2.png",
                             "Eléphant-A.png", "Eléphant-B.png" }
            << "Eléphant\t.png\t.png\tTrue\nÉléphant\t.png\t.png\tFalse\nOurs\t.png\t.png\tFalse\nZèbre\t.png\t.png\tFalse"
            << "" << "IO";
        QTest::newRow("nothing to pair") << QStringList() << "" << "" << "";
    }

    void pairing()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, records);
        QFETCH(QString, problems);
        QFETCH(QString, flags);
        RecordedAlerts alerts;
        CheckBatch on(&alerts, true);
        // The CheckBatch is passed by reference; pairingStopsAlertingOnNePlusAlerter shows that an
        // answer can switch it off.
        const CardPairing p = PairCardFiles(files, CardExtensions::standard(), on);
        QCOMPARE(describe(p.records), records);
        QCOMPARE(describe(alerts.shown), problems);
        QString f;
        f += p.flags.image ? "I" : "";
        f += p.flags.text ? "T" : "";
        f += p.flags.sound ? "S" : "";
        f += p.flags.ordered ? "O" : "";
        QCOMPARE(f, flags);

        // Alerts off: the same records and flags, no message.
        RecordedAlerts silent;
        CheckBatch off(&silent, false);
        const CardPairing q = PairCardFiles(files, CardExtensions::standard(), off);
        QCOMPARE(q.records, p.records);
        QCOMPARE(q.flags, p.flags);
        QVERIFY(silent.shown.isEmpty());
    }

    void pairingStopsAlertingOnNePlusAlerter()
    {
        RecordedAlerts alerts;
        alerts.answers.enqueue(false);
        CheckBatch batch(&alerts, true);
        // Three lone cards would each raise NoPartner; the false answer to the first one leaves
        // one alert shown.
        const CardPairing p = PairCardFiles({ "A-1.png", "B-1.png", "C-1.png" }, CardExtensions::standard(), batch);
        QCOMPARE(alerts.shown.size(), 1);
        // Pairing continues after alerts stop, so all three records are made.
        QCOMPARE(p.records.size(), 3);
        // The answer turned the caller's batch off, not just this call's alerts.
        QVERIFY(!batch.on());
    }

    void recordText()
    {
        // Fields in order name, first extension, second extension, ordered; text() separates them
        // with tabs and writes the flag as "False" or "True".
        const PairRecord r { "Lion", ".png", ".txt", false };
        QCOMPARE(r.text(), QStringLiteral("Lion\t.png\t.txt\tFalse"));
    }

    void rows_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("firstBlankRow"); // -1: none
        QTest::addColumn<QString>("firstBlankText");
        // Three fixed rows, then 16 pair rows; blank rows read ":Paire NN" numbered from pairs+1,
        // so with 0 pairs the first blank is row 3 ":Paire 01".
        QTest::newRow("no card file") << 0 << 19 << 3 << ":Paire 01";
        // 5 pairs fill rows 3 to 7, so the first blank is row 3+5 = 8, named ":Paire 06".
        QTest::newRow("five pairs") << 5 << 19 << 8 << ":Paire 06";
        QTest::newRow("sixteen pairs") << 16 << 19 << -1 << "";
        // Past 16 pairs the list grows by one row per pair instead of keeping blanks.
        QTest::newRow("seventeen pairs") << 17 << 20 << -1 << "";
    }

    void rows()
    {
        QFETCH(int, pairs);
        QFETCH(int, rowCount);
        QFETCH(int, firstBlankRow);
        QFETCH(QString, firstBlankText);
        GameScan scan;
        scan.copyrightExt = ".txt";
        scan.backExt = ".jpeg";
        QList<PairRecord> records;
        for (int i = 1; i <= pairs; ++i)
            records.append({ QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), ".png", ".txt", i % 2 == 0 });
        const CardPopupRows r = BuildCardPopupRows(scan, records);
        QCOMPARE(r.count(), rowCount);
        QCOMPARE(r.c1ext.size(), rowCount);
        QCOMPARE(r.c2ext.size(), rowCount);
        QCOMPARE(r.ordo.size(), rowCount);
        QCOMPARE(r.pairCount, pairs);
        // The fixed rows come first whatever the pairs.
        QCOMPARE(r.texts.mid(0, 3), QStringList({ "Copyright jeu", "Fond jeu", "Dos carte" }));
        QCOMPARE(r.c1ext.mid(0, 3), QStringList({ ".txt", "", ".jpeg" }));
        QCOMPARE(r.c2ext.mid(0, 3), QStringList({ "", "", "" }));
        for (int i = 0; i < pairs; ++i) {
            QCOMPARE(r.texts.at(3 + i), records.at(i).name);
            QCOMPARE(r.c1ext.at(3 + i), ".png");
            QCOMPARE(r.c2ext.at(3 + i), ".txt");
            QCOMPARE(r.ordo.at(3 + i), i % 2 == 1);
        }
        if (firstBlankRow >= 0) {
            QCOMPARE(r.texts.at(firstBlankRow), firstBlankText);
            // Blank rows always run up to ":Paire 16", so the last row of a list with blanks is
            // that one.
            QCOMPARE(r.texts.last(), QStringLiteral(":Paire 16"));
            for (int i = firstBlankRow; i < rowCount; ++i) {
                QVERIFY(IsBlankPairRow(r.texts.at(i)));
                QVERIFY(r.c1ext.at(i).isEmpty() && r.c2ext.at(i).isEmpty() && !r.ordo.at(i));
            }
        } else {
            // With 16 or more pairs no blank row appears anywhere.
            for (const QString &t : r.texts)
                QVERIFY(!IsBlankPairRow(t));
        }
    }

    void rowSelection_data()
    {
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<int>("rowIndex");
        QTest::addColumn<bool>("startUpDone");
        QTest::addColumn<int>("ordered"); // -1: no order given
        QTest::addColumn<int>("selected");
        // Until start-up is done the first row is selected, whatever text is given.
        QTest::newRow("opening, start-up not done") << "" << -1 << false << -1 << 0;
        QTest::newRow("start-up not done, a text given") << "Lion" << -1 << false << -1 << 0;
        // A given row index is kept when it is a fixed row or a filled pair row.
        QTest::newRow("game list: a pair row kept") << "" << 4 << true << -1 << 4;
        QTest::newRow("game list: row 1 kept") << "" << 1 << true << -1 << 1;
        // A blank pair row, or an index past the end, falls back to row 3, the first pair row.
        QTest::newRow("game list: a blank pair row") << "" << 10 << true << -1 << 3;
        QTest::newRow("game list: past the last row") << "" << 19 << true << -1 << 3;
        QTest::newRow("save: Fond jeu") << "Fond jeu" << -1 << true << -1 << 1;
        // The text is matched ignoring case; "ours" finds the Ours pair at row 4.
        QTest::newRow("save: a pair, letter case ignored") << "ours" << -1 << true << -1 << 4;
        // The fixed rows are searched first, so a pair named like one of them is not reached
        // without an order.
        QTest::newRow("save: a pair named like row 1 gives row 1") << "fond JEU" << -1 << true << -1 << 1;
        QTest::newRow("save: no such row") << "Tigre" << -1 << true << -1 << 3;
        // Blank row texts are never matched, so this falls back to row 3 like an unknown name.
        QTest::newRow("save: a blank row's text is never matched") << ":Paire 03" << -1 << true << -1 << 3;
        // Two pairs "Logo", ordered (row 6) and not (row 7).
        QTest::newRow("save: the first of two namesakes") << "Logo" << -1 << true << -1 << 6;
        QTest::newRow("save: the unordered namesake") << "logo" << -1 << true << 0 << 7;
        QTest::newRow("save: the ordered namesake") << "LOGO" << -1 << true << 1 << 6;
        // Giving an order skips the fixed rows, reaching the pair "Fond jeu" at row 5.
        QTest::newRow("save: a pair named like row 1, with its order") << "Fond jeu" << -1 << true << 0 << 5;
        // When no row has the given order, the name match alone decides.
        QTest::newRow("save: no row of that order") << "Ours" << -1 << true << 1 << 4;
        // A row index is used before the text and the order.
        QTest::newRow("game list: a row index comes first") << "Logo" << 4 << true << 0 << 4;
    }

    void rowSelection()
    {
        QFETCH(QString, rowText);
        QFETCH(int, rowIndex);
        QFETCH(bool, startUpDone);
        QFETCH(int, ordered);
        QFETCH(int, selected);
        // Even an empty scan yields the three fixed rows, so the pairs sit at rows 3 to 7 and
        // blank rows follow from row 8.
        const CardPopupRows rows = BuildCardPopupRows(GameScan(), { { "Lion", ".png", ".png", false },
                                                                   { "Ours", ".png", ".png", false },
                                                                   { "Fond jeu", ".png", ".png", false },
                                                                   { "Logo", ".jpg", ".bmp", true },
                                                                   { "Logo", ".jpg", ".bmp", false } });
        // -1 in the data means no order is given.
        const std::optional<bool> order = ordered < 0 ? std::nullopt : std::optional<bool>(ordered == 1);
        QCOMPARE(CardRowToSelect(rows, rowText, rowIndex, startUpDone, order), selected);
    }

    void texts()
    {
        QCOMPARE(CheckProblemText(problem(Kind::AliasOrPackage, "Fond.bmp")),
                 QStringLiteral("Fond.bmp\nLes alias et les packages ne sont pas acceptés."));
        QCOMPARE(CheckProblemText(problem(Kind::NotCardType, "Lion-1.doc")),
                 QStringLiteral("Lion-1.doc\nCe fichier n'est pas d'un format autorisé. Le programme n'accepte que les "
                                "fichiers images, textes et sons (voir le fichier “Lisez-moi !”)."));
        QCOMPARE(CheckProblemText(problem(Kind::BadCardName, "Lion1.png")),
                 QStringLiteral("Lion1.png\nLes noms des fichiers cartes doivents se terminer par “-1”, “-2”, “-A” ou "
                                "“-B” (voir le fichier “Lisez-moi !”)."));
        QCOMPARE(CheckProblemText(problem(Kind::CardCount, {}, {}, 33)),
                 QStringLiteral("Le dossier doit contenir 32 fichiers cartes, et non 33."));
        QCOMPARE(CheckProblemText(problem(Kind::PairSuffixes, "Lion-1", "Lion-A")),
                 QStringLiteral("Lion-1 … Lion-A\nDeux cartes formant une paire (ayant le même nom) doivent se terminer "
                                "par “-1” et “-2” ou “-A” et “-B” (voir le fichier “Lisez-moi !”)."));
        QCOMPARE(CheckProblemText(problem(Kind::NoPartner, "Lion-B")),
                 QStringLiteral("Lion-B\nLes cartes doivent aller par paire."));
        QCOMPARE(CountsLine(true, true, true, 32, 16), QStringLiteral(" 1 copyright, 1 fond, 1 dos, 32 cartes - 16 paires"));
        QCOMPARE(CountsLine(false, true, false, 0, 0), QStringLiteral(" 0 copyright, 1 fond, 0 dos, 0 cartes - 0 paires"));
    }

    void scoreFileNames_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("kinds"); // I T S O
        QTest::addColumn<QString>("expected");
        // A game name not ending in "+" puts that name into the score file name, whatever its card
        // kinds.
        QTest::newRow("own file, whatever its cards") << "Savane" << "ITSO" << "Scores 00C Savane.txt";
        // A "+" game names its collection prefix, if any, then the kind letters separated by
        // spaces.
        QTest::newRow("collection with pictures and texts") << "Animaux#Savane+" << "IT" << "Scores 00C Animaux# I T.txt";
        QTest::newRow("sounds in ordered pairs") << "Savane+" << "SO" << "Scores 00C S O.txt";
        // With no kind letters the name has no trailing space.
        QTest::newRow("+ game without pairs") << "Savane+" << "" << "Scores 00C.txt";
        // An empty game name is taken as its own name, leaving a space before ".txt".
        QTest::newRow("no current game") << "" << "I" << "Scores 00C .txt";
        // A leading "#" gives no collection prefix, so only the letters remain.
        QTest::newRow("# first is no collection") << "#Savane+" << "I" << "Scores 00C I.txt";
    }

    void scoreFileNames()
    {
        QFETCH(QString, game);
        QFETCH(QString, kinds);
        QFETCH(QString, expected);
        CardKindFlags f;
        f.image = kinds.contains('I');
        f.text = kinds.contains('T');
        f.sound = kinds.contains('S');
        f.ordered = kinds.contains('O');
        QCOMPARE(ScoreFileName(game, f), expected);
    }

    void collectionPrefix_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("prefix");
        // The prefix runs up to and including the single "#".
        QTest::newRow("Animaux#Savane+") << "Animaux#Savane+" << "Animaux#";
        QTest::newRow("no #") << "Savane+" << "";
        QTest::newRow("# first") << "#Savane+" << "";
        // More than one "#" gives no prefix.
        QTest::newRow("two #") << "A#B#C+" << "";
        QTest::newRow("# last") << "AB#" << "AB#";
        QTest::newRow("empty") << "" << "";
    }

    void collectionPrefix()
    {
        QFETCH(QString, game);
        QFETCH(QString, prefix);
        QCOMPARE(App::RetNomGrp(game), prefix);
    }

    void gameItemLocations()
    {
        const FolderItem games(m_dir.path() + QStringLiteral("/games"));
        QVERIFY(MakeGame(games.path(), "Ok", { "Fond.png", "Cartes/Lion-1.png", "Cartes/Lion-2" }));
        QVERIFY(MakeGame(games.path(), "a:b", { "Cartes/" }));
        QVERIFY(MakeGame(games.path(), "CartesFichier", { "Cartes" }));
        QVERIFY(MakeGame(games.path(), "CartesLien", { "Autre/", "Cartes->Autre" }));
        // An alias "Lien" to the Ok game, used below to check link handling.
        QVERIFY(TestSupport::MakeLink(games.path() + "/Ok", games.path() + "/Lien"));
        // Returns the path relative to the games folder, with "?" appended when nothing exists
        // there, or "nil" for a null item. must asks for an existing item.
        const auto at = [&](const QString &game, GameItem kind, const QString &name, const QString &ext, bool must) {
            const FolderItem i = LocateGameItem(games, game, kind, name, ext, must);
            return i.isNull() ? QStringLiteral("nil") : i.path().mid(games.path().size() + 1) + (i.exists() ? "" : "?");
        };
        using G = GameItem;
        QCOMPARE(at("Ok", G::GameFolder, {}, {}, true), "Ok");
        QCOMPARE(at("", G::GameFolder, {}, {}, false), "nil");
        // A slash in the game name maps to the stored colon.
        QCOMPARE(at("a/b", G::GameFolder, {}, {}, true), "a:b");
        // Without must, a missing game folder still yields its path, marked missing.
        QCOMPARE(at("Manque", G::GameFolder, {}, {}, false), "Manque?");
        QCOMPARE(at("Manque", G::GameFolder, {}, {}, true), "nil");
        // A file inside a missing game gives null even without must.
        QCOMPARE(at("Manque", G::GameFile, "Fond", ".png", false), "nil");
        // An alias to a game folder is refused when existence is required, yet returned as is
        // without must.
        QCOMPARE(at("Lien", G::GameFolder, {}, {}, true), "nil");
        QCOMPARE(at("Lien", G::GameFolder, {}, {}, false), "Lien");
        QCOMPARE(at("Ok", G::GameFile, "Fond", ".png", true), "Ok/Fond.png");
        // A leading colon in the extension is dropped, giving the same file.
        QCOMPARE(at("Ok", G::GameFile, "Fond", ":.png", true), "Ok/Fond.png");
        QCOMPARE(at("Ok", G::GameFile, "Dos", ".png", true), "nil");
        QCOMPARE(at("Ok", G::GameFile, "Dos", ".png", false), "Ok/Dos.png?");
        // An empty name gives null.
        QCOMPARE(at("Ok", G::GameFile, "", ".png", false), "nil");
        // A name climbing out of the game folder gives null.
        QCOMPARE(at("Ok", G::GameFile, "../Ok/Fond", ".png", false), "nil");
        QCOMPARE(at("Ok", G::CardsFolder, {}, {}, true), "Ok/Cartes");
        QCOMPARE(at("Ok", G::CardFile, "Lion-1", ".png", true), "Ok/Cartes/Lion-1.png");
        // Card files are matched ignoring case, and the stored name is returned.
        QCOMPARE(at("Ok", G::CardFile, "LION-1", ".PNG", true), "Ok/Cartes/Lion-1.png");
        // An empty extension looks up the name alone.
        QCOMPARE(at("Ok", G::CardFile, "Lion-2", "", true), "Ok/Cartes/Lion-2");
        QCOMPARE(at("Ok", G::CardFile, "Lion-3", ".png", true), "nil");
        QCOMPARE(at("Ok", G::CardFile, "Lion-3", ".png", false), "Ok/Cartes/Lion-3.png?");
        QCOMPARE(at("Ok", G::CardFile, "", ".png", false), "nil");
        QCOMPARE(at("Ok", G::CardFile, "..", "", false), "nil");
        QCOMPARE(at("CartesFichier", G::CardsFolder, {}, {}, false), "CartesFichier/Cartes");
        // A Cartes that is a file or alias is not accepted as the cards folder when must is set,
        // yet its path is returned without must.
        QCOMPARE(at("CartesFichier", G::CardsFolder, {}, {}, true), "nil");
        // No card file is looked up inside a Cartes that is a file.
        QCOMPARE(at("CartesFichier", G::CardFile, "Lion-1", ".png", false), "nil");
        QCOMPARE(at("CartesLien", G::CardsFolder, {}, {}, false), "CartesLien/Cartes");
        QCOMPARE(at("CartesLien", G::CardsFolder, {}, {}, true), "nil");
        QCOMPARE(at("a/b", G::CardsFolder, {}, {}, false), "a:b/Cartes");
        // Unlike GameFolder, the cards folder of a missing game is null even without must.
        QCOMPARE(at("Manque", G::CardsFolder, {}, {}, false), "nil");
        // No usable games folder: nil for every kind.
        const FolderItem none(m_dir.path() + QStringLiteral("/none"));
        // A games folder that does not exist, or a null one, gives null for every lookup.
        QVERIFY(LocateGameItem(none, "Ok", G::GameFolder, {}, {}, false).isNull());
        QVERIFY(LocateGameItem(FolderItem(), "Ok", G::GameFolder, {}, {}, false).isNull());
    }
};

// Runs each private slot in declaration order under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCardListCore)
#include "tst_cardlist_core.moc"
