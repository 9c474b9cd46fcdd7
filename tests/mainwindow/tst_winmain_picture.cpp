// Card 1's picture edited through the real main window offscreen: the sliders and
// their texts, the proportional check box, the fit buttons and scale arrows with
// the keys held, the MaxImageSide cap, the crop button, dragging with the mouse,
// the arrow keys, the centre button, a click on card 2, the background colour
// button, the frame switch, a picture that can't be had, and a whole edit from a
// loaded photo to what the canvas shows.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "cards/CardSlotCodes.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/UpDownArrows.h"
#include "imaging/PictureGeometry.h"
#include "imaging/PictureMemory.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>


using namespace CardFileFixtures;

namespace {

// Made once: encoding them takes a while.
const QByteArray &background()
{
    static const QByteArray bytes = Picture(1664, 1200, 144);
    return bytes;
}

const QByteArray &cardPicture()
{
    static const QByteArray bytes = Picture(300, 200);
    return bytes;
}

// The window shown, on a game whose row 3 pairs a 300 x 200 picture at 72 dpi
// (card 1) with a 100 x 142 card; row 1 is a 1664 x 1200 background at 144 dpi.
// Card 1 is shown, saved, and the program's own alert about its size is gone.
struct PictureEditor : CardSlotsEditor
{
    explicit PictureEditor(const QByteArray &card1 = cardPicture())
    {
        MakeCardGame(games, "Photos",
                     { { "Fond.png", background() },
                       { "Cartes/Lune-1.png", card1 },
                       { "Cartes/Lune-2.png", Picture(100, 142) } });
        w.show();
        ready = QTest::qWaitForWindowExposed(&w);
        show("Photos", 3);
        settle();
    }

    // Nothing unsaved, the controls enabled for that, the record cleared.
    void settle()
    {
        w.DrapSauverCart1 = w.DrapSauverCart2 = false;
        App::EnableMenuBoutons();
        box.seam.clear();
    }

