// Mirroring and turning pictures, pixel by pixel against the expected place of
// every source pixel: every quarter, odd sizes, single rows and columns, pictures
// with transparency, resolutions, the progress count and the stop before a line.
#include "imaging/PictureMemory.h"
#include "imaging/PictureTurns.h"
#include "util/Fncts.h"

#include <QColorSpace>
#include <QTest>

#include <stdexcept>

namespace {

// Every pixel different, alpha included (semi-transparent and clear pixels too).
QImage noise(int w, int h, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(w, h, format);
    quint32 v = 2463534242u;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            v ^= v << 13;
            v ^= v >> 17;
            v ^= v << 5;
            quint32 p = v;
            if (format == QImage::Format_RGB32)
                p |= 0xff000000u;
            else if (format == QImage::Format_ARGB32_Premultiplied)
                p = qPremultiply(p);
            line[x] = p;
        }
    }
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(5669);
    return image;
}

quint32 at(const QImage &image, int x, int y)
{
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

// Where each source pixel goes, written out for each turn.
QImage expectedTurn(const QImage &src, int turn)
{
    const int w = src.width();
    const int h = src.height();
    QImage out(turn == 2 ? QSize(w, h) : QSize(h, w), src.format());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const quint32 p = at(src, x, y);
            QPoint to;
            if (turn == 1)
                to = QPoint(h - 1 - y, x);
            else if (turn == 2)
                to = QPoint(w - 1 - x, h - 1 - y);
            else
                to = QPoint(y, w - 1 - x);
            reinterpret_cast<quint32 *>(out.scanLine(to.y()))[to.x()] = p;
        }
    }
    return out;
}

QImage expectedFlip(const QImage &src, bool topToBottom)
{
    QImage out(src.size(), src.format());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            reinterpret_cast<quint32 *>(out.scanLine(topToBottom ? src.height() - 1 - y : y))
                [topToBottom ? x : src.width() - 1 - x] = at(src, x, y);
    return out;
}

bool samePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (at(a, x, y) != at(b, x, y))
                return false;
    return true;
}

// A watch counting into its own counter, stopping before line stopAt (-1: never).
struct Watched
{
    std::atomic<qint32> lines { -5 };
    QList<qint32> asked;
    Fncts::TurnWatch watch(qint32 stopAt)
    {
        Fncts::TurnWatch w;
        w.lines = &lines;
        w.stopBefore = [this, stopAt](qint32 line) {
            asked << line;
            return line == stopAt;
        };
        return w;
    }
};

} // namespace

