/*
 * Runs the main window's opening sequence against a temporary home and a scripted platform seam,
 * then checks the state it leaves behind. Each test builds a StartUp first, so its home, seam and
 * trace log exist before the WinMain is constructed. It may then write a preferences file, game
 * folders or stray files, and only after that calls RunOpening. Messages, alerts, beeps and shown
 * windows are read back from the seam's recorded events, and settings are read from the App and
 * Fncts globals and from the window's controls. Data-driven tests pass their setups as Setup
 * functions through QTest columns.
 */
#include "app/App.h"
#include "GameTexts.h"
#include "CardListFixtures.h"
#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "Sandbox.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_WindowBlocking.h"
#include "util/HandlerRun.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace GameTexts;

namespace {

// Expected message when the default games folder is created in Documents. The rows compare the
// seam's recorded messages with it in order.
const QString CreatedInDocuments = QStringLiteral("Un dossier “RazodAzidaDev” a été créé dans le dossier Documents.");
// The prompt shown when the preferences ask before creating the games folder. It is the shared
// ChooseFolder text, a "\n \n" gap, and the fallback explanation.
const QString ChooseAFolderFirst =
    ChooseFolder
    + QStringLiteral("\n \nSi vous ne définissez pas ce dossier dans les Préférences, il sera créé à son "
                     "emplacement initial ou dans le dossier Documents.");

// A path text of a folder (with its ":") or a file.
QString pathText(const QString &path, bool folder = true)
{
    // The folder flag is passed on to AbsPath_f. The rows below add further names ending in ":" to
    // a folder's text, as with "Jeux:", so a folder's text is expected to end in ":".
    return Fncts::AbsPath_f(FolderItem(path), folder);
}

// A game whose first pair can be shown: a 100 x 142 picture at 72 dpi and a text.
void makeGame(const QString &gamesFolder, const QString &name)
{
    // MakeGame lays out the game's files. The card picture and text written below go into its
    // Cartes folder, as pair 01.
    QVERIFY(CardListFixtures::MakeGame(gamesFolder, name, CardListFixtures::CompleteGame()));
    QImage card(100, 142, QImage::Format_RGB32);
    card.fill(Qt::white);
    // 2835 dots per metre is 72 dpi (72 / 0.0254 ≈ 2834.6), rounded to the integer Qt stores.
    card.setDotsPerMeterX(2835);
    card.setDotsPerMeterY(2835);
    // A failing QVERIFY in this void helper only returns from the helper. The calling test carries
    // on, with the failure recorded.
    QVERIFY(card.save(gamesFolder + QLatin1Char('/') + name + QStringLiteral("/Cartes/P01-1.png"), "PNG"));
    QVERIFY(TestSupport::WriteFile(gamesFolder + QLatin1Char('/') + name + QStringLiteral("/Cartes/P01-2.txt"),
                                   "Chat"));
}

// What every start-up test stands on: its own home, the scripted seam, and the
// calls of the request built elsewhere counted.
struct StartUp
{
    // Members are built in declaration order and destroyed in reverse, so the home exists before
    // the sandbox and outlives it.
    TempHome home;
    Sandbox box;
    // Collects each step name the handler run logs while this StartUp lives.
    QStringList trace;

    // Points the global trace log at this object's list. The destructor clears it again, so no
    // later test writes into a destroyed list.
    StartUp() { HandlerRun::TraceLog = &trace; }
    ~StartUp() { HandlerRun::TraceLog = nullptr; }

    // Counts exact "SendUpdateRequest" entries. A run that sends nothing gives 0.
    int updateRequests() const { return int(trace.count(QStringLiteral("SendUpdateRequest"))); }
    // How many times the window of that name was shown.
    int shown(const QString &window) const
    {
        // Counts every "window" event whose text matches the name exactly, so a window shown twice
        // gives 2.
        int n = 0;
        for (const auto &e : box.seam.eventsOf(QStringLiteral("window")))
            n += e.text == window ? 1 : 0;
        return n;
    }
    // As in makeGame, a failed write records a failure but only returns from this helper.
    void writePrefs(const QByteArray &bytes) const { QVERIFY(TestSupport::WriteFile(home.prefsFile(), bytes)); }
    void screen(int width, int height, qreal ratio = 1.0)
    {
        // Sets up one screen: its full frame at the origin, a usable area 25 points lower and
        // shorter, and the given pixel ratio. For 1440 x 900 the usable area is 1440 x 875
        // starting at y 25.
        box.seam.screenList = { { QRect(0, 0, width, height), QRect(0, 25, width, height - 25), ratio } };
    }
    // The default games folder that the opening makes in Documents.
    QString documentsGames() const { return home.documents() + QStringLiteral("/RazodAzidaDev"); }
};

using Setup = std::function<void(StartUp &)>;

} // namespace

// Lets std::function setups be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Setup)

