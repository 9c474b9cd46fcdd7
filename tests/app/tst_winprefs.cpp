/*
 * Drives the preferences dialog end to end through a scripted platform seam. Each test starts a
 * RunningEditor and queues the answers the seam will give: the windows shown, the folder-dialog
 * choices, the message-box buttons and any held keys. It then opens the dialog with showPrefs,
 * whose queued action works the dialog while it is shown. Once the dialog is gone, the test reads
 * back the App and main-window settings and the seam's recorded beeps, messages, file dialogs and
 * reveals. When a new folder posts a game-list rebuild, a HeldTimer keeps the main window's action
 * timer from firing until it is released.
 */
#include "HeldTimer.h"
#include "RunningEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_Windows.h"
#include "app/WinPrefs.h"
#include "controls/ActionTimer.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "controls/TextLabel.h"
#include "gamefolders/WinNomDossJeu.h"
#include "platform/NativeName.h"
#include "mainwindow/DeferredAction.h"
#include "textcards/TextCardRenderer.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

using Act = std::function<void(WinPrefs &)>;
// Makes a test's fixture under the given folder and gives the folder dialog's answer.
using Setup = std::function<QString(const QString &)>;

// Common opening of each message shown when the chosen folder is a PelomiraSupp folder; the rows
// below append the sentence that depends on what that folder holds.
const QString Supp = QStringLiteral("Vous avez sélectionné un dossier “PelomiraSupp”. ");

// Shows the preferences, the user doing act in them (Cancel pressed after, when
// act leaves them open).
void showPrefs(ScriptedPlatform &seam, const Act &act)
{
    // The seam pops this action when the next window is shown and passes it that window; a QVERIFY
    // failure inside the lambda only returns from the lambda, after recording the failure.
    seam.windowActions.enqueue([act](QWidget *window) {
        // qobject_cast gives null when the shown window is not a WinPrefs, so the check fails
        // instead of acting on the wrong window.
        auto *prefs = qobject_cast<WinPrefs *>(window);
        QVERIFY(prefs);
        act(*prefs);
    });
    // Callers check the settings right after this returns, so each test treats its return as the
    // dialog having closed.
    App::ShowWinPrefs();
}

void press(QPushButton *button)
{
    // A real mouse click, so the button's clicked signal and the dialog's handlers run as they
    // would for a user.
    QTest::mouseClick(button, Qt::LeftButton);
}

void selectSize(WinPrefs &d, int size)
{
    // The popup's rows run from size 9 at row 0 to size 19 at row 10, so size 14 selects row 5; a
    // size outside 9 to 19 gives an index outside the rows.
    d.PopupTailleTextCartes()->setSelectedRowIndex(size - 9);
}

// The key as typed where the dialog's focus is.
void type(WinPrefs &d, int key)
{
    // Falls back to the dialog itself when no child has focus, so Escape and Return still reach
    // the dialog's key handling.
    QWidget *target = d.focusWidget() ? d.focusWidget() : &d;
    QTest::keyClick(target, Qt::Key(key));
}

QString pathText(const QString &path)
{
    // The text the path line is expected to show for a path, built by the same formatting call
    // with its second argument true.
    return Fncts::AbsPath_f(FolderItem(path), true);
}

} // namespace

// Lets QTest hold Setup, a std::function, in a data column and lets QFETCH read it back.
Q_DECLARE_METATYPE(Setup)

