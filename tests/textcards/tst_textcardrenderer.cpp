/*
 * Checks the text-card renderer by rendering card content with FaireCtext and measuring its ink
 * against the blank card of the same scale, row by row or column by column. The helpers in the
 * anonymous namespace render at the default size. referenceRender rebuilds each card from a
 * complete Qt text layout, so sameAsFullLayout can require pixel equality with the renderer. Each
 * data-driven slot has a _data method that fills rows for the slot of the same name to fetch. The
 * other slots compare bands of inked rows, their ink sums, and first and last inked positions
 * across scales and formats.
 */
#include "textcards/CardTextFont.h"
#include "textcards/TextCardRenderer.h"
#include "util/AppResources.h"

#include "TextCardInk.h"

#include "textcards/TextCardLayout.h"

#include <QPainter>
#include <QTest>
#include <QTextLayout>

using namespace TextCardInk;

namespace {

// Default text size passed to every render call; a size in the header overrides it, as
// sizeFromHeaderOrDefault checks.
constexpr int DefSize = 10;

// Only the picture of the rendering is kept; scale multiplies the pixel size, so a scale 2 card is
// 200 by 284 where scale 1 is 100 by 142.
QImage render(const QString &content, int scale = 1, int defaultSize = DefSize)
{
    return FaireCtext(content, defaultSize, scale).picture;
}

// Empty content draws no text, so this picture is the background that every ink measurement is
// taken against.
QImage blank(int scale)
{
    return render(QString(), scale);
}

// Ink per pixel row measured against the blank card of the same scale; the two images must share
// the scale or their rows would not line up.
QList<qint64> rows(const QString &content, int scale = 1)
{
    return PerRow(render(content, scale), blank(scale));
}

// The renderer as it was before layout stopped below the card: every line of both
// blocks laid out, twice, with Qt's own wrapping at a word boundary or anywhere.
qreal referenceBlock(const QFont &font, const QString &text, QPainter *painter, QPointF baseline)
{
    // An empty block has no height and draws nothing, so a card with no title keeps t at 0 in
    // referenceRender.
    if (text.isEmpty())
        return 0;
    QString lines = text;
    // QTextLayout breaks lines at the Unicode line separator but not at LF, so each line end is
    // swapped for one, and empty lines stay lines of their own.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal y = 0;
    // -1 means no line has been seen yet; the first line's ascent is kept so the block can be
    // drawn with its first baseline, not its top, at the given point.
    qreal firstAscent = -1;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Every line gets the card's wrap width, and lines stack with no leading: each one starts
        // at the previous line's ascent plus descent.
        line.setLineWidth(TextCardLayout::WrapWidth);
        if (firstAscent < 0)
            firstAscent = line.ascent();
        line.setPosition(QPointF(0, y));
        y += line.ascent() + line.descent();
    }
    layout.endLayout();
    // With a null painter the call only measures; referenceRender measures title and body first to
    // place them, then calls again with a painter to draw.
    if (painter) {
        painter->save();
        painter->setFont(font);
        // The layout's origin is the top of its first line, so moving up by the first ascent puts
        // the first baseline on baseline.y().
        layout.draw(painter, QPointF(baseline.x(), baseline.y() - firstAscent));
        painter->restore();
    }
    return y;
}

