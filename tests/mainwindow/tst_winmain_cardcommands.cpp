// The card commands of the real main window on small fixture games: opening a
// file into each row kind, the pair-name field and its refused characters, the
// flags of a rename and of an order change, card 1's sound, swapping (twice is
// the identity), duplicating, emptying card 1 and revealing card files.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "OutsideMarker.h"
#include "TempHome.h"
#include "TestSupport.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "util/FileTypes.h"
#include "util/Fncts.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

using namespace CardFileFixtures;
using namespace SlotText;
using Button = Platform::Button;
using Files = QList<QPair<QString, QByteArray>>;

namespace {

// The save-type rows a picture card offers, as Card1 prints them; many expected slot strings
// splice it in.
const QString Pictures = "[*Png Bmp Jpeg Tiff Gif]";
// Card1's text for card 1 before anything is opened into it.
const QString EmptySlot = "- -  [] ";
// Compared word for word with the message box text that a refused duplicate shows.
const QString Duplicate12 = QStringLiteral("La carte 1 ne doit pas être vide et la carte 2 doit être vide.");
const QString SureToEmpty = QStringLiteral("Êtes-vous sûr de vouloir supprimer cette carte ?");

// The save's question before it removes a file, built around the file's bare name. The caller
// passes only the part after the last '/'.
QString sureToRemove(const QString &file)
{
    return "Êtes-vous sûr de vouloir supprimer le fichier “" + file + "” ?";
}

// A game whose copyright, background, back and card 1 of "Lion" are missing, so
// that the Open button is on for each row kind; rows 4 and up are blank pairs.
const Files &openGame()
{
    static const Files files { { "Cartes/Lion-2.png", Picture(100, 142) } };
    return files;
}

// Pairs of every kind, made once.
const Files &pairGame()
{
    // Ane-1.png is made at 144 dpi, which card 1 shows as @2x after a swap (144 / 72 = 2).
    // Gnou-1.wav has no bytes, and soundButton expects it to play "Silence".
    static const Files files {
        { "Copyright.txt", "Jeu d'essai\n" },
        { "Fond.png", Picture(832, 600) },
        { "Dos.png", Picture(100, 142) },
        { "Cartes/Ane-1.png", Picture(200, 284, 144) },                    // row 3
        { "Cartes/Ane-2.txt", "#12ch&cFF0000\nTitre\u00a0!\nCorps\n" },
        { "Cartes/Bouc-A.wav", Wav(64) },                                  // row 4
        { "Cartes/Chat-1.txt", "#14\nMiaou\n" },                           // row 5
        { "Cartes/Chat-2.png", Picture(100, 142, 72, "PNG", Qt::red) },
        { "Cartes/Elan-1.png", Picture(100, 142, 72, "PNG", Qt::green) },  // row 6
        { "Cartes/Furet-2.jpg", Picture(100, 142, 72, "JPEG") },           // row 7
        { "Cartes/Gnou-1.wav", "" },                                       // row 8: a sound card without sound
        // row 9 and up: blank pairs
    };
    return files;
}

// Keeps the first 12 hex characters of the MD5 digest, short enough to read in a failed
// comparison.
QString md5(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().left(12));
}

// A null image prints "-". Otherwise the result holds the size, the dots per metre on each axis
// and a digest of the raw pixel bytes, padding included, so equal strings mean equal pixels and
// resolution.
QString picture(const QImage &image)
{
    if (image.isNull())
        return "-";
    return QString("%1x%2 %3/%4 %5")
        .arg(image.width())
        .arg(image.height())
        .arg(image.dotsPerMeterX())
        .arg(image.dotsPerMeterY())
        .arg(md5(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())));
}

// No sound prints "-". Otherwise the result is the sound's name and a digest of its bytes.
QString sound(const std::optional<Platform::Sound> &s)
{
    return s ? s->name + " " + md5(s->bytes) : "-";
}

// Everything a slot holds but its save flag.
QStringList slot1(const WinMain &w)
{
    // Reads card 1 from its live controls (text area, segmented button, check box, sliders). slot2
    // reads card 2's stored fields in the same order. Comparing one list before with the other
    // after therefore checks that a swap moves each value between controls and storage. Index 3 is
    // the path, which duplicate removes with takeAt(3).
    return { w.TypCart1,
             w.C1Nom,
             w.C1Ext,
             w.Co1_Elt.path(),
             sound(w.SonCarte1),
             md5(w.SonBlkC1) + QString::number(w.SonBlkC1.size()),
             w.TxtAreaC1Text(), // no-break spaces kept
             QString::number(w.EdTailleTextCart1),
             w.SegButtCentrTxt()->isSegmentSelected(0) ? "centred" : "top",
             QString::number(w.CoulTextCart1.rgba(), 16),
             w.ChBoxPrLgTitr()->isChecked() ? "title" : "no title",
             picture(w.ImgOrg1),
             picture(w.ImgCarte1.image()),
             w.LabDpi1()->text(),
             RowsOf(w.PopMenuTypFichC1()),
             QString("%1,%2").arg(w.Canv1X).arg(w.Canv1Y),
             QString("%1,%2").arg(w.SliderWc1()->value()).arg(w.SliderHc1()->value()) };
}

// Same order as slot1, element for element, so the two lists can be compared directly.
QStringList slot2(const WinMain &w)
{
    return { w.TypCart2,
             w.C2Nom,
             w.C2Ext,
             w.Co2_Elt.path(),
             sound(w.SonCarte2),
             md5(w.SonBlkC2) + QString::number(w.SonBlkC2.size()),
             w.TexteC2,
             QString::number(w.EdTailleTextCart2),
             w.DrapCentrText2 ? "centred" : "top",
             QString::number(w.CoulTextCart2.rgba(), 16),
             w.DrapPrLgTitr2 ? "title" : "no title",
             picture(w.ImgOrg2),
             picture(w.ImgCarte2.image()),
             w.LabDpi2()->text(),
             RowsOf(w.PopMenuTypFichC2()),
             QString("%1,%2").arg(w.Canv2X).arg(w.Canv2Y),
             QString("%1,%2").arg(w.SliderWc2).arg(w.SliderHc2) };
}

// Card 1's text tools as they show its format: size field, manual size, colour box.
QString textTools(const WinMain &w)
{
    // Gives, for example, "14 size colour" for a size of 14 in use with its colour, or "12 - -"
    // for a size switched off.
    return QStringList { w.EdFieldTaillTxtC1()->text(), w.ChBoxTtextCarte()->isChecked() ? "size" : "-",
                         w.ChBoxCoulText()->isChecked() ? "colour" : "-" }
        .join(' ');
}

QStringList revealed(const ScriptedPlatform &seam)
{
    QStringList paths;
    // Only the seam's reveal events count, in the order they came.
    for (const auto &e : seam.eventsOf("reveal"))
        paths << e.text;
    return paths;
}

QStringList sounds(const ScriptedPlatform &seam)
{
    QStringList out;
    for (const auto &e : seam.events)
        if (e.kind == "playSound" || e.kind == "stopSound")
            out << e.kind.left(4) + " " + e.text;
    return out;
}

