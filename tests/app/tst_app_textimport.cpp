// The text import through the running editor: the questions answered by the seam,
// each game named through the real game-name dialog, the card files on disk.
#include "FileSizeLimit.h"
#include "GameTexts.h"
#include "RunningEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_TextImport.h"
#include "cards/CardWriter.h"
#include "controls/PopupList.h"
#include "platform/FileReading.h"
#include "gamefolders/WinNomDossJeu.h"
#include "platform/SafeFileWriter.h"
#include "textcards/TaillAutoText.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using Button = Platform::Button;
using GameTexts::FolderError;
using TestSupport::ReadFile;

namespace {

// The answer words queued in nameAnswers: "ok" keeps the proposed name and "cancel" presses
// Cancel; the dialog handler also treats an empty queue as Cancel.
const QString Ok = QStringLiteral("ok");
const QString Cancel = QStringLiteral("cancel");

// Builds the exact question asked after a game when lines remain, with the count put in for %1;
// for example, 40 lines with a first game of 16 pairs gives leftover(24).
QString leftover(int lines)
{
    return QStringLiteral("Il reste %1 lignes dans votre document pour créer un autre jeu de cartes texte, "
                          "souhaitez-vous continuer l'importation avec les lignes suivantes ?\n \n"
                          "Veuillez choisir le type de jeu.")
        .arg(lines);
}

// Makes count lines of the form "motN<Tab>wordN" with N from 1, so each line is one pair;
// linesOf(2) is "mot1\tword1\nmot2\tword2\n", and a count of 0 gives an empty file.
QByteArray linesOf(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "mot" + QByteArray::number(i) + "\tword" + QByteArray::number(i) + "\n";
    return bytes;
}

// The card files of a game, sorted.
QStringList cardsOf(const QString &game)
{
    // Hidden and system files are listed too, so any stray file left by a refused write makes the
    // comparison fail; a missing folder gives an empty list.
    return QDir(game + "/Cartes").entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Two names per pair, with the pair number padded to two digits and the suffixes -A/-B when
// ordered or -1/-2 otherwise; expectedCards(2, false) gives Paire 01-1, 01-2, 02-1, 02-2, already
// in the sorted order that cardsOf returns.
QStringList expectedCards(int pairs, bool ordered)
{
    QStringList names;
    for (int i = 1; i <= pairs; ++i)
        for (const char *s : { ordered ? "-A" : "-1", ordered ? "-B" : "-2" })
            names << QStringLiteral("Paire %1%2.txt").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(s));
    return names;
}

} // namespace

// Each test runs against a new RunningEditor made in init, whose games folder already holds the
// game "Essai"; proposed and nameAnswers are reset with it.
class TestAppTextImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<RunningEditor> ed;
    // The folder that holds one folder per game; the tests compare its entries and the card files
    // inside it.
    QString games;
    QStringList proposed; // the names the dialog proposed, in order
    // Consumed front to back, one per game-name dialog, by the action queued in answerNameDialogs.
    QStringList nameAnswers;

    // Answers the game-name dialogs from nameAnswers: "ok" takes the proposed name,
    // "cancel" cancels, any other text is typed, then OK.
    void answerNameDialogs()
    {
        // Each queued action serves one window; it queues its successor before clicking, so an
        // action is already waiting for whatever dialog comes next, however many games the import
        // makes.
        ed->seam().windowActions.enqueue([this](QWidget *window) {
            answerNameDialogs(); // the next one alike
            auto *d = qobject_cast<WinNomDossJeu *>(window);
            // On failure QVERIFY returns from this lambda only; the import goes on and the later
            // comparisons report the fault.
            QVERIFY(d);
            proposed << d->EdFieldNomDossJeu()->text();
            const QString answer = nameAnswers.isEmpty() ? Cancel : nameAnswers.takeFirst();
            if (answer == Cancel) {
                d->PushButtonAnnul()->click();
                return;
            }
            if (answer != Ok)
                d->EdFieldNomDossJeu()->setText(answer);
            d->PushButtonOk()->click();
        });
    }

    // Returns an empty string when the write fails, so callers can check the result with isEmpty,
    // as refusedFiles does.
    QString writeImportFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = ed->home.path("import/" + name);
        if (!TestSupport::WriteFile(path, bytes))
            return QString();
        return path;
    }

    // Queues the message-box answers in order and one file-dialog answer, then runs the import to
    // its end; an empty file name becomes nullopt, which stands for a cancelled file dialog.
    void import(const QList<Button> &boxes, const QString &file)
    {
        ed->seam().boxAnswers << boxes;
        ed->seam().fileAnswers << (file.isEmpty() ? std::nullopt : std::optional<QString>(file));
        App::ImpFichText(*ed->w);
    }

