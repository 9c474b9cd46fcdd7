// Card 1's scale arithmetic over plain values: the fit, the proportional
// coupling and the MaxImageSide cap of FaireImgEch, the rounding of a scaled
// side, the scale texts in the locale's form, and the modes and steps of the
// scale tools.
#include "imaging/ImageScaling.h"

#include <QLocale>
#include <QTest>

using namespace ImageScaling;

// Registers Request with Qt's meta-type system so that QTest::addColumn<Request> and QFETCH can
// carry whole requests through the data rows of scales.
Q_DECLARE_METATYPE(ImageScaling::Request)

namespace {

// Builds a Request field by field in the order the rows list them. The width and height values are
// scales in hundredths of a percent, so 10000 is 100 % (as the scaleTexts rows show).
Request request(QSize source, int factor, QSize canvas, int w, int h, bool fitW, bool fitH, bool prop)
{
    Request r;
    r.source = source;
    r.factor = factor;
    r.canvas = canvas;
    r.width.value = w;
    r.height.value = h;
    r.fitWidth = fitW;
    r.fitHeight = fitH;
    r.proportional = prop;
    return r;
}

// Canvas sizes in points: a card is 100 x 142 and the background row is 832 x 600, each half the
// pixel size of its @2x rows.
const QSize Card(100, 142);
const QSize Background(832, 600);

} // namespace

