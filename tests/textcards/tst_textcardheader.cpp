/*
 * Checks the text-card header in both directions: FaireFtext writes a header line of items in
 * front of a card's text, and LireFtext reads one back into a format and the text. A round trip
 * chains the two the way a saved file would. The data rows cover which rows get a header, which
 * values are left out, line-end conversion, and texts that themselves begin with "#". The last
 * case tests App::PositionEoF, which finds a line end according to the flags given.
 */
#include "app/App.h"
#include "textcards/TextCardHeader.h"

#include <QTest>

namespace {

// Alpha zero, which the reader rows expect for a header with no colour item.
const QColor None(0, 0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QString Paris = QStringLiteral("Paris\nCapital of France");
const QString S = QStringLiteral("\u00A7");  // the "§" of the no-title item

} // namespace

class TestTextCardHeader : public QObject
{
    Q_OBJECT
private slots:
    // In these rows the items come in the order size, then "ch" when centred, then the no-title
    // item when titleLine is false, then "&c" with six hex digits. Only rows 3 and 5 here get a
    // header.
    void writer_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("titleLine");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("content");

        QTest::newRow("all items") << 3 << Paris << 12 << true << true << Red << "#12ch&cFF0000\n" + Paris;
        QTest::newRow("size and no title") << 3 << Paris << 18 << false << false << None << "#18" + S + "n\n" + Paris;
        // With size 0, not centred, a title line and no colour, no item is written, so the text
        // comes back with no header.
        QTest::newRow("default format") << 3 << Paris << 0 << false << true << None << Paris;
        // A size of zero or below is left out even when the other items are written.
        QTest::newRow("manual size off") << 3 << Paris << -14 << true << false << QColor(0x12, 0x34, 0x56)
                                         << "#ch" + S + "n&c123456\n" + Paris;
        QTest::newRow("size alone") << 5 << Paris << 10 << false << true << None << "#10\n" + Paris;
        QTest::newRow("centred alone") << 3 << Paris << 0 << true << true << None << "#ch\n" + Paris;
        QTest::newRow("no title alone") << 3 << Paris << 0 << false << false << None << "#" + S + "n\n" + Paris;
        QTest::newRow("colour alone") << 3 << Paris << 0 << false << true << Green << "#&c00FF00\n" + Paris;
        QTest::newRow("size 6") << 3 << Paris << 6 << false << true << None << "#6\n" + Paris;
        QTest::newRow("size 144") << 3 << Paris << 144 << false << true << None << "#144\n" + Paris;
        // The writer does no range check, though the reader rows below reject 5 and 200.
        QTest::newRow("size 5 written as given") << 3 << Paris << 5 << false << true << None << "#5\n" + Paris;
        QTest::newRow("size 200 written as given") << 3 << Paris << 200 << false << true << None << "#200\n" + Paris;
        // Only a fully opaque colour is written: alpha 254 is dropped just like alpha 0.
        QTest::newRow("translucent colour not written") << 3 << Paris << 0 << false << true << QColor(255, 0, 0, 254) << Paris;
        // Rows 0, 1, 2 and -1 get the text alone, whatever the format.
        QTest::newRow("row 2 no header") << 2 << Paris << 12 << true << false << Red << Paris;
        QTest::newRow("row 0 no header") << 0 << Paris << 12 << true << false << Red << Paris;
        QTest::newRow("no row no header") << -1 << Paris << 12 << true << false << Red << Paris;
        // An empty text still gets the header line with its LF, unless the format is the default.
        QTest::newRow("empty text, header alone") << 3 << "" << 12 << true << true << None << "#12ch\n";
        QTest::newRow("empty text, default format") << 3 << "" << 0 << false << true << None << "";
        QTest::newRow("empty text, row 1") << 1 << "" << 12 << true << true << Red << "";
        // CR and CRLF become LF on every row, row 0 included, and a blank CRLF line stays a blank
        // line.
        QTest::newRow("CR line ends") << 3 << "a\rb\r" << 0 << false << true << None << "a\nb\n";
        QTest::newRow("CRLF line ends") << 3 << "a\r\nb\r\n\r\n" << 0 << false << true << None << "a\nb\n\n";
        QTest::newRow("mixed line ends") << 3 << "a\r\n\rb\n" << 0 << false << true << None << "a\n\nb\n";
        QTest::newRow("CR on row 0") << 0 << "a\rb" << 0 << false << true << None << "a\nb";
        // A text beginning with "#" always gets a header, so it reads back whole.
        QTest::newRow("# text, default format") << 3 << "#Chapter one\nText" << 0 << false << true << None
                                                << "#\n#Chapter one\nText";
        QTest::newRow("# text, with format") << 3 << "#Chapter one" << 12 << false << true << None << "#12\n#Chapter one";
        QTest::newRow("# text on row 2") << 2 << "#Chapter one" << 0 << false << true << None << "#Chapter one";
        // Line ends are converted before the check for a leading "#", so here the text starts with
        // LF and gets no header.
        QTest::newRow("# after CR") << 3 << "\r#x" << 0 << false << true << None << "\n#x";
    }

