/*
 * Checks two text-cleaning helpers. PurgeTexte removes control characters, chosen extra characters
 * and line ends, merges runs of chosen characters, trims and cuts to a length counted in
 * characters. NettoiBadEncod and EncodValide drop and detect bytes that are not valid UTF-8. The
 * rows fix the expected results case by case. nettoiBadEncod also runs under a ScriptedPlatform to
 * check that cleaning never beeps, and compares EncodValide with Qt's UTF-8 decoder.
 */
#include "ScriptedPlatform.h"
#include "util/Fncts_TextCleaning.h"

#include <QTest>

class TestFnctsTextCleaning : public QObject
{
    Q_OBJECT

private slots:
    // The game-name dialog's two calls: maximum 60, no extra characters, trim and
    // line ends on; " ." while typing, " .#" on confirming.
    void purgeTexte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("collapse");
        QTest::addColumn<QString>("result");
        const QString typing = QStringLiteral(" .");
        const QString confirming = QStringLiteral(" .#");
        // 59 characters so that, with the space after them, the cut at 60 lands on a space.
        const QString sixty = QString(59, QLatin1Char('a'));

        // The same rows run under both sets; the tag keeps the row names apart so a failure names
        // its set.
        for (const QString &set : { typing, confirming }) {
            const QByteArray tag = set == typing ? "typing: " : "confirming: ";
            QTest::newRow(tag + "empty") << "" << set << "";
            QTest::newRow(tag + "runs merged, ends trimmed") << "  Lion   Tigre.. " << set << "Lion Tigre";
            QTest::newRow(tag + "only spaces and stops") << " . .. " << set << "";
            // Nothing merges: only runs of the same character do, and here no two equal characters
            // meet.
            QTest::newRow(tag + "no two equal characters meet") << "a . b" << set << "a . b";
            // The control character goes first, leaving two spaces side by side, which then merge
            // into one.
            QTest::newRow(tag + "control character removed before the merge") << QStringLiteral("a \u0001 b") << set << "a b";
            QTest::newRow(tag + "tab and DEL stay") << QStringLiteral("a\tb\u007f") << set << QStringLiteral("a\tb\u007f");
            // Line ends are removed with nothing put in their place, so the words run together.
            QTest::newRow(tag + "lines joined") << "Lion\r\nTigre\nOurs\rLoup" << set << "LionTigreOursLoup";
            // The trim runs before the cut and not after it: 59 a's, a space and "bb" are cut to
            // 60, keeping the trailing space.
            QTest::newRow(tag + "cut after the trim") << " " + sixty + " bb" << set << sixty + " ";
            QTest::newRow(tag + "five spaces") << "a     b" << set << "a b";
            QTest::newRow(tag + "NUL and escape removed") << QStringLiteral("a\u0000b\u001bc") << set << "abc";
            QTest::newRow(tag + "accents kept") << QStringLiteral("Caf\u00e9 d\u00e9j\u00e0") << set << QStringLiteral("Caf\u00e9 d\u00e9j\u00e0");
        }
        QTest::newRow("typing: number signs stay") << "##Jeu##" << typing << "##Jeu##";
        // "#" is only in the confirming set: "##Jeu##1" merges to "#Jeu#1", then the leading "#"
        // is trimmed.
        QTest::newRow("confirming: number signs merged and trimmed") << "##Jeu##1" << confirming << "Jeu#1";
    }

    void purgeTexte()
    {
        QFETCH(QString, text);
        QFETCH(QString, collapse);
        // Fixed arguments: at most 60 characters, no extra characters, trim and line-end removal
        // on.
        QTEST(Fncts::PurgeTexte(text, 60, QString(), collapse, true, true), "result");
    }

    void purgeTexteOptions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("collapse");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<bool>("lineEnds");
        QTest::addColumn<QString>("result");
        QTest::newRow("line ends kept when not asked") << "a\r\nb" << 60 << "" << " " << true << false << "a\r\nb";
        // A limit of zero or below means no cut at all.
        QTest::newRow("no limit at 0") << QString(100, QLatin1Char('x')) << 0 << "" << "" << true << true << QString(100, QLatin1Char('x'));
        QTest::newRow("no limit below 0") << QString(100, QLatin1Char('x')) << -5 << "" << "" << true << true << QString(100, QLatin1Char('x'));
        QTest::newRow("extra removal ignores case") << "aAbB" << 0 << "a" << "" << false << false << "bB";
        // Merging still applies without trimming, so each run of two spaces becomes one and stays
        // at the edges.
        QTest::newRow("no trim") << "  a  " << 0 << "" << " " << false << false << " a ";
        // The limit counts characters, not UTF-16 units, so a character beyond U+FFFF counts as
        // one and is kept whole.
        QTest::newRow("cut never splits a character") << QStringLiteral("ab\U0001F600c") << 3 << "" << "" << false << false << QStringLiteral("ab\U0001F600");
        // Malformed UTF-16: a lone surrogate is no character and goes.
        const QChar high(char16_t(0xD800));
        const QChar low(char16_t(0xDC00));
        // The lone high surrogate goes, and the "b" after it counts as the second character, so a
        // limit of 3 gives "abc".
        QTest::newRow("lone high surrogate dropped, the next unit counted alone")
            << QString("a" + QString(high) + "bcd") << 3 << "" << "" << false << false << "abc";
        QTest::newRow("lone low surrogate dropped") << QString("a" + QString(low) + "b") << 0 << "" << "" << false << false << "ab";
        QTest::newRow("reversed pair dropped") << QString("a" + QString(low) + QString(high) + "b") << 0 << "" << ""
                                                << false << false << "ab";
        // 40 lone surrogates each followed by "xx" leave 80 x's, which are cut to 60.
        QString malformed;
        for (int i = 0; i < 40; ++i)
            malformed += QString(high) + "xx";
        QTest::newRow("malformed text cut to 60 characters") << malformed << 60 << "" << " ." << true << true
                                                              << QString(60, QLatin1Char('x'));
        // The surrogate goes before merging, so the two spaces around it become one.
        QTest::newRow("spaces around a lone surrogate merge")
            << QString("a " + QString(high) + " b") << 60 << "" << " ." << true << true << "a b";
        // A set holding half of a pair: no whole character of the text matches it.
        QTest::newRow("trim leaves the half of a pair that a set holds")
            << QStringLiteral("\U00010000a\U00010000") << 0 << "" << QString(high) << true << false
            << QStringLiteral("\U00010000a\U00010000");
        QTest::newRow("extra removal of half a pair")
            << QStringLiteral("a\U00010000b") << 0 << QString(high) << "" << false << false
            << QStringLiteral("a\U00010000b");
        // Each run of the character merges into one: the result is U+1F600, a, U+1F600, b,
        // U+1F600, and then trimming takes the ones at both ends.
        QTest::newRow("characters beyond U+FFFF merged and trimmed")
            << QStringLiteral("\U0001F600\U0001F600a\U0001F600\U0001F600\U0001F600b\U0001F600") << 0 << ""
            << QStringLiteral("\U0001F600") << true << false << QStringLiteral("a\U0001F600b");
        QTest::newRow("extra removal of a character beyond U+FFFF")
            << QStringLiteral("a\U0001F600b") << 0 << QStringLiteral("\U0001F600") << "" << false << false << "ab";
    }

    void purgeTexteOptions()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(QString, extra);
        QFETCH(QString, collapse);
        QFETCH(bool, trim);
        QFETCH(bool, lineEnds);
        // The limit parameter is qint16, so the int column is narrowed here.
        QTEST(Fncts::PurgeTexte(text, qint16(maxLength), extra, collapse, trim, lineEnds), "result");
    }

    // Stray or cut bytes are dropped on their own. Overlong forms, surrogates and values past
    // U+10FFFF are dropped whole. A lead byte followed by a byte that cannot continue it is
    // dropped alone, so the byte after it starts afresh.
    void nettoiBadEncod_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("cleaned");
        const QByteArray cafe = QStringLiteral("caf\u00e9").toUtf8();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("valid text as it is") << cafe + QByteArray("\xf0\x9f\x98\x80 ok") << cafe + QByteArray("\xf0\x9f\x98\x80 ok");
        QTest::newRow("ASCII with 0xFF") << QByteArray("deux mots\xff et trois") << QByteArray("deux mots et trois");
        QTest::newRow("lone continuation byte") << QByteArray("\x80") << QByteArray();
        QTest::newRow("café, stray byte before") << QByteArray("\xfe") + cafe << cafe;
        QTest::newRow("café, stray byte inside") << QByteArray("ca\x9f") + cafe.mid(2) << cafe;
        QTest::newRow("café, stray byte after") << cafe + QByteArray("\xc0") << cafe;
        QTest::newRow("cut sequence at the end") << cafe + QByteArray("\xe2\x82") << cafe;
        QTest::newRow("lead byte then a good one") << QByteArray("a\xc3") + cafe << QByteArray("a") + cafe;
        QTest::newRow("every accent of a French line kept")
            << QByteArray("\xff") + QStringLiteral("\u00c0 l'\u00e9t\u00e9, o\u00f9 \u00e7a \u0153uvre \u2026").toUtf8()
            << QStringLiteral("\u00c0 l'\u00e9t\u00e9, o\u00f9 \u00e7a \u0153uvre \u2026").toUtf8();
        QTest::newRow("four-byte character kept") << QByteArray("\xf0\x9f\x98\x80\xff") << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("overlong form dropped") << QByteArray("a\xc0\xafz") << QByteArray("az");
        QTest::newRow("surrogate dropped") << QByteArray("a\xed\xa0\x80z") << QByteArray("az");
        QTest::newRow("past U+10FFFF dropped") << QByteArray("a\xf4\x90\x80\x80z") << QByteArray("az");
        // The lengths are given because a byte string built from a char pointer would stop at the
        // NUL.
        QTest::newRow("NUL is a character") << QByteArray("a\0b\xff", 4) << QByteArray("a\0b", 3);
    }

    void nettoiBadEncod()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, cleaned);
        ScriptedPlatform scripted;
        const QByteArray result = Fncts::NettoiBadEncod(bytes);
        QCOMPARE(result, cleaned);
        QVERIFY(Fncts::EncodValide(result));
        // The input counts as valid exactly when cleaning leaves it unchanged.
        QCOMPARE(Fncts::EncodValide(bytes), bytes == cleaned);
        QCOMPARE(scripted.count(QStringLiteral("beep")), 0);
        // The validity test agrees with Qt's own decoder.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        QCOMPARE(!decoder.hasError(), Fncts::EncodValide(bytes));
    }
};

// A test runner with no GUI application object.
QTEST_GUILESS_MAIN(TestFnctsTextCleaning)
#include "tst_fncts_textcleaning.moc"