QImage referenceRender(const QString &content, int scale)
{
    using namespace TextCardLayout;
    // The renderer's own parse supplies format, title and body, so only layout and drawing are
    // rebuilt here; the background is the blank card of the same scale.
    const TextCardRendering parts = FaireCtext(content, DefSize, scale);
    QImage picture = FaireCtext(QString(), DefSize, scale).picture;
    QPainter painter(&picture);
    // Layout runs in unscaled card units and the painter does the scaling, so scale 1 and scale 2
    // share their line breaks.
    painter.scale(scale, scale);
    // A size that is not positive, such as the -1 that formatAndParts expects when the header
    // gives none, falls back to DefSize.
    const int size = parts.format.size > 0 ? parts.format.size : DefSize;
    // The parsed colour is used only when TextColourInUse accepts it; otherwise the text is drawn
    // black.
    painter.setPen(TextColourInUse(parts.format.colour) ? parts.format.colour : QColor(Qt::black));
    const QFont plain = CardTextFont::Font(size, false);
    const QFont bold = CardTextFont::Font(size, true);
    // Line height comes from the plain font even for the bold title, and it feeds the first
    // baseline, the title gap and the centring.
    const int h = int(CardTextFont::LineHeight(plain));
    const int y0 = FirstBaselineOffset(h);
    QString body = parts.body;
    int t = 0;
    // With a title line, the title is its own bold block; without one, a non-empty title is joined
    // back in front of the body with an LF and laid out as its first plain line.
    if (parts.format.titleLine)
        t = int(referenceBlock(bold, parts.title, nullptr, {}));
    else if (!parts.title.isEmpty())
        body = parts.title + QLatin1Char('\n') + body;
    const int b = int(referenceBlock(plain, body, nullptr, {}));
    // The title gap is added only when the body has height, so a title alone, such as "Paris", is
    // placed without it.
    if (parts.format.titleLine && b != 0)
        t = WithTitleGap(t, h);
    const int yC = CentredBaseline(t, b, h, y0);
    // Centring is used only when its baseline does not rise above the top baseline; text too tall
    // to centre stays at the top.
    const int y = parts.format.centred && yC >= TopBaseline(y0) ? yC : TopBaseline(y0);
    if (parts.format.titleLine)
        referenceBlock(bold, parts.title, &painter, QPointF(Left, y));
    // The body's first baseline lies the title block's height, gap included, below the title's
    // baseline.
    referenceBlock(plain, body, &painter, QPointF(Left, y + t));
    return picture;
}

// "x" words only: no ascenders or descenders, so lines are clean bands of ink.
const QString Xs = QStringLiteral("xxx xxxx xx xxxxx x xxxxxx xxx xx xxxx xxx xxxxx xx x xxxxxxx xx xxx xxxx x xx");

} // namespace