class TestWinMainStartUp : public QObject
{
    Q_OBJECT
private slots:
    // A new user: no preferences, the games folder made in Documents, the About
    // window over the shown main window, every setting at its default.
    void firstLaunch_data()
    {
        // Whether Documents exists before the opening. The second row expects the opening to make
        // Documents along with the games folder.
        QTest::addColumn<bool>("documentsThere");
        QTest::addColumn<bool>("gamesThere");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("Documents there") << true << false << QStringList { CreatedInDocuments, CreateGame };
        QTest::newRow("no Documents yet") << false << false << QStringList { CreatedInDocuments, CreateGame };
        // The games folder already holds a game, so nothing is created and no message is expected.
        QTest::newRow("RazodAzidaDev there") << true << true << QStringList();
    }

    void firstLaunch()
    {
        QFETCH(bool, documentsThere);
        QFETCH(bool, gamesThere);
        QFETCH(QStringList, messages);
        // StartUp must come before WinMain so the window is built with the scripted seam and the
        // trace log already in place.
        StartUp s;
        bool aboutOverShownWindow = false;
        // Queued window action that the seam runs when it shows a window. It records whether the
        // main window instance existed and was visible at that moment.
        s.box.seam.windowActions.enqueue([&](QWidget *) {
            WinMain *shownWindow = WinMain::existingInstance();
            aboutOverShownWindow = shownWindow && shownWindow->isVisible();
        });
        if (documentsThere)
            QVERIFY(TestSupport::MakeFolder(s.home.documents()));
        if (gamesThere)
            makeGame(s.documentsGames(), QStringLiteral("Chats"));
        WinMain w;
        w.RunOpening();

        // Order matters: the folder-created message comes before the invitation to create a game.
        QCOMPARE(s.box.seam.messages(), messages);
        // One beep per message: two when the folder is new, none when it was already there.
        QCOMPARE(s.box.seam.count(QStringLiteral("beep")), messages.size());
        // Each message box has a single Ok button and is parented to the main window. With no
        // messages the loop checks nothing.
        for (const auto &e : s.box.seam.eventsOf(QStringLiteral("messageBox"))) {
            QCOMPARE(e.box.actionCaption, QStringLiteral("Ok"));
            QCOMPARE(e.box.window, &w);
        }
        QVERIFY(s.box.seam.alerts().isEmpty());
        // The About window is shown once. The flag set by the queued action shows the main window
        // was already visible at that point.
        QCOMPARE(s.shown(QStringLiteral("WinInfos")), 1);
        QVERIFY(aboutOverShownWindow);
        QCOMPARE(s.shown(QStringLiteral("WinPrefs")), 0);
        QVERIFY(QFileInfo(s.documentsGames()).isDir());
        QCOMPARE(App::DossJeux, FolderItem(s.documentsGames()));
        // Empty when the folder was just made; "Chats" when the folder already held that game.
        QCOMPARE(w.NomJeuCour, gamesThere ? QStringLiteral("Chats") : QString());
        // Nothing is written before the quit.
        QVERIFY(QFileInfo(s.home.prefsFolder()).isDir());
        QVERIFY(!QFileInfo::exists(s.home.prefsFile()));

        QVERIFY(w.isVisible());
        // Default position when no "Fenetre WinMain" value is stored.
        QCOMPARE(w.pos(), QPoint(20, 68));
        QCOMPARE(App::VolSon, qint16(80));
        QCOMPARE(w.DefTailleTextCartes, qint16(10));
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QStringLiteral("10"));
        QCOMPARE(w.EdTailleTextCart1, qint16(-10));
        QCOMPARE(w.EdTailleTextCart2, qint16(-10));
        QCOMPARE(w.CoulFondCanv, QColor(255, 255, 255));
        QCOMPARE(w.PopupDpi()->selectedRowIndex(), 0);
        QVERIFY(!w.ChBoxImgC1Prop()->isChecked());
        QVERIFY(w.ChBoxCartCadr()->isChecked());
        QVERIFY(!w.ChBoxImgFond()->isChecked());
        QVERIFY(!App::AutoCheckUpdt);
        QVERIFY(App::AutoCreDossJ);
        // FormTxtCtext defaults to five tab characters.
        QCOMPARE(App::FormTxtCtext, QStringLiteral("\t\t\t\t\t"));
        // A first launch records the current date as the last launch date.
        QCOMPARE(App::DateDerLaunch, App::DateDuJour);
        // The import/export folder, the text-import folder and the background image stay null
        // until they are chosen.
        QVERIFY(App::DossImpExp.isNull());
        QVERIFY(App::DossFichImpTxt.isNull());
        QVERIFY(App::FichImgFond.isNull());

