// A card's shown picture: a ready picture passes through; a source stretched to a
// size gives any part of itself exactly as the whole would have it, keeps the
// source's pixels at 100 %, averages rather than skips pixels when it shrinks,
// carries the source's resolution and draws where a painter asks.
#include "CardFileFixtures.h"

#include "imaging/PictureMemory.h"
#include "imaging/ShownPicture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

using CardFileFixtures::Detailed;

class TestShownPicture : public QObject
{
    Q_OBJECT

private slots:
    void readyPicture()
    {
        const QImage source = Detailed(30, 20, 144);
        const ShownPicture p(source);
        QVERIFY(!p.isStretched());
        QCOMPARE(p.size(), QSize(30, 20));
        QCOMPARE(p.image(), source);
        QCOMPARE(p.copy(QRect(-5, 3, 10, 10)), source.copy(QRect(-5, 3, 10, 10)));
        QCOMPARE(p.dotsPerMeterX(), 5669);
        QVERIFY(ShownPicture(QImage()).isNull());
        QVERIFY(ShownPicture().image().isNull());
    }

    // Any part is exactly that part of the whole: the canvas, the saved card and
    // the whole picture never disagree about a pixel.
    void partsAreTheWhole_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("shrunk to 10 %") << QSize(400, 300) << QSize(40, 30);
        QTest::newRow("shrunk to 37 %") << QSize(400, 300) << QSize(148, 111);
        QTest::newRow("100 %") << QSize(120, 90) << QSize(120, 90);
        QTest::newRow("grown to 300 %") << QSize(60, 40) << QSize(180, 120);
        QTest::newRow("wider, lower") << QSize(90, 120) << QSize(200, 31);
        QTest::newRow("one pixel wide") << QSize(1, 50) << QSize(5, 250);
        // Large enough to be made on several threads at once.
        QTest::newRow("large, grown") << QSize(1500, 1100) << QSize(1900, 1300);
    }

    void partsAreTheWhole()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, size);
        const ShownPicture p = ShownPicture::stretched(Detailed(source.width(), source.height(), 144), size);
        QVERIFY(p.isStretched());
        const QImage whole = p.image();
        QCOMPARE(whole.size(), size);
        QCOMPARE(whole.dotsPerMeterX(), 5669);
        QRandomGenerator random(7);
        for (int i = 0; i < 25; ++i) {
            const int x = random.bounded(-10, size.width());
            const int y = random.bounded(-10, size.height());
            const QRect part(x, y, random.bounded(1, size.width() + 20), random.bounded(1, size.height() + 20));
            QCOMPARE(p.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     whole.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // Each level is its base's box means (the source's for levels 1 to 4, level
    // 4's for 5 to 8), boxes cut short at the edges averaged over what they hold,
    // whether its rows are made all at once, on several threads, a few at a time
    // as draws need them, or ahead on a worker while draws take some of them.
    void levelsAreBoxMeans()
    {
        QImage source(1783, 1291, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator random(11);
        for (int y = 0; y < source.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(source.scanLine(y));
            for (int x = 0; x < source.width(); ++x) {
                const int a = random.bounded(256);
                line[x] = qRgba(random.bounded(a + 1), random.bounded(a + 1), random.bounded(a + 1), a);
            }
        }
        const auto boxMeans = [](const QImage &from, int shift) {
            const int f = 1 << shift;
            QImage to((from.width() + f - 1) / f, (from.height() + f - 1) / f, QImage::Format_ARGB32_Premultiplied);
            for (int oy = 0; oy < to.height(); ++oy) {
                for (int ox = 0; ox < to.width(); ++ox) {
                    int sum[4] = {};
                    int count = 0;
                    for (int y = oy * f; y < std::min(from.height(), (oy + 1) * f); ++y) {
                        for (int x = ox * f; x < std::min(from.width(), (ox + 1) * f); ++x) {
                            const QRgb p = from.pixel(x, y);
                            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
                            ++count;
                        }
                    }
                    const auto mean = [&](int c) { return (sum[c] + count / 2) / count; };
                    reinterpret_cast<quint32 *>(to.scanLine(oy))[ox] = qRgba(mean(0), mean(1), mean(2), mean(3));
                }
            }
            return to;
        };
        QList<QImage> expected { source };
        for (int k = 1; k <= 6; ++k)
            expected << boxMeans(expected.at(k <= 4 ? 0 : 4), k <= 4 ? k : k - 4);

        const PictureLevels whole(source);
        const PictureLevels inPieces(source);
        // Made on a worker once asked, a draw taking rows meanwhile.
        const PictureLevels ahead(source);
        ahead.makeAhead();
        const PictureLevels drawnAhead(source);
        drawnAhead.makeAhead();
        for (int k = 6; k >= 1; --k) {
            const int h = expected.at(k).height();
            drawnAhead.rows(k, h / 3, h / 2);
        }
        QTRY_VERIFY(ahead.allMade());
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(whole.levelSize(k), expected.at(k).size());
            const int h = expected.at(k).height();
            inPieces.rows(k, h / 3, h / 2);
            inPieces.rows(k, h - 1, h + 5);
            QCOMPARE(whole.level(k), expected.at(k));
            QCOMPARE(inPieces.level(k), expected.at(k));
            QCOMPARE(ahead.level(k), expected.at(k));
            QCOMPARE(drawnAhead.level(k), expected.at(k));
        }
        QTRY_VERIFY(drawnAhead.allMade());
    }

    // Levels made ahead take only the memory that can be had: a level above the
    // ceiling is left out (and made when memory allows), the others are made.
    void aheadWithinTheCeiling()
    {
        const QImage source = Detailed(1100, 1000, 72);
        const PictureLevels expected(source);
        PictureMemory::SetCeiling(550 * 500 * 4 - 1); // level 1 is 550 x 500
        const PictureLevels ahead(source);
        ahead.makeAhead();
        QVERIFY(ahead.level(1).isNull());
        PictureMemory::SetCeiling(-1);
        for (int k = 2; k <= 6; ++k)
            QCOMPARE(ahead.level(k), expected.level(k));
        QCOMPARE(ahead.level(1), expected.level(1));
        QTRY_VERIFY(ahead.allMade());
    }

    void fullScaleKeepsThePixels_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("opaque") << int(QImage::Format_RGB32);
        QTest::newRow("with transparency") << int(QImage::Format_ARGB32);
    }

    void fullScaleKeepsThePixels()
    {
        QFETCH(int, format);
        QImage source = Detailed(57, 33, 144, QImage::Format(format));
        if (source.hasAlphaChannel())
            source.setPixel(3, 4, qRgba(200, 100, 50, 128));
        const QImage whole = ShownPicture::stretched(source, source.size()).image();
        QCOMPARE(whole, source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Fine stripes shrunk threefold come out an even grey, not black and white
    // stripes of their own (as taking every third pixel would give).
    void shrinkingAverages()
    {
        QImage stripes(300, 300, QImage::Format_RGB32);
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 300; ++y)
                stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QImage small = ShownPicture::stretched(stripes, QSize(100, 100)).image();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                QVERIFY2(qAbs(qRed(small.pixel(x, y)) - 128) <= 8, qPrintable(QString::number(qRed(small.pixel(x, y)))));
    }

    // A plain picture of odd sides stays plain however much it shrinks: the boxes
    // cut short at its edges are averaged over what they hold.
    void plainStaysPlain_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("to a third") << QSize(111, 72);
        QTest::newRow("to a twentieth") << QSize(17, 11);
        QTest::newRow("to a fortieth") << QSize(8, 5);
        QTest::newRow("to one pixel") << QSize(1, 1);
    }

    void plainStaysPlain()
    {
        QFETCH(QSize, size);
        QImage plain(333, 217, QImage::Format_ARGB32_Premultiplied);
        plain.fill(QColor(90, 140, 30, 200));
        const QImage small = ShownPicture::stretched(plain, size).image();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(small.pixel(x, y), plain.pixel(0, 0));
    }

    void growingKeepsEdgesAndPlains()
    {
        QImage two(2, 1, QImage::Format_RGB32);
        two.setPixel(0, 0, qRgb(0, 0, 0));
        two.setPixel(1, 0, qRgb(200, 200, 200));
        const QImage grown = ShownPicture::stretched(two, QSize(8, 3)).image();
        // The outer quarters repeat the edge pixels; the middle blends them in order.
        QCOMPARE(qRed(grown.pixel(0, 1)), 0);
        QCOMPARE(qRed(grown.pixel(1, 1)), 0);
        QCOMPARE(qRed(grown.pixel(6, 2)), 200);
        QCOMPARE(qRed(grown.pixel(7, 0)), 200);
        for (int x = 1; x < 8; ++x)
            QVERIFY(qRed(grown.pixel(x, 0)) >= qRed(grown.pixel(x - 1, 0)));
    }

    void emptyAndShared()
    {
        const QImage source = Detailed(40, 40, 144);
        QVERIFY(ShownPicture::stretched(source, QSize(0, 10)).isNull());
        QVERIFY(ShownPicture::stretched(QImage(), QSize(10, 10)).isNull());
        // A picture made from an earlier one of the same source is the same as a fresh one.
        const ShownPicture first = ShownPicture::stretched(source, QSize(7, 7));
        QVERIFY(!first.image().isNull());
        QCOMPARE(ShownPicture::stretched(source, QSize(13, 9), first).image(),
                 ShownPicture::stretched(source, QSize(13, 9)).image());
        // A changed source is not taken for the one before.
        QImage changed = source;
        changed.setPixel(0, 0, qRgb(1, 2, 3));
        QCOMPARE(ShownPicture::stretched(changed, QSize(40, 40), first).image().pixel(0, 0), qRgb(1, 2, 3));
    }

    // A loaded picture is shown as it is; once drawn, its levels are made ahead,
    // and the first picture stretched from it takes them over, the same as one
    // made afresh.
    void loadedPicture()
    {
        const QImage source = Detailed(1100, 1000, 144);
        const ShownPicture loaded = ShownPicture::loaded(source);
        QVERIFY(!loaded.isStretched());
        QCOMPARE(loaded.image(), source);
        QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter g(&canvas);
            QVERIFY(loaded.draw(g, QRect(QPoint(0, 0), source.size()), canvas.rect()));
        }
        QCOMPARE(canvas, source.copy(0, 0, 100, 100).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(ShownPicture::stretched(source, QSize(430, 391), loaded).image(),
                 ShownPicture::stretched(source, QSize(430, 391)).image());
        QVERIFY(ShownPicture::loaded(QImage()).isNull());
    }

    // Drawn into a target at one pixel a point, a picture of the target's size lands
    // pixel for pixel; at two pixels a point it fills the same points.
    void drawing_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

    void drawing()
    {
        QFETCH(qreal, ratio);
        const ShownPicture p = ShownPicture::stretched(Detailed(300, 200, 144), QSize(60, 40));
        QImage canvas(int(50 * ratio), int(50 * ratio), QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::white);
        const QRect target(-10, 20, 60, 40); // partly off the canvas
        {
            QPainter g(&canvas);
            QVERIFY(p.prepare(target, QRect(0, 0, 50, 50), ratio));
            QVERIFY(p.draw(g, target, QRect(0, 0, 50, 50)));
        }
        if (ratio == 1.0) {
            QCOMPARE(canvas.copy(0, 20, 50, 30), p.copy(QRect(10, 0, 50, 30)));
            QCOMPARE(canvas.pixel(5, 19), qRgb(255, 255, 255));
        } else {
            // White above the target, the picture from its top edge down.
            QCOMPARE(canvas.pixel(20, 39), qRgb(255, 255, 255));
            QVERIFY(canvas.pixel(20, 40) != qRgb(255, 255, 255) || canvas.pixel(21, 41) != qRgb(255, 255, 255));
            QCOMPARE(canvas.pixel(99, 99), ShownPicture::stretched(Detailed(300, 200, 144), QSize(120, 80))
                                               .copy(QRect(119, 59, 1, 1))
                                               .pixel(0, 0));
        }
    }
};

QTEST_GUILESS_MAIN(TestShownPicture)
#include "tst_shownpicture.moc"
