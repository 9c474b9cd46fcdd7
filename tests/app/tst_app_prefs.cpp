/*
 * Tests the preferences file through whole runs of the main window. Each test makes a temporary
 * home, opens a WinMain inside a Sandbox with RunOpening, which reads the file, and calls
 * App::PrefsSauver to write it. Round trips run two windows one after the other, the first in an
 * inner block so it is gone before the second reads. The Sandbox's seam records the messages,
 * alerts and beeps that the checks count.
 */
#include "app/App.h"
#include "CardListFixtures.h"
#include "FileSizeLimit.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "platform/NativeName.h"
#include "Sandbox.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Paths.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using TestSupport::ReadFile;

namespace {

// The exact alert text expected from PrefsSauver whenever the new file can't be written.
const QString WriteFailed = QStringLiteral("Error ! Please contact the authors.\nPrefsSauver, problem while writing file!");

// The text the preferences file holds for a path. The rows of locationsNotUtf8OutliveTheRun show
// that a folder's text ends with ':' and a file's does not.
QString pathText(const QString &path, bool folder = true)
{
    return Fncts::AbsPath_f(FolderItem(path), folder);
}

} // namespace

class TestAppPrefs : public QObject
{
    Q_OBJECT
private slots:
    // Every setting changed in a run comes back in the next one.
    void settingsOutliveTheRun()
    {
        TempHome home;
        const QString games = home.path(QStringLiteral("Jeux"));
        QVERIFY(TestSupport::MakeFolder(games + QStringLiteral("/Chats")));
        QImage backdrop(4, 4, QImage::Format_RGB32);
        backdrop.fill(Qt::green);
        QVERIFY(backdrop.save(home.path(QStringLiteral("fond.png")), "PNG"));
        QVERIFY(TestSupport::MakeFolder(home.path(QStringLiteral("exports"))));
        QVERIFY(TestSupport::MakeFolder(home.path(QStringLiteral("textes"))));
        // The application file must exist for its stored path to come back at the next start;
        // gameApplication shows a stored path that is gone being passed over.
        QVERIFY(TestSupport::WriteFile(home.path(QStringLiteral("bin/Pelomira")), "#!/bin/sh\n"));

        QByteArray written;
        QDateTime firstRun;
        {
            Sandbox box;
            WinMain w;
            w.RunOpening();
            QVERIFY(Fncts::AinitProg);
            // Kept to check the "Date Launch" line and what the next run reads back as its
            // previous launch.
            firstRun = App::DateDuJour;
            // What the user and the program changed during the run.
            App::AutoCheckUpdt = true;
            App::DefVolSon(35, true);
            w.move(110, 130);
            App::AppPlmJeu = FolderItem(home.path(QStringLiteral("bin/Pelomira")));
            App::DossJeux = FolderItem(games);
            w.NomJeuCour = QStringLiteral("Chats");
            // Row 1 of the dpi list is written as "@2x" below.
            w.PopupDpi()->setSelectedRowIndex(1);
            w.ChBoxImgC1Prop()->setChecked(true);
            w.CoulFondCanv = QColor(0x12, 0x34, 0x56);
            App::FichImgFond = FolderItem(home.path(QStringLiteral("fond.png")));
            w.ChBoxImgFond()->setChecked(true);
            w.ChBoxCartCadr()->setChecked(false);
            w.DefTailleTextCartes = 17;
            App::DossImpExp = FolderItem(home.path(QStringLiteral("exports")));
            App::DossFichImpTxt = FolderItem(home.path(QStringLiteral("textes")));
            App::AutoCreDossJ = false;
            // Cleared so that an empty event list below proves the write itself raised no alert,
            // beep or message.
            box.seam.clear();
            App::PrefsSauver(w);
            QVERIFY(box.seam.events.isEmpty());
            written = ReadFile(home.prefsFile());
        }
        // The whole file: one "Key :@: value" line per setting, in this fixed order, with True or
        // False for the boxes and the colour 0x12, 0x34, 0x56 written as "&c12345600".
        QCOMPARE(written, QByteArray("Date Launch :@: " + firstRun.toString(u"yyyy-MM-dd HH:mm:ss").toUtf8() + "\n"
                                     "Auto Check Update :@: True\n"
                                     "Volume Sonore :@: 35\n"
                                     "Fenetre WinMain :@: 110,130\n"
                                     "Chemin PelomiraApp :@: " + pathText(home.path(QStringLiteral("bin/Pelomira")), false).toUtf8() + "\n"
                                     "Chemin DossJeux :@: " + pathText(games).toUtf8() + "\n"
                                     "Nom Jeu Courant :@: Chats\n"
                                     "Format Jeu Dpi :@: @2x\n"
                                     "Echelle Proport :@: True\n"
                                     "Couleur Fond :@: &c12345600\n"
                                     "Chemin ImageFond :@: " + pathText(home.path(QStringLiteral("fond.png")), false).toUtf8() + "\n"
                                     "ChBox ImageFond :@: True\n"
                                     "Afficher carte cadre :@: False\n"
                                     "Taille texte Cartes :@: 17\n"
                                     "Chemin DossImpExp :@: " + pathText(home.path(QStringLiteral("exports"))).toUtf8() + "\n"
                                     "Chemin DossFichImpTxt :@: " + pathText(home.path(QStringLiteral("textes"))).toUtf8() + "\n"
                                     "Auto CreeDossierJeu :@: False\n"));

        Sandbox box;
        WinMain w;
        w.RunOpening();
        // The file holds the time to the second only, so a first run at 10:00:00.734 comes back as
        // 10:00:00.
        QCOMPARE(App::DateDerLaunch, firstRun.addMSecs(-firstRun.time().msec()));
        QVERIFY(App::AutoCheckUpdt);
        QCOMPARE(App::VolSon, qint16(35));
        // Restored from the "110,130" line.
        QCOMPARE(w.pos(), QPoint(110, 130));
        QCOMPARE(App::AppPlmJeu, FolderItem(home.path(QStringLiteral("bin/Pelomira"))));
        QCOMPARE(App::DossJeux, FolderItem(games));
        QCOMPARE(w.NomJeuCour, QStringLiteral("Chats"));
        QCOMPARE(w.PopupDpi()->selectedRowIndex(), 1);
        QVERIFY(w.ChBoxImgC1Prop()->isChecked());
        QCOMPARE(w.CoulFondCanv, QColor(0x12, 0x34, 0x56));
        QCOMPARE(App::FichImgFond, FolderItem(home.path(QStringLiteral("fond.png"))));
        QVERIFY(w.ChBoxImgFond()->isChecked());
        QVERIFY(!w.ChBoxCartCadr()->isChecked());
        QCOMPARE(w.DefTailleTextCartes, qint16(17));
        QCOMPARE(App::DossImpExp, FolderItem(home.path(QStringLiteral("exports"))));
        QCOMPARE(App::DossFichImpTxt, FolderItem(home.path(QStringLiteral("textes"))));
        QVERIFY(!App::AutoCreDossJ);
    }