    void hold(std::initializer_list<int> keys) { box.seam.heldKeys = QSet<int>(keys); }
    QPoint centre() const { return QPoint(w.Canv1X, w.Canv1Y); }
    QPoint scales() const { return QPoint(w.SliderWc1()->value(), w.SliderHc1()->value()); }
    // What card 1's canvas shows, without the focus ring.
    QImage canvas()
    {
        w.CanvFocus()->setFocus();
        return w.CanvC1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    bool ready = false;
};

} // namespace

class TestWinMainPicture : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A scale chosen with a slider rebuilds the picture, is shown as a text in the
    // person's locale, is remembered as the last choice and marks card 1 unsaved.
    void slidersRescale()
    {
        PictureEditor e;
        QVERIFY(e.ready);
        WinMain &w = e.w;
        QCOMPARE(w.TxtFieldSlidWc1()->text(), "100.00 %");
        QCOMPARE(w.TxtFieldSlidHc1()->text(), "100.00 %");
        QVERIFY(!w.PushButtSauvFich()->isEnabled());

        w.SliderWc1()->setValue(5000);
        QCOMPARE(w.ImgCarte1.size(), QSize(150, 200));
        QCOMPARE(w.TxtFieldSlidWc1()->text(), "50.00 %");
        QCOMPARE(w.DerSlidWc1, 5000);
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(w.PushButtSauvFich()->isEnabled());
        QCOMPARE(e.centre(), QPoint(50, 71)); // no fit, no move

        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        w.SliderHc1()->setValue(12345);
        QCOMPARE(w.TxtFieldSlidHc1()->text(), "123,45 %");
        QCOMPARE(w.DerSlidHc1, 12345);
        QCOMPARE(w.ImgCarte1.size(), QSize(150, 247));
        QCOMPARE(w.ImgCarte1.dotsPerMeterX(), 2835);
        QCOMPARE(e.box.seam.count("beep"), 0);

        // The source is never scaled twice: back to 100 % gives its own pixels.
        w.SliderWc1()->setValue(10000);
        w.SliderHc1()->setValue(10000);
        QCOMPARE(w.ImgCarte1.image(), w.ImgOrg1.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void proportionalCheckBox()
    {
        PictureEditor e;
        WinMain &w = e.w;
        w.SliderWc1()->setValue(12000);
        w.SliderHc1()->setValue(8000);
        e.settle();
        w.ChBoxImgC1Prop()->click();
        QCOMPARE(e.scales(), QPoint(12000, 12000));
        QCOMPARE(w.DerSlidHc1, 12000);
        QCOMPARE(w.ImgCarte1.size(), QSize(360, 240));
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(!w.SliderHc1()->isEnabled() && !w.UpDownArrHc1()->isEnabled());

        // The width drives both now.
        w.SliderWc1()->setValue(5000);
        QCOMPARE(e.scales(), QPoint(5000, 5000));
        QCOMPARE(w.ImgCarte1.size(), QSize(150, 100));

        // Unticking with equal scales only gives the height controls back.
        e.settle();
        w.ChBoxImgC1Prop()->click();
        QCOMPARE(e.scales(), QPoint(5000, 5000));
        QVERIFY(!w.DrapSauverCart1);
        QVERIFY(w.SliderHc1()->isEnabled());
    }

    void fitButtons_data()
    {
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<QPoint>("chosen");   // scales chosen with the sliders first
        QTest::addColumn<QString>("button");  // "W" or "H"
        QTest::addColumn<bool>("fitFirst");   // the same button pressed without keys before
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("scales");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("centre");

        const QList<int> none;
        const QList<int> shift { Qt::Key_Shift };
        const QList<int> option { Qt::Key_Alt };
        // The centre starts at (10, 20).
        QTest::newRow("width fit: centred across")
            << false << QPoint(12000, 8000) << "W" << false << none << QPoint(3334, 8000) << QSize(100, 160)
            << QPoint(50, 20);
        QTest::newRow("height fit: centred down")
            << false << QPoint(12000, 8000) << "H" << false << none << QPoint(12000, 7100) << QSize(360, 142)
            << QPoint(10, 71);
        QTest::newRow("Shift: width back to 100 %")
            << false << QPoint(12000, 8000) << "W" << false << shift << QPoint(10000, 8000) << QSize(300, 160)
            << QPoint(10, 20);
        QTest::newRow("Option after a fit: the width chosen before")
            << false << QPoint(12000, 8000) << "W" << true << option << QPoint(12000, 8000) << QSize(360, 160)
            << QPoint(50, 20);
        QTest::newRow("Shift and Option: Shift wins")
            << false << QPoint(12000, 8000) << "H" << false << QList<int> { Qt::Key_Shift, Qt::Key_Alt }
            << QPoint(12000, 10000) << QSize(360, 200) << QPoint(10, 20);
        QTest::newRow("unticked, height with Option: only the height")
            << false << QPoint(12000, 8000) << "H" << true << option << QPoint(12000, 8000) << QSize(360, 160)
            << QPoint(10, 71);
        QTest::newRow("proportional height fit: both scales")
            << true << QPoint(12000, 12000) << "H" << false << none << QPoint(7100, 7100) << QSize(213, 142)
            << QPoint(10, 71);
        QTest::newRow("proportional, height with Shift: both 100 %")
            << true << QPoint(12000, 12000) << "H" << false << shift << QPoint(10000, 10000) << QSize(300, 200)
            << QPoint(10, 20);
    }

    void fitButtons()
    {
        QFETCH(bool, proportional);
        QFETCH(QPoint, chosen);
        QFETCH(QString, button);
        QFETCH(bool, fitFirst);
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, scales);
        QFETCH(QSize, size);
        QFETCH(QPoint, centre);
        PictureEditor e;
        WinMain &w = e.w;
        if (proportional)
            w.ChBoxImgC1Prop()->click();
        w.SliderWc1()->setValue(chosen.x());
        w.SliderHc1()->setValue(chosen.y());
        w.Canv1X = 10;
        w.Canv1Y = 20;
        e.settle();
        QPushButton *b = button == "W" ? w.PushButtAdjWImgC1() : w.PushButtAdjHImgC1();
        QVERIFY(b->isEnabled());
        if (fitFirst)
            b->click();
        e.box.seam.heldKeys = QSet<int>(keys.begin(), keys.end());
        b->click();
        QCOMPARE(e.scales(), scales);
        QCOMPARE(w.ImgCarte1.size(), size);
        QCOMPARE(e.centre(), centre);
        QVERIFY(w.DrapSauverCart1);
        if (keys.isEmpty())
            QCOMPARE(w.DerSlidWc1, chosen.x()); // a fit is no choice of the user's
    }

    void scaleArrows_data()
    {
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("scales");
        QTest::newRow("width up, 1 %") << "W" << true << QList<int>() << QPoint(10100, 10000);
        QTest::newRow("width down with Option, 0.01 %") << "W" << false << QList<int> { Qt::Key_Alt }
                                                        << QPoint(9999, 10000);
        QTest::newRow("height up with Control, 0.1 %") << "H" << true << QList<int> { Qt::Key_Meta }
                                                       << QPoint(10000, 10010);
        QTest::newRow("height down with Shift, 10 %") << "H" << false << QList<int> { Qt::Key_Shift }
                                                      << QPoint(10000, 9000);
        QTest::newRow("all three: Option wins") << "W" << true
                                                << QList<int> { Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Shift }
                                                << QPoint(10001, 10000);
    }

    void scaleArrows()
    {
        QFETCH(QString, arrows);
        QFETCH(bool, up);
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, scales);
        PictureEditor e;
        WinMain &w = e.w;
        e.box.seam.heldKeys = QSet<int>(keys.begin(), keys.end());
        UpDownArrows *a = arrows == "W" ? w.UpDownArrWc1() : w.UpDownArrHc1();
        QVERIFY(a->isEnabled());
        QTest::mouseClick(a, Qt::LeftButton, {}, up ? QPoint(6, 3) : QPoint(6, 20));
        QCOMPARE(e.scales(), scales);
        QCOMPARE(w.ImgCarte1.size(), QSize(qRound(scales.x() * 0.03), qRound(scales.y() * 0.02)));
        QCOMPARE(arrows == "W" ? w.DerSlidWc1 : w.DerSlidHc1, arrows == "W" ? scales.x() : scales.y());
        QVERIFY(w.DrapSauverCart1);

        // At the bound the arrow can't pass, nothing changes.
        e.settle();
        QSlider *s = arrows == "W" ? w.SliderWc1() : w.SliderHc1();
        s->setValue(up ? s->maximum() : s->minimum());
        e.settle();
        QTest::mouseClick(a, Qt::LeftButton, {}, up ? QPoint(6, 3) : QPoint(6, 20));
        QCOMPARE(s->value(), up ? s->maximum() : s->minimum());
        QVERIFY(!w.DrapSauverCart1);
    }

