/*
 * Exercises the Fncts file helpers and FolderItem lookups on real temporary files. initTestCase
 * builds one fixture under m_root: files, a folder and symbolic links that are relative, chained,
 * broken, looping, or differ from their target only in letter case, plus a sibling m_outside that
 * links point into. Data-driven tests check folder detection, extension extraction, existence and
 * link resolution for each fixture item. Child lookup is checked for matching that ignores letter
 * case and Unicode form but takes an entry only when exactly one matches. RemoveFileOrFolder is
 * checked for deleting trees without following links, and for honouring ArretUrg when it is
 * stoppable. ScriptedPlatform collects platform calls so that reveal requests can be read back
 * from its events.
 */
#include "ScriptedPlatform.h"
#include "TestSupport.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"
#include "platform/NativeName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace TestSupport;

class TestFnctsFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_root;    // the fixture folder
    QString m_outside; // a folder that links point into

    // Joins a fixture-relative name onto m_root; an empty name gives a null FolderItem, which the
    // data rows use to mean nil.
    FolderItem at(const QString &relative) const
    {
        return relative.isEmpty() ? FolderItem() : FolderItem(m_root + QLatin1Char('/') + relative);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_root = m_dir.path() + QStringLiteral("/items");
        m_outside = m_dir.path() + QStringLiteral("/outside");
        QVERIFY(WriteFile(m_root + QStringLiteral("/Fond.png"), "png"));
        QVERIFY(WriteFile(m_root + QStringLiteral("/sansext")));
        // A name made only of a dot and letters, used to check that a leading dot does not start
        // an extension.
        QVERIFY(WriteFile(m_root + QStringLiteral("/.png")));
        QVERIFY(WriteFile(m_root + QStringLiteral("/.cache.txt")));
        QVERIFY(WriteFile(m_root + QStringLiteral("/archive.tar.gz")));
        QVERIFY(MakeFolder(m_root + QStringLiteral("/Dossier.jeu")));
        QVERIFY(WriteFile(m_outside + QStringLiteral("/dedans.txt")));
        QVERIFY(MakeLink(m_outside, m_root + QStringLiteral("/lienDossier")));
        QVERIFY(MakeLink(m_root + QStringLiteral("/Fond.png"), m_root + QStringLiteral("/lienFichier")));
        // The relative target is resolved against the link's own folder, so this link reaches
        // Fond.png in m_root.
        QVERIFY(MakeLink(QStringLiteral("Fond.png"), m_root + QStringLiteral("/lienRelatif")));
        QVERIFY(MakeLink(m_root + QStringLiteral("/absent"), m_root + QStringLiteral("/lienCasse")));
        QVERIFY(MakeLink(m_root + QStringLiteral("/lienFichier"), m_root + QStringLiteral("/lienDeLien")));
        // boucleA and boucleB point at each other, so resolution must give up instead of following
        // them forever; the loop row expects nil.
        QVERIFY(MakeLink(m_root + QStringLiteral("/boucleB"), m_root + QStringLiteral("/boucleA")));
        QVERIFY(MakeLink(m_root + QStringLiteral("/boucleA"), m_root + QStringLiteral("/boucleB")));
        // Only letter case tells link and target apart.
        QVERIFY(WriteFile(m_root + QStringLiteral("/casse")));
        QVERIFY(MakeLink(QStringLiteral("casse"), m_root + QStringLiteral("/CASSE")));
    }

    void itemTests_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isDoss");
        // Extension_f with true returns "" for folders, so Dossier.jeu gives "" here but ".jeu" in
        // extAll.
        QTest::addColumn<QString>("extFoldersEmpty");
        QTest::addColumn<QString>("extAll");
        QTest::addColumn<bool>("existsChecked");   // PasNil_Existe_Alias(item, true)
        QTest::addColumn<bool>("existsUnchecked"); // PasNil_Existe_Alias(item, false)
        QTest::addColumn<QString>("resolved");     // GetItemMoT_f(item, true), "" for nil

        // The extension runs from the last dot, so archive.tar.gz gives ".gz". A dot at the start
        // of the name does not count, so ".png" gives "" while ".cache.txt" gives ".txt".
        QTest::newRow("file") << "Fond.png" << false << ".png" << ".png" << true << true << "Fond.png";
        QTest::newRow("no extension") << "sansext" << false << "" << "" << true << true << "sansext";
        QTest::newRow("only an extension") << ".png" << false << "" << "" << true << true << ".png";
        QTest::newRow("hidden with extension") << ".cache.txt" << false << ".txt" << ".txt" << true << true << ".cache.txt";
        QTest::newRow("two dots") << "archive.tar.gz" << false << ".gz" << ".gz" << true << true << "archive.tar.gz";
        QTest::newRow("folder") << "Dossier.jeu" << true << "" << ".jeu" << true << true << "Dossier.jeu";
        // A link to a folder is not itself a folder for IsDoss_f and has no extension; its
        // resolved value climbs out of m_root to m_outside.
        QTest::newRow("link to folder") << "lienDossier" << false << "" << "" << true << true << "../outside";
        QTest::newRow("link to file") << "lienFichier" << false << "" << "" << true << true << "Fond.png";
        QTest::newRow("relative link") << "lienRelatif" << false << "" << "" << true << true << "Fond.png";
        QTest::newRow("chain of links") << "lienDeLien" << false << "" << "" << true << true << "Fond.png";
        // Broken and looping links fail the checked existence test and resolve to nil, yet the
        // link entry alone is enough for the unchecked test.
        QTest::newRow("broken link") << "lienCasse" << false << "" << "" << false << true << "";
        QTest::newRow("loop of links") << "boucleA" << false << "" << "" << false << true << "";
        QTest::newRow("link to a name of other case") << "CASSE" << false << "" << "" << true << true << "casse";
        // A missing plain item fails both existence tests but still resolves to itself, since it
        // is no link.
        QTest::newRow("missing") << "absent" << false << "" << "" << false << false << "absent";
    }

    void itemTests()
    {
        QFETCH(QString, name);
        const FolderItem item = at(name);
        QTEST(Fncts::IsDoss_f(item), "isDoss");
        QTEST(Fncts::Extension_f(item, true), "extFoldersEmpty");
        QTEST(Fncts::Extension_f(item, false), "extAll");
        QTEST(Fncts::PasNil_Existe_Alias(item, true), "existsChecked");
        QTEST(Fncts::PasNil_Existe_Alias(item, false), "existsUnchecked");
        QFETCH(QString, resolved);
        // An empty resolved column stands for a null FolderItem.
        QCOMPARE(Fncts::GetItemMoT_f(item, true), resolved.isEmpty() ? FolderItem() : at(resolved));
        // Without resolution the item itself comes back, when it exists.
        QCOMPARE(Fncts::GetItemMoT_f(item, false), item);
        // No fixture item, folder included, is reported as a package.
        QVERIFY(!Fncts::IsPackage_f(item));
    }

    void nilAndRoot()
    {
        const FolderItem nil;
        QVERIFY(!Fncts::PasNil_Existe_Alias(nil, true));
        QVERIFY(!Fncts::PasNil_Existe_Alias(nil, false));
        // A null item resolves to null, while the root resolves to itself and counts as a folder.
        QVERIFY(Fncts::GetItemMoT_f(nil, true).isNull());
        QVERIFY(!Fncts::IsDoss_f(nil));
        QCOMPARE(Fncts::Extension_f(nil, true), QString());
        const FolderItem root(QStringLiteral("/"));
        QCOMPARE(Fncts::GetItemMoT_f(root, true), root);
        QVERIFY(Fncts::IsDoss_f(root));
        // When GetFileValue returns false it leaves the value untouched, so the preset 42
        // survives.
        QVariant value(42);
        QVERIFY(!Fncts::GetFileValue(at(QStringLiteral("Fond.png")), QStringLiteral("NSURLIsPackageKey"), value));
        QCOMPARE(value, QVariant(42));
    }

    void childLookup_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found"); // "" for nil

        QTest::newRow("exact") << "Fond.png" << "Fond.png";
        QTest::newRow("other case") << "fond.PNG" << "Fond.png";
        // Both casse and the link CASSE exist; the exact spelling is taken even though the other
        // spelling also matches.
        QTest::newRow("exact wins over the other case") << "casse" << "casse";
        // A name with no match still gives an item inside the folder, spelled as asked.
        QTest::newRow("missing keeps the asked name") << "nouveau" << "nouveau";
        // This row and the next five ask for an empty name, dot entries, or names holding a slash
        // or NUL; each gives a null item.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dot") << "." << "";
        QTest::newRow("dot dot") << ".." << "";
        QTest::newRow("slash") << "/" << "";
        QTest::newRow("holds a slash") << "../outside" << "";
        QTest::newRow("holds NUL") << QStringLiteral("Fond.png") + QChar(0) << "";
    }

    void childLookup()
    {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        const FolderItem child = FolderItem(m_root).child(asked);
        QCOMPARE(child, found.isEmpty() ? FolderItem() : at(found));
    }

    void childLookupIgnoresUnicodeFormButNeedsOneMatch()
    {
        QTemporaryDir dir;
        const QString composed = QStringLiteral("Caf\u00e9");
        const QString decomposed = QStringLiteral("Cafe\u0301");
        QVERIFY(WriteFile(dir.path() + QLatin1Char('/') + decomposed));
        // The composed spelling finds the decomposed entry, and the item returned carries the
        // spelling found on disk.
        QCOMPARE(FolderItem(dir.path()).child(composed).name(), decomposed);

        QVERIFY(WriteFile(dir.path() + QStringLiteral("/Ab")));
        QVERIFY(WriteFile(dir.path() + QStringLiteral("/aB")));
        // Ab and aB both match ab when letter case is ignored; with two candidates neither is
        // chosen, so the asked name is kept and nothing exists under it.
        const FolderItem ambiguous = FolderItem(dir.path()).child(QStringLiteral("ab"));
        QCOMPARE(ambiguous.name(), QStringLiteral("ab"));
        QVERIFY(!ambiguous.exists());
    }

    // Several names from one read of the folder, each found as child() finds it.
    void childrenOfNamesFromOneRead()
    {
        QTemporaryDir dir;
        for (const QString &name : { QStringLiteral("Fond.png"), QStringLiteral("Ab"), QStringLiteral("aB"),
                                     QStringLiteral("Cafe\u0301"), QStringLiteral("casse") })
            QVERIFY(WriteFile(dir.path() + QLatin1Char('/') + name));
        const FolderItem folder(dir.path());
        const QStringList asked = { QStringLiteral("fond.PNG"), QStringLiteral("ab"), QStringLiteral("Caf\u00e9"),
                                    QStringLiteral("CASSE"), QStringLiteral("nouveau"), QString(),
                                    QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("Fond.png") };
        // children() answers a whole list at once, with one result per asked name in the same
        // order, each equal to what child() gives for that name.
        const QList<FolderItem> found = folder.children(asked);
        QCOMPARE(found.size(), asked.size());
        for (qsizetype i = 0; i < asked.size(); ++i)
            QCOMPARE(found.at(i), folder.child(asked.at(i)));
        QCOMPARE(found.at(0).name(), QStringLiteral("Fond.png"));
        QCOMPARE(found.at(2).name(), QStringLiteral("Cafe\u0301"));
        QCOMPARE(found.at(3).name(), QStringLiteral("casse"));
        QVERIFY(!found.at(1).exists()); // two entries match: none is taken
        QVERIFY(found.at(5).isNull());
        // With a file as the parent nothing matches, so the first result keeps the asked spelling
        // "fond.PNG".
        QVERIFY(FolderItem(dir.path() + QStringLiteral("/Fond.png")).children(asked).at(0).name() == "fond.PNG");
    }

    // Every entry bearing a name in another letter case or Unicode form, the exact
    // one first: a twin is found also where the exact name is present.
    void childrenNamedLikeFindEveryTwin()
    {
        QTemporaryDir dir;
        for (const QString &name : { QStringLiteral("Puma-1.txt"), QStringLiteral("Puma-1.TXT"),
                                     QStringLiteral("puma-1.Txt"), QStringLiteral("Caf\u00e9"),
                                     QStringLiteral("Cafe\u0301"), QStringLiteral("Autre"),
                                     QStringLiteral("\u212Aiwi") })
            QVERIFY(WriteFile(dir.path() + QLatin1Char('/') + name));
        // WriteRawFile creates the entry from raw bytes, bypassing QString encoding, so its name
        // on disk is not valid UTF-8.
        QVERIFY(TestSupport::WriteRawFile(QFile::encodeName(dir.path()) + "/Caf\xE9"));
        const FolderItem folder(dir.path());
        // For each asked name the result holds every entry that matches it when letter case and
        // Unicode form are ignored, with the exact spelling first.
        const QList<QList<FolderItem>> found =
            folder.childrenNamedLike({ QStringLiteral("Puma-1.txt"), QStringLiteral("PUMA-1.txt"),
                                       QStringLiteral("Cafe\u0301"), NativeName::Decode("Caf\xE9"),
                                       QStringLiteral("Nouveau"), QStringLiteral(".."), QString(),
                                       QStringLiteral("KIWI") });
        const auto names = [](const QList<FolderItem> &items) {
            QStringList n;
            for (const FolderItem &item : items)
                n << item.name();
            return n;
        };
        QCOMPARE(found.size(), 8);
        QCOMPARE(names(found.at(0)), (QStringList { "Puma-1.txt", "Puma-1.TXT", "puma-1.Txt" }));
        // PUMA-1.txt has no exact entry; the twins follow in code-point order, so "Puma-1.TXT"
        // comes before "Puma-1.txt" because 'T' precedes 't'.
        QCOMPARE(names(found.at(1)), (QStringList { "Puma-1.TXT", "Puma-1.txt", "puma-1.Txt" }));
        // The decomposed entry is the exact match and leads; the composed entry follows as its
        // twin.
        QCOMPARE(names(found.at(2)), (QStringList { QStringLiteral("Cafe\u0301"), QStringLiteral("Caf\u00e9") }));
        // A name that is not UTF-8 is only ever itself.
        QCOMPARE(names(found.at(3)), QStringList { NativeName::Decode("Caf\xE9") });
        // Nouveau has no entry, while ".." and the empty name are refused, so all three lists are
        // empty.
        QVERIFY(found.at(4).isEmpty());
        QVERIFY(found.at(5).isEmpty());
        QVERIFY(found.at(6).isEmpty());
        // An ASCII name meets the Kelvin sign, whose normal form is K.
        QCOMPARE(names(found.at(7)), QStringList { QStringLiteral("\u212Aiwi") });
        // A null folder still answers one list per asked name, each empty, rather than an empty
        // outer list.
        QCOMPARE(FolderItem().childrenNamedLike({ QStringLiteral("a") }), QList<QList<FolderItem>>(1));
    }

    void removal_data()
    {
        QTest::addColumn<bool>("stoppable");
        QTest::addColumn<bool>("arretUrg");
        QTest::addColumn<bool>("removed");
        QTest::newRow("plain") << false << false << true;
        QTest::newRow("emergency stop ignored") << false << true << true;
        QTest::newRow("stoppable, not stopped") << true << false << true;
        // Only a stoppable removal with ArretUrg set stops early; without stoppable the flag is
        // ignored.
        QTest::newRow("stoppable, stopped") << true << true << false;
    }

    // A three-level tree holding links to a folder and to a file outside it.
    void removal()
    {
        QFETCH(bool, stoppable);
        QFETCH(bool, arretUrg);
        QFETCH(bool, removed);
        ScriptedPlatform scripted;
        QTemporaryDir dir;
        const QString tree = dir.path() + QStringLiteral("/Jeu");
        const QString outside = dir.path() + QStringLiteral("/Dehors");
        QVERIFY(WriteFile(outside + QStringLiteral("/garde/precieux.txt"), "keep"));
        QVERIFY(WriteFile(tree + QStringLiteral("/Copyright.txt")));
        QVERIFY(WriteFile(tree + QStringLiteral("/.cache")));
        QVERIFY(WriteFile(tree + QStringLiteral("/Cartes/Lion-1.png")));
        QVERIFY(WriteFile(tree + QStringLiteral("/Cartes/Sous/Profond/fin.txt")));
        QVERIFY(MakeFolder(tree + QStringLiteral("/Vide")));
        // The links lead out of the tree; removal must delete the links and not what they point
        // to, which the check on precieux.txt at the end confirms.
        QVERIFY(MakeLink(outside, tree + QStringLiteral("/Cartes/lienDehors")));
        QVERIFY(MakeLink(outside + QStringLiteral("/garde/precieux.txt"), tree + QStringLiteral("/Cartes/Sous/lienFichier")));
        QVERIFY(MakeLink(dir.path() + QStringLiteral("/absent"), tree + QStringLiteral("/lienCasse")));

        Fncts::ArretUrg = arretUrg;
        // RemoveFileOrFolder returns true when it fails or stops, and false once the tree is gone.
        QCOMPARE(Fncts::RemoveFileOrFolder(FolderItem(tree), stoppable), !removed);
        QCOMPARE(QFileInfo::exists(tree), !removed);
        if (!removed)
            QVERIFY(QFile::exists(tree + QStringLiteral("/Cartes/Sous/Profond/fin.txt")));
        // In these rows removal neither clears nor sets ArretUrg.
        QCOMPARE(Fncts::ArretUrg.load(), arretUrg);
        // ArretUrg is program-wide, so it is cleared to keep it from leaking into later tests.
        Fncts::ArretUrg = false;

        QFile kept(outside + QStringLiteral("/garde/precieux.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep"));
    }

    void removalOfALinkKeepsItsTarget()
    {
        QTemporaryDir dir;
        const QString outside = dir.path() + QStringLiteral("/Dehors");
        const QString link = dir.path() + QStringLiteral("/lien");
        QVERIFY(WriteFile(outside + QStringLiteral("/a/b.txt")));
        QVERIFY(MakeLink(outside, link));
        // Removing a link to a folder deletes only the link and reports success; the target
        // subtree survives.
        QVERIFY(!Fncts::RemoveFileOrFolder(FolderItem(link), false));
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFile::exists(outside + QStringLiteral("/a/b.txt")));

        const QString empty = dir.path() + QStringLiteral("/vide");
        QVERIFY(MakeFolder(empty));
        // An empty folder is removed and success is reported.
        QVERIFY(!Fncts::RemoveFileOrFolder(FolderItem(empty), false));
        QVERIFY(!QFileInfo::exists(empty));
    }

    void removalFailures()
    {
        Fncts::ArretUrg = false;
        // A null item counts as a failure: not stoppable, ArretUrg stays clear; stoppable, the
        // failure sets ArretUrg.
        QVERIFY(Fncts::RemoveFileOrFolder(FolderItem(), false));
        QVERIFY(!Fncts::ArretUrg);
        QVERIFY(Fncts::RemoveFileOrFolder(FolderItem(), true));
        QVERIFY(Fncts::ArretUrg);
        Fncts::ArretUrg = false;

        // Permissions do not stop root, so the locked-folder part cannot fail under that user.
        if (::geteuid() == 0)
            QSKIP("root removes files from read-only folders");
        QTemporaryDir dir;
        const QString locked = dir.path() + QStringLiteral("/verrou");
        QVERIFY(WriteFile(locked + QStringLiteral("/fichier.txt")));
        QVERIFY(WriteFile(locked + QStringLiteral("/autre/b.txt")));
        // Read and search rights without write rights keep the folder's entries from being
        // unlinked.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // The failure is reported, fichier.txt stays, and a non-stoppable call still leaves
        // ArretUrg clear.
        QVERIFY(Fncts::RemoveFileOrFolder(FolderItem(locked), false));
        QVERIFY(QFile::exists(locked + QStringLiteral("/fichier.txt")));
        QVERIFY(!Fncts::ArretUrg);
        QVERIFY(Fncts::RemoveFileOrFolder(FolderItem(locked), true));
        QVERIFY(Fncts::ArretUrg);
        Fncts::ArretUrg = false;
        // Write rights are restored so that QTemporaryDir can delete the folder when it goes out
        // of scope.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void acceptDrop_data()
    {
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<bool>("isAlias");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("accepted");
        const QStringList images { QStringLiteral(".png"), QStringLiteral(".jpg") };
        const QStringList all { QStringLiteral(".txt"), QStringLiteral(".*") };

        // Folder answer False, alias answer True, as while a drag enters.
        QTest::newRow("listed") << false << false << ".png" << images << true;
        // Extensions are compared without regard to letter case.
        QTest::newRow("listed, other case") << false << false << ".PNG" << images << true;
        QTest::newRow("not listed") << false << false << ".gif" << images << false;
        QTest::newRow("no extension") << false << false << "" << images << false;
        // ".*" in the list accepts any file, even one without an extension.
        QTest::newRow("no extension, every file") << false << false << "" << all << true;
        // A folder gets the folder answer, false here, even when ".*" is listed.
        QTest::newRow("folder") << true << false << "" << all << false;
        // The alias flag wins over the folder flag and gives the alias answer, although no listed
        // extension matches.
        QTest::newRow("link to folder gets the alias answer") << true << true << "" << images << true;
    }

    void acceptDrop()
    {
        QFETCH(bool, isFolder);
        QFETCH(bool, isAlias);
        QFETCH(QString, extension);
        QFETCH(QStringList, list);
        QTEST(Fncts::RetAcceptFilDrop(isFolder, isAlias, extension, false, true, list), "accepted");
    }

    void revealGoesThroughTheSeam()
    {
        ScriptedPlatform scripted;
        Fncts::RevealEltFinder(at(QStringLiteral("Fond.png")));
        Fncts::RevealEltFinder(FolderItem(QStringLiteral("/")));
        Fncts::RevealEltFinder(FolderItem());
        // The null item makes no event; the file goes through "reveal" with its path, while the
        // root goes through "openUrl" with a file URL.
        QCOMPARE(scripted.events.size(), 2);
        QCOMPARE(scripted.events.at(0).kind, QStringLiteral("reveal"));
        QCOMPARE(scripted.events.at(0).text, m_root + QStringLiteral("/Fond.png"));
        QCOMPARE(scripted.events.at(1).kind, QStringLiteral("openUrl"));
        QCOMPARE(scripted.events.at(1).text, QStringLiteral("file:///"));
    }

    void programFolder()
    {
        // RetDossCetApp gives the folder that holds the application executable.
        QCOMPARE(Fncts::RetDossCetApp().path(), QCoreApplication::applicationDirPath());
    }
};

// Runs the tests with a core application only, so no GUI is needed.
QTEST_GUILESS_MAIN(TestFnctsFiles)
#include "tst_fncts_files.moc"
