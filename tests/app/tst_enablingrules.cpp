// The enabling rules of the main window's controls and of the bound menu items:
// one table of editing states against every control and item, checked on the
// plain decision and on the real window.

#include "Sandbox.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/EnablingRules.h"
#include "app/MenuBar1.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QAction>
#include <QCheckBox>
#include <QSet>
#include <QTest>

using namespace EnablingRules;

// Lets State be a QTest data column and come back out through QFETCH.
Q_DECLARE_METATYPE(EnablingRules::State)

namespace {

// Kept in the order of the Control enumeration: rules() compares Name(Control(i)) with the entry
// at index i. The window test also looks each one up by object name under the content area, so a
// rename must be made in the enumeration, here and on the widget.
const QStringList AllControls {
    "PopupJeux", "PopupCartes", "PushButtSelColFdImg", "CanvSelColFdImg", "ChBoxImgFond",
    "PopMenuTypFichC1", "PopMenuTypFichC2", "PushButtInvCart", "PushButtSauvFich", "RadGrpOrdo",
    "TxtFieldNomC", "PushButtEffCarte", "PushButtOuvFich", "PopupDpi", "ChBoxCartCadr",
    "PushButtCrop", "ChBoxImgC1Prop", "SliderWc1", "UpDownArrWc1", "TxtFieldSlidWc1",
    "PushButtAdjWImgC1", "PushButtAdjHImgC1", "PushButtCentrImgC1", "PushButtSymAxeV", "PushButtSymAxeH",
    "PushButtRotG", "PushButtRotC", "PushButtRotD", "SliderHc1", "UpDownArrHc1",
    "TxtFieldSlidHc1", "EdFieldTaillTxtC1", "ChBoxTtextCarte", "UpDownArrTaillTxtC", "ChBoxPrLgTitr",
    "ChBoxCoulText", "PushButtSelColText", "CanvSelColText", "SegButtCentrTxt", "TxtAreaC1",
    "SegButtEditTxt", "PushButtJouerSon",
};
// For these two controls "on" means shown, not enabled. The window test sets and reads their
// visibility instead of their enabled state.
const QSet<QString> Swatches { "CanvSelColFdImg", "CanvSelColText" };

// Kept in the order of the Item enumeration, for the same index-by-index check as the controls.
// Each name is also the key MenuBar1 binds the action under.
const QStringList AllItems {
    "ApplePrefs", "FichierOuvrFich", "FichierSauvFich", "FichierNouvJeuC", "FichierDupliqJeuC",
    "FichierRenomJeuC", "FichierSuppJeuC", "FichierImpFichText", "FichierImpDossJeu", "FichierExpDossJeu",
    "FichierImgFond", "FichierRefaireMenuJ", "FichierLancePlmJeu", "EditCopiFormatTxt", "EditAppliqFtxtC",
    "EditAppliqFtxtJ", "EditReFormatCtext", "AideAide", "AppleApropos", "AppleVMaJ",
};

// Named groups of controls that always switch together in the table below. The rows add them up to
// build their "on" lists.
const QStringList Lists { "PopupJeux", "PopupCartes" };
const QStringList GameTools { "PopMenuTypFichC1", "PopMenuTypFichC2", "PushButtInvCart" };
const QStringList Backdrop { "PushButtSelColFdImg", "ChBoxImgFond" };
const QStringList PairTools { "RadGrpOrdo", "TxtFieldNomC" };
const QStringList PictureTools {
    "PushButtCrop", "ChBoxImgC1Prop", "SliderWc1", "UpDownArrWc1", "TxtFieldSlidWc1",
    "PushButtAdjWImgC1", "PushButtAdjHImgC1", "PushButtCentrImgC1", "PushButtSymAxeV", "PushButtSymAxeH",
    "PushButtRotG", "PushButtRotC", "PushButtRotD",
};
const QStringList HeightTools { "SliderHc1", "UpDownArrHc1", "TxtFieldSlidHc1" };
const QStringList TextTools {
    "EdFieldTaillTxtC1", "ChBoxTtextCarte", "UpDownArrTaillTxtC", "ChBoxPrLgTitr", "ChBoxCoulText",
    "PushButtSelColText",
};
// The items that follow the menus-free flag alone.
const QStringList MenuItems {
    "ApplePrefs", "FichierNouvJeuC", "FichierDupliqJeuC", "FichierRenomJeuC",
    "FichierImpFichText", "FichierImpDossJeu", "FichierExpDossJeu", "FichierImgFond", "FichierRefaireMenuJ",
    "FichierLancePlmJeu", "EditReFormatCtext", "AideAide", "AppleApropos", "AppleVMaJ",
};
// With a current game: deleting it as well.
const QStringList GameMenuItems = MenuItems + QStringList { "FichierSuppJeuC" };

// Starts from a default-constructed State and sets only these four fields. Because each row
// reassigns s through this function, flags a previous row set, such as card1Unsaved, never carry
// over. Row -1 means no row selected.
State state(bool m, bool g, Kind t1, int row)
{
    State s;
    s.menusFree = m;
    s.currentGame = g;
    s.card1 = t1;
    s.row = row;
    return s;
}

// Gives the tag the window stores in TypCart1/TypCart2 for each kind. Empty falls out of the
// switch to an empty string, which is what the window holds for an empty slot. The switch has no
// default, so a new Kind shows up as a compiler warning here.
QString typeTag(Kind k)
{
    switch (k) {
    case Kind::Picture: return QStringLiteral("CarteTypeImg");
    case Kind::Text: return QStringLiteral("CarteTypeTxt");
    case Kind::Sound: return QStringLiteral("CarteTypeSon");
    case Kind::Other: return QStringLiteral("CarteTypeAutre");
    case Kind::Empty: break;
    }
    return QString();
}

} // namespace

class TestEnablingRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<State>("s");
        QTest::addColumn<QStringList>("on"); // every other control and item is off

        // Everything that could turn something on is set here, yet with the menus-free flag off
        // the expected list is empty.
        State s = state(false, true, Kind::Text, 3);
        s.card2 = Kind::Text;
        s.card1Unsaved = true;
        s.card1FormatCopied = s.card2FormatCopied = true;
        QTest::newRow("menus off: nothing, open, save and apply included") << s << QStringList();

        // With no current game the game tools and deleting stay off. A text in card 2 alone is
        // enough for EditCopiFormatTxt.
        s = state(true, false, Kind::Sound, -1);
        s.card2 = Kind::Text;
        QTest::newRow("no game, a sound in slot 1, a text in card 2")
            << s << Lists + QStringList { "PushButtJouerSon", "EditCopiFormatTxt" } + MenuItems;

        s = state(true, true, Kind::Text, 0);
        s.card1FormatCopied = true;
        QTest::newRow("copyright row with its text, a format copied")
            << s
            << Lists + GameTools + TextTools
                   + QStringList { "PushButtEffCarte", "SegButtCentrTxt", "TxtAreaC1", "SegButtEditTxt" } + GameMenuItems
                   + QStringList { "EditCopiFormatTxt", "EditAppliqFtxtC", "EditAppliqFtxtJ" };

        // An empty slot on a pair row allows opening a file, the resolution popup and the frame
        // checkbox. Delete and save stay off.
        s = state(true, true, Kind::Empty, 3);
        QTest::newRow("empty slot 1 on a pair row")
            << s
            << Lists + GameTools + Backdrop + PairTools
                   + QStringList { "CanvSelColFdImg", "PushButtOuvFich", "PopupDpi", "ChBoxCartCadr", "SegButtEditTxt" }
                   + GameMenuItems + QStringList { "FichierOuvrFich" };

        s = state(true, true, Kind::Empty, 0);
        QTest::newRow("empty copyright row")
            << s
            << Lists + GameTools + Backdrop + QStringList { "PushButtOuvFich", "TxtAreaC1", "SegButtEditTxt" }
                   + GameMenuItems + QStringList { "FichierOuvrFich" };

        // Like the empty pair row, without the pair tools and the frame checkbox.
        s = state(true, true, Kind::Empty, -1);
        QTest::newRow("no row selected")
            << s
            << Lists + GameTools + Backdrop
                   + QStringList { "CanvSelColFdImg", "PushButtOuvFich", "PopupDpi", "SegButtEditTxt" } + GameMenuItems
                   + QStringList { "FichierOuvrFich" };

        // Unlike the back-row picture below, the height tools are off here and the pair tools on.
        // Save turns on even though only card 2 is unsaved. Card 2's copied format gives
        // EditAppliqFtxtJ but not EditAppliqFtxtC.
        s = state(true, true, Kind::Picture, 3);
        s.card2 = Kind::Text;
        s.proportional = true;
        s.card2Unsaved = true;
        s.card2FormatCopied = true;
        QTest::newRow("proportional picture, card 2 a text, only card 2 unsaved, its format copied")
            << s
            << Lists + GameTools + Backdrop + PairTools + PictureTools
                   + QStringList { "CanvSelColFdImg", "PushButtSauvFich", "PushButtEffCarte", "ChBoxCartCadr" }
                   + GameMenuItems + QStringList { "FichierSauvFich", "EditCopiFormatTxt", "EditAppliqFtxtJ" };

        // The back row keeps the backdrop controls and adds the height tools.
        s = state(true, true, Kind::Picture, 2);
        s.card1Unsaved = true;
        QTest::newRow("picture on the back row, unsaved")
            << s
            << Lists + GameTools + Backdrop + PictureTools + HeightTools
                   + QStringList { "CanvSelColFdImg", "PushButtSauvFich", "PushButtEffCarte", "ChBoxCartCadr" }
                   + GameMenuItems + QStringList { "FichierSauvFich" };

        s = state(true, true, Kind::Text, 4);
        s.textEditMode = true;
        s.card2FormatCopied = true;
        QTest::newRow("text card in edit mode on a pair row")
            << s
            << Lists + GameTools + PairTools + TextTools
                   + QStringList { "PushButtEffCarte", "ChBoxCartCadr", "CanvSelColText", "TxtAreaC1", "SegButtEditTxt" }
                   + GameMenuItems + QStringList { "EditCopiFormatTxt", "EditAppliqFtxtJ" };

        // A sound on the background row gets neither the backdrop controls nor the resolution
        // popup, only delete and play.
        s = state(true, true, Kind::Sound, 1);
        QTest::newRow("sound on the background row")
            << s << Lists + GameTools + QStringList { "PushButtEffCarte", "PushButtJouerSon" } + GameMenuItems;
    }

    // The decision alone.
    void rules()
    {
        QFETCH(State, s);
        QFETCH(QStringList, on);
        // Decide is called once per row, and the lookups below only read the result.
        const Result r = Decide(s);
        // The sizes are checked first, so the at() calls in the loops never index past a list that
        // fell behind the enumerations.
        QCOMPARE(AllControls.size(), int(ControlCount));
        QCOMPARE(AllItems.size(), int(ItemCount));
        for (std::size_t i = 0; i < ControlCount; ++i) {
            const QString n = QString::fromLatin1(Name(Control(i)));
            QCOMPARE(n, AllControls.at(int(i)));
            // The name is the failure message, so a failing row reports which control differs.
            QVERIFY2(r[Control(i)] == on.contains(n), qPrintable(n));
        }
        for (std::size_t i = 0; i < ItemCount; ++i) {
            const QString n = QString::fromLatin1(Name(Item(i)));
            QCOMPARE(n, AllItems.at(int(i)));
            QVERIFY2(r[Item(i)] == on.contains(n), qPrintable(n));
        }
    }

    // Runs the same table a second time, on the real window.
    void rulesOnTheWindow_data() { rules_data(); }

    // The same states set on the real window, applied by EnableMenuBoutons: every
    // control is enabled (the swatches shown) exactly as the table says, and so is
    // every bound menu item. Applying twice changes nothing.
    void rulesOnTheWindow()
    {
        QFETCH(State, s);
        QFETCH(QStringList, on);
        // Declared before the window so it is destroyed after it.
        Sandbox sb;
        WinMain w;
        // Binds the menu actions that MenuBar1::instance()->entry() finds below.
        App::InstallMenuBar(w);
        // Five rows, so every index the table uses (0 to 4) exists. Setting -1 selects none.
        w.PopupCartes()->addRows({ "Copyright", "Fond", "Dos", "Chat", "Chien" });
        // Everything the rules drive starts the other way round.
        for (const QString &n : AllControls) {
            // A widget missing from the content area fails here, with its name.
            QWidget *c = w.ContentArea()->findChild<QWidget *>(n);
            QVERIFY2(c, qPrintable(n));
            if (Swatches.contains(n))
                c->setVisible(!on.contains(n));
            else
                c->setEnabled(!on.contains(n));
        }

        // Moves each State field into the global, window or App value the rules read. An empty
        // game name stands for no current game.
        Fncts::DrapMenu = s.menusFree;
        w.NomJeuCour = s.currentGame ? QStringLiteral("Mon jeu") : QString();
        w.TypCart1 = typeTag(s.card1);
        w.TypCart2 = typeTag(s.card2);
        w.PopupCartes()->setSelectedRowIndex(s.row);
        w.DrapSauverCart1 = s.card1Unsaved;
        w.DrapSauverCart2 = s.card2Unsaved;
        w.ChBoxImgC1Prop()->setChecked(s.proportional);
        w.SegButtEditTxt()->setSegmentSelected(0, s.textEditMode);
        // Only the last two tab-separated fields vary. Each is non-empty exactly when that card's
        // format counts as copied: card 1 is filled in the first, card 2 in the second.
        App::FormTxtCtext = QStringLiteral("12\tTrue\tFalse\t&c00000000\t%1\t%2")
                                .arg(s.card1FormatCopied ? QStringLiteral("#12") : QString(),
                                     s.card2FormatCopied ? QStringLiteral("#ch") : QString());

        // The first pass must flip every control, since each was set the opposite way. The second
        // pass checks that applying the rules again leaves them as they are.
        for (int pass = 0; pass < 2; ++pass) {
            App::EnableMenuBoutons();
            for (const QString &n : AllControls) {
                QWidget *c = w.ContentArea()->findChild<QWidget *>(n);
                // isHidden, not isVisible: the window is never shown, so isVisible would be false
                // for every widget, while isHidden follows the explicit setVisible.
                const bool state = Swatches.contains(n) ? !c->isHidden() : c->isEnabled();
                QVERIFY2(state == on.contains(n), qPrintable(n));
            }
            for (std::size_t i = 0; i < ItemCount; ++i) {
                // A null action means the item was never bound, and QVERIFY stops there before it
                // is dereferenced.
                QAction *a = MenuBar1::instance()->entry(AllItems.at(int(i)));
                QVERIFY(a);
                const bool expected = on.contains(AllItems.at(int(i)));
                QVERIFY2(a->isEnabled() == expected, qPrintable(AllItems.at(int(i))));
            }
        }
    }

    // A slot kind the program does not know counts as a filled slot of no kind.
    void unknownKindIsFilledButNoTool()
    {
        // Kind::Other on a pair row: delete and the edit segment come on like any filled slot,
        // opening a file is off as for a filled slot, and the picture, text and backdrop tools all
        // stay off.
        const Result r = Decide(state(true, true, Kind::Other, 3));
        QVERIFY(r[Control::PushButtEffCarte]);
        QVERIFY(!r[Control::PushButtOuvFich]);
        QVERIFY(r[Control::SegButtEditTxt]);
        QVERIFY(!r[Control::PushButtCrop]);
        QVERIFY(!r[Control::EdFieldTaillTxtC1]);
        QVERIFY(!r[Control::PushButtSelColFdImg]);
    }
};

QTEST_MAIN(TestEnablingRules)
#include "tst_enablingrules.moc"
