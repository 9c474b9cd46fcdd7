// The paint of a card canvas, checked on rendered pictures: the background, the
// picture at its centre and factor, the backdrop behind it at one backdrop pixel
// a card pixel, the blank card of the edit mode, the frame on or off, an empty
// slot, a card without a picture or without a factor; the colour swatch.
#include "imaging/CardCanvasPaint.h"
#include "imaging/ShownPicture.h"

#include <QPainter>
#include <QTest>

namespace {

// The colours all differ from one another and from the magenta prefill, so whereIs can find each
// one alone.
const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(220, 0, 0);
const QRgb Green = qRgb(0, 180, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Blue = qRgb(0, 0, 230);

QImage plain(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// A frame: a one-pixel black border, clear inside.
QImage frame()
{
    // The frame is the canvas's size, so its border lands on the canvas's outermost pixels.
    QImage f = plain(100, 142, qRgba(0, 0, 0, 0));
    QPainter g(&f);
    g.setPen(QColor(Black));
    g.drawRect(0, 0, 99, 141);
    return f;
}

QImage render(const CardCanvas &c)
{
    QImage out(c.size, QImage::Format_RGB32);
    // Magenta marks pixels the paint never reached.
    out.fill(Qt::magenta);
    QPainter g(&out);
    PaintCardCanvas(g, c);
    return out;
}

// The bounding box of the pixels of colour.
QRect whereIs(const QImage &image, QRgb colour)
{
    // The union of one-pixel rects gives the bounding box, or an empty QRect when no pixel
    // matches.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The canvas is 100 × 142 on white, with a card present.
CardCanvas card(const ShownPicture *picture, int factor, QPoint centre)
{
    CardCanvas c;
    c.size = QSize(100, 142);
    c.background = QColor(White);
    c.hasCard = true;
    c.picture = picture;
    c.factor = factor;
    c.centre = centre;
    return c;
}

} // namespace

class TestCardCanvasPaint : public QObject
{
    Q_OBJECT

private slots:
    void pictureAtItsCentre_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QRect>("shown");
        // The picture's size divided by the factor is centred on centre: 20 × 10 around (50, 71)
        // gives (40, 66).
        QTest::newRow("@1x at the middle") << QSize(20, 10) << 1 << QPoint(50, 71) << QRect(40, 66, 20, 10);
        QTest::newRow("@2x: half as large") << QSize(40, 20) << 2 << QPoint(50, 71) << QRect(40, 66, 20, 10);
        QTest::newRow("@2x card covering the canvas") << QSize(200, 284) << 2 << QPoint(50, 71)
                                                      << QRect(0, 0, 100, 142);
        // A 100 × 142 picture centred at (0, 0) starts at (−50, −71), so only its bottom-right
        // quarter shows.
        QTest::newRow("clipped at the top-left corner") << QSize(100, 142) << 1 << QPoint(0, 0)
                                                        << QRect(0, 0, 50, 71);
    }

    void pictureAtItsCentre()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, factor);
        QFETCH(QPoint, centre);
        QFETCH(QRect, shown);
        const ShownPicture ready(plain(pixels.width(), pixels.height(), Red));
        // A small picture stretched to the same pixel size must paint exactly like one already
        // that size.
        const ShownPicture stretched = ShownPicture::stretched(plain(7, 3, Red), pixels);
        for (const ShownPicture *p : { &ready, &stretched }) {
            const QImage out = render(card(p, factor, centre));
            QCOMPARE(whereIs(out, Red), shown);
            QCOMPARE(whereIs(out, qRgb(255, 0, 255)), QRect()); // the whole canvas painted
            // When the picture does not cover the canvas, the far corner must show the background.
            if (shown != QRect(0, 0, 100, 142))
                QCOMPARE(out.pixel(99, 141), White);
        }
    }

    // The backdrop lies under the picture, its top-left corner at the card's own
    // pixel scale: at @2x the canvas shows 200 x 284 backdrop pixels.
    void backdropBehind_data()
    {
        QTest::addColumn<int>("factor");
        QTest::newRow("@1x") << 1;
        QTest::newRow("@2x") << 2;
    }