class TestImageScaling : public QObject
{
    Q_OBJECT

private slots:
    void scaledSide_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("expected");
        // Each row expects scale × side / 10000 rounded to the nearest whole, a half going up: 1 ×
        // 5000 / 10000 = 0.5 gives 1, while 4999 gives 0.4999 and so 0.
        QTest::newRow("100 %") << 10000 << 333 << 333;
        QTest::newRow("0.01 % of 4999 rounds to nothing") << 1 << 4999 << 0;
        QTest::newRow("0.01 % of 5000: a half rounds up") << 1 << 5000 << 1;
        // 3004 × 333 / 10000 = 100.03 rounds to 100, the card width that the width-fit row of
        // scales aims for.
        QTest::newRow("width fit of 333 pixels") << 3004 << 333 << 100;
        QTest::newRow("500 % of 6553 passes the cap") << 50000 << 6553 << 32765;
        // 50000 × 6554 / 10000 = 32770, past the 32767 that the capped rows of scales produce,
        // whereas 6553 gives 32765 and stays under it.
        QTest::newRow("500 % of 6554 would not") << 50000 << 6554 << 32770;
        // 49995 × 6554 / 10000 = 32766.7 rounds to 32767, so this scale brings the side exactly to
        // the capped width.
        QTest::newRow("the cap's own scale") << 49995 << 6554 << 32767;
    }

    void scaledSide()
    {
        QFETCH(int, scale);
        QFETCH(int, side);
        QFETCH(int, expected);
        QCOMPARE(ScaledSide(scale, side), expected);
    }

    // FaireImgEch's numbers: sliders afterwards, the new size, the beep and the
    // both-fits alert.
    void scales_data()
    {
        QTest::addColumn<Request>("in");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("capped");

        // The fit scale is the canvas side over the picture's side in points, that is pixels /
        // factor. Here 200 / 2 = 100 points fill the 100-point card, giving 10000, and the other
        // scale stays at 7000: 284 × 0.7 = 198.8 rounds to 199.
        QTest::newRow("@2x card, width fit")
            << request({ 200, 284 }, 2, Card, 7000, 7000, true, false, false) << 10000 << 7000 << QSize(200, 199)
            << false;
        QTest::newRow("@2x card, height fit")
            << request({ 200, 284 }, 2, Card, 7000, 7000, false, true, false) << 7000 << 10000 << QSize(140, 284)
            << false;
        // 100 / 333 = 30.03003 %, which is 3003.003 hundredths. Rounding up to 3004 keeps 333 ×
        // 0.3004 = 100.03 rounding to the full 100 points rather than 99.
        QTest::newRow("333 pixels wide, width fit: ceiling of 3003.003")
            << request({ 333, 142 }, 1, Card, 10000, 10000, true, false, false) << 3004 << 10000 << QSize(100, 142)
            << false;
        QTest::newRow("@2x background, width fit")
            << request({ 1664, 1200 }, 2, Background, 5000, 10000, true, false, false) << 10000 << 10000
            << QSize(1664, 1200) << false;
        // A fit of 100 / 1 = 10000 % is held at the 50000 maximum, so the 1-pixel side becomes 5.
        QTest::newRow("1 pixel wide: the fit is held at the maximum")
            << request({ 1, 142 }, 1, Card, 10000, 10000, true, false, false) << 50000 << 10000 << QSize(5, 142)
            << false;
        // With proportional set, the fitted scale is copied to the other side: 142 / 200 = 71 %
        // gives 7100 for both, and 300 × 0.71 = 213.
        QTest::newRow("proportional height fit: both scales")
            << request({ 300, 200 }, 1, Card, 12000, 8000, false, true, true) << 7100 << 7100 << QSize(213, 142)
            << false;
        // 100 / 300 = 33.33 % rounds up to 3334. The height becomes 200 × 0.3334 = 66.68, rounded
        // to 67.
        QTest::newRow("proportional width fit: both scales")
            << request({ 300, 200 }, 1, Card, 12000, 8000, true, false, true) << 3334 << 3334 << QSize(100, 67)
            << false;
        // Without a fit, proportional copies the width scale onto the height, and the height's own
        // 8000 is dropped.
        QTest::newRow("proportional, no fit: the width drives")
            << request({ 300, 200 }, 1, Card, 12000, 8000, false, false, true) << 12000 << 12000 << QSize(360, 240)
            << false;
        QTest::newRow("no fit: the scales as they stand")
            << request({ 300, 200 }, 1, Card, 12000, 8000, false, false, false) << 12000 << 8000 << QSize(360, 160)
            << false;
        QTest::newRow("a side that rounds to nothing")
            << request({ 4999, 5000 }, 1, Card, 1, 1, false, false, false) << 1 << 1 << QSize(0, 1) << false;
        // With factor 0 the fit comes out as 0 and is raised to the minimum of 1. At that scale
        // 300 × 0.0001 = 0.03 rounds to a width of 0.
        QTest::newRow("no factor: the fit is 0, held at the minimum")
            << request({ 300, 200 }, 0, Card, 10000, 10000, true, false, false) << 1 << 10000 << QSize(0, 200)
            << false;
        // When both fits are asked for, only the height is fitted (142 / 200 = 7100) and the width
        // keeps its 10000. The bothFits flag reports the case.
        QTest::newRow("both fits: a height fit")
            << request({ 300, 200 }, 1, Card, 10000, 10000, true, true, false) << 10000 << 7100 << QSize(300, 142)
            << false;
        // 10000 × 5 = 50000 pixels goes over the cap, so the width scale drops to 32767, which
        // gives 10000 × 32767 / 10000 = 32767. The height is untouched: 100 × 5 = 500.
        QTest::newRow("10000 x 100 at 500 %: the width is capped")
            << request({ 10000, 100 }, 1, Card, 50000, 50000, false, false, false) << 32767 << 50000
            << QSize(32767, 500) << true;
        QTest::newRow("6554 wide at 500 %: capped to 49995")
            << request({ 6554, 10 }, 1, Card, 50000, 10000, false, false, false) << 49995 << 10000
            << QSize(32767, 10) << true;
        QTest::newRow("6553 wide at 500 %: not capped")
            << request({ 6553, 10 }, 1, Card, 50000, 10000, false, false, false) << 50000 << 10000
            << QSize(32765, 10) << false;
        // The capped width scale 32767 is copied to the height: 100 × 3.2767 = 327.67, rounded to
        // 328.
        QTest::newRow("proportional width cap: the height follows")
            << request({ 10000, 100 }, 1, Card, 50000, 50000, false, false, true) << 32767 << 32767
            << QSize(32767, 328) << true;
        // Each side is capped on its own. The capped scales match 327670000 / side rounded down:
        // 46810 for 7000, and 40958 for 8000, which gives 8000 × 4.0958 = 32766.4, rounded to
        // 32766.
        QTest::newRow("both sides too long: both capped")
            << request({ 7000, 8000 }, 1, Card, 50000, 50000, false, false, false) << 46810 << 40958
            << QSize(32767, 32766) << true;
        // The height needs the smaller cap scale, 40958, and proportional applies it to both
        // sides: 7000 × 4.0958 = 28670.6, rounded to 28671.
        QTest::newRow("proportional, both too long: the height's cap drives")
            << request({ 7000, 8000 }, 1, Card, 50000, 50000, false, false, true) << 40958 << 40958
            << QSize(28671, 32766) << true;
    }

    void scales()
    {
        QFETCH(Request, in);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, size);
        QFETCH(bool, capped);
        const Outcome out = Scales(in);
        QCOMPARE(out.width, width);
        QCOMPARE(out.height, height);
        QCOMPARE(out.size, size);
        QCOMPARE(out.capped, capped);
        // bothFits has no column of its own. It is expected exactly when both fit flags are set,
        // whatever the other inputs are.
        QCOMPARE(out.bothFits, in.fitWidth && in.fitHeight);
        // Whatever the row, neither side of the result may exceed MaxImageSide.
        QVERIFY(out.size.width() <= MaxImageSide && out.size.height() <= MaxImageSide);
    }

    void scaleTexts_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("french");
        // The text is the value divided by 100 with two decimals, the locale's decimal mark and a
        // trailing " %". Negative values keep their sign.
        QTest::newRow("100 %") << 10000 << "100.00 %" << "100,00 %";
        QTest::newRow("the minimum") << 1 << "0.01 %" << "0,01 %";
        QTest::newRow("the maximum, no group separator") << 50000 << "500.00 %" << "500,00 %";
        QTest::newRow("a fit") << 3004 << "30.04 %" << "30,04 %";
        QTest::newRow("below zero") << -5 << "-0.05 %" << "-0,05 %";
    }

    void scaleTexts()
    {
        QFETCH(int, value);
        QFETCH(QString, english);
        QFETCH(QString, french);
        QCOMPARE(ScaleText(value, QLocale(QLocale::English, QLocale::UnitedStates)), english);
        QCOMPARE(ScaleText(value, QLocale(QLocale::French, QLocale::France)), french);
    }

    void fitButtonModes()
    {
        // The two flags choose the mode of the fit button. In the last call both are set, and the
        // first flag's mode is the one chosen.
        QCOMPARE(FitButtonModeFor(false, false), FitButtonMode::Fit);
        QCOMPARE(FitButtonModeFor(true, false), FitButtonMode::FullScale);
        QCOMPARE(FitButtonModeFor(false, true), FitButtonMode::LastValue);
        QCOMPARE(FitButtonModeFor(true, true), FitButtonMode::FullScale); // Shift wins
    }

    void arrows_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("control");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        // In hundredths, the steps are 100 with no key, 1 with Option, 10 with Control and 1000
        // with Shift. Option outranks Control, and Control outranks Shift.
        QTest::newRow("no key: 1 %") << false << false << false << 10000 << 10100 << 9900;
        QTest::newRow("Option: 0.01 %") << true << false << false << 10000 << 10001 << 9999;
        QTest::newRow("Control: 0.1 %") << false << true << false << 10000 << 10010 << 9990;
        QTest::newRow("Shift: 10 %") << false << false << true << 10000 << 11000 << 9000;
        QTest::newRow("all three: Option wins") << true << true << true << 10000 << 10001 << 9999;
        QTest::newRow("Control and Shift: Control wins") << false << true << true << 10000 << 10010 << 9990;
        // ArrowUp holds the result at its maximum argument: 49500 + 1000 = 50500 becomes 50000.
        QTest::newRow("Shift near the maximum") << false << false << true << 49500 << 50000 << 48500;
        // ArrowDown holds the result at its minimum argument: 500 − 1000 = −500 becomes 1.
        QTest::newRow("Shift near the minimum") << false << false << true << 500 << 1500 << 1;
        QTest::newRow("at the maximum") << false << false << false << 50000 << 50000 << 49900;
    }

    void arrows()
    {
        QFETCH(bool, option);
        QFETCH(bool, control);
        QFETCH(bool, shift);
        QFETCH(int, value);
        QFETCH(int, up);
        QFETCH(int, down);
        const int step = ArrowStep(option, control, shift);
        QCOMPARE(ArrowUp(value, step, 50000), up);
        QCOMPARE(ArrowDown(value, step, 1), down);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestImageScaling)
#include "tst_imagescaling.moc"
