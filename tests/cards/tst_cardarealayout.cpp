// The card-area layout by row kind, by its plain function over the designed
// geometry of the main window: which parts are redone for each change of row, the
// geometry of the background row, the way back, and the controls shown.
#include "cards/CardAreaLayout.h"

#include <QTest>

using namespace CardAreaLayout;

namespace {

// The window's designed card area, with the text area and the colour swatch where
// the start-up puts them.
Rects designed()
{
    // Keys are the controls' object names; each QRect is left, top, width, height, and the layout
    // tests compare every later pass against this map.
    Rects g;
    g["CanvC1"] = QRect(248, 308, 100, 142);
    g["CanvC2"] = QRect(750, 308, 100, 142);
    g["LabJeu"] = QRect(20, 20, 62, 20);
    g["TxtAreaC1"] = QRect(252, 315, 92, 127);
    g["PopMenuTypFichC1"] = QRect(258, 658, 80, 20);
    g["PopMenuTypFichC2"] = QRect(760, 658, 80, 20);
    g["LabDpi1"] = QRect(342, 658, 34, 20);
    g["LabDpi2"] = QRect(844, 658, 34, 20);
    g["PushButtCrop"] = QRect(238, 546, 33, 20);
    g["CanvSelColFdImg"] = QRect(193, 498, 28, 14);
    g["SliderHc1"] = QRect(380, 277, 23, 100);
    g["UpDownArrHc1"] = QRect(382, 380, 13, 23);
    g["TxtFieldSlidHc1"] = QRect(357, 405, 64, 22);
    g["PushButtAdjHImgC1"] = QRect(376, 430, 26, 20);
    g["ChBoxImgC1Prop"] = QRect(20, 460, 180, 14);
    g["SliderWc1"] = QRect(204, 459, 100, 23);
    g["UpDownArrWc1"] = QRect(306, 458, 13, 23);
    g["TxtFieldSlidWc1"] = QRect(321, 459, 64, 22);
    g["PushButtAdjWImgC1"] = QRect(388, 458, 26, 20);
    g["LabColFdImg"] = QRect(20, 494, 165, 20);
    g["PushButtSelColFdImg"] = QRect(189, 494, 36, 20);
    g["ChBoxImgFond"] = QRect(20, 518, 170, 20);
    // The six tool buttons sit 30 pixels apart from left 238, so their lefts are 238, 268, 298,
    // 328, 358 and 388; backgroundRowGeometry expects PushButtRotD to keep that 388 after the
    // background pass.
    int left = 238;
    for (const char *name : { "PushButtCentrImgC1", "PushButtSymAxeV", "PushButtSymAxeH", "PushButtRotG",
                              "PushButtRotC", "PushButtRotD" }) {
        g[name] = QRect(left, 494, 26, 20);
        left += 30;
    }
    return g;
}

// The textAreaStyle rows show that a size of zero or below falls back to the default size, the
// trailing 10, and that a colour with alpha 0 shows as black.
const TextProps NoText { TextCardFormat { -10, false, true, QColor(0, 0, 0, 0) }, 10 };

// A window in memory: geometry and shown controls, laid out pass after pass.
struct Area
{
    Memory memory;
    Rects rects = designed();
    QHash<QString, bool> shown;
    std::optional<TextAreaStyle> style;

    // The designed geometry is recorded before any pass, so the first LayOut call sees a recorded
    // but not yet laid-out memory, which transitions expects to redo all three blocks.
    Area() { Record(memory, rects); }

    // A plan lists only what it changes, so its geometry and visibility are merged over the
    // current state rather than replacing it. A key absent from the plan keeps its earlier value.
    Plan go(int r, const TextProps &text = NoText)
    {
        const Plan plan = LayOut(memory, r, rects, text);
        for (auto it = plan.geometry.cbegin(); it != plan.geometry.cend(); ++it)
            rects[it.key()] = it.value();
        for (auto it = plan.visible.cbegin(); it != plan.visible.cend(); ++it)
            shown[it.key()] = it.value();
        if (plan.textStyle)
            style = plan.textStyle;
        // Done runs after the plan is applied, so the memory now names this row; transitions
        // relies on this when it asks BlocksFor about the same row and expects nothing.
        Done(memory, r);
        return plan;
    }
};

// The letters keep a fixed order, so a and c set give "AC" and no flag gives the empty string,
// which is what the data rows compare against.
QString blocksText(const Blocks &b)
{
    return QString(b.a ? "A" : "") + (b.b ? "B" : "") + (b.c ? "C" : "");
}

} // namespace

