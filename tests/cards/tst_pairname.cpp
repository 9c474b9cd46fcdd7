// The pair name and the card list follow one rule: a name a pair takes (from a
// file, typed or pasted) is a name whose card files the card list lists as that
// pair. Checked on named cases and as a property over generated names.
#include "ArbitraryBytes.h"
#include "CardListFixtures.h"

#include "cards/PairName.h"
#include "library/CardFileName.h"
#include "library/CardPairing.h"
#include "library/GameFolderScan.h"
#include "platform/NativeName.h"
#include "util/Fncts_Paths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a pair named after a file takes: its base name in display form, cleaned.
QString nameFromFile(const QString &baseName)
{
    return PairName::Cleaned(Fncts::Naff(baseName, true, true));
}

// The name the card list shows for a pair saved under name.
QString listedAs(const QString &name)
{
    return Fncts::Naff(Fncts::Naff(name, false, true), true, true);
}

// The key under which the list takes two names for one pair.
QString pairKey(const QString &name)
{
    return listedAs(name).toCaseFolded();
}

} // namespace

class TestPairName : public QObject
{
    Q_OBJECT

private slots:
    void cleanedAndAccepted_data()
    {
        QTest::addColumn<QString>("fileBase");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("plain") << "Soleil" << "Soleil";
        QTest::newRow("bell") << "Sol\aeil" << "Soleil";
        QTest::newRow("escape") << "Sol\x1B" "eil" << "Soleil";
        QTest::newRow("delete") << "Sol\x7F" "eil" << "Soleil";
        QTest::newRow("next line U+0085") << QString("Sol") + QChar(0x85) + "eil" << "Soleil";
        QTest::newRow("U+0010") << QString("Sol") + QChar(0x10) + "eil" << "Soleil";
        QTest::newRow("tab, line ends") << "S\to\nl\rei\x0Bl" << "Soleil";
        QTest::newRow("stored colon, backslash") << "So:le\\il" << "Soleil";
        QTest::newRow("control then dots") << "\a..Soleil" << "Soleil";
        QTest::newRow("byte not UTF-8 shown as U+FFFD")
            << NativeName::Decode("Sol\xE9il") << QString("Sol") + QChar(0xFFFD) + "il";
        QTest::newRow("lone surrogate") << QString("Sol") + QChar(0xD800) + "eil" << "Soleil";
        QTest::newRow("emoji kept") << QString::fromUtf8("Sol\xF0\x9F\x98\x80") << QString::fromUtf8("Sol\xF0\x9F\x98\x80");
    }

    void cleanedAndAccepted()
    {
        QFETCH(QString, fileBase);
        QFETCH(QString, cleaned);
        QCOMPARE(nameFromFile(fileBase), cleaned);
        QVERIFY(PairName::Accepts(cleaned));
        if (fileBase != cleaned)
            QVERIFY(!PairName::Accepts(fileBase));
    }

    // Any name, cleaned, makes card file names the list takes as that pair; and a
    // name the field accepts is one the list lists.
    void cleanedNamesAreListed()
    {
        QRandomGenerator random(20261213);
        for (int i = 0; i < 4000; ++i) {
            const QByteArray bytes = ArbitraryBytes::Make(random, i % 10 == 0 ? 120 : 24);
            const QString fromFile = nameFromFile(NativeName::Decode(bytes));
            const QString pasted = ArbitraryBytes::MakeUnits(random, 24);
            for (const QString &name : { fromFile, PairName::Cleaned(pasted), pasted }) {
                if (name.isEmpty() || !PairName::Accepts(name)) {
                    QVERIFY2(name != fromFile || name.isEmpty(), qPrintable(bytes.toHex()));
                    continue;
                }
                const QString stored = Fncts::Naff(name, false, true);
                const QByteArray fileName = NativeName::Encode(stored + "-1.png");
                const CardFileName parsed = CardFileName::parse(NativeName::Decode(fileName), CardExtensions::standard());
                QVERIFY2(parsed.conforms(), qPrintable(bytes.toHex()));
                QCOMPARE(parsed.pairName, stored);
                QCOMPARE(Fncts::Naff(parsed.pairName, true, true), listedAs(name));
            }
        }
    }

    // The same on the disk: cleaned names saved as pairs are listed, each as its
    // pair, and nothing of them is refused.
    void cleanedNamesOnTheDisk()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/Jeu/Cartes"));
        QRandomGenerator random(1312);
        QSet<QString> keys;
        QStringList expected;
        for (int i = 0; i < 600; ++i) {
            const QString name = nameFromFile(NativeName::Decode(ArbitraryBytes::Make(random, 30)));
            if (name.isEmpty() || keys.contains(pairKey(name)))
                continue;
            keys.insert(pairKey(name));
            expected << listedAs(name);
            const QString stored = Fncts::Naff(name, false, true);
            for (const char *card : { "-1.png", "-2.txt" }) {
                QFile f(QFile::decodeName(NativeName::Encode(dir.path() + "/Jeu/Cartes/" + stored + card)));
                QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(name.toUtf8().toHex()));
            }
        }
        CardListFixtures::RecordedAlerts alerts;
        CheckBatch batch(&alerts, true);
        const GameScan scan = ScanGameFolder(FolderItem(dir.path() + "/Jeu"), CardExtensions::standard(), batch);
        QCOMPARE(scan.cardFolderRejects, QStringList());
        QCOMPARE(scan.cardCount(), 2 * expected.size());
        CheckBatch quiet(nullptr, false);
        const CardPairing pairing = PairCardFiles(scan.cardFiles, CardExtensions::standard(), quiet);
        QStringList listed;
        for (const PairRecord &r : pairing.records) {
            QCOMPARE(r.ext2, ".txt");
            listed << r.name;
        }
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }
};

QTEST_GUILESS_MAIN(TestPairName)
#include "tst_pairname.moc"