    // The current game whose folder's name is not UTF-8 comes back at the next
    // start, opened: from the line this program writes, and from the name as an
    // earlier one showed and wrote it, U+FFFD for the byte.
    void currentGameNotUtf8OutlivesTheRun_data()
    {
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("written by this program") << false;
        QTest::newRow("written as it was shown") << true;
    }

    void currentGameNotUtf8OutlivesTheRun()
    {
        QFETCH(bool, earlierFile);
        TempHome home;
        const QString games = home.path(QStringLiteral("Jeux"));
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("Alpha"), { QStringLiteral("Cartes/") }));
        QVERIFY(CardListFixtures::MakeGame(games, QStringLiteral("complete"), CardListFixtures::CompleteGame()));
        const QByteArray raw = QFile::encodeName(games);
        // Renamed with raw bytes: a lone 0xE9 is not valid UTF-8, so no QString path could make
        // this name.
        QVERIFY(::rename(raw + "/complete", raw + "/Caf\xE9") == 0);
        const QString game = NativeName::Decode("Caf\xE9");

        QByteArray written;
        {
            Sandbox box;
            WinMain w;
            w.RunOpening();
            App::DossJeux = FolderItem(games);
            w.NomJeuCour = game;
            App::PrefsSauver(w);
            written = ReadFile(home.prefsFile());
        }
        // The byte is written as "::E9", which keeps the whole file valid UTF-8.
        QVERIFY(written.contains("\nNom Jeu Courant :@: Caf::E9\n"));
        QVERIFY(written.isValidUtf8());
        if (earlierFile) {
            // Puts back the line as it looked when the name was shown with U+FFFD, in its UTF-8
            // bytes.
            written.replace("Nom Jeu Courant :@: Caf::E9", "Nom Jeu Courant :@: Caf\xEF\xBF\xBD");
            QVERIFY(TestSupport::WriteFile(home.prefsFile(), written));
        }

        Sandbox box;
        WinMain w;
        w.RunOpening();
        // The window must find the very folder from either line, not a look-alike.
        QCOMPARE(w.NomJeuCour, game);
        QCOMPARE(w.PopupJeux()->selectedRowText(), QStringLiteral("Caf\uFFFD"));
        // A row of the complete game's card list proves the game was opened, not only its name
        // restored.
        QCOMPARE(w.PopupCartes()->rowTextAt(18), QStringLiteral("P16"));
        // No message at all, so neither line led to a missing-game alert.
        QCOMPARE(box.seam.messages(), QStringList());
    }

    // Every stored location whose path holds a byte that is not UTF-8 comes back
    // at the next start as the very item; the file stays UTF-8, each such byte
    // written "::" and two hex digits.
    void locationsNotUtf8OutliveTheRun_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("item");   // the path below the home, as bytes
        QTest::addColumn<QByteArray>("written"); // the line's value after the home's path text
        QTest::newRow("games folder") << QByteArray("Chemin DossJeux") << QByteArray("Jeux-\xE9t\xE9")
                                      << QByteArray(":Jeux-::E9t::E9:");
        QTest::newRow("game application") << QByteArray("Chemin PelomiraApp") << QByteArray("bin\xFF/Pelomira")
                                          << QByteArray(":bin::FF:Pelomira");
        QTest::newRow("backdrop") << QByteArray("Chemin ImageFond") << QByteArray("Images/fond\xE9.png")
                                  << QByteArray(":Images:fond::E9.png");
        QTest::newRow("import and export folder") << QByteArray("Chemin DossImpExp") << QByteArray("\xE9" "changes")
                                                  << QByteArray(":::E9changes:");
        QTest::newRow("text import folder") << QByteArray("Chemin DossFichImpTxt") << QByteArray("Textes/d\xE9j\xE0")
                                            << QByteArray(":Textes:d::E9j::E0:");
    }

    void locationsNotUtf8OutliveTheRun()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, item);
        QFETCH(QByteArray, written);
        // A reference to the App setting that the row's key names, so the assignment below changes
        // that very setting.
        FolderItem &location = key == "Chemin DossJeux"      ? App::DossJeux
                               : key == "Chemin PelomiraApp" ? App::AppPlmJeu
                               : key == "Chemin ImageFond"   ? App::FichImgFond
                               : key == "Chemin DossImpExp"  ? App::DossImpExp
                                                             : App::DossFichImpTxt;
        TempHome home;
        // The folders on the way, then the item.
        QByteArray path = QFile::encodeName(home.path());
        // Each folder on the way is made from raw bytes, since names such as "bin\xFF" are not
        // valid UTF-8: for "bin\xFF/Pelomira" this makes <home>/bin\xFF, then the file Pelomira in
        // it.
        const QList<QByteArray> names = item.split('/');
        for (qsizetype i = 0; i + 1 < names.size(); ++i) {
            path += '/' + names.at(i);
            QVERIFY(TestSupport::MakeRawFolder(path));
        }
        path += '/' + names.last();
        // Each setting gets an item of the kind it accepts: the backdrop must be a real picture
        // (backdrop drops a file that is not one), the application a file, the others folders.
        if (key == "Chemin ImageFond") {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::green);
            QByteArray png;
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
            QVERIFY(TestSupport::WriteRawFile(path, png));
        } else if (key == "Chemin PelomiraApp") {
            QVERIFY(TestSupport::WriteRawFile(path, "#!/bin/sh\n"));
        } else {
            QVERIFY(TestSupport::MakeRawFolder(path));
        }
        const FolderItem expected(NativeName::Decode(path));
        QVERIFY(expected.exists());

        QByteArray file;
        {
            Sandbox box;
            WinMain w;
            w.RunOpening();
            // Set after the opening, so that only the save carries it to the next run.
            location = expected;
            App::PrefsSauver(w);
            file = ReadFile(home.prefsFile());
        }
        QVERIFY(file.isValidUtf8());
        // The home's path text is written as a file's, with no trailing ':', because the row's
        // written text starts with the separator.
        const QByteArray homeText = Fncts::AbsPath_f(FolderItem(home.path()), false).toUtf8();
        // For "Textes/d\xE9j\xE0", the line after the home's text reads ":Textes:d::E9j::E0:".
        QVERIFY(file.contains('\n' + key + " :@: " + homeText + written + '\n'));

        Sandbox box;
        WinMain w;
        w.RunOpening();
        QCOMPARE(location, expected);
        if (key == "Chemin ImageFond")
            QVERIFY(!w.ImgFond.isNull());
        // Only what any games folder without a game brings.
        const QString noGame = QStringLiteral("Vous devez commencer par créer un nouveau Jeu de cartes, ou en importer un.");
        QCOMPARE(box.seam.messages(), QStringList { noGame });
    }

    // A failed write keeps the previous file as it was, and says so.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file-size limit") << "limit";
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a folder in the file's place") << "folder";
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, fault);
        TempHome home;
        Sandbox box;
        WinMain w;
        w.RunOpening();
        QVERIFY(Fncts::AinitProg);
        const QByteArray old = "Volume Sonore :@: 12\n";
        // A folder where the file should be: the write can't replace it, and there is no old file
        // content to keep.
        if (fault == QLatin1String("folder"))
            QVERIFY(TestSupport::MakeFolder(home.prefsFile()));
        else
            QVERIFY(TestSupport::WriteFile(home.prefsFile(), old));
        // Only the save's own alerts and beeps are counted below.
        box.seam.clear();

        if (fault == QLatin1String("limit")) {
            // The limit holds only inside this block; the full file, as shown in
            // settingsOutliveTheRun, is far longer than 64 bytes.
            FileSizeLimit limit(64);
            App::PrefsSauver(w);
        } else if (fault == QLatin1String("read-only")) {
            // Permissions don't stop the root user, so the row would prove nothing.
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            // Reading and listing only, so nothing new can be made in the folder; write access is
            // given back right after the save.
            QFile::setPermissions(home.prefsFolder(), QFile::ReadOwner | QFile::ExeOwner);
            App::PrefsSauver(w);
            QFile::setPermissions(home.prefsFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            App::PrefsSauver(w);
        }

        // Exactly one alert with the write-failure text, and three beeps, whatever the cause.
        QCOMPARE(box.seam.alerts(), QStringList { WriteFailed });
        QCOMPARE(box.seam.count(QStringLiteral("beep")), 3);
        if (fault == QLatin1String("folder"))
            QVERIFY(QFileInfo(home.prefsFile()).isDir());
        else
            QCOMPARE(ReadFile(home.prefsFile()), old);
        // No half-written file left beside it.
        QCOMPARE(QDir(home.prefsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList { "Vambrolith Prefs.txt" });
    }

    // Whatever stands at the preferences file's name, the window opens (a pipe would
    // wait for a writer; a device never ends) and a write that can't be made is told
    // (a file in the folder's place is told at start-up: tst_winmain_startup). A link is read through but replaced by the write,
    // never written through.
    void hostilePreferencesItems_data()
    {
        // opening holds the alerts expected when the window starts, saving those expected from the
        // save.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QStringList>("saving");
        const QString readFailed = "Error ! Please contact the authors.\nPrefsCharger, problem while reading file!";
        QTest::newRow("pipe as the file") << "fifo" << QStringList { readFailed } << QStringList();
        QTest::newRow("device as the file") << "zero" << QStringList { readFailed } << QStringList();
        QTest::newRow("link to a file outside") << "link" << QStringList() << QStringList();
        QTest::newRow("link leading nowhere") << "dangling link" << QStringList() << QStringList();
    }

    void hostilePreferencesItems()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, opening);
        QFETCH(QStringList, saving);
        TempHome home;
        // Only the parent of the preferences folder is made here; each kind makes the folder
        // itself.
        QVERIFY(TestSupport::MakeFolder(QFileInfo(home.prefsFolder()).path()));
        const QByteArray outside = "Volume Sonore :@: 12\n";
        QVERIFY(TestSupport::WriteFile(home.path("outside/prefs.txt"), outside));
        if (kind.contains("link")) {
            QVERIFY(TestSupport::MakeFolder(home.prefsFolder()));
            // A link either to a real file outside the folder or to a file that does not exist.
            QVERIFY(TestSupport::MakeLink(home.path(kind == "link" ? "outside/prefs.txt" : "outside/absent.txt"),
                                          home.prefsFile()));
        } else {
            QVERIFY(TestSupport::MakeFolder(home.prefsFolder()));
            const QByteArray file = QFile::encodeName(home.prefsFile());
            // When either call fails, as making a device node can without the privilege for it,
            // the row is skipped.
            const int made = kind == "fifo" ? ::mkfifo(file.constData(), 0644)
                                            : ::mknod(file.constData(), S_IFCHR | 0644, makedev(1, 5));
            if (made != 0)
                QSKIP("this system does not make such an item here");
        }
        Sandbox box;
        WinMain w;
        w.RunOpening();
        QVERIFY(Fncts::AinitProg);
        QCOMPARE(box.seam.alerts(), opening);
        // Start-up alerts cleared, so saving is compared with what the save alone raised.
        box.seam.clear();
        App::PrefsSauver(w);
        QCOMPARE(box.seam.alerts(), saving);
        if (kind == "link")
            QCOMPARE(App::VolSon, qint16(12)); // read through the link
        // Neither link is written through: the outside file keeps its bytes and the missing target
        // is never created.
        QCOMPARE(ReadFile(home.path("outside/prefs.txt")), outside);
        QVERIFY(!QFileInfo::exists(home.path("outside/absent.txt")));
        // The special item was replaced by the new file, never written into.
        QVERIFY(QFileInfo(home.prefsFile()).isFile());
        // Starts as every written file does, with the launch date line.
        QVERIFY(ReadFile(home.prefsFile()).startsWith("Date Launch :@: "));
    }

    // Without its folder, the writer writes and says nothing.
    void noPreferencesFolderNoFile()
    {
        TempHome home;
        Sandbox box;
        WinMain w;
        w.RunOpening();
        // Removed after the opening, so only the save meets the missing folder.
        QVERIFY(QDir(home.prefsFolder()).removeRecursively());
        box.seam.clear();
        App::PrefsSauver(w);
        QVERIFY(box.seam.events.isEmpty());
        // The save does not make the folder again.
        QVERIFY(!QFileInfo::exists(home.prefsFolder()));
    }

    void volume_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        // Values outside 0 to 100 fall back to 80, while both ends of the range are kept as asked.
        QTest::newRow("150") << 150 << 80;
        QTest::newRow("-5") << -5 << 80;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("35") << 35 << 35;
    }

    void volume()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        Sandbox box;
        // With true, the call returns the volume in effect and sets it on both sound players.
        QCOMPARE(App::DefVolSon(qint16(asked), true), qint16(kept));
        QVERIFY(Bip() && Msg());
        QCOMPARE(Bip()->volume, kept);
        QCOMPARE(Msg()->volume, kept);
        // Asking without setting only reads.
        Bip()->volume = 7;
        // With false, the asked 55 is ignored: the stored volume comes back and the player keeps
        // its 7.
        QCOMPARE(App::DefVolSon(55, false), qint16(kept));
        QCOMPARE(Bip()->volume, 7);
    }

    // The game application is where the preferences say, else beside the program,
    // else in the user's folder of applications (whether there or not).
    void gameApplication_data()
    {
        // The stored value in the file's path text, where <home> takes the home's text with ':'
        // separators, unlike found, which takes plain paths.
        QTest::addColumn<QString>("stored"); // "<home>" and "<program>" are replaced
        QTest::addColumn<bool>("besideProgram");
        QTest::addColumn<QString>("found");
        QTest::newRow("stored and there") << "<home>bin:Pelomira" << false << "<home>/bin/Pelomira";
        // A stored path with no folder before the name, found beside the program.
        QTest::newRow("relative and there") << ":Pelomira" << true << "<program>/Pelomira";
        QTest::newRow("stored, gone, one beside the program") << "<home>bin:Perdu" << true << "<program>/Pelomira";
        // No stored path and nothing beside the program: the user's folder of applications is
        // chosen though nothing is there.
        QTest::newRow("none anywhere") << "" << false << "<home>/Applications/Pelomira";
    }

    void gameApplication()
    {
        QFETCH(QString, stored);
        QFETCH(bool, besideProgram);
        QFETCH(QString, found);
        TempHome home;
        QVERIFY(TestSupport::WriteFile(home.path(QStringLiteral("bin/Pelomira")), "#!/bin/sh\n"));
        // The folder of this test's own executable, standing in as the program's folder.
        const QString program = QCoreApplication::applicationDirPath();
        const QString beside = program + QStringLiteral("/Pelomira");
        if (besideProgram)
            QVERIFY(TestSupport::WriteFile(beside, "#!/bin/sh\n"));
        stored.replace(QStringLiteral("<home>"), pathText(home.path()));
        found.replace(QStringLiteral("<home>"), home.path()).replace(QStringLiteral("<program>"), program);
        QVERIFY(TestSupport::WriteFile(home.prefsFile(), "Chemin PelomiraApp :@: " + stored.toUtf8() + "\n"));

        Sandbox box;
        WinMain w;
        w.RunOpening();
        // Removed once the opening has chosen, so later rows and tests don't find it.
        if (besideProgram)
            QFile::remove(beside);
        QCOMPARE(App::AppPlmJeu, FolderItem(found));
    }

    // A backdrop turns on only when its file is there and is a picture.
    void backdrop_data()
    {
        // "png" makes a real picture, "fifo" a named pipe, any other text a file holding it, and
        // an empty value no file.
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("kept"); // the setting kept for a later run
        QTest::newRow("a picture") << QByteArray("png") << true << true;
        // A missing file keeps the setting for a later run, though nothing is shown now.
        QTest::newRow("file gone") << QByteArray() << false << true;
        QTest::newRow("not a picture") << QByteArray("not a picture") << false << false;
        // A pipe would keep the window from opening until something wrote to it.
        QTest::newRow("a pipe") << QByteArray("fifo") << false << false;
    }

    void backdrop()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        QFETCH(bool, kept);
        TempHome home;
        const QString file = home.path(QStringLiteral("fond.png"));
        if (content == "png") {
            QImage picture(5, 3, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(file, "PNG"));
        } else if (content == "fifo") {
            // Reading a pipe would wait for a writer, so the program must see it is not a plain
            // file before opening it.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        } else if (!content.isEmpty()) {
            QVERIFY(TestSupport::WriteFile(file, content));
        }
        QVERIFY(TestSupport::WriteFile(home.prefsFile(), "Chemin ImageFond :@: " + pathText(file, false).toUtf8()
                                                             + "\nChBox ImageFond :@: True\n"));
        Sandbox box;
        WinMain w;
        w.RunOpening();
        QCOMPARE(w.ChBoxImgFond()->isChecked(), shown);
        QCOMPARE(w.ImgFond.isNull(), !shown);
        // A file that is not a picture, or a pipe, clears the stored location to an empty item.
        QCOMPARE(App::FichImgFond, kept ? FolderItem(file) : FolderItem());
        // No case alerts the user: a backdrop that can't be used is just left off.
        QVERIFY(box.seam.alerts().isEmpty());
    }
};

QTEST_MAIN(TestAppPrefs)
#include "tst_app_prefs.moc"
