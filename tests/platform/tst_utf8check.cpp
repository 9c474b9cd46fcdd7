// The fast UTF-8 checks against Qt's: the same verdict for every sequence kind at
// every place around a 32- and a 64-byte block edge, and on random mutations of
// valid text, for each check this processor can run.
#include "platform/Utf8Check.h"

#include <QByteArray>
#include <QTest>

#include <random>

class TestUtf8Check : public QObject
{
    Q_OBJECT

private:
    // Encodes one code point as UTF-8 by way of QString and appends the bytes.
    static void put(QByteArray &b, char32_t cp)
    {
        const QString s = QString::fromUcs4(&cp, 1);
        b += s.toUtf8();
    }

private slots:
    void sequenceAtEveryPlace_data()
    {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<bool>("valid");
        const struct
        {
            const char *tag;
            const char *bytes;
            bool valid;
        } cases[] = {
            { "two-byte é", "\xc3\xa9", true },
            { "three-byte €", "\xe2\x82\xac", true },
            { "four-byte clef", "\xf0\x9d\x84\x9e", true },
            { "last code point", "\xf4\x8f\xbf\xbf", true },
            { "U+FFFF", "\xef\xbf\xbf", true },
            { "lone continuation", "\x80", false },
            { "two continuations", "\xc3\xa9\xa9", false },
            { "lead then ASCII", "\xc3" "a", false },
            { "cut three-byte", "\xe2\x82", false },
            { "cut four-byte", "\xf0\x9d\x84", false },
            { "overlong two-byte", "\xc0\x80", false },
            { "overlong C1", "\xc1\xbf", false },
            { "overlong three-byte", "\xe0\x80\x80", false },
            { "overlong four-byte", "\xf0\x80\x80\x80", false },
            { "surrogate", "\xed\xa0\x80", false },
            { "past U+10FFFF", "\xf4\x90\x80\x80", false },
            { "F5 lead", "\xf5\x80\x80\x80", false },
            { "FF", "\xff", false },
        };
        // The tag names the row in failure output; bytes are read up to the first zero byte, which
        // no case contains.
        for (const auto &c : cases)
            QTest::newRow(c.tag) << QByteArray(c.bytes) << c.valid;
    }

    void sequenceAtEveryPlace()
    {
        QFETCH(QByteArray, sequence);
        QFETCH(bool, valid);
        // Before the sequence: ASCII, or accented text with a long ASCII run in it,
        // so the checks that skip ASCII runs meet the sequence after every kind of run.
        const QByteArray accents = QStringLiteral("\u00e9t\u00e9 \u2026 \u00e0 ").toUtf8().repeated(30);
        const QByteArray mixed = accents + QByteArray(700, 'c') + accents;
        // The one-byte filler keeps every prefix valid ASCII, while the mixed filler puts
        // multi-byte text and a 700-byte ASCII run ahead of the sequence.
        for (const QByteArray &filler : { QByteArray("a"), mixed }) {
            // Every place near a block edge, a sample of the others.
            for (int before = 0; before < 1300; before += (before % 64 < 4 || before % 64 > 59) ? 1 : 7) {
                // Trailing lengths around 32 and 64 move the end of the text across block edges
                // too.
                for (const int after : { 0, 1, 2, 3, 31, 40, 63, 64, 65, 130 }) {
                    // The filler is repeated at least before + 1 bytes' worth and then cut, so
                    // exactly before bytes precede the sequence.
                    const QByteArray text = filler.repeated(before / filler.size() + 1).left(before) + sequence
                        + QByteArray(after, 'b');
                    const bool expected = Utf8Check::IsValidPortable(text);
                    // A cut through the mixed filler can split a multi-byte character and make the
                    // text invalid whatever the sequence is, so the expected verdict is compared
                    // only when the prefix alone is valid.
                    if (filler.size() == 1 || Utf8Check::IsValidPortable(text.left(before)))
                        QCOMPARE(expected, valid);
                    // Each check that ChecksHere returns must agree with the portable verdict, and
                    // the failure names the check and the place.
                    for (const Utf8Check::Check &check : Utf8Check::ChecksHere()) {
                        if (check.isValid(text) != expected)
                            QFAIL(qPrintable(QStringLiteral("%1 disagrees, %2 bytes before, %3 after")
                                                 .arg(QLatin1String(check.name))
                                                 .arg(before)
                                                 .arg(after)));
                    }
                    // The dispatching entry point must agree as well.
                    QCOMPARE(Utf8Check::IsValid(text), expected);
                }
            }
        }
    }

    void randomTextAgreesWithQt()
    {
        const QList<Utf8Check::Check> checks = Utf8Check::ChecksHere();
        // A fixed seed makes every failure come back on the next run.
        std::mt19937 rng(20261213);
        int validSeen = 0;
        for (int round = 0; round < 100000; ++round) {
            QByteArray b;
            // Whole code points are appended until length is reached, so a text can run up to
            // three bytes past it.
            const int length = int(rng() % 160);
            while (b.size() < length) {
                switch (rng() % 4) {
                // The four cases give one-, two-, three- and four-byte encodings in turn.
                case 0: put(b, char32_t(rng() % 0x80)); break;
                case 1: put(b, char32_t(0x80 + rng() % 0x780)); break;
                case 2: {
                    const char32_t cp = char32_t(0x800 + rng() % 0xF800);
                    // Surrogates are replaced by é so that unmutated text stays valid.
                    put(b, cp >= 0xD800 && cp < 0xE000 ? U'é' : cp);
                    break;
                }
                default: put(b, char32_t(0x10000 + rng() % 0x100000)); break;
                }
            }
            // Only odd rounds mutate, by overwriting, removing or inserting one random byte; even
            // rounds keep valid text.
            if (round % 2 && !b.isEmpty()) {
                const qsizetype at = qsizetype(rng() % b.size());
                switch (rng() % 3) {
                case 0: b[at] = char(rng() % 256); break;
                case 1: b.remove(at, 1); break;
                default: b.insert(at, char(rng() % 256)); break;
                }
            }
            const bool expected = Utf8Check::IsValidPortable(b);
            validSeen += expected;
            for (const Utf8Check::Check &check : checks) {
                if (check.isValid(b) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 disagrees on %2")
                                         .arg(QLatin1String(check.name), QString::fromLatin1(b.toHex(' ')))));
            }
        }
        // The even rounds alone should give 50000 valid texts, so this also requires at least one
        // mutated text to stay valid.
        QVERIFY(validSeen > 50000);
    }
};

QTEST_GUILESS_MAIN(TestUtf8Check)
#include "tst_utf8check.moc"
