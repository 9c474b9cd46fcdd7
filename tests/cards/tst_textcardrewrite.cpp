// What one text card file becomes in the passes over a game: which names take
// part, the text as read, applying a copied header field, re-formatting, the bytes
// written and the report.
#include "textcards/OneWordPerLine.h"
#include "textcards/TaillAutoText.h"
#include "cards/TextCardRewrite.h"
#include "platform/NativeName.h"

#include <QTest>

using namespace TextCardRewrite;
using Text = std::optional<QString>;
// Lets std::optional<QString> be a QTest data column; an empty optional stands for a text the
// function leaves untouched, and an engaged one for the new text.
Q_DECLARE_METATYPE(Text)

namespace {

// Compared in place of an empty optional. A real result equal to this string could not be told
// apart from "untouched", so no row may expect it as text.
const QString None = QStringLiteral("<untouched>");

// Turns a result into something QTEST can compare with a QString column: an engaged value gives
// its text, an empty one gives the None marker.
QString shown(const Text &t)
{
    return t ? *t : None;
}

// The leading true marks the side as a text card. With the defaults, the header values are an
// uncentred, titled card and a colour with alpha 0.
SideFormat textCard(int size, bool centred = false, bool title = true, const QColor &colour = QColor(0, 0, 0, 0))
{
    return SideFormat { true, { size, centred, title, colour } };
}

} // namespace

// Each *_data slot fills a table, and the slot of the same name runs once per row with QFETCH or
// QTEST reading that row's columns.
class TestTextCardRewrite : public QObject
{
    Q_OBJECT

private slots:
    void cardFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("taken"); // pair|suffix|side, or "-"

