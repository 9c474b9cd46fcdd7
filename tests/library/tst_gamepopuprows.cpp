/*
 * Checks how the game popup's rows are built and read back. GamePopupRows::build takes whether the
 * games folder is usable, the game names, the current game and six labels, and returns sorted lead
 * rows, the selected row, a notice and five action rows after a separator. ListGameNames reads a
 * games folder into those names, and ShownGameFolder and GameNameOf map a row's name to its folder
 * and back, also for folder names that are not UTF-8. kindOf classifies a row index against the
 * popup's row count, and DeferredAction::Parse turns command words into commands.
 */
#include "library/GamePopupRows.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/DeferredAction.h"
#include "platform/NativeName.h"
#include "GameTexts.h"
#include "ScriptedPlatform.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace GameTexts;

namespace {

// The first label serves only as the prompt of an unusable folder; the other five become the
// action rows, and the first of those is also the prompt when there is no game.
GameListLabels labels()
{
    return { QStringLiteral("Prefs"), QStringLiteral("New"), QStringLiteral("Dup"),
             QStringLiteral("Ren"), QStringLiteral("Del"), QStringLiteral("Relist") };
}

} // namespace

class TestGamePopupRows : public QObject
{
    Q_OBJECT
private slots:
    void build_data()
    {
        QTest::addColumn<bool>("folderOk");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("lead");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("notice");

        const int none = int(GamePopupRows::Notice::None);
        const QStringList three { QStringLiteral("Zèbre"), QStringLiteral("Chats & Chiens"), QStringLiteral("a/b") };
        // The order puts "a/b" before "Chats & Chiens", so it is not a plain code-unit sort, in
        // which capitals come first.
        const QStringList sorted { QStringLiteral("a/b"), QStringLiteral("Chats & Chiens"), QStringLiteral("Zèbre") };

        // An unusable folder ignores the names and gives one prompt row built from the first
        // label, selected at row 0.
        QTest::newRow("unusable folder ignores names")
            << false << three << QString() << QStringList { Prompt + "Prefs" } << 0
            << int(GamePopupRows::Notice::FolderUnusable);
        // With no game the current name "Old" is ignored and the prompt is built from the "New"
        // label.
        QTest::newRow("no game") << true << QStringList() << QStringLiteral("Old")
                                 << QStringList { Prompt + "New" } << 0 << int(GamePopupRows::Notice::NoGame);
        QTest::newRow("three games, none current") << true << three << QString() << sorted << 0 << none;
        QTest::newRow("current game selected") << true << three << QStringLiteral("Zèbre") << sorted << 2 << none;
        QTest::newRow("& kept as it is") << true << three << QStringLiteral("Chats & Chiens") << sorted << 1 << none;
        // A leading colon on the current name is dropped before matching.
        QTest::newRow("reload mark ignored") << true << three << QStringLiteral(":Chats & Chiens") << sorted << 1 << none;
        QTest::newRow("unknown current gives row 0") << true << three << QStringLiteral("Gone") << sorted << 0 << none;
        // The current name spelt with a combining accent still selects the composed "Zèbre" row,
        // 2.
        QTest::newRow("decomposed current matches composed row")
            << true << three << QStringLiteral("Ze\u0300bre") << sorted << 2 << none;
        // Among names that differ only in case, capitals sort first; an exact match is chosen, and
        // failing one, the last row equal ignoring case, so "JEU" picks row 1.
        QTest::newRow("case only differs, exact wins over later")
            << true << QStringList { QStringLiteral("jeu"), QStringLiteral("Jeu") } << QStringLiteral("Jeu")
            << QStringList { QStringLiteral("Jeu"), QStringLiteral("jeu") } << 0 << none;
        QTest::newRow("case only differs, other exact")
            << true << QStringList { QStringLiteral("jeu"), QStringLiteral("Jeu") } << QStringLiteral("jeu")
            << QStringList { QStringLiteral("Jeu"), QStringLiteral("jeu") } << 1 << none;
        QTest::newRow("no exact name: last one equal ignoring case")
            << true << QStringList { QStringLiteral("jeu"), QStringLiteral("Jeu"), QStringLiteral("K") }
            << QStringLiteral("JEU") << QStringList { QStringLiteral("Jeu"), QStringLiteral("jeu"), QStringLiteral("K") }
            << 1 << none;
        // Accented and unaccented letters sort together: Dune, eclair, Éclair, Fable.
        QTest::newRow("accents sort beside their letter")
            << true << QStringList { QStringLiteral("Fable"), QStringLiteral("Éclair"), QStringLiteral("Dune"), QStringLiteral("eclair") }
            << QString() << QStringList { QStringLiteral("Dune"), QStringLiteral("eclair"), QStringLiteral("Éclair"), QStringLiteral("Fable") }
            << 0 << none;
    }