    // A side that would pass 32767 pixels is held there with one beep; the picture
    // is made only where it is seen.
    void longestSideCap()
    {
        PictureEditor e(Picture(10000, 100));
        WinMain &w = e.w;
        w.SliderWc1()->setValue(50000);
        QCOMPARE(e.scales(), QPoint(32767, 10000));
        QCOMPARE(w.ImgCarte1.size(), QSize(32767, 100));
        QCOMPARE(w.TxtFieldSlidWc1()->text(), "327.67 %");
        QCOMPARE(e.box.seam.count("beep"), 1);
        QCOMPARE(w.DerSlidWc1, 50000);
        // Its middle is on the canvas, in the picture's colour.
        QCOMPARE(e.canvas().pixel(50, 71), QColor(40, 120, 200).rgb());
    }

    // The crop keeps what the canvas shows, where it shows it.
    void cropButton()
    {
        PictureEditor e;
        WinMain &w = e.w;
        const QImage source = w.ImgOrg1;
        const QImage before = e.canvas();
        w.PushButtCrop()->click();
        QCOMPARE(w.ImgOrg1.size(), QSize(100, 142));
        QCOMPARE(w.ImgOrg1.convertToFormat(QImage::Format_RGB32), source.copy(100, 29, 100, 142));
        QCOMPARE(w.ImgOrg1.dotsPerMeterX(), 2835);
        QCOMPARE(e.centre(), QPoint(50, 71));
        QCOMPARE(w.ImgCarte1.size(), QSize(100, 142));
        QVERIFY(w.DrapSauverCart1);
        QCOMPARE(e.canvas(), before);

        // Moved: the kept part stays in place.
        e.settle();
        w.SliderWc1()->setValue(20000);
        w.Canv1X = 80;
        const QImage moved = e.canvas();
        w.PushButtCrop()->click();
        QCOMPARE(w.ImgOrg1.size(), QSize(50, 142));
        QCOMPARE(e.canvas(), moved);
    }