        // -1 and -A take side 1, and -2 and -b take side 2. The suffix keeps its case as written,
        // while the extension matches in any case, as the -b row shows.
        QTest::newRow("-1") << "Lion-1.txt" << "Lion|-1|1";
        QTest::newRow("-A") << "Lion-A.txt" << "Lion|-A|1";
        QTest::newRow("-2") << "Lion-2.txt" << "Lion|-2|2";
        QTest::newRow("-b, upper-case extension") << "Lion-b.TXT" << "Lion|-b|2";
        // An empty pair name is still a card, which gives "|-1|1".
        QTest::newRow("no pair name") << "-1.txt" << "|-1|1";
        QTest::newRow("hidden") << ".Lion-1.txt" << "-";
        QTest::newRow("picture") << "Lion-1.png" << "-";
        QTest::newRow("sound") << "Lion-2.wav" << "-";
        QTest::newRow("no suffix") << "Lion.txt" << "-";
        QTest::newRow("copyright") << "Copyright.txt" << "-";
        // Only two sides exist, so any other suffix is no card.
        QTest::newRow("-3") << "Lion-3.txt" << "-";
        QTest::newRow("no extension") << "Lion-1" << "-";
        // No card, as the card list refuses it.
        QTest::newRow("name not UTF-8") << NativeName::Decode("Le\xF3n-1.txt") << "-";
    }

    void cardFiles()
    {
        QFETCH(QString, name);
        // TextCardFile returns an empty optional for any name that is not a text card, so the "-"
        // rows test refusal.
        const std::optional<CardFile> f = TextCardFile(name, CardExtensions::standard());
        // Joins every field into one string so that a single comparison covers pair, suffix and
        // side.
        const QString got = f ? f->pairName + '|' + f->suffix + '|' + (f->side == Side::Card1 ? '1' : '2')
                              : QStringLiteral("-");
        QTEST(got, "taken");
    }

    void textAsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Text>("text");

        // TextAsRead keeps CR LF, lone CR and LF as they are, and strips a leading byte order
        // mark. It drops invalid bytes and keeps valid sequences.
        QTest::newRow("line ends kept") << QByteArray("#12\r\nA\rB\n") << Text("#12\r\nA\rB\n");
        QTest::newRow("empty") << QByteArray() << Text("");
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF#12\nA") << Text("#12\nA");
        QTest::newRow("invalid bytes dropped") << QByteArray("A\xFF\xC3\xA9t\xE9") << Text(QStringLiteral("A\u00E9t"));
        // An empty optional comes only when nothing valid is left. An empty file gives an engaged
        // empty string instead, as in the row above.
        QTest::newRow("nothing valid") << QByteArray("\xFF\xFE\xE9") << Text();
    }

    void textAsRead()
    {
        QFETCH(QByteArray, bytes);
        QTEST(TextAsRead(bytes), "text");
    }

    void applied_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");

        // An empty field leaves the side alone, and "#" alone means the default format, which
        // removes an existing header. A header equal to the card's, in any case and with either
        // line end, leaves the text untouched.
        QTest::newRow("empty field: side left alone") << "" << "#12\nA\n" << None;
        QTest::newRow("default format drops the header") << "#" << "#12\nA\n" << "A\n";
        QTest::newRow("default format on a card without one") << "#" << "A\n" << None;
        QTest::newRow("header added above the whole text") << "#14" << "A\n#B\n" << "#14\nA\n#B\n";
        QTest::newRow("same header") << "#14" << "#14\nA\n" << None;
        QTest::newRow("same header, CR LF kept") << "#14" << "#14\r\nA\r\n" << None;
        QTest::newRow("same header, other case") << "#14CH" << "#14ch\nA" << None;
        // Only a changed header rewrites the line ends, so a lone CR becomes LF all through the
        // text.
        QTest::newRow("header changed, CR made LF") << "#14" << "#12\rA\rB" << "#14\nA\nB";
        // A text that is all header gets the new header followed by one LF. Under the default
        // format it becomes empty.
        QTest::newRow("all header") << "#14" << "#12" << "#14\n";
        QTest::newRow("all header, default") << "#" << "#12" << "";
        // Without a header line its first line would be read as one.
        QTest::newRow("body beginning with #") << "#" << "#12\n#tag\nB" << "#\n#tag\nB";
        QTest::newRow("body beginning with #, kept") << "#" << "#\n#tag\nB" << None;
        // Here too a bare "#" header line is kept. Without it, U+FEFF would open the file, and
        // TextAsRead strips a leading byte order mark on reading, so the body would lose it.
        QTest::newRow("body beginning with U+FEFF keeps it") << "#" << QStringLiteral("#12\n\uFEFFB") << QStringLiteral("#\n\uFEFFB");
    }

    void applied()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QTEST(shown(Applied(field, text)), "result");
    }

    void reformatted_data()
    {
        // Row 0 makes every side lose its header, with or without a size key (see the two "row 0"
        // rows).
        QTest::addColumn<int>("row");
        // Bit 1 is Shift and bit 8 is Tab, and 14 sets the remaining three bits (Control, Option,
        // Tab).
        QTest::addColumn<int>("keys"); // bits as keyChoice
        QTest::addColumn<bool>("card2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");

        // Card 1 a text card of size 12, card 2 not a text card.
        QTest::newRow("same") << 3 << 0 << false << "#12\nA\n" << None;
        // Re-formatting writes LF line ends, so a CR LF text changes even when its header is the
        // same.
        QTest::newRow("CR LF rewritten") << 3 << 0 << false << "#12\r\nA\r\n" << "#12\nA\n";
        QTest::newRow("other header") << 3 << 0 << false << "#14ch\nA" << "#12\nA";
        QTest::newRow("header added") << 3 << 0 << false << "A\nB" << "#12\nA\nB";
        QTest::newRow("all header") << 3 << 0 << false << "#14" << "#12\n";
        QTest::newRow("card 2 side loses its header") << 3 << 0 << true << "#12\nA\n" << "A\n";
        QTest::newRow("card 2 side, none to lose") << 3 << 0 << true << "A\n" << None;
        QTest::newRow("row 0: no header") << 0 << 0 << false << "#12\nA\n" << "A\n";
        // Tab passes the body through ReplEspEoF: spaces around and between words collapse to one
        // LF per word, and the final LF is dropped.
        QTest::newRow("Tab: one word per line") << 3 << 8 << false << "#12\n un  deux\ntrois \n" << "#12\nun\ndeux\ntrois";
        QTest::newRow("Tab, once more") << 3 << 8 << false << "#12\nun\ndeux\n" << "#12\nun\ndeux";
        // This body is already in that form, so nothing changes.
        QTest::newRow("Tab, nothing to change") << 3 << 8 << false << "#12\nun\ndeux" << None;
        // Automatic size: the size TaillAutoText gives the body.
        QTest::newRow("Shift") << 3 << 1 << false << "#12\nOurs\n"
                               << QStringLiteral("#%1\nOurs\n").arg(TaillAutoText("Ours\n", false, true, false));
        QTest::newRow("Control, Option, Tab") << 3 << 14 << false << "Le lion\nrugit"
                                              << QStringLiteral("#%1\nLe\nlion\nrugit")
                                                     .arg(TaillAutoText("Le\nlion\nrugit", true, true, true));
        // A side that is not a text card, or row 0, only loses its header and gets no size.
        QTest::newRow("Shift, side not a text card") << 3 << 1 << true << "#12\nOurs\n" << "Ours\n";
        QTest::newRow("Shift on row 0") << 0 << 1 << false << "#12\nOurs\n" << "Ours\n";
    }

    void reformatted()
    {
        QFETCH(int, row);
        QFETCH(int, keys);
        QFETCH(bool, card2);
        QFETCH(QString, text);
        // Bits 1, 2, 4 and 8 are passed to ChoiceOf in that order.
        const AutoSizeKeys::KeyChoice choice = AutoSizeKeys::ChoiceOf({ bool(keys & 1), bool(keys & 2), bool(keys & 4), bool(keys & 8) });
        // Card 1 is a text card of size 12, and card 2 is a default SideFormat, which is not a
        // text card.
        const Reformat run(row, choice, true, textCard(12), SideFormat {});
        QTEST(shown(run.Reformatted(card2 ? Side::Card2 : Side::Card1, text)), "result");
    }

    // The title flag of the sizing is card 1's for both sides; the header keeps each
    // side's own.
    void autoSizeTitleFlag()
    {
        const QString body = QStringLiteral("Un titre assez long\nx");
        // Card 1 is a titled card of size 12. Card 2 is centred, titled, of size -10 and red.
        const Reformat run(3, AutoSizeKeys::ChoiceOf({ true, false, false, false }), false, textCard(12),
                           textCard(-10, true, true, QColor(255, 0, 0)));
        // Card 2's header keeps its own centring and colour parts, while the size comes from
        // TaillAutoText with card 1's title flag.
        QCOMPARE(run.headerFor(Side::Card2, body),
                 QStringLiteral("#%1ch&cFF0000\n").arg(TaillAutoText(body, false, false, false)));
        // Shows that the title flag changes the size for this body, so the comparison above would
        // fail if the wrong flag were used.
        QVERIFY(TaillAutoText(body, false, false, false) != TaillAutoText(body, false, true, false));
    }

    void bytesToWrite_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written"); // empty: nothing written

        // BytesToWrite returns nothing when the file already holds the text plus one final LF.
        // Otherwise it writes UTF-8 ending with one LF, so empty text writes a single LF, never
        // zero bytes.
        QTest::newRow("same bytes") << QByteArray("#12\nun\n") << "#12\nun" << QByteArray();
        QTest::newRow("final LF added") << QByteArray("#12\nun") << "#12\nun" << QByteArray("#12\nun\n");
        QTest::newRow("empty card: one LF") << QByteArray("#12") << "" << QByteArray("\n");
        QTest::newRow("UTF-8") << QByteArray("A") << QStringLiteral("#12\n\u00E9") << QByteArray("#12\n\xC3\xA9\n");
    }

    void bytesToWrite()
    {
        QFETCH(QByteArray, original);
        QFETCH(QString, text);
        // value_or turns "nothing written" into the empty QByteArray that the column uses for it.
        QTEST(BytesToWrite(original, text).value_or(QByteArray()), "written");
    }

    void report()
    {
        // Each card gets a line "“name” : reason." under one heading. The reasons come from
        // UnreadableReason, NoTextReason or plain text, and a period is appended.
        QCOMPARE(ReportText({ { "Gros-1.txt", UnreadableReason() }, { "Bruit-2.txt", NoTextReason() } }, false),
                 QStringLiteral("Ces cartes texte n'ont pas été modifiées et gardent leur texte :\n"
                                "“Gros-1.txt” : le fichier n'a pas pu être lu.\n"
                                "“Bruit-2.txt” : son texte n'est pas lisible en UTF-8."));
        // true appends the sentence saying the operation was stopped.
        QCOMPARE(ReportText({ { "A-1.txt", "son dossier n'existe plus" } }, true),
                 QStringLiteral("Ces cartes texte n'ont pas été modifiées et gardent leur texte :\n"
                                "“A-1.txt” : son dossier n'existe plus.\n"
                                "L'opération a été arrêtée : les cartes suivantes n'ont pas été traitées."));
    }

    void oneWordPerLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");

        // Only the plain space and LF separate words. Empty lines vanish and no final LF is
        // written.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("spaces only") << "   " << "";
        QTest::newRow("line feeds and runs") << "\n un  deux\n\ntrois \n" << "un\ndeux\ntrois";
        QTest::newRow("Tab and CR stay") << "a\tb\rc d" << "a\tb\rc\nd";
        QTest::newRow("no-break space stays") << QStringLiteral("a\u00A0b c") << QStringLiteral("a\u00A0b\nc");
    }

    void oneWordPerLine()
    {
        QFETCH(QString, text);
        QTEST(App::ReplEspEoF(text), "result");
    }
};

QTEST_MAIN(TestTextCardRewrite)
#include "tst_textcardrewrite.moc"
