#include "textcards/AutoSizeKeys.h"
#include "textcards/CardTextFont.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardRenderer.h"
#include "textcards/TextMeasurer.h"

#include "TextCardInk.h"

#include <QTest>

#include <cmath>

namespace {

const QString Nbsp = QStringLiteral("\u00A0");

// Widths grow with the number of characters: a character is 0.5 of the size wide
// in bold, 0.25 plain; a line is 1.25 x size high in bold, 1 x size plain; a text
// wraps at line ends and whenever a line is wider than the wrap width.
class FakeMeasurer : public TextMeasurer
{
public:
    struct Call
    {
        int size;
        bool bold;
        QString what;   // "height", "wrap:<text>" or "width:<text>"
    };

    void setFont(int size, bool bold) override
    {
        m_size = size;
        m_bold = bold;
    }
    qreal lineHeight() override
    {
        calls.append({m_size, m_bold, QStringLiteral("height")});
        return m_bold ? m_size * 1.25 : m_size;
    }
    qreal lineWidth(const QString &text) override
    {
        calls.append({m_size, m_bold, QStringLiteral("width:") + text});
        return width(text);
    }
    qreal wrappedHeight(const QString &text, qreal wrap) override
    {
        calls.append({m_size, m_bold, QStringLiteral("wrap:") + text});
        if (text.isEmpty())
            return 0;
        int lines = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            lines += std::max(1, int(std::ceil(width(line) / wrap)));
        return lines * (m_bold ? m_size * 1.25 : m_size);
    }

    QList<Call> calls;

protected:
    virtual qreal width(const QString &text) const { return text.size() * m_size * (m_bold ? 0.5 : 0.25); }
    int m_size = 0;
    bool m_bold = false;
};

// Wider than the card at size 9 only: the scan must stop there.
class BumpMeasurer : public FakeMeasurer
{
protected:
    qreal width(const QString &text) const override
    {
        return m_size == 9 ? 1000 : FakeMeasurer::width(text);
    }
};

} // namespace

class TestTaillAutoText : public QObject
{
    Q_OBJECT
private slots:
    // The rules the keys held at an import or a re-format choose: every combination
    // of the four keys.
    void keyChoice_data()
    {
        QTest::addColumn<int>("held"); // bits: 1 Shift, 2 Control, 4 Option, 8 Tab
        QTest::addColumn<QString>("choice"); // auto size, fit height, whole words, one word per line

        const char *expected[16] = {
            "----", // none
            "A---", // Shift
            "AH--", // Control
            "A---", // Shift, Control
            "A-W-", // Option
            "A---", // Shift, Option
            "AHW-", // Control, Option
            "A---", // Shift, Control, Option
            "---T", // Tab
            "A---", // Shift, Tab
            "AH-T", // Control, Tab
            "A---", // Shift, Control, Tab
            "A-WT", // Option, Tab
            "A---", // Shift, Option, Tab
            "AHWT", // Control, Option, Tab
            "A---", // all four
        };
        for (int held = 0; held < 16; ++held)
            QTest::addRow("keys %d", held) << held << QString::fromLatin1(expected[held]);
    }

    void keyChoice()
    {
        QFETCH(int, held);
        const AutoSizeKeys::KeyChoice c =
            AutoSizeKeys::ChoiceOf({ bool(held & 1), bool(held & 2), bool(held & 4), bool(held & 8) });
        const QString got = QString(c.autoSize ? 'A' : '-') + (c.fitHeight ? 'H' : '-') + (c.wholeWords ? 'W' : '-')
            + (c.oneWordPerLine ? 'T' : '-');
        QTEST(got, "choice");
    }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");

