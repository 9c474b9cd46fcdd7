// The text import's core: bytes to lines, fields, the partition into games and
// the card files' names and contents.
#include "TestSupport.h"

#include "cards/CardFileContent.h"
#include "textcards/OneWordPerLine.h"
#include "gamefolders/TextImport.h"
#include "textcards/TaillAutoText.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace TextImport;
using Status = FileText::Status;

// Registers GamePart so that QList<GamePart> can serve as a data column and be read by QFETCH.
Q_DECLARE_METATYPE(TextImport::GamePart)

class TestTextImport : public QObject
{
    Q_OBJECT

private slots:
    void bytesToLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file: no line") << QByteArray() << QStringList();
        // A line end closes a line and does not start one. A file ending in a line end adds no
        // empty line, so two ends after "a" yield "a" and one empty line.
        QTest::newRow("one line end: one empty line") << QByteArray("\n") << QStringList { "" };
        QTest::newRow("LF") << QByteArray("a\tb\nc\td\n") << QStringList { "a\tb", "c\td" };
        QTest::newRow("CR LF") << QByteArray("a\tb\r\nc\td\r\n") << QStringList { "a\tb", "c\td" };
        QTest::newRow("CR") << QByteArray("a\tb\rc\td\r") << QStringList { "a\tb", "c\td" };
        QTest::newRow("mixed, no final line end") << QByteArray("a\r\nb\rc\nd") << QStringList { "a", "b", "c", "d" };
        QTest::newRow("two final line ends: one empty pair") << QByteArray("a\n\n") << QStringList { "a", "" };
        // The lone CR ends one line and the CR LF after it ends another, so an empty line sits
        // between "a" and "b".
        QTest::newRow("CR CR LF: two line ends") << QByteArray("a\r\r\nb") << QStringList { "a", "", "b" };
        QTest::newRow("byte order mark dropped")
            << QByteArray("\xEF\xBB\xBF" "Chat\tCat\n") << QStringList { "Chat\tCat" };
        // The mark is dropped only at the very start of the file. A later one stays in the text as
        // U+FEFF.
        QTest::newRow("byte order mark only on the first line")
            << QByteArray("a\n\xEF\xBB\xBF" "b\n") << QStringList { "a", QStringLiteral("\uFEFFb") };
        // A file that is not UTF-8 is read as Windows-1252, an old spreadsheet's text.
        QTest::newRow("Windows-1252 read as such")
            << QByteArray("Caf\xE9\tCoffee\r\n\x93Oui\x94\tYes\r\n")
            << QStringList { QStringLiteral("Café\tCoffee"), QStringLiteral("“Oui”\tYes") };
        QTest::newRow("Windows-1252, French")
            << QByteArray("Arr\xEAte-toi !\tStop it!\n\xC7\x61 alors !\tWell!\n\xE0 la fa\xE7on\tin the way\n")
            << QStringList { QStringLiteral("Arrête-toi !\tStop it!"), QStringLiteral("Ça alors !\tWell!"),
                             QStringLiteral("à la façon\tin the way") };
        QTest::newRow("Windows-1252, its five undefined bytes dropped")
            << QByteArray("a\x81\x8D\x8F\x90\x9D" "b\x80\x9F\n") << QStringList { QStringLiteral("ab€Ÿ") };
        // One valid UTF-8 sequence among bytes that are not UTF-8 does not make the file UTF-8.
        // That sequence is read as two Windows-1252 characters like the rest.
        QTest::newRow("Windows-1252 that holds one UTF-8 look-alike")
            << QByteArray("\xC2\xA9 Caf\xE9 \xE0 \xE9t\xE9\n") << QStringList { QStringLiteral("Â© Café à été") };
        // Unlike the row above, this text stays UTF-8 with its single invalid byte removed, and
        // the four-byte sequence survives as one character.
        QTest::newRow("UTF-8 kept, a stray byte dropped")
            << QByteArray("\xC3\xA9t\xC3\xA9\xFF\t\xF0\x9F\x90\xB1\n") << QStringList { QStringLiteral("été\t🐱") };
        // The leading mark settles the encoding as UTF-8, so the Windows-1252 byte is dropped
        // instead of being read as a letter.
        QTest::newRow("UTF-8 byte order mark: a stray byte dropped")
            << QByteArray("\xEF\xBB\xBF" "Caf\xE9\tCoffee\n") << QStringList { QStringLiteral("Caf\tCoffee") };
        // A word processor's soft return ends no line: it is a line break of the card.
        QTest::newRow("line separator inside a field")
            << QByteArray("Lune\xE2\x80\xA8Soleil\tMoon\nMer\tSea\n")
            << QStringList { QStringLiteral("Lune\nSoleil\tMoon"), QStringLiteral("Mer\tSea") };
        QTest::newRow("paragraph separator inside a field")
            << QByteArray("Lune\tMoon\xE2\x80\xA9Sun\r\nMer\tSea")
            << QStringList { QStringLiteral("Lune\tMoon\nSun"), QStringLiteral("Mer\tSea") };
        // Quotes get no CSV treatment: doubled quotes and surrounding quotes reach the line
        // unchanged.
        QTest::newRow("quotes stay text")
            << QByteArray("\"Chat\"\t\"Cat, \"\"the\"\"\"\n") << QStringList { "\"Chat\"\t\"Cat, \"\"the\"\"\"" };
    }

    // Every byte above 0x7F but the five undefined ones has its character.
    void windows1252Table()
    {
        // The lone leading byte makes the buffer invalid UTF-8, which forces the Windows-1252
        // reading. It shows up again as the first expected character, so that byte value appears
        // twice.
        QByteArray bytes("\xFF"); // not UTF-8 alone
        for (int b = 0x80; b <= 0xFF; ++b)
            bytes += char(b);
        QString expected = QStringLiteral("ÿ€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
        // From 0xA0 upward each byte maps to the code point of the same value.
        for (char16_t c = 0xA0; c <= 0xFF; ++c)
            expected += QChar(c);
        // The buffer has no line end, so all 129 characters form a single line.
        QCOMPARE(FromBytes(bytes).lines, QStringList { expected });
    }

    void bytesToLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const FileText text = FromBytes(bytes);
        // Every row, the empty file included, must read with status Ok.
        QCOMPARE(text.status, Status::Ok);
        QCOMPARE(text.lines, lines);
    }

    void fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("card1");
        QTest::addColumn<QString>("card2");
        QTest::newRow("two fields") << "Chat\tCat" << "Chat" << "Cat";
        QTest::newRow("no Tab: all on card 1") << "Chat" << "Chat" << "";
        QTest::newRow("third field dropped") << "a\tb\tc" << "a" << "b";
        QTest::newRow("empty card 1") << "\tb" << "" << "b";
        QTest::newRow("empty card 2") << "a\t" << "a" << "";
        QTest::newRow("empty second field before a third") << "a\t\tc" << "a" << "";
        QTest::newRow("empty line") << "" << "" << "";
        // A Tab inside quotes still splits the line. The quotes stay with the halves.
        QTest::newRow("quotes kept") << "\"a\tb\"" << "\"a" << "b\"";
    }

    void fields()
    {
        QFETCH(QString, line);
        QFETCH(QString, card1);
        QFETCH(QString, card2);
        QCOMPARE(SplitFields(line), (Fields { card1, card2 }));
    }

    void oneWordPerLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("words on lines") << "le petit chat" << "le\npetit\nchat";
        // Runs of spaces at either end vanish, and each inner run becomes one LF: "  a   b  "
        // gives "a\nb".
        QTest::newRow("ends trimmed, runs merged") << "  a   b  " << "a\nb";
        QTest::newRow("line ends count as spaces") << "a\n b" << "a\nb";
        // Spaces next to the Tab are not trimmed as text ends are. The run before it becomes an LF
        // that ends card 1.
        QTest::newRow("space before the Tab ends card 1 with LF") << "a b \tc" << "a\nb\n\tc";
        QTest::newRow("space after the Tab starts card 2 with LF") << "a\t b" << "a\t\nb";
        // Only U+0020 is replaced. The no-break space, the Tab and the CR pass through untouched.
        QTest::newRow("only U+0020 counts") << QStringLiteral("a\u00A0b\tc\rd") << QStringLiteral("a\u00A0b\tc\rd");
        QTest::newRow("only spaces") << "   " << "";
    }

    void oneWordPerLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(App::ReplEspEoF(text), result);
    }

    void partition_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<GamePart>>("parts");
        // Even zero lines give one game. The first part's number is 0 when a single game holds
        // everything.
        QTest::newRow("none: one game without pairs") << 0 << QList<GamePart> { { 0, 0, 0, 0 } };
        QTest::newRow("1") << 1 << QList<GamePart> { { 0, 1, 0, 0 } };
        QTest::newRow("16: one game, no number") << 16 << QList<GamePart> { { 0, 16, 0, 0 } };
        // From 17 lines up, games are numbered from 1, in parts of 16. In every row the fourth
        // value equals the lines left after that part: 17-16 leaves 1.
        QTest::newRow("17: 16 and 1") << 17 << QList<GamePart> { { 0, 16, 1, 1 }, { 16, 1, 2, 0 } };
        // 40 lines: parts start at 0, 16 and 32. The last holds 8, and the lines left fall 24, 8,
        // 0.
        QTest::newRow("40: 16, 16 and 8")
            << 40 << QList<GamePart> { { 0, 16, 1, 24 }, { 16, 16, 2, 8 }, { 32, 8, 3, 0 } };
        QTest::newRow("32: two full games") << 32 << QList<GamePart> { { 0, 16, 1, 16 }, { 16, 16, 2, 0 } };
    }

    void partition()
    {
        QFETCH(int, lines);
        QFETCH(QList<GamePart>, parts);
        QCOMPARE(Partition(lines), parts);
    }

    void partitionOfTheLongestFile()
    {
        // The ceiling rows name MaxLines 32,767: 2047 full games of 16 take 32,752 lines, leaving
        // 15 for game 2048.
        const QList<GamePart> parts = Partition(MaxLines);
        QCOMPARE(parts.size(), 2048);
        QCOMPARE(parts.last(), (GamePart { 2047 * 16, 15, 2048, 0 }));
        QCOMPARE(ProposedName("Capitales", parts.last().number), QStringLiteral("Capitales-2048"));
    }

    void names_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("no number") << "Capitales.txt" << 0 << "Capitales";
        // Numbers get at least two digits: 3 gives "-03", while 100 and 2048 are written whole.
        QTest::newRow("two digits") << "Capitales.txt" << 3 << "Capitales-03";
        QTest::newRow("three digits") << "Capitales.txt" << 100 << "Capitales-100";
        // Only the last extension is removed before the number is appended.
        QTest::newRow("last extension only") << "mots.fr.tsv" << 1 << "mots.fr-01";
        QTest::newRow("no extension") << "Mots" << 0 << "Mots";
        // A name made only of an extension keeps it, since stripping would leave nothing.
        QTest::newRow("a name that is only an extension") << ".txt" << 0 << ".txt";
        QTest::newRow("stored ':' shown as '/'") << "A:B.txt" << 0 << "A/B";
        QTest::newRow("decomposed accent composed") << QStringLiteral("Ce\u0301pes.txt") << 0 << QStringLiteral("Cépes");
    }

    void names()
    {
        QFETCH(QString, file);
        QFETCH(int, number);
        QFETCH(QString, proposed);
        QCOMPARE(ProposedName(BaseName(FolderItem("/tmp/" + file)), number), proposed);
    }

    void cardFileNames()
    {
        // PairName counts from zero and shows the pair one-based in two digits, so 0 gives "Paire
        // 01" and 15 gives "Paire 16". SuffixesOf(false) gives "-1" and "-2", SuffixesOf(true)
        // gives "-A" and "-B".
        QCOMPARE(PairName(0) + SuffixesOf(false).card1 + ".txt", QStringLiteral("Paire 01-1.txt"));
        QCOMPARE(PairName(15) + SuffixesOf(false).card2 + ".txt", QStringLiteral("Paire 16-2.txt"));
        QCOMPARE(PairName(8) + SuffixesOf(true).card1, QStringLiteral("Paire 09-A"));
        QCOMPARE(PairName(8) + SuffixesOf(true).card2, QStringLiteral("Paire 09-B"));
    }

    void cardContents_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("title");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("content");
        // A colour with zero alpha. In the rows that use it, no colour item appears in the header.
        const QColor none(0, 0, 0, 0);
        const QColor red(255, 0, 0);
        QTest::newRow("no header") << false << 30 << true << false << red << "Chat" << "Chat";
        QTest::newRow("no header, empty field") << false << 0 << false << true << none << "" << "";
        // With the header off, a text beginning with '#' is still preceded by a lone "#" line, so
        // the text is not read as a header.
        QTest::newRow("no header, text starting with #: an empty header keeps it")
            << false << 0 << false << true << none << "#1 Chat" << "#\n#1 Chat";
        QTest::newRow("size") << true << 24 << false << true << none << "Chat" << "#24\nChat";
        // A negative size counts as off. With no other item set, no header line is written even
        // though the header is on.
        QTest::newRow("size off, nothing else: no header") << true << -24 << false << true << none << "Chat" << "Chat";
        QTest::newRow("every item") << true << 30 << true << false << red << "Chat"
                                    << QStringLiteral("#30ch\u00A7n&cFF0000\nChat");
        // The header line keeps its LF even when the field is empty.
        QTest::newRow("header, empty field") << true << 12 << false << true << none << "" << "#12\n";
        QTest::newRow("one word per line kept") << true << 12 << false << true << none << "a\nb\n" << "#12\na\nb\n";
    }

    void cardContents()
    {
        QFETCH(bool, header);
        QFETCH(int, size);
        QFETCH(bool, centred);
        QFETCH(bool, title);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QFETCH(QString, content);
        CardFormat format;
        format.header = header;
        format.shown = { size, centred, title, colour };
        QCOMPARE(CardContent(format, text), content);
    }

    // Each card's own size, under the rules the keys chose.
    void automaticSizes_data()
    {
        QTest::addColumn<bool>("fitHeight");
        QTest::addColumn<bool>("wholeWords");
        QTest::newRow("first line fills one line") << false << false;
        QTest::newRow("longest word fills the width") << false << true;
        QTest::newRow("words fill the height") << true << false;
    }

    void automaticSizes()
    {
        QFETCH(bool, fitHeight);
        QFETCH(bool, wholeWords);
        CardFormat format;
        format.header = true;
        format.keys.autoSize = true;
        format.keys.fitHeight = fitHeight;
        format.keys.wholeWords = wholeWords;
        for (const QString &text : { QStringLiteral("Chat"), QStringLiteral("Hippopotame amphibie\ndu Nil") }) {
            // The size CardContent writes must equal TaillAutoText's result for the same keys,
            // checked on a one-word text and a two-line text, and must lie between 6 and 144.
            const int size = TaillAutoText(text, fitHeight, true, wholeWords);
            QVERIFY(size >= 6 && size <= 144);
            QCOMPARE(CardContent(format, text), "#" + QString::number(size) + "\n" + text);
        }
    }

    // A line longer than a card holds is cut as a card file is read back, never
    // inside a character.
    void longLineCutAsACardFile()
    {
        CardFormat format;
        format.header = true;
        format.shown.size = 20;
        const QString cat = QStringLiteral("🐱");
        // Each cat is one character made of two UTF-16 units and four UTF-8 bytes. Around the cut
        // it lets the check show that a character is dropped whole, never split.
        const QString text = QString(MaxCardTextLength - 5, QLatin1Char('a')) + cat + cat + "bbbbbbbbbb";
        const QString content = CardContent(format, text);
        // With the four-character header, the second cat no longer fits and is dropped whole along
        // with the b's.
        QCOMPARE(content, "#20\n" + QString(MaxCardTextLength - 5, QLatin1Char('a')) + cat);
        // Reading the UTF-8 content back yields it unchanged, so the cut matches what a card file
        // read returns.
        QCOMPARE(CardText(content.toUtf8()), content);

        // Without the header the same text keeps its second cat and three b's.
        QCOMPARE(CardContent(CardFormat(), text), QString(MaxCardTextLength - 5, QLatin1Char('a')) + cat + cat + "bbb");
    }

    // ---- Reading the file and its refusals.

    void readingRefusals()
    {
        QTemporaryDir dir;
        // A directory is refused as NotAFile, and so is the FIFO below.
        QCOMPARE(ReadFile(dir.path()).status, Status::NotAFile);

        const QString fifo = dir.filePath("fifo.txt");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(ReadFile(fifo).status, Status::NotAFile);

        const QString big = dir.filePath("big.txt");
        QVERIFY(TestSupport::WriteFile(big, "a\tb\n"));
        // truncate grows the file to one byte past MaxFileBytes without writing the data, which is
        // enough to trigger TooLarge.
        QCOMPARE(truncate(QFile::encodeName(big).constData(), FileReading::MaxFileBytes + 1), 0);
        const FileText tooLarge = ReadFile(big);
        QCOMPARE(tooLarge.status, Status::TooLarge);
        QVERIFY(tooLarge.refused());

        QCOMPARE(ReadFile(dir.filePath("missing.txt")).status, Status::OpenFailed);
        // A missing file fails to open but does not count as refused, unlike TooLarge and
        // TooManyLines.
        QVERIFY(!ReadFile(dir.filePath("missing.txt")).refused());
    }

    void lineCeiling_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("refused");
        // Each line-end kind is tried at the ceiling and one line past it.
        for (const QByteArray &end : { QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r") }) {
            const QByteArray tag = end == "\n" ? "LF " : end == "\r\n" ? "CR LF " : "CR ";
            QTest::newRow(tag + "32,767 lines") << end << MaxLines << false;
            QTest::newRow(tag + "32,768 lines") << end << MaxLines + 1 << true;
        }
    }

    void lineCeiling()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(int, lines);
        QFETCH(bool, refused);
        // Every repeat ends with lineEnd, so the file holds exactly `lines` lines and no empty
        // trailing one.
        const QByteArray bytes = QByteArray("a\tb" + lineEnd).repeated(lines);
        QTemporaryDir dir;
        QVERIFY(TestSupport::WriteFile(dir.filePath("f.txt"), bytes));
        const FileText text = ReadFile(dir.filePath("f.txt"));
        QCOMPARE(text.refused(), refused);
        QCOMPARE(text.status, refused ? Status::TooManyLines : Status::Ok);
        // A refused file carries no lines at all, not the first MaxLines.
        QCOMPARE(text.lines.size(), refused ? 0 : MaxLines);
    }
};

QTEST_MAIN(TestTextImport)
#include "tst_textimport.moc"
