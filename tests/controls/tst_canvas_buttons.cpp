/*
 * Drives Canvas, SegmentedButton, UpDownArrows and RadioGroup with synthesized mouse and key
 * events, and watches their signals with QSignalSpy. Canvas exposes handler slots (onMouseDown,
 * onMouseDrag, onMouseUp, onKeyDown, onPaint). The mouse-down and key handlers return a bool that
 * decides whether the drag is followed or the key is consumed. Each input test shows its widget
 * and waits until it is exposed before sending events. The button tests separate changes made by a
 * click, which raise a signal, from changes the program makes, which raise none.
 */
#include "controls/Canvas.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "controls/UpDownArrows.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Records the keys that its child lets through.
class KeyParent : public QWidget
{
public:
    // Keys in the order the parent received them.
    QList<int> keys;

protected:
    // Records the key without passing it on, so the key stops here.
    void keyPressEvent(QKeyEvent *e) override { keys.append(e->key()); }
};
} // namespace

// The canvas and the buttons that Qt lacks: Canvas, SegmentedButton, UpDownArrows
// and RadioGroup.
class TestCanvasButtons : public QObject
{
    Q_OBJECT
private slots:
    // A press is followed by drag and release only when the press handler asks for them.
    void canvasMouseFollowsThePressAnswer_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("followed") << true << QStringList { "down 5,6", "drag 7,8", "up 7,8" };
        QTest::newRow("not followed") << false << QStringList { "down 5,6" };
    }

    void canvasMouseFollowsThePressAnswer()
    {
        QFETCH(bool, follow);
        QFETCH(QStringList, expected);
        Canvas c;
        c.resize(100, 142);
        QStringList seen;
        auto at = [](const char *what, int x, int y) { return QStringLiteral("%1 %2,%3").arg(what).arg(x).arg(y); };
        // The handler's return value is what decides whether drag and release are delivered.
        c.onMouseDown = [&](int x, int y) { seen.append(at("down", x, y)); return follow; };
        c.onMouseDrag = [&](int x, int y) { seen.append(at("drag", x, y)); };
        c.onMouseUp = [&](int x, int y) { seen.append(at("up", x, y)); };
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(5, 6));
        // Built by hand so that buttons() carries LeftButton: the move reads as a drag with the
        // button held.
        QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), c.mapToGlobal(QPointF(7, 8)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the order in seen is the order of the calls.
        QApplication::sendEvent(&c, &move);
        QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(7, 8));
        QCOMPARE(seen, expected);
    }

    // A key the canvas does not take goes on to its window.
    void canvasPassesKeysItDoesNotTake()
    {
        KeyParent parent;
        auto *c = new Canvas(&parent);
        // Lets the canvas take focus, so keyClick reaches it first.
        c->setAcceptsFocus(true);
        // Returning true consumes Up; any other key returns false and goes on to the parent.
        c->onKeyDown = [](QKeyEvent *e) { return e->key() == Qt::Key_Up; };
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::keyClick(c, Qt::Key_Up);
        QTest::keyClick(c, Qt::Key_A);
        QCOMPARE(parent.keys, QList<int> { Qt::Key_A });
    }

    // Painting draws what the handler draws, and nothing else on a canvas without one.
    void canvasIsTransparent()
    {
        QWidget parent;
        // A solid green parent makes any pixel the canvas paints show up in the grab.
        parent.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::green);
        parent.setPalette(pal);
        parent.resize(40, 40);
        auto *c = new Canvas(&parent);
        c->setGeometry(0, 0, 40, 40);
        // grab renders the parent with its child. With no onPaint set, the canvas draws nothing,
        // so the centre stays green.
        QImage shot = parent.grab().toImage();
        QCOMPARE(shot.pixelColor(20, 20), QColor(Qt::green));
        // The handler fills only the top-left 10×10 square, so (5,5) turns red and (20,20) stays
        // green.
        c->onPaint = [](QPainter &g, const QRect &) { g.fillRect(0, 0, 10, 10, Qt::red); };
        shot = parent.grab().toImage();
        QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(20, 20), QColor(Qt::green));
    }

    void segmentToggles()
    {
        SegmentedButton b;
        b.resize(148, 24);
        // A single 148-wide segment, so a click at x = 70 lands inside it.
        b.addSegment(QStringLiteral("Éditer carte texte"), 148);
        b.sizeToFit();
        QSignalSpy pressed(&b, &SegmentedButton::pressed);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(70, 12));
        QCOMPARE(pressed.count(), 1);
        // The signal's argument is the index of the segment pressed.
        QCOMPARE(pressed.at(0).at(0).toInt(), 0);
        QVERIFY(b.isSegmentSelected(0)); // already selected when the handler runs
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(70, 12));
        QVERIFY(!b.isSegmentSelected(0));
        b.setSegmentSelected(0, true); // the program's change raises nothing
        QCOMPARE(pressed.count(), 2);
        QVERIFY(b.isSegmentSelected(0));

        // Widened by 6 points, the one segment fills the button again.
        b.resize(154, 24);
        QCOMPARE(b.segmentAt(0).width, 154);
    }

    void arrowsReportTheirHalf()
    {
        // In a 13×23 widget, y = 2 lies in the upper half and y = 21 in the lower half.
        UpDownArrows a;
        a.resize(13, 23);
        QSignalSpy up(&a, &UpDownArrows::upPressed);
        QSignalSpy down(&a, &UpDownArrows::downPressed);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 2));
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 21));
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 21));
        QCOMPARE(up.count(), 1);
        QCOMPARE(down.count(), 2);
        // NoFocus means clicking the arrows does not take focus away from another control.
        QCOMPARE(a.focusPolicy(), Qt::NoFocus);
    }

    void radioGroupSelection()
    {
        RadioGroup g;
        g.setObjectName(QStringLiteral("RadGrpOrdo"));
        g.setItems({ QStringLiteral("‡Non ordonné"), QStringLiteral("‡Ordonné") });
        // A new group has no selection, which reads as -1.
        QCOMPARE(g.selectedIndex(), -1);
        QSignalSpy changed(&g, &RadioGroup::selectionChanged);
        // Unlike setItems, setSelectedIndex does raise selectionChanged here.
        g.setSelectedIndex(0);
        QCOMPARE(changed.count(), 1);
        // New items keep the selection and raise nothing.
        g.setItems({ QStringLiteral("Non ordonné"), QStringLiteral("Ordonné") });
        QCOMPARE(g.selectedIndex(), 0);
        QCOMPARE(g.items(), (QStringList { "Non ordonné", "Ordonné" }));
        // Each button is named after the group with its index appended.
        QCOMPARE(g.button(1)->objectName(), QStringLiteral("RadGrpOrdo1"));
        QCOMPARE(changed.count(), 1);
        // A click raises the signal with the new index as its argument.
        g.button(1)->click(); // the user's choice
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 1);
        QCOMPARE(g.selectedIndex(), 1);
    }
};

QTEST_MAIN(TestCanvasButtons)
#include "tst_canvas_buttons.moc"