    void cropThatKeepsNothing_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QString>("label");
        QTest::newRow("off the canvas") << QPoint(400, 71) << "@1x";
        QTest::newRow("touching its edge") << QPoint(250, 71) << "@1x";
        QTest::newRow("no factor") << QPoint(50, 71) << "#?#";
    }

    void cropThatKeepsNothing()
    {
        QFETCH(QPoint, centre);
        QFETCH(QString, label);
        PictureEditor e;
        WinMain &w = e.w;
        w.Canv1X = qint16(centre.x());
        w.Canv1Y = qint16(centre.y());
        w.LabDpi1()->setText(label);
        const QImage source = w.ImgOrg1;
        w.PushButtCrop()->click();
        QCOMPARE(w.ImgOrg1, source);
        QCOMPARE(e.centre(), centre);
        QVERIFY(!w.DrapSauverCart1);
        QCOMPARE(e.box.seam.count("beep"), 0);
    }

    void dragWithTheMouse()
    {
        PictureEditor e;
        WinMain &w = e.w;
        Canvas *c = w.CanvC1();
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(c->hasFocus());
        QVERIFY(w.DrapSauverCart1); // the press alone
        QVERIFY(w.PushButtSauvFich()->isEnabled());
        QCOMPARE(c->cursor().shape(), Qt::ClosedHandCursor);
        QCOMPARE(e.centre(), QPoint(50, 71));
        QTest::mouseMove(c, QPoint(15, 7));
        QCOMPARE(e.centre(), QPoint(55, 68));
        QTest::mouseMove(c, QPoint(-40, 300)); // outside the canvas too
        QCOMPARE(e.centre(), QPoint(0, 361));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(-40, 300));
        QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(c->cursor().shape(), Qt::OpenHandCursor);
        QCOMPARE(e.centre(), QPoint(0, 361));

        // Long drags are held within 16 bits.
        w.Canv1X = 32700;
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(0, 10));
        QTest::mouseMove(c, QPoint(200, 10));
        QTest::mouseMove(c, QPoint(150, 10));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(150, 10));
        QCOMPARE(e.centre(), QPoint(32717, 361));
    }

    void dragMovesNothing_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("text card") << "text";
        QTest::newRow("a dialog is up") << "dialog";
    }

    void dragMovesNothing()
    {
        QFETCH(QString, why);
        PictureEditor e;
        WinMain &w = e.w;
        if (why == "text")
            w.TypCart1 = CardTypeTag::Txt;
        else
            Fncts::DrapMenu = false;
        Canvas *c = w.CanvC1();
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(c, QPoint(30, 30));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(c->hasFocus());
        QCOMPARE(e.centre(), QPoint(50, 71));
        QVERIFY(!w.DrapSauverCart1);
        QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
        Fncts::DrapMenu = true;
    }

    void arrowKeys_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("move");
        QTest::newRow("Shift + left: 10 points") << QList<int> { Qt::Key_Left, Qt::Key_Shift } << int(Qt::Key_Left)
                                                 << QPoint(-10, 0);
        QTest::newRow("left and up: diagonal") << QList<int> { Qt::Key_Left, Qt::Key_Up } << int(Qt::Key_Up)
                                               << QPoint(-1, -1);
        QTest::newRow("left and right cancel") << QList<int> { Qt::Key_Left, Qt::Key_Right } << int(Qt::Key_Right)
                                               << QPoint(0, 0);
        QTest::newRow("any key while down is held") << QList<int> { Qt::Key_Down } << int(Qt::Key_A) << QPoint(0, 1);
        QTest::newRow("no arrow held") << QList<int>() << int(Qt::Key_Left) << QPoint(0, 0);
    }

    void arrowKeys()
    {
        QFETCH(QList<int>, held);
        QFETCH(int, key);
        QFETCH(QPoint, move);
        PictureEditor e;
        WinMain &w = e.w;
        w.CanvC1()->setFocus();
        e.box.seam.heldKeys = QSet<int>(held.begin(), held.end());
        QTest::keyClick(w.CanvC1(), Qt::Key(key));
        QCOMPARE(e.centre(), QPoint(50, 71) + move);
        QVERIFY(!w.DrapSauverCart1); // keys mark nothing

        // Held within 16 bits.
        w.Canv1X = 32767;
        w.Canv1Y = -32768;
        e.hold({ Qt::Key_Right, Qt::Key_Up, Qt::Key_Shift });
        QTest::keyClick(w.CanvC1(), Qt::Key_Right);
        QCOMPARE(e.centre(), QPoint(32767, -32768));
    }

    // The keys move a picture only, the mouse moves the centre of a picture card
    // whose picture scaled to nothing; Tab goes on, other keys stay.
    void keysAndPictureless()
    {
        PictureEditor e;
        WinMain &w = e.w;
        w.SliderWc1()->setValue(1); // 300 pixels at 0.01 %: no picture
        QVERIFY(w.ImgCarte1.isNull());
        QCOMPARE(w.TypCart1, CardTypeTag::Img);
        e.hold({ Qt::Key_Left });
        QTest::keyClick(w.CanvC1(), Qt::Key_Left);
        QCOMPARE(e.centre(), QPoint(50, 71));
        QTest::mousePress(w.CanvC1(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(w.CanvC1(), QPoint(12, 10));
        QTest::mouseRelease(w.CanvC1(), Qt::LeftButton, {}, QPoint(12, 10));
        QCOMPARE(e.centre(), QPoint(52, 71));

        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        QVERIFY(!w.CanvC1()->onKeyDown(&tab));
        QVERIFY(w.CanvC1()->onKeyDown(&letter));
        w.TypCart1 = CardTypeTag::Txt;
        QVERIFY(w.CanvC1()->onKeyDown(&letter));
    }

    void centreButton_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QPoint>("centre");
        QTest::newRow("both ways") << 3 << QList<int>() << QPoint(50, 71);
        QTest::newRow("Shift: across only") << 3 << QList<int> { Qt::Key_Shift } << QPoint(50, 20);
        QTest::newRow("Option: down only") << 3 << QList<int> { Qt::Key_Alt } << QPoint(10, 71);
        QTest::newRow("Shift and Option: both") << 3 << QList<int> { Qt::Key_Shift, Qt::Key_Alt } << QPoint(50, 71);
        QTest::newRow("background row") << 1 << QList<int>() << QPoint(416, 300);
    }

    void centreButton()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, keys);
        QFETCH(QPoint, centre);
        PictureEditor e;
        WinMain &w = e.w;
        e.pick(row);
        e.settle();
        w.Canv1X = 10;
        w.Canv1Y = 20;
        e.box.seam.heldKeys = QSet<int>(keys.begin(), keys.end());
        w.PushButtCentrImgC1()->click();
        QCOMPARE(e.centre(), centre);
        QVERIFY(!w.DrapSauverCart1);
    }

    void clickOnCardTwo()
    {
        PictureEditor e;
        WinMain &w = e.w;
        QTest::mouseClick(w.CanvC2(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(e.box.seam.count("beep"), 1);
        QCOMPARE(e.box.seam.messages(),
                 QStringList { "Seule la carte 1 peut être éditée, vous devez inverser les cartes 1 et 2 pour modifier "
                               "la seconde via le bouton “＜ーーーー＞”." });
        const auto box = e.box.seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, "Ok");
        QVERIFY(box.cancelCaption.isEmpty() && box.alternateCaption.isEmpty());
        QCOMPARE(box.icon, Platform::IconKind::Note);
        QCOMPARE(box.window, &w);
        QVERIFY(w.CanvFocus()->hasFocus());

        // Released on its edge, or while a dialog is up: nothing.
        e.settle();
        w.CanvC2()->onMouseUp(0, 5);
        w.CanvC2()->onMouseUp(50, 142);
        Fncts::DrapMenu = false;
        w.CanvC2()->onMouseUp(50, 71);
        Fncts::DrapMenu = true;
        QVERIFY(e.box.seam.events.isEmpty());
    }

    void backgroundColour()
    {
        PictureEditor e;
        WinMain &w = e.w;
        w.SliderWc1()->setValue(3000);
        w.SliderHc1()->setValue(3000); // 90 x 60: the colour shows around it
        e.settle();
        w.CoulFondCanv = Qt::white;

        // Option: the colour's code, nothing changed.
        e.hold({ Qt::Key_Alt });
        w.PushButtSelColFdImg()->click();
        QCOMPARE(e.box.seam.messages(), QStringList { "Code couleur : &cFFFFFF00" });
        QCOMPARE(e.box.seam.eventsOf("messageBox").first().box.window, nullptr);
        QCOMPARE(e.box.seam.count("colorDialog"), 0);
        QCOMPARE(w.CoulFondCanv, QColor(Qt::white));

        // A colour chosen: the swatch and both canvases show it; no card is marked.
        e.settle();
        e.hold({});
        e.box.seam.colorAnswers.enqueue(QColor(200, 0, 0));
        w.CanvC1()->setFocus();
        w.PushButtSelColFdImg()->click();
        QCOMPARE(w.focusWidget(), w.CanvFocus());
        QCOMPARE(e.box.seam.count("colorDialog"), 1);
        QCOMPARE(e.box.seam.eventsOf("colorDialog").first().color.initial, QColor(Qt::white));
        QCOMPARE(w.CoulFondCanv, QColor(200, 0, 0));
        QCOMPARE(e.canvas().pixel(50, 10), qRgb(200, 0, 0));
        QCOMPARE(w.CanvSelColFdImg()->grab().toImage().pixel(10, 8), qRgb(200, 0, 0));
        QVERIFY(!w.DrapSauverCart1 && !w.DrapSauverCart2);

        // The swatch lies inside the button: a click on it is the button's.
        QVERIFY(w.PushButtSelColFdImg()->geometry().contains(w.CanvSelColFdImg()->geometry()));
        QWidget *area = w.CanvSelColFdImg()->parentWidget();
        QCOMPARE(area->childAt(w.CanvSelColFdImg()->geometry().center()), w.PushButtSelColFdImg());

        // Cancelled: as it was.
        w.PushButtSelColFdImg()->click();
        QCOMPARE(w.CoulFondCanv, QColor(200, 0, 0));

        // A colour with transparency is told about and made opaque.
        e.box.seam.colorAnswers.enqueue(QColor(0, 0, 255, 100));
        w.PushButtSelColFdImg()->click();
        QCOMPARE(e.box.seam.alerts(), QStringList { "Error ! Please contact the authors, PushButtSelColFdImg\n"
                                                    "Can't select a color with transparency." });
        QCOMPARE(w.CoulFondCanv, QColor(0, 0, 255));
    }

    // The frame lies over card 1 on a pair row and never on the background row;
    // card 2 has it whenever the box is ticked. The backdrop lies behind the card.
    void frameAndBackdrop()
    {
        PictureEditor e;
        WinMain &w = e.w;
        w.SliderWc1()->setValue(3000);
        w.SliderHc1()->setValue(3000);
        const QImage framed1 = e.canvas();
        const QImage framed2 = w.CanvC2()->grab().toImage();
        w.ChBoxCartCadr()->click();
        QVERIFY(!w.ChBoxCartCadr()->isChecked());
        const QImage plain1 = e.canvas();
        QVERIFY(framed1 != plain1);
        QVERIFY(w.CanvC2()->grab().toImage() != framed2);
        QCOMPARE(plain1.pixel(1, 70), w.CoulFondCanv.rgb());

        w.ImgFond = QImage(400, 400, QImage::Format_RGB32);
        w.ImgFond.fill(QColor(0, 160, 0));
        {
            Fncts::SettingControls setting;
            w.ChBoxImgFond()->setChecked(true);
        }
        const QImage backed = e.canvas();
        QCOMPARE(backed.pixel(1, 70), qRgb(0, 160, 0));
        QCOMPARE(backed.pixel(50, 71), plain1.pixel(50, 71)); // the card over it

        e.pick(1);
        const QImage background = e.canvas();
        w.ChBoxCartCadr()->setChecked(true);
        QCOMPARE(e.canvas(), background);
    }

    // A new picture whose memory can't be had leaves the card, its scales and its
    // centre as they were, with one beep: no blank card is shown. So does a crop.
    void pictureThatCantBeHad()
    {
        PictureEditor e;
        WinMain &w = e.w;
        e.pick(1); // the 832 x 600 canvas
        e.settle();
        const QImage shown = e.canvas();
        const QSize size = w.ImgCarte1.size();
        w.Canv1X = 400;

        PictureMemory::SetCeiling(1024 * 1024);
        w.SliderWc1()->setValue(9000);
        QCOMPARE(e.scales(), QPoint(10000, 10000));
        QCOMPARE(w.TxtFieldSlidWc1()->text(), "100.00 %");
        QCOMPARE(w.ImgCarte1.size(), size);
        QCOMPARE(w.Canv1X, qint16(400));
        QCOMPARE(e.box.seam.count("beep"), 1);
        w.PushButtAdjWImgC1()->click(); // a fit that would move the centre
        QCOMPARE(w.Canv1X, qint16(400));
        QCOMPARE(e.box.seam.count("beep"), 2);
        w.Canv1X = 416;
        QCOMPARE(e.canvas(), shown);

        const QImage source = w.ImgOrg1;
        w.Canv1X = 300;
        w.PushButtCrop()->click();
        QCOMPARE(w.ImgOrg1, source);
        QCOMPARE(w.Canv1X, qint16(300));
        QCOMPARE(e.box.seam.count("beep"), 3);
        PictureMemory::SetCeiling(-1);
        QVERIFY(e.box.seam.alerts().isEmpty());

        // With memory again, the same scale works.
        w.SliderWc1()->setValue(9000);
        QCOMPARE(w.ImgCarte1.size(), QSize(1498, 1200));
    }

    // A photo loaded into card 1, fitted (or grown to 300 %), dragged, cropped and
    // given a background colour: the canvas shows the background colour with the
    // card's picture at its place, one pixel a pixel, and the saved card file
    // holds exactly what the canvas showed.
    void photoEditedEndToEnd_data()
    {
        QTest::addColumn<bool>("grown");
        QTest::newRow("fitted to the card's height") << false;
        QTest::newRow("grown to 300 %") << true;
    }

    void photoEditedEndToEnd()
    {
        QFETCH(bool, grown);
        PictureEditor e(Encoded(Detailed(600, 400), "JPEG"));
        WinMain &w = e.w;
        Canvas *c = w.CanvC1();
        QCOMPARE(w.ImgOrg1.size(), QSize(600, 400));

        w.ChBoxImgC1Prop()->click();
        if (grown) {
            w.SliderWc1()->setValue(30000);
            QCOMPARE(w.ImgCarte1.size(), QSize(1800, 1200));
        } else {
            w.PushButtAdjHImgC1()->click(); // 142 points high
            QCOMPARE(w.ImgCarte1.size(), QSize(213, 142));
        }
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(c, QPoint(80, 60));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(80, 60));
        QCOMPARE(e.centre(), QPoint(80, 81));
        w.PushButtCrop()->click();
        const QSize kept = w.ImgCarte1.size();
        QVERIFY(kept.width() <= 100 && kept.height() <= 142);
        e.box.seam.colorAnswers.enqueue(QColor(30, 60, 90));
        w.PushButtSelColFdImg()->click();
        w.ChBoxCartCadr()->click(); // the frame is no part of the card

        QImage expected(100, 142, QImage::Format_RGB32);
        expected.fill(QColor(30, 60, 90));
        {
            QPainter g(&expected);
            g.drawImage(PictureGeometry::Placement(kept, 1, e.centre()), w.ImgCarte1.image());
        }
        const QImage shown = e.canvas();
        QCOMPARE(shown, expected);
        QVERIFY(w.DrapSauverCart1);

        // Saved losslessly: the card file is the canvas, pixel for pixel.
        PopupList *types = w.PopMenuTypFichC1();
        for (int i = 0; i < types->rowCount(); ++i)
            if (types->rowTextAt(i) == "Png")
                types->setSelectedRowIndex(i);
        QCOMPARE(types->selectedRowText(), "Png");
        for (int i = 0; i < 4; ++i)
            e.box.seam.boxAnswers.enqueue(Platform::Button::Action);
        QVERIFY(w.PushButtSauvFich()->isEnabled());
        w.PushButtSauvFich()->click();
        const QImage saved(e.games + "/Photos/Cartes/Lune-1.png");
        QCOMPARE(saved.size(), QSize(100, 142));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);
        QVERIFY(!w.DrapSauverCart1);
    }
};

QTEST_MAIN(TestWinMainPicture)
#include "tst_winmain_picture.moc"
