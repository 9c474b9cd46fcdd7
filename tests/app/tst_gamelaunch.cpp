// "Lancer Pelomira…": the hand-off through the clipboard and its stale rule, the
// choice of the game application, and the start of a real program.

#include "Sandbox.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_GameLaunch.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "mainwindow/WinMain.h"
#include "platform/NativeName.h"
#include "util/Fncts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

namespace {

// The start of a hand-off text on the clipboard. A text that starts with it, Tab included, counts
// as a hand-off and is emptied when stale. The same text without its Tab is left alone.
const QString Prefix = QStringLiteral("Game:Vambrolith->Pelomira\t");
// Compared character for character with the message box, typographic quotes included.
const QString Question = QStringLiteral(
    "Vous allez lancer Pelomira, souhaitez-vous tester le jeu courant ?\nLe chemin d'accès du dossier jeu en cours "
    "sera transféré via le presse-papiers, si Pelomira est déjà lancé, sélectionnez “Nouvelle partie”.");

} // namespace

class TestGameLaunch : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> sb;
    std::unique_ptr<WinMain> w;
    // Path of the sandbox's games folder, set again for each test.
    QString games;
    // The remembered game application, a script file inside the sandbox.
    QString app;

    // The scripted platform records each message box, file dialog, beep and launch, and hands out
    // queued answers.
    ScriptedPlatform &seam() { return sb->seam; }

    // The path given to the first recorded launch, or an empty string when nothing was launched.
    QString launched() const
    {
        const auto l = sb->seam.eventsOf(QStringLiteral("launch"));
        return l.isEmpty() ? QString() : l.first().text;
    }

    // The command as a click on its item.
    void launch()
    {
        // Refreshes the enabling rules the way opening the menu would, so the enabled check sees
        // up-to-date state. The action must then report success.
        App::Event_MenuBarSelected();
        QVERIFY(FichierLancePlmJeu()->isEnabled());
        QVERIFY(App::FichierLancePlmJeu_Action());
    }