        // Start-up finished, the first pair row chosen, no update request.
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(Fncts::AinitProg);
        // Row 3 is where the first pair row of the card popup lands on a fresh start.
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), 3);
        // Focus ends on the focus canvas, not on an edit field.
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.CanvFocus()));
        QVERIFY(w.CanvC1()->acceptDrops());
        QVERIFY(w.ChBoxImgFond()->acceptDrops());
        // AlertVerAjour stays set when no request goes out; dailyUpdateCheck shows it is always
        // the opposite of "sent".
        QVERIFY(Fncts::AlertVerAjour);
        QCOMPARE(s.updateRequests(), 0);
        // On a normal opening the quit timer stays off. The screen and preferences-folder failures
        // below set it to Single.
        QCOMPARE(w.TimerQuit()->runMode(), ActionTimer::RunMode::Off);
        QVERIFY(!App::DrapOkQuit);
    }

    // The state the opening prepares before anything is read, as a too small
    // screen leaves it (the first pair row would load over it).
    void emptyStateAndControls()
    {
        StartUp s;
        // A width of 999 is one point under the smallest width that opens. RunOpening therefore
        // stops after preparing state and controls, before any preferences or pair row are loaded.
        s.screen(999, 900);
        WinMain w;
        // Widths are taken before the opening, which widens each of these two segmented buttons by
        // 6.
        const int centreWidth = w.SegButtCentrTxt()->width();
        const int editWidth = w.SegButtEditTxt()->width();
        w.RunOpening();
        QCOMPARE(w.SegButtCentrTxt()->width(), centreWidth + 6);
        QCOMPARE(w.SegButtEditTxt()->width(), editWidth + 6);
        QCOMPARE(w.RadGrpOrdo()->items(), (QStringList { "Non ordonné", "Ordonné" }));
        QCOMPARE(w.TimerAct()->period(), 10);
        // -1 and an empty list are what ThrPn1 and ThrPt1 hold before anything is read.
        QCOMPARE(App::ThrPn1, qint16(-1));
        QVERIFY(App::ThrPt1.isEmpty());
        // DateDuJour is set from the clock during the opening, so it lies within a minute of now.
        QVERIFY(qAbs(App::DateDuJour.secsTo(QDateTime::currentDateTime())) < 60);
        // Both sound blocks start as a single zero byte.
        QCOMPARE(w.SonBlkC1, QByteArray(1, '\0'));
        QCOMPARE(w.SonBlkC2, QByteArray(1, '\0'));
        QCOMPARE(w.CoulTextCart1, QColor(0, 0, 0, 0)); // no colour chosen
        QCOMPARE(w.CoulTextCart2, QColor(0, 0, 0, 0));
        // The text area sits 4 points right of and 7 points below the top-left corner of card
        // canvas C1.
        QCOMPARE(w.TxtAreaC1()->pos(), w.CanvC1()->pos() + QPoint(4, 7));
        // The colour swatches are inset in their buttons by 4 on the left, top and right and by 2
        // at the bottom. For example, a button at (10,10) sized 40 x 30 gives a swatch at (14,14)
        // sized 32 x 24.
        QCOMPARE(w.CanvSelColFdImg()->geometry(), w.PushButtSelColFdImg()->geometry().adjusted(4, 4, -4, -2));
        QCOMPARE(w.CanvSelColText()->geometry(), w.PushButtSelColText()->geometry().adjusted(4, 4, -4, -2));
    }

    // Where the games folder comes from, and what the user is told.
    void gamesFolderAtStartUp_data()
    {
        // Each setup runs once StartUp exists, so it can write into the temporary home before the
        // window is made.
        QTest::addColumn<Setup>("setup");
        // An empty value means no games folder ends up set, and the test then checks the file left
        // in the way.
        QTest::addColumn<QString>("gamesFolder"); // relative to the home
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("prefsShown");

        QTest::newRow("remembered folder there") << Setup([](StartUp &s) {
            makeGame(s.home.path(QStringLiteral("Jeux")), QStringLiteral("Chats"));
            s.writePrefs("Chemin DossJeux :@: " + pathText(s.home.path(QStringLiteral("Jeux"))).toUtf8() + "\n");
        }) << QStringLiteral("Jeux") << QStringList() << 0;

        QTest::newRow("remembered folder gone, its parent there") << Setup([](StartUp &s) {
            QVERIFY(TestSupport::MakeFolder(s.home.path(QStringLiteral("ailleurs"))));
            // The parent's path text plus "Jeux:" names a subfolder that does not exist. The
            // opening recreates it under that existing parent.
            s.writePrefs("Chemin DossJeux :@: " + pathText(s.home.path(QStringLiteral("ailleurs"))).toUtf8()
                         + "Jeux:\n");
        }) << QStringLiteral("ailleurs/Jeux")
           << QStringList { QStringLiteral("Le dossier a été recréé à son emplacement initial avec le chemin “%1”.")
                                .arg(QStringLiteral("<ailleurs>Jeux:")),
                            CreateGame }
           << 0;

        QTest::newRow("remembered folder and its parent gone") << Setup([](StartUp &s) {
            // Neither "perdu" nor "Jeux" exists under the home, so the fallback is the default
            // folder in Documents.
            s.writePrefs("Chemin DossJeux :@: " + pathText(s.home.path(QString())).toUtf8() + "perdu:Jeux:\n");
        }) << QStringLiteral("Documents/RazodAzidaDev")
           << QStringList { CreatedInDocuments, CreateGame } << 0;

        // A folder directly in Documents comes back there under its own name, which
        // shows "/" for the ":" it holds on disk.
        QTest::newRow("remembered folder in Documents gone") << Setup([](StartUp &s) {
            QVERIFY(TestSupport::MakeFolder(s.home.documents()));
            s.writePrefs("Chemin DossJeux :@: " + pathText(s.home.documents()).toUtf8() + "Mes/Jeux:\n");
        }) << QStringLiteral("Documents/Mes:Jeux")
           << QStringList { QStringLiteral("Un dossier “Mes/Jeux” a été créé dans le dossier Documents."), CreateGame }
           << 0;

        QTest::newRow("remembered item is a file") << Setup([](StartUp &s) {
            // A file at the remembered path is not taken as a folder, so the opening falls back to
            // Documents.
            QVERIFY(TestSupport::WriteFile(s.home.path(QStringLiteral("Jeux")), "not a folder"));
            s.writePrefs("Chemin DossJeux :@: " + pathText(s.home.path(QStringLiteral("Jeux")), false).toUtf8()
                         + "\n");
        }) << QStringLiteral("Documents/RazodAzidaDev")
           << QStringList { CreatedInDocuments, CreateGame } << 0;

        QTest::newRow("asking first, nothing chosen") << Setup([](StartUp &s) {
            // With auto-create off, the user is asked first and the preferences window opens.
            s.writePrefs("Auto CreeDossierJeu :@: False\n");
        }) << QStringLiteral("Documents/RazodAzidaDev")
           << QStringList { ChooseAFolderFirst, CreatedInDocuments, CreateGame } << 1;

        // The game is made inside "choisi", so the chosen folder already holds a game and only the
        // prompt is expected.
        QTest::newRow("asking first, a folder chosen") << Setup([](StartUp &s) {
            s.writePrefs("Auto CreeDossierJeu :@: False\n");
            makeGame(s.home.path(QStringLiteral("choisi")), QStringLiteral("Chats"));
            // The user chooses the folder in the preferences and presses OK.
            s.box.seam.fileAnswers.enqueue(s.home.path(QStringLiteral("choisi")));
            // Runs when the preferences window is shown: it presses the choose button, which takes
            // the queued answer, then OK.
            s.box.seam.windowActions.enqueue([](QWidget *prefs) {
                prefs->findChild<QPushButton *>(QStringLiteral("PushButt_ChoiDossJeux"))->click();
                prefs->findChild<QPushButton *>(QStringLiteral("PushButtOk"))->click();
            });
        }) << QStringLiteral("choisi") << QStringList { ChooseAFolderFirst } << 1;

        // A file in the way is no games folder: nothing made, the list asks for one.
        QTest::newRow("a file named RazodAzidaDev") << Setup([](StartUp &s) {
            // A file takes the default folder's name, so it cannot be made. Only ChooseFolder is
            // expected.
            QVERIFY(TestSupport::WriteFile(s.documentsGames(), "in the way"));
        }) << QString() << QStringList { ChooseFolder } << 0;
    }

    void gamesFolderAtStartUp()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, gamesFolder);
        QFETCH(QStringList, messages);
        QFETCH(int, prefsShown);
        StartUp s;
        // The setup runs before the window exists, so its files are there when RunOpening reads
        // them.
        setup(s);
        WinMain w;
        w.RunOpening();

        // The substitution happens here because s.home only exists inside the test body.
        for (QString &m : messages)
            m.replace(QStringLiteral("<ailleurs>"), pathText(s.home.path(QStringLiteral("ailleurs"))));
        QCOMPARE(s.box.seam.messages(), messages);
        QCOMPARE(s.box.seam.count(QStringLiteral("beep")), messages.size());
        QCOMPARE(s.shown(QStringLiteral("WinPrefs")), prefsShown);
        if (prefsShown) {
            // The first message box is the choose-folder prompt: one button leading to the
            // preferences, with a note icon.
            const auto prompt = s.box.seam.eventsOf(QStringLiteral("messageBox")).first().box;
            QCOMPARE(prompt.actionCaption, QStringLiteral("Préférences…"));
            QVERIFY(prompt.cancelCaption.isEmpty() && prompt.alternateCaption.isEmpty());
            QCOMPARE(prompt.icon, Platform::IconKind::Note);
        }
        // With no games folder, the file stays a file, the games popup's first row starts with
        // "::", and there is no current game.
        if (gamesFolder.isEmpty()) {
            QVERIFY(QFileInfo(s.documentsGames()).isFile());
            QVERIFY(w.PopupJeux()->rowTextAt(0).startsWith(QLatin1String("::")));
            QVERIFY(w.NomJeuCour.isEmpty());
        } else {
            QCOMPARE(App::DossJeux, FolderItem(s.home.path(gamesFolder)));
            QVERIFY(QFileInfo(s.home.path(gamesFolder)).isDir());
        }
        // A games folder elsewhere makes nothing in the home.
        if (!gamesFolder.isEmpty() && !gamesFolder.startsWith(QLatin1String("Documents")))
            QVERIFY(!QFileInfo::exists(s.home.documents()));
        QVERIFY(Fncts::AinitProg);
    }

    // A stored settings file takes effect, whatever its line ends or a stray byte.
    void preferencesApplied_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("gameName");
        QTest::newRow("LF") << QByteArray("\n") << QByteArray("Chiens");
        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray("Chiens");
        // A 0xFF byte is not valid UTF-8. The game named Chiens is still expected to be selected.
        QTest::newRow("an invalid byte") << QByteArray("\n") << QByteArray("Chi\xFF" "ens");
    }

    void preferencesApplied()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, gameName);
        StartUp s;
        // Two games let the remembered Chiens be told apart from the first row, Chats.
        const QString games = s.home.path(QStringLiteral("Jeux"));
        makeGame(games, QStringLiteral("Chats"));
        makeGame(games, QStringLiteral("Chiens"));
        // An 8 x 6 backdrop, checked later by its size once the window loads it.
        QImage backdrop(8, 6, QImage::Format_RGB32);
        backdrop.fill(Qt::blue);
        QVERIFY(backdrop.save(s.home.path(QStringLiteral("fond.png")), "PNG"));
        QVERIFY(TestSupport::MakeFolder(s.home.path(QStringLiteral("exports"))));
        QVERIFY(TestSupport::MakeFolder(s.home.path(QStringLiteral("textes"))));
        const QList<QByteArray> lines = {
            "Date Launch :@: 2024-02-03 04:05:06",
            "Auto Check Update :@: False",
            "Volume Sonore :@: 35",
            "Fenetre WinMain :@: 100,120",
            "Chemin PelomiraApp :@: ",
            "Chemin DossJeux :@: " + pathText(games).toUtf8(),
            "Nom Jeu Courant :@: " + gameName,
            "Format Jeu Dpi :@: @2x",
            "Echelle Proport :@: True",
            "Couleur Fond :@: &c11223300",
            "Chemin ImageFond :@: " + pathText(s.home.path(QStringLiteral("fond.png")), false).toUtf8(),
            "ChBox ImageFond :@: True",
            "Afficher carte cadre :@: False",
            "Taille texte Cartes :@: 14",
            "Chemin DossImpExp :@: " + pathText(s.home.path(QStringLiteral("exports"))).toUtf8(),
            "Chemin DossFichImpTxt :@: " + pathText(s.home.path(QStringLiteral("textes"))).toUtf8(),
            "Auto CreeDossierJeu :@: False",
        };
        // The line end is also added after the last line, so a CR LF file ends in CR LF.
        s.writePrefs(lines.join(lineEnd) + lineEnd);
        WinMain w;
        w.RunOpening();

        // No events of any kind: no message, alert, beep or window.
        QVERIFY(s.box.seam.events.isEmpty());
        QCOMPARE(s.shown(QStringLiteral("WinInfos")), 0);
        // The stored date becomes the last launch date; it is not replaced by today.
        QCOMPARE(App::DateDerLaunch, QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
        QCOMPARE(App::VolSon, qint16(35));
        QCOMPARE(w.pos(), QPoint(100, 120));
        QCOMPARE(App::DossJeux, FolderItem(games));
        QCOMPARE(w.NomJeuCour, QStringLiteral("Chiens"));
        QCOMPARE(w.PopupJeux()->selectedRowText(), QStringLiteral("Chiens"));
        // "@2x" selects row 1 of the dpi popup; "@1x" is row 0, as in firstLaunch.
        QCOMPARE(w.PopupDpi()->selectedRowIndex(), 1);
        QVERIFY(w.ChBoxImgC1Prop()->isChecked());
        // A final pair of 00 is accepted and gives an opaque colour. transparentCanvasColour shows
        // that 80 there is refused.
        QCOMPARE(w.CoulFondCanv, QColor(0x11, 0x22, 0x33));
        QCOMPARE(App::FichImgFond, FolderItem(s.home.path(QStringLiteral("fond.png"))));
        QCOMPARE(w.ImgFond.size(), QSize(8, 6));
        QVERIFY(w.ChBoxImgFond()->isChecked());
        QVERIFY(!w.ChBoxCartCadr()->isChecked());
        QCOMPARE(w.DefTailleTextCartes, qint16(14));
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QStringLiteral("14"));
        QCOMPARE(App::DossImpExp, FolderItem(s.home.path(QStringLiteral("exports"))));
        QCOMPARE(App::DossFichImpTxt, FolderItem(s.home.path(QStringLiteral("textes"))));
        QVERIFY(!App::AutoCreDossJ);
        QVERIFY(!App::AutoCheckUpdt);
    }

    // A file cut short, or written by an older run: what it has takes effect, the
    // rest keeps its default.
    void partialPreferences_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<bool>("frame");
        QTest::newRow("cut inside a line")
            << QByteArray("Fenetre WinMain :@: 100,120\nAfficher carte cadre :@: False\nTaille texte Cartes :@: 1")
            << QPoint(100, 120) << 9 << false;
        // The key cut mid-word is not read, so the frame and the text size keep their defaults.
        QTest::newRow("cut inside a key") << QByteArray("Fenetre WinMain :@: 100,120\nAfficher carte ca")
                                          << QPoint(100, 120) << 10 << true;
        // Keys are matched whatever their letter case. The unknown "Fenetre Prefs" key is ignored
        // without any event.
        QTest::newRow("an older run's keys")
            << QByteArray("fenetre winmain :@: 100,120\nTaille Texte Cartes :@: 12\nFenetre Prefs :@: 5,5\n")
            << QPoint(100, 120) << 12 << true;
        // An empty file leaves every default in place. The file's mere existence still means no
        // About window.
        QTest::newRow("empty file") << QByteArray() << QPoint(20, 68) << 10 << true;
    }

    void partialPreferences()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, pos);
        QFETCH(int, textSize);
        QFETCH(bool, frame);
        StartUp s;
        // The games folder is made beforehand, so no creation messages appear and the event list
        // stays empty.
        makeGame(s.documentsGames(), QStringLiteral("Chats"));
        s.writePrefs(file);
        WinMain w;
        w.RunOpening();
        QVERIFY(s.box.seam.events.isEmpty());
        QCOMPARE(s.shown(QStringLiteral("WinInfos")), 0); // a file was there: no first launch
        QCOMPARE(w.pos(), pos);
        QCOMPARE(int(w.DefTailleTextCartes), textSize);
        QCOMPARE(w.ChBoxCartCadr()->isChecked(), frame);
        // Volume and auto-create appear in no row and keep their defaults of 80 and true.
        QCOMPARE(App::VolSon, qint16(80));
        QVERIFY(App::AutoCreDossJ);
        QCOMPARE(App::DossJeux, FolderItem(s.documentsGames()));
    }

    // The remembered game chooses its row only when it names a game of the list;
    // the current game is then the row's.
    void rememberedGame_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("current");
        QTest::newRow("a game") << QByteArray("Chiens") << "Chiens";
        // A leading ":" matches no game, so the first row, Chats, is kept.
        QTest::newRow("a reload request") << QByteArray(":Chiens") << "Chats";
        // Matching ignores letter case. The current name then takes the row's own spelling.
        QTest::newRow("other letter case") << QByteArray("chiens") << "Chiens";
        QTest::newRow("gone") << QByteArray("Loups") << "Chats";
        // ".." and a relative path are not taken as game names, so the first row wins.
        QTest::newRow("the parent folder") << QByteArray("..") << "Chats";
        QTest::newRow("a path") << QByteArray("../Jeux/Chiens") << "Chats";
        QTest::newRow("none") << QByteArray() << "Chats";
    }

    void rememberedGame()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, current);
        StartUp s;
        makeGame(s.documentsGames(), QStringLiteral("Chats"));
        makeGame(s.documentsGames(), QStringLiteral("Chiens"));
        s.writePrefs("Nom Jeu Courant :@: " + stored + "\n");
        WinMain w;
        w.RunOpening();
        QVERIFY(s.box.seam.events.isEmpty());
        QCOMPARE(w.NomJeuCour, current);
        QCOMPARE(w.PopupJeux()->selectedRowText(), current);
    }

    void unreadablePreferences()
    {
        StartUp s;
        makeGame(s.documentsGames(), QStringLiteral("Chats"));
        // A folder at the file's path makes reading fail.
        QVERIFY(TestSupport::MakeFolder(s.home.prefsFile())); // a folder in the file's place
        WinMain w;
        w.RunOpening();
        // Exactly one alert naming the reader and three beeps in all. The About window is still
        // shown once, and the window keeps its default position.
        QCOMPARE(s.box.seam.alerts(),
                 QStringList { "Error ! Please contact the authors.\nPrefsCharger, problem while reading file!" });
        QCOMPARE(s.box.seam.count(QStringLiteral("beep")), 3);
        QCOMPARE(s.shown(QStringLiteral("WinInfos")), 1);
        QCOMPARE(w.pos(), QPoint(20, 68));
        // The opening still completes after the failed read.
        QVERIFY(Fncts::AinitProg);
    }

    void transparentCanvasColour()
    {
        StartUp s;
        makeGame(s.documentsGames(), QStringLiteral("Chats"));
        // Only the final pair differs from the value that preferencesApplied uses.
        s.writePrefs("Couleur Fond :@: &c11223380\n");
        WinMain w;
        w.RunOpening();
        // The colour is refused with an alert and no beep. The first three pairs are kept as a
        // fully opaque colour, and the opening goes on, as the text size field shows.
        QCOMPARE(s.box.seam.alerts(), QStringList { "Error ! Please contact the authors, WinMain.Open - PrefsCharger\n"
                                                    "Can't select a color with transparency." });
        QCOMPARE(s.box.seam.count(QStringLiteral("beep")), 0);
        QCOMPARE(w.CoulFondCanv, QColor(0x11, 0x22, 0x33, 255));
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QStringLiteral("10"));
    }

    // The first screen must be 60 points wider and taller than the window; on a
    // smaller one the program says so and quits, having made and read nothing.
    void screenSizeCheck_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("opens");
        // 1000 x 818 is the smallest screen that opens; one point less on either side fails. With
        // the 60-point margin, that means a 940 x 758 window.
        QTest::newRow("1000 x 818") << QSize(1000, 818) << true;
        QTest::newRow("999 x 818") << QSize(999, 818) << false;
        QTest::newRow("1000 x 817") << QSize(1000, 817) << false;
    }

    void screenSizeCheck()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, opens);
        StartUp s;
        s.screen(screen.width(), screen.height());
        WinMain w;
        w.RunOpening();
        // On a screen that is too small, the window stays hidden, no preferences folder exists and
        // start-up is not marked finished.
        QCOMPARE(w.isVisible(), opens);
        QCOMPARE(QFileInfo::exists(s.home.prefsFolder()), opens);
        QCOMPARE(Fncts::AinitProg, opens);
        if (opens) {
            QCOMPARE(w.TimerQuit()->runMode(), ActionTimer::RunMode::Off);
            return;
        }
        QCOMPARE(s.box.seam.messages(),
                 QStringList { "Error ! Please contact the authors.\n \nThe screen size is too small." });
        // A Stop box with a single Quitter button and no parent window, since the main window is
        // never shown.
        const auto box = s.box.seam.eventsOf(QStringLiteral("messageBox")).first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Quitter"));
        QVERIFY(box.cancelCaption.isEmpty() && box.alternateCaption.isEmpty());
        QCOMPARE(box.icon, Platform::IconKind::Stop);
        QCOMPARE(box.window, nullptr);
        QCOMPARE(s.box.seam.count(QStringLiteral("beep")), 1);
        QCOMPARE(s.shown(QStringLiteral("WinInfos")), 0);
        QVERIFY(!QFileInfo::exists(s.documentsGames()));
        // The quit goes through the timer, with nothing to write.
        QVERIFY(Fncts::DossierPref.isNull());
        QVERIFY(App::DrapOkQuit);
        // A single run of the quit timer carries out the quit.
        QCOMPARE(w.TimerQuit()->runMode(), ActionTimer::RunMode::Single);
    }

    // Told at start-up, never first at quit.
    void preferencesFolderUnusable_data()
    {
        QTest::addColumn<QString>("inTheWay"); // a file there
        // Nothing can be made in the application-data folder.
        QTest::newRow("application-data folder a file") << ".local/share";
        QTest::newRow("preferences folder a file") << ".local/share/com.razodazida.Vambrolith";
    }

    void preferencesFolderUnusable()
    {
        QFETCH(QString, inTheWay);
        StartUp s;
        QVERIFY(TestSupport::WriteFile(s.home.path(inTheWay), "in the way"));
        WinMain w;
        w.RunOpening();
        // An alert comes at creation, then a message, with four beeps in total. The window stays
        // hidden, nothing is made in Documents, and the quit timer runs once.
        QCOMPARE(s.box.seam.alerts(), QStringList { "Error ! Please contact the authors.\n"
                                                    "DefDossAppDataPref, problem while creating Preferences folder!" });
        QCOMPARE(s.box.seam.messages(),
                 QStringList { "Error ! Please contact the authors.\n \nImpossible to create the Preferences folder." });
        QCOMPARE(s.box.seam.count(QStringLiteral("beep")), 4);
        QVERIFY(!w.isVisible());
        QVERIFY(!QFileInfo::exists(s.documentsGames()));
        QCOMPARE(w.TimerQuit()->runMode(), ActionTimer::RunMode::Single);
    }

    // On a first screen lower than 850 points the window is 36 points lower and
    // its layout 18 points higher; what hides at the very bottom stays there.
    void smallScreenFit_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("up");
        // 849 is one under the 850 threshold: the window is 758 - 36 = 722 high and controls are
        // lifted by 18. At 850 nothing changes.
        QTest::newRow("849") << 849 << 722 << 18;
        QTest::newRow("850") << 850 << 758 << 0;
    }

    void smallScreenFit()
    {
        QFETCH(int, screenHeight);
        QFETCH(int, height);
        QFETCH(int, up);
        StartUp s;
        s.screen(1440, screenHeight);
        WinMain w;
        // The radio group's position inside its group box, compared again after the fit.
        const QPoint groupToRadio = w.RadGrpOrdo()->pos();
        w.RunOpening();
        QVERIFY(w.isVisible());
        QCOMPARE(w.ContentArea()->height(), height);
        QCOMPARE(w.height(), height);
        struct Row
        {
            QWidget *control;
            int designedTop;
            int expectedTop;
        };
        // Each row gives a control, its designed top and its expected top. At 849, for example,
        // PopupDpi moves from 626 to 608.
        const QList<Row> rows = {
            { w.PopupJeux(), 20, 20 - up },        // locked to the top
            { w.LabJeu(), 20, 20 - up },
            { w.PopupDpi(), 626, 626 - up },       // locked to the bottom
            { w.GroupBoxOrdo(), 674, 674 - up },
            { w.LabDebug(), 738, 738 - up },
            { w.CanvFocus(), 0, 0 },               // at the top already
            { w.TestButtDebug(), 743, 743 - 2 * up }, // parked below the bottom limit
            { w.CanvDrag(), 18, 18 },              // locked to no edge
        };
        for (const Row &r : rows)
            QVERIFY2(r.control->y() == r.expectedTop,
                     qPrintable(r.control->objectName() + QStringLiteral(" at ") + QString::number(r.control->y())));
        QCOMPARE(w.RadGrpOrdo()->pos(), groupToRadio); // moves with its group box
        // Label 0 of the blocking labels stays at the top edge.
        QCOMPARE(w.LabBlockUI(0)->y(), 0);

        // The card area keeps the fit when it is laid out again: the background
        // row moves it, the pair row puts it back where the fit left it.
        const QRect card(248, 308 - up, 100, 142);
        QCOMPARE(w.CanvC1()->geometry(), card);
        const QRect tools = w.PushButtRotD()->geometry();
        // Row 1 lays the card area out again and moves C1. Going back to row 3 restores the fitted
        // geometry, and the rotate button never moves.
        w.PopupCartes()->setSelectedRowIndex(1);
        QVERIFY(w.CanvC1()->geometry() != card);
        w.PopupCartes()->setSelectedRowIndex(3);
        QCOMPARE(w.CanvC1()->geometry(), card);
        QCOMPARE(w.PushButtRotD()->geometry(), tools);
    }

    void screenScale_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("dpi");
        QTest::newRow("1") << qreal(1) << QByteArray() << 1 << "@1x";
        QTest::newRow("2") << qreal(2) << QByteArray() << 2 << "@2x";
        // With ratio 2 and no preferences, the result is scale 2 and @2x. A stored @1x still
        // selects @1x, while the scale follows the screen.
        QTest::newRow("2, the preferences say @1x") << qreal(2) << QByteArray("Format Jeu Dpi :@: @1x\n") << 2
                                                      << "@1x";
    }

    void screenScale()
    {
        QFETCH(qreal, ratio);
        QFETCH(QByteArray, prefs);
        QFETCH(int, scale);
        QFETCH(QString, dpi);
        StartUp s;
        s.screen(1440, 900, ratio);
        if (!prefs.isEmpty())
            s.writePrefs(prefs);
        WinMain w;
        w.RunOpening();
        QCOMPARE(App::EcrFdpi, scale);
        QCOMPARE(w.PopupDpi()->selectedRowText(), dpi);
        // The card size is 100 x 142 times the screen scale: 200 x 284 at ratio 2, whatever the
        // dpi popup shows.
        QCOMPARE(w.CarteWidth, qint16(100 * scale));
        QCOMPARE(w.CarteHeight, qint16(142 * scale));
    }

    // The update request goes out at most once a UTC day, when the check is on.
    void dailyUpdateCheck_data()
    {
        QTest::addColumn<QByteArray>("prefs");
        QTest::addColumn<bool>("sent");
        QTest::newRow("on, last launch long ago")
            << QByteArray("Date Launch :@: 2001-01-01 12:00:00\nAuto Check Update :@: True\n") << true;
        // A last launch dated after today sends nothing. So does a missing date, and so does the
        // check being off, even with an old date.
        QTest::newRow("on, last launch in the future")
            << QByteArray("Date Launch :@: 2999-01-01 12:00:00\nAuto Check Update :@: True\n") << false;
        QTest::newRow("on, no last launch") << QByteArray("Auto Check Update :@: True\n") << false;
        QTest::newRow("off") << QByteArray("Date Launch :@: 2001-01-01 12:00:00\nAuto Check Update :@: False\n")
                             << false;
    }

    void dailyUpdateCheck()
    {
        QFETCH(QByteArray, prefs);
        QFETCH(bool, sent);
        StartUp s;
        s.writePrefs(prefs);
        WinMain w;
        w.RunOpening();
        QCOMPARE(s.updateRequests(), sent ? 1 : 0);
        // AlertVerAjour ends up as the opposite of whether a request was sent.
        QCOMPARE(Fncts::AlertVerAjour, !sent);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in turn. The moc include
// supplies the Q_OBJECT code for a class defined in this .cpp.
QTEST_MAIN(TestWinMainStartUp)
#include "tst_winmain_startup.moc"