class TestCardAreaLayout : public QObject
{
    Q_OBJECT

private slots:
    // Record copies the designed CanvC1 and TxtAreaC1 rects into DefCanv and DefTxtArea and marks
    // the memory recorded but not laid out; ADecY and DerInd are pinned to the values it sets.
    void recordsTheDesignedGeometry()
    {
        Memory m;
        Record(m, designed());
        QCOMPARE(m.DefCanv, QRect(248, 308, 100, 142));
        QCOMPARE(m.DefTxtArea, QRect(252, 315, 92, 127));
        QCOMPARE(m.ADecY, -36);
        QCOMPARE(m.DerInd, 1);
        QVERIFY(m.recorded && !m.laidOut);
    }

    void transitions_data()
    {
        QTest::addColumn<QList<int>>("before"); // rows laid out before, after the recording
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("blocks");

        QTest::newRow("first pass, a pair") << QList<int> {} << 3 << "ABC";
        QTest::newRow("first pass, the background") << QList<int> {} << 1 << "ABC";
        QTest::newRow("first pass, the copyright") << QList<int> {} << 0 << "ABC";
        QTest::newRow("pair to pair") << QList<int> { 3 } << 4 << "";
        QTest::newRow("pair to the same pair") << QList<int> { 5 } << 5 << "";
        QTest::newRow("pair to back") << QList<int> { 3 } << 2 << "C";
        QTest::newRow("back to pair") << QList<int> { 2 } << 7 << "C";
        QTest::newRow("back to background") << QList<int> { 2 } << 1 << "AC";
        QTest::newRow("background to back") << QList<int> { 1 } << 2 << "AC";
        QTest::newRow("background to pair") << QList<int> { 1 } << 3 << "AC";
        QTest::newRow("pair to background") << QList<int> { 3 } << 1 << "AC";
        QTest::newRow("copyright to background") << QList<int> { 0 } << 1 << "ABC";
        QTest::newRow("background to copyright") << QList<int> { 1 } << 0 << "ABC";
        QTest::newRow("copyright to pair") << QList<int> { 0 } << 3 << "BC";
        QTest::newRow("pair to copyright") << QList<int> { 3 } << 0 << "BC";
        QTest::newRow("copyright to back") << QList<int> { 0 } << 2 << "BC";
        QTest::newRow("no row after a pair") << QList<int> { 3 } << -1 << "";
        QTest::newRow("back after no row") << QList<int> { 3, -1 } << 2 << "C";
        QTest::newRow("background after no row") << QList<int> { 3, -1 } << 1 << "AC";
        QTest::newRow("background to background") << QList<int> { 1 } << 1 << "";
        QTest::newRow("copyright to copyright") << QList<int> { 0 } << 0 << "";
    }