private slots:
    void init()
    {
        // A fresh sandbox, window and games folder for each test function and each data row,
        // dropped again in cleanup().
        sb = std::make_unique<Sandbox>();
        games = sb->useGamesFolder();
        QVERIFY(TestSupport::MakeFolder(games + QStringLiteral("/Mon jeu")));
        // The folder a game listed as "Chats/Chiens" is kept in, going by the hand-off rows below.
        QVERIFY(TestSupport::MakeFolder(games + QStringLiteral("/Chats:Chiens")));
        app = sb->path(QStringLiteral("Pelomira installé"));
        QVERIFY(TestSupport::WriteFile(app, "#!/bin/sh\n"));
        // With an application remembered, the launch asks for no file.
        App::AppPlmJeu = FolderItem(app);
        w = std::make_unique<WinMain>();
        App::InstallMenuBar(*w);
        Fncts::DrapMenu = true;
        w->NomJeuCour = QStringLiteral("Mon jeu");
        w->show(); // the dialogs are sheets of the shown window
    }

    void cleanup()
    {
        // The window goes before the sandbox it was created in.
        w.reset();
        sb.reset();
    }

    // The question, the clipboard's text afterwards, and whether the program started.
    void handOff_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("gamesFolder");
        QTest::addColumn<QString>("before");
        // The answer is queued as Platform::Button(answer). The row names show 1 as Tester and 2
        // as Annuler.
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("started");
        const QString stale = Prefix + QStringLiteral("file:///old\tOld");
        const QString mine = QStringLiteral("Mon texte");
        // The %1 is replaced with the games folder at comparison time. The space is
        // percent-encoded in the address, while the name after the Tab stays as typed.
        const QString handOff = Prefix + QStringLiteral("file://%1/Mon%20jeu\tMon jeu");
        const QString slashed = Prefix + QStringLiteral("file://%1/Chats:Chiens\tChats/Chiens");
        QTest::newRow("Tester") << "Mon jeu" << true << mine << 1 << handOff << true;
        QTest::newRow("Tester, a name with /") << "Chats/Chiens" << true << mine << 1 << slashed << true;
        // The folder's own bytes in the address; the name as the game list shows it.
        QTest::newRow("Tester, a name not UTF-8")
            << NativeName::Decode("Caf\xE9") << true << mine << 1
            << Prefix + QStringLiteral("file://%1/Caf%E9\tCaf\uFFFD") << true;
        // Cancelling ends the launch: a stale hand-off is emptied, any other text is kept.
        QTest::newRow("Annuler, stale hand-off") << "Mon jeu" << true << stale << 2 << "" << false;
        QTest::newRow("Annuler, other text") << "Mon jeu" << true << mine << 2 << mine << false;
        QTest::newRow("Annuler, the prefix alone") << "Mon jeu" << true << Prefix << 2 << "" << false;
        QTest::newRow("Annuler, the prefix without its Tab")
            << "Mon jeu" << true << Prefix.chopped(1) << 2 << Prefix.chopped(1) << false;
        QTest::newRow("Annuler, no text") << "Mon jeu" << true << "" << 2 << "" << false;
        // With no current game nothing is asked, a stale hand-off is still emptied, and the
        // application starts.
        QTest::newRow("no current game, stale hand-off") << "" << true << stale << -1 << "" << true;
        QTest::newRow("no current game, other text") << "" << true << mine << -1 << mine << true;
        QTest::newRow("games folder gone") << "Mon jeu" << false << stale << -1 << "" << true;
        // Only a game of the list, a plain folder of the games folder, is handed over.
        QTest::newRow("Tester, game not in the list") << "Fantôme" << true << stale << 1 << "" << true;
        QTest::newRow("Tester, a reload request") << ":Mon jeu" << true << stale << 1 << "" << true;
        // Nothing stale was on the clipboard, so the user's text stays.
        QTest::newRow("Tester, ..") << ".." << true << mine << 1 << mine << true;
        QTest::newRow("Tester, a path") << "Mon jeu/../Mon jeu" << true << stale << 1 << "" << true;
    }

    void handOff()
    {
        QFETCH(QString, game);
        QFETCH(bool, gamesFolder);
        QFETCH(QString, before);
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(bool, started);
        w->NomJeuCour = game;
        // Only names holding bytes that are not UTF-8 need their folder made from raw bytes. The
        // others already exist from init().
        if (NativeName::HoldsForeignBytes(game))
            QVERIFY(TestSupport::MakeRawFolder(NativeName::Encode(games + QLatin1Char('/') + game)));
        if (!gamesFolder)
            QVERIFY(QDir(games).removeRecursively());
        seam().clipboard = before;
        if (answer > 0)
            seam().boxAnswers.enqueue(Platform::Button(answer));
        launch();
        const auto boxes = seam().eventsOf(QStringLiteral("messageBox"));
        QCOMPARE(boxes.size(), answer > 0 ? 1 : 0);
        if (answer > 0) {
            const Platform::MessageBoxRequest &b = boxes.first().box;
            QCOMPARE(b.message, Question);
            QCOMPARE(b.actionCaption, QStringLiteral("Tester"));
            QCOMPARE(b.cancelCaption, QStringLiteral("Annuler"));
            QCOMPARE(b.alternateCaption, QString());
            QCOMPARE(b.icon, Platform::IconKind::Note);
            // The box belongs to the shown main window, as a sheet.
            QCOMPARE(b.window, w.get());
            // Cancel is the answer taken when the box is dismissed.
            QCOMPARE(b.safeAnswer, Platform::Button::Cancel);
        }
        QCOMPARE(seam().clipboard, after.contains(QLatin1String("%1")) ? after.arg(games) : after);
        QCOMPARE(launched(), started ? app : QString());
        // The application is remembered, so no row opens the file dialog.
        QCOMPARE(seam().count(QStringLiteral("fileDialog")), 0);
    }

    // A games folder the games can't be kept in, a file or a link to one, is no
    // games folder: no question, a stale hand-off emptied, the application started.
    void noQuestionWithoutAGamesFolder_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file") << false;
        QTest::newRow("a link to a file") << true;
    }

    void noQuestionWithoutAGamesFolder()
    {
        QFETCH(bool, link);
        // The games folder is replaced by a regular file, or by a link to one made elsewhere in
        // the sandbox.
        QVERIFY(QDir(games).removeRecursively());
        const QString file = link ? sb->path(QStringLiteral("fichier")) : games;
        QVERIFY(TestSupport::WriteFile(file));
        if (link)
            QVERIFY(TestSupport::MakeLink(file, games));
        seam().clipboard = Prefix + QStringLiteral("file:///old\tOld");
        launch();
        QCOMPARE(seam().count(QStringLiteral("messageBox")), 0);
        QCOMPARE(seam().clipboard, QString());
        QCOMPARE(launched(), app);
    }

    // The game application is chosen when none is known or with Alt held; only a
    // program (an executable file, or a link to one, kept as the link) is taken:
    // anything else is refused without a word; a new choice is used at once.
    void choosingTheApplication_data()
    {
        // "app" and "gone" are keys into the paths table below.
        QTest::addColumn<QString>("known"); // "": none; "gone": a deleted file; "app": the file
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("chosen"); // "": cancelled; else one of the items below
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("started");
        QTest::newRow("none known, cancelled") << "" << false << "" << "" << false;
        QTest::newRow("deleted, cancelled") << "gone" << false << "" << "gone" << false;
        QTest::newRow("Alt, cancelled") << "app" << true << "" << "app" << false;
        QTest::newRow("Alt, a folder") << "app" << true << "folder" << "app" << false;
        QTest::newRow("Alt, a link to a folder") << "app" << true << "link to folder" << "app" << false;
        QTest::newRow("Alt, a text file") << "app" << true << "text" << "app" << false;
        QTest::newRow("Alt, a link to a text file") << "app" << true << "link to text" << "app" << false;
        QTest::newRow("Alt, a dangling link") << "app" << true << "dangling link" << "app" << false;
        QTest::newRow("Alt, a missing file") << "app" << true << "missing" << "app" << false;
        QTest::newRow("none known, a text file") << "" << false << "text" << "" << false;
        QTest::newRow("none known, chosen") << "" << false << "other" << "other" << true;
        QTest::newRow("Alt, another chosen") << "app" << true << "other" << "other" << true;
        QTest::newRow("Alt, a link to a program") << "app" << true << "link to other" << "link to other" << true;
        // The queued "unused" answer is never taken, because no dialog opens.
        QTest::newRow("known, no dialog") << "app" << false << "unused" << "app" << true;
    }

    void choosingTheApplication()
    {
        QFETCH(QString, known);
        QFETCH(bool, alt);
        QFETCH(QString, chosen);
        QFETCH(QString, remembered);
        QFETCH(bool, started);
        const QString other = sb->path(QStringLiteral("Autre Pelomira"));
        QVERIFY(TestSupport::WriteFile(other, "#!/bin/sh\n"));
        // The Qt flag form of 0755, so this file is executable.
        QVERIFY(QFile::setPermissions(other, QFileDevice::Permissions(0x7755)));
        const QString text = sb->path(QStringLiteral("Pelomira.txt"));
        QVERIFY(TestSupport::WriteFile(text, "Pelomira"));
        const QString folder = sb->path(QStringLiteral("Pelomira.app"));
        QVERIFY(TestSupport::MakeFolder(folder));
        const QString gone = sb->path(QStringLiteral("Parti"));
        const QHash<QString, QString> paths {
            { "app", app },
            { "gone", gone },
            { "other", other },
            { "folder", folder },
            { "text", text },
            { "missing", sb->path(QStringLiteral("Absent")) },
            { "link to other", sb->path(QStringLiteral("Lien Pelomira")) },
            { "link to text", sb->path(QStringLiteral("Lien texte")) },
            { "link to folder", sb->path(QStringLiteral("Lien dossier")) },
            { "dangling link", sb->path(QStringLiteral("Lien mort")) },
        };
        QVERIFY(QFile::link(other, paths["link to other"]));
        QVERIFY(QFile::link(text, paths["link to text"]));
        QVERIFY(QFile::link(folder, paths["link to folder"]));
        // A link to a file that is never created, so it dangles.
        QVERIFY(QFile::link(gone, paths["dangling link"]));
        // A default FolderItem means no application is known.
        App::AppPlmJeu = known.isEmpty() ? FolderItem() : FolderItem(paths.value(known));
        if (alt)
            seam().heldKeys.insert(Qt::Key_Alt);
        if (!chosen.isEmpty())
            seam().fileAnswers.enqueue(paths.value(chosen, sb->path(chosen)));
        w->NomJeuCour.clear(); // no question
        const QString stale = Prefix + QStringLiteral("x\ty");
        seam().clipboard = stale;
        launch();
        // A dialog opens with Alt held or whenever the remembered application is not the existing
        // file, which includes both "" and "gone".
        const bool asked = alt || known != QLatin1String("app");
        const auto dialogs = seam().eventsOf(QStringLiteral("fileDialog"));
        QCOMPARE(dialogs.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(dialogs.first().file.prompt, QStringLiteral("Sélectionner l'application Pelomira :"));
            QCOMPARE(dialogs.first().file.initialFolder, QDir::homePath());
            QCOMPARE(dialogs.first().file.window, w.get());
        }
        // A refused or cancelled choice leaves the previous value, even a deleted path.
        QCOMPARE(App::AppPlmJeu.path(), remembered.isEmpty() ? QString() : paths.value(remembered));
        QCOMPARE(launched(), started ? paths.value(remembered) : QString());
        // Nothing started, nothing changed: not even a stale hand-off goes.
        QCOMPARE(seam().clipboard, started ? QString() : stale);
        // Refusals are silent: no message box and no beep.
        QCOMPARE(seam().count(QStringLiteral("messageBox")) + seam().count(QStringLiteral("beep")), 0);
    }

    // "Revenir" at the unsaved-cards question ends the command before its own dialogs.
    void unsavedCardsKept()
    {
        w->DrapSauverCart1 = true;
        // The queued Action answers the unsaved-cards question.
        seam().boxAnswers.enqueue(Platform::Button::Action);
        seam().clipboard = Prefix;
        launch();
        // Only the unsaved-cards question: the Tester question is never reached.
        QCOMPARE(seam().count(QStringLiteral("messageBox")), 1);
        QCOMPARE(launched(), QString());
        // Even the prefix alone, which a cancelled question would empty, is left on the clipboard.
        QCOMPARE(seam().clipboard, Prefix);
    }

    // The program starts for real, without a shell and without arguments, whatever
    // its name; a remembered file that can't start (its execute permission gone
    // since it was chosen) is told about.
    void realStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode"); // file permissions
        QTest::addColumn<bool>("starts");
        QTest::newRow("plain") << "Pelomira" << 0755 << true;
        QTest::newRow("spaces and a leading -") << "dossier avec espaces/-Pelomira jeu" << 0755 << true;
        // Run through a shell, this name would create a file called "injected". The last two
        // checks look for that file in the sandbox and in the working directory.
        QTest::newRow("shell characters") << "-Pelomira $(touch injected); touch injected" << 0755 << true;
        QTest::newRow("not executable") << "dossier/-Pelomira" << 0644 << false;
    }

    void realStart()
    {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(bool, starts);
        const QString path = sb->path(name);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // A copy of the stub program. When it runs, it writes its argument count to the path
        // followed by ".ran".
        QVERIFY(QFile::copy(QStringLiteral(PELOMIRA_STUB), path));
        // Maps the table's mode to Qt's permission flags, executable or not.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(mode == 0755 ? 0x7755 : 0x6644)));
        seam().launchForReal = true;
        // A starting program is chosen through the dialog with Alt held. The failing one is
        // remembered directly, so it is never checked at choice time and only fails when started.
        if (starts) {
            seam().fileAnswers.enqueue(path);
            seam().heldKeys.insert(Qt::Key_Alt);
        } else {
            App::AppPlmJeu = FolderItem(path);
        }
        w->NomJeuCour.clear();
        launch();
        // The launch is recorded with the path whether or not the start succeeds.
        QCOMPARE(launched(), path);
        const QString marker = path + QStringLiteral(".ran");
        if (starts) {
            // The start is asynchronous, so the marker is polled for up to ten seconds.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 10000);
            QCOMPARE(TestSupport::ReadFile(marker), QByteArray("arguments: 0\n"));
            QVERIFY(seam().messages().isEmpty());
        } else {
            QCOMPARE(seam().messages().size(), 1);
            QVERIFY2(seam().messages().first().startsWith(QStringLiteral("L'application “") + path
                                                          + QStringLiteral("” n'a pas pu être lancée")),
                     qPrintable(seam().messages().first()));
            QCOMPARE(seam().count(QStringLiteral("beep")), 1);
            // Gives a mistaken start a moment before checking that no marker appeared.
            QTest::qWait(100);
            QVERIFY(!QFile::exists(marker));
        }
        QVERIFY(!QFile::exists(sb->path(QStringLiteral("injected"))));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
    }
};

QTEST_MAIN(TestGameLaunch)
#include "tst_gamelaunch.moc"
