/*
 * Checks the conversion of folder items to colon-separated path texts that begin with a volume
 * name, the reading of such texts back into items, and the name conversion and normalisation
 * helpers they rest on. initTestCase builds a temporary tree of files, folders, links and names
 * that are not UTF-8. It then installs a fixed volume list through Fncts::SetVolumes, which every
 * later test relies on and which cleanupTestCase undoes. Data rows hold relative item paths and
 * texts with a $BASE placeholder. at() and expand() turn these into real items and texts, so
 * expected values do not depend on where the temporary folder lands.
 */
#include "TestSupport.h"
#include "platform/NativeName.h"
#include "util/Fncts_Paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {
// The same word in Unicode normalisation form D (e followed by a combining acute accent) and form
// C (one precomposed character); rows check which form each conversion yields.
const QString kNfd = QStringLiteral("Cafe\u0301");
const QString kNfc = QStringLiteral("Caf\u00e9");

// A name or path as the system's bytes, each byte that is not UTF-8 kept.
QString raw(const char *bytes)
{
    // Rows pass the result through at(), so it must join m_base like any other relative path and
    // still name the raw-byte items made in initTestCase.
    return NativeName::Decode(bytes);
}
} // namespace

// Volumes and fixtures: the real "/" as the start-up disk, and folders of a
// temporary folder standing in for mounted volumes.
class TestFnctsPaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_base;       // path of the temporary folder
    QString m_baseText;   // its path text on the start-up disk, without the trailing colon

    // An empty relative path gives the nil item, which is what rows expecting no result compare
    // against; any other path is joined to the canonical base.
    FolderItem at(const QString &relative) const
    {
        return relative.isEmpty() ? FolderItem() : FolderItem(m_base + QLatin1Char('/') + relative);
    }
    // Only $BASE is replaced: with m_base "/tmp/q", m_baseText is "Disque:tmp:q", so "$BASE:x:"
    // becomes "Disque:tmp:q:x:".
    QString expand(QString text) const { return text.replace(QStringLiteral("$BASE"), m_baseText); }

    // "Disque" at "/" comes first, as the real list does. Two volumes share the name Backup, A
    // before B, so reading must choose between them. The rows treat Cache, whose first flag is
    // false, as invisible, and Lent, whose second flag is false, as unreadable.
    void useFixtureVolumes() const
    {
        Fncts::SetVolumes(QList<Fncts::Volume> {
            { QStringLiteral("Disque"), QStringLiteral("/"), true, true },
            { QStringLiteral("vm"), m_base + QStringLiteral("/E"), true, true },
            { QStringLiteral("Backup"), m_base + QStringLiteral("/A"), true, true },
            { QStringLiteral("Backup"), m_base + QStringLiteral("/B"), true, true },
            { QStringLiteral("Cache"), m_base + QStringLiteral("/C"), false, true },
            { QStringLiteral("Lent"), m_base + QStringLiteral("/D"), true, false },
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The canonical form has no links or dot segments, so the items that at() builds name the
        // same paths as the ones the functions return.
        m_base = QDir(m_dir.path()).canonicalPath();
        // Slashes become colons after the start-up disk's name, so "/tmp/q" gives "Disque:tmp:q".
        m_baseText = QStringLiteral("Disque") + QString(m_base).replace(QLatin1Char('/'), QLatin1Char(':'));
        QVERIFY(WriteFile(m_base + QStringLiteral("/x/Fond.png")));
        // A folder whose name holds a colon; texts must show that colon as a slash so it is not
        // read as a separator.
        QVERIFY(MakeFolder(m_base + QStringLiteral("/x/a:b")));
        QVERIFY(WriteFile(m_base + QStringLiteral("/x/") + kNfd));
        // "lien" is a link to the folder x; rows use it both as the last name and as a folder on
        // the way.
        QVERIFY(MakeLink(m_base + QStringLiteral("/x"), m_base + QStringLiteral("/lien")));
        // Only A holds Jeux/j and only B holds Jeux/seul.txt, so the two Backup volumes each hold
        // something the other lacks.
        QVERIFY(MakeFolder(m_base + QStringLiteral("/A/Jeux/j")));
        QVERIFY(MakeFolder(m_base + QStringLiteral("/B/Jeux")));
        QVERIFY(WriteFile(m_base + QStringLiteral("/B/Jeux/seul.txt")));
        // A link on the first Backup volume pointing to the second, for resolving an alias after
        // the volume is chosen.
        QVERIFY(MakeLink(m_base + QStringLiteral("/B/Jeux/seul.txt"), m_base + QStringLiteral("/A/Jeux/lien.txt")));
        // One file on each of the Cache, Lent and vm volumes.
        QVERIFY(WriteFile(m_base + QStringLiteral("/C/cache.txt")));
        QVERIFY(WriteFile(m_base + QStringLiteral("/D/lent.txt")));
        QVERIFY(WriteFile(m_base + QStringLiteral("/E/vm.txt")));
        // Names that are not UTF-8, as an archive from another system leaves them.
        const QByteArray x = NativeName::Encode(m_base) + "/x/";
        QVERIFY(MakeRawFolder(x + "Jeux-\xE9t\xE9"));
        QVERIFY(WriteRawFile(x + "Jeux-\xE9t\xE9/f\xFF.png"));
        QVERIFY(MakeRawFolder(x + "\xE9:b"));
        QVERIFY(MakeRawFolder(x + "\xE9"));
        QVERIFY(WriteRawFile(x + "Cafe\xCC\x81\xE9"));
        // Installed after the tree is built, so every volume root already exists.
        useFixtureVolumes();
    }

    // std::nullopt returns Fncts to the real volume list, as realVolumesBeginWithTheStartupDisk
    // shows.
    void cleanupTestCase() { Fncts::SetVolumes(std::nullopt); }

    void realVolumesBeginWithTheStartupDisk()
    {
        Fncts::SetVolumes(std::nullopt);
        const QList<Fncts::Volume> real = Fncts::Volumes();
        // Restored before any check, because a failing QVERIFY returns at once and would leave the
        // real volumes in place for later tests.
        useFixtureVolumes();
        QVERIFY(!real.isEmpty());
        QCOMPARE(real.first().name, QStringLiteral("Disque"));
        QCOMPARE(real.first().rootPath, QStringLiteral("/"));
    }

    // toDisplay turns colons into slashes and storage turns slashes into colons; normalising only
    // takes effect towards display, as the stored-form row shows.
    void naff_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toDisplay");
        QTest::addColumn<bool>("normalise");
        QTest::addColumn<QString>("result");
        QTest::newRow("colons shown as slashes") << "a:b:c" << true << true << "a/b/c";
        QTest::newRow("slashes stored as colons") << "a/b/c" << false << true << "a:b:c";
        QTest::newRow("neither") << "Jeu 1" << true << true << "Jeu 1";
        QTest::newRow("decomposed shown composed") << kNfd << true << true << kNfc;
        QTest::newRow("not normalised") << kNfd << true << false << kNfd;
        QTest::newRow("stored form never normalised") << kNfd + QStringLiteral("/x") << false << true << kNfd + QStringLiteral(":x");
        QTest::newRow("empty") << "" << true << true << "";
    }

    void naff()
    {
        QFETCH(QString, name);
        QFETCH(bool, toDisplay);
        QFETCH(bool, normalise);
        QTEST(Fncts::Naff(name, toDisplay, normalise), "result");
    }

    // Each stored name must display without a colon and store back to itself, including colons at
    // the edges and doubled ones.
    void naffRoundTrip_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("colon") << "Jeu:Lion";
        QTest::newRow("colons at the edges") << ":a::b:";
        QTest::newRow("accents") << kNfc + QStringLiteral(" : d\u00e9j\u00e0");
        QTest::newRow("plain") << "Jeu 1";
    }

    void naffRoundTrip()
    {
        QFETCH(QString, stored);
        const QString shown = Fncts::Naff(stored, true, true);
        QVERIFY(!shown.contains(QLatin1Char(':')));
        QCOMPARE(Fncts::Naff(shown, false, true), stored);
    }

    // Codes -128 and 2 both give form C, and a code outside the known ones leaves the text as it
    // was.
    void normalisationCodes_data()
    {
        QTest::addColumn<qint32>("code");
        QTest::addColumn<QString>("result");
        const QString ligature = QStringLiteral("\ufb01");
        // "fi" ligature and "é": the K forms split the ligature, the D forms the accent.
        QTest::newRow("-128 is form C") << -128 << ligature + kNfc;
        QTest::newRow("0 form D") << 0 << ligature + kNfd;
        QTest::newRow("1 form KD") << 1 << QStringLiteral("fi") + kNfd;
        QTest::newRow("2 form C") << 2 << ligature + kNfc;
        QTest::newRow("3 form KC") << 3 << QStringLiteral("fi") + kNfc;
        QTest::newRow("unknown code unchanged") << 7 << ligature + kNfd;
    }

    void normalisationCodes()
    {
        QFETCH(qint32, code);
        QTEST(Fncts::NrmStgEnc(QStringLiteral("\ufb01") + kNfd, code), "result");
        // An empty text stays empty under every code.
        QCOMPARE(Fncts::NrmStgEnc(QString(), code), QString());
    }

    // A trailing colon is added only for folders, and a link to a folder counts as no folder. A
    // file on another volume is written from that volume's name. Items on invisible or unreadable
    // volumes are written through the start-up disk.
    void write_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("trailingColon");
        QTest::addColumn<QString>("text");
        QTest::newRow("file on the start-up disk") << "x/Fond.png" << true << "$BASE:x:Fond.png";
        QTest::newRow("folder with colon") << "x" << true << "$BASE:x:";
        QTest::newRow("folder without colon") << "x" << false << "$BASE:x";
        QTest::newRow("name holding a colon") << "x/a:b" << true << "$BASE:x:a/b:";
        QTest::newRow("decomposed name") << "x/" + kNfd << false << "$BASE:x:" + kNfc;
        QTest::newRow("link to a folder is no folder") << "lien" << true << "$BASE:lien";
        QTest::newRow("file on another volume") << "B/Jeux/seul.txt" << true << "Backup:Jeux:seul.txt";
        // A's root is written as the Backup volume itself, with no path after it.
        QTest::newRow("root of another volume") << "A" << true << "Backup:";
        QTest::newRow("invisible volume written through its parents") << "C/cache.txt" << true << "$BASE:C:cache.txt";
        QTest::newRow("unreadable volume written through its parents") << "D/lent.txt" << true << "$BASE:D:lent.txt";
    }

    void write()
    {
        QFETCH(QString, item);
        QFETCH(bool, trailingColon);
        QFETCH(QString, text);
        QCOMPARE(Fncts::AbsPath_f(at(item), trailingColon), expand(text));
    }

    // The root alone gives just the disk name, a nil item gives empty text, and reading matches
    // the volume name regardless of case.
    void writeRoot()
    {
        QCOMPARE(Fncts::AbsPath_f(FolderItem(QStringLiteral("/")), true), QStringLiteral("Disque:"));
        QCOMPARE(Fncts::AbsPath_f(FolderItem(QStringLiteral("/")), false), QStringLiteral("Disque"));
        QCOMPARE(Fncts::AbsPath_f(FolderItem(), true), QString());
        QCOMPARE(Fncts::GetFitemAbsPath(QStringLiteral("Disque:"), true), FolderItem(QStringLiteral("/")));
        QCOMPARE(Fncts::GetFitemAbsPath(QStringLiteral("disque"), true), FolderItem(QStringLiteral("/")));
    }

    // A doubled colon or empty name gives nil, and so does "..". A missing last name still gives
    // an item when its folders exist. resolve applies only to the last name, since links on the
    // way are always followed. Between same-named volumes, the one holding the item wins, else the
    // first that holds the folders.
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("resolve");
        QTest::addColumn<QString>("item"); // "" for nil
        QTest::addColumn<bool>("exists");

        QTest::newRow("file") << "$BASE:x:Fond.png" << true << "x/Fond.png" << true;
        QTest::newRow("folder with colon") << "$BASE:x:" << true << "x" << true;
        QTest::newRow("folder without colon") << "$BASE:x" << true << "x" << true;
        QTest::newRow("two colons give none") << "$BASE:x::" << true << "" << false;
        QTest::newRow("empty folder name gives none") << "$BASE::x" << true << "" << false;
        QTest::newRow("slash read as colon") << "$BASE:x:a/b:" << true << "x/a:b" << true;
        QTest::newRow("composed text, decomposed name") << "$BASE:x:" + kNfc << true << "x/" + kNfd << true;
        QTest::newRow("decomposed text") << "$BASE:x:" + kNfd << true << "x/" + kNfd << true;
        QTest::newRow("missing item, existing folders") << "$BASE:x:absent.png" << true << "x/absent.png" << false;
        QTest::newRow("missing folder") << "$BASE:absent:Fond.png" << true << "" << false;
        QTest::newRow("dot dot refused") << "$BASE:x:..:x:Fond.png" << true << "" << false;
        QTest::newRow("link as last name, resolved") << "$BASE:lien" << true << "x" << true;
        QTest::newRow("link as last name, kept") << "$BASE:lien" << false << "lien" << true;
        QTest::newRow("link as folder on the way") << "$BASE:lien:Fond.png" << false << "lien/Fond.png" << true;
        QTest::newRow("volume only") << "Backup" << true << "A" << true;
        QTest::newRow("volume name in other case") << "BACKUP:" << true << "A" << true;
        QTest::newRow("second volume of the name holds the item") << "Backup:Jeux:seul.txt" << true << "B/Jeux/seul.txt" << true;
        QTest::newRow("first volume holds the item") << "Backup:Jeux:j:" << true << "A/Jeux/j" << true;
        // Neither Backup volume holds rien.txt, but both hold Jeux, so the first, A, is chosen.
        QTest::newRow("neither holds it: the first") << "Backup:Jeux:rien.txt" << true << "A/Jeux/rien.txt" << false;
        QTest::newRow("neither holds the folders") << "Backup:Autre:rien.txt" << true << "" << false;
        QTest::newRow("alias resolved on the chosen volume") << "Backup:Jeux:lien.txt" << true << "B/Jeux/seul.txt" << true;
        QTest::newRow("a volume named vm is chosen") << "vm:vm.txt" << true << "E/vm.txt" << true;
        QTest::newRow("invisible volume") << "Cache:cache.txt" << true << "" << false;
        QTest::newRow("unreadable volume") << "Lent:lent.txt" << true << "" << false;
        QTest::newRow("unknown volume") << "Inconnu:x" << true << "" << false;
        QTest::newRow("empty volume name") << ":x:Fond.png" << true << "" << false;
        QTest::newRow("empty text") << "" << true << "" << false;
        QTest::newRow("colon alone") << ":" << true << "" << false;
        // "::" and two hex digits 80 to FF: a byte that is not UTF-8, either case.
        QTest::newRow("bytes not UTF-8") << "$BASE:x:Jeux-::E9t::E9:" << true << raw("x/Jeux-\xE9t\xE9") << true;
        QTest::newRow("lower-case hex digits") << "$BASE:x:Jeux-::e9t::e9" << true << raw("x/Jeux-\xE9t\xE9") << true;
        QTest::newRow("a name that is one such byte") << "$BASE:x:::E9:" << true << raw("x/\xE9") << true;
        QTest::newRow("missing name with such a byte") << "$BASE:x:Jeux-::E9" << true << raw("x/Jeux-\xE9") << false;
        // An escape below 80 or with one hex digit is not a byte, so the empty name before it
        // makes the whole text nil.
        QTest::newRow("below 80 an empty name") << "$BASE:x::41" << true << "" << false;
        QTest::newRow("one digit an empty name") << "$BASE:x::E" << true << "" << false;
        // As an earlier build wrote such a name, shown: read as it always was.
        QTest::newRow("name shown with U+FFFD") << "$BASE:x:Jeux-\uFFFDt\uFFFD:" << true << "x/Jeux-\uFFFDt\uFFFD"
                                                << false;
        QTest::newRow("folder shown with U+FFFD")
            << "$BASE:x:Jeux-\uFFFDt\uFFFD:f\uFFFD.png" << true << "" << false;
    }

    // The item and its existence are compared apart, because a nil result and a missing item both
    // fail exists().
    void read()
    {
        QFETCH(QString, text);
        QFETCH(bool, resolve);
        QFETCH(QString, item);
        QFETCH(bool, exists);
        const FolderItem found = Fncts::GetFitemAbsPath(expand(text), resolve);
        QCOMPARE(found, at(item));
        QCOMPARE(found.exists(), exists);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("file") << "x/Fond.png";
        QTest::newRow("folder") << "x";
        QTest::newRow("name holding a colon") << "x/a:b";
        QTest::newRow("file on the second of two volumes of one name") << "B/Jeux/seul.txt";
        QTest::newRow("folder on the first") << "A/Jeux/j";
        QTest::newRow("on an invisible volume") << "C/cache.txt";
    }

    // Both texts, with and without the trailing colon, must read back to the same item, including
    // on the second same-named volume and an invisible one.
    void roundTrip()
    {
        QFETCH(QString, item);
        for (bool trailing : { true, false }) {
            const QString text = Fncts::AbsPath_f(at(item), trailing);
            QCOMPARE(Fncts::GetFitemAbsPath(text, true), at(item));
        }
    }

    // A name that is not UTF-8 is shown with U+FFFD, and stored with its bytes
    // written "::" and two hex digits and nothing normalised: the stored text leads
    // back to the very item, the shown one does not.
    void storedForm_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("trailingColon");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("folder") << raw("x/Jeux-\xE9t\xE9") << true << "$BASE:x:Jeux-\uFFFDt\uFFFD:"
                                << "$BASE:x:Jeux-::E9t::E9:";
        QTest::newRow("file in it") << raw("x/Jeux-\xE9t\xE9/f\xFF.png") << true
                                    << "$BASE:x:Jeux-\uFFFDt\uFFFD:f\uFFFD.png" << "$BASE:x:Jeux-::E9t::E9:f::FF.png";
        QTest::newRow("one byte alone") << raw("x/\xE9") << true << "$BASE:x:\uFFFD:" << "$BASE:x:::E9:";
        QTest::newRow("a byte and a colon") << raw("x/\xE9:b") << false << "$BASE:x:\uFFFD/b" << "$BASE:x:::E9/b";
        QTest::newRow("decomposed, with a byte") << raw("x/Cafe\xCC\x81\xE9") << true << "$BASE:x:" + kNfc + "\uFFFD"
                                                 << "$BASE:x:" + kNfd + "::E9";
        QTest::newRow("UTF-8 names alike in both") << "x/a:b" << true << "$BASE:x:a/b:" << "$BASE:x:a/b:";
        QTest::newRow("decomposed UTF-8 composed in both") << "x/" + kNfd << true << "$BASE:x:" + kNfc
                                                           << "$BASE:x:" + kNfc;
    }

    // The shown text uses U+FFFD and composes accents, while the stored text escapes each
    // non-UTF-8 byte and leaves the rest as on disk; only the stored one reads back.
    void storedForm()
    {
        QFETCH(QString, item);
        QFETCH(bool, trailingColon);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QCOMPARE(Fncts::AbsPath_f(at(item), trailingColon), expand(shown));
        QCOMPARE(Fncts::AbsPath_f(at(item), trailingColon, Fncts::PathForm::Stored), expand(stored));
        QCOMPARE(Fncts::GetFitemAbsPath(expand(stored), true), at(item));
        QVERIFY(at(item).exists());
        // Only where the texts differ, since for plain UTF-8 names both read back to the same
        // item.
        if (shown != stored)
            QVERIFY(Fncts::GetFitemAbsPath(expand(shown), true) != at(item));
    }
};

// A test runner with no GUI application object, which these tests never need.
QTEST_GUILESS_MAIN(TestFnctsPaths)
#include "tst_fncts_paths.moc"
