// Where a card picture lies on its canvas and how card 1's picture moves and is
// cropped, over plain values: the placement with its separate roundings, the
// middle of a canvas, drag and nudge steps held within 16 bits, the crop plan
// and the pixels the crop keeps.
#include "imaging/PictureGeometry.h"

#include <QTest>

using namespace PictureGeometry;

namespace {

// Card canvas in points, the same 100 x 142 as the scaling tests use.
const QSize Card(100, 142);

} // namespace

class TestPictureGeometry : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QRect>("expected");
        // A picture of pixels / factor points is centred on the given point. Here 200 / 2 = 100
        // wide at centre x 50 gives a left edge of 50 − 50 = 0.
        QTest::newRow("@2x card covers the canvas") << QSize(200, 284) << 2 << QPoint(50, 71) << QRect(0, 0, 100, 142);
        QTest::newRow("@1x card at (0, 0): its bottom-right quarter shows")
            << QSize(100, 142) << 1 << QPoint(0, 0) << QRect(-50, -71, 100, 142);
        // 101 / 4 = 25.25 -> 25 but 101 / 2 = 50.5 -> 51; 143 / 4 = 35.75 -> 36, 71.5 -> 72.
        QTest::newRow("odd sides round each on its own")
            << QSize(101, 143) << 2 << QPoint(50, 71) << QRect(25, 35, 51, 72);
        QTest::newRow("background row") << QSize(1664, 1200) << 2 << QPoint(416, 300) << QRect(0, 0, 832, 600);
        // Factor 0 or an empty picture gives an empty QRect and no placement.
        QTest::newRow("no factor: nothing") << QSize(100, 142) << 0 << QPoint(50, 71) << QRect();
        QTest::newRow("no picture") << QSize() << 1 << QPoint(50, 71) << QRect();
    }

    void placement()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, factor);
        QFETCH(QPoint, centre);
        QFETCH(QRect, expected);
        QCOMPARE(Placement(pixels, factor, centre), expected);
    }

    void middle()
    {
        // Middle halves a side, rounding up (101 gives 51), and returns a qint16.
        QCOMPARE(QPoint(Middle(100), Middle(142)), QPoint(50, 71));
        QCOMPARE(QPoint(Middle(832), Middle(600)), QPoint(416, 300));
        QCOMPARE(Middle(101), qint16(51));
    }

    void moves_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("expected");
        // The centre moves by to − from: (50 + 5, 71 − 3) = (55, 68).
        QTest::newRow("point for point") << QPoint(50, 71) << QPoint(10, 10) << QPoint(15, 7) << QPoint(55, 68);
        QTest::newRow("outside the canvas") << QPoint(50, 71) << QPoint(10, 10) << QPoint(-300, 900)
                                            << QPoint(-260, 961);
        // Each coordinate is held within qint16: 32760 + 100 becomes 32767.
        QTest::newRow("held at the top of 16 bits") << QPoint(32760, 0) << QPoint(0, 0) << QPoint(100, 0)
                                                    << QPoint(32767, 0);
        // 32000 + 5000 below zero passes −32768, so y stops there just as x does.
        QTest::newRow("held at the bottom") << QPoint(-32760, -32000) << QPoint(0, 0) << QPoint(-100, -5000)
                                            << QPoint(-32768, -32768);
        // Starting from a held value, the move counts from 32767 itself: 32767 − 10 = 32757.
        QTest::newRow("and back from there") << QPoint(32767, 0) << QPoint(100, 0) << QPoint(90, 0)
                                             << QPoint(32757, 0);
    }

    void moves()
    {
        QFETCH(QPoint, centre);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, expected);
        QCOMPARE(DragStep(centre, from, to), expected);
    }

    void nudges_data()
    {
        QTest::addColumn<QList<bool>>("keys"); // left, right, up, down, shift
        QTest::addColumn<QPoint>("step");
        // Each arrow moves its axis by 1, and Shift multiplies the step by 10. Opposite arrows
        // cancel, and Shift alone moves nothing.
        QTest::newRow("left") << QList<bool> { true, false, false, false, false } << QPoint(-1, 0);
        QTest::newRow("Shift + left") << QList<bool> { true, false, false, false, true } << QPoint(-10, 0);
        QTest::newRow("left and up") << QList<bool> { true, false, true, false, false } << QPoint(-1, -1);
        QTest::newRow("left and right cancel") << QList<bool> { true, true, false, false, false } << QPoint(0, 0);
        QTest::newRow("Shift + down and right") << QList<bool> { false, true, false, true, true } << QPoint(10, 10);
        QTest::newRow("Shift alone") << QList<bool> { false, false, false, false, true } << QPoint(0, 0);
    }

    void nudges()
    {
        QFETCH(QList<bool>, keys);
        QFETCH(QPoint, step);
        QCOMPARE(NudgeStep(keys[0], keys[1], keys[2], keys[3], keys[4]), step);
        // ClampCentre holds each coordinate to the 16-bit range on its own.
        QCOMPARE(ClampCentre(32767 + 10, -32768 - 10), QPoint(32767, -32768));
    }

    void crops_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("scaleW");
        QTest::addColumn<int>("scaleH");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QRect>("keep");
        QTest::addColumn<QPoint>("shift");

        QTest::newRow("wholly inside: all kept, nothing moves")
            << QSize(50, 60) << 1 << Card << QPoint(50, 71) << 10000 << 10000 << true << QRect(0, 0, 50, 60)
            << QPoint(0, 0);
        // 200 pixels centred at 50 span −50 to 150 on the 100-point canvas, so pixel columns 50 to
        // 149 are kept.
        QTest::newRow("200 x 142 centred: 50 columns off each side")
            << QSize(200, 142) << 1 << Card << QPoint(50, 71) << 10000 << 10000 << true << QRect(50, 0, 100, 142)
            << QPoint(0, 0);
        // Centred at 80, the picture spans −20 to 180, so columns 20 to 119 are kept. A shift of
        // −30 brings the kept part's centre back to the canvas middle of 50.
        QTest::newRow("200 x 142 at (80, 71): columns 20 to 119, the centre back to 50")
            << QSize(200, 142) << 1 << Card << QPoint(80, 71) << 10000 << 10000 << true << QRect(20, 0, 100, 142)
            << QPoint(-30, 0);
        // keep is in source pixels. At 50 % the 400 pixels cover 200 points, spanning −50 to 150,
        // and the visible 0 to 100 maps to pixels 100 to 299.
        QTest::newRow("at 50 %, 400 wide centred: the middle 200 columns")
            << QSize(400, 142) << 1 << Card << QPoint(50, 71) << 5000 << 10000 << true << QRect(100, 0, 200, 142)
            << QPoint(0, 0);
        QTest::newRow("@2x card centred: whole")
            << QSize(200, 284) << 2 << Card << QPoint(50, 71) << 10000 << 10000 << true << QRect(0, 0, 200, 284)
            << QPoint(0, 0);
        QTest::newRow("wider, not taller: only columns go")
            << QSize(300, 100) << 1 << Card << QPoint(50, 71) << 10000 << 10000 << true << QRect(100, 0, 100, 100)
            << QPoint(0, 0);
        // (142 - 111) / 2 = 15.5 is cut to 15: an odd kept side may land a point off.
        QTest::newRow("top-left corner off the canvas")
            << QSize(100, 142) << 1 << Card << QPoint(30, 40) << 10000 << 10000 << true << QRect(20, 31, 80, 111)
            << QPoint(10, 15);
        // 2000 / 2 = 1000 points centred at 416 span −84 to 916. The visible points 84 to 916 are
        // pixels 168 to 1831, which is 1664 wide.
        QTest::newRow("background row at @2x")
            << QSize(2000, 1200) << 2 << QSize(832, 600) << QPoint(416, 300) << 10000 << 10000 << true
            << QRect(168, 0, 1664, 1200) << QPoint(0, 0);
        QTest::newRow("wholly off to the right: nothing to keep")
            << QSize(100, 142) << 1 << Card << QPoint(300, 71) << 10000 << 10000 << false << QRect() << QPoint();
        QTest::newRow("wholly off above: nothing to keep")
            << QSize(100, 142) << 1 << Card << QPoint(50, -200) << 10000 << 10000 << false << QRect() << QPoint();
        // Centred at 150, the picture starts at 100, the canvas's right edge. The overlap has no
        // width, so ok is false.
        QTest::newRow("touching the edge only: nothing to keep")
            << QSize(100, 142) << 1 << Card << QPoint(150, 71) << 10000 << 10000 << false << QRect() << QPoint();
        QTest::newRow("no factor: refused")
            << QSize(200, 142) << 0 << Card << QPoint(50, 71) << 10000 << 10000 << false << QRect() << QPoint();
    }

    void crops()
    {
        QFETCH(QSize, source);
        QFETCH(int, factor);
        QFETCH(QSize, canvas);
        QFETCH(QPoint, centre);
        QFETCH(int, scaleW);
        QFETCH(int, scaleH);
        QFETCH(bool, ok);
        QFETCH(QRect, keep);
        QFETCH(QPoint, shift);
        const CropPlan plan = Crop(source, factor, canvas, centre, scaleW, scaleH);
        QCOMPARE(plan.ok, ok);
        if (!ok)
            return;
        QCOMPARE(plan.keep, keep);
        QCOMPARE(plan.centreShift, shift);
        // The kept rectangle never reaches outside the source picture.
        QVERIFY(QRect(QPoint(0, 0), source).contains(plan.keep));
        // The kept part stays where it was, within the point that cutting halves
        // of odd sides may cost (at 100 %).
        if (scaleW == 10000 && scaleH == 10000) {
            // keptBefore is where the kept pixels sat: the old placement plus the kept offset
            // turned into points by dividing by factor. keptAfter places only the kept part at the
            // shifted centre.
            const QRect before = Placement(source, factor, centre);
            const QPoint keptBefore(before.left() + keep.left() / factor, before.top() + keep.top() / factor);
            const QPoint keptAfter = Placement(keep.size(), factor, centre + shift).topLeft();
            QVERIFY2(qAbs(keptAfter.x() - keptBefore.x()) <= 1 && qAbs(keptAfter.y() - keptBefore.y()) <= 1,
                     qPrintable(QString("%1,%2 -> %3,%4").arg(keptBefore.x()).arg(keptBefore.y()).arg(keptAfter.x())
                                    .arg(keptAfter.y())));
        }
    }

    void croppedPixels()
    {
        // Every pixel gets its own colour, so any shift in the copied region would show up in the
        // comparisons below.
        QImage source(6, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                source.setPixel(x, y, qRgb(x * 40, y * 60, 7));
        // Unequal resolutions per axis, so a swap of X and Y would be caught.
        source.setDotsPerMeterX(5669);
        source.setDotsPerMeterY(2835);
        const QImage kept = CropPicture(source, QRect(2, 1, 3, 2));
        QCOMPARE(kept.size(), QSize(3, 2));
        // The crop has an alpha channel even though the source is RGB32.
        QVERIFY(kept.hasAlphaChannel());
        QCOMPARE(kept.dotsPerMeterX(), 5669);
        QCOMPARE(kept.dotsPerMeterY(), 2835);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(kept.pixel(x, y), source.pixel(x + 2, y + 1));
        // A rectangle running past the right edge (4 + 3 > 6) gives a null image rather than a
        // clipped one.
        QVERIFY(CropPicture(source, QRect(4, 0, 3, 2)).isNull()); // beyond the picture
        // A rectangle of zero width also gives a null image.
        QVERIFY(CropPicture(source, QRect(0, 0, 0, 2)).isNull());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPictureGeometry)
#include "tst_picturegeometry.moc"
