// The Edit menu's text formats through the real main window, offscreen: copying the
// shown cards' format, applying it to card 1, and the two passes over a game of 32
// text cards (mixed headers and line ends, a link, a sub-folder, files that can't
// be read): exactly the files that change are written, byte for byte, the row is
// shown again, and a write that fails midway leaves every card's text whole.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "FileSizeLimit.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "platform/SafeFileWriter.h"
#include "textcards/CopiedTextFormat.h"
#include "textcards/TaillAutoText.h"
#include "util/Fncts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <sys/stat.h>

using CardFileFixtures::MakeCardGame;
using Button = Platform::Button;
using Files = QMap<QString, QByteArray>;

namespace {

const QString Game = QStringLiteral("Jeu");
const QString ApplyQuestion = QStringLiteral("Appliquer le format suivant à toutes les cartes texte du jeu :\n"
                                             " - Carte 1 : Format copié.\n - Carte 2 : Format par défaut.");
const QString ReportHead = QStringLiteral("Ces cartes texte n'ont pas été modifiées et gardent leur texte :");
const QString Unreadable = QStringLiteral("\n“P16-2.txt” : le fichier n'a pas pu être lu.");
const QString NoText = QStringLiteral("\n“P16-1.txt” : son texte n'est pas lisible en UTF-8.");

// The 30 readable card files, by name in "Cartes".
Files cardFiles()
{
    Files f {
        { "P01-1.txt", "#12\nLion\nRoi\n" },
        { "P01-2.txt", "Lionne\n" },
        { "P02-1.txt", "Ours\n" },
        { "P02-2.txt", "#14ch\nOurse\n" },
        { "P03-A.txt", "#12\r\nCR LF\r\n" },
        { "P03-B.txt", "#9\rCR\r" },
        { "P04-1.txt", "#12" },
        { "P04-2.txt", "#12\n#tag\nB\n" },
    };
    // Even pairs already carry the copied header (other letter case, CR LF ends);
    // odd pairs the size 12.
    for (int n = 5; n <= 15; ++n) {
        const QByteArray name = QByteArray("P") + QByteArray::number(n).rightJustified(2, '0');
        if (n % 2 == 0) {
            f.insert(name + "-1.txt", "#14CH\r\nTexte " + name + "\r\nsuite\r\n");
            f.insert(name + "-2.txt", "Deux " + name + "\r\n");
        } else {
            f.insert(name + "-1.txt", "#12\nTexte  " + name + " un\n");
            f.insert(name + "-2.txt", "#12\nDeux " + name + "\n");
        }
    }
    return f;
}

struct Identity
{
    ino_t inode = 0;
    bool operator==(const Identity &) const = default;
};

Identity identityOf(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? Identity { st.st_ino } : Identity {};
}

// The main window on row 3 (pair P01, two text cards) of the fixture game.
struct Editor : CardSlotsEditor
{
    QString cards;
    QMap<QString, Identity> before;

