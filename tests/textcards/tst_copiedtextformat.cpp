// The copied text format as plain values: the six fields a copy stores from the
// cards on screen, the header fields and their alerts, and reading a field back.
#include "textcards/CopiedTextFormat.h"
#include "textcards/TextCardHeader.h"

#include <QTest>

using CopiedTextFormat::Card1Tools;
using Card1 = std::optional<Card1Tools>;
using Card2 = std::optional<QString>;
// Lets the optional card values be data-table columns, since QTest::addColumn needs a registered
// metatype for each column type.
Q_DECLARE_METATYPE(Card1)
Q_DECLARE_METATYPE(Card2)

namespace {

// Alpha zero: the rows below expect such a colour to be copied with FF as its last two digits,
// against 00 for opaque red.
const QColor NoColour(0, 0, 0, 0);
const QColor Red(255, 0, 0);

// Card 1's tools on a pair row, with the header line they make.
Card1 tools(const QString &field, bool manual, bool centred, bool title, const QColor &colour, int size)
{
    // Size, centred, title, colour, the same order the braced rows further down use.
    const TextCardFormat format { size, centred, title, colour };
    // Row 3 with an empty text gives the header line alone. Field 5 is that line without its line
    // end, or "#" when the format writes no header.
    return Card1Tools { field, manual, format, FaireFtext(3, QString(), format) };
}

} // namespace

class TestCopiedTextFormat : public QObject
{
    Q_OBJECT

private slots:
    void copy_data()
    {
        QTest::addColumn<Card1>("card1");
        QTest::addColumn<Card2>("card2");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("alerts");

        const QStringList none;
        // Field 1 is the size field's text with "-" put in front when manual is off, so "10"
        // becomes "-10" and an empty field becomes "-".
        QTest::newRow("card 1 only, default format: field 5 is #")
            << tools("10", false, false, true, NoColour, -10) << Card2() << "-10\tFalse\tTrue\t&c000000FF\t#\t" << none;
        QTest::newRow("centred, no title, 14, red in use")
            << tools("14", true, true, false, Red, 14) << Card2()
            << QStringLiteral("14\tTrue\tFalse\t&cFF000000\t#14ch\u00A7n&cFF0000\t") << none;
        QTest::newRow("a colour not in use keeps its own digits")
            << tools("12", true, false, true, QColor(0, 0, 255, 0), 12) << Card2()
            << "12\tFalse\tTrue\t&c0000FFFF\t#12\t" << none;
        // Card 2 is stored with its final line end dropped, and an empty card 2 is stored as "#".
        QTest::newRow("card 2 only: fields 1 to 5 empty") << Card1() << Card2("#12\n") << "\t\t\t\t\t#12" << none;
        QTest::newRow("card 2 in the default format") << Card1() << Card2("") << "\t\t\t\t\t#" << none;
        QTest::newRow("both") << tools("9", true, false, true, NoColour, 9) << Card2("#ch\n")
                              << "9\tFalse\tTrue\t&c000000FF\t#9\t#ch" << none;
        QTest::newRow("empty size field, manual off") << tools("", false, false, true, NoColour, 0) << Card2()
                                                      << "-\tFalse\tTrue\t&c000000FF\t#\t" << none;
        QTest::newRow("empty size field, manual on") << tools("", true, false, true, NoColour, 0) << Card2()
                                                     << "\tFalse\tTrue\t&c000000FF\t#\t" << none;
        // The copyright row makes no header: "#", whatever the tools show.
        QTest::newRow("row 0") << Card1(Card1Tools { "14", true, { 14, true, false, Red }, FaireFtext(0, "", 14, true, false, Red) })
                               << Card2() << "14\tTrue\tFalse\t&cFF000000\t#\t" << none;
        // With neither card, the six empty fields are still the value and the alert is raised
        // alongside it.
        QTest::newRow("no text card: stored, alerted") << Card1() << Card2() << "\t\t\t\t\t"
                                                       << QStringList { "This menu should not be active !" };
        // A header lacking its line end is stored as "#" on each card, with one alert per card.
        QTest::newRow("a header without line end")
            << Card1(Card1Tools { "12", true, { 12, false, true, NoColour }, "#12" }) << Card2("x\n")
            << "12\tFalse\tTrue\t&c000000FF\t#\t#"
            << QStringList { "FormCtext1 should have two lines and begin with '#' if not empty !",
                             "FormCtext2 should have two lines and begin with '#' if not empty !" };
        // The Tab in the size field is copied as it is, so the value splits into seven fields. The
        // value is kept, and the alert quotes it with the count.
        QTest::newRow("a Tab in the size field: seven fields")
            << Card1(Card1Tools { "1\t2", true, { 0, false, true, NoColour }, "" }) << Card2()
            << "1\t2\tFalse\tTrue\t&c000000FF\t#\t"
            << QStringList { "'1\t2\tFalse\tTrue\t&c000000FF\t#\t'\n \nNb elts : 7" };
    }

    void copy()
    {
        QFETCH(Card1, card1);
        QFETCH(Card2, card2);
        const CopiedTextFormat::Copy c = CopiedTextFormat::Make(card1, card2);
        QTEST(c.value, "value");
        QTEST(c.alerts, "alerts");
    }

    void field_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("field");

        // Field numbers start at 1, and each field is the text between two Tabs.
        QTest::newRow("first") << "-12\tTrue\tFalse\t&c000000FF\t#\t#ch" << 1 << "-12";
        QTest::newRow("fifth") << "-12\tTrue\tFalse\t&c000000FF\t#\t#ch" << 5 << "#";
        QTest::newRow("sixth") << "-12\tTrue\tFalse\t&c000000FF\t#\t#ch" << 6 << "#ch";
        QTest::newRow("start value") << "\t\t\t\t\t" << 5 << "";
        // Zero, a number past the last field and an empty field all read back as an empty string.
        QTest::newRow("past the last Tab") << "a\tb" << 5 << "";
        QTest::newRow("before the first") << "a\tb" << 0 << "";
    }

    void field()
    {
        QFETCH(QString, copied);
        QFETCH(int, n);
        QTEST(CopiedTextFormat::Field(copied, n), "field");
    }
};

QTEST_GUILESS_MAIN(TestCopiedTextFormat)
#include "tst_copiedtextformat.moc"