        QTest::newRow("empty") << "" << QStringList {""};
        QTest::newRow("spaces and tabs") << "one two\tthree" << QStringList {"one", "two", "three"};
        QTest::newRow("two spaces give an empty word") << "a  b" << QStringList {"a", "", "b"};
        QTest::newRow("line ends") << "a\nb c" << QStringList {"a", "b", "c"};
        QTest::newRow("hyphen") << "porte-manteau" << QStringList {"porte-", "manteau"};
        QTest::newRow("slash") << "and/or" << QStringList {"and/", "or"};
        QTest::newRow("equals") << "x=y" << QStringList {"x=", "y"};
        QTest::newRow("plus then equals") << "1+1=2" << QStringList {"1+", "1=", "2"};
        QTest::newRow("question and bang") << "wait?!" << QStringList {"wait?", "!"};
        QTest::newRow("two slashes") << "http://x" << QStringList {"http:/", "/", "x"};
        QTest::newRow("lone dash") << "a - b" << QStringList {"a", "-", "", "b"};
        QTest::newRow("no-break space glues") << "10" + Nbsp + "km" << QStringList {"10" + Nbsp + "km"};
        QTest::newRow("no-break space before dash") << "x" + Nbsp + "-5" << QStringList {"x" + Nbsp + "-5"};
        QTest::newRow("no-break space after dash") << "a-" + Nbsp + "b" << QStringList {"a-" + Nbsp + "b"};
        QTest::newRow("no-break space before a space goes") << "10" + Nbsp + " km" << QStringList {"10", "km"};
        QTest::newRow("run of no-break spaces goes") << "a" + Nbsp + Nbsp + Nbsp + "\tb" << QStringList {"a", "b"};
        QTest::newRow("leading no-break space stays") << Nbsp + "a b" << QStringList {Nbsp + "a", "b"};
        QTest::newRow("trailing line ends dropped") << "a b\n\n" << QStringList {"a", "b"};
        QTest::newRow("leading line end kept") << "\na" << QStringList {"", "a"};
    }

    void words()
    {
        QFETCH(QString, text);
        QTEST(AutoTextSize::Words(text), "words");
    }

    // Expected sizes worked out by hand from the fake's metrics.
    void rules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fitHeight");
        QTest::addColumn<bool>("hasTitle");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("size");

        // Title width rule: 4 bold characters are 2 x size wide, exactly 82 at 41.
        QTest::newRow("title, equal width passes") << "abcd\nbody" << false << true << false << 41;
        QTest::newRow("title, inner spaces count") << "ab cd\nbody" << false << true << false << 32;
        QTest::newRow("title, trailing blanks ignored") << "abcd  \t" + Nbsp + "\nbody" << false << true << false << 41;
        QTest::newRow("title, too wide at 7") << QString(24, QLatin1Char('a')) << false << true << false << 6;
        QTest::newRow("title, none") << "abcdefghijklmnopqrstuvwxyz" << false << false << false << 144;
        QTest::newRow("title, empty first line") << "\nabcdefghijklmnopqrstuvwxyz" << false << true << false << 144;
        QTest::newRow("title, empty text") << "" << false << true << false << 144;

        // Word rule: the widest word after the 0.9 filter, bold in the title, plain in the body.
        QTest::newRow("words, body") << "aa bbbb cc" << false << false << true << 82;
        QTest::newRow("words, title narrower") << "abc de\naa bbbb cc" << false << true << true << 54;
        QTest::newRow("words, hyphen splits") << "porte-manteau" << false << false << true << 46;
        QTest::newRow("words, no-break space joins") << "10" + Nbsp + "km" << false << false << true << 65;
        QTest::newRow("words, none") << "\n\n" << false << true << true << 144;

        // Height rule: h = trunc(1.25 n) in bold, y0 = round(0.65 h); body lines are n high.
        QTest::newRow("height, five lines") << "a\na\na\na\na" << true << false << false << 25;
        QTest::newRow("height, title gap") << "T\nb\nb" << true << true << false << 36;
        QTest::newRow("height, same lines without title") << "T\nb\nb" << true << false << false << 46;
        QTest::newRow("height, title alone gets no gap") << "Title" << true << true << false << 57;
        QTest::newRow("height, wrapped title") << QString(40, QLatin1Char('x')) + "\nb" << true << true << false << 16;
        QTest::newRow("height, too tall at 7") << QStringLiteral("a\n").repeated(30) << true << false << false << 6;
        QTest::newRow("height, trailing LFs ignored") << "a\na\na\na\na\n\n\n" << true << false << false << 25;

        // Both: the word rule, then the height rule; never above either alone.
        QTest::newRow("both, height decides") << "abc de\naa bbbb cc" << true << true << true << 32;
        QTest::newRow("both, words decide") << "abcdefgh\nb" << true << true << true << 20;
    }

    void rules()
    {
        QFETCH(QString, text);
        QFETCH(bool, fitHeight);
        QFETCH(bool, hasTitle);
        QFETCH(bool, wholeWords);
        FakeMeasurer fake;
        const AutoTextSize::Scan scan = AutoTextSize::RisingScan(text, fitHeight, hasTitle, wholeWords, &fake);
        QTEST(scan.size, "size");
        // 7 up to the failing size, or all 138 sizes.
        QCOMPARE(scan.sizesTried, scan.size == 144 ? 138 : scan.size - 5);
        const AutoTextSize::Scan bisected = AutoTextSize::Search(text, fitHeight, hasTitle, wholeWords, &fake);
        QCOMPARE(bisected.size, scan.size);
        QVERIFY(bisected.sizesTried <= 9);
        // Where widths alone decide, the widths measured lead straight to the size.
        if (!fitHeight)
            QVERIFY(bisected.sizesTried <= 4);
    }

    // The bisection finds the scan's size with the real font, in every mode, on
    // texts of every kind: short, long, wrapped, unbroken, accented, line ends.
    void bisectionMatchesScan_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("des mots pour remplir la carte ");
        const QStringList texts = {
            QString(), QStringLiteral("\n\n"), QStringLiteral("A"), QStringLiteral("Paris\nCapitale"),
            QStringLiteral("Le Petit Prince\nIl faut exiger de chacun ce que chacun peut donner."),
            QStringLiteral("Bonjour le monde\nun texte"), QStringLiteral("Un titre\n") + words.repeated(4),
            words.repeated(12), QStringLiteral("porte-manteau arc-en-ciel\nsous-marin"),
            QStringLiteral("10\u00A0km / 20\u00A0km = ?\n!"), QStringLiteral("Éléphant\nÇa déçoit où ŒUVRE"),
            QStringLiteral("WWWWWWWWWWWW\niiiiiiiiiiii"), QString(300, QLatin1Char('a')),
            QStringLiteral("T\n") + QString(5000, QLatin1Char('m')), QStringLiteral("a\n").repeated(30),
            QStringLiteral("Titre\n\n\nligne\n\n"), QStringLiteral("x\tTab\ty\r\nz\rw"),
            QStringLiteral("Tout petit"), QStringLiteral("一二三四五六七八九十\n日本語のテキスト"),
            QStringLiteral("Long title that will need to wrap on several lines\nshort"),
        };
        for (qsizetype i = 0; i < texts.size(); ++i)
            QTest::addRow("text %d", int(i)) << texts.at(i);
    }

    void bisectionMatchesScan()
    {
        QFETCH(QString, text);
        for (int mode = 0; mode < 8; ++mode) {
            const bool fitHeight = mode & 1, hasTitle = mode & 2, wholeWords = mode & 4;
            const AutoTextSize::Scan scan = AutoTextSize::RisingScan(text, fitHeight, hasTitle, wholeWords);
            const AutoTextSize::Scan bisected = AutoTextSize::Search(text, fitHeight, hasTitle, wholeWords);
            QCOMPARE(bisected.size, scan.size);
            QVERIFY(bisected.sizesTried <= 9);
            QCOMPARE(TaillAutoText(text, fitHeight, hasTitle, wholeWords), scan.size);
        }
    }

    void firstFailureStopsTheScan()
    {
        BumpMeasurer bump;
        const AutoTextSize::Scan scan = AutoTextSize::RisingScan(QStringLiteral("ab\nbody"), false, true, false, &bump);
        QCOMPARE(scan.size, 8);
        QCOMPARE(scan.sizesTried, 3);
        for (const FakeMeasurer::Call &call : bump.calls)
            QVERIFY(call.size <= 9);
    }

    void wordRuleGoesFirstAndMeasuresOnlyTheWidest()
    {
        FakeMeasurer fake;
        // Body words: 10 and 9 characters (exactly 0.9) stay, 8 and shorter go.
        AutoTextSize::RisingScan(QStringLiteral("abcdefgh\na bbbbbbbbbb ccccccccc dddddddd"), true, true, true, &fake);
        QStringList atSeven, atTwentyOne;
        for (const FakeMeasurer::Call &call : fake.calls) {
            if (call.size == 7)
                atSeven.append((call.bold ? "B " : "P ") + call.what);
            if (call.size == 21)
                atTwentyOne.append((call.bold ? "B " : "P ") + call.what);
        }
        QCOMPARE(atSeven, QStringList({"B width:abcdefgh", "P width:bbbbbbbbbb", "P width:ccccccccc", "B height",
                                       "B wrap:abcdefgh", "P wrap:a bbbbbbbbbb ccccccccc dddddddd"}));
        // The title word is too wide at 21: the height rule is not measured.
        QCOMPARE(atTwentyOne, QStringList({"B width:abcdefgh"}));
    }

    // With the real font: the size found is the one at which the renderer still
    // draws the title on one line and centres the text.
    void realFont()
    {
        const QString title = QStringLiteral("Bonjour le monde");
        const int n = TaillAutoText(title + QStringLiteral("\nun texte"), false, true, false);
        QVERIFY(n > 7 && n < 144);
        const auto titleLines = [&](int size) {
            const TextCardRendering card = FaireCtext(QStringLiteral("#%1\n").arg(size) + title, 10, 1);
            const QImage blank = FaireCtext(QString(), 10, 1).picture;
            return TextCardInk::Bands(TextCardInk::PerRow(card.picture, blank)).size();
        };
        QCOMPARE(titleLines(n), 1);
        QCOMPARE(titleLines(n + 1), 2);

        QString text = QStringLiteral("Un titre\n");
        for (int i = 0; i < 4; ++i)
            text += QStringLiteral("des mots pour remplir la carte ");
        const int tall = TaillAutoText(text, true, true, false);
        QVERIFY(tall > 6 && tall < 30);
        // One size more and centring can no longer lift the text off the top.
        const auto card = [&](int size, const QString &items) {
            return FaireCtext(QStringLiteral("#%1%2\n").arg(size).arg(items) + text, 10, 2).picture;
        };
        QVERIFY(card(tall, QStringLiteral("ch")) != card(tall, QString()));
        QCOMPARE(card(tall + 1, QStringLiteral("ch")), card(tall + 1, QString()));

        QVERIFY(TaillAutoText(text, true, true, true) <= std::min(tall, TaillAutoText(text, false, true, true)));
        for (const QString &empty : {QString(), QStringLiteral("\n\n\n")})
            for (int mode = 0; mode < 8; ++mode)
                QCOMPARE(TaillAutoText(empty, mode & 1, mode & 2, mode & 4), 144);
    }
};

QTEST_MAIN(TestTaillAutoText)
#include "tst_taillautotext.moc"
