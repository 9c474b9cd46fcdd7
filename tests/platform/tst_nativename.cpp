// File names that are not UTF-8 (an archive made on another system): carried in
// a QString without loss, listed, looked at and shown with replacement characters.
#include "OutsideMarker.h"
#include "Sandbox.h"
#include "TestSupport.h"

#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "util/Fncts_Paths.h"

#include <QFile>
#include <QTest>

#include <memory>

// Each test runs in its own Sandbox with an OutsideMarker in it, and cleanup fails the test if
// that marker was changed.
class TestNativeName : public QObject
{
    Q_OBJECT

    std::unique_ptr<Sandbox> box;
    std::unique_ptr<OutsideMarker> marker;

private slots:
    void init()
    {
        box = std::make_unique<Sandbox>();
        marker = std::make_unique<OutsideMarker>(box->path("marker"));
    }

    void cleanup()
    {
        // The marker is checked while it still exists, then released before the sandbox that holds
        // its path.
        QVERIFY(marker->unchanged());
        marker.reset();
        box.reset();
    }

    // Each row gives the native bytes, the text shown for them and whether they hold bytes that
    // are not valid UTF-8; each such byte is shown as one U+FFFD.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("ASCII") << QByteArray("Lion-1.png") << QStringLiteral("Lion-1.png") << false;
        QTest::newRow("accented UTF-8") << QByteArray("Z\xC3\xA8" "bre") << QStringLiteral("Zèbre") << false;
        QTest::newRow("4-byte character") << QByteArray("a\xF0\x9F\x98\x80") << QStringLiteral("a😀") << false;
        QTest::newRow("0xFF 0xFE") << QByteArray("Lion\xFF\xFE-1.png") << QStringLiteral("Lion\uFFFD\uFFFD-1.png")
                                   << true;
        QTest::newRow("Latin-1 accent") << QByteArray("Z\xE8" "bre") << QStringLiteral("Z\uFFFDbre") << true;
        // E2 opens a three-byte sequence that ends after 82, so both bytes are foreign and each
        // gets its own U+FFFD, not one for the whole cut sequence.
        QTest::newRow("cut sequence at the end") << QByteArray("ab\xE2\x82") << QStringLiteral("ab\uFFFD\uFFFD") << true;
        // ED A0 80 would encode a surrogate, which UTF-8 forbids, so all three bytes count as
        // foreign.
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD") << true;
        // C0 AF is an overlong spelling of the slash: it is kept as two foreign bytes, so the
        // shown name holds no slash.
        QTest::newRow("overlong slash") << QByteArray("a\xC0\xAF" "b") << QStringLiteral("a\uFFFD\uFFFDb") << true;
        QTest::newRow("stray after a 4-byte character")
            << QByteArray("\xF0\x9F\x82\x80\x80") << QStringLiteral("\U0001F080\uFFFD") << true;
        // A leading U+FEFF is an ordinary character in a name: kept, and not foreign.
        QTest::newRow("begins with U+FEFF") << QByteArray("\xEF\xBB\xBFLion-1.png") << QStringLiteral("\uFEFFLion-1.png")
                                            << false;
        QTest::newRow("U+FEFF after a foreign byte")
            << QByteArray("\xFF\xEF\xBB\xBF" "a") << QStringLiteral("\uFFFD\uFEFFa") << true;
    }

    // Decode must keep every byte so that Encode gives back exactly the input, while Readable and
    // Naff with both flags true show the same replacement text.
    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(bool, foreign);
        const QString name = NativeName::Decode(bytes);
        QCOMPARE(NativeName::Encode(name), bytes);
        QCOMPARE(NativeName::HoldsForeignBytes(name), foreign);
        QCOMPARE(NativeName::Readable(name), shown);
        QCOMPARE(Fncts::Naff(name, true, true), shown);
    }

    // A name in a UTF-8 text file: each foreign byte spelled out after a marker the
    // names never hold, and read back to the very bytes.
    void escapedForAUtf8File_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("UTF-8 unchanged") << QByteArray("Z\xC3\xA8" "bre") << QStringLiteral("Zèbre");
        QTest::newRow("Latin-1 accent") << QByteArray("Caf\xE9") << QStringLiteral("Caf::E9");
        QTest::newRow("first and last bytes") << QByteArray("\xFFx\x80") << QStringLiteral("::FFx::80");
        QTest::newRow("beside UTF-8") << QByteArray("\xC3\xA9\xE9") << QStringLiteral("é::E9");
        QTest::newRow("cut sequence") << QByteArray("ab\xE2\x82") << QStringLiteral("ab::E2::82");
    }

    // Escaped spells out only the foreign bytes, as the mark and two upper-case hex digits:
    // "Caf\xE9" becomes "Caf::E9" while the valid "\xC3\xA9" stays "é".
    void escapedForAUtf8File()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, escaped);
        const QString mark = QStringLiteral("::");
        const QString name = NativeName::Decode(bytes);
        QCOMPARE(NativeName::Escaped(name, mark), escaped);
        // The result is valid UTF-8 in every row, foreign bytes included, so it can be written to
        // a UTF-8 file.
        QVERIFY(escaped.toUtf8().isValidUtf8());
        QCOMPARE(NativeName::Encode(NativeName::Unescaped(escaped, mark)), bytes);
    }

    // What is no escape stays as it is; bytes that together are UTF-8 are that text.
    void unescapedLeavesTheRest_data()
    {
        // Only the mark followed by two hex digits is read as a byte; lower-case digits count,
        // while "::41" stays text because an ASCII byte is no escape.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no mark") << QStringLiteral("Caf\u00E9") << QByteArray("Caf\xC3\xA9");
        QTest::newRow("lower-case digits") << QStringLiteral("::e9") << QByteArray("\xE9");
        QTest::newRow("ASCII byte is no escape") << QStringLiteral("::41") << QByteArray("::41");
        QTest::newRow("one digit") << QStringLiteral("a::E") << QByteArray("a::E");
        QTest::newRow("not hex") << QStringLiteral("::G9") << QByteArray("::G9");
        QTest::newRow("full-width digits") << QStringLiteral("::\uFF19\uFF19") << QByteArray("::\xEF\xBC\x99\xEF\xBC\x99");
        // In ":::E9" the first colon stays as text and the last two begin the escape, giving ":"
        // then byte E9.
        QTest::newRow("odd mark before") << QStringLiteral(":::E9") << QByteArray(":\xE9");
        QTest::newRow("bytes forming é") << QStringLiteral("::C3::A9") << QByteArray("\xC3\xA9");
    }

    void unescapedLeavesTheRest()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString name = NativeName::Unescaped(text, QStringLiteral("::"));
        QCOMPARE(NativeName::Encode(name), bytes);
        // Unescaped builds the same QString that Decode makes from the bytes, so escaped bytes
        // that together form UTF-8, as in "::C3::A9", become that text.
        QCOMPARE(name, NativeName::Decode(bytes));
    }

    // Every byte string of up to two bytes comes back whole.
    void everyShortByteStringRoundTrips()
    {
        // The first byte takes all 256 values with 0 replaced by 'x' and the second starts at 1,
        // so no pair holds a zero byte: 65,280 pairs in all.
        for (int a = 0; a < 256; ++a) {
            for (int b = 1; b < 256; ++b) {
                const QByteArray bytes { char(a ? a : 'x'), char(b) };
                QCOMPARE(NativeName::Encode(NativeName::Decode(bytes)), bytes);
                const QString escaped = NativeName::Escaped(NativeName::Decode(bytes), QStringLiteral("::"));
                QCOMPARE(NativeName::Encode(NativeName::Unescaped(escaped, QStringLiteral("::"))), bytes);
            }
        }
    }

    // Such a name is listed, looked at and reached again through FolderItem.
    void folderItemReachesAForeignName()
    {
        const QString cards = box->path("Jeu/Cartes");
        QVERIFY(TestSupport::MakeFolder(cards));
        // encodeName gives the folder's native bytes, so names holding raw bytes are made directly
        // from their bytes.
        const QByteArray native = QFile::encodeName(cards);
        QVERIFY(TestSupport::WriteRawFile(native + "/Lion\xFF\xFE-1.png", "card"));
        QVERIFY(TestSupport::MakeRawFolder(native + "/Dos\xE9"));
        QVERIFY(TestSupport::WriteFile(cards + QStringLiteral("/Ours-1.png")));

        // Listing gives the two raw names and the UTF-8 one in the order compared below, the
        // folder "Dos" first.
        const QList<FolderItem> children = FolderItem(cards).children();
        QCOMPARE(children.size(), 3);
        QStringList shown;
        for (const FolderItem &child : children) {
            QVERIFY(child.exists());
            shown << NativeName::Readable(child.name());
        }
        QCOMPARE(shown, QStringList({ QStringLiteral("Dos\uFFFD"), QStringLiteral("Lion\uFFFD\uFFFD-1.png"),
                                      QStringLiteral("Ours-1.png") }));
        QVERIFY(children.at(0).isFolder());
        QVERIFY(children.at(1).exists() && !children.at(1).isFolder());
        QCOMPARE(NativeName::Encode(children.at(1).name()), QByteArray("Lion\xFF\xFE-1.png"));

        // Looking the child up again by its listed name reaches the same entry, equal to the one
        // listed.
        const FolderItem again = FolderItem(cards).child(children.at(1).name());
        QCOMPARE(again, children.at(1));
        QVERIFY(again.exists() && !again.isFolder());
        // The name shown is another name: it does not reach the file.
        QVERIFY(!FolderItem(cards).child(shown.at(1)).exists());
    }
};

QTEST_MAIN(TestNativeName)
#include "tst_nativename.moc"
