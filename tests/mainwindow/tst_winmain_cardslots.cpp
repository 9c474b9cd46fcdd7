// The card slots of the real main window on small fixture games: a card-list row
// shown in the two slots row by row (kind, picture, scale label, save types, file
// names, save flags, order, texts and formats, sound bytes), card files loaded
// into a slot, refused files, the copyright text, the picture-size alert, the
// save-type pop-ups and the card area's layout.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "TestSupport.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

using namespace CardFileFixtures;
using namespace SlotText;
using Button = Platform::Button;

namespace {

// The colour checked in cardsAreDrawn at the bottom right of the drawn cards.
const QColor Blue(40, 120, 200);
// The picture-size alert, which comes with "Ok" and "Ne plus alerter" buttons (see
// sizeAlertUntilSilenced).
const QString SizeAlert = QStringLiteral("Les tailles de certaines images ne sont pas adaptées, elles doivent être "
                                         "ajustées.\n Continuer les vérifications ?");

// Save types as shown for a pdf or pict card: the picture list with none starred.
const QString Pictures = "[Png Bmp Jpeg Tiff Gif]";

// Made once: the pictures take a while to encode.
const QList<QPair<QString, QByteArray>> &mixedGame()
{
    static const QList<QPair<QString, QByteArray>> files {
        { "Copyright.txt", "Jeu d'essai\r\n\r\n" },
        { "Fond.png", Picture(1664, 1200, 144) },
        { "Dos.jpg", Picture(100, 142, 72, "JPEG") },
        { "Cartes/Ane-1.png", Picture(200, 284, 144) },
        { "Cartes/Ane-2.txt", "#12ch&cFF0000\nTitre\nCorps du texte\n" },
        { "Cartes/Bouc-A.pdf", Pdf(QSizeF(100, 142)) },
        { "Cartes/Bouc-B.wav", Wav(64) },
        { "Cartes/Chat-1.pict", Pict(100, 142) },
        { "Cartes/Chat-2.tiff", Picture(100, 142, 72, "TIFF") },
        { "Cartes/Dinde-1.png", Picture(100, 284) },
        { "Cartes/Dinde-2.gif", Picture(832, 600, 72, "GIF") },
        { "Cartes/Elan-2.png", Picture(100, 142) },
        { "Cartes/Furet-1.txt", "Furet\r\n" },
        { "Cartes/Furet-2.aif", "FORM not a real AIFF" },
    };
    return files;
}

} // namespace

class TestWinMainCardSlots : public QObject
{
    Q_OBJECT

private slots:
    // Each slot string gives the kind, size, scale label and save types with the chosen one
    // starred, then the file name; "- -  [] " is an empty slot. saveFlags holds card 1's then card
    // 2's unsaved flag, and order is the ordered-pair radio index, 1 only for Bouc's A/B pair.
    void rowByRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<QString>("slot2");
        QTest::addColumn<QString>("saveFlags");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("messages");