private slots:
    // A new editor per test keeps games, messages and seam queues from leaking between rows.
    void init()
    {
        ed = std::make_unique<RunningEditor>();
        QVERIFY(ed->w);
        games = ed->home.documents() + "/RazodAzidaDev";
        proposed.clear();
        nameAnswers.clear();
        answerNameDialogs();
        Fncts::DrapMenu = true;
    }

    // The fault hooks capture a test's local counter by reference, so the hook is cleared here
    // too, in case a failing test returned before clearing it itself.
    void cleanup()
    {
        SafeFileWriter::SetFaultHook(nullptr);
        ed.reset();
    }

    // Where the user stops, and the order chosen at each question.
    void stateTable_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<Button>>("boxes");
        QTest::addColumn<bool>("fileChosen");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("questions"); // "" the first question, else the count left
        QTest::addColumn<QStringList>("made");      // games made, "name:pairs:o" (ordered) or ":u"
        QTest::addColumn<QString>("current");       // "": the list not rebuilt

        // Going by the captions checked below, Action is "Non ordonné" (unordered), Alternate is
        // "Ordonné" (ordered) and Cancel is "Annuler".
        const auto A = Button::Action, C = Button::Cancel, O = Button::Alternate;
        QTest::newRow("cancel at the first question")
            << 40 << QList<Button> { C } << true << QStringList() << QStringList { "" } << QStringList() << "";
        QTest::newRow("cancel at the file dialog")
            << 40 << QList<Button> { A } << false << QStringList() << QStringList { "" } << QStringList() << "";
        QTest::newRow("cancel at the first name dialog")
            << 40 << QList<Button> { A } << true << QStringList { Cancel } << QStringList { "" } << QStringList()
            << "Essai";
        // 40 lines: the first game takes 16 pairs and is ordered, leaving 24 lines; the leftover
        // question is answered, but the second name is cancelled, so only Mots-01 exists.
        QTest::newRow("cancel at the second name dialog")
            << 40 << QList<Button> { O, A } << true << QStringList { Ok, Cancel } << QStringList { "", "24" }
            << QStringList { "Mots-01:16:o" } << "Mots-01";
        QTest::newRow("cancel at the leftover question")
            << 40 << QList<Button> { A, C } << true << QStringList { Ok } << QStringList { "", "24" }
            << QStringList { "Mots-01:16:u" } << "Mots-01";
        // 40 lines split as 16, 16 and 8: the questions report 40 − 16 = 24 and then 24 − 16 = 8
        // lines left.
        QTest::newRow("ordered, unordered, ordered")
            << 40 << QList<Button> { O, A, O } << true << QStringList { Ok, Ok, Ok } << QStringList { "", "24", "8" }
            << QStringList { "Mots-01:16:o", "Mots-02:16:u", "Mots-03:8:o" } << "Mots-03";
        // A file that fits in one game gets the plain base name "Mots", with no number.
        QTest::newRow("16 lines: one game, no number, no leftover question")
            << 16 << QList<Button> { A } << true << QStringList { Ok } << QStringList { "" }
            << QStringList { "Mots:16:u" } << "Mots";
        QTest::newRow("17 lines: 16 and 1")
            << 17 << QList<Button> { A, A } << true << QStringList { Ok, Ok } << QStringList { "", "1" }
            << QStringList { "Mots-01:16:u", "Mots-02:1:u" } << "Mots-02";
        QTest::newRow("empty file: a game without pairs")
            << 0 << QList<Button> { A } << true << QStringList { Ok } << QStringList { "" } << QStringList { "Mots:0:u" }
            << "Mots";
        QTest::newRow("a name typed in the dialog")
            << 3 << QList<Button> { A } << true << QStringList { "Vocabulaire" } << QStringList { "" }
            << QStringList { "Vocabulaire:3:u" } << "Vocabulaire";
    }

    void stateTable()
    {
        QFETCH(int, lines);
        QFETCH(QList<Button>, boxes);
        QFETCH(bool, fileChosen);
        QFETCH(QStringList, names);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, made);
        QFETCH(QString, current);

        // The file is always written; fileChosen only decides whether the file dialog returns it
        // or is cancelled.
        const QString file = writeImportFile("Mots.txt", linesOf(lines));
        // Kept so the remembered import folder can be checked as unchanged when no file was
        // chosen.
        const FolderItem before = App::DossFichImpTxt;
        nameAnswers = names;
        import(boxes, fileChosen ? file : QString());

        // An empty entry stands for the first question, and a number stands for the leftover text
        // with that count; only that many leading messages are compared.
        QStringList asked;
        for (const QString &q : questions)
            asked << (q.isEmpty() ? Localisation::Txt_ImpFichText1() : leftover(q.toInt()));
        QCOMPARE(ed->seam().messages().mid(0, asked.size()), asked);
        // Every question asked shares the same three captions and makes Cancel the safe answer.
        for (const Platform::MessageBoxRequest &box : [&] {
                 QList<Platform::MessageBoxRequest> b;
                 for (const auto &e : ed->seam().eventsOf("messageBox"))
                     b << e.box;
                 return b.mid(0, asked.size());
             }()) {
            QCOMPARE(box.actionCaption, QStringLiteral("Non ordonné"));
            QCOMPARE(box.cancelCaption, QStringLiteral("Annuler"));
            QCOMPARE(box.alternateCaption, QStringLiteral("Ordonné"));
            QCOMPARE(box.safeAnswer, Button::Cancel);
        }

        // One proposal per name dialog reached; more than 16 lines gives numbered names, so 17
        // lines proposes Mots-01 and then Mots-02.
        QStringList proposals;
        for (int i = 0; i < names.size(); ++i)
            proposals << (lines > 16 ? QStringLiteral("Mots-%1").arg(i + 1, 2, 10, QLatin1Char('0')) : "Mots");
        QCOMPARE(proposed, proposals);

        // "Essai" exists before the import; each "name:pairs:o|u" entry is split to check that
        // game's card files.
        QStringList expectedGames { "Essai" };
        for (const QString &m : made) {
            const QStringList p = m.split(':');
            expectedGames << p[0];
            QCOMPARE(cardsOf(games + "/" + p[0]), expectedCards(p[1].toInt(), p[2] == "o"));
        }
        // Sorted because entryList below returns names in sorted order.
        expectedGames.sort();
        QCOMPARE(QDir(games).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expectedGames);

        // A file chosen is remembered, even when nothing is made.
        QCOMPARE(App::DossFichImpTxt, fileChosen && boxes.first() != Button::Cancel ? FolderItem(ed->home.path("import"))
                                                                                     : before);
        // The current game stays "Essai" unless the list was rebuilt on a new game, in which case
        // the popup's selected row must match it.
        QCOMPARE(ed->w->NomJeuCour, current.isEmpty() ? QStringLiteral("Essai") : current);
        if (!current.isEmpty())
            QCOMPARE(ed->w->PopupJeux()->selectedRowText(), current);
    }

    // The files written for input as people make it, with card 1's format.
    void cardFilesOfRealInput_data()
    {
        // The size goes into EdTailleTextCart1: with 24 the cards start with "#24", and with -20
        // no size line is written.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("card1");
        QTest::addColumn<QByteArray>("card2");
        // The byte order mark and the CR are dropped from the card text.
        QTest::newRow("byte order mark, CR LF, header")
            << QByteArray("\xEF\xBB\xBF" "Chat\tCat\r\n") << 24 << QByteArray("#24\nChat\n") << QByteArray("#24\nCat\n");
        QTest::newRow("Windows-1252, no header: written as UTF-8")
            << QByteArray("Caf\xE9\t\x93" "Coffee\x94\r\n") << -20 << QByteArray("Caf\xC3\xA9\n")
            << QByteArray("\xE2\x80\x9C" "Coffee\xE2\x80\x9D\n");
        // U+2028 inside a field becomes a newline within card 1 instead of ending the pair.
        QTest::newRow("a soft return: a line break of the card, the pair stays whole")
            << QByteArray("Lune\xE2\x80\xA8Soleil\tMoon\n") << 24 << QByteArray("#24\nLune\nSoleil\n")
            << QByteArray("#24\nMoon\n");
        QTest::newRow("quotes stay, no Tab")
            << QByteArray("\"Chat, le\"\n") << 24 << QByteArray("#24\n\"Chat, le\"\n") << QByteArray("#24\n");
        // With no header, a field that starts with '#' is written after a lone "#" line.
        QTest::newRow("a field beginning with #")
            << QByteArray("#1\tun\n") << -20 << QByteArray("#\n#1\n") << QByteArray("un\n");
    }

    void cardFilesOfRealInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, size);
        QFETCH(QByteArray, card1);
        QFETCH(QByteArray, card2);
        // The size is stored as a 16-bit value, so the int column is narrowed here.
        ed->w->EdTailleTextCart1 = qint16(size);
        // A single "ok" answer: the file makes one game, named "Mots".
        nameAnswers = { Ok };
        import({ Button::Action }, writeImportFile("Mots.txt", bytes));
        QCOMPARE(ReadFile(games + "/Mots/Cartes/Paire 01-1.txt"), card1);
        QCOMPARE(ReadFile(games + "/Mots/Cartes/Paire 01-2.txt"), card2);
    }

    // The keys held at the first question.
    void keysAtTheFirstQuestion_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("card1Text");
        QTest::addColumn<QByteArray>("card1");
        QTest::addColumn<QByteArray>("card2");
        QTest::newRow("none: the common header")
            << QList<int>() << true << QByteArray("#24\nle Hippopotame \n") << QByteArray("#24\nthe\n");
        QTest::newRow("Tab: one word per line")
            << QList<int> { Qt::Key_Tab } << true << QByteArray("#24\nle\nHippopotame\n") << QByteArray("#24\nthe\n");
        QTest::newRow("Alt: the longest word fills the width")
            << QList<int> { Qt::Key_Alt } << true
            << "#" + QByteArray::number(TaillAutoText("le Hippopotame ", false, true, true)) + "\nle Hippopotame \n"
            << "#" + QByteArray::number(TaillAutoText("the", false, true, true)) + "\nthe\n";
        QTest::newRow("Shift with Tab and Alt: the first line only, no word per line")
            << QList<int> { Qt::Key_Shift, Qt::Key_Tab, Qt::Key_Alt } << true
            << "#" + QByteArray::number(TaillAutoText("le Hippopotame ", false, true, false)) + "\nle Hippopotame \n"
            << "#" + QByteArray::number(TaillAutoText("the", false, true, false)) + "\nthe\n";
        QTest::newRow("card 1 a picture: no header, Tab still works")
            << QList<int> { Qt::Key_Tab, Qt::Key_Alt } << false << QByteArray("le\nHippopotame\n") << QByteArray("the\n");
    }

    void keysAtTheFirstQuestion()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, card1Text);
        QFETCH(QByteArray, card1);
        QFETCH(QByteArray, card2);
        // The picture row has to be selected before the import so that card 1 is a picture.
        if (!card1Text)
            ed->w->PopupCartes()->setSelectedRowIndex(3); // "Animal 01": a picture and a text
        // Confirms the row's card type before relying on it.
        QCOMPARE(ed->w->TypCart1, card1Text ? QStringLiteral("CarteTypeTxt") : QStringLiteral("CarteTypeImg"));
        ed->w->EdTailleTextCart1 = 24;
        // The keys are reported as held while the first question is asked.
        for (int k : keys)
            ed->seam().heldKeys.insert(k);
        nameAnswers = { Ok };
        import({ Button::Action }, writeImportFile("Mots.txt", "le Hippopotame \tthe\n"));
        QCOMPARE(ReadFile(games + "/Mots/Cartes/Paire 01-1.txt"), card1);
        QCOMPARE(ReadFile(games + "/Mots/Cartes/Paire 01-2.txt"), card2);
    }

    // Refused before any game: the error message, no name dialog, nothing made.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("over the read ceiling") << "large";
        QTest::newRow("over 32,767 lines") << "lines";
    }

    void refusedFiles()
    {
        QFETCH(QString, kind);
        // The same path for every kind, so the file-dialog answer is identical and only the kind
        // of the file differs.
        QString file = ed->home.path("import/Mots.txt");
        if (kind == "folder")
            QVERIFY(TestSupport::MakeFolder(file));
        else if (kind == "fifo")
            QVERIFY(TestSupport::MakeFolder(ed->home.path("import"))
                    && mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else if (kind == "large")
            QVERIFY(!writeImportFile("Mots.txt", "a\tb\n").isEmpty()
                    && truncate(QFile::encodeName(file).constData(), FileReading::MaxFileBytes + 1) == 0);
        else
            QVERIFY(!writeImportFile("Mots.txt", QByteArray("a\tb\n").repeated(32768)).isEmpty());
        nameAnswers = { Ok };
        import({ Button::Action }, file);
        // Exactly two messages: the first question, then the folder error, with no leftover
        // question.
        QCOMPARE(ed->seam().messages(), QStringList({ Localisation::Txt_ImpFichText1(), FolderError }));
        QVERIFY(proposed.isEmpty());
        // Only the existing game is left, so no folder was started.
        QCOMPARE(QDir(games).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList { "Essai" });
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Essai"));
    }

    // A card the disk refuses (a file-size limit below a 4,000-character card, or a
    // full disk at one write) is skipped with the writer's own alert; the import
    // goes on with the next card and the next game, and nothing half-written stays.
    void cardTheDiskRefuses_data()
    {
        // Twenty lines make Mots-01 with 16 pairs and Mots-02 with 4, hence the single leftover(4)
        // question.
        QTest::addColumn<bool>("sizeLimit"); // else the disk is full at the 35th write
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("error");
        QTest::newRow("file-size limit") << true << "Mots-01" << "Paire 03-2.txt" << int(EFBIG);
        QTest::newRow("disk full") << false << "Mots-02" << "Paire 02-1.txt" << int(ENOSPC);
    }

    void cardTheDiskRefuses()
    {
        QFETCH(bool, sizeLimit);
        QFETCH(QString, game);
        QFETCH(QString, card);
        QFETCH(int, error);
        // Splitting on '\n' leaves an empty last item, so the join restores the final newline;
        // lines[2] is the third pair, so its 4,000-character card 2 is Paire 03-2 of Mots-01.
        QList<QByteArray> lines = linesOf(20).split('\n');
        if (sizeLimit)
            lines[2] = "mot3\t" + QByteArray(4000, 'x');
        const QString file = writeImportFile("Mots.txt", lines.join('\n'));
        nameAnswers = { Ok, Ok };
        {
            // The limit lives in this block only, ending before the files are checked.
            std::optional<FileSizeLimit> limit;
            int writes = 0;
            if (sizeLimit)
                limit.emplace(2048);
            else
                SafeFileWriter::SetFaultHook([&](SafeFileWriter::Step step) {
                    // Mots-01's 16 pairs take writes 1 to 32, and Paire 01 of Mots-02 takes 33 and
                    // 34, so the 35th write is Paire 02-1 of Mots-02, matching the "disk full"
                    // row.
                    return step == SafeFileWriter::Step::Write && ++writes == 35 ? ENOSPC : 0;
                });
            // The first question, the writer's alert and the question about the lines left.
            import({ Button::Action, Button::Action, Button::Action }, file);
            // Cleared inside the block, before the writes counter it refers to goes out of scope.
            SafeFileWriter::SetFaultHook(nullptr);
        }

        const QString alert = QStringLiteral("Le fichier “") + card + QStringLiteral("” n'a pas pu être enregistré : ")
            + CardWriteReason(error) + QStringLiteral(". Les fichiers du jeu n'ont pas été modifiés.");
        // Then the check of the last game, which has 4 pairs.
        const QStringList shown = ed->seam().messages();
        // A refusal in Mots-01 comes before the leftover question, and one in Mots-02 comes after
        // it.
        const QStringList expected = game == "Mots-01"
            ? QStringList({ Localisation::Txt_ImpFichText1(), alert, leftover(4) })
            : QStringList({ Localisation::Txt_ImpFichText1(), leftover(4), alert });
        QCOMPARE(shown.mid(0, 3), expected);
        QVERIFY(!shown.contains(FolderError));
        // The expected names minus the one refused card; the other card of that pair must still be
        // on disk.
        QStringList first = expectedCards(16, false);
        QStringList second = expectedCards(4, false);
        (game == "Mots-01" ? first : second).removeOne(card);
        QCOMPARE(cardsOf(games + "/Mots-01"), first);
        QCOMPARE(cardsOf(games + "/Mots-02"), second);
        // The partner of the refused Paire 03-2 is written.
        QCOMPARE(ReadFile(games + "/Mots-01/Cartes/Paire 03-1.txt"), QByteArray("mot3\n"));
        QCOMPARE(ReadFile(games + "/Mots-02/Cartes/Paire 02-2.txt"), QByteArray("word18\n"));
        // Hidden and system entries are listed too, so no leftover file may sit beside the game
        // folders.
        QCOMPARE(QDir(games).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList({ "Essai", "Mots-01", "Mots-02" }));
        QCOMPARE(proposed, QStringList({ "Mots-01", "Mots-02" }));
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Mots-02"));
    }

    // The "Cartes" folder gone during a game: the writer's alert, then the folder
    // error, and the run ends there on the game made.
    void cardsFolderGoneMidway()
    {
        int writes = 0;
        // As in the disk-full row, the 35th write is Paire 02-1 of Mots-02; its Cartes folder is
        // removed and ENOENT is returned for that write.
        SafeFileWriter::SetFaultHook([&](SafeFileWriter::Step step) {
            if (step != SafeFileWriter::Step::Write || ++writes != 35)
                return 0;
            QDir(games + "/Mots-02/Cartes").removeRecursively();
            return ENOENT;
        });
        nameAnswers = { Ok, Ok, Ok };
        import({ Button::Action, Button::Action, Button::Action }, writeImportFile("Mots.txt", linesOf(40)));
        SafeFileWriter::SetFaultHook(nullptr);

        // The counter rises on every write, so 35 means no card was written after the folder
        // disappeared.
        QCOMPARE(writes, 35);
        // Then the check of the game shown, which has no "Cartes" folder.
        const QStringList shown = ed->seam().messages();
        // Skips the first question; the remaining three messages show the leftover question, the
        // writer's alert and the folder error, in that order.
        QCOMPARE(shown.mid(1, 3), QStringList({ leftover(24),
                                                QStringLiteral("Le fichier “Paire 02-1.txt” n'a pas pu être enregistré : ")
                                                    + CardWriteReason(ENOENT)
                                                    + QStringLiteral(". Les fichiers du jeu n'ont pas été modifiés."),
                                                FolderError }));
        // No question about the last 8 lines, so the run stopped after Mots-02.
        QVERIFY(!shown.contains(leftover(8)));
        QCOMPARE(cardsOf(games + "/Mots-01"), expectedCards(16, false));
        // The game list's check makes "Cartes" again, empty; no third game.
        QCOMPARE(cardsOf(games + "/Mots-02"), QStringList());
        QVERIFY(!QFileInfo::exists(games + "/Mots-03"));
        QCOMPARE(proposed, QStringList({ "Mots-01", "Mots-02" }));
        QCOMPARE(ed->w->NomJeuCour, QStringLiteral("Mots-02"));
    }
};

// QTEST_MAIN makes the application object and runs the slots in order, calling init and cleanup
// around each test.
QTEST_MAIN(TestAppTextImport)
#include "tst_app_textimport.moc"