    void transitions()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, row);
        QFETCH(QString, blocks);
        Area area;
        // Each earlier row goes through go, so the memory and shown state are those a window would
        // have after those passes.
        for (int r : before)
            area.go(r);
        const QHash<QString, bool> shownBefore = area.shown;
        const Plan plan = area.go(row);
        QCOMPARE(blocksText(plan.blocks), blocks);
        // After Done the memory names this row, so asking again for the same row must redo
        // nothing.
        QCOMPARE(blocksText(BlocksFor(area.memory, row)), QString()); // the same row again: nothing
        // When no block is redone, the plan must carry no geometry, no visibility and no text
        // style, and the visibility flags must stay exactly as they were.
        if (blocks.isEmpty()) {
            QVERIFY(plan.geometry.isEmpty());
            QVERIFY(plan.visible.isEmpty());
            QVERIFY(!plan.textStyle);
            QCOMPARE(area.shown, shownBefore);
        }
        // DerInd follows the row last passed to Done, -1 included.
        QCOMPARE(area.memory.DerInd, row);
    }

    void backgroundRowGeometry()
    {
        Area area;
        // Laying out a pair first makes the background pass a change from a pair, which redoes
        // blocks A and C, rather than a first pass.
        area.go(3);
        area.go(1);
        const Rects &g = area.rects;
        QCOMPARE(g["CanvC1"], QRect(20, 50, 832, 600));
        QCOMPARE(g["PushButtAdjHImgC1"], QRect(880, 430, 26, 20));
        QCOMPARE(g["SliderHc1"].topLeft(), QPoint(884, 277));
        QCOMPARE(g["ChBoxImgC1Prop"].topLeft(), QPoint(524, 660));
        QCOMPARE(g["PushButtAdjWImgC1"].topLeft(), QPoint(892, 658));
        for (const char *tool : { "LabColFdImg", "PushButtCentrImgC1", "PushButtRotD" })
            QCOMPARE(g[tool].top(), 658);
        QCOMPARE(g["PushButtRotD"].left(), 388); // the tool row keeps its lefts
        QCOMPARE(g["PopMenuTypFichC1"].topLeft(), QPoint(424, 658));
        QCOMPARE(g["LabDpi1"].topLeft(), QPoint(430, 676));
        QCOMPARE(g["PushButtCrop"], QRect(876, 546, 33, 20)); // 893 - 16.5, the fraction dropped
        QCOMPARE(g["CanvSelColFdImg"], QRect(193, 662, 28, 14));
        QCOMPARE(g["PopMenuTypFichC2"], designed()["PopMenuTypFichC2"]);
        QVERIFY(!area.shown["ChBoxCartCadr"]);
        QVERIFY(!area.shown["CanvC2"]);
        QVERIFY(area.shown["CanvC1"] && area.shown["PushButtCrop"] && !area.shown["TxtAreaC1"]);
    }

    // Whatever the rows shown in between, a pair row puts back the designed layout.
    void everyRoadLeadsBack()
    {
        Area area;
        for (int r : { 1, 2, 0, 1, 3, 4, -1, 2, 0, 1, 0, 3 })
            area.go(r);
        // Every rect is compared, so any control left displaced by an earlier pass fails here.
        QCOMPARE(area.rects, designed());
        // After a pair row every control the layout has touched is shown, except TxtAreaC1.
        for (auto it = area.shown.cbegin(); it != area.shown.cend(); ++it)
            QVERIFY2(it.value() == (it.key() != "TxtAreaC1"), qPrintable(it.key()));
        // The keys gathered over all these passes must be exactly ShownControls(): the layout
        // touches no control outside that list, and over these passes it touches each control in
        // it.
        QCOMPARE(QSet<QString>(area.shown.keyBegin(), area.shown.keyEnd()),
                 QSet<QString>(ShownControls().cbegin(), ShownControls().cend()));
    }

    void shownByRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");

        QTest::newRow("copyright") << 0 << QStringList { "TxtAreaC1", "PopMenuTypFichC1" }
                                   << QStringList { "CanvC1", "PushButtCrop", "ChBoxCartCadr", "CanvC2", "SliderWc1",
                                                    "PushButtRotD", "SegButtEditTxt", "LabCarte1" };
        QTest::newRow("background") << 1 << QStringList { "CanvC1", "PushButtCrop", "SliderWc1" }
                                    << QStringList { "ChBoxCartCadr", "CanvC2", "TxtAreaC1", "PushButtInvCart",
                                                     "LabDpi2" };
        QTest::newRow("back") << 2 << QStringList { "CanvC1", "ChBoxCartCadr", "PushButtCrop" }
                              << QStringList { "CanvC2", "PopMenuTypFichC2", "PushButtJouerSon", "ChBoxTtextCarte",
                                               "TxtAreaC1" };
        QTest::newRow("pair") << 9 << QStringList { "CanvC2", "PopMenuTypFichC2", "LabDpi2", "LabCarte2",
                                                    "PushButtInvCart", "EdFieldTaillTxtC1", "ChBoxCartCadr" }
                              << QStringList { "TxtAreaC1" };
    }

    void shownByRow()
    {
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Area area;
        // The pass before is on a row of another kind, so the pass under test is a real change.
        // For row 9, the pass on 3 sets the pair visibility, and the pair-to-pair pass that
        // follows sends none.
        area.go(row == 3 ? 2 : 3);
        area.go(row);
        QHash<QString, bool> visible = area.shown;
        visible.insert("PopMenuTypFichC1", true); // never hidden by the layout
        for (const QString &name : shown)
            QVERIFY2(visible.value(name), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!visible.value(name, true), qPrintable(name));
    }

    void textAreaStyle_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("size");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("shownColour");

        const QRect card(252, 315, 92, 127);
        const QColor red(255, 0, 0);
        QTest::newRow("copyright") << 0 << 20 << red << QRect(20, 50, 600, 600) << 14 << QColor(Qt::black);
        QTest::newRow("explicit size and colour") << 3 << 20 << red << card << 20 << red;
        QTest::newRow("size 0: the default") << 3 << 0 << red << card << 10 << red;
        QTest::newRow("manual size off: the default") << 3 << -20 << red << card << 10 << red;
        QTest::newRow("colour not in use: black") << 2 << 12 << QColor(255, 0, 0, 0) << card << 12
                                                  << QColor(Qt::black);
    }

    void textAreaStyle()
    {
        QFETCH(int, row);
        QFETCH(int, size);
        QFETCH(QColor, colour);
        QFETCH(QRect, geometry);
        QFETCH(int, pixelSize);
        QFETCH(QColor, shownColour);
        Area area;
        area.go(row == 0 ? 3 : 0);
        const Plan plan = area.go(row, { TextCardFormat { size, false, true, colour }, 10 });
        QVERIFY(plan.textStyle);
        QCOMPARE(*plan.textStyle, (TextAreaStyle { pixelSize, shownColour }));
        QCOMPARE(area.rects["TxtAreaC1"], geometry);
    }
};

QTEST_MAIN(TestCardAreaLayout)
#include "tst_cardarealayout.moc"
