// The calls through an open folder handle: they act in the folder opened, never
// through a link, and reach names that are not UTF-8.
#include "Sandbox.h"
#include "TestSupport.h"

#include "platform/FolderCalls.h"
#include "platform/NativeName.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstdio>

class TestFolderCalls : public QObject
{
    Q_OBJECT
private slots:
    // The handle still acts in the folder it opened once its path leads elsewhere.
    void actsInTheFolderOpened()
    {
        Sandbox box;
        QVERIFY(TestSupport::MakeFolder(box.path("A")));
        const FolderCalls::Handle a = FolderCalls::OpenFolder(box.path("A"));
        QVERIFY(a.valid());
        QVERIFY(QDir(box.path()).rename("A", "B"));
        QVERIFY(TestSupport::MakeFolder(box.path("A")));

        QVERIFY(FolderCalls::MakeFolder(a.get(), QStringLiteral("Cartes")));
        QVERIFY(TestSupport::Present(box.path("B/Cartes")));
        QVERIFY(!TestSupport::Present(box.path("A/Cartes")));
        const FolderCalls::Handle cards = FolderCalls::OpenChildFolder(a.get(), QStringLiteral("Cartes"));
        QVERIFY(cards.valid());
        QCOMPARE(FolderCalls::FolderIn(a.get(), QStringLiteral("Cartes")), FolderIdentity::ofHandle(cards.get()));
        QCOMPARE(FolderCalls::FolderIn(a.get(), QStringLiteral("Cartes")), FolderIdentity::of(box.path("B/Cartes")));
        // Made already: refused, the folder kept.
        QVERIFY(!FolderCalls::MakeFolder(a.get(), QStringLiteral("Cartes")));
        QCOMPARE(errno, EEXIST);
        QVERIFY(!FolderCalls::OpenFolder(box.path("nothing")).valid());
    }

    // A link to a folder is neither opened nor taken for a folder; a file is no folder.
    void aLinkOrAFileIsNoFolder_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("link to a folder") << true;
        QTest::newRow("file") << false;
    }

    void aLinkOrAFileIsNoFolder()
    {
        QFETCH(bool, link);
        Sandbox box;
        QVERIFY(TestSupport::MakeFolder(box.path("Jeux/Real")));
        const QString item = box.path("Jeux/Item");
        QVERIFY(link ? TestSupport::MakeLink(box.path("Jeux/Real"), item) : TestSupport::WriteFile(item, "x"));
        const FolderCalls::Handle games = FolderCalls::OpenFolder(box.path("Jeux"));
        QVERIFY(games.valid());
        QVERIFY(!FolderCalls::OpenChildFolder(games.get(), QStringLiteral("Item")).valid());
        QVERIFY(!FolderCalls::FolderIn(games.get(), QStringLiteral("Item")).valid);
        QVERIFY(FolderCalls::FolderIn(games.get(), QStringLiteral("Real")).valid);
    }

    // Without replacing, a rename onto any entry is refused and both stay; names
    // that are not UTF-8 are reached byte for byte.
    void renameNeverReplacesWhenAsked()
    {
        Sandbox box;
        const QByteArray games = QFile::encodeName(box.path("Jeux"));
        QVERIFY(TestSupport::MakeRawFolder(games));
        QVERIFY(TestSupport::MakeRawFolder(games + "/Z\xE8" "bre"));
        QVERIFY(TestSupport::WriteRawFile(games + "/Lion", "kept"));
        const FolderCalls::Handle dir = FolderCalls::OpenFolder(box.path("Jeux"));
        QVERIFY(dir.valid());
        const QString foreign = NativeName::Decode("Z\xE8" "bre");

        QVERIFY(!FolderCalls::Rename(dir.get(), foreign, QStringLiteral("Lion"), RENAME_NOREPLACE));
        QCOMPARE(errno, EEXIST);
        QCOMPARE(TestSupport::RawEntries(games), (QList<QByteArray> { "Lion", "Z\xE8" "bre" }));
        QCOMPARE(TestSupport::ReadFile(box.path("Jeux/Lion")), QByteArray("kept"));

        QVERIFY(FolderCalls::Rename(dir.get(), foreign, NativeName::Decode("Ours\xFF"), RENAME_NOREPLACE));
        QCOMPARE(TestSupport::RawEntries(games), (QList<QByteArray> { "Lion", "Ours\xFF" }));
        QVERIFY(FolderCalls::FolderIn(dir.get(), NativeName::Decode("Ours\xFF")).valid);
    }
};

QTEST_MAIN(TestFolderCalls)
#include "tst_foldercalls.moc"