// A key typed on the keyboard sink.
void typeKey(WinMain &w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // Sent straight to the keyboard sink, so the key needs no focus and no exposed window.
    QCoreApplication::sendEvent(w.CanvFocus(), &press);
}

// A press of a button with keys held, as the seam reports them.
void pressWith(CardSlotsEditor &e, QPushButton *button, QSet<int> keys = {})
{
    // The application learns of held keys through the seam, not from the click. The set is cleared
    // afterwards so later presses do not inherit Alt or Shift.
    e.box.seam.heldKeys = keys;
    // A click on a disabled button does nothing, so the press is checked as possible before it is
    // made.
    QVERIFY(button->isEnabled());
    button->click();
    e.box.seam.heldKeys.clear();
}

// The editor on the game "Jeu" of pairGame(), showing row.
struct OnPairGame : CardSlotsEditor
{
    explicit OnPairGame(int row)
    {
        // A fixture that can't be written stops the whole run.
        if (!MakeCardGame(games, "Jeu", pairGame()))
            qFatal("fixture game not made");
        // The game is shown on row 3 first; pick then moves to the requested row.
        show("Jeu", 3);
        pick(row);
    }
};

} // namespace

// Each test makes its own editor, queues the seam's answers to dialogs and boxes, acts through
// buttons, keys or ActOuvrF, then checks the slots, flags and the events the seam recorded.
class TestWinMainCardCommands : public QObject
{
    Q_OBJECT

    // Files outside the games folder, as the user opens them.
    QString outside(CardSlotsEditor &e, const QString &name, const QByteArray &bytes)
    {
        // Puts the file under "dehors" in the sandbox, outside the games folder. The duplicate and
        // reveal rows expect paths there.
        const QString path = e.box.path("dehors/" + name);
        TestSupport::WriteFile(path, bytes);
        return path;
    }

    // Opens path through the Open button and its dialog.
    void openWithButton(CardSlotsEditor &e, const QString &path)
    {
        // The queued path is what the next file dialog returns; with nothing queued the dialog
        // counts as cancelled.
        e.box.seam.fileAnswers.enqueue(path);
        pressWith(e, e.w.PushButtOuvFich());
    }

private slots:
    void initTestCase()
    {
        // Done once for the whole run, before any test opens or saves a file.
        FileTypes::Initialize();
    }

    // ---- Opening a file into a slot.

    void openIntoEachRowKind_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("file");
        // An empty expected slot means the open was refused. It also selects what Flags and
        // Co1_Elt must show.
        QTest::addColumn<QString>("slot");     // card 1 afterwards; "" : as it was
        QTest::addColumn<QString>("name");     // pair-name field afterwards; "" : as it was
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("messages");

