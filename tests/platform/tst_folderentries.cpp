#include "library/NameOrder.h"
#include "platform/FolderItem.h"
#include "platform/CaselessKey.h"
#include "platform/FolderListing.h"
#include "platform/NativeName.h"

#include "TestSupport.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

int sign(int v)
{
    return (v > 0) - (v < 0);
}

// Names built from letters whose case folding is unusual: sharp s, final sigma,
// dotted I, Kelvin sign, Deseret (a surrogate pair), a byte that is not UTF-8;
// letters whose compatibility form is ASCII (ligature, full width, mathematical
// bold: a pair that decomposes to one unit), the Angstrom sign, a Hangul
// syllable; ASCII on either side of the capitals.
QString randomName(QRandomGenerator &random)
{
    static const QStringList pieces = {
        QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("é"), QStringLiteral("E\u0301"),
        QStringLiteral("É"), QStringLiteral("ß"), QStringLiteral("SS"), QStringLiteral("σ"),
        QStringLiteral("ς"), QStringLiteral("Σ"), QStringLiteral("İ"), QStringLiteral("i"),
        QStringLiteral("\u212A"), QStringLiteral("k"), QString::fromUcs4(U"\U00010400"),
        QString::fromUcs4(U"\U00010428"), QString(QChar(0xDC80)), QStringLiteral("-"), QStringLiteral("1"),
        QStringLiteral("ǅ"), QStringLiteral("Ω"), QStringLiteral("\u2126"),
        QStringLiteral("\uFB01"), QStringLiteral("\uFF21"), QString::fromUcs4(U"\U0001D400"), QStringLiteral("Å"),
        QStringLiteral("\u212B"), QStringLiteral("\uD55C"), QStringLiteral("_"), QStringLiteral("Z"),
        QStringLiteral("@"),
    };
    QString name;
    const int length = 1 + int(random.bounded(5));
    for (int i = 0; i < length; ++i)
        name += pieces.at(random.bounded(int(pieces.size())));
    return name;
}

// The name order as it was written before its keys: each step at every comparison.
int namesCompared(const QString &a, const QString &b)
{
    const auto loose = [](const QString &name) {
        QString key;
        for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
            const QChar::Category cat = c.category();
            if (cat != QChar::Mark_NonSpacing && cat != QChar::Mark_SpacingCombining && cat != QChar::Mark_Enclosing)
                key.append(c);
        }
        return key.toCaseFolded();
    };
    if (const int c = loose(a).compare(loose(b)); c != 0)
        return c;
    const QString ac = a.normalized(QString::NormalizationForm_C);
    const QString bc = b.normalized(QString::NormalizationForm_C);
    if (const int c = ac.compare(bc, Qt::CaseInsensitive); c != 0)
        return c;
    return ac.compare(bc);
}

// The names in the order NameOrderPositions gives.
QStringList inNameOrder(const QStringList &names)
{
    QStringList sorted;
    for (const qsizetype i : NameOrderPositions(names))
        sorted.append(names.at(i));
    return sorted;
}

// The names sorted stably by the comparisons themselves.
QStringList byComparisons(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return namesCompared(a, b) < 0;
    });
    return names;
}

} // namespace

class TestFolderEntries : public QObject
{
    Q_OBJECT
private slots:
    // Keys compare as the comparisons they stand for, on names made to trip them.
    void keysCompareAsTheComparisons()
    {
        QRandomGenerator random(31);
        for (int i = 0; i < 20000; ++i) {
            const QString a = randomName(random);
            const QString b = randomName(random);
            QCOMPARE(sign(CaselessKey(a).compare(CaselessKey(b))), sign(a.compare(b, Qt::CaseInsensitive)));
            std::string bytesA, bytesB;
            AppendCaselessBytes(a, bytesA);
            AppendCaselessBytes(b, bytesB);
            QCOMPARE(sign(bytesA.compare(bytesB)), sign(a.compare(b, Qt::CaseInsensitive)));
            QCOMPARE(sign(NameOrderCompare(NameOrderKey(a), NameOrderKey(b))), sign(namesCompared(a, b)));
        }
    }

    void positionsSortStably()
    {
        const QStringList names = { QStringLiteral("Zèbre"), QStringLiteral("ours"), QStringLiteral("Éléphant"),
                                    QStringLiteral("Ours"), QStringLiteral("e\u0301le\u0301phant"),
                                    QStringLiteral("éléphant") };
        const QStringList sorted = inNameOrder(names);
        QCOMPARE(sorted, byComparisons(names));
        // The same name in two Unicode forms keeps its order.
        QCOMPARE(sorted.indexOf(QStringLiteral("e\u0301le\u0301phant")) < sorted.indexOf(QStringLiteral("éléphant")),
                 true);

        // Many names made to trip the keys, sorted as the comparisons sort them.
        QRandomGenerator random(47);
        QStringList many;
        for (int i = 0; i < 3000; ++i)
            many.append(randomName(random));
        QCOMPARE(inNameOrder(many), byComparisons(many));
    }