class TestWinPrefs : public QObject
{
    Q_OBJECT
private slots:
    // Over the main window, 30 points below its top, centred, kept on the screen.
    void placement_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QPoint>("place");
        // Worked case: x = 100 + (940 - 400) / 2 = 370 and y = 50 + 30 = 80.
        QTest::newRow("centred") << QRect(100, 50, 940, 758) << 1280 << QPoint(370, 80);
        // Centred, x would be 1000 + 270 = 1270, putting the right edge at 1670; it is pulled back
        // to 1280 - 400 = 880.
        QTest::newRow("right edge on the screen's") << QRect(1000, 50, 940, 758) << 1280 << QPoint(880, 80);
        // Centred, x would be -600 + 270 = -330, which is moved to the screen's left edge at 0.
        QTest::newRow("left of the screen") << QRect(-600, 50, 940, 758) << 1280 << QPoint(0, 80);
        // (941 - 400) / 2 is 270.5; the half is dropped, giving 270, not 271.
        QTest::newRow("half point dropped") << QRect(0, 50, 941, 758) << 1280 << QPoint(270, 80);
        // x = 370 is pulled back to 350 - 400 = -50 and stays negative: when the dialog can't fit,
        // the right-edge bound is the one kept.
        QTest::newRow("screen narrower than the dialog") << QRect(100, 50, 940, 758) << 350 << QPoint(-50, 80);
        // Only x is bounded: y = 900 + 30 = 930, with nothing limiting it to a screen height.
        QTest::newRow("top not bounded") << QRect(100, 900, 940, 758) << 1280 << QPoint(370, 930);
    }

    void placement()
    {
        QFETCH(QRect, main);
        QFETCH(int, screenWidth);
        QFETCH(QPoint, place);
        // 400 is the preferences dialog's width; only the screen's width is passed, so the
        // placement can bound x and nothing else.
        QCOMPARE(DialogPlacement(main, 400, screenWidth), place);
    }

    // The preferences and the game-name dialog land by one rule: the dialog's
    // content 30 points below the main window's content, centred across it, held
    // by the first screen's edges (1440 points wide), whatever the windows' frames.
    void placedLikeTheGameNameDialog_data()
    {
        QTest::addColumn<QPoint>("main"); // the main window's content
        QTest::addColumn<QPoint>("prefs");
        QTest::addColumn<QPoint>("gameName");
        // For these values the main content is 940 wide: prefs at 100 + (940 - 400) / 2 = 370, and
        // the 380-wide game-name dialog at 100 + (940 - 380) / 2 = 380.
        QTest::newRow("centred") << QPoint(100, 50) << QPoint(370, 80) << QPoint(380, 80);
        // Centred, they would end at 1670 and 1660, past 1440, so they move to 1440 - 400 = 1040
        // and 1440 - 380 = 1060.
        QTest::newRow("held by the screen's right edge") << QPoint(1000, 50) << QPoint(1040, 80) << QPoint(1060, 80);
        QTest::newRow("held by the left edge") << QPoint(-600, 50) << QPoint(0, 80) << QPoint(0, 80);
    }

    void placedLikeTheGameNameDialog()
    {
        QFETCH(QPoint, main);
        QFETCH(QPoint, prefs);
        QFETCH(QPoint, gameName);
        RunningEditor e;
        QVERIFY(e.w);
        // setGeometry places the content rect, not the frame, so main is the content's corner, as
        // the next check confirms.
        e.w->setGeometry(QRect(main, e.w->size()));
        QCOMPARE(e.w->geometry().topLeft(), main);
        // The windows have frames: a frame's corner is not the content's.
        QVERIFY(e.w->frameGeometry().topLeft() != main);
        QRect prefsShown;
        // The action only records where the dialog landed and leaves the closing to showPrefs.
        showPrefs(e.seam(), [&](WinPrefs &d) { prefsShown = d.geometry(); });
        QCOMPARE(prefsShown, QRect(prefs, QSize(400, 288)));
        QRect gameNameShown;
        // Queued before ask, so the seam hands this action the game-name dialog when it shows.
        e.seam().windowActions.enqueue([&](QWidget *window) { gameNameShown = window->geometry(); });
        App::ThrPt1 = QStringLiteral("+\tJeu");
        // The action only records the geometry and confirms no name, so ask is expected to report
        // false.
        QVERIFY(!WinNomDossJeu::ask(App::ThrPt1, App::DossJeux, QString(), e.w.get()));
        QCOMPARE(gameNameShown, QRect(gameName, QSize(380, 123)));
    }

    // The dialog as it opens: its frame and controls, filled from the settings,
    // the menus held; its default Cancel changes nothing.
    void opensFilledFromTheSettings_data()
    {
        QTest::addColumn<QString>("folder"); // "": none; relative to the home
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<int>("row");
        QTest::newRow("the games folder, size 10, volume 80")
            << QStringLiteral("Documents/RazodAzidaDev") << true << 10 << 80 << false << 1;
        // Size 19 is the last row, 10; with no folder, TampDossJ is null and the path line shows
        // the ellipsis.
        QTest::newRow("no games folder, size 19, volume 35") << QString() << false << 19 << 35 << true << 10;
        // Size 25 has no row and the popup is expected on the last one, 10; the folder is named in
        // the settings but never made, so it counts as gone.
        QTest::newRow("a deleted games folder, size out of range")
            << QStringLiteral("perdu") << false << 25 << 0 << false << 10;
        // Made on disk with a name that looks like HTML; the path line must show it as plain text,
        // not as bold markup.
        QTest::newRow("a folder named like markup") << QStringLiteral("<b>Jeux</b>") << true << 9 << 100 << true << 0;
    }

    void opensFilledFromTheSettings()
    {
        QFETCH(QString, folder);
        QFETCH(bool, folderThere);
        QFETCH(int, size);
        QFETCH(int, volume);
        QFETCH(bool, checks);
        QFETCH(int, row);
        RunningEditor e;
        QVERIFY(e.w);
        // An empty folder column leaves the games folder null rather than pointing at the home
        // folder itself.
        App::DossJeux = folder.isEmpty() ? FolderItem() : FolderItem(e.home.path(folder));
        // Only rows marked present make the folder, so the perdu row names a folder that does not
        // exist.
        if (folderThere)
            QVERIFY(QDir().mkpath(e.home.path(folder)));
        e.w->DefTailleTextCartes = qint16(size);
        App::DefVolSon(qint16(volume), true);
        App::AutoCreDossJ = checks;
        App::AutoCheckUpdt = checks;
        // Kept to show that the default Cancel leaves the games folder untouched.
        const FolderItem gamesBefore = App::DossJeux;

        showPrefs(e.seam(), [&](WinPrefs &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Préférences"));
            QCOMPARE(d.size(), QSize(400, 288));
            // 270 is the centring offset (940 - 400) / 2 and 30 the drop below the main content,
            // whose corner here is (20, 68).
            QCOMPARE(d.pos(), QPoint(20 + 270, 68 + 30));
            QVERIFY(d.isModal());
            QVERIFY(!d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            // While the dialog is up the menus are held; after showPrefs returns, the test checks
            // that DrapMenu is set again.
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(d.DrapMovableModal());
            QVERIFY(d.DrapMenuTemp());

            QCOMPARE(d.StTextPathDossBtn()->text(), QStringLiteral("Dossier RazodAzida"));
            QCOMPARE(d.PushButt_ChoiDossJeux()->text(), QStringLiteral("Choisir dossier…"));
            QCOMPARE(d.PushButt_ChoiDossJeux()->toolTip(),
                     QStringLiteral("Alt clic sur le bouton pour révéler ce dossier dans le gestionnaire de fichiers"));
            QCOMPARE(d.StaticText15()->text(), QStringLiteral("Taille du texte des cartes par défaut :"));
            QCOMPARE(d.CheckBoxCreDossJ()->text(), QStringLiteral("Créer automatiquement le dossier Jeu de cartes"));
            QVERIFY(d.CheckBoxCreDossJ()->toolTip().endsWith(QStringLiteral("\nSi non coché, les préférences seront affichées")));
            QCOMPARE(d.CheckBoxAutoUpdt()->text(), QStringLiteral("Vérifier automatiquement les mises à jour"));
            QCOMPARE(d.StTextVolume()->text(), QStringLiteral("Effets sonores :"));
            QCOMPARE(d.PushButtAnnuler()->text(), QStringLiteral("Annuler"));
            QCOMPARE(d.PushButtOk()->text(), QStringLiteral("Ok"));
            QVERIFY(d.PushButtOk()->isDefault());
            // Eleven rows, the last reading 19, as the size mapping in the data rows assumes.
            QCOMPARE(d.PopupTailleTextCartes()->rowCount(), 11);
            QCOMPARE(d.PopupTailleTextCartes()->rowTextAt(10), QStringLiteral("19"));
            // Only the slider moves at opening, 2 points down.
            QCOMPARE(d.SliderVol()->geometry(), QRect(240, 205, 140, 23));
            QCOMPARE(d.StTextDossJeuxPath()->geometry(), QRect(28, 44, 352, 52));
            QCOMPARE(d.PushButtOk()->geometry(), QRect(311, 248, 69, 20));
            // Exactly two blocking labels exist, at indices 0 and 1; the first is hidden when the
            // dialog opens.
            QVERIFY(d.LabBlockUI(0) && !d.LabBlockUI(0)->isVisible());
            QVERIFY(d.LabBlockUI(1) && !d.LabBlockUI(2));

            // TampDossJ is the dialog's working copy of the games folder: it takes the setting
            // even when that folder is gone, while the path line shows the ellipsis for a missing
            // folder.
            if (folder.isEmpty()) {
                QVERIFY(d.TampDossJ.isNull());
            } else {
                QCOMPARE(d.TampDossJ, FolderItem(e.home.path(folder)));
            }
            QCOMPARE(d.StTextDossJeuxPath()->text(),
                     folderThere ? pathText(e.home.path(folder)) : QStringLiteral("…"));
            // PlainText keeps the markup-like folder name from being rendered as rich text.
            QCOMPARE(d.StTextDossJeuxPath()->textFormat(), Qt::PlainText);
            // The selected row follows the size mapping; an out-of-range size lands on row 10.
            QCOMPARE(d.PopupTailleTextCartes()->selectedRowIndex(), row);
            QCOMPARE(d.CheckBoxCreDossJ()->isChecked(), checks);
            QCOMPARE(d.CheckBoxAutoUpdt()->isChecked(), checks);
            QCOMPARE(d.SliderVol()->value(), volume);
            // The slider's tooltip is its value written as decimal text.
            QCOMPARE(d.SliderVol()->toolTip(), QString::number(volume));
        });

        // Exactly one window was shown, the dialog itself; the default Cancel raises no message
        // box.
        QCOMPARE(e.seam().count(QStringLiteral("window")), 1);
        QVERIFY(Fncts::DrapMenu);
        QCOMPARE(App::DossJeux, gamesBefore);
        QCOMPARE(e.w->DefTailleTextCartes, qint16(size));
        QCOMPARE(App::VolSon, qint16(volume));
        QCOMPARE(App::AutoCreDossJ, checks);
        QVERIFY(e.seam().events.size() == 1); // nothing but the window shown
    }

    // The slider's help tag follows its value; nothing sounds and the volume in
    // use stays until OK.
    void sliderShowsItsValue()
    {
        RunningEditor e;
        QVERIFY(e.w);
        showPrefs(e.seam(), [](WinPrefs &d) {
            // Moving the slider updates only its tooltip; App::VolSon keeps the starting 80 while
            // the dialog is open.
            d.SliderVol()->setValue(35);
            QCOMPARE(d.SliderVol()->toolTip(), QStringLiteral("35"));
            // One page step adds 20 here: 35 + 20 = 55.
            d.SliderVol()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(d.SliderVol()->value(), 55);
            QCOMPARE(d.SliderVol()->toolTip(), QStringLiteral("55"));
            QCOMPARE(App::VolSon, qint16(80));
        });
        // Closing with the default Cancel leaves the volume at the starting 80 as well.
        QCOMPARE(App::VolSon, qint16(80));
        QCOMPARE(e.seam().count(QStringLiteral("playSound")), 0);
    }

    // The path line shows a games folder the games can be kept in, each byte of
    // its path that is not UTF-8 as U+FFFD; anything else, a file or a link to
    // one included, as "…".
    void pathLine_data()
    {
        QTest::addColumn<Setup>("setup"); // makes the games folder, gives its path
        QTest::addColumn<QString>("shown"); // after the home's path text; "" for "…"
        QTest::newRow("a folder not UTF-8") << Setup([](const QString &root) {
            // Raw bytes are appended to the encoded root so that the folder's name on disk is not
            // valid UTF-8.
            const QByteArray path = QFile::encodeName(root) + "/Jeux-\xE9t\xE9";
            // The raw path is decoded into the QString that becomes the games folder.
            return TestSupport::MakeRawFolder(path) ? NativeName::Decode(path) : QString();
        }) << QStringLiteral(":Jeux-\uFFFDt\uFFFD:");
        QTest::newRow("a link to a folder") << Setup([](const QString &root) {
            QDir().mkpath(root + QStringLiteral("/Vrai"));
            // A symbolic link: the path line shows the link's own name, not its target's.
            QFile::link(root + QStringLiteral("/Vrai"), root + QStringLiteral("/Lien"));
            return root + QStringLiteral("/Lien");
        }) << QStringLiteral(":Lien");
        // A plain file is not a folder the games can be kept in, so the path line falls back to
        // the ellipsis.
        QTest::newRow("a file") << Setup([](const QString &root) {
            TestSupport::WriteFile(root + QStringLiteral("/Jeux"));
            return root + QStringLiteral("/Jeux");
        }) << QString();
        QTest::newRow("a link to a file") << Setup([](const QString &root) {
            TestSupport::WriteFile(root + QStringLiteral("/fichier"));
            // The link exists but leads to a file, so it is treated like the file.
            QFile::link(root + QStringLiteral("/fichier"), root + QStringLiteral("/Jeux"));
            return root + QStringLiteral("/Jeux");
        }) << QString();
    }

    void pathLine()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, shown);
        RunningEditor e;
        QVERIFY(e.w);
        // Fixtures go under the box folder, whose path text starts each expected line.
        const QString folder = setup(e.box.path());
        // Every row's path exists on disk, the file and the link to a file included, so the
        // ellipsis comes from the kind of item and not from its absence.
        QVERIFY(FolderItem(folder).exists());
        App::DossJeux = FolderItem(folder);
        showPrefs(e.seam(), [&](WinPrefs &d) {
            // TampDossJ keeps whatever the settings named, even a file; only the shown text
            // differs.
            QCOMPARE(d.TampDossJ, FolderItem(folder));
            QCOMPARE(d.StTextDossJeuxPath()->text(),
                     shown.isEmpty() ? QStringLiteral("…") : pathText(e.box.path()).chopped(1) + shown);
        });
    }

    // Only Cancel and OK close the dialog: any other close is refused with one
    // beep; Escape is Cancel and Return is OK; the menus come back as they were.
    void closingPaths_data()
    {
        QTest::addColumn<int>("key"); // 0: a press of the button named
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("menusBefore");
        QTest::addColumn<bool>("applied");
        QTest::newRow("Cancel") << 0 << QStringLiteral("PushButtAnnuler") << true << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << true << false;
        // Return acts as the default OK button and applies the size and the check box.
        QTest::newRow("Return") << int(Qt::Key_Return) << QString() << true << true;
        // With the menus already held before opening, OK must leave them held rather than
        // releasing them.
        QTest::newRow("OK, menus held before") << 0 << QStringLiteral("PushButtOk") << false << true;
        QTest::newRow("Cancel, menus held before") << 0 << QStringLiteral("PushButtAnnuler") << false << false;
    }

    void closingPaths()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(bool, menusBefore);
        QFETCH(bool, applied);
        RunningEditor e;
        QVERIFY(e.w);
        // The menus' state before opening, which closing must restore.
        Fncts::DrapMenu = menusBefore;
        showPrefs(e.seam(), [&](WinPrefs &d) {
            // Changes for OK to apply: size 14 instead of the starting 10, and the update check
            // turned on.
            selectSize(d, 14);
            d.CheckBoxAutoUpdt()->setChecked(true);
            // Closes of any other origin, a quit's included, are refused each time.
            QVERIFY(!d.close());
            QVERIFY(!d.close());
            QCOMPARE(e.seam().count(QStringLiteral("beep")), 2);
            QVERIFY(d.isVisible());
            QVERIFY(d.DrapMovableModal());
            if (key)
                type(d, key);
            else
                press(d.findChild<QPushButton *>(button));
            // Both paths close the dialog from inside the action, so showPrefs does not need to
            // press Cancel.
            QVERIFY(!d.isVisible());
        });
        // Still two: the accepted close, by key or by button, does not beep.
        QCOMPARE(e.seam().count(QStringLiteral("beep")), 2);
        QCOMPARE(Fncts::DrapMenu, menusBefore);
        // Size 14 only when the changes were applied; otherwise the starting size 10 remains.
        QCOMPARE(e.w->DefTailleTextCartes, qint16(applied ? 14 : 10));
        QCOMPARE(App::AutoCheckUpdt, applied);
    }

    // The games-folder button: each kind of choice, what the user is told and what
    // the dialog then holds.
    void gamesFolderButton_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("chosen"); // what TampDossJ then names; "=": unchanged

        // Builds a Setup that makes a named folder under the root and answers with that folder.
        const auto folder = [](const QString &name) {
            return Setup([name](const QString &root) {
                QDir().mkpath(root + QLatin1Char('/') + name);
                return root + QLatin1Char('/') + name;
            });
        };
        // Builds a Setup that makes a PelomiraSupp folder, lets inside fill it, and answers with
        // the PelomiraSupp folder itself.
        const auto supp = [](const std::function<void(const QString &)> &inside) {
            return Setup([inside](const QString &root) {
                const QString s = root + QStringLiteral("/PelomiraSupp");
                QDir().mkpath(s);
                inside(s);
                return s;
            });
        };

        // A plain folder is taken as chosen, with no message and no beep.
        QTest::newRow("a folder") << folder("Jeux") << false << QList<int>() << QStringList() << 0
                                  << QStringLiteral("Jeux");
        QTest::newRow("a folder named RazodAzida") << folder("RazodAzida") << false << QList<int>() << QStringList()
                                                   << 0 << QStringLiteral("RazodAzida");
        // A folder nested inside PelomiraSupp gets no special handling and is taken as it is.
        QTest::newRow("a folder inside PelomiraSupp")
            << folder("PelomiraSupp/Autres") << false << QList<int>() << QStringList() << 0
            << QStringLiteral("PelomiraSupp/Autres");
        QTest::newRow("a link to a folder") << Setup([](const QString &root) {
            QDir().mkpath(root + QStringLiteral("/Vrai"));
            QFile::link(root + QStringLiteral("/Vrai"), root + QStringLiteral("/Lien"));
            return root + QStringLiteral("/Lien");
        }) << false << QList<int>() << QStringList() << 0 << QStringLiteral("Lien");
        // Setup returns an empty path, so no answer is queued for the folder dialog and the folder
        // is expected to stay as it was.
        QTest::newRow("cancelled") << Setup([](const QString &) { return QString(); }) << false << QList<int>()
                                   << QStringList() << 0 << QStringLiteral("=");
        // A file is refused with one message and one beep.
        QTest::newRow("a file") << Setup([](const QString &root) {
            TestSupport::WriteFile(root + QStringLiteral("/fichier.txt"), "x");
            return root + QStringLiteral("/fichier.txt");
        }) << false << QList<int>() << QStringList { QStringLiteral("Fichier (ou dossier) non conforme.") } << 1
                                << QStringLiteral("=");
        // A RazodAzida folder already inside is selected in place of PelomiraSupp, with one
        // message and one beep.
        QTest::newRow("PelomiraSupp with its RazodAzida folder")
            << supp([](const QString &s) { QDir().mkpath(s + QStringLiteral("/RazodAzida")); }) << false
            << QList<int>() << QStringList { Supp + QStringLiteral("Le dossier “RazodAzida” qu'il contient a été sélectionné.") }
            << 1 << QStringLiteral("PelomiraSupp/RazodAzida");
        // A file where the RazodAzida folder should be is refused, and the choice is dropped.
        QTest::newRow("PelomiraSupp with a file RazodAzida")
            << supp([](const QString &s) { TestSupport::WriteFile(s + QStringLiteral("/RazodAzida"), "x"); })
            << false << QList<int>()
            << QStringList { Supp + QStringLiteral("Mais il y a un problème, il contient un fichier “RazodAzida” alors "
                                                   "que celui-ci devrait être un dossier.") }
            << 1 << QStringLiteral("=");
        const QString missing =
            Supp + QStringLiteral("Un dossier “RazodAzida” va y être créé sauf si vous souhaitez conserver le dossier "
                                  "sélectionné.");
        // One empty PelomiraSupp fixture, shared by the three answers to the question whether to
        // create RazodAzida.
        const auto empty = supp([](const QString &) {});
        // The Action answer creates RazodAzida inside PelomiraSupp and selects it.
        QTest::newRow("PelomiraSupp without RazodAzida, Créer dossier")
            << empty << false << QList<int> { int(Platform::Button::Action) } << QStringList { missing } << 1
            << QStringLiteral("PelomiraSupp/RazodAzida");
        // The Cancel answer keeps PelomiraSupp itself as the folder.
        QTest::newRow("PelomiraSupp without RazodAzida, Conserver")
            << empty << false << QList<int> { int(Platform::Button::Cancel) } << QStringList { missing } << 1
            << QStringLiteral("PelomiraSupp");
        // The Alternate answer drops the choice altogether.
        QTest::newRow("PelomiraSupp without RazodAzida, Annuler")
            << empty << false << QList<int> { int(Platform::Button::Alternate) } << QStringList { missing } << 1
            << QStringLiteral("=");
        // A link named RazodAzida that leads nowhere: the folder can't be made.
        QTest::newRow("PelomiraSupp, creation failed")
            << supp([](const QString &s) { QFile::link(s + QStringLiteral("/nulle-part"), s + QStringLiteral("/RazodAzida")); })
            << false << QList<int> { int(Platform::Button::Action) }
            << QStringList { missing, QStringLiteral("Erreur lors de la création du dossier.") } << 2
            << QStringLiteral("=");
        // With Alt held, the button reveals the current games folder instead of opening the folder
        // dialog.
        QTest::newRow("Alt: the folder revealed") << Setup([](const QString &) { return QString(); }) << true
                                                  << QList<int>() << QStringList() << 0 << QStringLiteral("=");
    }

    void gamesFolderButton()
    {
        QFETCH(Setup, setup);
        QFETCH(bool, alt);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, beeps);
        QFETCH(QString, chosen);
        RunningEditor e;
        QVERIFY(e.w);
        const QString root = e.box.path();
        // Only a non-empty choice becomes the folder dialog's answer.
        const QString choice = setup(root);
        if (!choice.isEmpty())
            e.seam().fileAnswers.enqueue(choice);
        // The message-box answers are consumed in order, one for each question asked.
        for (int a : std::as_const(answers))
            e.seam().boxAnswers.enqueue(Platform::Button(a));
        if (alt)
            e.seam().heldKeys.insert(Qt::Key_Alt);
        // The starting games folder, the reference for the "=" rows and for the reveal.
        const FolderItem games = App::DossJeux;

        // Kept so that the message boxes can be matched to this dialog after it has closed; only
        // the pointer's value is compared.
        WinPrefs *shown = nullptr;
        showPrefs(e.seam(), [&](WinPrefs &d) {
            shown = &d;
            press(d.PushButt_ChoiDossJeux());
            // "=" means TampDossJ keeps the starting folder; otherwise the row's name is joined to
            // the root.
            const FolderItem expected = chosen == QLatin1String("=") ? games : FolderItem(root + QLatin1Char('/') + chosen);
            QCOMPARE(d.TampDossJ, expected);
            QCOMPARE(d.StTextDossJeuxPath()->text(), Fncts::AbsPath_f(expected, true));
            // No branch of the button closes the dialog; showPrefs then presses Cancel.
            QVERIFY(d.isVisible());
        });

        // The messages in the order they were shown; an empty list means no box was shown.
        QCOMPARE(e.seam().messages(), messages);
        QCOMPARE(e.seam().count(QStringLiteral("beep")), beeps);
        for (const auto &box : e.seam().eventsOf(QStringLiteral("messageBox"))) {
            QCOMPARE(box.box.window, shown); // a sheet of the dialog
            QVERIFY(box.box.explanation.isEmpty());
        }
        // The second of two messages is the creation error, shown with the caution icon.
        if (messages.size() == 2)
            QCOMPARE(e.seam().eventsOf(QStringLiteral("messageBox")).last().box.icon, Platform::IconKind::Caution);
        const auto dialogs = e.seam().eventsOf(QStringLiteral("fileDialog"));
        QCOMPARE(dialogs.size(), alt ? 0 : 1);
        if (!alt) {
            QCOMPARE(dialogs.first().file.kind, Platform::FileDialogRequest::Kind::SelectFolder);
            QCOMPARE(dialogs.first().file.prompt,
                     QStringLiteral("Sélectionner le dossier qui contiendra les jeux de cartes :"));
            QCOMPARE(dialogs.first().file.window, nullptr); // application-modal
            // The folder dialog opens on the current games folder.
            QCOMPARE(dialogs.first().file.initialFolder, games.path());
        }
        const auto revealed = e.seam().eventsOf(QStringLiteral("reveal"));
        QCOMPARE(revealed.size(), alt ? 1 : 0);
        if (alt)
            QCOMPARE(revealed.first().text, games.path());
        // Cancelled: nothing applied, and a folder made stays.
        QCOMPARE(App::DossJeux, games);
        // Only the row whose creation succeeded: a single Action answer with a single beep, since
        // the failed creation beeps twice.
        if (answers == QList<int> { int(Platform::Button::Action) } && beeps == 1)
            QVERIFY(QFileInfo(root + QStringLiteral("/PelomiraSupp/RazodAzida")).isDir());
    }

    // Alt without a folder to show: one beep, no dialog.
    void altWithoutFolderBeeps()
    {
        RunningEditor e;
        QVERIFY(e.w);
        // No games folder, so Alt has nothing to reveal.
        App::DossJeux = FolderItem();
        e.seam().heldKeys.insert(Qt::Key_Alt);
        showPrefs(e.seam(), [](WinPrefs &d) { press(d.PushButt_ChoiDossJeux()); });
        QCOMPARE(e.seam().count(QStringLiteral("beep")), 1);
        QCOMPARE(e.seam().count(QStringLiteral("fileDialog")), 0);
        QCOMPARE(e.seam().count(QStringLiteral("reveal")), 0);
    }

    // OK with a new games folder after start-up: the import and export folder takes
    // the old one when it had none, and the game list is rebuilt once the dialog
    // has gone.
    void newGamesFolderRebuildsTheList_data()
    {
        QTest::addColumn<bool>("importExportSet");
        QTest::newRow("no import/export folder yet") << false;
        QTest::newRow("an import/export folder") << true;
    }

    void newGamesFolderRebuildsTheList()
    {
        QFETCH(bool, importExportSet);
        RunningEditor e;
        QVERIFY(e.w);
        // The games folder before OK, which the import and export folder takes when it had none.
        const FolderItem old = App::DossJeux;
        const FolderItem importExport(e.box.path(QStringLiteral("exports")));
        if (importExportSet)
            App::DossImpExp = importExport;
        const QString other = e.box.path(QStringLiteral("Autres jeux"));
        // A Nouveau entry inside the new folder, for the rebuilt list to show.
        QVERIFY(QDir().mkpath(other + QStringLiteral("/Nouveau/Cartes")));
        e.seam().fileAnswers.enqueue(other);
        // From here on, the action timer cannot run the rebuild until it is released, so the state
        // between OK and the rebuild can be checked.
        HeldTimer held(e.w->TimerAct());
        showPrefs(e.seam(), [](WinPrefs &d) {
            press(d.PushButt_ChoiDossJeux());
            press(d.PushButtOk());
        });

        QCOMPARE(App::DossJeux, FolderItem(other));
        // Set beforehand, it is left as it was; unset, it takes the old games folder.
        QCOMPARE(App::DossImpExp, importExportSet ? importExport : old);
        // Pending on the action timer once the dialog has gone, the handlers held
        // meanwhile and the list as it was.
        QCOMPARE(App::ThrPt1, DeferredAction::RebuildGameList);
        // A single shot after DeferredAction::Period, not a repeating timer.
        QCOMPARE(e.w->TimerAct()->runMode(), ActionTimer::RunMode::Single);
        QCOMPARE(e.w->TimerAct()->period(), DeferredAction::Period);
        // AinitProg stays false until the rebuild has run, while DrapMenu is back on since the
        // dialog closed.
        QVERIFY(!Fncts::AinitProg);
        QVERIFY(Fncts::DrapMenu);
        // The list still shows the old folder's Essai game.
        QVERIFY(e.w->PopupJeux()->findText(QStringLiteral("Essai")) >= 0);
        QCOMPARE(e.runs(QStringLiteral("TimerAct_Action")), 0);
        // Releases the timer and waits; the run count then confirms exactly one run of the action
        // handler.
        QVERIFY(held.releaseAndWait());
        QCOMPARE(e.runs(QStringLiteral("TimerAct_Action")), 1);
        // The rebuild consumes the pending action and sets AinitProg again.
        QVERIFY(App::ThrPt1.isEmpty());
        QVERIFY(Fncts::AinitProg);
        QVERIFY(Fncts::DrapMenu);
        // Nouveau, from the new folder, replaces Essai.
        QVERIFY(e.w->PopupJeux()->findText(QStringLiteral("Nouveau")) >= 0);
        QCOMPARE(e.w->PopupJeux()->findText(QStringLiteral("Essai")), -1);
        // Nothing was written: the settings reach the file at quit.
        QVERIFY(!QFileInfo::exists(e.home.prefsFile()));
    }

    // OK that brings no new folder rebuilds nothing: the same folder chosen again,
    // a chosen folder gone (or made a file) before OK, or a new one during start-up.
    void noRebuild_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("folderChanges");
        QTest::newRow("the same folder again") << QStringLiteral("same") << false;
        QTest::newRow("the chosen folder gone before OK") << QStringLiteral("gone") << false;
        QTest::newRow("the chosen folder a file at OK") << QStringLiteral("file") << false;
        QTest::newRow("a new folder during start-up") << QStringLiteral("startup") << true;
    }

    void noRebuild()
    {
        QFETCH(QString, how);
        QFETCH(bool, folderChanges);
        RunningEditor e;
        QVERIFY(e.w);
        const FolderItem old = App::DossJeux;
        const QString other = e.box.path(QStringLiteral("Autres"));
        QVERIFY(QDir().mkpath(other));
        // The same row answers with the current folder, so the choice changes nothing.
        e.seam().fileAnswers.enqueue(how == QLatin1String("same") ? old.path() : other);
        if (how == QLatin1String("startup"))
            Fncts::AinitProg = false;
        // Held, the timer keeps whatever might have been posted for the checks below.
        HeldTimer held(e.w->TimerAct());
        showPrefs(e.seam(), [&](WinPrefs &d) {
            press(d.PushButt_ChoiDossJeux());
            // A second change, showing that OK still applies the other settings.
            d.CheckBoxAutoUpdt()->setChecked(true);
            if (how == QLatin1String("gone") || how == QLatin1String("file"))
                QVERIFY(QDir(other).removeRecursively());
            if (how == QLatin1String("file"))
                QVERIFY(TestSupport::WriteFile(other));
            press(d.PushButtOk());
        });
        // Only the start-up row changes the folder.
        QCOMPARE(App::DossJeux, folderChanges ? FolderItem(other) : old);
        // The import and export folder starts null here and is filled only when the games folder
        // changes.
        QVERIFY(App::DossImpExp.isNull() != folderChanges);
        QVERIFY(App::ThrPt1.isEmpty());
        // Off: nothing was posted to the held timer.
        QCOMPARE(e.w->TimerAct()->runMode(), ActionTimer::RunMode::Off);
        QVERIFY(App::AutoCheckUpdt); // the other settings all the same
        // No message: a choice that vanished or turned into a file is dropped without a word at
        // OK.
        QVERIFY(e.seam().messages().isEmpty());
    }

    // OK applies the check boxes and the volume; Cancel applies nothing, even
    // after a folder was chosen and a RazodAzida folder made.
    void okAndCancel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void okAndCancel()
    {
        QFETCH(bool, ok);
        RunningEditor e;
        QVERIFY(e.w);
        const FolderItem games = App::DossJeux;
        // Choosing PelomiraSupp with the Action answer makes RazodAzida inside it before either
        // button is pressed.
        const QString supp = e.box.path(QStringLiteral("PelomiraSupp"));
        QVERIFY(QDir().mkpath(supp));
        e.seam().fileAnswers.enqueue(supp);
        e.seam().boxAnswers.enqueue(Platform::Button::Action);
        // Starting values that the dialog then flips: creation on, update check off; the volume
        // starts at 80.
        QVERIFY(App::AutoCreDossJ);
        QVERIFY(!App::AutoCheckUpdt);
        showPrefs(e.seam(), [ok](WinPrefs &d) {
            press(d.PushButt_ChoiDossJeux());
            d.CheckBoxCreDossJ()->setChecked(false);
            d.CheckBoxAutoUpdt()->setChecked(true);
            d.SliderVol()->setValue(35);
            press(ok ? d.PushButtOk() : d.PushButtAnnuler());
        });
        QCOMPARE(App::DossJeux, ok ? FolderItem(supp + QStringLiteral("/RazodAzida")) : games);
        QCOMPARE(App::AutoCreDossJ, !ok);
        QCOMPARE(App::AutoCheckUpdt, ok);
        QCOMPARE(App::VolSon, qint16(ok ? 35 : 80));
        // Bip() and Msg() carry the applied volume too, and only after OK.
        QCOMPARE(Bip()->volume, ok ? 35 : 80);
        QCOMPARE(Msg()->volume, ok ? 35 : 80);
        // The folder made while the dialog was open remains after Cancel.
        QVERIFY(QFileInfo(supp + QStringLiteral("/RazodAzida")).isDir());
        // OK and Cancel alike leave the settings file unwritten.
        QVERIFY(!QFileInfo::exists(e.home.prefsFile()));
    }

    // A new default text size draws the text cards on screen again: those drawn at
    // the default size change, those of a size of their own stay.
    void newTextSizeRedrawsTextCards_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("card2AtDefault");
        QTest::addColumn<bool>("newFolderToo");
        QTest::newRow("card 1 at the default size, card 2 at its own") << 14 << false << false;
        QTest::newRow("both at the default size") << 16 << true << false;
        QTest::newRow("size unchanged") << 10 << true << false;
        QTest::newRow("with a new games folder") << 14 << false << true;
    }

    void newTextSizeRedrawsTextCards()
    {
        QFETCH(int, size);
        QFETCH(bool, card2AtDefault);
        QFETCH(bool, newFolderToo);
        RunningEditor e;
        QVERIFY(e.w);
        WinMain &w = *e.w;
        QCOMPARE(w.TypCart1, QStringLiteral("CarteTypeTxt"));
        QCOMPARE(w.TypCart2, QStringLiteral("CarteTypeTxt"));
        // Card 1 has no size of its own, so it follows the default.
        QVERIFY(w.EdTailleTextCart1 <= 0); // drawn at the default size
        // Card 2 starts with its own size of 12.
        QCOMPARE(w.EdTailleTextCart2, qint16(12));
        if (card2AtDefault)
            w.EdTailleTextCart2 = -12;
        // The images before OK, for the cases where nothing should change.
        const QImage card1Before = w.ImgCarte1.image();
        const QImage card2Before = w.ImgCarte2.image();
        if (newFolderToo) {
            const QString other = e.box.path(QStringLiteral("Autres"));
            QVERIFY(QDir().mkpath(other));
            e.seam().fileAnswers.enqueue(other);
        }
        // The rebuild of a new folder would load other cards: the cards are read
        // before it runs.
        HeldTimer held(e.w->TimerAct());
        showPrefs(e.seam(), [&](WinPrefs &d) {
            if (newFolderToo)
                press(d.PushButt_ChoiDossJeux());
            selectSize(d, size);
            press(d.PushButtOk());
        });

        QCOMPARE(w.DefTailleTextCartes, qint16(size));
        // Renders a card from the same inputs the editor uses, at the new default size, to build
        // the expected image.
        const auto rendered = [&](const QString &text, qint16 own, bool centred, bool title, const QColor &colour) {
            TextCardTools card;
            card.cardRow = 4;
            card.text = text;
            card.format.size = own;
            card.format.centred = centred;
            card.format.titleLine = title;
            card.format.colour = colour;
            return PrepCtext(card, size, 1);
        };
        // Card 1's text and flags are read from the editor's controls, card 2's from the main
        // window's fields.
        const QImage card1 = rendered(QStringLiteral("Question\n"), w.EdTailleTextCart1, w.SegButtCentrTxt()->isSegmentSelected(0),
                                      w.ChBoxPrLgTitr()->isChecked(), w.CoulTextCart1);
        const QImage card2 = rendered(w.TexteC2, w.EdTailleTextCart2, w.DrapCentrText2, w.DrapPrLgTitr2,
                                      w.CoulTextCart2);
        // Size 10 equals the starting default, so nothing is redrawn.
        QCOMPARE(w.ImgCarte1.image(), size == 10 ? card1Before : card1);
        // Paired with the check above, this shows the image really changed, so a rendering that
        // happens to match the old image cannot pass.
        QCOMPARE(w.ImgCarte1.image() == card1Before, size == 10);
        // Card 2 changes only when it follows the default and the default has changed.
        QCOMPARE(w.ImgCarte2.image(), card2AtDefault && size != 10 ? card2 : card2Before);
        QCOMPARE(w.ImgCarte2.image() == card2Before, !card2AtDefault || size == 10);
        // The text area, card 1's preview, takes the size too.
        if (size != 10)
            QCOMPARE(w.TxtAreaC1()->font().pixelSize(), size);
        // Nothing to save: the files are as they were.
        QVERIFY(!w.DrapSauverCart1);
        QVERIFY(!w.DrapSauverCart2);
        // A rebuild still to come keeps the handlers held.
        QCOMPARE(Fncts::AinitProg, !newFolderToo);
        QCOMPARE(App::ThrPt1.isEmpty(), !newFolderToo);
        held.release();
        // QTRY_VERIFY polls, giving the released timer time to run the rebuild when one was
        // pending.
        QTRY_VERIFY(App::ThrPt1.isEmpty());
        QVERIFY(Fncts::AinitProg);
    }
};

// Runs each private slot as a test, going through each data slot's rows in turn; the moc include
// supplies the Q_OBJECT code for the class declared in this file.
QTEST_MAIN(TestWinPrefs)
#include "tst_winprefs.moc"