class TestPictureTurns : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Fncts::ResetModuleState();
        PictureMemory::SetCeiling(-1);
    }

    // Sizes around the 4 x 4 blocks and the 16-line strips, single rows and
    // columns, each format of 32 bits.
    void turns_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("format");
        const QList<QSize> sizes { { 1, 1 }, { 1, 9 }, { 9, 1 }, { 2, 3 }, { 4, 4 }, { 5, 7 },
                                   { 17, 9 }, { 33, 21 }, { 16, 35 }, { 67, 5 }, { 3, 70 } };
        const QImage::Format formats[] = { QImage::Format_ARGB32, QImage::Format_RGB32,
                                           QImage::Format_ARGB32_Premultiplied };
        int i = 0;
        for (const QSize &s : sizes) {
            for (int turn = 1; turn <= 3; ++turn) {
                const QImage::Format f = formats[i++ % 3];
                QTest::addRow("%dx%d turn %d format %d", s.width(), s.height(), turn, int(f)) << s << turn << int(f);
            }
        }
    }

    void turns()
    {
        QFETCH(QSize, size);
        QFETCH(int, turn);
        QFETCH(int, format);
        const QImage src = noise(size.width(), size.height(), QImage::Format(format));
        const QImage before = src.copy();
        Watched w;
        const QImage out = Fncts::PivotImg(src, turn, true, w.watch(-1));
        QVERIFY(samePixels(out, expectedTurn(src, turn)));
        QVERIFY(samePixels(src, before));
        // Resolutions follow the axes.
        QCOMPARE(out.dotsPerMeterX(), turn == 2 ? 2835 : 5669);
        QCOMPARE(out.dotsPerMeterY(), turn == 2 ? 5669 : 2835);
        const qint32 lines = turn == 2 ? size.height() : size.width();
        QCOMPARE(w.lines.load(), lines);
        QCOMPARE(Fncts::PivotLines(size, turn), lines);
        // Every line was asked about, in order, before it was turned.
        QCOMPARE(w.asked.size(), lines);
        for (qint32 line = 0; line < lines; ++line)
            QCOMPARE(w.asked.at(line), line);
    }

    void mirrors_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("topToBottom");
        for (const QSize &s : { QSize(1, 1), QSize(1, 6), QSize(6, 1), QSize(7, 5), QSize(33, 18) }) {
            QTest::addRow("%dx%d top to bottom", s.width(), s.height()) << s << true;
            QTest::addRow("%dx%d left to right", s.width(), s.height()) << s << false;
        }
    }

    void mirrors()
    {
        QFETCH(QSize, size);
        QFETCH(bool, topToBottom);
        const QImage src = noise(size.width(), size.height());
        const QImage out = Fncts::FlipImg(src, topToBottom);
        QVERIFY(samePixels(out, expectedFlip(src, topToBottom)));
        QCOMPARE(out.dotsPerMeterX(), 2835);
        QCOMPARE(out.dotsPerMeterY(), 5669);
        QVERIFY(samePixels(Fncts::FlipImg(out, topToBottom), src));
    }

    // Going round gives the starting picture back; the corners land where the
    // turns put them.
    void roundTrips()
    {
        const QImage src = noise(37, 23);
        const auto turn = [](const QImage &i, int t) { return Fncts::PivotImg(i, t, false); };
        QVERIFY(samePixels(turn(turn(src, 1), 3), src));
        QVERIFY(samePixels(turn(turn(src, 2), 2), src));
        QVERIFY(samePixels(turn(turn(turn(turn(src, 1), 1), 1), 1), src));
        QVERIFY(samePixels(turn(turn(src, 1), 1), turn(src, 2)));

        const QImage one = turn(src, 1);
        const QImage three = turn(src, 3);
        const QImage two = turn(src, 2);
        QCOMPARE(at(one, one.width() - 1, 0), at(src, 0, 0));
        QCOMPARE(at(three, 0, three.height() - 1), at(src, 0, 0));
        QCOMPARE(at(two, two.width() - 1, two.height() - 1), at(src, 0, 0));
    }

    // A picture of another depth is turned as 32-bit pixels of the same colours and
    // transparency; its colour space stays.
    void otherFormats()
    {
        QImage indexed(5, 3, QImage::Format_Indexed8);
        indexed.setColorTable({ qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128), qRgba(0, 0, 0, 0) });
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                indexed.setPixel(x, y, (x + y) % 3);
        const QImage out = Fncts::PivotImg(indexed, 1, false);
        QCOMPARE(out.format(), QImage::Format_ARGB32);
        QCOMPARE(out.size(), QSize(3, 5));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(out.pixel(2 - y, x), indexed.pixel(x, y));

        QImage rgb = noise(4, 6, QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888);
        rgb.setColorSpace(QColorSpace::DisplayP3);
        const QImage flipped = Fncts::FlipImg(rgb, false);
        QCOMPARE(flipped.format(), QImage::Format_RGB32);
        QCOMPARE(flipped.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
        QCOMPARE(flipped.pixel(0, 0), rgb.pixel(3, 0));
    }

    void badTurnCodes_data()
    {
        QTest::addColumn<int>("turn");
        QTest::newRow("0") << 0;
        QTest::newRow("4") << 4;
        QTest::newRow("-1") << -1;
    }

    void badTurnCodes()
    {
        QFETCH(int, turn);
        Fncts::FnctsPivImgNbre = 77;
        QVERIFY(Fncts::PivotImg(noise(4, 3), turn, true).isNull());
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 77);
        QCOMPARE(Fncts::PivotLines(QSize(4, 3), turn), 0);
    }

    // A stop before line k drops the picture with k lines done, wherever k falls in
    // a strip; nothing is asked after the stop.
    void stopBeforeLine_data()
    {
        QTest::addColumn<int>("turn");
        QTest::addColumn<int>("k");
        for (int turn : { 1, 2, 3 })
            for (int k : { 0, 1, 5, 15, 16, 17, 39 })
                QTest::addRow("turn %d line %d", turn, k) << turn << k;
    }

    void stopBeforeLine()
    {
        QFETCH(int, turn);
        QFETCH(int, k);
        Watched w;
        QVERIFY(Fncts::PivotImg(noise(40, 40), turn, true, w.watch(k)).isNull());
        QCOMPARE(w.lines.load(), k);
        QCOMPARE(w.asked.last(), k);
    }

    // The module's flags: a stop already set gives no picture and 0 lines; a call
    // that is not stoppable ignores it and counts every line.
    void moduleStopFlag()
    {
        const QImage src = noise(30, 20);
        Fncts::ArretUrg = true;
        Fncts::FnctsPivImgNbre = 9;
        QVERIFY(Fncts::PivotImg(src, 1, true).isNull());
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 0);

        QVERIFY(samePixels(Fncts::PivotImg(src, 1, false), expectedTurn(src, 1)));
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 30);
        QVERIFY(samePixels(Fncts::PivotImg(src, 2, false), expectedTurn(src, 2)));
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 20);

        Fncts::ArretUrg = false;
        QVERIFY(!Fncts::PivotImg(src, 3, true).isNull());
    }

    // No memory for the result, or no source: the failure reaches the caller and
    // no picture comes back.
    void failures()
    {
        const QImage src = noise(30, 20);
        PictureMemory::SetCeiling(30 * 20 * 4 - 1);
        Watched w;
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, Fncts::PivotImg(src, 1, true, w.watch(-1)));
        QVERIFY(w.asked.isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, Fncts::FlipImg(src, true));
        PictureMemory::SetCeiling(-1);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Fncts::PivotImg(QImage(), 1, true));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Fncts::FlipImg(QImage(), false));
    }
};

QTEST_GUILESS_MAIN(TestPictureTurns)
#include "tst_pictureturns.moc"