// Every private slot runs as a test; each _data slot fills the rows that the slot of the same name
// fetches.
class TestTextCardRenderer : public QObject
{
    Q_OBJECT
private slots:
    void pictureSizeAndResolution_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dotsPerMetre");
        QTest::newRow("scale 1") << 1 << QSize(100, 142) << 2835;
        QTest::newRow("scale 2") << 2 << QSize(200, 284) << 5669;
    }

    void pictureSizeAndResolution()
    {
        QFETCH(int, scale);
        QFETCH(QSize, size);
        QFETCH(int, dotsPerMetre);
        // Empty content and a header with title and body must give the same size, resolution and
        // alpha channel, so content never changes the card's geometry.
        for (const QString &content : {QString(), QStringLiteral("#24ch\nTitle\nBody text")}) {
            const QImage picture = render(content, scale);
            QCOMPARE(picture.size(), size);
            QCOMPARE(picture.dotsPerMeterX(), dotsPerMetre);
            QCOMPARE(picture.dotsPerMeterY(), dotsPerMetre);
            QVERIFY(picture.hasAlphaChannel());
        }
        // Empty content: the blank card of that scale alone.
        const QImage card = Fncts::GetPctDeSetImg(*CarteBlanche(), scale - 1).copy(QRect(QPoint(), size));
        QCOMPARE(blank(scale).convertToFormat(QImage::Format_ARGB32), card.convertToFormat(QImage::Format_ARGB32));
    }

    void formatAndParts_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("titleLine");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");

        // A colour with all-zero alpha stands for no colour; the header row expects size 12,
        // centring, a title line and red, all parsed from its header.
        const QColor none(0, 0, 0, 0);
        QTest::newRow("empty") << "" << -1 << false << true << none << "" << "";
        QTest::newRow("header") << "#12ch&cFF0000\nParis\nCapital\n" << 12 << true << true << QColor(255, 0, 0)
                                << "Paris" << "Capital";
        QTest::newRow("one line") << "Paris" << -1 << false << true << none << "Paris" << "";
        // The section-sign flag turns the title line off, yet the first line is still split off as
        // the title.
        QTest::newRow("parts kept without title") << QStringLiteral("#\u00A7n\nParis\nCapital") << -1 << false << false
                                                  << none << "Paris" << "Capital";
        // The body keeps a leading LF, and trailing LFs are dropped, so "A\nB\n\n\n" gives the
        // body "B".
        QTest::newRow("leading LF") << "\nBody\nmore" << -1 << false << true << none << "" << "\nBody\nmore";
        QTest::newRow("trailing LFs") << "A\nB\n\n\n" << -1 << false << true << none << "A" << "B";
        // A header on its own gives an empty title and body but still sets centring.
        QTest::newRow("header only") << "#ch" << -1 << true << true << none << "" << "";
    }

    void formatAndParts()
    {
        QFETCH(QString, content);
        // Format and parts are read at scale 1; the picture must exist even for empty content.
        const TextCardRendering r = FaireCtext(content, DefSize, 1);
        QVERIFY(!r.picture.isNull());
        QTEST(r.format.size, "size");
        QTEST(r.format.centred, "centred");
        QTEST(r.format.titleLine, "titleLine");
        QTEST(r.format.colour, "colour");
        QTEST(r.title, "title");
        QTEST(r.body, "body");
    }

    void topAlignedAndCentred_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }

    void topAlignedAndCentred()
    {
        QFETCH(int, scale);
        const QString text = QStringLiteral("Paris\nCapital of France");
        const QList<qint64> top = rows(text, scale);
        // The same text behind a centring header; the title line stays on by default.
        const QList<qint64> centred = rows("#ch\n" + text, scale);

        // Not centred: the block starts just under the top margin.
        QVERIFY(FirstInked(top) >= 8 * scale);
        // At scale 1 the first ink lies between rows 8 and 14, and all ink ends above row 50.
        QVERIFY(FirstInked(top) <= 14 * scale);
        QVERIFY(LastInked(top) < 50 * scale);
        // Centred: the same block moved down to the middle of the card.
        const int shift = FirstInked(centred) - FirstInked(top);
        QVERIFY(shift > 30 * scale);
        // First and last ink move by the same amount, so the block moves as a whole and its lines
        // are not wrapped anew.
        QCOMPARE(LastInked(centred) - LastInked(top), shift);
        const double middle = (FirstInked(centred) + LastInked(centred)) / 2.0 / scale;
        // 71 is half the 142-pixel card height at scale 1; dividing by scale compares both scales
        // in card units, within 4 units.
        QVERIFY2(qAbs(middle - 71) <= 4, qPrintable(QString::number(middle)));
    }

    void sameLayoutAtBothScales()
    {
        // Three layouts: title and body, centred wrapped x words, and size 18 with no title line.
        for (const QString &content : {QStringLiteral("Paris\nCapital of France"), "#ch\n" + Xs, "#18\u00A7n\n" + Xs}) {
            const QList<qint64> one = rows(content, 1);
            const QList<qint64> two = rows(content, 2);
            // Positions at scale 2 must be twice those at scale 1 within 2 pixels, with the same
            // number of bands, so scaling never changes line breaks.
            QVERIFY(qAbs(FirstInked(two) - 2 * FirstInked(one)) <= 2);
            QVERIFY(qAbs(LastInked(two) - 2 * LastInked(one)) <= 2);
            QCOMPARE(Bands(two).size(), Bands(one).size());
        }
    }

    void titleIsBolder()
    {
        const QString text = QStringLiteral("Mmmm mm\nMmmm mm");
        const QList<qint64> titled = rows(text);
        const QList<Band> t = Bands(titled);
        QCOMPARE(t.size(), 2);
        // The bold title line must carry over 1.3 times the ink of the identical plain line, in
        // integer arithmetic: a body sum of 1000 needs a title sum above 1300.
        QVERIFY(Sum(titled, t[0]) > Sum(titled, t[1]) * 13 / 10);

        const QList<qint64> plain = rows(QStringLiteral("#\u00A7n\n") + text);
        const QList<Band> p = Bands(plain);
        QCOMPARE(p.size(), 2);
        // Without a title line both lines are plain, and their ink must differ by less than a
        // tenth of the body line's.
        QVERIFY(qAbs(Sum(plain, p[0]) - Sum(plain, p[1])) * 10 < Sum(plain, p[1]));
        QCOMPARE(FirstInked(plain), FirstInked(titled));
        // The title gap: the body line of a titled card sits lower.
        QVERIFY(p[1].first < t[1].first);
    }

    void emptyFirstLineStartsOneLineDown()
    {
        const int one = FirstInked(rows(QStringLiteral("#\u00A7n\nBody")));
        const int plain = FirstInked(rows(QStringLiteral("#\u00A7n\n\nBody")));
        // An empty first line pushes the body down by one line, expected to be 10 to 13 pixels at
        // size 10 and scale 1.
        QVERIFY(plain - one >= 10);
        QVERIFY(plain - one <= 13);
        // With the first line a title, the empty title draws nothing but the body
        // still gets the title gap.
        const int titled = FirstInked(rows(QStringLiteral("\nBody")));
        // The titled card starts lower than the plain one by the title gap alone, at most 4
        // pixels.
        QVERIFY(titled > plain);
        QVERIFY(titled - plain <= 4);
    }

    void sizeFromHeaderOrDefault()
    {
        const auto inkHeight = [](const QList<qint64> &r) { return LastInked(r) - FirstInked(r); };
        const QImage small = render(QStringLiteral("Hello"));
        const QImage big = render(QStringLiteral("#24\nHello"));
        // The ink height, from the first to the last inked row, more than doubles from size 10 to
        // size 24.
        QVERIFY(inkHeight(PerRow(big, blank(1))) > 2 * inkHeight(PerRow(small, blank(1))));
        // Without a size in the header the default size is drawn.
        QCOMPARE(render(QStringLiteral("Hello"), 1, 24), big);
        // A size in the header wins over the default: with 9 passed as the default, size 24 is
        // still drawn.
        QCOMPARE(render(QStringLiteral("#24\nHello"), 1, 9), big);
        // format.size stays -1 when the header gives no size, even though size 24 is drawn.
        QCOMPARE(FaireCtext(QStringLiteral("Hello"), 24, 1).format.size, -1);
    }

    void colour()
    {
        // Red text: the average ink must lean red by more than 80, with green and blue within 2 of
        // each other.
        const QColor red = AverageInk(render(QStringLiteral("#&cFF0000\nHello world")), blank(1));
        QVERIFY(red.red() - red.green() > 80);
        QVERIFY(qAbs(red.green() - red.blue()) <= 2);

        // PrepCtext draws from the card's fields instead of from content; cardRow decides whether
        // the format is written as a header.
        TextCardTools card;
        card.cardRow = 3;
        card.text = QStringLiteral("Hello world");
        card.format.colour = QColor(0, 0, 255);
        const QColor blue = AverageInk(PrepCtext(card, DefSize, 1), blank(1));
        QVERIFY(blue.blue() - blue.red() > 80);
        // A colour not in use is not written, so the text is black.
        card.format.colour = QColor(0, 0, 255, 128);
        const QColor black = AverageInk(PrepCtext(card, DefSize, 1), blank(1));
        // Equal red and blue in the average ink means there is no blue tint: the text is black.
        QCOMPARE(black.red(), black.blue());
        // Rows 0..2 write no header: the default format is drawn.
        card.cardRow = 2;
        card.format.colour = QColor(0, 0, 255);
        card.format.size = 30;
        QCOMPARE(PrepCtext(card, DefSize, 1), render(QStringLiteral("Hello world")));
        card.cardRow = 3;
        // From row 3 on, the format is written, so the picture matches the same text rendered
        // behind a header with size 30 and that colour.
        QCOMPARE(PrepCtext(card, DefSize, 1), render(QStringLiteral("#30&c0000FF\nHello world")));
    }

    void tallTextStartsAtTopAndOverflows()
    {
        QString tall;
        // Twenty lines at size 10 are taller than the card.
        for (int i = 0; i < 20; ++i)
            tall += QStringLiteral("Line %1\n").arg(i);
        const QImage top = render(tall);
        // The text is too tall to centre, so the centring header gives the same picture.
        QCOMPARE(render("#ch\n" + tall), top);
        const QList<qint64> r = PerRow(top, blank(1));
        QVERIFY(FirstInked(r) <= 14);
        // Ink reaches row 141, the last row of the 142-pixel card, so the text runs off the
        // bottom.
        QCOMPARE(LastInked(r), 141);
    }

    // Laid out once and only down to below the card, yet drawn to the pixel as
    // before: texts that fit, and those that run off the card, on the lines shown.
    void sameAsFullLayout_data()
    {
        QTest::addColumn<QString>("content");
        // The long rows force the layout to stop well before the text ends; the rows starting with
        // "fits" end on the card. Every row must match referenceRender pixel for pixel.
        const QString unbroken(30000, QLatin1Char('a'));
        QTest::newRow("30,000 unbroken, title") << unbroken;
        QTest::newRow("30,000 unbroken, body centred") << QStringLiteral("#12ch\nTitre\n") + unbroken;
        QTest::newRow("30,000 unbroken, no title line") << QStringLiteral("#9\u00A7n\n") + unbroken;
        QTest::newRow("30,000 unbroken after words")
            << QStringLiteral("#14\nUn mot puis ") + QString(30000, QLatin1Char('m')) + QStringLiteral(" fin");
        QTest::newRow("unbroken runs between words")
            << QStringLiteral("#8\n") + (QString(300, QLatin1Char('w')) + QStringLiteral(" un deux-trois\n")).repeated(40);
        QTest::newRow("long words only") << QStringLiteral("#11\u00A7n\n") + Xs.repeated(200);
        QTest::newRow("long word across the first prefix")
            << QStringLiteral("#7\u00A7n\n") + QStringLiteral("mot ").repeated(480) + QString(400, QLatin1Char('z'))
                   + QStringLiteral(" fin ").repeated(2000);
        QTest::newRow("narrow characters") << QStringLiteral("#6\n") + QString(30000, QLatin1Char('i'));
        QTest::newRow("wide, then narrow characters in one run")
            << QStringLiteral("#8\n") + QString(100, QLatin1Char('W')) + QString(3000, QLatin1Char('i'))
                   + QStringLiteral(" fin");
        // The digits take the script of the character after them, drawn from another
        // font, taller: so are their lines, though it lies past those shown.
        QTest::newRow("digits, then a character of another font")
            << QStringLiteral("#12\n") + QString(1500, QLatin1Char('1')) + QStringLiteral("\u4E2D")
                   + QString(1000, QLatin1Char('1'));
        QTest::newRow("combining marks") << QStringLiteral("#10\n") + QStringLiteral("e\u0301\u0302").repeated(10000);
        QTest::newRow("right to left after the prefix")
            << QStringLiteral("#9\n") + QString(3000, QLatin1Char('1')) + QStringLiteral(" \u05D0\u05D1\u05D2 ").repeated(200);
        // Numbers apart are shown in reverse order in a right-to-left paragraph, whose
        // direction comes from its first letter, past the prefix here.
        QTest::newRow("numbers, right to left after the prefix")
            << QStringLiteral("#9\n") + QStringLiteral("12 345 ").repeated(400)
                   + QStringLiteral(" \u05D0\u05D1\u05D2 ").repeated(20);
        // Adlam lies beyond U+FFFF: each letter is a surrogate pair.
        QTest::newRow("numbers, right to left beyond U+FFFF after the prefix")
            << QStringLiteral("#9\n") + QStringLiteral("12 345 ").repeated(400)
                   + QStringLiteral(" \U0001E900\U0001E901\U0001E902 ").repeated(20);
        QTest::newRow("fits, centred") << QStringLiteral("#18ch\nParis\nCapitale de la France");
        QTest::newRow("fits, wrapped word") << QStringLiteral("#20\n") + QString(40, QLatin1Char('x'));
        QTest::newRow("fits, line ends") << QStringLiteral("#14c&c00AA00\nxx\n\nxxx xx xxxx\nx");
        QTest::newRow("fits, long unbroken title") << QStringLiteral("#6ch\n") + QString(200, QLatin1Char('a'))
                                                        + QStringLiteral("\nb");
    }

    void sameAsFullLayout()
    {
        QFETCH(QString, content);
        // Both scales, because each must match the reference separately.
        for (int scale : {1, 2})
            QCOMPARE(render(content, scale), referenceRender(content, scale));
    }

    // A 30,000-character run is laid out only down to two card heights.
    void layoutStopsBelowTheCard()
    {
        // Given a stop height, WrappedText must lay out until its height passes the stop: more
        // than LayoutStop, but by no more than one line height.
        const QFont font = CardTextFont::Font(DefSize, true);
        const CardTextFont::WrappedText run(font, QString(30000, QLatin1Char('a')), TextCardLayout::WrapWidth,
                                            TextCardLayout::LayoutStop);
        QVERIFY(run.height() > TextCardLayout::LayoutStop);
        QVERIFY(run.height() <= TextCardLayout::LayoutStop + CardTextFont::LineHeight(font));
        const CardTextFont::WrappedText whole(font, QString(3000, QLatin1Char('a')), TextCardLayout::WrapWidth);
        // A tenth of the characters, laid out whole, gives more than five times the lines, so the
        // stopped run did not lay out all 30,000.
        QVERIFY(whole.lineCount() > 5 * run.lineCount());
    }

    // Wrapping at 82 points: drawing makes as many lines as measuring counts.
    void wrapsAsMeasured_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::newRow("x words 10") << Xs << 10;
        QTest::newRow("x words 11") << Xs << 11;
        QTest::newRow("x words 12") << Xs << 12;
        QTest::newRow("one long word") << QString(40, QLatin1Char('x')) << 12;
        QTest::newRow("line ends") << QStringLiteral("xx\n\nxxx xx xxxx\nx") << 14;
    }

    void wrapsAsMeasured()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        for (int scale : {1, 2}) {
            // The section-sign flag turns the title line off, so every line is drawn in the plain
            // font that the measurement uses.
            const QString content = QStringLiteral("#%1\u00A7n\n").arg(size) + text;
            const QImage card = render(content, scale);
            const QFont font = CardTextFont::Font(size, false);
            // Each doubled LF is an empty line that leaves no ink band, so it is added back to the
            // band count; "xx\n\nxxx xx xxxx\nx" has one.
            const int emptyLines = text.count(QStringLiteral("\n\n"));
            // The measured height divided by the line height, rounded, gives the number of lines
            // expected at an 82-point wrap width.
            const int lines = qRound(CardTextFont::WrappedHeight(font, text, 82) / CardTextFont::LineHeight(font));
            QCOMPARE(Bands(PerRow(card, blank(scale))).size() + emptyLines, lines);
            const QList<qint64> columns = PerColumn(card, blank(scale));
            QVERIFY(FirstInked(columns) >= 10 * scale);
            // At scale 1 the ink must stay between columns 10 and 92, which are 82 apart, the wrap
            // width.
            QVERIFY(LastInked(columns) <= 92 * scale);
        }
    }
};

// Generates the main function that runs every private slot of TestTextCardRenderer.
QTEST_MAIN(TestTextCardRenderer)
#include "tst_textcardrenderer.moc"