    Editor()
    {
        QList<QPair<QString, QByteArray>> files { { "Copyright.txt", "Jeu d'essai\r\n" } };
        const Files f = cardFiles();
        for (auto it = f.cbegin(); it != f.cend(); ++it)
            files.append({ QStringLiteral("Cartes/") + it.key(), it.value() });
        files.append({ QStringLiteral("Cartes/P16-1.txt"), QByteArray("\xFF\xFE\xE9") }); // no valid UTF-8 at all
        files.append({ QStringLiteral("Cartes/Notes.txt"), QByteArray("#12\nsans suffixe\n") });
        files.append({ QStringLiteral("Cartes/.Cache-1.txt"), QByteArray("#12\ncache\n") });
        files.append({ QStringLiteral("Cartes/Photo-1.png"), CardFileFixtures::Picture(100, 142) });
        MakeCardGame(games, Game, files);
        cards = games + "/" + Game + "/Cartes";
        // Larger than any file the editor reads: refused unread.
        QFile big(cards + "/P16-2.txt");
        big.open(QIODevice::WriteOnly);
        big.resize((qint64(513) << 20));
        big.close();
        TestSupport::MakeLink("P01-1.txt", cards + "/Lien-1.txt");
        TestSupport::MakeFolder(cards + "/Dossier-2.txt");
        TestSupport::WriteFile(cards + "/Dossier-2.txt/Dedans-1.txt", "#12\ndedans\n");
        show(Game, 3);
        for (const QString &name : QDir(cards).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            before.insert(name, identityOf(cards + "/" + name));
        box.seam.clear();
    }

    // The names whose entry was replaced, sorted.
    QStringList rewritten() const
    {
        QStringList out;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!(identityOf(cards + "/" + it.key()) == it.value()))
                out << it.key();
        return out;
    }
    QByteArray bytes(const QString &name) const { return TestSupport::ReadFile(cards + "/" + name); }
    // Every file not named in changed holds its old bytes; those named, their new ones.
    void expectFiles(const Files &changed) const
    {
        const Files old = cardFiles();
        for (auto it = old.cbegin(); it != old.cend(); ++it)
            QCOMPARE(bytes(it.key()), changed.value(it.key(), it.value()));
        QCOMPARE(bytes("P16-1.txt"), QByteArray("\xFF\xFE\xE9"));
        QCOMPARE(QFileInfo(cards + "/P16-2.txt").size(), qint64(513) << 20);
        QCOMPARE(bytes("Notes.txt"), QByteArray("#12\nsans suffixe\n"));
        QCOMPARE(bytes(".Cache-1.txt"), QByteArray("#12\ncache\n"));
        QCOMPARE(bytes("Dossier-2.txt/Dedans-1.txt"), QByteArray("#12\ndedans\n"));
        QVERIFY(QFileInfo(cards + "/Lien-1.txt").isSymLink());
        QCOMPARE(TestSupport::ReadFile(games + "/" + Game + "/Copyright.txt"), QByteArray("Jeu d'essai\r\n"));
    }
};

// What applying "#14ch" to card-1-side files and "#" to card-2-side files writes.
Files appliedFiles()
{
    Files f {
        { "P01-1.txt", "#14ch\nLion\nRoi\n" },
        { "P02-1.txt", "#14ch\nOurs\n" },
        { "P02-2.txt", "Ourse\n" },
        { "P03-A.txt", "#14ch\nCR LF\n" },
        { "P03-B.txt", "CR\n" },
        { "P04-1.txt", "#14ch\n" },
        { "P04-2.txt", "#\n#tag\nB\n" },
    };
    for (int n = 5; n <= 15; n += 2) {
        const QByteArray name = QByteArray("P") + QByteArray::number(n).rightJustified(2, '0');
        f.insert(name + "-1.txt", "#14ch\nTexte  " + name + " un\n");
        f.insert(name + "-2.txt", "Deux " + name + "\n");
    }
    return f;
}

} // namespace

class TestWinMainTextFormats : public QObject
{
    Q_OBJECT

private slots:
    // ---- Copying the format of the cards on screen.

    void copyFromTheWindow()
    {
        Editor e;
        WinMain &w = e.w;
        // Card 1 "#12": manual size 12; card 2 no header.
        QCOMPARE(w.CopiFormatTxt().value, QStringLiteral("12\tFalse\tTrue\t&c000000FF\t#12\t#"));
        {
            Fncts::SettingControls setting;
            w.ChBoxTtextCarte()->setChecked(false);
            w.SegButtCentrTxt()->setSegmentSelected(0, true);
            w.ChBoxPrLgTitr()->setChecked(false);
        }
        w.EdTailleTextCart1 = -12;
        w.CoulTextCart1 = QColor(255, 0, 0);
        QCOMPARE(w.CopiFormatTxt().value, QStringLiteral("-12\tTrue\tFalse\t&cFF000000\t#ch\u00A7n&cFF0000\t#"));
        w.TypCart2.clear();
        QCOMPARE(w.CopiFormatTxt().value, QStringLiteral("-12\tTrue\tFalse\t&cFF000000\t#ch\u00A7n&cFF0000\t"));
        w.TypCart1.clear();
        w.TypCart2 = QStringLiteral("CarteTypeTxt");
        QCOMPARE(w.CopiFormatTxt().value, QStringLiteral("\t\t\t\t\t#"));
    }