    void writer()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, centred);
        QFETCH(bool, titleLine);
        QFETCH(QColor, colour);
        QFETCH(QString, content);
        QCOMPARE(FaireFtext(row, text, size, centred, titleLine, colour), content);
    }

    // A size outside 6 to 144, or no size at all, reads as -1. The other defaults are not centred,
    // a title line, and the alpha-zero colour.
    void reader_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("titleLine");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");

        QTest::newRow("all items") << "#12ch&cFF0000\n" + Paris << 12 << true << true << Red << Paris;
        // The colour takes only the six digits after "&c". The next two are read as further items,
        // here the size 12.
        QTest::newRow("colour with 00, any order") << "#" + S + "n&c00FF0012ch\nx" << 12 << true << false << Green << "x";
        QTest::newRow("ten-digit colour then items") << "#&c00FF0000ch14\nx" << 14 << true << true << Green << "x";
        QTest::newRow("size 4") << "#4\nx" << -1 << false << true << None << "x";
        QTest::newRow("size 200") << "#200ch\nx" << -1 << true << true << None << "x";
        QTest::newRow("# alone") << "#\nx" << -1 << false << true << None << "x";
        QTest::newRow("# alone, nothing else") << "#" << -1 << false << true << None << "";
        QTest::newRow("size 6") << "#6\nx" << 6 << false << true << None << "x";
        QTest::newRow("size 144") << "#144\nx" << 144 << false << true << None << "x";
        QTest::newRow("size 5") << "#5\nx" << -1 << false << true << None << "x";
        QTest::newRow("size 145") << "#145\nx" << -1 << false << true << None << "x";
        // 65548 is 65536 + 12, so a size cut to 16 bits would give 12; the reader rejects the size
        // instead.
        QTest::newRow("size 65548 is not 12") << "#65548\nx" << -1 << false << true << None << "x";
        QTest::newRow("size past 64 bits") << "#99999999999999999999999\nx" << -1 << false << true << None << "x";
        QTest::newRow("negative size") << "#-12\nx" << -1 << false << true << None << "x";
        // The fraction is dropped: 12.9 reads as size 12.
        QTest::newRow("fraction cut") << "#12.9\nx" << 12 << false << true << None << "x";
        QTest::newRow("size alone") << "#10\nx" << 10 << false << true << None << "x";
        QTest::newRow("centred alone") << "#ch\nx" << -1 << true << true << None << "x";
        QTest::newRow("no title alone") << "#" + S + "n\nx" << -1 << false << false << None << "x";
        QTest::newRow("colour alone") << "#&c00FF00\nx" << -1 << false << true << Green << "x";
        QTest::newRow("letter case ignored") << "#CH" + S + "N&Cff0000\nx" << -1 << true << false << Red << "x";
        // The two digits after the colour run into the size, making it out of range, so the size
        // is -1 while the colour is still red.
        QTest::newRow("translucent digits join the size") << "#14&cFF000080\nx" << -1 << false << true << Red << "x";
        // Six characters after "&c" are taken even when they are not hex digits. The colour stays
        // unset, and the 12 after them becomes the size.
        QTest::newRow("invalid colour still takes 8") << "#&cGG000012\nx" << 12 << false << true << None << "x";
        QTest::newRow("invalid colour, nothing left") << "#&cGG0000\nx" << -1 << false << true << None << "x";
        QTest::newRow("short colour at the end") << "#12&cFF\nx" << 12 << false << true << None << "x";
        // Only the first "ch" counts as an item; the second is read together with the digits, and
        // that size is rejected.
        QTest::newRow("second ch joins the number") << "#chch12\nx" << -1 << true << true << None << "x";
        // Any first line that starts with "#" is parsed as a header, so "Ch" here counts as
        // centred and the line is lost from the text. The writer rows add a bare "#" line in front
        // of such texts to keep them whole.
        QTest::newRow("#Chapter is a header") << "#Chapter one\nText" << -1 << true << true << None << "Text";
        QTest::newRow("no header") << Paris << -1 << false << true << None << Paris;
        QTest::newRow("no header, # later") << "x\n#12" << -1 << false << true << None << "x\n#12";
        QTest::newRow("empty") << "" << -1 << false << true << None << "";
        QTest::newRow("LFs only") << "\n\n" << -1 << false << true << None << "";
        // Trailing LFs are dropped from the text, and content made only of LFs reads as an empty
        // text.
        QTest::newRow("trailing LFs dropped") << "#12\nParis\n\n\n" << 12 << false << true << None << "Paris";
        // A header with no LF after it leaves an empty text.
        QTest::newRow("header without LF") << "#12ch" << 12 << true << true << None << "";
        QTest::newRow("header and trailing LF only") << "#12ch\n" << 12 << true << true << None << "";
        QTest::newRow("empty first text line kept") << "#ch\n\nBody" << -1 << true << true << None << "\nBody";
    }

    void reader()
    {
        QFETCH(QString, content);
        QFETCH(int, size);
        QFETCH(bool, centred);
        QFETCH(bool, titleLine);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        const TextCardContent read = LireFtext(content);
        QCOMPARE(read.format.size, size);
        QCOMPARE(read.format.centred, centred);
        QCOMPARE(read.format.titleLine, titleLine);
        QCOMPARE(read.format.colour, colour);
        QCOMPARE(read.text, text);
    }

    // text -> content -> text, with the format, for every kind of text and format.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // what reads back (line ends made LF)
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("titleLine");
        QTest::addColumn<QColor>("colour");

        // Texts that begin with "#", some of them shaped like headers, must read back unchanged in
        // both the default format and a full format.
        const QStringList hashTexts {
            QStringLiteral("#Chapter one\nText"), QStringLiteral("#"), QStringLiteral("#12"),
            QStringLiteral("#ch") + S + QStringLiteral("n&cFF0000\nx"), QStringLiteral("##\n#"),
            QStringLiteral("# \n\nbody"),
        };
        for (const QString &t : hashTexts) {
            QTest::newRow(qPrintable(t + " default")) << t << t << 0 << false << true << None;
            QTest::newRow(qPrintable(t + " formatted")) << t << t << 18 << true << false << Red;
        }
        QTest::newRow("plain default") << Paris << Paris << 0 << false << true << None;
        QTest::newRow("plain formatted") << Paris << Paris << 144 << false << false << Green;
        QTest::newRow("CRLF") << "#a\r\nb" << "#a\nb" << 6 << true << true << None;
        QTest::newRow("empty") << "" << "" << 9 << true << true << Red;
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(int, size);
        QFETCH(bool, centred);
        QFETCH(bool, titleLine);
        QFETCH(QColor, colour);
        // As saved: the file gets a final LF.
        const QString file = FaireFtext(3, text, size, centred, titleLine, colour) + QLatin1Char('\n');
        const TextCardContent read = LireFtext(file);
        QCOMPARE(read.text, expected);
        // A size of zero or below is never written, so it reads back as -1.
        QCOMPARE(read.format.size, size > 0 ? size : -1);
        QCOMPARE(read.format.centred, centred);
        QCOMPARE(read.format.titleLine, titleLine);
        QCOMPARE(read.format.colour, colour);
    }

    void positionEoF_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("defaut");
        QTest::addColumn<bool>("lf");
        QTest::addColumn<bool>("cr");
        QTest::addColumn<int>("position");

        // With lf alone, the result is the index of the first LF, else the default. A default of 0
        // turns into -1 when nothing is found.
        QTest::newRow("first LF") << "ab\ncd\n" << 6 << true << false << 2;
        QTest::newRow("LF at 0") << "\nab" << 3 << true << false << 0;
        QTest::newRow("no LF, default 0") << "abc" << 0 << true << false << -1;
        QTest::newRow("no LF, default 5") << "abc" << 5 << true << false << 5;
        QTest::newRow("empty, default 0") << "" << 0 << true << false << -1;
        QTest::newRow("CR") << "ab\rc" << 0 << false << true << 2;
        // With cr alone only a CR counts, so the earlier LF at 1 is passed over.
        QTest::newRow("CR ignores LF") << "a\nb\rc" << 0 << false << true << 3;
        // With both flags, the CR of the CRLF pair at 3 is found, not the lone LF at 1.
        QTest::newRow("CR LF pair") << "a\nb\r\nc" << 0 << true << true << 3;
        // With neither flag, the default comes back as given, 0 included.
        QTest::newRow("neither flag") << "a\nb" << 0 << false << false << 0;
        QTest::newRow("neither flag, default") << "a\nb" << 4 << false << false << 4;
    }

    void positionEoF()
    {
        QFETCH(QString, text);
        QFETCH(int, defaut);
        QFETCH(bool, lf);
        QFETCH(bool, cr);
        QFETCH(int, position);
        QCOMPARE(App::PositionEoF(text, defaut, lf, cr), position);
    }
};

QTEST_MAIN(TestTextCardHeader)
#include "tst_textcardheader.moc"
