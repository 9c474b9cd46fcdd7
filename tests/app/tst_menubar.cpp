// The menu bar on the real main window: its tree, its shortcuts firing exactly when
// their item's rule allows, the commands built so far, the edit items, quitting
// and the help dialog.

#include "Sandbox.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_Help.h"
#include "app/BuildDate.h"
#include "app/App_Menus.h"
#include "app/MenuBar1.h"
#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "texts/Localisation.h"
#include "util/DialogCloseGuard.h"
#include "util/Fncts.h"
#include "util/HandlerRun.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The caption the help box is expected to show on its action button. helpAnswers compares it
// against the box the seam recorded.
const QString HelpAbout = QStringLiteral("Lire À propos");
// The address the help command is expected to hand to the browser when the box is answered with
// the alternate button. It is used only as expected data in helpAnswers_data.
const QString FaqUrl = QStringLiteral("https://www.razodazida.com/Ostrel/PgAide/Vambrolith_FAQ.html");

// Turns an action into one short label made from its menu role and its separator flag, so each
// table row in menuTree_data can name an item's kind as a string. For example, a separator with
// ApplicationSpecificRole gives "application separator", and a QuitRole action gives "quit". Any
// role not listed here gives "other", so an item whose role changes fails its row.
QString kindOf(const QAction *a)
{
    // The flag is read once because it only changes the label for NoRole and
    // ApplicationSpecificRole; the other roles ignore it.
    const bool separator = a->isSeparator();
    switch (a->menuRole()) {
    case QAction::NoRole: return separator ? QStringLiteral("separator") : QStringLiteral("plain");
    case QAction::QuitRole: return QStringLiteral("quit");
    case QAction::PreferencesRole: return QStringLiteral("preferences");
    case QAction::ApplicationSpecificRole:
        return separator ? QStringLiteral("application separator") : QStringLiteral("application");
    default: return QStringLiteral("other");
    }
}

} // namespace

// Each test slot gets a fresh sandbox and main window from init(), with the single menu bar
// installed on that window. Handler runs are collected in trace through HandlerRun::TraceLog.
// cleanup() unhooks the trace, then destroys the window before the sandbox and resets the texts
// language.
class TestMenuBar : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> sb;
    // The window is owned here and rebuilt per test. standardItemsFollowTheTextsLanguage replaces
    // it mid-test so that a new bar is built under another language.
    std::unique_ptr<WinMain> w;
    // The names of the handlers run since the last clear. HandlerRun writes to it while TraceLog
    // points here, which init() sets up and cleanup() undoes.
    QStringList trace;

    // The sandbox's scripted platform. Tests queue answers on it (boxAnswers, windowActions,
    // heldKeys, onMessageBox) and read the events it recorded (messageBox, fileDialog, beep,
    // openUrl, window).
    ScriptedPlatform &seam() { return sb->seam; }

    // The menu commands and secondary windows in the handler trace (paints left out).
    QStringList commands() const
    {
        // Keeps trace entries ending in "_Action" or starting with "ShowWin", in their order. For
        // a trace of {"AideAide_Action", some paint entry, "ShowWinInfos"}, it returns the first
        // and the last.
        QStringList c;
        for (const QString &h : trace)
            if (h.endsWith(QLatin1String("_Action")) || h.startsWith(QLatin1String("ShowWin")))
                c << h;
        return c;
    }

    // A click on the item: its menu opens first.
    static void choose(QAction *item)
    {
        // The menu's aboutToShow is emitted by hand so that its enable rules run before the
        // trigger, as they would on a real click. The item's parent must be its QMenu for the cast
        // to succeed.
        emit qobject_cast<QMenu *>(item->parent())->aboutToShow();
        item->trigger();
    }

    // The window shown and active, with its menu bar, a current game and a pair row.
    void showWindow()
    {
        // Shown and then waited on until active, because key clicks and shortcuts in later steps
        // only reach an active window.
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }

private slots:
    void init()
    {
        // The sandbox is built first, so the window and every platform call it makes run inside
        // it.
        sb = std::make_unique<Sandbox>();
        w = std::make_unique<WinMain>();
        // Binds the menu bar to this window; oneBarOfFortyEntries checks that the window owns it
        // as a child.
        App::InstallMenuBar(*w);
        // Five rows, with index 3 selected, the fourth row, so the window has a current pair row
        // for the rules and handlers to see.
        w->PopupCartes()->addRows({ "Copyright", "Fond", "Dos", "Chat", "Chien" });
        w->PopupCartes()->setSelectedRowIndex(3);
        // A current game name gives the game commands (delete, rename, duplicate) something to act
        // on. deleteGameAsks expects this name inside the deletion's question.
        w->NomJeuCour = QStringLiteral("Mon jeu");
        // Cleared before hooking, so each test starts from an empty trace.
        trace.clear();
        HandlerRun::TraceLog = &trace;
    }

    void cleanup()
    {
        // Unhooked before the window is destroyed, so nothing run during teardown writes into a
        // list that belongs to the finished test.
        HandlerRun::TraceLog = nullptr;
        w.reset();
        sb.reset();
        // The language is reset so that a language set by standardItemsFollowTheTextsLanguage does
        // not carry into later tests.
        Localisation::SetCurrentLanguage(std::nullopt);
    }

    // ---- The tree.

    void menuTree_data()
    {
        // One row per menu entry: its menu, its position, its object name, its kind as kindOf
        // labels it, its caption and its shortcut text.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");

        // Adds one row per entry, numbering entries by position in the menu and naming each row
        // "menu index name". r.value(2) and r.value(3) give an empty string when a row is shorter,
        // so separators list only two fields and items without a shortcut leave the last one out.
        const auto menu = [](const char *m, const QList<QStringList> &rows) {
            int i = 0;
            for (const QStringList &r : rows) {
                QTest::addRow("%s %d %s", m, i, qPrintable(r[0]))
                    << QString::fromLatin1(m) << i << r[0] << r[1] << r.value(2) << r.value(3);
                ++i;
            }
        };
        // Seventeen entries, separators included. With the fifteen of EditMenu, the five of
        // AideMenu and the three menu titles, this makes the forty counted in
        // oneBarOfFortyEntries.
        menu("FichMenu", {
                             { "FichierOuvrFich", "plain", "Ouvrir…", "Ctrl+O" },
                             { "FichierSauvFich", "plain", "Enregistrer", "Ctrl+S" },
                             { "UntitledSeparator1", "separator" },
                             { "FichierNouvJeuC", "plain", "Nouveau Jeu de cartes…" },
                             { "FichierDupliqJeuC", "plain", "Dupliquer Jeu de cartes…" },
                             { "FichierRenomJeuC", "plain", "Renommer Jeu de cartes…" },
                             { "FichierSuppJeuC", "plain", "Supprimer Jeu de cartes…" },
                             { "UntitledSeparator2", "separator" },
                             { "FichierImpFichText", "plain", "Importer fichier Texte…" },
                             { "FichierImpDossJeu", "plain", "Importer dossier Jeu…" },
                             { "FichierExpDossJeu", "plain", "Exporter dossier Jeu…" },
                             { "UntitledSeparator3", "separator" },
                             { "FichierImgFond", "plain", "Image de fond" },
                             { "FichierRefaireMenuJ", "plain", "Rafraîchir popupmenu Jeu" },
                             { "UntitledSeparator4", "separator" },
                             { "FichierLancePlmJeu", "plain", "Lancer Pelomira…" },
                             { "FichierQuitter", "quit", "&Quitter", "Ctrl+Q" },
                         });
        menu("EditMenu", {
                             { "EditUndo", "plain", "&Annuler", "Ctrl+Z" },
                             { "UntitledSeparator7", "separator" },
                             { "EditCut", "plain", "Couper", "Ctrl+X" },
                             { "EditCopy", "plain", "Copier", "Ctrl+C" },
                             { "EditPaste", "plain", "Coller", "Ctrl+V" },
                             { "EditClear", "plain", "Effacer" },
                             { "EditSelectAll", "plain", "Tout sélectionner", "Ctrl+A" },
                             { "UntitledSeparator5", "separator" },
                             { "EditCopiFormatTxt", "plain", "Copier format texte", "Ctrl+Alt+C" },
                             { "EditAppliqFtxtC", "plain", "Appliquer à la carte", "Ctrl+Alt+V" },
                             { "EditAppliqFtxtJ", "plain", "Appliquer au jeu", "Ctrl+Shift+Alt+V" },
                             { "UntitledSeparator6", "separator" },
                             { "EditReFormatCtext", "plain", "Reformater Cartes texte…" },
                             { "UntitledSeparator", "separator" },
                             { "ApplePrefs", "preferences", "Préférences…", "Ctrl+," },
                         });
        menu("AideMenu", {
                             { "AideAide", "plain", "Aide Vambrolith", "Ctrl+?" },
                             { "UntitledSeparator8", "separator" },
                             { "AppleApropos", "application", "À propos de Vambrolith" },
                             { "UntitledSeparator0", "application separator" },
                             { "AppleVMaJ", "application", "Vérifier les mises à jour…" },
                         });
    }

    void menuTree()
    {
        QFETCH(QString, menu);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        // Looks the menu up by object name anywhere under the bar, so it does not rely on menu
        // order; oneBarOfFortyEntries checks the order.
        auto *m = MenuBar1::instance()->findChild<QMenu *>(menu);
        QVERIFY(m);
        // Checked before at(), so a menu shorter than the table fails this row instead of reading
        // past its end.
        QVERIFY(index < m->actions().size());
        const QAction *a = m->actions().at(index);
        QCOMPARE(a->objectName(), name);
        QCOMPARE(kindOf(a), kind);
        // Every entry must be visible, separators included, because the row checks position as
        // well as presence.
        QVERIFY(a->isVisible());
        // Separators carry no caption or shortcut, so their rows stop after the name, kind and
        // visibility checks.
        if (a->isSeparator())
            return;
        QCOMPARE(a->text(), text);
        // Compared as key sequences, so the table's text (e.g. "Ctrl+,") is parsed the same way as
        // the action's shortcut. An empty text gives an empty sequence, which matches an item with
        // no shortcut.
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    }

    // Undo and Quit read in the language of the texts, as the menus around them do,
    // and keep their shortcuts.
    void standardItemsFollowTheTextsLanguage_data()
    {
        // The captions column holds the File menu title, then Undo, then Quit, in that order.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions"); // File menu, Undo, Quit
        const QStringList french { "&Fichier", "&Annuler", "&Quitter" };
        // An empty language, French, and a language with no table all give the French captions.
        // Only "qaa", a language code from the private-use range that the test table covers,
        // switches to English.
        QTest::newRow("no language (C locale)") << "" << french;
        QTest::newRow("French") << "fr-fr" << french;
        QTest::newRow("a language without a table") << "de-de" << french;
        QTest::newRow("the test table's language") << "qaa" << QStringList { "&File", "&Undo", "&Quit" };
    }

    void standardItemsFollowTheTextsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        // Set before the window and bar are built, since the captions are read when the bar is
        // installed.
        Localisation::SetCurrentLanguage(language);
        w.reset(); // the bar goes with its window; the new one gets a new bar
        w = std::make_unique<WinMain>();
        App::InstallMenuBar(*w);
        MenuBar1 *bar = MenuBar1::instance();
        QAction *undo = bar->entry(QStringLiteral("EditUndo"));
        QAction *quit = bar->entry(QStringLiteral("FichierQuitter"));
        // The three captions are compared as one list, so a failure shows all three side by side.
        QCOMPARE((QStringList { bar->findChild<QMenu *>(QStringLiteral("FichMenu"))->title(), undo->text(),
                                quit->text() }),
                 captions);
        // The shortcuts stay the same whatever language the captions use.
        QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    // Three menus in order, forty entries in all; a second request gives the same bar.
    void oneBarOfFortyEntries()
    {
        // A second call must return the same pointer, and the window's child search must find that
        // same bar.
        MenuBar1 *bar = MenuBar1::instance();
        QCOMPARE(MenuBar1::instance(), bar);
        QCOMPARE(w->findChild<MenuBar1 *>(), bar);
        QStringList menus;
        int entries = 0;
        for (QAction *top : bar->actions()) {
            QMenu *m = top->menu();
            QVERIFY(m);
            menus << m->objectName() + QLatin1Char('=') + m->title();
            // Counts one entry for the menu's title plus each of its actions, separators included:
            // (1+17) + (1+15) + (1+5) = 40.
            entries += 1 + int(m->actions().size());
        }
        QCOMPARE(menus, (QStringList { "FichMenu=&Fichier", "EditMenu=É&dition", "AideMenu=&Aide" }));
        QCOMPARE(entries, 40);
        // Installed a second time on the same window. The single choose below must then record
        // exactly one handler run, which shows the trigger is connected only once.
        App::InstallMenuBar(*w); // installing again binds nothing twice
        // The menus flag is on so that the rule lets the item run.
        Fncts::DrapMenu = true;
        choose(FichierRefaireMenuJ());
        QCOMPARE(commands(), QStringList { "FichierRefaireMenuJ_Action" });
    }

    // Each row gives a title and the text expected from titleWithMnemonic.
    void menuTitleMnemonics_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // A mnemonic goes before the first ASCII letter, so "Édition" gets it on the d. A literal
        // & is doubled so it is not read as a mnemonic: "R&D" becomes "&R&&D". A title with no
        // ASCII letter comes back unchanged and without a mnemonic.
        QTest::newRow("first letter") << "Fichier" << "&Fichier";
        QTest::newRow("accented first letter skipped") << "Édition" << "É&dition";
        QTest::newRow("ampersand doubled") << "R&D" << "&R&&D";
        QTest::newRow("no ASCII letter") << "Éé" << "Éé";
    }

    void menuTitleMnemonics()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(MenuBar1::titleWithMnemonic(title), shown);
    }

    // Alt and a menu's letter open it from the keyboard.
    void altLetterOpensMenus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        // The letters match the mnemonics the bar builds: F for &Fichier, d for É&dition, A for
        // &Aide.
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "FichMenu";
        QTest::newRow("Alt+D") << int(Qt::Key_D) << "EditMenu";
        QTest::newRow("Alt+A") << int(Qt::Key_A) << "AideMenu";
    }

    void altLetterOpensMenus()
    {
        QFETCH(int, key);
        QFETCH(QString, menu);
        // Looked up first so that a missing menu fails here and not as a popup that never shows.
        auto *m = MenuBar1::instance()->findChild<QMenu *>(menu);
        QVERIFY(m);
        w->show();
        // Activated explicitly because an Alt mnemonic is only handled by the active window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key(key), Qt::AltModifier);
        // QTRY is needed because the popup opens through the event loop after the key event.
        QTRY_VERIFY(m->isVisible());
        // Closed and waited on, so the popup does not stay open into the next data row.
        m->close();
        QTRY_VERIFY(!m->isVisible());
    }

    // The items follow the rules when a menu opens.
    void itemsFollowTheRulesWhenAMenuOpens()
    {
        // The state the rules read: menus allowed, a text card on both sides, card 1 unsaved, and
        // a text format copied into FormTxtCtext.
        Fncts::DrapMenu = true;
        w->TypCart1 = QStringLiteral("CarteTypeTxt");
        w->TypCart2 = QStringLiteral("CarteTypeTxt");
        w->DrapSauverCart1 = true;
        App::FormTxtCtext = QStringLiteral("12\tTrue\tTrue\t&c000000FF\t#12\t#ch");
        auto *fichier = MenuBar1::instance()->findChild<QMenu *>(QStringLiteral("FichMenu"));
        // Emitting aboutToShow on the File menu runs the enable rules, as opening it would.
        emit fichier->aboutToShow();
        QStringList enabled;
        // Collects every enabled, non-separator, named action in the bar. Quit is left out by its
        // role, and the Edit items are left out because they follow the focused field rather than
        // these rules.
        for (QAction *a : MenuBar1::instance()->findChildren<QAction *>())
            if (a->isEnabled() && !a->isSeparator() && a->menuRole() != QAction::QuitRole
                && !a->objectName().startsWith(QLatin1String("Edit")) && !a->objectName().isEmpty())
                enabled << a->objectName();
        // Sorted, so the comparison does not depend on the order findChildren returns.
        enabled.sort();
        // FichierOuvrFich is absent from this list: with a card in slot 1 the Open item is off. It
        // comes on once TypCart1 is cleared below.
        QCOMPARE(enabled, (QStringList { "AideAide", "AppleApropos", "ApplePrefs", "AppleVMaJ", "FichierDupliqJeuC",
                                         "FichierExpDossJeu", "FichierImgFond", "FichierImpDossJeu",
                                         "FichierImpFichText", "FichierLancePlmJeu", "FichierNouvJeuC",
                                         "FichierRefaireMenuJ", "FichierRenomJeuC", "FichierSauvFich",
                                         "FichierSuppJeuC" }));
        // The text-format commands: a text card on each side and a format copied.
        for (QAction *a : { EditCopiFormatTxt(), EditAppliqFtxtC(), EditAppliqFtxtJ(), EditReFormatCtext() })
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

        // Open: on with card 1 empty.
        w->TypCart1.clear();
        // The rules are applied again, because changing TypCart1 alone does not update the items.
        emit fichier->aboutToShow();
        QVERIFY(FichierOuvrFich()->isEnabled());

        // With the menus flag off, the rules turn off help and delete at the next opening.
        Fncts::DrapMenu = false;
        emit fichier->aboutToShow();
        QVERIFY(!AideAide()->isEnabled());
        QVERIFY(!FichierSuppJeuC()->isEnabled());
    }

    // ---- Shortcuts.

    void shortcutFiresWhenItsRuleAllows_data()
    {
        // menusAtLastApply is the flag value used the last time the rules set the items. menusNow
        // is the value at key time. Rows where they differ show that a shortcut follows the flag
        // at key time, not the item's last enabled state.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("menusAtLastApply"); // the items were last set with this
        QTest::addColumn<bool>("menusNow");
        QTest::addColumn<QStringList>("fired");

        const int ctrl = Qt::ControlModifier;
        const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        const QStringList help { "AideAide_Action" };
        // Help fires only when the flag is on at key time. With "taken since", the item is still
        // on but nothing fires. With "freed since", the item was left off but it fires.
        QTest::newRow("help") << int(Qt::Key_Question) << ctrl << true << true << help;
        QTest::newRow("help, menus taken since") << int(Qt::Key_Question) << ctrl << true << false << QStringList();
        QTest::newRow("help, menus freed since") << int(Qt::Key_Question) << ctrl << false << true << help;
        QTest::newRow("help, menus off") << int(Qt::Key_Question) << ctrl << false << false << QStringList();
        const QStringList open { "FichierOuvrFich_Action" };
        QTest::newRow("open") << int(Qt::Key_O) << ctrl << true << true << open;
        QTest::newRow("open, menus taken since") << int(Qt::Key_O) << ctrl << true << false << QStringList();
        QTest::newRow("open, menus freed since") << int(Qt::Key_O) << ctrl << false << true << open;
        // The save finds no games folder here: its developer alert shows it ran.
        const QStringList save { "FichierSauvFich_Action" };
        QTest::newRow("save") << int(Qt::Key_S) << ctrl << true << true << save;
        QTest::newRow("save, menus taken since") << int(Qt::Key_S) << ctrl << true << false << QStringList();
        QTest::newRow("save, menus freed since") << int(Qt::Key_S) << ctrl << false << true << save;
        // The preferences ask about the unsaved card first (its safe answer stays).
        QTest::newRow("preferences") << int(Qt::Key_Comma) << ctrl << true << true
                                     << QStringList { "ApplePrefs_Action" };
        // The copy and the apply to card 1 show nothing; the apply to the game asks
        // about the unsaved card first.
        const QStringList copy { "EditCopiFormatTxt_Action" };
        // The copy and apply rows use Ctrl+Alt, and the apply to game adds Shift. Shift is the
        // only thing that separates apply to card from apply to game on the V key.
        QTest::newRow("copy format") << int(Qt::Key_C) << ctrlAlt << true << true << copy;
        QTest::newRow("copy format, menus taken since") << int(Qt::Key_C) << ctrlAlt << true << false << QStringList();
        QTest::newRow("copy format, menus off") << int(Qt::Key_C) << ctrlAlt << false << false << QStringList();
        const QStringList toCard { "EditAppliqFtxtC_Action" };
        QTest::newRow("apply to card") << int(Qt::Key_V) << ctrlAlt << true << true << toCard;
        QTest::newRow("apply to card, menus taken since") << int(Qt::Key_V) << ctrlAlt << true << false
                                                          << QStringList();
        QTest::newRow("apply to card, menus off") << int(Qt::Key_V) << ctrlAlt << false << false << QStringList();
        const QStringList toGame { "EditAppliqFtxtJ_Action" };
        QTest::newRow("apply to game") << int(Qt::Key_V) << int(ctrlAlt | Qt::ShiftModifier) << true << true << toGame;
        QTest::newRow("apply to game, menus taken since")
            << int(Qt::Key_V) << int(ctrlAlt | Qt::ShiftModifier) << true << false << QStringList();
    }

    void shortcutFiresWhenItsRuleAllows()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, menusAtLastApply);
        QFETCH(bool, menusNow);
        QFETCH(QStringList, fired);
        showWindow();
        // Open on the empty slot; save, copy and apply with a text card.
        w->TypCart1 = key == Qt::Key_O ? QString() : QStringLiteral("CarteTypeTxt");
        w->DrapSauverCart1 = true;
        w->CoulTextCart1 = QColor(0, 0, 0, 0); // no colour, as the copy says
        App::FormTxtCtext = QStringLiteral("12\tTrue\tTrue\t&c000000FF\t#12\t#ch");
        // The rules are applied under one flag value and the flag is then changed without applying
        // them again, so the items keep their old enabled state.
        Fncts::DrapMenu = menusAtLastApply;
        App::EnableMenuBoutons();
        Fncts::DrapMenu = menusNow;
        // Cleared after setup, so only the key click's handler runs are compared.
        trace.clear();

        QTest::keyClick(w.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(commands(), fired);
        // Help shows its box, open its file dialog (cancelled), save its alert, the
        // preferences their window, the apply to the game its unsaved-cards question;
        // the copy and the apply to card 1 nothing.
        const bool silent = key == Qt::Key_C || (key == Qt::Key_V && !(modifiers & Qt::ShiftModifier));
        // The four visible reactions are summed. A fired command that is not silent must produce
        // exactly one of them; anything that did not fire must produce none.
        QCOMPARE(seam().count(QStringLiteral("messageBox")) + seam().count(QStringLiteral("fileDialog"))
                     + seam().count(QStringLiteral("plainAlert")) + seam().count(QStringLiteral("window")),
                 fired.isEmpty() || silent ? 0 : 1);
    }

    // While a dialog covers the window the menus are off: no shortcut fires, on the
    // window or on the dialog; once it closes, they fire again.
    void noShortcutUnderADialog()
    {
        showWindow();
        Fncts::DrapMenu = true;
        // The items start on, so the only thing stopping the keys below is the dialog.
        App::EnableMenuBoutons();
        {
            // The dialog lives only inside this block. Showing it is expected to turn the menus
            // flag off, as the next check requires.
            DialogCloseGuard dialog;
            dialog.resize(200, 100);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QVERIFY(!Fncts::DrapMenu);
            // The help key is tried on the dialog and on the window, and the quit key on the
            // window. No handler may run, no box may appear, and the window must stay visible.
            QTest::keyClick(&dialog, Qt::Key_Question, Qt::ControlModifier);
            QTest::keyClick(w.get(), Qt::Key_Question, Qt::ControlModifier);
            QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(commands().isEmpty());
            QCOMPARE(seam().count(QStringLiteral("messageBox")), 0);
            QVERIFY(w->isVisible());
            // Closing the dialog is expected to turn the menus flag back on, which is checked once
            // the block ends.
            dialog.FermeFentr();
        }
        QVERIFY(Fncts::DrapMenu);
        // Activated again, because the dialog had been the active window and the key must reach
        // the main window.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_Question, Qt::ControlModifier);
        QCOMPARE(commands(), QStringList { "AideAide_Action" });
    }

    // An item chosen while its rule has turned it off since the last update: the
    // command is taken and does nothing.
    void itemTurnedOffSinceDoesNothing()
    {
        Fncts::DrapMenu = true;
        App::EnableMenuBoutons();
        QVERIFY(AideAide()->isEnabled());
        // The flag is turned off without applying the rules, so the item is still enabled when
        // triggered.
        Fncts::DrapMenu = false;
        AideAide()->trigger();
        // The trigger still reaches the handler and is traced. The handler then shows nothing, and
        // the item ends up off, as the rules would set it under the flag.
        QCOMPARE(commands(), QStringList { "AideAide_Action" });
        QVERIFY(seam().events.isEmpty());
        QVERIFY(!AideAide()->isEnabled());
    }

    // Every handler built so far does nothing, not even a question or a focus change,
    // while its item is off, and still counts the command as handled.
    void disabledHandlersDoNothing_data()
    {
        // Each row holds an index into the handlers array of the test function. The names here
        // must stay in the same order and the same count (eleven) as that array.
        QTest::addColumn<int>("handler");
        const char *names[] = { "ApplePrefs",      "AppleApropos",        "FichierOuvrFich", "FichierSauvFich",
                                "FichierImgFond",  "AideAide",            "FichierSuppJeuC", "FichierRefaireMenuJ",
                                "FichierNouvJeuC", "FichierDupliqJeuC",   "FichierRenomJeuC" };
        for (int i = 0; i < 11; ++i)
            QTest::newRow(names[i]) << i;
    }

    void disabledHandlersDoNothing()
    {
        QFETCH(int, handler);
        // Each handler returns whether it took the command, and all of them must return true even
        // when they do nothing.
        bool (*const handlers[])() = { &App::ApplePrefs_Action,      &App::AppleApropos_Action,
                                       &App::FichierOuvrFich_Action, &App::FichierSauvFich_Action,
                                       &App::FichierImgFond_Action,  &App::AideAide_Action,
                                       &App::FichierSuppJeuC_Action, &App::FichierRefaireMenuJ_Action,
                                       &App::FichierNouvJeuC_Action, &App::FichierDupliqJeuC_Action,
                                       &App::FichierRenomJeuC_Action };
        showWindow();
        Fncts::DrapMenu = false;
        // The rules are applied with the flag off, so every item is off before its handler is
        // called directly.
        App::EnableMenuBoutons();
        // Marked unsaved, so a handler that reached its unsaved-cards question would record a
        // message box.
        w->DrapSauverCart1 = true; // a guard would ask
        // Focus is put on a widget that no rule disables. A handler that moved focus, for example
        // to the keyboard sink, would then fail the check after the call.
        w->CanvC1()->setFocus(); // card 1's canvas: no rule disables it
        QVERIFY(w->CanvC1()->hasFocus());
        // Recorded so that a handler that rebuilt or deleted games would show up as a changed row
        // count.
        const int gameRows = w->PopupJeux()->rowCount();
        // Called directly rather than through the item, so no menu rule runs first. Only the
        // handler's own check can stop it.
        QVERIFY(handlers[handler]());
        QVERIFY(seam().events.isEmpty());
        QVERIFY(commands().isEmpty());
        QVERIFY(w->CanvC1()->hasFocus());
        QCOMPARE(w->PopupJeux()->rowCount(), gameRows);
    }

    // The backdrop command asks for a picture or PDF file, application-modal; a
    // cancelled choice leaves the box unchecked.
    void backdropCommandAsksForAFile()
    {
        showWindow();
        Fncts::DrapMenu = true;
        App::EnableMenuBoutons();
        // Chosen through its menu, so the rules run and let the item fire before the handler does.
        choose(FichierImgFond());
        QCOMPARE(commands(), QStringList { "FichierImgFond_Action" });
        const auto dialogs = seam().eventsOf(QStringLiteral("fileDialog"));
        QCOMPARE(dialogs.size(), 1);
        // The prompt is checked as the dialog received it.
        QCOMPARE(dialogs.first().file.prompt, QStringLiteral("Sélectionner un fichier :"));
        // A null window means the dialog is application-modal, not attached to the main window.
        QCOMPARE(dialogs.first().file.window, nullptr);
        // The seam's file dialog returns no file here, so the backdrop box stays unchecked.
        QVERIFY(!w->ChBoxImgFond()->isChecked());
    }

    // ---- The help dialog.

    void helpText()
    {
        // The help text is compared against a fixed head, then a compiler name and version, then "
        // le " with the build date and a full stop.
        const QString text = App::AideText();
        const QString head = QStringLiteral(
            "L'aide n'est pas disponible pour Vambrolith.\n"
            "Veuillez lire “À propos de Vambrolith”, d'autres informations sont disponibles via le menu "
            "“Aide” - “Personnaliser” de Pelomira.\n \n"
            "Cette version a été compilée pour Linux x86-64 avec ");
        // The date of this build, in UTC, never one fixed in the source.
        const QRegularExpressionMatch date = QRegularExpression(
            QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d)\u00A0(\\d\\d:\\d\\d)\u00A0UTC$")).match(App::BuildDate);
        QVERIFY2(date.hasMatch(), qPrintable(App::BuildDate));
        // Parsed as local time and then marked as UTC, so the comparison with the current UTC time
        // is not shifted by the test machine's time zone.
        QDateTime built = QDateTime::fromString(date.captured(1) + QLatin1Char(' ') + date.captured(2),
                                                QStringLiteral("yyyy-MM-dd HH:mm"));
        built.setTimeSpec(Qt::UTC);
        QVERIFY(built.isValid());
        // A build date later than now would mean a date fixed in the source rather than one taken
        // at build time.
        QVERIFY(built <= QDateTime::currentDateTimeUtc());
        const QString tail = QStringLiteral(" le ") + App::BuildDate + QLatin1Char('.');
        QVERIFY2(text.startsWith(head), qPrintable(text));
        QVERIFY2(text.endsWith(tail), qPrintable(text));
        // The middle of the text is whatever lies between head and tail: its length is the total
        // minus the lengths of the head and the tail.
        const QString compiler = text.mid(head.size(), text.size() - head.size() - tail.size());
        // The middle must be ASCII letters followed by a version that starts with a digit and goes
        // on with digits and dots.
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z]+[0-9][0-9.]*$")).match(compiler).hasMatch(),
                 qPrintable(compiler));
    }

    void helpAnswers_data()
    {
        // Each row names the button the box is answered with, the handler runs expected after the
        // help command, and the addresses opened.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("then");  // what ran after the box
        QTest::addColumn<QStringList>("opened"); // addresses handed to the browser
        // The action button opens the information window, the alternate button opens the FAQ
        // address, and Cancel or closing the box does neither.
        QTest::newRow("Lire À propos") << int(Platform::Button::Action) << QStringList { "ShowWinInfos" }
                                       << QStringList();
        QTest::newRow("Fermer") << int(Platform::Button::Cancel) << QStringList() << QStringList();
        QTest::newRow("FAQ") << int(Platform::Button::Alternate) << QStringList() << QStringList { FaqUrl };
        QTest::newRow("closed") << int(Platform::Button::None) << QStringList() << QStringList();
    }

    void helpAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, then);
        QFETCH(QStringList, opened);
        showWindow();
        Fncts::DrapMenu = true;
        App::EnableMenuBoutons();
        // Focus starts in the name field, so a move to the keyboard sink during the box can be
        // observed.
        w->TxtFieldNomC()->setFocus();
        QVERIFY(w->TxtFieldNomC()->hasFocus());
        bool focusOnSink = false;
        bool menusOffMeanwhile = false;
        // This callback runs while the box is up, recording where the focus is and whether the
        // menus are off at that moment.
        seam().onMessageBox = [&](const Platform::MessageBoxRequest &) {
            focusOnSink = w->CanvFocus()->hasFocus();
            menusOffMeanwhile = !Fncts::DrapMenu;
        };
        // The answer is queued before the trigger; the box consumes it.
        seam().boxAnswers.enqueue(Platform::Button(answer));
        AideAide()->trigger();

        // The box's message is the help text, unchanged.
        QCOMPARE(seam().messages(), QStringList { App::AideText() });
        const auto box = seam().eventsOf(QStringLiteral("messageBox")).first().box;
        QCOMPARE(box.explanation, QString());
        QCOMPARE(box.actionCaption, HelpAbout);
        QCOMPARE(box.cancelCaption, QStringLiteral("Fermer"));
        QCOMPARE(box.alternateCaption, QStringLiteral("FAQ"));
        QCOMPARE(box.icon, Platform::IconKind::Note);
        // The box is application-modal, and its safe answer is Cancel.
        QCOMPARE(box.window, nullptr); // application-modal
        QCOMPARE(box.safeAnswer, Platform::Button::Cancel);
        QVERIFY(focusOnSink);
        QVERIFY(menusOffMeanwhile);
        // The menus are off while the box is up and back on once it is answered.
        QVERIFY(Fncts::DrapMenu);

        // mid(1) drops AideAide_Action itself, leaving only what ran after the box.
        QCOMPARE(commands().mid(1), then);
        QStringList urls;
        for (const auto &e : seam().eventsOf(QStringLiteral("openUrl")))
            urls << e.text;
        QCOMPARE(urls, opened);
        // No answer makes the help command beep.
        QCOMPARE(seam().count(QStringLiteral("beep")), 0);
    }

    // ---- Window commands.

    void preferences_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("folderThere");
        // A value of -1 means no card is unsaved, so no answer is queued and no question is
        // expected.
        QTest::addColumn<int>("guardAnswer"); // -1: no unsaved cards, no question
        QTest::addColumn<bool>("folderOpened");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("dialogShown");

        // With Shift and Alt held and the folder present, the folder opens even with unsaved
        // cards. Without the folder, there is a beep. The data expect one beep whenever exactly
        // one of the two keys is held, and the dialog only after "Continuer" or when nothing is
        // unsaved.
        QTest::newRow("Shift+Alt: the folder, even with unsaved cards")
            << true << true << true << int(Platform::Button::Action) << true << 0 << false;
        QTest::newRow("Shift+Alt, no folder: a beep") << true << true << false << -1 << false << 1 << false;
        QTest::newRow("Shift alone, unsaved, Revenir")
            << true << false << true << int(Platform::Button::Action) << false << 1 << false;
        QTest::newRow("Alt alone, unsaved, Continuer")
            << false << true << true << int(Platform::Button::Cancel) << false << 1 << true;
        QTest::newRow("nothing held, nothing unsaved") << false << false << true << -1 << false << 0 << true;
    }

    // The command's own paths: the preferences folder, the unsaved-cards question,
    // then the real dialog (its Cancel pressed by the seam).
    void preferences()
    {
        QFETCH(bool, shift);
        QFETCH(bool, alt);
        QFETCH(bool, folderThere);
        QFETCH(int, guardAnswer);
        QFETCH(bool, folderOpened);
        QFETCH(int, beeps);
        QFETCH(bool, dialogShown);
        // The folder is made only when the row wants it present. DossierPref points at the path
        // either way.
        const QString prefs = sb->path(QStringLiteral("prefs"));
        if (folderThere)
            QVERIFY(TestSupport::MakeFolder(prefs));
        Fncts::DossierPref = FolderItem(prefs);
        // The held keys are read by the command through the seam, not from real key events.
        if (shift)
            seam().heldKeys.insert(Qt::Key_Shift);
        if (alt)
            seam().heldKeys.insert(Qt::Key_Alt);
        Fncts::DrapMenu = true;
        // A card is marked unsaved only when an answer is queued, so the guard's question and its
        // queued answer always go together.
        w->DrapSauverCart1 = guardAnswer >= 0;
        if (guardAnswer >= 0)
            seam().boxAnswers.enqueue(Platform::Button(guardAnswer));
        // The game list starts off. It comes back on only if the rules run again after the dialog,
        // which the last check compares with dialogShown.
        w->PopupJeux()->setEnabled(false); // the rules run again after the dialog
        // The item is enabled directly, without running the rules, so the handler's own check lets
        // the command through.
        ApplePrefs()->setEnabled(true);

        QVERIFY(App::ApplePrefs_Action());
        const auto opened = seam().eventsOf(QStringLiteral("openUrl"));
        QCOMPARE(opened.size(), folderOpened ? 1 : 0);
        // The folder is handed over as a file URL built from the sandbox path.
        if (folderOpened)
            QCOMPARE(opened.first().text, QUrl::fromLocalFile(prefs).toString());
        QCOMPARE(seam().count(QStringLiteral("beep")), beeps);
        // A question is expected only when a card is unsaved and the folder path was not taken.
        // Shift with Alt skips the question.
        QCOMPARE(seam().count(QStringLiteral("messageBox")), guardAnswer >= 0 && !folderOpened ? 1 : 0);
        QCOMPARE(commands().contains(QStringLiteral("ShowWinPrefs")), dialogShown);
        // Exactly one window event when the dialog shows, and none otherwise.
        QCOMPARE(seam().count(QStringLiteral("window")), dialogShown ? 1 : 0);
        QCOMPARE(w->PopupJeux()->isEnabled(), dialogShown);
    }

    // About: the focus goes to the keyboard sink first; no unsaved-cards question;
    // the real window shows.
    void about()
    {
        showWindow();
        Fncts::DrapMenu = true;
        App::EnableMenuBoutons();
        // Unsaved, yet About is expected to ask nothing.
        w->DrapSauverCart1 = true;
        w->TxtFieldNomC()->setFocus();
        QVERIFY(w->TxtFieldNomC()->hasFocus());
        bool focusOnSink = false;
        // This queued action runs when the window is shown, checking at that moment that the focus
        // has moved to the sink.
        seam().windowActions.enqueue([&](QWidget *) { focusOnSink = w->focusWidget() == w->CanvFocus(); });
        AppleApropos()->trigger(); // the menu row, landed
        QVERIFY(focusOnSink);
        QCOMPARE(commands(), (QStringList { "AppleApropos_Action", "ShowWinInfos" }));
        // The real window, and nothing else.
        QCOMPARE(seam().events.size(), 1);
        QCOMPARE(seam().events.first().text, QStringLiteral("WinInfos"));
        // The menus flag is on again once the command has run.
        QVERIFY(Fncts::DrapMenu);
    }

    // "Rafraîchir popupmenu Jeu" refills the game list from disk; "Revenir" at the
    // unsaved-cards question leaves it as it was.
    void rebuildGameList_data()
    {
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("rebuilt") << false;
        QTest::newRow("Revenir") << true;
    }

    void rebuildGameList()
    {
        QFETCH(bool, unsaved);
        // The sandbox is given a games folder, and its path is returned for the game folders made
        // below.
        const QString games = sb->useGamesFolder();
        QVERIFY(TestSupport::MakeFolder(games + QStringLiteral("/Alpha")));
        w->NomJeuCour = QStringLiteral("Alpha");
        // The list is built while only Alpha exists. Beta is created after, so it appears only if
        // the command rebuilds the list from disk.
        w->FairePopJeux(true);
        QVERIFY(TestSupport::MakeFolder(games + QStringLiteral("/Beta")));
        Fncts::DrapMenu = true;
        w->DrapSauverCart1 = unsaved;
        // Events from setup are dropped, so only the command's question is counted.
        seam().clear();

        choose(FichierRefaireMenuJ());
        // Beta appears only when nothing was unsaved. With an unsaved card, the queued-less
        // question gives "Revenir" and the list is left as it was.
        QCOMPARE(w->PopupJeux()->findText(QStringLiteral("Beta")) >= 0, !unsaved);
        QCOMPARE(seam().count(QStringLiteral("messageBox")), unsaved ? 1 : 0);
        // The current game stays Alpha in both rows.
        QCOMPARE(w->NomJeuCour, QStringLiteral("Alpha"));
    }

    // "Supprimer Jeu de cartes…" reaches the deletion's question.
    void deleteGameAsks()
    {
        // With a games folder present, the deletion gets as far as its question.
        sb->useGamesFolder();
        Fncts::DrapMenu = true;
        choose(FichierSuppJeuC());
        // One question is asked, naming the game set in init().
        QCOMPARE(seam().messages().size(), 1);
        QVERIFY(seam().messages().first().contains(QStringLiteral("Mon jeu")));
        // The game name is unchanged, so the deletion did not run.
        QCOMPARE(w->NomJeuCour, QStringLiteral("Mon jeu")); // the safe answer keeps it
    }

    // Without a current game there is nothing to delete: the item is off, and the
    // deletion (the game list's delete row runs it too) beeps once and asks nothing.
    void deleteWithoutGame()
    {
        sb->useGamesFolder();
        Fncts::DrapMenu = true;
        // With no current game name, the rules must turn the delete item off.
        w->NomJeuCour.clear();
        auto *fichier = MenuBar1::instance()->findChild<QMenu *>(QStringLiteral("FichMenu"));
        emit fichier->aboutToShow();
        QVERIFY(!FichierSuppJeuC()->isEnabled());
        seam().clear();
        // Called directly, as the game list's delete row does, bypassing the item: one beep and no
        // question.
        w->SupprimJeuCcour();
        QCOMPARE(seam().count(QStringLiteral("beep")), 1);
        QCOMPARE(seam().messages(), QStringList());
    }

    // ---- Edit items and quit.

    // The edit items act on the focused text field; they are on only when it can do
    // what they do.
    void editItemsActOnTheFocusedField()
    {
        showWindow();
        Fncts::DrapMenu = true;
        App::EnableMenuBoutons();
        auto *edit = MenuBar1::instance()->findChild<QMenu *>(QStringLiteral("EditMenu"));
        const auto item = [](const char *name) { return MenuBar1::instance()->entry(QString::fromLatin1(name)); };

        // With the canvas focused there is no text field, so all six edit items are off.
        w->CanvFocus()->setFocus();
        emit edit->aboutToShow();
        for (const char *n : { "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll" })
            QVERIFY2(!item(n)->isEnabled(), n);

        QLineEdit *field = w->TxtFieldNomC();
        field->setFocus();
        QVERIFY(field->hasFocus());
        // Typing "Chat" gives the field text to select and an edit to undo.
        QTest::keyClicks(field, QStringLiteral("Chat"));
        emit edit->aboutToShow();
        QVERIFY(item("EditSelectAll")->isEnabled());
        QVERIFY(item("EditPaste")->isEnabled());
        QVERIFY(item("EditUndo")->isEnabled());
        QVERIFY(!item("EditCut")->isEnabled()); // nothing selected yet

        // The steps trace the field's text and the clipboard: select all selects "Chat"; cut
        // empties the field and puts "Chat" on the clipboard; two pastes give "ChatChat"; undo
        // removes one paste, leaving "Chat".
        item("EditSelectAll")->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("Chat"));
        // The rules are applied again after the selection, since Cut was off with nothing
        // selected.
        emit edit->aboutToShow();
        QVERIFY(item("EditCut")->isEnabled());
        item("EditCut")->trigger();
        QCOMPARE(field->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Chat"));
        item("EditPaste")->trigger();
        item("EditPaste")->trigger();
        QCOMPARE(field->text(), QStringLiteral("ChatChat"));
        item("EditUndo")->trigger();
        QCOMPARE(field->text(), QStringLiteral("Chat"));
        // Selecting the first two characters and copying puts "Ch" on the clipboard. Clear removes
        // only the selection, leaving "at".
        field->setSelection(0, 2);
        item("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ch"));
        item("EditClear")->trigger();
        QCOMPARE(field->text(), QStringLiteral("at"));
        item("EditClear")->trigger(); // nothing selected: nothing cleared
        QCOMPARE(field->text(), QStringLiteral("at"));
    }

    // Ctrl+Q and the Quit item are a quit of the program, which the main window's
    // close guard refuses at once and turns into a close made by the quit timer;
    // that close is accepted (nothing unsaved) and the same timer ends the program.
    void quitGoesThroughTheCloseGuard_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+Q") << true;
        QTest::newRow("item") << false;
    }

    void quitGoesThroughTheCloseGuard()
    {
        QFETCH(bool, byKey);
        showWindow();
        Fncts::DrapMenu = true;
        App::EnableMenuBoutons();
        // Both paths must behave the same, whether by the shortcut or by the item.
        if (byKey)
            QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
        else
            MenuBar1::instance()->entry(QStringLiteral("FichierQuitter"))->trigger();
        // Straight after the quit, the window is still shown, the quit is not yet allowed, and the
        // quit timer is running: the guard refused at once.
        QVERIFY(w->isVisible());
        QVERIFY(!App::DrapOkQuit);
        QVERIFY(w->TimerQuit()->isActive());
        // Waits for the timer's close to be accepted, which sets DrapOkQuit.
        QTRY_VERIFY(App::DrapOkQuit);
        QVERIFY(w->isVisible());
        // The menus stay off once quitting is under way.
        QVERIFY(!Fncts::DrapMenu);
        // The close guard ran twice: once for the refused quit, and once for the close made by the
        // timer.
        QCOMPARE(trace.count(QStringLiteral("Event_CancelClosing")), 2);
    }
};

// QTEST_MAIN builds the application object and runs every private slot, with init() and cleanup()
// around each. The moc include is needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