    void backdropBehind()
    {
        QFETCH(int, factor);
        QImage backdrop = plain(400, 400, Blue);
        // The green area is exactly the card's size in backdrop pixels at this factor, and blue
        // lies beyond it. So finding no blue proves the backdrop is drawn from its top-left at the
        // factor's scale.
        QPainter(&backdrop).fillRect(QRect(0, 0, 100 * factor, 142 * factor), QColor(Green));
        const ShownPicture picture(plain(20 * factor, 10 * factor, Red));
        CardCanvas c = card(&picture, factor, QPoint(50, 71));
        c.backdrop = &backdrop;
        const QImage out = render(c);
        QCOMPARE(whereIs(out, Red), QRect(40, 66, 20, 10));
        QCOMPARE(out.pixel(0, 0), Green);
        QCOMPARE(out.pixel(99, 141), Green);
        QCOMPARE(whereIs(out, Blue), QRect());
    }

    void frameOnAndOff()
    {
        const QImage f = frame();
        const ShownPicture picture(plain(200, 284, Red));
        CardCanvas c = card(&picture, 2, QPoint(50, 71));
        // Without a frame, the covering picture reaches the corner.
        QCOMPARE(render(c).pixel(0, 0), Red);
        c.frame = &f;
        const QImage framed = render(c);
        QCOMPARE(framed.pixel(0, 0), Black);
        QCOMPARE(framed.pixel(99, 141), Black);
        QCOMPARE(framed.pixel(50, 71), Red);
    }

    void emptySlotShowsTheColourAlone()
    {
        const QImage f = frame();
        const QImage backdrop = plain(200, 284, Blue);
        const ShownPicture picture(plain(100, 142, Red));
        CardCanvas c = card(&picture, 1, QPoint(50, 71));
        // With no card, only the background colour is painted: no picture, backdrop or frame.
        c.hasCard = false;
        c.frame = &f;
        c.backdrop = &backdrop;
        c.background = QColor(Green);
        QCOMPARE(whereIs(render(c), Green), QRect(0, 0, 100, 142));
        QCOMPARE(whereIs(render(c), Black), QRect());
    }

    void editModeShowsTheBlankCard()
    {
        const QImage f = frame();
        const QImage blank = plain(200, 284, qRgb(250, 250, 240));
        const QImage backdrop = plain(200, 284, Blue);
        const ShownPicture picture(plain(100, 142, Red));
        CardCanvas c = card(&picture, 1, QPoint(50, 71));
        // Edit mode paints the blank card in place of the picture and the backdrop, but keeps the
        // frame on top.
        c.editMode = true;
        c.blankCard = &blank;
        c.backdrop = &backdrop;
        c.frame = &f;
        const QImage out = render(c);
        QCOMPARE(out.pixel(50, 71), qRgb(250, 250, 240));
        QCOMPARE(out.pixel(0, 0), Black);
        QCOMPARE(whereIs(out, Red), QRect());
        QCOMPARE(whereIs(out, Blue), QRect());
    }

    // A card without a picture shows the colour, the backdrop and the frame; one
    // without a factor shows neither backdrop nor picture.
    void cardWithoutPictureOrFactor()
    {
        const QImage f = frame();
        const QImage backdrop = plain(200, 284, Blue);
        const ShownPicture none;
        // A default ShownPicture has no picture, so the centre shows the backdrop under it.
        CardCanvas c = card(&none, 1, QPoint(50, 71));
        c.backdrop = &backdrop;
        c.frame = &f;
        QImage out = render(c);
        QCOMPARE(out.pixel(50, 71), Blue);
        QCOMPARE(out.pixel(0, 0), Black);

        const ShownPicture picture(plain(100, 142, Red));
        c.picture = &picture;
        // A factor of 0 leaves the background at the centre, while the frame is still drawn.
        c.factor = 0;
        out = render(c);
        QCOMPARE(out.pixel(50, 71), White);
        QCOMPARE(out.pixel(0, 0), Black);
    }

    void swatch()
    {
        QImage out(34, 17, QImage::Format_RGB32);
        {
            QPainter g(&out);
            PaintColourSwatch(g, out.size(), QColor(Red));
        }
        // The swatch has a one-pixel grey border (224, 224, 224) around the colour, which fills
        // the 32 × 15 inside.
        QCOMPARE(whereIs(out, Red), QRect(1, 1, 32, 15));
        QCOMPARE(out.pixel(0, 0), qRgb(224, 224, 224));
        QCOMPARE(out.pixel(33, 16), qRgb(224, 224, 224));
    }
};

QTEST_MAIN(TestCardCanvasPaint)
#include "tst_cardcanvaspaint.moc"
