/*
 * Computes, for card-area row r, which controls move, which show and what style the text area
 * takes, as a Plan the caller applies. Record runs once on the designed geometry to keep the card
 * canvas, text area and one vertical gap; LayOut then works from the current rects and that
 * memory; Done stores r as the last row. The work is split in three blocks, redone only when r's
 * kind (row 0, row 1, row 2, other) differs from the last row's, or on the first layout after
 * Record. The plan's geometry holds only the rects that change.
 */
#include "cards/CardAreaLayout.h"

#include "library/CardPopupRows.h"
#include "textcards/TextCardHeader.h"

namespace CardAreaLayout {

namespace {

// Control names, used as keys of the Rects maps.
const QString CanvC1 = QStringLiteral("CanvC1");
const QString CanvC2 = QStringLiteral("CanvC2");
const QString LabJeu = QStringLiteral("LabJeu");
const QString TxtAreaC1 = QStringLiteral("TxtAreaC1");
const QString PopMenuTypFichC1 = QStringLiteral("PopMenuTypFichC1");
const QString PopMenuTypFichC2 = QStringLiteral("PopMenuTypFichC2");
const QString LabDpi1 = QStringLiteral("LabDpi1");
const QString LabDpi2 = QStringLiteral("LabDpi2");
const QString PushButtRotD = QStringLiteral("PushButtRotD");
const QString PushButtAdjHImgC1 = QStringLiteral("PushButtAdjHImgC1");
const QString PushButtAdjWImgC1 = QStringLiteral("PushButtAdjWImgC1");
const QString PushButtCentrImgC1 = QStringLiteral("PushButtCentrImgC1");
const QString PushButtCrop = QStringLiteral("PushButtCrop");
const QString PushButtSelColFdImg = QStringLiteral("PushButtSelColFdImg");
const QString CanvSelColFdImg = QStringLiteral("CanvSelColFdImg");

// Right of the card: moves across with the canvas's right edge.
const QStringList HeightColumn { QStringLiteral("SliderHc1"), QStringLiteral("UpDownArrHc1"),
                                 QStringLiteral("TxtFieldSlidHc1"), PushButtAdjHImgC1 };
// Under the card: moves with the canvas's right and bottom edges.
const QStringList WidthRow { QStringLiteral("ChBoxImgC1Prop"), QStringLiteral("SliderWc1"),
                             QStringLiteral("UpDownArrWc1"), QStringLiteral("TxtFieldSlidWc1"), PushButtAdjWImgC1 };
// Moves down with the canvas, onto one line with the width row.
const QStringList ToolRow { QStringLiteral("LabColFdImg"), PushButtSelColFdImg, QStringLiteral("ChBoxImgFond"),
                            PushButtCentrImgC1, QStringLiteral("PushButtSymAxeV"), QStringLiteral("PushButtSymAxeH"),
                            QStringLiteral("PushButtRotG"), QStringLiteral("PushButtRotC"), PushButtRotD };

// Shown on pair rows only: the text-card tools, the sound and swap buttons, card 2
// and the captions.
const QStringList PairOnly { QStringLiteral("ChBoxTtextCarte"), QStringLiteral("EdFieldTaillTxtC1"),
                             QStringLiteral("UpDownArrTaillTxtC"), QStringLiteral("SegButtCentrTxt"),
                             QStringLiteral("SegButtEditTxt"), QStringLiteral("ChBoxCoulText"),
                             QStringLiteral("PushButtSelColText"), QStringLiteral("ChBoxPrLgTitr"),
                             QStringLiteral("PushButtJouerSon"), QStringLiteral("PushButtInvCart"), CanvC2,
                             PopMenuTypFichC2, LabDpi2, QStringLiteral("LabCarte1"), QStringLiteral("LabCarte2") };
// The canvas and the picture tools, hidden on the copyright row.
const QStringList PictureTools { CanvC1, QStringLiteral("ChBoxImgC1Prop"), QStringLiteral("SliderWc1"),
                                 QStringLiteral("SliderHc1"), QStringLiteral("UpDownArrWc1"),
                                 QStringLiteral("UpDownArrHc1"), QStringLiteral("TxtFieldSlidWc1"),
                                 QStringLiteral("TxtFieldSlidHc1"), QStringLiteral("LabColFdImg"),
                                 PushButtSelColFdImg, QStringLiteral("ChBoxImgFond"), PushButtCentrImgC1,
                                 PushButtAdjWImgC1, PushButtAdjHImgC1, QStringLiteral("PushButtSymAxeV"),
                                 QStringLiteral("PushButtSymAxeH"), QStringLiteral("PushButtRotG"),
                                 QStringLiteral("PushButtRotC"), PushButtRotD };
const QString ChBoxCartCadr = QStringLiteral("ChBoxCartCadr");

// Places dropping the fraction, as the designed layout's arithmetic does.
int centredLeft(const QRect &inside, int width)
{
    // Truncates toward zero: inside at left 20, width 832, and width 101 give 731 / 2 + 20 =
    // 385.5, so 385.
    return int((inside.width() - width) / 2.0 + inside.left());
}

int sign(int v)
{
    // -1, 0 or 1 by the sign of v.
    return (v > 0) - (v < 0);
}

} // namespace

const QStringList &PlacedControls()
{
    // Every control whose rect LayOut may change: the single controls first, then the three groups
    // without repeats; built once.
    static const QStringList names = [] {
        QStringList n { CanvC1, CanvC2, LabJeu, TxtAreaC1, PopMenuTypFichC1, PopMenuTypFichC2, LabDpi1, LabDpi2,
                        PushButtCrop, CanvSelColFdImg };
        for (const QStringList *group : { &HeightColumn, &WidthRow, &ToolRow })
            for (const QString &name : *group)
                if (!n.contains(name))
                    n.append(name);
        return n;
    }();
    return names;
}

const QStringList &ShownControls()
{
    // The controls LayOut's third block gives a visibility to.
    static const QStringList names = PairOnly + QStringList { ChBoxCartCadr, PushButtCrop, TxtAreaC1 } + PictureTools;
    return names;
}

void Record(Memory &memory, const Rects &now)
{
    // laidOut false makes the next LayOut redo every block, whatever DerInd holds.
    memory.DerInd = 1;
    memory.DefCanv = now.value(CanvC1);
    memory.DefTxtArea = now.value(TxtAreaC1);
    // The designed vertical gap between the width-row and tool-row buttons: tops 430 and 400 give
    // 30.
    memory.ADecY = now.value(PushButtAdjWImgC1).top() - now.value(PushButtCentrImgC1).top();
    memory.recorded = true;
    memory.laidOut = false;
}

Blocks BlocksFor(const Memory &memory, int r)
{
    const bool first = !memory.laidOut;
    Blocks b;
    // Each block is needed when r and the last row differ on one test: last row 3 and r 4 redo
    // nothing; last row 3 and r 2 redo only c; last row 0 and r 1 redo all three.
    b.a = first || (memory.DerInd == 1) != (r == 1);
    b.b = first || (memory.DerInd == 0) != (r == 0);
    b.c = b.a || b.b || (memory.DerInd == 2) != (r == 2);
    return b;
}

Plan LayOut(const Memory &memory, int r, const Rects &now, const TextProps &text)
{
    Plan plan;
    plan.blocks = BlocksFor(memory, r);
    Rects g = now; // the geometry as it will be
    // Every entry made now: references into g then stay valid while it is changed.
    for (const QString &name : PlacedControls())
        g[name];

    if (plan.blocks.a) {
        // Copied before the change, to measure how far the canvas's edges move.
        const QRect oldCanvas = g.value(CanvC1);
        QRect &pop1 = g[PopMenuTypFichC1];
        QRect &lab1 = g[LabDpi1];
        if (r == 1) {
            // Row 1 takes an 832 by 600 canvas at x 20, 30 below the game label's top; the first
            // type popup sits 10 right of the rotate button and its dpi label under it.
            g[CanvC1] = QRect(20, g.value(LabJeu).top() + 30, 832, 600);
            const QRect rotD = g.value(PushButtRotD);
            pop1.moveLeft(rotD.left() + rotD.width() + 10);
            lab1.moveTo(pop1.left() + 6, pop1.top() + 18);
        } else {
            g[CanvC1] = memory.DefCanv;
            pop1.moveLeft(centredLeft(g.value(CanvC1), pop1.width()));
            lab1.moveTo(pop1.left() + pop1.width() + 4, pop1.top());
            QRect &pop2 = g[PopMenuTypFichC2];
            pop2.moveLeft(centredLeft(g.value(CanvC2), pop2.width()));
            g[LabDpi2].moveLeft(pop2.left() + pop2.width() + 4);
        }
        const QRect canvas = g.value(CanvC1);
        // The move of the right edge: a canvas at 20 with width 400 growing to 832 gives 852 - 420
        // = 432.
        const int dx = (canvas.width() + canvas.left()) - (oldCanvas.width() + oldCanvas.left());
        const int dy = (canvas.height() + canvas.top()) - (oldCanvas.height() + oldCanvas.top());
        for (const QString &name : HeightColumn)
            g[name].translate(dx, 0);
        for (const QString &name : WidthRow)
            g[name].translate(dx, dy);
        // The designed gap is added in dy's direction: dy 200 and a gap of 30 give 230, dy -200
        // gives -230, dy 0 gives 0.
        const int a = dy + sign(dy) * memory.ADecY;
        for (const QString &name : ToolRow)
            g[name].translate(0, a);

        QRect &crop = g[PushButtCrop];
        if (r == 1) {
            const QRect adjH = g.value(PushButtAdjHImgC1);
            // Centred on the height button: its left 900 and width 40 with a crop width of 60 give
            // 900 + 20 - 30 = 890.
            crop.moveLeft(int(adjH.width() / 2.0 + adjH.left() - crop.width() / 2.0));
        } else {
            crop.moveLeft(g.value(PushButtCentrImgC1).left());
        }
        const QRect button = g.value(PushButtSelColFdImg);
        // The colour swatch sits inside its button: a button at 100, 50 sized 30 by 20 gives 104,
        // 54 sized 22 by 14.
        g[CanvSelColFdImg] = QRect(button.left() + 4, button.top() + 4, button.width() - 8, button.height() - 6);
    }

    if (plan.blocks.b) {
        if (r == 0) {
            // Row 0 has a 600 by 600 text area with a fixed 14-point black style.
            g[TxtAreaC1] = QRect(20, g.value(LabJeu).top() + 30, 600, 600);
            plan.textStyle = TextAreaStyle { 14, Qt::black };
        } else {
            g[TxtAreaC1] = memory.DefTxtArea;
            // A size that is not on (0, or negative: manual size off) shows the default size.
            plan.textStyle = TextAreaStyle { text.format.drawnSize(text.defaultSize),
                                             text.format.colourInUse() ? text.format.colour : QColor(Qt::black) };
        }
    }

    if (plan.blocks.c) {
        for (const QString &name : PairOnly)
            plan.visible.insert(name, r >= FirstPairRow);
        plan.visible.insert(ChBoxCartCadr, r > 1);
        plan.visible.insert(PushButtCrop, r != 0);
        plan.visible.insert(TxtAreaC1, r == 0);
        for (const QString &name : PictureTools)
            plan.visible.insert(name, r != 0);
    }

    for (auto it = g.cbegin(); it != g.cend(); ++it) {
        // value() gives an empty rect for a name not in now, so an entry made above and never
        // moved is left out.
        if (now.value(it.key()) != it.value())
            plan.geometry.insert(it.key(), it.value());
    }
    return plan;
}

void Done(Memory &memory, int r)
{
    // Must follow the applying of the plan: the next BlocksFor compares its row with this one.
    memory.DerInd = r;
    memory.laidOut = true;
}

} // namespace CardAreaLayout