    void build()
    {
        QFETCH(bool, folderOk);
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        QFETCH(QStringList, lead);
        QFETCH(int, selected);
        QFETCH(int, notice);

        const GamePopupRows rows = GamePopupRows::build(folderOk, names, current, labels());
        QCOMPARE(rows.leadRows, lead);
        QCOMPARE(rows.selected, selected);
        QCOMPARE(int(rows.notice), notice);
        // The five action rows don't depend on the folder, the names or the current game.
        QCOMPARE(rows.actionRows, QStringList({ "New", "Dup", "Ren", "Del", "Relist" }));
        // Lead rows, one separator and five actions: three games give 9 rows with the separator at
        // 3.
        QCOMPARE(rows.rowCount(), lead.size() + 6);
        QCOMPARE(rows.separatorRow(), lead.size());
    }

    // Games whose folder names are not UTF-8 (made on another system): each row
    // shows its name with U+FFFD and carries the folder's own name, so two that
    // show alike are still two games, each found again by its row.
    void gamesWhoseNamesAreNotUtf8_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("selected");
        // Rows sort the UTF-8 game first, then the two others; a name decoded from a folder's own
        // bytes finds that folder's row.
        QTest::newRow("its own bytes") << NativeName::Decode("Caf\xE8") << 1;
        QTest::newRow("the other's bytes") << NativeName::Decode("Caf\xE9") << 2;
        // The shown text with U+FFFD matches both alike rows and, like the case rule, picks the
        // last one, row 2.
        QTest::newRow("as it was shown: the last alike") << QStringLiteral("Caf\uFFFD") << 2;
        // The lower-case name finds the UTF-8 game by the case-ignoring rule; bytes matching no
        // folder fall back to row 0.
        QTest::newRow("the UTF-8 game") << QStringLiteral("caf\u00E9") << 0;
        QTest::newRow("other bytes match nothing") << NativeName::Decode("Caf\xE7") << 0;
    }

    void gamesWhoseNamesAreNotUtf8()
    {
        QFETCH(QString, current);
        QFETCH(int, selected);
        ScriptedPlatform p;
        QTemporaryDir tmp;
        // Folders are made from raw bytes, joined to the encoded temp path, so their names never
        // pass through QString.
        const QByteArray root = QFile::encodeName(tmp.path());
        for (const char *name : { "/Caf\xE9", "/Caf\xE8", "/Caf\xC3\xA9" })
            QVERIFY(TestSupport::MakeRawFolder(root + name));
        const FolderItem games(tmp.path());

        const GamePopupRows rows = GamePopupRows::build(true, ListGameNames(games), current, labels());
        const QString e8 = NativeName::Decode("Caf\xE8");
        const QString e9 = NativeName::Decode("Caf\xE9");
        // Both non-UTF-8 rows show the same text with U+FFFD, while leadNames below keeps the name
        // decoded from each folder's own bytes.
        QCOMPARE(rows.leadRows, (QStringList { QStringLiteral("Caf\u00E9"), QStringLiteral("Caf\uFFFD"),
                                               QStringLiteral("Caf\uFFFD") }));
        QCOMPARE(rows.leadNames, (QStringList { QStringLiteral("Caf\u00E9"), e8, e9 }));
        QCOMPARE(rows.selected, selected);
        // Each kept name leads to its folder, whose name gives the same game name back, and
        // encoding the name gives the folder's exact bytes back.
        for (const QString &name : rows.leadNames)
            QCOMPARE(GameNameOf(ShownGameFolder(games, name).name()), name);
        QCOMPARE(NativeName::Encode(ShownGameFolder(games, e9).name()), QByteArray("Caf\xE9"));
        // What a row shows leads to no folder: it is no folder's name.
        QVERIFY(ShownGameFolder(games, QStringLiteral("Caf\uFFFD")).isNull());
    }

    // With 9 rows: games 0..2, separator 3, actions 4..8; 9 and -1 are outside any row, and with 7
    // rows row 0 is the lone prompt.
    void kindOf_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kind");
        using K = GamePopupRows::RowKind;
        QTest::newRow("first game") << 0 << 9 << int(K::GameOrPrompt);
        QTest::newRow("last game") << 2 << 9 << int(K::GameOrPrompt);
        QTest::newRow("separator") << 3 << 9 << int(K::Stray);
        QTest::newRow("new") << 4 << 9 << int(K::New);
        QTest::newRow("duplicate") << 5 << 9 << int(K::Duplicate);
        QTest::newRow("rename") << 6 << 9 << int(K::Rename);
        QTest::newRow("delete") << 7 << 9 << int(K::Delete);
        QTest::newRow("relist") << 8 << 9 << int(K::Relist);
        QTest::newRow("past the end") << 9 << 9 << int(K::Stray);
        QTest::newRow("no selection") << -1 << 9 << int(K::Stray);
        QTest::newRow("prompt only") << 0 << 7 << int(K::GameOrPrompt);
    }

    void kindOf()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(int, kind);
        QCOMPARE(int(GamePopupRows::kindOf(row, count)), kind);
    }

    void promptRowsAndLabels()
    {
        QVERIFY(GamePopupRows::isPromptRow(Prompt + "New"));
        QVERIFY(!GamePopupRows::isPromptRow(QStringLiteral("a/b")));
        // labelOf gives the label of an action kind and an empty string for Stray.
        QCOMPARE(GamePopupRows::labelOf(GamePopupRows::RowKind::Delete, labels()), QStringLiteral("Del"));
        QCOMPARE(GamePopupRows::labelOf(GamePopupRows::RowKind::Stray, labels()), QString());
    }

    // Only plain, visible folders count: the hidden .cache, the file notes.txt, the link to a
    // folder and the broken link are all left out.
    void listingKeepsOnlyPlainVisibleFolders()
    {
        ScriptedPlatform p;
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/Jeux");
        QVERIFY(TestSupport::MakeFolder(root + QStringLiteral("/Chats & Chiens")));
        QVERIFY(TestSupport::MakeFolder(root + QStringLiteral("/a:b")));
        QVERIFY(TestSupport::MakeFolder(root + QStringLiteral("/Ze\u0300bre")));
        QVERIFY(TestSupport::MakeFolder(root + QStringLiteral("/.cache")));
        QVERIFY(TestSupport::WriteFile(root + QStringLiteral("/notes.txt")));
        QVERIFY(TestSupport::MakeFolder(tmp.path() + QStringLiteral("/Outside")));
        QVERIFY(TestSupport::MakeLink(tmp.path() + QStringLiteral("/Outside"), root + QStringLiteral("/Lien")));
        QVERIFY(TestSupport::MakeLink(tmp.path() + QStringLiteral("/Nowhere"), root + QStringLiteral("/Broken")));

        QStringList names = ListGameNames(FolderItem(root));
        names.sort();
        // "a:b" is listed as "a/b", and the name made with a combining accent comes back as the
        // composed "Zèbre".
        QCOMPARE(names, QStringList({ QStringLiteral("Chats & Chiens"), QStringLiteral("Zèbre"), QStringLiteral("a/b") }));
        QCOMPARE(p.count(QStringLiteral("beep")), 0);
        // A null FolderItem lists nothing.
        QVERIFY(ListGameNames(FolderItem()).isEmpty());

        // A games folder given as a link lists the folder it leads to.
        QVERIFY(TestSupport::MakeLink(root, tmp.path() + QStringLiteral("/JeuxLien")));
        QStringList linked = ListGameNames(FolderItem(tmp.path() + QStringLiteral("/JeuxLien")));
        linked.sort();
        QCOMPARE(linked, names);
    }

    // The listing is one read of the folder with no event pass per entry: what
    // runs at the next events can't change it halfway, and nothing beeps.
    void listingIsOneReadWithoutEventPasses()
    {
        ScriptedPlatform p;
        QTemporaryDir tmp;
        for (const char *name : { "A", "B", "C" })
            QVERIFY(TestSupport::MakeFolder(tmp.path() + QLatin1Char('/') + QLatin1String(name)));
        bool removed = false;
        // The queued lambda runs only at the next event pass; had the listing run one between
        // entries, C would vanish halfway through.
        QMetaObject::invokeMethod(this, [&] {
            QDir(tmp.path() + QStringLiteral("/C")).removeRecursively();
            removed = true;
        }, Qt::QueuedConnection);
        // Compared without sorting, so the order A, B, C is checked too.
        QCOMPARE(ListGameNames(FolderItem(tmp.path())),
                 QStringList({ QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
        QVERIFY(!removed);
        QCOMPARE(p.count(QStringLiteral("beep")), 0);
        // Running the pending events removes C, and the next listing shows only A and B.
        QCoreApplication::processEvents();
        QVERIFY(removed);
        QCOMPARE(ListGameNames(FolderItem(tmp.path())), QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    }

    void deferredCommandWords()
    {
        using C = DeferredAction::Command;
        // Only the exact command words are recognised; an empty string or any other text gives
        // Unknown.
        QCOMPARE(DeferredAction::Parse(QStringLiteral("FairePopMjeux")), C::RebuildGameList);
        QCOMPARE(DeferredAction::Parse(QStringLiteral("PivotImg-Encours")), C::RotationProgress);
        QCOMPARE(DeferredAction::Parse(QStringLiteral("PivotImg-Fin")), C::RotationEnd);
        QCOMPARE(DeferredAction::Parse(QString()), C::Unknown);
        QCOMPARE(DeferredAction::Parse(QStringLiteral("+\tMon jeu")), C::Unknown);
        // The detail for an unknown command shows the command between quotes after "App.ThrPt1 =
        // ", here empty.
        QCOMPARE(DeferredAction::UnknownCommandDetail(QString()), QStringLiteral("TimerAct\nApp.ThrPt1 = ''"));
    }
};

QTEST_GUILESS_MAIN(TestGamePopupRows)
#include "tst_gamepopuprows.moc"
