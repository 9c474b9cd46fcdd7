/*
 * Checks the main window's controls as WinMain builds them under a ScriptedPlatform. One data
 * table drives a per-control comparison of class, geometry in content-area points, edge locks,
 * visibility, enabling, caption, tooltip and font size. Further slots check creation and stacking
 * order, the tab chain, the fixed window size, start values, field colours and the size field's
 * typing filter. Each slot declares its ScriptedPlatform before its WinMain, so the platform
 * outlives the window it served. captionOf flattens a control's visible text into one string, and
 * localised turns a text name into its localised text, so table rows can name tooltips instead of
 * spelling them out.
 */
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "controls/UpDownArrows.h"
#include "mainwindow/WinMain.h"
#include "ScriptedPlatform.h"
#include "texts/Localisation.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_WindowBlocking.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

namespace {

// What a control shows as its caption or text: button and label texts, the rows
// of a list, the items of a radio group, the segments of a segmented button.
QString captionOf(QWidget *w)
{
    // The first matching cast wins, so every QAbstractButton (push buttons, check boxes, radio
    // buttons) is read by its text() before any later case is tried.
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    // Rows are joined with '|'. PopupDpi's rows "@1x" and "@2x" give "@1x|@2x", as its table row
    // expects, and a list with no rows gives an empty string, which equals the table's `none`.
    if (auto *p = qobject_cast<PopupList *>(w)) {
        QStringList rows;
        for (int i = 0; i < p->rowCount(); ++i)
            rows.append(p->rowTextAt(i));
        return rows.join(u'|');
    }
    if (auto *r = qobject_cast<RadioGroup *>(w))
        return r->items().join(u'|');
    if (auto *s = qobject_cast<SegmentedButton *>(w)) {
        QStringList segments;
        for (int i = 0; i < s->segmentCount(); ++i)
            segments.append(s->segmentAt(i).caption);
        return segments.join(u'|');
    }
    // Canvases, sliders, progress bars, arrows and any other class fall here, so their table
    // caption must be the empty `none`.
    return QString();
}


// An empty name gives an empty string, which matches a control that has no tooltip. Otherwise the
// first entry with that name supplies its text.
QString localised(const QString &name)
{
    if (name.isEmpty())
        return QString();
    for (const Localisation::Entry &e : Localisation::Entries())
        if (e.name == name)
            return e.text(QString());
    // An unknown name yields a text that carries the name, so a typo in the table fails the
    // tooltip comparison and shows which name was missing.
    return QStringLiteral("?? no text named ") + name;
}

// Shorthand edge sets for the table's locks column, which compares them as ints against
// Controls::Locks.
const Qt::Edges LT = Qt::LeftEdge | Qt::TopEdge;
const Qt::Edges LB = Qt::LeftEdge | Qt::BottomEdge;
const Qt::Edges RB = Qt::RightEdge | Qt::BottomEdge;
const Qt::Edges TR = Qt::TopEdge | Qt::RightEdge;

} // namespace

class TestWinMainControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before any test slot, so every window built later takes its texts from this
        // language.
        Localisation::SetCurrentLanguage(QString()); // the French texts
    }

    // Every control of the window, as designed, before the window opens.
    void controlsAsDesigned_data()
    {
        // The column order must match the streaming order in the row lambda below, or QFETCH reads
        // the wrong types.
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("locks");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("helpTag"); // name of its localised text
        QTest::addColumn<int>("fontPixels");

        // helpTag defaults to "" (no tooltip) and font to 12 pixels. Only rows that differ pass
        // them, e.g. PushButtAdjWImgC1 passes 11 and the LabDpi labels pass 10.
        auto row = [](const char *name, const char *cls, int x, int y, int w, int h, Qt::Edges locks,
                      bool visible, bool enabled, const QString &caption, const char *helpTag = "",
                      int font = 12) {
            // The row name doubles as the object name looked up in controlsAsDesigned, and locks
            // is streamed as int because its column is declared int.
            QTest::newRow(name) << QString::fromLatin1(cls) << QRect(x, y, w, h) << int(locks) << visible
                                << enabled << caption << QString::fromLatin1(helpTag) << font;
        };
        // A null string, used for every control that shows no text.
        const QString none;
        // Top row.
        row("LabJeu", "QLabel", 20, 20, 62, 20, LT, true, true, QStringLiteral("Jeu"));
        row("PopupJeux", "PopupList", 94, 20, 290, 20, LT, true, true, none);
        row("PopupCartes", "PopupList", 400, 20, 200, 20, LT, true, true, none);
        row("LabNbCartes", "QLabel", 612, 20, 308, 20, LT, true, true, QStringLiteral("…"), "StTextNbCartes_HT");
        // Card 1 column and its picture tools.
        row("LabCarte1", "QLabel", 248, 267, 100, 36, LT, true, true, QStringLiteral("Carte 1\nCréation"));
        row("CanvC1", "Canvas", 248, 308, 100, 142, LT, true, true, none);
        // The text area starts hidden, yet it still appears in the creation order and the keyboard
        // chain checked below.
        row("TxtAreaC1", "QTextEdit", 136, 202, 92, 127, LT, false, true, none);
        row("SliderHc1", "QSlider", 380, 277, 23, 100, LT, true, true, none);
        row("UpDownArrHc1", "UpDownArrows", 382, 380, 13, 23, LT, true, true, none, "UpDownArrWH_HT");
        row("TxtFieldSlidHc1", "QLineEdit", 357, 405, 64, 22, LT, true, true, none);
        row("PushButtAdjHImgC1", "QPushButton", 376, 430, 26, 20, LT, true, true, QStringLiteral("↕︎"),
            "Btn_AdjustImg_HT");
        row("ChBoxImgC1Prop", "QCheckBox", 20, 460, 180, 14, LT, true, true,
            QStringLiteral("Échelle proportionnelle"));
        row("SliderWc1", "QSlider", 204, 459, 100, 23, LT, true, true, none);
        row("UpDownArrWc1", "UpDownArrows", 306, 458, 13, 23, LT, true, true, none, "UpDownArrWH_HT");
        row("TxtFieldSlidWc1", "QLineEdit", 321, 459, 64, 22, LT, true, true, none);
        row("PushButtAdjWImgC1", "QPushButton", 388, 458, 26, 20, LT, true, true, QStringLiteral("↔︎"),
            "Btn_AdjustImg_HT", 11);
        row("LabColFdImg", "QLabel", 20, 494, 165, 20, LT, true, true, QStringLiteral("Couleur fond image :"));
        row("PushButtSelColFdImg", "QPushButton", 189, 494, 36, 20, LT, true, true, none, "Btn_SelCoulFd_HT");
        row("CanvSelColFdImg", "ColorSwatch", 191, 521, 34, 17, LT, true, true, none);
        row("PushButtCentrImgC1", "QPushButton", 238, 494, 26, 20, LT, true, true, QStringLiteral("⚀"),
            "Btn_CentrImg_HT");
        row("PushButtSymAxeV", "QPushButton", 268, 494, 26, 20, LT, true, true, QStringLiteral("I"),
            "Btn_SymAxeVH_HT");
        row("PushButtSymAxeH", "QPushButton", 298, 494, 26, 20, LT, true, true, QStringLiteral("—"),
            "Btn_SymAxeVH_HT");
        row("PushButtRotG", "QPushButton", 328, 494, 26, 20, LT, true, true, QStringLiteral("⤽"), "Btn_RotatImg_HT");
        row("PushButtRotC", "QPushButton", 358, 494, 26, 20, LT, true, true, QStringLiteral("⤸"), "Btn_RotatImg_HT");
        row("PushButtRotD", "QPushButton", 388, 494, 26, 20, LT, true, true, QStringLiteral("⤼"), "Btn_RotatImg_HT");
        row("ChBoxImgFond", "QCheckBox", 20, 518, 170, 20, LT, true, true, QStringLiteral("Image de fond"));
        row("PushButtCrop", "QPushButton", 238, 546, 33, 20, LB, true, true, QStringLiteral("✄"), "Btn_Crop_HT");
        row("ChBoxCartCadr", "QCheckBox", 20, 550, 180, 14, LT, true, true, QStringLiteral("Afficher carte cadre"));
        // Text tools of card 1, and the swap button.
        row("PushButtInvCart", "QPushButton", 492, 248, 120, 20, LT, true, true, QStringLiteral("＜ーーーー＞"),
            "Btn_InvCart_HT");
        row("SegButtEditTxt", "SegmentedButton", 478, 279, 148, 24, LT, true, true,
            QStringLiteral("Éditer carte texte"));
        row("SegButtCentrTxt", "SegmentedButton", 478, 309, 148, 24, LT, true, true,
            QStringLiteral("Centrer texte ↕︎"));
        row("ChBoxTtextCarte", "QCheckBox", 452, 341, 137, 20, LT, true, true, QStringLiteral("Taille du texte :"));
        row("EdFieldTaillTxtC1", "QLineEdit", 569, 340, 44, 22, LT, true, true, QStringLiteral("111"));
        row("UpDownArrTaillTxtC", "UpDownArrows", 615, 340, 13, 23, LT, true, true, none, "UpDownArrTTxtC_HT");
        row("ChBoxPrLgTitr", "QCheckBox", 452, 373, 176, 20, LT, true, true,
            QStringLiteral("Première ligne en titre"));
        row("ChBoxCoulText", "QCheckBox", 452, 405, 137, 20, LT, true, true, QStringLiteral("Couleur du texte :"),
            "CheckBoxCoulText_HT");
        row("PushButtSelColText", "QPushButton", 592, 405, 36, 20, LT, true, true, none, "Btn_SelCoulTxt_HT");
        row("CanvSelColText", "ColorSwatch", 633, 407, 38, 17, LT, true, true, none);
        row("PushButtJouerSon", "QPushButton", 506, 440, 96, 20, LT, true, true, QStringLiteral("Jouer son"));
        // Card 2 column.
        row("LabCarte2", "QLabel", 750, 267, 100, 36, LT, true, true, QStringLiteral("Carte 2\nAffichage"));
        row("CanvC2", "Canvas", 750, 308, 100, 142, LT, true, true, none);
        // Bottom band.
        row("PopupDpi", "PopupList", 862, 626, 58, 20, RB, true, true, QStringLiteral("@1x|@2x"), "PopupDpi_HT");
        row("PopMenuTypFichC1", "PopupList", 258, 658, 80, 20, LB, true, true, QStringLiteral("Png etc."));
        row("LabDpi1", "QLabel", 342, 658, 34, 20, LB, true, true, QStringLiteral("…"), "", 10);
        row("PopMenuTypFichC2", "PopupList", 760, 658, 80, 20, LB, true, true, QStringLiteral("Png etc."));
        row("LabDpi2", "QLabel", 844, 658, 34, 20, LB, true, true, QStringLiteral("…"), "", 10);
        // The progress bar starts hidden, although startValues finds it at 50 of 100.
        row("ProgBarCalcul", "QProgressBar", 20, 700, 452, 20, LB, false, true, none);
        row("LabScore", "QLabel", 20, 718, 452, 20, LB, true, true, QStringLiteral("Nom du fichier score : "),
            "StTextScore_HT");
        row("GroupBoxOrdo", "QGroupBox", 487, 674, 129, 66, LB, true, true, QStringLiteral(" "));
        row("RadGrpOrdo", "RadioGroup", 501, 693, 100, 45, LB, true, true, QStringLiteral("‡Non ordonné|‡Ordonné"));
        row("PushButtEffCarte", "QPushButton", 657, 690, 120, 20, RB, true, true, QStringLiteral("Effacer carte"),
            "Btn_EffCarte_HT");
        row("TxtFieldNomC", "QLineEdit", 627, 718, 180, 22, RB, true, true, none);
        row("PushButtOuvFich", "QPushButton", 820, 690, 100, 20, RB, true, true, QStringLiteral("Ouvrir…"));
        row("PushButtSauvFich", "QPushButton", 820, 718, 100, 20, RB, true, true, QStringLiteral("Enregistrer"));
        // Keyboard sink, blocking label, drop highlight and developer aids.
        row("CanvFocus", "Canvas", 910, 0, 30, 20, TR, true, true, none);
        // The blocking label's geometry is in window points, which match the area's only while no
        // menu bar sits above the area.
        row("LabBlockUI", "Fncts::BlockLabel", 0, 0, 16, 16, LT, false, true, QStringLiteral("UI"));
        // No edges locked (an empty set compares as 0) and disabled, so the drag highlight never
        // takes input.
        row("CanvDrag", "Canvas", 0, 18, 16, 16, Qt::Edges(), false, false, none);
        row("LabDebug", "QLabel", 28, 738, 208, 20, LB, false, true, QStringLiteral("CanX , CanY"));
        row("TestButtDebug", "QPushButton", 360, 743, 116, 14, LB, false, true, QStringLiteral("Debug Button"), "", 10);
        row("TestChBoxEnabMenu", "QCheckBox", 244, 743, 124, 14, LB, false, true, QStringLiteral("TestEnabMenu"), "",
            10);
    }

    void controlsAsDesigned()
    {
        QFETCH(QString, cls);
        QFETCH(QRect, geometry);
        QFETCH(int, locks);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QFETCH(QString, caption);
        QFETCH(QString, helpTag);
        QFETCH(int, fontPixels);

        // A fresh window per data row, so no row sees changes left by another.
        ScriptedPlatform p;
        WinMain w;
        // The data tag is the control's object name, so each table row must be named exactly as
        // the widget.
        auto *c = w.findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(c);
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), cls);
        // In the area's points (the blocking labels lie on the window itself, whose
        // corner is the area's while there is no menu bar).
        QCOMPARE(QRect(c->mapTo(&w, QPoint(0, 0)) - w.ContentArea()->pos(), c->size()), geometry);
        QCOMPARE(int(Controls::Locks(c)), locks);
        // isVisibleTo is used because the window is never shown here, and plain isVisible would be
        // false for every control.
        QCOMPARE(c->isVisibleTo(&w), visible);
        QCOMPARE(c->isEnabled(), enabled);
        QCOMPARE(captionOf(c), caption);
        QCOMPARE(c->toolTip(), localised(helpTag));
        // pixelSize() is -1 for a font sized in points, so each control's font must be set in
        // pixels to pass.
        QCOMPARE(c->font().pixelSize(), fontPixels);
    }

    // Every control comes in the creation order, each one above the ones before.
    void creationAndStackingOrder()
    {
        ScriptedPlatform p;
        WinMain w;
        const QStringList widgets = {
            "GroupBoxOrdo", "RadGrpOrdo", "CanvC1", "TxtFieldNomC", "LabJeu", "CanvC2", "PopupJeux",
            "PopupCartes", "PushButtOuvFich", "PushButtSauvFich", "EdFieldTaillTxtC1", "SliderWc1", "SliderHc1",
            "ChBoxImgC1Prop", "PushButtCentrImgC1", "UpDownArrTaillTxtC", "PushButtAdjWImgC1", "PushButtAdjHImgC1",
            "TxtFieldSlidWc1", "TxtFieldSlidHc1", "PushButtSelColFdImg", "PushButtInvCart", "PushButtEffCarte",
            "TxtAreaC1", "UpDownArrWc1", "UpDownArrHc1", "PushButtSymAxeV", "PushButtSymAxeH", "PushButtJouerSon",
            "PushButtSelColText", "ChBoxCoulText", "LabColFdImg", "PushButtRotD", "PushButtRotG", "PushButtRotC",
            "ProgBarCalcul", "LabCarte1", "LabCarte2", "CanvSelColText", "CanvSelColFdImg", "CanvFocus",
            "LabNbCartes", "LabScore", "TestButtDebug", "TestChBoxEnabMenu", "ChBoxPrLgTitr", "LabBlockUI",
            "SegButtCentrTxt", "SegButtEditTxt", "PopupDpi", "ChBoxImgFond", "PushButtCrop", "ChBoxCartCadr",
            "LabDebug", "LabDpi2", "LabDpi1", "PopMenuTypFichC1", "PopMenuTypFichC2", "ChBoxTtextCarte", "CanvDrag",
        };
        // The window's controls as the utility module lists them: the area's, then
        // the blocking label on the window itself.
        QStringList listed;
        // The listing includes the content area itself, which is dropped so only controls remain.
        for (QWidget *c : Fncts::WindowControls(&w))
            if (c != w.ContentArea())
                listed.append(c->objectName());
        // The expected listing is the creation order with the blocking label moved last, since the
        // utility lists the area's controls before the window's own.
        QStringList inOrder = widgets;
        inOrder.removeAll(QStringLiteral("LabBlockUI"));
        inOrder.append(QStringLiteral("LabBlockUI"));
        QCOMPARE(listed, inOrder);

        // Stacking: the children of the area, bottom first (the radio group lies in its box).
        QStringList stacked;
        // A widget's children list runs bottom to top of the stacking, and raising a child moves
        // it to the end, so this order is both creation and stacking order.
        for (QObject *o : w.ContentArea()->children())
            if (o->isWidgetType())
                stacked.append(o->objectName());
        // The radio group lives in its group box and the blocking label on the window, so neither
        // is a direct child of the area.
        QStringList onArea = inOrder;
        onArea.removeAll(QStringLiteral("RadGrpOrdo"));
        onArea.removeAll(QStringLiteral("LabBlockUI"));
        QCOMPARE(stacked, onArea);
        QCOMPARE(w.RadGrpOrdo()->parentWidget(), static_cast<QWidget *>(w.GroupBoxOrdo()));
        QCOMPARE(w.LabBlockUI(0)->parentWidget(), static_cast<QWidget *>(&w));

        // The timers, the thread and the connection are owned objects with their names.
        for (const char *name : { "TimerVerMaJ", "TimerAct", "TimerQuit", "ThreadPivotImg", "URLCnctVerMaJ" })
            QVERIFY2(w.findChild<QObject *>(QString::fromLatin1(name)), name);
    }

    void keyboardOrder()
    {
        ScriptedPlatform p;
        WinMain w;
        const QStringList expected = {
            "CanvFocus", "PopupJeux", "PopupCartes", "CanvC1", "PushButtInvCart", "TxtAreaC1", "EdFieldTaillTxtC1",
            "ChBoxCoulText", "PushButtSelColText", "ChBoxPrLgTitr", "PushButtJouerSon", "SliderHc1",
            "TxtFieldSlidHc1", "PushButtAdjHImgC1", "ChBoxImgC1Prop", "SliderWc1", "TxtFieldSlidWc1",
            "PushButtAdjWImgC1", "PushButtSelColFdImg", "PushButtCentrImgC1", "PushButtSymAxeV", "PushButtSymAxeH",
            "PushButtRotG", "PushButtRotC", "PushButtRotD", "ChBoxImgFond", "ChBoxCartCadr", "PushButtCrop",
            "PopupDpi", "PopMenuTypFichC1", "PopMenuTypFichC2", "RadGrpOrdo0", "RadGrpOrdo1", "PushButtEffCarte",
            "PushButtOuvFich", "TxtFieldNomC", "PushButtSauvFich", "TestButtDebug", "TestChBoxEnabMenu",
            "ChBoxTtextCarte",
        };
        // The radio buttons are added because each button takes its own stop in the tab chain
        // (RadGrpOrdo0, RadGrpOrdo1), while the group itself does not.
        QList<QWidget *> controls = Fncts::WindowControls(&w);
        for (QRadioButton *b : w.RadGrpOrdo()->findChildren<QRadioButton *>())
            controls.append(b);
        QStringList chain;
        // Walks the focus ring from CanvFocus until it comes back to it. The ring holds every
        // widget, so only listed controls whose policy includes tab focus are kept.
        QWidget *c = w.CanvFocus();
        do {
            if (controls.contains(c) && (c->focusPolicy() & Qt::TabFocus))
                chain.append(c->objectName());
            c = c->nextInFocusChain();
        } while (c != w.CanvFocus());
        QCOMPARE(chain, expected);

        // Out of the keyboard order, or never focused at all.
        QCOMPARE(w.SegButtEditTxt()->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(w.SegButtCentrTxt()->focusPolicy(), Qt::ClickFocus);
        const QList<QWidget *> neverFocused = { w.CanvC2(), w.CanvSelColText(), w.CanvSelColFdImg(), w.CanvDrag(),
                                                w.UpDownArrWc1(), w.UpDownArrHc1(), w.UpDownArrTaillTxtC() };
        for (QWidget *never : neverFocused)
            QVERIFY2(never->focusPolicy() == Qt::NoFocus, qPrintable(never->objectName()));
        QVERIFY(w.CanvC1()->hasFocusRing());
        QVERIFY(!w.CanvFocus()->hasFocusRing());
    }

    void windowIsFixedSize()
    {
        ScriptedPlatform p;
        WinMain w;
        // The area's size, minimum and maximum are all 940 by 758, so it can neither grow nor
        // shrink.
        QCOMPARE(w.ContentArea()->size(), QSize(940, 758));
        QCOMPARE(w.ContentArea()->minimumSize(), QSize(940, 758));
        QCOMPARE(w.ContentArea()->maximumSize(), QSize(940, 758));
        QCOMPARE(w.minimumSize(), QSize(940, 758));
        QCOMPARE(w.maximumSize(), QSize(940, 758));
        QCOMPARE(w.windowTitle(), QStringLiteral("Vambrolith"));
        // The constructor alone must not show the window, so every earlier slot works on a hidden
        // window.
        QVERIFY(!w.isVisible());
        const Qt::WindowFlags f = w.windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(f & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(f & Qt::WindowFullscreenButtonHint));

        // The menu bar sits above the control area, which keeps its size.
        auto *bar = new QMenuBar;
        bar->addMenu(QStringLiteral("Fichier"));
        w.setMenuBar(bar);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.ContentArea()->size(), QSize(940, 758));
        // The area starts exactly below the bar, so the window's height is 758 plus the bar's
        // height, e.g. 780 for a 22-point bar.
        QCOMPARE(w.ContentArea()->y(), bar->height());
        QVERIFY(bar->height() > 0);
        QCOMPARE(w.size(), QSize(940, 758 + bar->height()));
        // Equal minimum and maximum keep the window fixed even after the bar is added.
        QCOMPARE(w.minimumSize(), w.maximumSize());
    }

    // The start state of the controls' values (before the window opens).
    void startValues()
    {
        ScriptedPlatform p;
        WinMain w;
        QVERIFY(w.ChBoxPrLgTitr()->isChecked());
        QVERIFY(w.ChBoxCartCadr()->isChecked());
        for (QCheckBox *b : { w.ChBoxImgC1Prop(), w.ChBoxImgFond(), w.ChBoxTtextCarte(), w.ChBoxCoulText() })
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        QVERIFY(w.TestChBoxEnabMenu()->isChecked());
        for (QSlider *s : { w.SliderWc1(), w.SliderHc1() }) {
            // Both sliders start at 9999, inside their 1 to 50000 range, with a page step of 1000.
            QCOMPARE(s->value(), 9999);
            QCOMPARE(s->minimum(), 1);
            QCOMPARE(s->maximum(), 50000);
            QCOMPARE(s->singleStep(), 1);
            QCOMPARE(s->pageStep(), 1000);
            QVERIFY(s->hasTracking());
        }
        QCOMPARE(w.SliderWc1()->orientation(), Qt::Horizontal);
        QCOMPARE(w.SliderHc1()->orientation(), Qt::Vertical);
        // With no rows, the game and card lists report -1, meaning nothing selected, while the
        // filled lists start on row 0.
        QCOMPARE(w.PopupJeux()->selectedRowIndex(), -1);
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), -1);
        QCOMPARE(w.PopupJeux()->rowCount(), 0);
        QCOMPARE(w.PopupCartes()->rowCount(), 0);
        QCOMPARE(w.PopupDpi()->selectedRowIndex(), 0);
        QCOMPARE(w.PopMenuTypFichC1()->selectedRowIndex(), 0);
        QCOMPARE(w.PopMenuTypFichC2()->selectedRowIndex(), 0);
        QCOMPARE(w.RadGrpOrdo()->selectedIndex(), 0);
        QCOMPARE(w.SegButtEditTxt()->segmentCount(), 1);
        QCOMPARE(w.SegButtCentrTxt()->segmentCount(), 1);
        QVERIFY(!w.SegButtEditTxt()->isSegmentSelected(0));
        QVERIFY(!w.SegButtCentrTxt()->isSegmentSelected(0));
        QCOMPARE(w.SegButtEditTxt()->segmentAt(0).width, 148);
        QCOMPARE(w.ProgBarCalcul()->value(), 50);
        QCOMPARE(w.ProgBarCalcul()->maximum(), 100);
        QVERIFY(w.TxtFieldSlidWc1()->isReadOnly());
        QVERIFY(w.TxtFieldSlidHc1()->isReadOnly());
        QCOMPARE(w.TxtFieldSlidWc1()->palette().color(QPalette::Base), QColor(230, 230, 230));
        QCOMPARE(w.TxtFieldNomC()->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(w.TxtFieldNomC()->palette().color(QPalette::Text), QColor(Qt::black));
        // Only the horizontal bits are compared, so any vertical alignment flags the code sets do
        // not matter.
        QCOMPARE(w.EdFieldTaillTxtC1()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(w.LabJeu()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(w.LabCarte1()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(w.LabBlockUI(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(w.LabBlockUICount(), 1);
        QVERIFY(!w.CanvDrag()->isEnabled());
        // The drag highlight lets mouse events pass through to the controls beneath it.
        QVERIFY(w.CanvDrag()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The size field takes at most three typed digits, while the program's own
    // texts (a colour preference at start-up, a signed size) stay whole.
    // A field the enabling rules turn off looks off, as the style draws it; on, it
    // is black on white (grey when read-only).
    void fieldsLookOffWhenOff()
    {
        ScriptedPlatform p;
        WinMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The application's palette is the reference for how disabled fields should look.
        const QPalette style = QApplication::palette();
        QList<QWidget *> fields;
        for (QLineEdit *e : w.findChildren<QLineEdit *>())
            fields << e;
        fields << w.TxtAreaC1();
        for (QWidget *field : fields) {
            const QPalette pal = field->palette();
            // Disabled colours must equal the style's, so a field only overrides its active
            // colours and still looks off when disabled.
            for (const QPalette::ColorRole role : { QPalette::Base, QPalette::Text })
                QVERIFY2(pal.color(QPalette::Disabled, role) == style.color(QPalette::Disabled, role),
                         qPrintable(field->objectName()));
            QCOMPARE(pal.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
        }

        // As drawn: the pair name field's right end, where no text reaches.
        QLineEdit *name = w.TxtFieldNomC();
        // Text is set so the sample below tests the background beside real text, not an empty
        // field.
        name->setText(QStringLiteral("Lune"));
        const auto background = [name] {
            // Renders the field off-screen and samples 6 points in from the right at mid-height,
            // where short left-aligned text does not reach.
            return name->grab().toImage().pixelColor(name->width() - 6, name->height() / 2);
        };
        // Enabled first, then disabled, so the same field shows both looks: white, then the
        // style's disabled base.
        name->setEnabled(true);
        QCOMPARE(background(), QColor(Qt::white));
        name->setEnabled(false);
        QCOMPARE(background(), style.color(QPalette::Disabled, QPalette::Base));
    }

    void sizeFieldTakesThreeDigits()
    {
        ScriptedPlatform p;
        WinMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit *field = w.EdFieldTaillTxtC1();
        // Cleared and focused so the typed keys go to an empty field.
        field->clear();
        field->setFocus();
        // Letters and the minus sign are dropped and digits stop at three, so "1a2-34" keeps 1, 2
        // and 3 and refuses the 4.
        QTest::keyClicks(field, QStringLiteral("1a2-34"));
        QCOMPARE(field->text(), QStringLiteral("123"));
        // Text set by the program is kept whole, even where the typing filter would refuse it, as
        // both checks here show.
        field->setText(QStringLiteral("&cFFFFFF00"));
        QCOMPARE(field->text(), QStringLiteral("&cFFFFFF00"));
        field->setText(QStringLiteral("-10"));
        QCOMPARE(field->text(), QStringLiteral("-10"));
    }
};

// Creates the application and runs the private slots in declaration order, initTestCase first.
QTEST_MAIN(TestWinMainControls)
#include "tst_winmain_controls.moc"