        const QStringList none;
        // The slot string ends in a space: a file was opened, but no file name is stored for card
        // 1 yet.
        QTest::newRow("copyright, text") << 0 << "Note.txt" << "Txt - @1x [*Text] " << "" << 0 << none;
        // A refused kind gives one beep and no message, and the slot and name stay as they were.
        QTest::newRow("copyright, picture refused") << 0 << "Sunset.jpg" << "" << "" << 1 << none;
        QTest::newRow("background, jpeg saved as png")
            << 1 << "Sunset.jpg" << "Img 100x142 @1x " + Pictures + " " << "" << 0 << none;
        QTest::newRow("background, pdf") << 1 << "Doc.pdf" << "Img 100x142 @1x " + Pictures + " " << "" << 0 << none;
        QTest::newRow("background, sound refused") << 1 << "Son.wav" << "" << "" << 1 << none;
        QTest::newRow("back, picture") << 2 << "Sunset.jpg" << "Img 100x142 @1x " + Pictures + " " << "" << 0 << none;
        QTest::newRow("back, text refused") << 2 << "Note.txt" << "" << "" << 1 << none;
        QTest::newRow("named pair keeps its name")
            << 3 << "Sunset.jpg" << "Img 100x142 @1x " + Pictures + " " << "Lion" << 0 << none;
        // A named pair keeps its name whatever the kind of the file opened into it.
        QTest::newRow("named pair, sound") << 3 << "Son.wav" << "Son 100x142 @1x [*Wave] " << "Lion" << 0 << none;
        QTest::newRow("named pair, text") << 3 << "Note.txt" << "Txt 100x142 @1x [*Text] " << "Lion" << 0 << none;
        QTest::newRow("blank pair takes the name")
            << 4 << "Sunset.jpg" << "Img 100x142 @1x " + Pictures + " " << "Sunset" << 0 << none;
        QTest::newRow("blank pair, pdf") << 4 << "Doc.pdf" << "Img 100x142 @1x " + Pictures + " " << "Doc" << 0
                                         << none;
        // EmptySlot is not empty text, so this row counts as loaded. The file is remembered and
        // flag 1 is set, though nothing shows.
        QTest::newRow("no extension: whole name, nothing loaded") << 4 << "Sans" << EmptySlot << "Sans" << 0 << none;
        QTest::newRow("backslash dropped from the name")
            << 4 << "Sun\\set.png" << "Img 100x142 @1x " + Pictures + " " << "Sunset" << 0 << none;
        QTest::newRow("a stored colon (shown /) dropped")
            << 4 << "Sun:set.png" << "Img 100x142 @1x " + Pictures + " " << "Sunset" << 0 << none;
        QTest::newRow("tab, line feed, carriage return dropped")
            << 4 << "S\tu\nn\rset.png" << "Img 100x142 @1x " + Pictures + " " << "Sunset" << 0 << none;
        QTest::newRow("control characters dropped (bell, escape, delete, U+0085, U+0010)")
            << 4 << QString("S\au\x1Bn\x7Fs") + QChar(0x85) + "e" + QChar(0x10) + "t.png"
            << "Img 100x142 @1x " + Pictures + " " << "Sunset" << 0 << none;
        // The backslash and colon both go, nothing of the base name is left, and the row's blank
        // name is kept.
        QTest::newRow("nothing left of the name: the blank name stays")
            << 4 << "\\:.png" << "Img 100x142 @1x " + Pictures + " " << "" << 0 << none;
        QTest::newRow("leading dots dropped (hidden files)")
            << 4 << ".x.png" << "Img 100x142 @1x " + Pictures + " " << "x" << 0 << none;
        // "..png" has "." before the extension; dropping leading dots leaves nothing.
        QTest::newRow("only dots: the blank name stays")
            << 4 << "..png" << "Img 100x142 @1x " + Pictures + " " << "" << 0 << none;
        // An unreadable picture gives a beep and a message, and unlike the refused kinds it gets a
        // message.
        QTest::newRow("unreadable picture: told, nothing changes")
            << 4 << "Casse.png" << "" << "" << 1
            << QStringList { "Le fichier “Casse.png” n'est pas une image lisible : il est endommagé ou d'un autre "
                             "format." };
    }

    void openIntoEachRowKind()
    {
        QFETCH(int, row);
        QFETCH(QString, file);
        QFETCH(QString, slot);
        QFETCH(QString, name);
        QFETCH(int, beeps);
        QFETCH(QStringList, messages);
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(MakeCardGame(e.games, "Neuf", openGame()));
        e.show("Neuf", 3);
        e.pick(row);
        // The content follows the file name. "Casse" gets bytes that are no picture; any other
        // name without a listed extension gets a PNG.
        const QByteArray bytes = file.startsWith("Casse")     ? QByteArray("not a picture")
            : file.endsWith(".txt")                           ? QByteArray("Bonjour\n")
            : file.endsWith(".wav")                           ? Wav(64)
            : file.endsWith(".pdf")                           ? Pdf(QSizeF(100, 142))
            : file.endsWith(".jpg")                           ? CardFileFixtures::Picture(100, 142, 72, "JPEG")
                                                              : CardFileFixtures::Picture(100, 142);
        const QString path = outside(e, file, bytes);
        // Taken before the open, because a refusal must leave these exactly as they were.
        const QString slotBefore = Card1(w);
        const QString nameBefore = w.TxtFieldNomC()->text();
        // Cleared so the beep and message counts cover the open alone.
        e.box.seam.clear();

        openWithButton(e, path);

        const bool loaded = !slot.isEmpty();
        QCOMPARE(Card1(w), loaded ? slot : slotBefore);
        QCOMPARE(w.TxtFieldNomC()->text(), name.isEmpty() ? nameBefore : name);
        // "TF" means card 1 needs saving and card 2 does not. A refusal leaves both clear.
        QCOMPARE(Flags(w), loaded ? "TF" : "FF");
        // The opened file becomes card 1's pending file only when something was loaded.
        QCOMPARE(w.Co1_Elt, loaded ? FolderItem(path) : FolderItem());
        // The next dialog starts where this one ended, even after a refusal.
        QCOMPARE(App::DerEltSelect, FolderItem(path));
        QCOMPARE(e.box.seam.count("beep"), beeps);
        QCOMPARE(e.box.seam.messages(), messages);
        QVERIFY(e.box.seam.alerts().isEmpty());
        // Card 1 is no longer empty: Open is off until it is emptied.
        QCOMPARE(w.PushButtOuvFich()->isEnabled(), w.TypCart1.isEmpty());
        if (file == "Note.txt" && row == 0)
            QCOMPARE(w.TxtAreaC1()->toPlainText(), "Bonjour\n");
        if (file == "Son.wav" && loaded)
            QCOMPARE(w.SonBlkC1, Wav(64));
    }

    // The dialog: its prompt, the kinds the row takes, where it starts; cancelling
    // it changes nothing.
    void openDialog_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        // Upper-case names are in the lists, so the filter must take extensions in any case.
        QTest::newRow("copyright") << 0 << QStringList { "a.txt", "B.TXT" } << QStringList { "a.png", "a.pdf", "a.wav" };
        QTest::newRow("background") << 1 << QStringList { "a.png", "a.jpg", "a.pict", "a.pdf", "A.JPG" }
                                    << QStringList { "a.txt", "a.wav" };
        QTest::newRow("back") << 2 << QStringList { "a.png", "a.PDF" } << QStringList { "a.txt", "a.mp3" };
        QTest::newRow("pair") << 3 << QStringList { "a.png", "a.pdf", "a.wav", "a.aiff", "a.txt", "A.Mp3" }
                              << QStringList { "a.doc" };
    }

    void openDialog()
    {
        QFETCH(int, row);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(MakeCardGame(e.games, "Neuf", openGame()));
        e.show("Neuf", 3);
        e.pick(row);
        // Only its folder matters: the dialog must open in "dehors", where the last selection was.
        const QString before = outside(e, "Avant.png", {});
        App::DerEltSelect = FolderItem(before);
        e.box.seam.clear();

        pressWith(e, w.PushButtOuvFich()); // no answer queued: cancelled

        const auto dialogs = e.box.seam.eventsOf("fileDialog");
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].file.prompt, "Sélectionner un fichier :");
        QCOMPARE(dialogs[0].file.initialFolder, e.box.path("dehors"));
        for (const QString &f : offered)
            QVERIFY2(TestSupport::NameFilterTakes(dialogs[0].file.nameFilter, f), qPrintable(f));
        for (const QString &f : notOffered)
            QVERIFY2(!TestSupport::NameFilterTakes(dialogs[0].file.nameFilter, f), qPrintable(f));
        // A cancelled dialog leaves the last selection where it was.
        QCOMPARE(App::DerEltSelect, FolderItem(before));
        QCOMPARE(Card1(w), EmptySlot);
        QCOMPARE(Flags(w), "FF");
        QVERIFY(w.Co1_Elt.isNull());
        // The dialog is the only event, so cancelling gives no beep, message or alert.
        QCOMPARE(e.box.seam.events.size(), 1);
    }

    // The open path that drops take: a second open while a file is pending is an
    // internal slip, told and then replaced.
    void openWhilePending()
    {
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(MakeCardGame(e.games, "Neuf", openGame()));
        e.show("Neuf", 3);
        const QString first = outside(e, "Un.png", CardFileFixtures::Picture(100, 142));
        const QString second = outside(e, "Deux.wav", Wav(32));
        // ActOuvrF is the path a drop takes. It opens without a dialog, which is why no fileDialog
        // event follows.
        w.ActOuvrF(FolderItem(first));
        QVERIFY(e.box.seam.alerts().isEmpty());
        // The first file is still pending, so this second open alerts once and then replaces the
        // first.
        w.ActOuvrF(FolderItem(second));
        QCOMPARE(e.box.seam.alerts().size(), 1);
        QVERIFY(e.box.seam.alerts()[0].startsWith("Error ! Please contact the authors.\nCo1Elt should be Nil :\n'"));
        QCOMPARE(w.Co1_Elt, FolderItem(second));
        // The second file, a sound, is now card 1's.
        QCOMPARE(KindOf(w.TypCart1), "Son");
        QCOMPARE(e.box.seam.count("fileDialog"), 0);
    }

    // ---- The pair name.

    void pairNameRefusesCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        // Each row's text is set in one go; all of them must be refused with one beep and no
        // message.
        QTest::newRow("NUL") << QString("Ane") + QChar(0) + "x";
        QTest::newRow("colon") << "Ane:x";
        QTest::newRow("slash") << "Ane/x";
        QTest::newRow("backslash") << "Ane\\x";
        QTest::newRow("tab") << "Ane\tx";
        QTest::newRow("line feed") << "Ane\nx";
        QTest::newRow("carriage return") << "A\rne";
        QTest::newRow("pasted lines") << "Ane\r\nBouc";
        QTest::newRow("leading dot (hidden files)") << ".Ane";
        QTest::newRow("bell") << "Ane\ax";
        QTest::newRow("escape") << "Ane\x1B";
        QTest::newRow("delete") << "Ane\x7F";
        QTest::newRow("next line U+0085") << QString("Ane") + QChar(0x85);
        QTest::newRow("U+0010") << QString("Ane") + QChar(0x10);
        // A low surrogate with no high surrogate before it, so the string is not valid UTF-16.
        QTest::newRow("lone surrogate") << QString("Ane") + QChar(0xDC80);
    }

    void pairNameRefusesCharacters()
    {
        QFETCH(QString, typed);
        OnPairGame e(3);
        WinMain &w = e.w;
        e.box.seam.clear();

        // Raises the field's change event as a user edit would.
        w.TxtFieldNomC()->setText(typed); // as the user's change arrives

        // Row 3's name comes back whole; no clean-up of the typed text is kept.
        QCOMPARE(w.TxtFieldNomC()->text(), "Ane");
        QCOMPARE(e.box.seam.count("beep"), 1);
        QVERIFY(e.box.seam.messages().isEmpty());
        // The name put back passes as an accepted change.
        QCOMPARE(Flags(w), "TT");
    }

    // Typed on the keyboard, a colon beeps once and the name stays; other letters go in.
    void typingANameInTheField()
    {
        OnPairGame e(3);
        WinMain &w = e.w;
        e.box.seam.clear();
        w.TxtFieldNomC()->setFocus();
        // Moves the cursor to the end without selecting, so the keys are appended.
        w.TxtFieldNomC()->end(false);
        // The ':' is refused by itself: "s" and "e" go in, giving "Anese", with one beep.
        QTest::keyClicks(w.TxtFieldNomC(), "s:e");
        QCOMPARE(w.TxtFieldNomC()->text(), "Anese");
        QCOMPARE(e.box.seam.count("beep"), 1);
    }

    // A name the program put in the field may hold a refused character (a file's
    // stored ":" shows as "/"): it is what comes back, with one beep.
    void programsNameComesBackWithOneBeep()
    {
        CardSlotsEditor e;
        WinMain &w = e.w;
        // The colon in the file's name is shown in the field as '/'.
        QVERIFY(MakeCardGame(e.games, "Jeu", { { "Cartes/A:B-1.png", CardFileFixtures::Picture(100, 142) } }));
        e.show("Jeu", 3);
        QCOMPARE(w.TxtFieldNomC()->text(), "A/B");
        e.box.seam.clear();
        // An edit of a name that holds '/' is refused whole. The field goes back to the program's
        // own "A/B" and one beep sounds.
        w.TxtFieldNomC()->setText("A/BC");
        QCOMPARE(w.TxtFieldNomC()->text(), "A/B");
        QCOMPARE(e.box.seam.count("beep"), 1);
        // A name without the refused character goes in. The beep count stays at 1, so this edit
        // made no beep.
        w.TxtFieldNomC()->setText("AB");
        QCOMPARE(w.TxtFieldNomC()->text(), "AB");
        QCOMPARE(e.box.seam.count("beep"), 1);
    }

    // A rename sets each flag to whether its card holds something; an order change
    // does the same unless both flags are already set.
    void renameAndOrderFlags_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("change"); // "name" or "order"
        QTest::addColumn<QString>("after");
        QTest::newRow("rename: picture and text") << 3 << "FF" << "name" << "TT";
        // Row 6 has only card 1 (Elan-1.png), so the set flag of the empty card 2 is cleared and
        // card 1's is set.
        QTest::newRow("rename: card 2 empty, its flag was set") << 6 << "FT" << "name" << "TF";
        // Row 7 has only card 2 (Furet-2.jpg).
        QTest::newRow("rename: card 1 empty") << 7 << "TF" << "name" << "FT";
        QTest::newRow("rename: blank pair") << 9 << "FF" << "name" << "FF";
        QTest::newRow("order: picture and text") << 3 << "FF" << "order" << "TT";
        QTest::newRow("order: only one flag set") << 7 << "TF" << "order" << "FT";
        // With both flags set, the order change leaves them as they are, even though card 1 is
        // empty.
        QTest::newRow("order: both set, nothing to do") << 7 << "TT" << "order" << "TT";
        QTest::newRow("order: blank pair") << 9 << "FF" << "order" << "FF";
    }

    void renameAndOrderFlags()
    {
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(QString, after);
        OnPairGame e(row);
        WinMain &w = e.w;
        // The flags are set directly, then the buttons are enabled to match them, so the save
        // button starts out following the preset flags.
        w.DrapSauverCart1 = before[0] == 'T';
        w.DrapSauverCart2 = before[1] == 'T';
        App::EnableMenuBoutons();
        if (change == "name")
            w.TxtFieldNomC()->setText("Yak");
        else
            w.RadGrpOrdo()->setSelectedIndex(1);
        QCOMPARE(Flags(w), after);
        // The save button follows.
        QCOMPARE(w.PushButtSauvFich()->isEnabled(), after.contains('T'));
        QCOMPARE(e.box.seam.count("beep"), 0);
    }

    // The program's own settings of the name and order are no change of the user's.
    void programsChangesMarkNothing()
    {
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(MakeCardGame(e.games, "Jeu", pairGame()));
        e.show("Jeu", 4); // an ordered pair
        // Row 4, Bouc-A, is the ordered pair, so the order control shows index 1.
        QCOMPARE(w.RadGrpOrdo()->selectedIndex(), 1);
        e.pick(3);
        // Picking row 3 sets the order back to 0 and fills in the name, and neither marks a card
        // for saving.
        QCOMPARE(w.RadGrpOrdo()->selectedIndex(), 0);
        QCOMPARE(w.TxtFieldNomC()->text(), "Ane");
        QCOMPARE(Flags(w), "FF");
        // On the first rows the field's text is only remembered.
        e.pick(1);
        // With this flag set and row 1 picked, "x:y" is kept as typed, with no refusal and no
        // beep.
        Fncts::AinitProg = true;
        w.TxtFieldNomC()->setText("x:y");
        QCOMPARE(w.TxtFieldNomC()->text(), "x:y");
        QCOMPARE(Flags(w), "FF");
        QCOMPARE(e.box.seam.count("beep"), 0);
    }

    // Editing the name ends card 1's text editing, the focus staying in the field;
    // changing the order ends it and gives the keyboard sink the focus.
    void nameAndOrderEndTextEditing()
    {
        CardSlotsEditor e;
        WinMain &w = e.w;
        // The window is shown and exposed so that focus can really move.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(MakeCardGame(e.games, "Jeu", pairGame()));
        e.show("Jeu", 5);
        w.SegButtEditTxt()->setSegmentSelected(0, true);
        w.TxtFieldNomC()->setFocus();
        // Focus arrives through the event loop, so the check waits for it.
        QTRY_VERIFY(w.TxtFieldNomC()->hasFocus());
        // Changing the name leaves edit mode and the field keeps the focus.
        w.TxtFieldNomC()->setText("Chats");
        QVERIFY(!w.SegButtEditTxt()->isSegmentSelected(0));
        QVERIFY(w.TxtFieldNomC()->hasFocus());

        w.SegButtEditTxt()->setSegmentSelected(0, true);
        // Changing the order also leaves edit mode, but the focus moves to the keyboard sink.
        w.RadGrpOrdo()->setSelectedIndex(1);
        QVERIFY(!w.SegButtEditTxt()->isSegmentSelected(0));
        QVERIFY(w.CanvFocus()->hasFocus());
    }

    // ---- Card 1's sound.

    void soundButton()
    {
        // Row 4's card 1 is Bouc-A.wav, a sound card.
        OnPairGame e(4);
        WinMain &w = e.w;
        ScriptedPlatform &seam = e.box.seam;
        seam.clear();
        QVERIFY(w.PushButtJouerSon()->isEnabled());

        // The first press plays the sound. The second stops it, because it is still playing. The
        // third plays it again.
        w.PushButtJouerSon()->click();
        w.PushButtJouerSon()->click();
        w.PushButtJouerSon()->click();
        // Marking the sound as ended makes the fourth press play rather than stop.
        seam.soundsPlaying.clear(); // the sound came to its end
        w.PushButtJouerSon()->click();
        QCOMPARE(sounds(seam), (QStringList { "play Bouc-A.wav", "stop Bouc-A.wav", "play Bouc-A.wav",
                                              "play Bouc-A.wav" }));

        // A sound card without sound plays the silent one.
        e.pick(8);
        QCOMPARE(KindOf(w.TypCart1), "Son");
        seam.clear();
        // Gnou-1.wav has no bytes, so the silent sound plays, with no beep.
        w.PushButtJouerSon()->click();
        QCOMPARE(sounds(seam), QStringList { "play Silence" });
        QCOMPARE(seam.count("beep"), 0);
    }

    // ---- Swapping.

    // Twice is the identity for every element of both slots; once exchanges them.
    // The flags follow the cards: a slot holding a card needs saving.
    void doubleSwap_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("flagsOnce");
        QTest::addColumn<QString>("flagsTwice");
        QTest::newRow("picture, text with a format") << 3 << "" << "TT" << "TT";
        QTest::newRow("user's choices: Jpeg, scales, centres") << 3 << "choices" << "TT" << "TT";
        // Row 4 has a sound in card 1 and an empty card 2. One swap gives "FT" and a second gives
        // "TF", so the flags follow the card.
        QTest::newRow("sound and an empty card") << 4 << "" << "FT" << "TF";
        QTest::newRow("text and picture") << 5 << "" << "TT" << "TT";
        // Card 1 is empty but its flag is set. The set flag goes along with the empty card, so
        // both swaps give "TT".
        QTest::newRow("empty card 1 with its flag") << 7 << "flag1" << "TT" << "TT";
        QTest::newRow("two empty cards") << 9 << "" << "FF" << "FF";
        QTest::newRow("opened and duplicated, both pending") << 9 << "duplicate" << "TT" << "TT";
    }

    void doubleSwap()
    {
        QFETCH(int, row);
        QFETCH(QString, setup);
        QFETCH(QString, flagsOnce);
        QFETCH(QString, flagsTwice);
        OnPairGame e(row);
        WinMain &w = e.w;
        if (setup == "choices") {
            w.PopMenuTypFichC1()->setSelectedRowIndex(2); // Jpeg, by the user
            // Lives to the end of this branch. The slider moves below happen under it, while the
            // Jpeg choice above does not.
            Fncts::SettingControls setting;
            w.SliderWc1()->setValue(50000);
            w.SliderHc1()->setValue(1);
            w.Canv1X = -20;
            w.Canv1Y = 300;
            // Card 2's scales and position are stored fields, written directly.
            w.SliderWc2 = 32768;
            w.SliderHc2 = 40000;
            w.Canv2X = 7;
        } else if (setup == "flag1") {
            w.DrapSauverCart1 = true;
        } else if (setup == "duplicate") {
            w.ActOuvrF(FolderItem(outside(e, "Loin.png", CardFileFixtures::Picture(100, 142, 72, "PNG", Qt::blue))));
            // Alt turns the swap button into duplicating, so card 2 gets card 1's pending file.
            pressWith(e, w.PushButtInvCart(), { Qt::Key_Alt });
            QCOMPARE(w.Co2_Elt, w.Co1_Elt);
        }
        // Taken after the setup, so the swap is compared with the state the setup left.
        const QStringList one = slot1(w);
        const QStringList two = slot2(w);
        e.box.seam.clear();

        pressWith(e, w.PushButtInvCart());
        QCOMPARE(slot1(w), two);
        QCOMPARE(slot2(w), one);
        QCOMPARE(Flags(w), flagsOnce);

        // The second swap goes through the arrow key, so one run covers both the button and the
        // key.
        typeKey(w, Qt::Key_Right);
        QCOMPARE(slot1(w), one);
        QCOMPARE(slot2(w), two);
        QCOMPARE(Flags(w), flagsTwice);
        // A swap records no event at all: no beep, message, dialog or sound.
        QVERIFY(e.box.seam.events.isEmpty());
        // Card 1's tools show card 1's format again.
        QCOMPARE(w.ChBoxCoulText()->isChecked(), w.CoulTextCart1.alpha() == 255);
        QCOMPARE(w.ChBoxTtextCarte()->isChecked(), w.EdTailleTextCart1 > 0);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QString::number(qAbs(w.EdTailleTextCart1)));
    }

    // Card 2's format shown on card 1's tools after a swap.
    void swapShowsTheFormatOnCard1sTools_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("alpha"); // of card 2's colour; 255: in use
        QTest::addColumn<QString>("tools");
        // A size of 0 shows "0" with the box off; alpha 0 leaves the colour box off.
        QTest::newRow("no size, no colour") << 0 << 0 << "0 - -";
        QTest::newRow("manual size off") << -12 << 0 << "12 - -";
        QTest::newRow("size 14, colour in use") << 14 << 255 << "14 size colour";
    }

    void swapShowsTheFormatOnCard1sTools()
    {
        QFETCH(int, size);
        QFETCH(int, alpha);
        QFETCH(QString, tools);
        OnPairGame e(3);
        WinMain &w = e.w;
        w.EdTailleTextCart2 = qint16(size);
        w.CoulTextCart2 = QColor(10, 20, 30, alpha);
        // Calls the swap directly, without the button and its held-key check.
        w.InverserCartes();
        QCOMPARE(textTools(w), tools);
        QCOMPARE(w.CoulTextCart1, QColor(10, 20, 30, alpha));
        // The save types went along: the text card's one row, the picture's five.
        QCOMPARE(Card1(w), "Txt 100x142 @1x [*Text] Ane-2.txt");
        QCOMPARE(Card2(w), "Img 200x284 @2x " + Pictures + " Ane-1.png");
    }

    // The arrow keys swap while the swap button is shown and on, Alt or not; they
    // never duplicate.
    void arrowKeys_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("menusFree");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("left on a pair") << 6 << true << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("right with Alt: no duplicate") << 6 << true << int(Qt::Key_Right) << int(Qt::AltModifier)
                                                     << true;
        // Row 2 is the back, where the swap button is hidden, so the key does nothing.
        QTest::newRow("button hidden on the back row") << 2 << true << int(Qt::Key_Left) << 0 << false;
        QTest::newRow("button off") << 6 << false << int(Qt::Key_Right) << 0 << false;
    }

    void arrowKeys()
    {
        QFETCH(int, row);
        QFETCH(bool, menusFree);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, swapped);
        OnPairGame e(row);
        WinMain &w = e.w;
        if (!menusFree) {
            // Menus taken at the last enabling, free again by the time of the key.
            Fncts::DrapMenu = false;
            App::EnableMenuBoutons();
            Fncts::DrapMenu = true;
        }
        // Alt is reported through the seam as well as in the event, because duplicating reads the
        // seam's held keys. The row expects a swap all the same.
        if (modifiers & Qt::AltModifier)
            e.box.seam.heldKeys.insert(Qt::Key_Alt);
        const QStringList one = slot1(w);
        const QStringList two = slot2(w);
        typeKey(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(slot1(w), swapped ? two : one);
        QCOMPARE(slot2(w), swapped ? one : two);
    }

    // ---- Duplicating.

    void duplicate_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("opened"); // card 1 opened from outside into the blank pair
        QTest::addColumn<QString>("pending"); // card 2's pending file: a path under the games folder or outside
        // Card 2's pending file must be card 1's own file: the game's file, or the outside file
        // opened into the blank pair.
        QTest::newRow("picture from the game") << 6 << false << "games/Jeu/Cartes/Elan-1.png";
        QTest::newRow("sound from the game") << 4 << false << "games/Jeu/Cartes/Bouc-A.wav";
        QTest::newRow("opened from outside") << 9 << true << "dehors/Loin.txt";
    }

    void duplicate()
    {
        QFETCH(int, row);
        QFETCH(bool, opened);
        QFETCH(QString, pending);
        OnPairGame e(row);
        WinMain &w = e.w;
        if (opened)
            w.ActOuvrF(FolderItem(outside(e, "Loin.txt", "#16\nLoin\u00a0!\n")));
        const QStringList one = slot1(w);
        const QString flag1 = Flags(w).left(1);
        e.box.seam.clear();

        pressWith(e, w.PushButtInvCart(), { Qt::Key_Alt });

        // Duplicating leaves card 1 untouched.
        QCOMPARE(slot1(w), one);
        QStringList two = slot2(w);
        // The path is compared on its own because card 2's pending file may differ from card 1's
        // stored path.
        QCOMPARE(two.takeAt(3), e.box.path(pending));
        QStringList expected = one;
        expected.removeAt(3);
        // Card 2 keeps its own (empty) file name.
        expected[1] = expected[2] = QString();
        QCOMPARE(two, expected);
        // Card 1's flag is unchanged and card 2's is set.
        QCOMPARE(Flags(w), flag1 + "T");
        QVERIFY(e.box.seam.events.isEmpty());
        if (row == 4) {
            // Saving the pair would write two sound files of the same bytes.
            QCOMPARE(w.SonBlkC2, Wav(64));
            QCOMPARE(w.SonCarte2->bytes, Wav(64));
        }
    }

    void duplicateRefused_data()
    {
        QTest::addColumn<int>("row");
        // Row 7's card 1 is empty.
        QTest::newRow("card 1 empty") << 7;
        // Row 3's card 2 already holds Ane-2.txt.
        QTest::newRow("card 2 not empty") << 3;
    }

    void duplicateRefused()
    {
        QFETCH(int, row);
        OnPairGame e(row);
        WinMain &w = e.w;
        const QStringList one = slot1(w);
        const QStringList two = slot2(w);
        e.box.seam.clear();

        pressWith(e, w.PushButtInvCart(), { Qt::Key_Alt });

        QCOMPARE(e.box.seam.count("beep"), 1);
        QCOMPARE(e.box.seam.messages(), QStringList { Duplicate12 });
        // A note with a single "Ok" button and no cancel button.
        const auto box = e.box.seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, "Ok");
        QVERIFY(box.cancelCaption.isEmpty());
        QCOMPARE(box.icon, Platform::IconKind::Note);
        QCOMPARE(slot1(w), one);
        QCOMPARE(slot2(w), two);
        // A refusal changes neither slot nor flag.
        QCOMPARE(Flags(w), "FF");
    }

    // ---- Emptying card 1.

    void emptyCard1_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("extension"); // C1Ext afterwards
        // The emptied card keeps its old name with ':' put before the extension.
        // emptiedTwiceMarkedOnce checks this is done only once.
        QTest::newRow("copyright") << 0 << ":.txt";
        QTest::newRow("background") << 1 << ":.png";
        QTest::newRow("back") << 2 << ":.png";
        QTest::newRow("picture card") << 3 << ":.png";
        QTest::newRow("text card") << 5 << ":.txt";
    }

    void emptyCard1()
    {
        QFETCH(int, row);
        QFETCH(QString, extension);
        OnPairGame e(row);
        WinMain &w = e.w;
        const QString name = w.C1Nom;
        const QStringList two = slot2(w);
        e.box.seam.clear();

        // "Annuler" first: nothing changes.
        e.box.seam.boxAnswers.enqueue(Button::Cancel);
        pressWith(e, w.PushButtEffCarte());
        QCOMPARE(e.box.seam.messages(), QStringList { SureToEmpty });
        const auto box = e.box.seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, "Effacer carte");
        QCOMPARE(box.cancelCaption, "Annuler");
        // Cancel is the box's safe answer.
        QCOMPARE(box.safeAnswer, Button::Cancel);
        QVERIFY(!w.TypCart1.isEmpty());
        QCOMPARE(Flags(w), "FF");

        e.box.seam.clear();
        e.box.seam.boxAnswers.enqueue(Button::Action);
        pressWith(e, w.PushButtEffCarte());
        // Confirming empties card 1 with one beep.
        QCOMPARE(e.box.seam.count("beep"), 1);
        // An empty card keeps its dpi label and its marked name, with no kind, size or types.
        QCOMPARE(Card1(w), "- - " + w.LabDpi1()->text() + " [] " + name + extension);
        QVERIFY(w.ImgOrg1.isNull());
        QVERIFY(w.TxtAreaC1()->toPlainText().isEmpty());
        // Card 1's flag is set so that the next save deals with its old file. Card 2 is untouched.
        QCOMPARE(Flags(w), "TF");
        QCOMPARE(slot2(w), two);
        // With card 1 empty, Empty goes off, Open comes on and Save stays on.
        QVERIFY(!w.PushButtEffCarte()->isEnabled());
        QVERIFY(w.PushButtOuvFich()->isEnabled());
        QVERIFY(w.PushButtSauvFich()->isEnabled());
        QVERIFY(e.box.seam.alerts().isEmpty());
    }

    // The text format is switched off, not lost; an unsaved pair name goes back
    // to the row's, unless card 2 is a pending duplicate.
    void emptyingKeepsTheFormatSwitchedOff()
    {
        OnPairGame e(5);
        WinMain &w = e.w;
        // Set outside the block, so this colour change is an ordinary one.
        w.CoulTextCart1 = QColor(200, 10, 10);
        {
            // The size and both boxes are set under SettingControls, which lasts to the end of
            // this block.
            Fncts::SettingControls setting;
            w.EdTailleTextCart1 = 24;
            w.EdFieldTaillTxtC1()->setText("24");
            w.ChBoxTtextCarte()->setChecked(true);
            w.ChBoxCoulText()->setChecked(true);
        }
        // An unsaved rename that emptying must undo.
        w.TxtFieldNomC()->setText("Chats");
        e.box.seam.boxAnswers.enqueue(Button::Action);
        pressWith(e, w.PushButtEffCarte());
        // Switched off by its sign: 24 becomes -24. The colour loses only its alpha.
        QCOMPARE(w.EdTailleTextCart1, qint16(-24));
        QCOMPARE(w.CoulTextCart1, QColor(200, 10, 10, 0));
        QCOMPARE(textTools(w), "24 - -");
        // The rename is dropped and the row's name "Chat" comes back.
        QCOMPARE(w.TxtFieldNomC()->text(), "Chat");

        // A blank pair named after an opened file, duplicated: the name stays.
        e.pick(9);
        w.ActOuvrF(FolderItem(outside(e, "Loin.png", CardFileFixtures::Picture(100, 142))));
        QCOMPARE(w.TxtFieldNomC()->text(), "Loin");
        // Card 2 becomes a pending duplicate of the opened file. Because of it, emptying card 1
        // keeps the name taken from the file.
        pressWith(e, w.PushButtInvCart(), { Qt::Key_Alt });
        e.box.seam.boxAnswers.enqueue(Button::Action);
        pressWith(e, w.PushButtEffCarte());
        QCOMPARE(w.TxtFieldNomC()->text(), "Loin");
        QVERIFY(w.Co1_Elt.isNull());
        // Card 1 had no stored file name, so only the mark is left.
        QCOMPARE(w.C1Ext, ":");
        // Without the duplicate the blank name comes back. Leaving the pair drops
        // its changes ("Continuer").
        e.box.seam.boxAnswers.enqueue(Button::Cancel);
        // Row 10 is another blank pair. The queued cancel answers the question about leaving a
        // pair with changes, and the changes are dropped.
        w.PopupCartes()->setSelectedRowIndex(10);
        // Leaving the pair dropped the pending duplicate.
        QVERIFY(w.Co2_Elt.isNull());
        w.ActOuvrF(FolderItem(outside(e, "Loin.png", CardFileFixtures::Picture(100, 142))));
        QCOMPARE(w.TxtFieldNomC()->text(), "Loin");
        e.box.seam.boxAnswers.enqueue(Button::Action);
        pressWith(e, w.PushButtEffCarte());
        // Without a duplicate, emptying brings back the row's own blank name, which starts with
        // ':'.
        QCOMPARE(w.TxtFieldNomC()->text(), w.PopupCartes()->selectedRowText());
        QVERIFY(w.TxtFieldNomC()->text().startsWith(':'));
    }

    // A file opened into an emptied slot and emptied again keeps one mark, so the
    // next save still finds the old file.
    void emptiedTwiceMarkedOnce()
    {
        OnPairGame e(6);
        WinMain &w = e.w;
        // One confirmation for each press of Empty.
        e.box.seam.boxAnswers << Button::Action << Button::Action;
        pressWith(e, w.PushButtEffCarte());
        w.ActOuvrF(FolderItem(outside(e, "Loin.png", CardFileFixtures::Picture(100, 142))));
        QCOMPARE(KindOf(w.TypCart1), "Img");
        pressWith(e, w.PushButtEffCarte());
        // A second emptying does not add a second ':', so the old file Elan-1.png can still be
        // found.
        QCOMPARE(w.C1Nom + w.C1Ext, "Elan-1:.png");
        QVERIFY(w.Co1_Elt.isNull());
    }

    // Emptied with the button, then saved: the save offers to remove that card's
    // file, and removes it and nothing else.
    void emptyThenSave_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("file"); // relative to the game folder
        QTest::newRow("card 1 of a pair") << 3 << "Cartes/Ane-1.png";
        QTest::newRow("text card 1") << 5 << "Cartes/Chat-1.txt";
        QTest::newRow("background") << 1 << "Fond.png";
        QTest::newRow("back") << 2 << "Dos.png";
    }

    void emptyThenSave()
    {
        QFETCH(int, row);
        QFETCH(QString, file);
        OnPairGame e(row);
        WinMain &w = e.w;
        const QString game = e.games + "/Jeu";
        const QString rowText = w.PopupCartes()->selectedRowText();
        // The game folder's content minus this card's file is what must remain after the save.
        // Removing exactly one entry also proves the file was there.
        auto expected = OutsideMarker::snapshot(game);
        QVERIFY(expected.remove(file.toUtf8()) == 1);
        e.box.seam.boxAnswers.enqueue(Button::Action);
        // Empties card 1 first; the save below is what touches the disk.
        pressWith(e, w.PushButtEffCarte());
        e.box.seam.clear();

        // This confirmation answers the save's question about removing the file.
        e.box.seam.boxAnswers.enqueue(Button::Action);
        pressWith(e, w.PushButtSauvFich());

        // The question names only the file's bare name, without its folder.
        QCOMPARE(e.box.seam.messages(), QStringList { sureToRemove(file.section('/', -1)) });
        QCOMPARE(OutsideMarker::snapshot(game), expected);
        QCOMPARE(Flags(w), "FF");
        // The list is rebuilt and the row shown again, from what is left.
        QCOMPARE(w.PopupCartes()->selectedRowText(), rowText);
        QCOMPARE(KindOf(w.TypCart1), "-");
    }

    // A new user's way through the running editor: a blank pair, a picture opened
    // into card 1, the pair named, saved, and found in the card list.
    void openNameSaveEndToEnd()
    {
        // A fresh home, so startup finds its games folder under this home's documents.
        TempHome home;
        Sandbox box;
        const QString games = home.documents() + "/RazodAzidaDev";
        QVERIFY(MakeCardGame(games, "Jeu",
                             { { "Copyright.txt", "Essai\n" },
                               { "Fond.png", CardFileFixtures::Picture(832, 600) },
                               { "Dos.png", CardFileFixtures::Picture(100, 142) } }));
        // An empty card folder, so the game has no cards and the card list shows one blank pair,
        // ":Paire 01".
        QVERIFY(QDir().mkpath(games + "/Jeu/Cartes"));
        const QString sunset = box.path("Sunset.jpg");
        QVERIFY(TestSupport::WriteFile(sunset, CardFileFixtures::Picture(100, 142, 72, "JPEG")));
        // Runs the whole startup. The window it creates is taken into the unique_ptr and deleted
        // when the test ends.
        App::StartUp();
        std::unique_ptr<WinMain> w(WinMain::existingInstance());
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->NomJeuCour, "Jeu");
        QCOMPARE(w->PopupCartes()->selectedRowText(), ":Paire 01");
        QCOMPARE(w->LabNbCartes()->text(), " 1 copyright, 1 fond, 1 dos, 0 cartes - 0 paires");
        box.seam.clear();

        box.seam.fileAnswers.enqueue(sunset);
        QTest::mouseClick(w->PushButtOuvFich(), Qt::LeftButton);
        QCOMPARE(KindOf(w->TypCart1), "Img");
        // A blank pair takes the opened file's base name.
        QCOMPARE(w->TxtFieldNomC()->text(), "Sunset");

        w->TxtFieldNomC()->setFocus();
        // Selecting the whole name first makes the typed keys replace it.
        w->TxtFieldNomC()->selectAll();
        QTest::keyClicks(w->TxtFieldNomC(), "Soleil");
        QCOMPARE(w->TxtFieldNomC()->text(), "Soleil");
        QTest::mouseClick(w->PushButtSauvFich(), Qt::LeftButton);

        // The save asks nothing. Its only sound is the confirmation.
        QCOMPARE(box.seam.messages(), QStringList());
        QCOMPARE(sounds(box.seam), QStringList { "play Msg" }); // the save's confirmation
        // The JPEG was saved as a PNG of the same size, named after the pair with "-1" for card 1.
        QImageReader saved(games + "/Jeu/Cartes/Soleil-1.png");
        QCOMPARE(saved.format(), QByteArray("png"));
        QCOMPARE(saved.size(), QSize(100, 142));
        QCOMPARE(w->PopupCartes()->selectedRowText(), "Soleil");
        QCOMPARE(w->PopupCartes()->rowTextAt(3), "Soleil");
        QCOMPARE(w->LabNbCartes()->text(), " 1 copyright, 1 fond, 1 dos, 1 cartes - 1 paires");
        QCOMPARE(Card1(*w), "Img 100x142 @1x " + Pictures + " Soleil-1.png");
        // After the save both flags are clear and Save is off.
        QCOMPARE(Flags(*w), "FF");
        QVERIFY(!w->PushButtSauvFich()->isEnabled());
    }

    // A pair named after a file whose name holds a control character is saved
    // under the cleaned name and listed as that pair, nothing refused.
    void namedAfterAFileThenSaved_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("listed");
        QTest::newRow("bell") << "Sol\aeil.png" << "Soleil";
        // The literal is split because a hex escape takes every hex digit after it: "\x1Beil"
        // would read 'e' as part of the escape.
        QTest::newRow("escape") << "Sol\x1B" "eil.png" << "Soleil";
        // Split for the same reason as the escape row; 'e' is a hex digit.
        QTest::newRow("delete") << "Sol\x7F" "eil.png" << "Soleil";
        QTest::newRow("next line U+0085") << QString("Sol") + QChar(0x85) + "eil.png" << "Soleil";
        QTest::newRow("U+0010") << QString("Sol") + QChar(0x10) + "eil.png" << "Soleil";
    }

    void namedAfterAFileThenSaved()
    {
        QFETCH(QString, file);
        QFETCH(QString, listed);
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(MakeCardGame(e.games, "Neuf", openGame()));
        e.show("Neuf", 3);
        e.pick(4);
        openWithButton(e, outside(e, file, CardFileFixtures::Picture(100, 142)));
        QCOMPARE(w.TxtFieldNomC()->text(), listed);
        e.box.seam.clear();

        pressWith(e, w.PushButtSauvFich());

        QCOMPARE(e.box.seam.messages(), QStringList());
        // The file on disk uses the cleaned name, the same one the list shows.
        QVERIFY(QFile::exists(e.games + "/Neuf/Cartes/" + listed + "-1.png"));
        QCOMPARE(w.PopupCartes()->selectedRowText(), listed);
        QCOMPARE(Flags(w), "FF");
    }

    // ---- Revealing card files.

    void reveal_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QStringList>("shown"); // paths under the sandbox
        QTest::addColumn<int>("beeps");
        const QString cards = "games/Jeu/Cartes/";
        QTest::newRow("card 1 from the game") << 3 << "" << false << QStringList { cards + "Ane-1.png" } << 0;
        // Shift chooses card 2's file instead of card 1's.
        QTest::newRow("card 2 with Shift") << 3 << "" << true << QStringList { cards + "Ane-2.txt" } << 0;
        QTest::newRow("background") << 1 << "" << false << QStringList { "games/Jeu/Fond.png" } << 0;
        // Card 1 was emptied and then had a file opened into it, so the new outside file and the
        // marked old game file are both revealed.
        QTest::newRow("opened into an emptied slot: both, no alert")
            << 6 << "emptied, opened" << false << QStringList { "dehors/-x 'a' \"b\" c.png", cards + "Elan-1.png" }
            << 0;
        // The pending duplicate's file is the outside file opened into card 1.
        QTest::newRow("card 2 a pending duplicate")
            << 9 << "opened, duplicated" << true << QStringList { "dehors/-x 'a' \"b\" c.png" } << 0;
        // Elan-1.png is removed and nothing is opened, so there is nothing to reveal and one beep
        // sounds.
        QTest::newRow("neither file: a beep") << 6 << "file gone" << false << QStringList {} << 1;
    }

    void reveal()
    {
        QFETCH(int, row);
        QFETCH(QString, setup);
        QFETCH(bool, shift);
        QFETCH(QStringList, shown);
        QFETCH(int, beeps);
        OnPairGame e(row);
        WinMain &w = e.w;
        // A name that would be taken for an option or split by a shell.
        const QString odd = outside(e, "-x 'a' \"b\" c.png", CardFileFixtures::Picture(100, 142));
        if (setup.startsWith("emptied")) {
            e.box.seam.boxAnswers.enqueue(Button::Action);
            pressWith(e, w.PushButtEffCarte());
        }
        if (setup.contains("opened"))
            w.ActOuvrF(FolderItem(odd));
        if (setup.contains("duplicated"))
            pressWith(e, w.PushButtInvCart(), { Qt::Key_Alt });
        if (setup == "file gone")
            QVERIFY(QFile::remove(e.games + "/Jeu/Cartes/Elan-1.png"));
        const QStringList one = slot1(w);
        e.box.seam.clear();

        // With Alt held, Empty reveals files instead of emptying: no question is asked and card 1
        // stays as it was.
        pressWith(e, w.PushButtEffCarte(), shift ? QSet<int> { Qt::Key_Alt, Qt::Key_Shift } : QSet<int> { Qt::Key_Alt });

        QStringList expected;
        for (const QString &p : shown)
            expected << e.box.path(p);
        QCOMPARE(revealed(e.box.seam), expected);
        QCOMPARE(e.box.seam.count("beep"), beeps);
        QVERIFY(e.box.seam.alerts().isEmpty());
        QVERIFY(e.box.seam.messages().isEmpty());
        QCOMPARE(slot1(w), one);
    }
};

QTEST_MAIN(TestWinMainCardCommands)
#include "tst_winmain_cardcommands.moc"
