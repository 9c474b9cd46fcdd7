#include "ScriptedPlatform.h"
#include "TestSupport.h"
#include "util/Fncts.h"
#include "util/Fncts_PrefsFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using TestSupport::ReadFile;

namespace {

const QString kAlert = QStringLiteral("Error ! Please contact the authors.\n"
                                      "DefDossAppDataPref, problem while creating Preferences folder!");

} // namespace

class TestPrefsFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_data;   // ~/.local/share
    QString m_config; // ~/.config
    QString m_prefs;  // the preferences folder

private slots:
    void init()
    {
        Fncts::ResetModuleState();
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        m_data = m_home->filePath(QStringLiteral(".local/share"));
        m_config = m_home->filePath(QStringLiteral(".config"));
        m_prefs = m_data + QStringLiteral("/com.razodazida.Vambrolith");
        // QStandardPaths reads these at each call.
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config));
    }

    void firstRunCreatesTheFolder_data()
    {
        QTest::addColumn<bool>("dataFolderThere");
        QTest::addColumn<bool>("configFolderThere");
        QTest::newRow("fresh account") << false << false;
        QTest::newRow("usual folders") << true << true;
    }

    void firstRunCreatesTheFolder()
    {
        QFETCH(bool, dataFolderThere);
        QFETCH(bool, configFolderThere);
        if (dataFolderThere)
            QVERIFY(TestSupport::MakeFolder(m_data));
        if (configFolderThere)
            QVERIFY(TestSupport::MakeFolder(m_config));
        ScriptedPlatform p;
        QVERIFY(Fncts::DefDossAppDataPref());
        QCOMPARE(Fncts::DossierPref, FolderItem(m_prefs));
        QVERIFY(QFileInfo(m_prefs).isDir());
        QVERIFY(QDir(m_prefs).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QVERIFY(p.events.isEmpty());
        // A second run finds it.
        QVERIFY(Fncts::DefDossAppDataPref());
        QCOMPARE(Fncts::DossierPref, FolderItem(m_prefs));
    }

    void olderFolderIsMovedIn()
    {
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith/Vambrolith Prefs.txt"), "prefs"));
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith Prefs.txt"), "loose"));
        QVERIFY(TestSupport::MakeFolder(m_data));
        ScriptedPlatform p;
        QVERIFY(Fncts::DefDossAppDataPref());
        QCOMPARE(Fncts::DossierPref, FolderItem(m_prefs));
        QCOMPARE(ReadFile(m_prefs + QStringLiteral("/Vambrolith Prefs.txt")), QByteArray("prefs"));
        QVERIFY(!QFileInfo::exists(m_config + QStringLiteral("/Vambrolith")));
        QVERIFY(!QFileInfo::exists(m_data + QStringLiteral("/Vambrolith")));
        // Only the folder moves; a loose file beside it stays where it is.
        QCOMPARE(ReadFile(m_config + QStringLiteral("/Vambrolith Prefs.txt")), QByteArray("loose"));
        QVERIFY(p.events.isEmpty());
    }

    void olderFileIsMovedIn()
    {
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith Prefs.txt"), "loose"));
        QVERIFY(TestSupport::MakeFolder(m_data));
        ScriptedPlatform p;
        QVERIFY(Fncts::DefDossAppDataPref());
        QCOMPARE(ReadFile(m_prefs + QStringLiteral("/Vambrolith Prefs.txt")), QByteArray("loose"));
        QVERIFY(!QFileInfo::exists(m_config + QStringLiteral("/Vambrolith Prefs.txt")));
        QVERIFY(p.events.isEmpty());
    }

    void existingFolderLeavesOlderItemsAlone()
    {
        QVERIFY(TestSupport::WriteFile(m_prefs + QStringLiteral("/Vambrolith Prefs.txt"), "current"));
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith/Vambrolith Prefs.txt"), "old"));
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith Prefs.txt"), "loose"));
        ScriptedPlatform p;
        QVERIFY(Fncts::DefDossAppDataPref());
        QCOMPARE(ReadFile(m_prefs + QStringLiteral("/Vambrolith Prefs.txt")), QByteArray("current"));
        QCOMPARE(ReadFile(m_config + QStringLiteral("/Vambrolith/Vambrolith Prefs.txt")), QByteArray("old"));
        QCOMPARE(ReadFile(m_config + QStringLiteral("/Vambrolith Prefs.txt")), QByteArray("loose"));
    }

    // A file in the folder's place is told at once, as a folder that can't be made,
    // and left as it is.
    void aFileInTheFoldersPlaceIsTold()
    {
        QVERIFY(TestSupport::WriteFile(m_prefs, "not a folder"));
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith Prefs.txt"), "loose"));
        ScriptedPlatform p;
        QVERIFY(!Fncts::DefDossAppDataPref());
        QCOMPARE(p.count(QStringLiteral("beep")), 3);
        QCOMPARE(p.alerts(), QStringList({kAlert}));
        QCOMPARE(ReadFile(m_prefs), QByteArray("not a folder"));
        QCOMPARE(ReadFile(m_config + QStringLiteral("/Vambrolith Prefs.txt")), QByteArray("loose"));
    }

    // A link to a folder is the folder.
    void aLinkToAFolderIsTheFolder()
    {
        QVERIFY(TestSupport::MakeFolder(m_home->filePath(QStringLiteral("elsewhere"))));
        QVERIFY(TestSupport::MakeFolder(m_data));
        QVERIFY(TestSupport::MakeLink(m_home->filePath(QStringLiteral("elsewhere")), m_prefs));
        ScriptedPlatform p;
        QVERIFY(Fncts::DefDossAppDataPref());
        QVERIFY(p.events.isEmpty());
    }

    void folderThatCannotBeMade()
    {
        // A link whose target lies in a folder that is missing: mkdir fails.
        QVERIFY(TestSupport::MakeLink(m_home->filePath(QStringLiteral("missing/prefs")), m_prefs));
        ScriptedPlatform p;
        QVERIFY(!Fncts::DefDossAppDataPref());
        QCOMPARE(p.count(QStringLiteral("beep")), 3);
        QCOMPARE(p.count(QStringLiteral("wait")), 2);
        QCOMPARE(p.alerts(), QStringList({kAlert}));
    }

    void aMoveThatWouldReplaceLosesNothing()
    {
        // Something else already bears the older folder's name in the data folder.
        QVERIFY(TestSupport::WriteFile(m_data + QStringLiteral("/Vambrolith/other.txt"), "other"));
        QVERIFY(TestSupport::WriteFile(m_config + QStringLiteral("/Vambrolith/Vambrolith Prefs.txt"), "prefs"));
        ScriptedPlatform p;
        QVERIFY(!Fncts::DefDossAppDataPref());
        QCOMPARE(p.alerts(), QStringList({kAlert}));
        QCOMPARE(ReadFile(m_data + QStringLiteral("/Vambrolith/other.txt")), QByteArray("other"));
        QCOMPARE(ReadFile(m_config + QStringLiteral("/Vambrolith/Vambrolith Prefs.txt")), QByteArray("prefs"));
    }

    void unusableDataFolder()
    {
        QVERIFY(TestSupport::MakeFolder(m_home->filePath(QStringLiteral(".local"))));
        QVERIFY(TestSupport::MakeLink(m_home->filePath(QStringLiteral("nowhere")), m_data));
        ScriptedPlatform p;
        Fncts::DossierPref = FolderItem(QStringLiteral("/tmp"));
        QVERIFY(!Fncts::DefDossAppDataPref());
        QVERIFY(Fncts::DossierPref.isNull());
        QVERIFY(p.events.isEmpty());
    }
};

QTEST_MAIN(TestPrefsFolder)
#include "tst_prefsfolder.moc"