    // The children come in the order of Qt's comparison ignoring letter case, then
    // the exact one, whatever the names; and the same kinds and order when the
    // file system leaves the kinds unknown (each entry then gets its status).
    void orderOfManyNames_data()
    {
        QTest::addColumn<bool>("kindsUnknown");
        QTest::newRow("kinds from the read") << false;
        QTest::newRow("kinds unknown") << true;
    }

    void orderOfManyNames()
    {
        QFETCH(bool, kindsUnknown);
        QTemporaryDir tmp;
        QRandomGenerator random(53);
        QStringList names;
        for (int i = 0; i < 400; ++i) {
            const QString name = randomName(random);
            if (names.contains(name))
                continue;
            // By its bytes: a kept byte that is not UTF-8 is written as that byte.
            const int fd = ::open(NativeName::Encode(tmp.path() + QLatin1Char('/') + name).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
            names.append(name);
        }
        QVERIFY(TestSupport::MakeFolder(tmp.path() + QStringLiteral("/ß-dossier")));
        QVERIFY(TestSupport::MakeLink(QStringLiteral("nulle part"), tmp.path() + QStringLiteral("/SS-lien")));
        names << QStringLiteral("ß-dossier") << QStringLiteral("SS-lien");
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });

        FolderListing::setKindsUnknown(kindsUnknown);
        const QList<FolderEntry> entries = FolderItem(tmp.path()).entries();
        FolderListing::setKindsUnknown(false);
        QStringList seen;
        for (const FolderEntry &e : entries) {
            seen.append(e.item.name());
            const auto expected = e.item.name() == QStringLiteral("ß-dossier") ? FolderEntry::Kind::Folder
                                  : e.item.name() == QStringLiteral("SS-lien") ? FolderEntry::Kind::Link
                                                                               : FolderEntry::Kind::File;
            QCOMPARE(int(e.kind), int(expected));
        }
        QCOMPARE(seen, names);
    }

    // One read gives each entry's kind, links and odd entries told apart without
    // following them, in the order the children have always come in.
    void kindsAndOrderFromOneRead()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/F");
        QVERIFY(TestSupport::MakeFolder(root + QStringLiteral("/Dossier")));
        QVERIFY(TestSupport::WriteFile(root + QStringLiteral("/b.txt")));
        QVERIFY(TestSupport::WriteFile(root + QStringLiteral("/B.txt")));
        QVERIFY(TestSupport::WriteFile(root + QStringLiteral("/a.png")));
        QVERIFY(TestSupport::MakeLink(root + QStringLiteral("/a.png"), root + QStringLiteral("/Lien.png")));
        QVERIFY(TestSupport::MakeLink(root + QStringLiteral("/Dossier"), root + QStringLiteral("/LienDossier")));
        QVERIFY(TestSupport::MakeLink(root + QStringLiteral("/Nulle"), root + QStringLiteral("/Casse")));
        QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/tube")).constData(), 0600), 0);

        const QList<FolderEntry> entries = FolderItem(root).entries();
        QStringList seen;
        for (const FolderEntry &e : entries)
            seen.append(e.item.name() + QLatin1Char(':') + QString::number(int(e.kind)));
        using K = FolderEntry::Kind;
        const auto row = [](const char *name, K kind) { return QLatin1String(name) + QLatin1Char(':') + QString::number(int(kind)); };
        QCOMPARE(seen, QStringList({ row("a.png", K::File), row("B.txt", K::File), row("b.txt", K::File),
                                     row("Casse", K::Link), row("Dossier", K::Folder), row("Lien.png", K::Link),
                                     row("LienDossier", K::Link), row("tube", K::Other) }));
        QList<FolderItem> children;
        for (const FolderEntry &e : entries)
            children.append(e.item);
        QCOMPARE(FolderItem(root).children(), children);
        QCOMPARE(children.first().path(), root + QStringLiteral("/a.png"));

        // A link to a folder, a file and nothing at all have no entries.
        for (const char *name : { "LienDossier", "b.txt", "Absent" })
            QVERIFY(FolderItem(root + QLatin1Char('/') + QLatin1String(name)).entries().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFolderEntries)
#include "tst_folderentries.moc"