        const QString empty = "- -  [] ";
        QTest::newRow("copyright") << 0 << "Txt - @1x [*Text] Copyright.txt" << empty << "FF" << 0 << QStringList();
        // 1664 x 1200 at @2x is 832 x 600 on screen, the size of the background canvas in
        // cardAreaByRow, so there is no alert.
        QTest::newRow("background 1664 x 1200: 832x600 fits")
            << 1 << "Img 1664x1200 @2x [*Png Bmp Jpeg Tiff Gif] Fond.png" << empty << "FF" << 0 << QStringList();
        QTest::newRow("back") << 2 << "Img 100x142 @1x [Png Bmp *Jpeg Tiff Gif] Dos.jpg" << empty << "FF" << 0
                              << QStringList();
        QTest::newRow("picture and text card")
            << 3 << "Img 200x284 @2x [*Png Bmp Jpeg Tiff Gif] Ane-1.png" << "Txt 100x142 @1x [*Text] Ane-2.txt"
            << "FF" << 0 << QStringList();
        QTest::newRow("ordered: pdf and sound")
            << 4 << "Img 100x142 @1x " + Pictures + " Bouc-A.pdf" << "Son 100x142 @1x [*Wave] Bouc-B.wav" << "FF"
            << 1 << QStringList();
        QTest::newRow("pict and tiff")
            << 5 << "Img 100x142 @1x " + Pictures + " Chat-1.pict"
            << "Img 100x142 @1x [Png Bmp Jpeg *Tiff Gif] Chat-2.tiff" << "FF" << 0 << QStringList();
        // 100 x 284 and 832 x 600 don't fit a card, so both cards are marked unsaved and the alert
        // comes once for the row.
        QTest::newRow("unfit sizes: both marked, one alert")
            << 6 << "Img 100x284 @1x [*Png Bmp Jpeg Tiff Gif] Dinde-1.png"
            << "Img 832x600 @1x [Png Bmp Jpeg Tiff *Gif] Dinde-2.gif" << "TT" << 0 << QStringList { SizeAlert };
        QTest::newRow("card 1 missing") << 7 << empty << "Img 100x142 @1x [*Png Bmp Jpeg Tiff Gif] Elan-2.png"
                                        << "FF" << 0 << QStringList();
        // Bytes that no decoder reads still give a sound slot, typed from the extension.
        QTest::newRow("text and a sound no decoder reads")
            << 8 << "Txt 100x142 @1x [*Text] Furet-1.txt" << "Son 100x142 @1x [*Aiff] Furet-2.aif" << "FF" << 0
            << QStringList();
        QTest::newRow("blank pair") << 9 << empty << empty << "FF" << 0 << QStringList();
    }

    // Builds a fresh editor for each data row. Row 9 is a blank pair, which a rebuild never
    // selects, so the game is shown at row 3, the seam cleared, and row 9 picked as a user would.
    void rowByRow()
    {
        QFETCH(int, row);
        QFETCH(QString, slot1);
        QFETCH(QString, slot2);
        QFETCH(QString, saveFlags);
        QFETCH(int, order);
        QFETCH(QStringList, messages);
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        // A blank pair row is never selected by a rebuild: the user picks it.
        e.show("Melange", row == 9 ? 3 : row);
        if (row == 9) {
            e.box.seam.clear();
            e.pick(row);
        }
        WinMain &w = e.w;
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), row);
        QCOMPARE(Card1(w), slot1);
        QCOMPARE(Card2(w), slot2);
        QCOMPARE(Flags(w), saveFlags);
        QCOMPARE(w.RadGrpOrdo()->selectedIndex(), order);
        QCOMPARE(e.box.seam.messages(), messages);
        QCOMPARE(e.box.seam.count("beep"), messages.size());
        QVERIFY(e.box.seam.alerts().isEmpty());
        // The name field holds the text of the selected row.
        QCOMPARE(w.TxtFieldNomC()->text(), w.PopupCartes()->selectedRowText());
        // Every card load resets the scales and centres the cards on their canvases.
        if (row > 0) {
            QCOMPARE(w.SliderWc1()->value(), 10000);
            QCOMPARE(w.SliderHc1()->value(), 10000);
        }
        if (row > 2) {
            QCOMPARE(QPoint(w.SliderWc2, w.SliderHc2), QPoint(10000, 10000));
            // (50, 71) is half of the 100 x 142 canvas.
            QCOMPARE(QPoint(w.Canv1X, w.Canv1Y), QPoint(50, 71));
            QCOMPARE(QPoint(w.Canv2X, w.Canv2Y), QPoint(50, 71));
        }
        // The source and the shown picture are the same, at the resolution of their label.
        QCOMPARE(w.ImgOrg1, w.ImgCarte1.image());
        QCOMPARE(w.ImgOrg2, w.ImgCarte2.image());
        if (!w.ImgCarte1.isNull())
            QCOMPARE(w.ImgCarte1.dotsPerMeterX(), w.LabDpi1()->text() == "@2x" ? 5669 : 2835);
        // Rows 0 to 2 hold only one card, so card 2 has no type there.
        QVERIFY(w.TypCart2.isEmpty() || row > 2);
    }

    // Texts, formats and sound bytes of the pair rows.
    void contentsOfTheSlots()
    {
        // Walks rows 0, 3, 4 and 8 in one editor, so each step also shows what the row before it
        // left behind.
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        WinMain &w = e.w;

        e.show("Melange", 0);
        QCOMPARE(w.TxtAreaC1()->toPlainText(), "Jeu d'essai\n");

        // A text card 2 beside a picture card 1: card 1's text tools show its format.
        e.pick(3);
        // The first line of Ane-2.txt is taken off the text and read into the card 2 format fields
        // checked below.
        QCOMPARE(w.TexteC2, "Titre\nCorps du texte\n");
        QCOMPARE(w.TxtAreaC1()->toPlainText(), QString());
        QCOMPARE(int(w.EdTailleTextCart2), 12);
        QVERIFY(w.DrapCentrText2);
        QVERIFY(w.DrapPrLgTitr2);
        QCOMPARE(w.CoulTextCart2, QColor(255, 0, 0));
        QCOMPARE(int(w.EdTailleTextCart1), 12);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), "12");
        QVERIFY(w.ChBoxTtextCarte()->isChecked());
        QVERIFY(w.SegButtCentrTxt()->isSegmentSelected(0));
        QVERIFY(w.ChBoxPrLgTitr()->isChecked());
        QCOMPARE(w.CoulTextCart1, QColor(255, 0, 0));
        QVERIFY(w.ChBoxCoulText()->isChecked());
        // Neither card of row 3 is a sound.
        QVERIFY(w.SonBlkC1.isEmpty() && !w.SonCarte1 && !w.SonCarte2);

        // A sound card 2: its file's bytes, whole; card 2 takes card 1's format.
        e.pick(4);
        // Wav(64) is called again and compared with the bytes the fixture wrote.
        const QByteArray sound = Wav(64);
        QCOMPARE(w.SonBlkC2, sound);
        QVERIFY(w.SonCarte2);
        QCOMPARE(w.SonCarte2->bytes, sound);
        // The sound keeps its extension with the dot.
        QCOMPARE(w.SonCarte2->extension, ".wav");
        QCOMPARE(int(w.EdTailleTextCart2), int(w.EdTailleTextCart1));
        QCOMPARE(w.CoulTextCart2, w.CoulTextCart1);

        // A text card 1 without header: the manual size goes off and keeps 12; the
        // colour is kept but no longer in use.
        e.pick(8);
        // The "\r\n" of Furet-1.txt is read as "\n".
        QCOMPARE(w.TxtAreaC1()->toPlainText(), "Furet\n");
        // The sign carries the on/off state: -12 is off at size 12.
        QCOMPARE(int(w.EdTailleTextCart1), -12);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), "12");
        QVERIFY(!w.ChBoxTtextCarte()->isChecked());
        QVERIFY(!w.SegButtCentrTxt()->isSegmentSelected(0));
        QCOMPARE(w.CoulTextCart1, QColor(255, 0, 0, 0));
        QVERIFY(!w.ChBoxCoulText()->isChecked());
        // Furet-2.aif's bytes are kept whole in card 2, though no decoder reads them. Card 1, a
        // text, has no sound bytes, and card 2 has no text.
        QCOMPARE(w.SonBlkC2, QByteArray("FORM not a real AIFF"));
        QVERIFY(w.SonBlkC1.isEmpty());
        QCOMPARE(w.TexteC2, QString());
    }

    // A header without a size ("#ch") turns the manual size off by making it negative. 12 becomes
    // -12, -12 stays as it is, and 0 stays 0 since it has no sign; the field shows the absolute
    // value.
    void textSizeWithoutHeaderSize_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("field");

        QTest::newRow("12") << 12 << -12 << "12";
        QTest::newRow("-12") << -12 << -12 << "12";
        QTest::newRow("0") << 0 << 0 << "0";
    }

    void textSizeWithoutHeaderSize()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, field);
        CardSlotsEditor e;
        QVERIFY(TestSupport::WriteFile(e.box.path("card.txt"), "#ch\nx"));
        e.w.EdTailleTextCart1 = qint16(before);
        // The text card reports 100x142.
        QCOMPARE(e.w.CreerCarte("C1", FolderItem(e.box.path("card.txt")), ".txt", false), "100x142");
        QCOMPARE(int(e.w.EdTailleTextCart1), after);
        QCOMPARE(e.w.EdFieldTaillTxtC1()->text(), field);
        QVERIFY(!e.w.ChBoxTtextCarte()->isChecked());
        QVERIFY(e.w.SegButtCentrTxt()->isSegmentSelected(0));
    }

    // popupScale is CreerCarte's last argument, and popupRow is the PopupDpi row selected before
    // the load; each row's name says which scale it ends on. sizeText is the on-screen size
    // returned. For example, 201 x 285 at @2x gives 100.5 and 142.5, rounded away from zero to 101
    // x 143. An extension of no card kind gives "0x0" and an empty slot.
    void loadIntoASlot_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("popupScale");
        QTest::addColumn<int>("popupRow");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<QString>("slot");

        QTest::newRow("200 x 284, its own scale")
            << "C1" << "a.png" << Picture(200, 284, 72) << false << 0 << "100x142"
            << "Img 200x284 @2x [*Png Bmp Jpeg Tiff Gif]";
        QTest::newRow("200 x 284, the pop-up's 1x")
            << "C1" << "a.png" << Picture(200, 284, 144) << true << 0 << "200x284"
            << "Img 200x284 @1x [*Png Bmp Jpeg Tiff Gif]";
        QTest::newRow("background 1664 x 1200")
            << "Fond" << "a.bmp" << Picture(1664, 1200, 72, "BMP") << false << 0 << "832x600"
            << "Img 1664x1200 @2x [Png *Bmp Jpeg Tiff Gif]";
        QTest::newRow("100 x 142 background: the pop-up's 2x")
            << "Fond" << "a.png" << Picture(100, 142) << false << 1 << "50x71"
            << "Img 100x142 @2x [*Png Bmp Jpeg Tiff Gif]";
        QTest::newRow("100 x 284, the pop-up's 2x")
            << "C1" << "a.jpeg" << Picture(100, 284, 72, "JPEG") << false << 1 << "50x142"
            << "Img 100x284 @2x [Png Bmp *Jpeg Tiff Gif]";
        QTest::newRow("201 x 285 at 2x: halves away from zero")
            << "C2" << "a.tif" << Picture(201, 285, 72, "TIFF") << true << 1 << "101x143"
            << "Img 201x285 @2x [Png Bmp Jpeg *Tiff Gif]";
        QTest::newRow("pdf: no save type of its own")
            << "Dos" << "a.PDF" << Pdf(QSizeF(200, 284)) << false << 0 << "100x142" << "Img 200x284 @2x " + Pictures;
        QTest::newRow("text card 2") << "C2" << "a.txt" << QByteArray("#ch\nA\nB") << false << 1 << "100x142"
                                     << "Txt 100x142 @1x [*Text]";
        QTest::newRow("sound card 1") << "C1" << "a.mp3" << QByteArray("ID3 junk") << false << 0 << "100x142"
                                      << "Son 100x142 @1x [*Mpg3]";
        QTest::newRow("empty sound file") << "C1" << "a.wav" << QByteArray() << false << 0 << "100x142"
                                          << "Son 100x142 @1x [*Wave]";
        QTest::newRow("extension of no card kind") << "C2" << "a.doc" << QByteArray("x") << false << 0 << "0x0"
                                                   << "- -  []";
    }

    // The widths are preset to 3000 so the load must reset them to 10000. name.mid(1) is the
    // extension with its dot, since every name is one letter long.
    void loadIntoASlot()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, popupScale);
        QFETCH(int, popupRow);
        QFETCH(QString, sizeText);
        QFETCH(QString, slot);
        CardSlotsEditor e;
        WinMain &w = e.w;
        w.PopupDpi()->setSelectedRowIndex(popupRow);
        QVERIFY(TestSupport::WriteFile(e.box.path(name), bytes));
        w.SliderWc1()->setValue(3000);
        w.SliderWc2 = 3000;
        QCOMPARE(w.CreerCarte(code, FolderItem(e.box.path(name)), name.mid(1), popupScale), sizeText);
        const bool side2 = code == "C2";
        // CreerCarte alone sets no file name, so the expected slot ends in a space.
        QCOMPARE(side2 ? Card2(w) : Card1(w), slot + " ");
        QCOMPARE(side2 ? w.SliderWc2 : w.SliderWc1()->value(), 10000);
        QCOMPARE(Flags(w), "FF"); // a load never marks a card unsaved
        QVERIFY(e.box.seam.events.isEmpty());
        // This applies only to the "empty sound file" row: an empty .wav leaves card 1 with no
        // sound bytes or sound object, while the mp3 row keeps its bytes as read.
        if (code == "C1" && name.endsWith(".wav")) {
            QVERIFY(w.SonBlkC1.isEmpty());
            QVERIFY(!w.SonCarte1);
        }
        if (code == "C1" && name.endsWith(".mp3"))
            QCOMPARE(w.SonBlkC1, bytes);
    }

    // A null byte array makes a folder under the name, so "Ours.txt" is a folder that can't be
    // read as a text. 8000 x 6000 is 48 million pixels, over the 40 million limit, and the name
    // with a colon is shown with "/".
    void refusedFileLeavesTheSlot_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: a folder under that name
        QTest::addColumn<QString>("message");

        const QByteArray whole = Pdf(QSizeF(100, 142));
        const QString broken = "Le fichier “%1” n'est pas une image lisible : il est endommagé ou d'un autre format.";
        QTest::newRow("broken png") << "C1" << "Lion-1.png" << QByteArray("garbage") << broken.arg("Lion-1.png");
        QTest::newRow("truncated pdf") << "C2" << "Lion-2.pdf" << whole.left(whole.size() / 2)
                                       << broken.arg("Lion-2.pdf");
        QTest::newRow("too large") << "C1" << "Ours.bmp" << BmpHeader(8000, 6000)
                                   << "L'image “Ours.bmp” est trop grande (8000 x 6000 pixels) : une image ne peut "
                                      "dépasser 40 millions de pixels.";
        QTest::newRow("unreadable text") << "C2" << "Ours.txt" << QByteArray()
                                         << "Le fichier “Ours.txt” n'a pas pu être lu.";
        QTest::newRow("name shown in display form") << "C1" << "a:b.png" << QByteArray("x")
                                                    << broken.arg("a/b.png");
        QTest::newRow("empty png") << "C1" << "Lion-1.png" << QByteArray("") << broken.arg("Lion-1.png");
    }

    // Loads good.png first, then a refused file. The refused load must return an empty size and
    // show one Ok-only box with one beep. It must leave the slot's text, picture, width and flags
    // as they were.
    void refusedFileLeavesTheSlot()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(TestSupport::WriteFile(e.box.path("good.png"), Picture(200, 284)));
        // 200 x 284 loaded into the slot named by `code` gives 100x142.
        QCOMPARE(w.CreerCarte(code, FolderItem(e.box.path("good.png")), ".png", false), "100x142");
        // A scale the user chose: a picture card 1 is rescaled and marked unsaved.
        w.SliderWc1()->setValue(3000);
        w.SliderWc2 = 3000;
        const QString flagsBefore = Flags(w);
        // For C2 the flags stay "FF", because SliderWc2 is a field set directly, not a control.
        QCOMPARE(flagsBefore, code == "C2" ? "FF" : "TF");
        const QString before = code == "C2" ? Card2(w) : Card1(w);
        const QImage picture = (code == "C2" ? w.ImgCarte2 : w.ImgCarte1).image();
        e.box.seam.clear();

        if (bytes.isNull())
            QVERIFY(TestSupport::MakeFolder(e.box.path(name)));
        else
            QVERIFY(TestSupport::WriteFile(e.box.path(name), bytes));
        // The extension passed is the name from its last dot.
        QCOMPARE(w.CreerCarte(code, FolderItem(e.box.path(name)), name.mid(name.lastIndexOf('.')), false), QString());
        QCOMPARE(e.box.seam.messages(), QStringList { message });
        QCOMPARE(e.box.seam.count("beep"), 1);
        const auto box = e.box.seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, "Ok");
        QVERIFY(box.cancelCaption.isEmpty());
        QCOMPARE(code == "C2" ? Card2(w) : Card1(w), before);
        QCOMPARE((code == "C2" ? w.ImgCarte2 : w.ImgCarte1).image(), picture);
        QCOMPARE(code == "C2" ? w.SliderWc2 : w.SliderWc1()->value(), 3000);
        QCOMPARE(Flags(w), flagsBefore);
    }

    // In a row, a card that can't be loaded is told about and shown empty; the
    // other card loads and nothing is marked unsaved. An empty picture file is as
    // damaged as any; an empty text card is an empty text.
    void brokenCardInARow_data()
    {
        QTest::addColumn<QByteArray>("bytes1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QByteArray>("bytes2");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("card1");
        QTest::addColumn<QString>("card2");
        const QString broken = "Le fichier “%1” n'est pas une image lisible : il est endommagé ou d'un autre format.";
        const QByteArray picture = Picture(100, 142);
        const QString picture2 = "Img 100x142 @1x [*Png Bmp Jpeg Tiff Gif] Lion-2.png";
        QTest::newRow("damaged card 1") << QByteArray("broken") << "Lion-2.png" << picture << broken.arg("Lion-1.png")
                                        << "- -  [] Lion-1.png" << picture2;
        QTest::newRow("empty card 1") << QByteArray("") << "Lion-2.png" << picture << broken.arg("Lion-1.png")
                                      << "- -  [] Lion-1.png" << picture2;
        QTest::newRow("empty card 2") << picture << "Lion-2.png" << QByteArray("") << broken.arg("Lion-2.png")
                                      << "Img 100x142 @1x [*Png Bmp Jpeg Tiff Gif] Lion-1.png" << "- -  [] Lion-2.png";
        QTest::newRow("empty text card 2: an empty text")
            << picture << "Lion-2.txt" << QByteArray("") << QString()
            << "Img 100x142 @1x [*Png Bmp Jpeg Tiff Gif] Lion-1.png" << "Txt 100x142 @1x [*Text] Lion-2.txt";
    }

    void brokenCardInARow()
    {
        QFETCH(QByteArray, bytes1);
        QFETCH(QString, name2);
        QFETCH(QByteArray, bytes2);
        QFETCH(QString, message);
        QFETCH(QString, card1);
        QFETCH(QString, card2);
        // Builds a two-card game and shows its pair row 3. The card that fails shows an empty slot
        // with its file name, the other card loads, and both flags stay F.
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Abime", { { "Cartes/Lion-1.png", bytes1 }, { "Cartes/" + name2, bytes2 } }));
        e.show("Abime", 3);
        WinMain &w = e.w;
        // An empty message means no alert is expected.
        QCOMPARE(e.box.seam.messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(Card1(w), card1);
        QCOMPARE(Card2(w), card2);
        QCOMPARE(Flags(w), "FF");
    }

    // Row 4 loads Bouc's cards first, so the call with false has cards to clear. Both slots end
    // empty, the name field takes "Bouc" and the order radio stays at 1.
    void withoutFiles()
    {
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        e.show("Melange", 4);
        QVERIFY(!e.w.TypCart1.isEmpty());
        e.w.ChargeCartesAaff(false, "Bouc", 4);
        QCOMPARE(Card1(e.w), "- -  [] ");
        QCOMPARE(Card2(e.w), "- -  [] ");
        QCOMPARE(Flags(e.w), "FF");
        QCOMPARE(e.w.TxtFieldNomC()->text(), "Bouc");
        QCOMPARE(e.w.RadGrpOrdo()->selectedIndex(), 1);
    }

    // Cartes is renamed and a link to the real folder put in its place. Reloading row 3 then
    // leaves both slots empty, while row 1's background, outside Cartes, still loads as a picture.
    void linkedCardsFolder()
    {
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Lien", mixedGame()));
        e.show("Lien", 3);
        QCOMPARE(e.w.TypCart1, "CarteTypeImg");
        const QString cards = e.games + "/Lien/Cartes";
        QVERIFY(QDir().rename(cards, cards + ".vrai"));
        QVERIFY(TestSupport::MakeLink(cards + ".vrai", cards));
        e.w.ChargeCartesAaff(true, "Ane", 3);
        QCOMPARE(Card1(e.w), "- -  [] ");
        QCOMPARE(Card2(e.w), "- -  [] ");
        // The game's own files are still found.
        e.w.PopupCartes()->setSelectedRowIndex(1);
        QCOMPARE(e.w.TypCart1, "CarteTypeImg");
    }

    // A card file replaced by a link after the row loader looked at it is not
    // followed: nothing of what the link leads to is read, and the user is told. A
    // link the user opens is followed.
    void cardFileTurnedLink_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << ".txt" << QByteArray("Secret\n");
        QTest::newRow("picture") << ".png" << Picture(100, 142);
        QTest::newRow("sound") << ".wav" << Wav(64);
    }

    void cardFileTurnedLink()
    {
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Lien", mixedGame()));
        e.show("Lien", 3);
        // The link target lies in the sandbox, outside the games folder.
        const QString outside = e.box.path("ailleurs" + extension);
        QVERIFY(TestSupport::WriteFile(outside, bytes));
        // mixedGame has no Lien-1 card, so this card file is the link itself.
        const QString card = e.games + "/Lien/Cartes/Lien-1" + extension;
        QVERIFY(TestSupport::MakeLink(outside, card));
        e.box.seam.clear();

        // With false as the last argument, the link is refused with a "could not be read" message
        // and nothing loads.
        QCOMPARE(e.w.CreerCarte("C1", FolderItem(card), extension, false), QString());
        QCOMPARE(e.box.seam.messages(), QStringList { "Le fichier “Lien-1" + extension + "” n'a pas pu être lu." });
        if (extension == ".txt") {
            QVERIFY(!e.w.CreerCopyR(FolderItem(card), extension));
            QVERIFY(!e.w.TxtAreaC1()->toPlainText().contains("Secret"));
        }

        // With true the link is followed and a size comes back.
        QVERIFY(!e.w.CreerCarte("C1", FolderItem(card), extension, true).isEmpty());
    }

    void copyright_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slot");

        QTest::newRow("blank lines at the end") << QByteArray("Jeu\r\rde test\n\n\n") << "Jeu\n\nde test\n"
                                                << "Txt - @1x [*Text] Copyright.txt";
        QTest::newRow("invalid bytes") << QByteArray("caf\xc3\xa9\xff") << "café\n" << "Txt - @1x [*Text] Copyright.txt";
        QTest::newRow("empty file") << QByteArray("") << "" << "Txt - @1x [*Text] Copyright.txt";
        QTest::newRow("no file") << QByteArray() << "" << "- -  [] ";
        QTest::newRow("longer than 32,767 characters")
            << QByteArray(40000, 'c') << QString(40000, 'c') + "\n" << "Txt - @1x [*Text] Copyright.txt";
    }

    void copyright()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, slot);
        // Shows row 0. The text must be shown from its start in the visible text area, with the
        // canvas hidden and no dialog or beep.
        CardSlotsEditor e;
        QList<QPair<QString, QByteArray>> files;
        if (!bytes.isNull())
            files.append({ "Copyright.txt", bytes });
        QVERIFY(MakeCardGame(e.games, "Texte", files));
        e.show("Texte", 0);
        QCOMPARE(e.w.TxtAreaC1()->toPlainText(), text);
        QCOMPARE(Card1(e.w), slot);
        QCOMPARE(e.w.TxtAreaC1()->textCursor().position(), 0);
        QVERIFY(e.w.TxtAreaC1()->isVisibleTo(&e.w));
        QVERIFY(!e.w.CanvC1()->isVisibleTo(&e.w));
        QVERIFY(e.box.seam.events.isEmpty());
    }

    // A file opened on the copyright row becomes the copyright text when it is a
    // text; any other is refused with a beep.
    void fileOnTheCopyrightRow()
    {
        // A png opened on row 0 (code "CpRg") returns an empty size, beeps once and leaves the
        // text as it was. A .txt then replaces the text and returns "0x0", with its CRLF ends and
        // blank lines reduced as on load and no second beep. Card 2 stays empty throughout.
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Texte", { { "Copyright.txt", "Ancien\n" } }));
        e.show("Texte", 0);
        QVERIFY(TestSupport::WriteFile(e.box.path("image.png"), Picture(100, 142)));
        QCOMPARE(e.w.CreerCarte("CpRg", FolderItem(e.box.path("image.png")), ".png", true), QString());
        QCOMPARE(e.box.seam.count("beep"), 1);
        QCOMPARE(e.w.TxtAreaC1()->toPlainText(), "Ancien\n");
        QVERIFY(e.w.TypCart2.isEmpty() && e.w.ImgCarte2.isNull());

        QVERIFY(TestSupport::WriteFile(e.box.path("neuf.txt"), "Nouveau\r\n\r\n"));
        QCOMPARE(e.w.CreerCarte("CpRg", FolderItem(e.box.path("neuf.txt")), ".txt", true), "0x0");
        QCOMPARE(e.w.TxtAreaC1()->toPlainText(), "Nouveau\n");
        QCOMPARE(Card1(e.w), "Txt - @1x [*Text] Copyright.txt");
        QVERIFY(e.w.TypCart2.isEmpty() && e.w.ImgCarte2.isNull());
        QCOMPARE(e.box.seam.count("beep"), 1);
    }

    // The size alert's Cancel, "Ne plus alerter", turns DrapAlrtTaillImg off. Later unfit rows
    // then load without an alert but are still marked "TT", until the next card-list rebuild turns
    // the flag back on.
    void sizeAlertUntilSilenced()
    {
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        auto &seam = e.box.seam;
        e.show("Melange", 6);
        QCOMPARE(seam.messages(), QStringList { SizeAlert });
        const auto box = seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, "Ok");
        QCOMPARE(box.cancelCaption, "Ne plus alerter");
        QVERIFY(e.w.DrapAlrtTaillImg);

        // A fit row: no alert; an unfit one: the alert again, silenced this time.
        seam.clear();
        e.pick(3);
        QVERIFY(seam.events.isEmpty());
        seam.boxAnswers.enqueue(Button::Cancel);
        e.pick(6);
        QCOMPARE(seam.messages(), QStringList { SizeAlert });
        QVERIFY(!e.w.DrapAlrtTaillImg);
        seam.clear();
        e.pick(1);
        e.pick(6);
        QVERIFY(seam.events.isEmpty());
        QCOMPARE(Flags(e.w), "TT");

        // Until the card list is rebuilt.
        e.show("Melange", 6);
        QCOMPARE(seam.messages(), QStringList { SizeAlert });
    }

    void saveTypeChoice()
    {
        // Picking a save type in a card's pop-up marks that card unsaved, and picking again
        // doesn't clear the mark.
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        e.show("Melange", 3);
        WinMain &w = e.w;
        QCOMPARE(Flags(w), "FF");
        w.PopMenuTypFichC1()->setSelectedRowIndex(2);
        QCOMPARE(Flags(w), "TF");
        w.PopMenuTypFichC1()->setSelectedRowIndex(0);
        QCOMPARE(Flags(w), "TF");

        // Card 2's choice, made while card 1's text is being edited, leaves the edit mode.
        w.SegButtEditTxt()->setSegmentSelected(0, true);
        w.TxtAreaC1()->setVisible(true);
        // -1 clears card 2's choice, which still counts as a choice.
        w.PopMenuTypFichC2()->setSelectedRowIndex(-1);
        QCOMPARE(Flags(w), "TT");
        QVERIFY(!w.SegButtEditTxt()->isSegmentSelected(0));
        QVERIFY(!w.TxtAreaC1()->isVisibleTo(&w));

        // The program's own fill sets no flag, and leaves the handlers acting.
        w.DrapSauverCart1 = w.DrapSauverCart2 = false;
        Fncts::AinitProg = false;
        // AinitProg goes in false and comes out true, with the pop-up filled with Text alone for a
        // .txt card.
        w.FairePopTypeFichC("C2", ".txt", QString());
        QVERIFY(Fncts::AinitProg);
        QCOMPARE(RowsOf(w.PopMenuTypFichC2()), "[*Text]");
        QCOMPARE(Flags(w), "FF");
    }

    void scaleLabelAlerts()
    {
        // FairePopTypeFichC's third argument is the expected scale label. A different one draws an
        // internal alert naming both, while the label shows the picture's own "@2x". An unknown
        // card code "XX" draws an alert too, and card 2's pop-up has no rows.
        CardSlotsEditor e;
        WinMain &w = e.w;
        QVERIFY(TestSupport::WriteFile(e.box.path("a.png"), Picture(200, 284)));
        w.CreerCarte("C1", FolderItem(e.box.path("a.png")), ".png", false);
        QVERIFY(e.box.seam.alerts().isEmpty());
        w.FairePopTypeFichC("C1", ".png", "@1x");
        QCOMPARE(w.LabDpi1()->text(), "@2x");
        QCOMPARE(e.box.seam.alerts(), QStringList { "FairePopTypeFichC\n'@2x' ≠ '@1x'" });

        e.box.seam.clear();
        w.FairePopTypeFichC("XX", ".png", QString());
        QCOMPARE(e.box.seam.alerts(), QStringList { "FairePopTypeFichC\nTpCtyp = 'XX'" });
        QCOMPARE(w.PopMenuTypFichC2()->rowCount(), 0);

        // A picture card without a picture shows the expected label, or "#?#".
        w.ImgCarte1 = QImage();
        w.FairePopTypeFichC("Dos", ".png", "@2x");
        QCOMPARE(w.LabDpi1()->text(), "@2x");
        w.FairePopTypeFichC("Dos", ".png", QString());
        QCOMPARE(w.LabDpi1()->text(), "#?#");
    }

    void textCardsOnA2xScreen()
    {
        // With App::EcrFdpi at 2, the text card is drawn at 200 x 284 and 144 dpi (5669 dots per
        // metre) with label @2x, while CreerCarte still returns 100x142.
        CardSlotsEditor e;
        App::EcrFdpi = 2;
        QVERIFY(TestSupport::WriteFile(e.box.path("a.txt"), "Texte"));
        QCOMPARE(e.w.CreerCarte("C2", FolderItem(e.box.path("a.txt")), ".txt", false), "100x142");
        QCOMPARE(Card2(e.w), "Txt 200x284 @2x [*Text] ");
        QCOMPARE(e.w.ImgCarte2.dotsPerMeterX(), 5669);
    }

    void cardAreaByRow()
    {
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        WinMain &w = e.w;
        e.show("Melange", 3);
        const QRect designed(248, 308, 100, 142);
        QCOMPARE(w.CanvC1()->geometry(), designed);
        QVERIFY(w.CanvC2()->isVisibleTo(&w) && w.LabCarte2()->isVisibleTo(&w));

        e.pick(1);
        QCOMPARE(w.CanvC1()->geometry(), QRect(20, 50, 832, 600));
        QCOMPARE(w.PushButtAdjHImgC1()->geometry().topLeft(), QPoint(880, 430));
        QCOMPARE(w.PopMenuTypFichC1()->geometry().topLeft(), QPoint(424, 658));
        QCOMPARE(w.PushButtCrop()->geometry().left(), 876);
        QVERIFY(!w.CanvC2()->isVisibleTo(&w) && !w.ChBoxCartCadr()->isVisibleTo(&w));

        e.pick(2);
        QCOMPARE(w.CanvC1()->geometry(), designed);
        QVERIFY(!w.CanvC2()->isVisibleTo(&w) && w.ChBoxCartCadr()->isVisibleTo(&w));

        e.pick(0);
        QCOMPARE(w.TxtAreaC1()->geometry(), QRect(20, 50, 600, 600));
        QCOMPARE(w.TxtAreaC1()->font().pixelSize(), 14);

        // Pair to pair: no control moves, appears or disappears.
        e.pick(3);
        // On a pair row the text area lies inside card 1's canvas, 4 px from its left and 7 from
        // its top, 92 x 127 against 100 x 142.
        QCOMPARE(w.TxtAreaC1()->geometry(), QRect(252, 315, 92, 127));
        // Records the name, position, size and hidden state of each direct child of the content
        // area.
        auto snapshot = [&] {
            QStringList s;
            for (QWidget *c : w.ContentArea()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                s << c->objectName() + QString(" %1,%2 %3x%4 ").arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                        + (c->isHidden() ? "hidden" : "shown");
            return s;
        };
        const QStringList before = snapshot();
        e.pick(5);
        QCOMPARE(snapshot(), before);
    }

    // The loaded pictures are drawn on their canvases: a 200 x 284 card at @2x
    // covers card 1's canvas, its black quarter top left.
    void cardsAreDrawn()
    {
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Melange", mixedGame()));
        // CoulFondCanv is white so an empty canvas reads white; row 5 is shown first so that row 3
        // comes through pick().
        e.w.CoulFondCanv = Qt::white;
        e.show("Melange", 5);
        e.pick(3);
        const QImage c1 = e.w.CanvC1()->grab().toImage();
        QCOMPARE(c1.size(), QSize(100, 142));
        // (10, 10) and (90, 130) fall in the top-left and bottom-right quarters of the 100 x 142
        // canvas.
        QCOMPARE(c1.pixelColor(10, 10).rgb(), QColor(Qt::black).rgb());
        QCOMPARE(c1.pixelColor(90, 130).rgb(), Blue.rgb());
        // Row 7 has no card 1, so card 1's canvas shows only its background colour.
        e.pick(7);
        const QImage c2 = e.w.CanvC2()->grab().toImage();
        QCOMPARE(c2.pixelColor(90, 130).rgb(), Blue.rgb());
        const QImage empty = e.w.CanvC1()->grab().toImage();
        QCOMPARE(empty.pixelColor(50, 70).rgb(), QColor(Qt::white).rgb());
    }
};

QTEST_MAIN(TestWinMainCardSlots)
#include "tst_winmain_cardslots.moc"
