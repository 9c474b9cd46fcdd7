// The decisions of card 1's text tools, as plain functions: reading the size
// field, a press of the size arrows, line ends made LF with the caret kept, and
// applying a copied format.
#include "textcards/CopiedFormatCard1.h"
#include "textcards/TextLineEnds.h"
#include "textcards/TextSize.h"
#include "textcards/TextSizeTools.h"

#include <QTest>

#include <limits>
#include <QTextCursor>
#include <QTextDocument>

using Colour = CopiedFormatCard1::Colour;
// Registers the colour change type with QMetaType so it can be a QTest data column and be fetched.
Q_DECLARE_METATYPE(Colour)

class TestTextTools : public QObject
{
    Q_OBJECT

private slots:
    void sizeField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("manualOn");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("beep");

        // Sizes are clamped to 6 through 144, with a beep when the field is out of range; an
        // empty, zero or non-numeric field turns manual size off, stored as -6, with no beep.
        QTest::newRow("007: leading zeros go") << "007" << true << 7 << "7" << false;
        QTest::newRow("6 smallest") << "6" << true << 6 << "6" << false;
        QTest::newRow("144 largest") << "144" << true << 144 << "144" << false;
        QTest::newRow("5 too small") << "5" << true << 6 << "6" << true;
        QTest::newRow("145 too large") << "145" << true << 144 << "144" << true;
        QTest::newRow("999") << "999" << true << 144 << "144" << true;
        QTest::newRow("empty: manual size off at 6") << "" << true << -6 << "6" << false;
        QTest::newRow("0") << "0" << true << -6 << "6" << false;
        QTest::newRow("000") << "000" << true << -6 << "6" << false;
        QTest::newRow("not a number reads 0") << "abc" << true << -6 << "6" << false;
        // With manual size off, the size is stored negative, so 20 is stored as -20; it is still
        // clamped to 6 through 144, but with no beep.
        QTest::newRow("off: the magnitude is kept") << "20" << false << -20 << "20" << false;
        QTest::newRow("off, 0") << "0" << false << -6 << "6" << false;
        // A kept magnitude outside the limits would come back as a size no card
        // file can carry.
        QTest::newRow("off, 3 kept as 6") << "3" << false << -6 << "6" << false;
        QTest::newRow("off, 999 kept as 144") << "999" << false << -144 << "144" << false;
        // Checked before narrowing: 70000 is no 4464, 4294967302 no 6.
        QTest::newRow("70000") << "70000" << true << 144 << "144" << true;
        QTest::newRow("4294967302") << "4294967302" << true << 144 << "144" << true;
        QTest::newRow("huge, off") << "99999999999999999999" << false << -144 << "144" << false;
    }

    void sizeField()
    {
        QFETCH(QString, field);
        QFETCH(bool, manualOn);
        // Read returns the size, the text to put back in the field, and whether to beep.
        const TextSizeEntry::Applied a = TextSizeEntry::Read(field, manualOn);
        QFETCH(int, size);
        QCOMPARE(int(a.size), size);
        QFETCH(QString, shown);
        QCOMPARE(a.fieldText, shown);
        QFETCH(bool, beep);
        QCOMPARE(a.beep, beep);
    }

    void arrows_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("manualOn");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("keys"); // S shift, C command, O option
        QTest::addColumn<int>("newSize");  // EdTailleTextCart1 before the field is read
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("action"); // "field N" or "auto fitHeight wholeWords"

        // A plain press writes the size plus or minus one into the field and leaves the stored
        // size as it is; reading the field applies the limits later, so 144 up shows 145.
        QTest::newRow("12 up") << 12 << true << 1 << "" << 12 << false << "field 13";
        QTest::newRow("12 down") << 12 << true << -1 << "" << 12 << false << "field 11";
        // With manual size off, the magnitude becomes the stored size and checkManual is set; a
        // negative size with the box already checked steps the same way but is not checked again.
        QTest::newRow("off at -12, up") << -12 << false << 1 << "" << 12 << true << "field 13";
        QTest::newRow("off at -12, down") << -12 << false << -1 << "" << 12 << true << "field 11";
        QTest::newRow("checked but negative") << -12 << true << 1 << "" << 12 << false << "field 13";
        // Size 0 uses the default of 10 given to Decide: the field shows 10, and the stored size
        // is set one step against the press, 9 for up and 11 for down.
        QTest::newRow("unset, up: the default") << 0 << false << 1 << "" << 9 << true << "field 10";
        QTest::newRow("unset, down: the default") << 0 << false << -1 << "" << 11 << true << "field 10";
        QTest::newRow("144 up: the field says 145") << 144 << true << 1 << "" << 144 << false << "field 145";
        // Shift, command and option choose automatic fitting instead of a step: command sets
        // fitHeight, option sets wholeWords, and shift, alone or with the others, sets neither.
        QTest::newRow("shift") << 12 << true << 1 << "S" << 12 << false << "auto 0 0";
        QTest::newRow("command") << 12 << true << -1 << "C" << 12 << false << "auto 1 0";
        QTest::newRow("option") << 12 << true << 1 << "O" << 12 << false << "auto 0 1";
        QTest::newRow("command option") << 12 << true << 1 << "CO" << 12 << false << "auto 1 1";
        QTest::newRow("shift wins over command option") << 12 << true << 1 << "SCO" << 12 << false << "auto 0 0";
        QTest::newRow("off, auto") << -20 << false << 1 << "C" << 20 << true << "auto 1 0";
        // The magnitude of -32768 is held at 32767, and the field shows 32767 after the down
        // press.
        QTest::newRow("smallest Int16 does not overflow") << -32768 << false << -1 << "" << 32767 << true
                                                          << "field 32767";
    }

    void arrows()
    {
        QFETCH(int, size);
        QFETCH(bool, manualOn);
        QFETCH(int, direction);
        QFETCH(QString, keys);
        const TextSizeArrows::Keys k { keys.contains('S'), keys.contains('C'), keys.contains('O') };
        // 10 is the default size Decide uses when no size is set.
        const TextSizeArrows::Press p = TextSizeArrows::Decide(qint16(size), manualOn, 10, direction, k);
        QFETCH(int, newSize);
        QCOMPARE(int(p.size), newSize);
        QFETCH(bool, check);
        QCOMPARE(p.checkManual, check);
        // Automatic presses are compared by their two flags, other presses by the value written to
        // the field.
        const QString got = p.automatic ? QString("auto %1 %2").arg(int(p.fitHeight)).arg(int(p.wholeWords))
                                        : QString("field %1").arg(p.fieldValue);
        QFETCH(QString, action);
        QCOMPARE(got, action);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("lf");
        QTest::addColumn<int>("newCaret");

        // Each CR LF pair and each lone CR becomes one LF; a caret after a pair moves back by one,
        // from 4 to 3, and a caret inside the pair stays where it is.
        QTest::newRow("CR LF pasted, caret after it all") << "a\r\nb" << 4 << "a\nb" << 3;
        QTest::newRow("caret before the pair") << "a\r\nb" << 1 << "a\nb" << 1;
        QTest::newRow("caret inside the pair") << "a\r\nb" << 2 << "a\nb" << 2;
        QTest::newRow("CR") << "a\rb" << 3 << "a\nb" << 3;
        // Two pairs remove two characters before the caret at the end, which moves from 6 to 4.
        QTest::newRow("two CR LF, caret at the end") << "x\r\n\r\ny" << 6 << "x\n\ny" << 4;
        // CR CR LF reads as a lone CR and then a pair, giving two LFs.
        QTest::newRow("CR CR LF") << "a\r\r\nb" << 5 << "a\n\nb" << 4;
        QTest::newRow("line and paragraph separators")
            << QString("a") + QChar::LineSeparator + "b" + QChar::ParagraphSeparator + "c" << 5 << "a\nb\nc" << 5;
        QTest::newRow("LF alone unchanged") << "a\nb" << 2 << "a\nb" << 2;
        // A caret beyond the text is clamped to the length of the converted text.
        QTest::newRow("caret past the end") << "a\r\n" << 9 << "a\n" << 2;
        QTest::newRow("empty") << "" << 0 << "" << 0;
        // The no-break space must come through unchanged.
        QTest::newRow("no-break space kept") << QString("10\u00A0km\r\n") << 0 << QString("10\u00A0km\n") << 0;
    }

    void lineEnds()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        const TextLineEnds::WithCaret r = TextLineEnds::ToLf(text, caret);
        QFETCH(QString, lf);
        QCOMPARE(r.text, lf);
        QFETCH(int, newCaret);
        QCOMPARE(r.caret, newCaret);
        // The overload without a caret must give the same text.
        QCOMPARE(TextLineEnds::ToLf(text), lf);
    }

    // A text area's paragraphs read as LF lines, with its no-break spaces (the
    // document's plain text would make them spaces) and a pasted CR LF as one line end.
    void documentText()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QString("10\u00A0km\r\nsuite\rfin"));
        // DocumentText must give one LF each for the pasted CR LF, the CR and the line separator,
        // and keep the no-break space.
        c.insertText(QString(QChar::LineSeparator) + "x");
        QCOMPARE(TextLineEnds::DocumentText(doc), QString("10\u00A0km\nsuite\nfin\nx"));
        // An empty document reads as an empty string.
        QCOMPARE(TextLineEnds::DocumentText(QTextDocument()), QString());
    }

    void copiedFormat_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<bool>("boxChecked");
        QTest::addColumn<QColor>("current");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("manualOn");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("titleLine");
        QTest::addColumn<Colour>("change");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("alert");

        const QColor none(0, 0, 0, 0);
        const QColor red(255, 0, 0);
        const QColor redOff(255, 0, 0, 0);
        // The copied text is tab-separated: the size, two flags, the colour field and a tail. Per
        // these rows, the first flag sets centred and the second the title line, read regardless
        // of letter case.
        const QString tail = "\t#14\t";

        // A negative size means manual size off; its digits are the magnitude.
        QTest::newRow("-14: manual size off") << "-14\tTrue\tFalse\t&c000000FF" + tail << false << none << "14" << false
                                              << true << false << Colour::Keep << QColor() << "";
        QTest::newRow("14: on") << "14\tFalse\tTrue\t&c000000FF" + tail << false << none << "14" << true << false
                                << true << Colour::Keep << QColor() << "";
        QTest::newRow("empty size") << "\ttrue\tTRUE\t&c000000FF" + tail << false << none << "0" << false << true
                                    << true << Colour::Keep << QColor() << "";
        // A size above the 16-bit range is held at 32767.
        QTest::newRow("huge size held in Int16") << "99999\tFalse\tFalse\t&c000000FF" + tail << false << none
                                                 << "32767" << true << false << false << Colour::Keep << QColor() << "";
        // Per these rows, the colour field's last two digits decide: 00 applies the colour given
        // by the six digits before them, and FF does not.
        QTest::newRow("colour in use, box off") << "12\tFalse\tTrue\t&c12345600" + tail << false << none << "12"
                                                << true << false << true << Colour::Use << QColor(0x12, 0x34, 0x56)
                                                << "";
        // A colour that is not in use, with the box checked, drops the current colour; with the
        // box unchecked nothing changes.
        QTest::newRow("no colour, box on: dropped") << "12\tFalse\tTrue\t&cFF0000FF" + tail << true << red << "12"
                                                    << true << false << true << Colour::Drop << QColor() << "";
        QTest::newRow("no colour, box off: nothing") << "12\tFalse\tTrue\t&cFF0000FF" + tail << false << redOff
                                                     << "12" << true << false << true << Colour::Keep << QColor() << "";
        // Digits that cannot be read, or a field of the wrong length, keep the colour and set an
        // alert message.
        QTest::newRow("unreadable colour")
            << "12\tFalse\tTrue\t&cGG000000" + tail << false << none << "12" << true << false << true << Colour::Keep
            << QColor() << "AppliqFomTxtCtext, Can't read color '&cGG000000' !";
        QTest::newRow("four characters") << "12\tFalse\tTrue\tabcd" + tail << false << none << "12" << true << false
                                         << true << Colour::Keep << QColor() << "AppliqFomTxtCtext, TampText.Length = 4 !";
        // With the box unchecked while the current colour is in use, the colour is kept and an
        // alert is also set.
        QTest::newRow("box off but colour in use")
            << "12\tFalse\tTrue\t&cFF0000FF" + tail << false << red << "12" << true << false << true << Colour::Keep
            << QColor() << "AppliqFomTxtCtext, ChBoxCoulText uncheck and CoulTextCart1.Alpha = &h00 !";
    }

    void copiedFormat()
    {
        QFETCH(QString, copied);
        QFETCH(bool, boxChecked);
        QFETCH(QColor, current);
        QFETCH(Colour, change);
        const CopiedFormatCard1 f = CopiedFormatCard1::read(copied, boxChecked, current);
        QFETCH(QString, digits);
        QCOMPARE(f.format.sizeDigits(), digits);
        QFETCH(bool, manualOn);
        QCOMPARE(f.format.manualSize(), manualOn);
        QFETCH(bool, centred);
        QCOMPARE(f.format.centred, centred);
        QFETCH(bool, titleLine);
        QCOMPARE(f.format.titleLine, titleLine);
        QCOMPARE(f.colourChange, change);
        QFETCH(QColor, colour);
        // The colour is compared only when the change is Use; for the other rows the expected
        // colour column is left unset.
        if (change == Colour::Use)
            QCOMPARE(f.format.colour, colour);
        QFETCH(QString, alert);
        QCOMPARE(f.alert, alert);
    }

    void int16Narrowing()
    {
        // Doubles narrow by truncating toward zero and saturate at the 16-bit limits; NaN gives 0.
        QCOMPARE(TextSize::ToInt16(-14.9), qint16(-14));
        QCOMPARE(TextSize::ToInt16(1e12), qint16(32767));
        QCOMPARE(TextSize::ToInt16(-1e12), qint16(-32768));
        QCOMPARE(TextSize::ToInt16(std::numeric_limits<double>::quiet_NaN()), qint16(0));
    }
};

// Generates the main function that runs every private slot of TestTextTools.
QTEST_MAIN(TestTextTools)
#include "tst_texttools.moc"