    // Through the menu: a size still being typed is applied first; applying it to
    // card 1 sets the tools; the item needs a copy whose field 5 is set.
    void copyThenApplyThroughTheMenu()
    {
        Editor e;
        WinMain &w = e.w;
        App::InstallMenuBar(w);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        App::EnableMenuBoutons();
        w.EdFieldTaillTxtC1()->setFocus();
        w.EdFieldTaillTxtC1()->setText("20");
        App::EditCopiFormatTxt_Action();
        QCOMPARE(App::FormTxtCtext, QStringLiteral("20\tFalse\tTrue\t&c000000FF\t#20\t#"));
        QVERIFY(e.box.seam.alerts().isEmpty());

        // Another card 1 on screen, then the copy applied to it.
        e.pick(5);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QStringLiteral("12"));
        App::EnableMenuBoutons();
        App::EditAppliqFtxtC_Action();
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QStringLiteral("20"));
        QVERIFY(w.ChBoxTtextCarte()->isChecked());
        QCOMPARE(int(w.EdTailleTextCart1), 20);
        QVERIFY(w.DrapSauverCart1);

        // Card 2 alone copied: nothing for card 1.
        w.DrapSauverCart1 = false;
        App::FormTxtCtext = QStringLiteral("\t\t\t\t\t#ch");
        App::EnableMenuBoutons();
        App::EditAppliqFtxtC_Action();
        QVERIFY(!w.DrapSauverCart1);
        QVERIFY(e.box.seam.alerts().isEmpty());
    }

    // ---- Applying the copied header lines to the whole game.

    void applyToTheGame()
    {
        Editor e;
        WinMain &w = e.w;
        e.box.seam.boxAnswers.enqueue(Button::Action);
        w.AppliqFtxtJeu(QStringLiteral("#14ch"), QStringLiteral("#"));

        const Files changed = appliedFiles();
        e.expectFiles(changed);
        QStringList names = changed.keys();
        names.sort();
        QCOMPARE(e.rewritten(), names);
        QCOMPARE(e.box.seam.messages(), (QStringList { ApplyQuestion, ReportHead + NoText + Unreadable }));
        QCOMPARE(e.box.seam.count("beep"), 1);
        // The row shown again from its files.
        QCOMPARE(int(w.EdTailleTextCart1), 14);
        QVERIFY(w.SegButtCentrTxt()->isSegmentSelected(0));
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), 3);

        // Once more: nothing is written.
        for (const QString &name : names)
            e.before[name] = identityOf(e.cards + "/" + name);
        e.box.seam.boxAnswers.enqueue(Button::Action);
        w.AppliqFtxtJeu(QStringLiteral("#14ch"), QStringLiteral("#"));
        QCOMPARE(e.rewritten(), QStringList());
    }

    void applyCancelledOrNowhere()
    {
        Editor e;
        WinMain &w = e.w;
        e.box.seam.boxAnswers.enqueue(Button::Cancel);
        w.AppliqFtxtJeu(QStringLiteral("#14ch"), QString());
        QCOMPARE(e.rewritten(), QStringList());
        QCOMPARE(e.box.seam.messages().size(), 1);
        QVERIFY(e.box.seam.messages().at(0).endsWith(QStringLiteral("Carte 2 : Inchangé.")));

        // The game's "Cartes" gone: one beep, the error, nothing reloaded.
        QVERIFY(QDir().rename(e.cards, e.cards + " ailleurs"));
        e.box.seam.clear();
        e.box.seam.boxAnswers.enqueue(Button::Action);
        w.AppliqFtxtJeu(QStringLiteral("#14ch"), QString());
        QCOMPARE(e.box.seam.messages().at(1),
                 QStringLiteral("Erreur lors de la tentative de créer, dupliquer, renommer, supprimer, reformater, "
                                "importer ou exporter le dossier jeu."));
        QCOMPARE(e.box.seam.count("beep"), 1);

        // Both fields empty: the developer alert alone.
        e.box.seam.clear();
        w.AppliqFtxtJeu(QString(), QString());
        QCOMPARE(e.box.seam.alerts(), QStringList { "Please contact the authors.\nThis menu should not be active !" });
        QCOMPARE(e.box.seam.messages(), QStringList());
    }

    // A card file of another spelling is written under the card's own name and goes
    // once that is in place; another file of the same name and suffix is asked about
    // (never the card's own), and kept, it keeps the card as it was.
    void otherSpellingAndOtherFiles_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("keep") << false;
    }

    void otherSpellingAndOtherFiles()
    {
        QFETCH(bool, replace);
        CardSlotsEditor e;
        const QByteArray png = CardFileFixtures::Picture(100, 142);
        MakeCardGame(e.games, Game,
                     { { QStringLiteral("Cartes/Ours-1.TXT"), QByteArray("#12\nOurs\n") },
                       { QStringLiteral("Cartes/Ours-1.png"), png },
                       { QStringLiteral("Cartes/Ours-2.txt"), QByteArray("Deux\n") } });
        e.show(Game, 3);
        e.box.seam.clear();
        e.box.seam.boxAnswers << Button::Action << (replace ? Button::Action : Button::Cancel);
        e.w.AppliqFtxtJeu(QStringLiteral("#14"), QString());

        const QString cards = e.games + "/" + Game + "/Cartes";
        QCOMPARE(e.box.seam.messages().size(), 2);
        QCOMPARE(e.box.seam.messages().at(1),
                 QStringLiteral("Un fichier “Ours-1.png” existe déjà dans le jeu “Jeu”, souhaitez-vous le remplacer ?"));
        QStringList names = QDir(cards).entryList(QDir::Files | QDir::Hidden);
        names.sort();
        if (replace) {
            QCOMPARE(names, (QStringList { "Ours-1.txt", "Ours-2.txt" }));
            QCOMPARE(TestSupport::ReadFile(cards + "/Ours-1.txt"), QByteArray("#14\nOurs\n"));
        } else {
            QCOMPARE(names, (QStringList { "Ours-1.TXT", "Ours-1.png", "Ours-2.txt" }));
            QCOMPARE(TestSupport::ReadFile(cards + "/Ours-1.TXT"), QByteArray("#12\nOurs\n"));
            QCOMPARE(TestSupport::ReadFile(cards + "/Ours-1.png"), png);
        }
    }

    // The card "Puma-1.TXT" beside a twin "Puma-1.txt": whichever the pass rewrites,
    // the other is asked about, and none of the two is written unless the other goes.
    void twinInAnotherLetterCase_data()
    {
        QTest::addColumn<bool>("reformat");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<Files>("files");
        const QString rq = QStringLiteral("Un fichier “%1” existe déjà dans le jeu “Jeu”, souhaitez-vous le remplacer ?");
        const Files before { { "Puma-1.TXT", "#12\nPuma\n" }, { "Puma-1.txt", "#12\nPuma bis\n" }, { "Puma-2.txt", "Deux\n" } };
        for (const bool reformat : { false, true }) {
            const char *command = reformat ? "re-format: " : "apply: ";
            QTest::addRow("%stwin replaced", command)
                << reformat << QList<int> { 1 } << QStringList { rq.arg("Puma-1.txt") }
                << Files { { "Puma-1.txt", "#14\nPuma\n" }, { "Puma-2.txt", "Deux\n" } };
            QTest::addRow("%sboth kept", command)
                << reformat << QList<int> { 2, 2 } << QStringList { rq.arg("Puma-1.txt"), rq.arg("Puma-1.TXT") }
                << before;
            QTest::addRow("%sthe card kept, the twin rewritten", command)
                << reformat << QList<int> { 2, 1 } << QStringList { rq.arg("Puma-1.txt"), rq.arg("Puma-1.TXT") }
                << Files { { "Puma-1.txt", "#14\nPuma bis\n" }, { "Puma-2.txt", "Deux\n" } };
        }
    }

    void twinInAnotherLetterCase()
    {
        QFETCH(bool, reformat);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(Files, files);
        CardSlotsEditor e;
        MakeCardGame(e.games, Game,
                     { { QStringLiteral("Cartes/Puma-1.TXT"), QByteArray("#12\nPuma\n") },
                       { QStringLiteral("Cartes/Puma-2.txt"), QByteArray("Deux\n") } });
        e.show(Game, 3);
        const QString cards = e.games + "/" + Game + "/Cartes";
        QVERIFY(TestSupport::WriteFile(cards + "/Puma-1.txt", "#12\nPuma bis\n"));
        e.box.seam.clear();
        e.box.seam.boxAnswers << Button::Action;
        for (int a : answers)
            e.box.seam.boxAnswers << Button(a);
        if (reformat) {
            e.w.EdTailleTextCart1 = 14;
            e.w.ReFormatCtext();
        } else {
            e.w.AppliqFtxtJeu(QStringLiteral("#14"), QString());
        }

        QCOMPARE(e.box.seam.messages().mid(1), asked);
        Files found;
        for (const QString &name : QDir(cards).entryList(QDir::Files | QDir::Hidden))
            found.insert(name, TestSupport::ReadFile(cards + "/" + name));
        QCOMPARE(found, files);
    }

    // ---- Re-formatting with the shown formats.

    void reformat_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Files>("changed");

        // Card 1 shows size 12, card 2 no format: card-2-side files lose their header.
        Files plain {
            { "P02-1.txt", "#12\nOurs\n" },
            { "P02-2.txt", "Ourse\n" },
            { "P03-A.txt", "#12\nCR LF\n" },
            { "P03-B.txt", "CR\n" },
            { "P04-1.txt", "#12\n" },
            { "P04-2.txt", "#\n#tag\nB\n" },
        };
        Files tab = plain;
        tab.insert("P01-1.txt", "#12\nLion\nRoi\n"); // same bytes: not written
        tab.insert("P03-A.txt", "#12\nCR\nLF\n");
        tab.insert("P04-2.txt", "#\n#tag\nB\n");
        for (int n = 5; n <= 15; ++n) {
            const QByteArray name = QByteArray("P") + QByteArray::number(n).rightJustified(2, '0');
            if (n % 2 == 0) {
                plain.insert(name + "-1.txt", "#12\nTexte " + name + "\nsuite\n");
                plain.insert(name + "-2.txt", "Deux " + name + "\n");
                tab.insert(name + "-1.txt", "#12\nTexte\n" + name + "\nsuite\n");
                tab.insert(name + "-2.txt", "Deux\n" + name + "\n");
            } else {
                plain.insert(name + "-2.txt", "Deux " + name + "\n");
                tab.insert(name + "-1.txt", "#12\nTexte\n" + name + "\nun\n");
                tab.insert(name + "-2.txt", "Deux\n" + name + "\n");
            }
        }
        tab.insert("P01-2.txt", "Lionne\n");
        QTest::newRow("no key") << QList<int>() << plain;
        QTest::newRow("Tab: one word per line") << QList<int> { Qt::Key_Tab } << tab;

        // Shift: card 1's side sized one by one; card 2 shows no text format but is
        // a text card, so its side is sized too.
        Files sized;
        const Files old = cardFiles();
        for (auto it = old.cbegin(); it != old.cend(); ++it) {
            QString text = QString::fromUtf8(it.value());
            text.replace("\r\n", "\n").replace('\r', '\n');
            if (text.startsWith('#'))
                text = text.indexOf('\n') < 0 ? QString() : text.mid(text.indexOf('\n') + 1);
            const QString header = QStringLiteral("#%1\n").arg(TaillAutoText(text, false, true, false));
            QByteArray out = (header + (header.isEmpty() && text.startsWith('#') ? "#\n" : "") + text).toUtf8();
            if (!out.endsWith('\n'))
                out += '\n';
            if (out != it.value())
                sized.insert(it.key(), out);
        }
        QTest::newRow("Shift: automatic sizes") << QList<int> { Qt::Key_Shift, Qt::Key_Tab } << sized;
    }

    void reformat()
    {
        QFETCH(QList<int>, keys);
        QFETCH(Files, changed);
        Editor e;
        WinMain &w = e.w;
        QCOMPARE(int(w.EdTailleTextCart1), 12);
        e.box.seam.boxAnswers.enqueue(Button::Action);
        e.box.seam.onMessageBox = [&](const Platform::MessageBoxRequest &) {
            for (int k : keys)
                e.box.seam.heldKeys.insert(k);
        };
        w.ReFormatCtext();
        e.box.seam.onMessageBox = nullptr;

        e.expectFiles(changed);
        QStringList names;
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            if (it.value() != cardFiles().value(it.key()))
                names << it.key();
        names.sort();
        QCOMPARE(e.rewritten(), names);
        QCOMPARE(e.box.seam.messages().at(0).left(40), QStringLiteral("Les formats des cartes texte en cours d'"));
        QCOMPARE(e.box.seam.messages().at(1), ReportHead + NoText + Unreadable);
    }

    // On the copyright row every text card loses its header line.
    void reformatOnTheCopyrightRow()
    {
        Editor e;
        WinMain &w = e.w;
        e.pick(0);
        e.box.seam.clear();
        e.box.seam.boxAnswers.enqueue(Button::Action);
        w.ReFormatCtext();
        QCOMPARE(e.bytes("P01-1.txt"), QByteArray("Lion\nRoi\n"));
        QCOMPARE(e.bytes("P06-1.txt"), QByteArray("Texte P06\nsuite\n"));
        QCOMPARE(e.bytes("P04-2.txt"), QByteArray("#\n#tag\nB\n"));
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), 0);
    }

    // ---- Faults midway.

    // Files larger than the limit can't be written: they keep their old text whole
    // and are named; the others are rewritten; three beeps.
    void writeFailsMidway()
    {
        Editor e;
        WinMain &w = e.w;
        e.box.seam.boxAnswers.enqueue(Button::Action);
        {
            FileSizeLimit limit(16);
            w.AppliqFtxtJeu(QStringLiteral("#14ch"), QStringLiteral("#"));
        }
        const Files applied = appliedFiles();
        Files changed;
        QStringList failed;
        for (auto it = applied.cbegin(); it != applied.cend(); ++it) {
            if (it.value().size() <= 16)
                changed.insert(it.key(), it.value());
            else
                failed << QStringLiteral("\n“%1” : le fichier dépasse la taille permise.").arg(it.key());
        }
        QVERIFY(!changed.isEmpty());
        QVERIFY(failed.size() > 3);
        e.expectFiles(changed);
        QCOMPARE(e.box.seam.messages().at(1), ReportHead + failed.join(QString()) + NoText + Unreadable);
        QCOMPARE(e.box.seam.count("beep"), 3);
        // No temporary file is left behind.
        QCOMPARE(QDir(e.cards).entryList({ ".vambrolith-*" }, QDir::Files | QDir::Hidden), QStringList());
    }

    // "Cartes" swapped for a link to another folder between the listing and the first
    // write: nothing is written anywhere, the pass stops and names the file.
    void folderSwappedForALink()
    {
        Editor e;
        WinMain &w = e.w;
        const QString moved = e.cards + " vrai";
        const QString other = e.games + "/Autre";
        TestSupport::MakeFolder(other);
        bool swapped = false;
        SafeFileWriter::SetFaultHook([&](SafeFileWriter::Step step) {
            if (step == SafeFileWriter::Step::CreateTemporary && !swapped) {
                swapped = QDir().rename(e.cards, moved) && TestSupport::MakeLink(other, e.cards);
            }
            return 0;
        });
        e.box.seam.boxAnswers.enqueue(Button::Action);
        w.AppliqFtxtJeu(QStringLiteral("#14ch"), QStringLiteral("#"));
        SafeFileWriter::SetFaultHook({});
        QVERIFY(swapped);

        QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        const Files old = cardFiles();
        for (auto it = old.cbegin(); it != old.cend(); ++it)
            QCOMPARE(TestSupport::ReadFile(moved + "/" + it.key()), it.value());
        QCOMPARE(e.box.seam.messages().at(1),
                 ReportHead + QStringLiteral("\n“P01-1.txt” : son dossier n'existe plus.\nL'opération a été arrêtée : "
                                             "les cartes suivantes n'ont pas été traitées."));
    }
};

QTEST_MAIN(TestWinMainTextFormats)
#include "tst_winmain_textformats.moc"
