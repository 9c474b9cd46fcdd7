// Reading card files and the plain rules of the card slots: pictures of every
// accepted kind at exact sizes and resolutions, broken and oversized pictures,
// text and copyright texts, sound bytes, the picture scale rule, the save types
// and scale labels, the files a card-list row names, and a card file made ready
// for its slot.
#include "CardFileFixtures.h"
#include "TestSupport.h"

#include "cards/CardFileContent.h"
#include "cards/CardPictureReader.h"
#include "cards/CardRowFiles.h"
#include "cards/CardWriter.h"
#include "cards/LoadedCard.h"
#include "cards/PictureScaleRule.h"
#include "cards/SaveTypes.h"
#include "library/CardFileName.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace CardFileFixtures;

namespace {

// The name lists are matched by position with the extension lists. saveTypes shows that an empty
// name is left out of the choice rows, since the picture rows list five names.
SaveTypeTables standardTables()
{
    const CardExtensions e = CardExtensions::standard();
    return { e.image,
             { "Png", "Bmp", "Jpeg", "", "Tiff", "", "Gif" },
             e.text,
             { "Text" },
             e.sound,
             { "Wave", "Aiff", "", "Mpg3", "Sfil", "Aac" } };
}

// Only the horizontal resolution is set. 72 dpi gives qRound(72 / 0.0254) = qRound(2834.6) = 2835
// dots per metre, and 144 dpi gives qRound(5669.3) = 5669, the two values the picture tests
// expect.
QImage atDpi(int w, int h, int dpi)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    return image;
}

} // namespace

class TestCardFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A failed write stops the whole run through qFatal, so no test reads a fixture that is not
    // there.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.path() + "/" + name;
        if (!TestSupport::WriteFile(path, bytes))
            qFatal("can't write %s", qPrintable(path));
        return path;
    }

private slots:
    // A dotsPerMetre of -1 skips the resolution check, and an invalid colour skips the pixel
    // check; the jpeg row uses one because its pixels are lossy.
    void readsPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dotsPerMetre");
        QTest::addColumn<QColor>("corner"); // the bottom-right pixel

        const QColor blue(40, 120, 200);
        QTest::newRow("png 72 dpi") << "a.png" << Picture(100, 142, 72) << QSize(100, 142) << 2835 << blue;
        QTest::newRow("png 144 dpi") << "a.png" << Picture(200, 284, 144) << QSize(200, 284) << 5669 << blue;
        QTest::newRow("jpeg") << "a.jpeg" << Picture(100, 142, 144, "JPEG") << QSize(100, 142) << 5669 << QColor();
        QTest::newRow("bmp") << "a.bmp" << Picture(832, 600, 72, "BMP") << QSize(832, 600) << 2835 << blue;
        QTest::newRow("tiff") << "a.TIF" << Picture(100, 142, 144, "TIFF") << QSize(100, 142) << 5669 << blue;
        QTest::newRow("gif") << "a.gif" << Picture(50, 60, 72, "GIF") << QSize(50, 60) << -1 << blue;
        QTest::newRow("pdf page, a pixel a point")
            << "a.pdf" << Pdf(QSizeF(100, 142)) << QSize(100, 142) << -1 << QColor(200, 60, 60);
        QTest::newRow("pict through ImageMagick")
            << "a.pict" << Pict(100, 142) << QSize(100, 142) << 2835 << QColor(60, 160, 60);
        QTest::newRow("pct") << "a.pct" << Pict(20, 30) << QSize(20, 30) << 2835 << QColor(60, 160, 60);
        // BMP bytes under a .png name still read, with the BMP size and resolution.
        QTest::newRow("the content decides, not the extension")
            << "a.png" << Picture(30, 40, 72, "BMP") << QSize(30, 40) << 2835 << blue;
    }

    void readsPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(int, dotsPerMetre);
        QFETCH(QColor, corner);
        // The extension passed is the suffix from the last dot, dot included, with case kept;
        // "a.TIF" gives ".TIF".
        const PictureRead read = ReadCardPicture(write(name, bytes), name.mid(name.lastIndexOf('.')));
        QCOMPARE(read.status, PictureRead::Status::Ok);
        QCOMPARE(read.picture.size(), size);
        if (dotsPerMetre > 0)
            QCOMPARE(read.picture.dotsPerMeterX(), dotsPerMetre);
        if (corner.isValid())
            QCOMPARE(read.picture.pixelColor(size.width() - 1, size.height() - 1).rgb(), corner.rgb());
        // The reader may return either of two 32-bit formats; any other format fails.
        QVERIFY(read.picture.format() == QImage::Format_RGB32
                || read.picture.format() == QImage::Format_ARGB32_Premultiplied);
    }

    // Statuses are stored as int so the enum fits a test column. An invalid size means read.size
    // is not checked; the TooLarge rows expect the size from the header.
    void refusesPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QSize>("size");

        const QByteArray whole = Pdf(QSizeF(100, 142));
        QTest::newRow("garbage") << "a.png" << QByteArray("not a picture at all") << int(PictureRead::Status::Broken)
                                 << QSize();
        QTest::newRow("truncated pdf") << "a.pdf" << whole.left(whole.size() / 2) << int(PictureRead::Status::Broken)
                                       << QSize();
        // Unlike the png row in readsPictures, a .pict name does not let PNG content be read as
        // PNG.
        QTest::newRow("png read as pict: the format is named")
            << "a.pict" << Picture(10, 10) << int(PictureRead::Status::Broken) << QSize();
        QTest::newRow("truncated png") << "a.png" << Picture(100, 142).left(60) << int(PictureRead::Status::Broken)
                                       << QSize();
        // Cut short, as a download that stopped: every format the reader takes.
        const auto cut = [](const QByteArray &whole, qsizetype keep) { return whole.left(keep); };
        const QByteArray photo = Encoded(Detailed(600, 400), "JPEG");
        // QImageWriter with progressive scan gives a JPEG stored in several passes, so cutting it
        // in half leaves every pass incomplete.
        const QByteArray progressive = [] {
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            QImageWriter w(&out, "JPEG");
            w.setProgressiveScanWrite(true);
            w.write(Detailed(300, 200));
            return bytes;
        }();
        const QByteArray bmp = Picture(100, 142, 72, "BMP");
        const QByteArray gif = *CardWriter::EncodeImg(Detailed(100, 142), ImageSaveFormatFor("Gif"));
        const QByteArray tiff = Picture(100, 142, 72, "TIFF");
        const QByteArray pictBytes = Pict(100, 142);
        const int broken = int(PictureRead::Status::Broken);
        QTest::newRow("jpeg, its first 3 KB") << "a.jpg" << cut(photo, 3000) << broken << QSize();
        QTest::newRow("jpeg without its last bytes") << "a.jpg" << cut(photo, photo.size() - 40) << broken << QSize();
        QTest::newRow("jpeg without its end marker") << "a.jpg" << cut(photo, photo.size() - 2) << broken << QSize();
        QTest::newRow("progressive jpeg, half") << "a.jpg" << cut(progressive, progressive.size() / 2) << broken
                                                << QSize();
        QTest::newRow("bmp, half") << "a.bmp" << cut(bmp, bmp.size() / 2) << broken << QSize();
        QTest::newRow("bmp without its last byte") << "a.bmp" << cut(bmp, bmp.size() - 1) << broken << QSize();
        QTest::newRow("gif, half") << "a.gif" << cut(gif, gif.size() / 2) << broken << QSize();
        QTest::newRow("gif without its frame's last block") << "a.gif" << cut(gif, gif.size() - 3) << broken
                                                            << QSize();
        QTest::newRow("tiff, half") << "a.tiff" << cut(tiff, tiff.size() / 2) << broken << QSize();
        QTest::newRow("png, half") << "a.png" << cut(Picture(100, 142), 400) << broken << QSize();
        QTest::newRow("pict, half") << "a.pict" << cut(pictBytes, pictBytes.size() / 2) << broken << QSize();
        // 8000 x 6000 is 48 million pixels, above the 40-million-pixel ceiling named in the
        // failureTexts message, so only the header needs to be read.
        QTest::newRow("8000 x 6000 past the ceiling, not decoded")
            << "a.bmp" << BmpHeader(8000, 6000) << int(PictureRead::Status::TooLarge) << QSize(8000, 6000);
        // 29 bytes: a 12 x 2340 frame on a 1016 x 64255 screen, which decoding would fill.
        QTest::newRow("gif whose screen is past the ceiling, not decoded")
            << "a.gif"
            << QByteArray::fromHex("474946383961f803fffa200000" "2c000000000c002409" "0000a99e2700")
            << int(PictureRead::Status::TooLarge) << QSize(1016, 64255);
        // Its frame cut after the descriptor: decoded, it would fill the screen and then fail as broken.
        QTest::newRow("gif whose screen is past the ceiling, frame cut")
            << "a.gif" << QByteArray::fromHex("474946383961f803fffa200000" "2c000000000c00240900")
            << int(PictureRead::Status::TooLarge) << QSize(1016, 64255);
    }

    void refusesPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QSize, size);
        const PictureRead read = ReadCardPicture(write(name, bytes), name.mid(name.lastIndexOf('.')));
        QCOMPARE(int(read.status), status);
        // Every refused read leaves the picture null, so a caller never gets a partly decoded
        // image.
        QVERIFY(read.picture.isNull());
        if (size.isValid())
            QCOMPARE(read.size, size);
    }

    // A 6000 x 4000 photo needs more than Qt's default allocation limit allows
    // with room; it loads whole.
    void loadsA6000x4000Photo()
    {
        // 6000 x 4000 is 24 million pixels, below the 40-million ceiling, so it must read Ok at
        // full size.
        const PictureRead read = ReadCardPicture(write("photo.jpg", Picture(6000, 4000, 72, "JPEG")), ".jpg");
        QCOMPARE(read.status, PictureRead::Status::Ok);
        QCOMPARE(read.picture.size(), QSize(6000, 4000));
    }

    void readsFromADevice()
    {
        QByteArray bytes = Picture(12, 14);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(ReadCardPicture(&buffer, ".png").picture.size(), QSize(12, 14));
        // This buffer is never opened, so the read fails as Unreadable rather than Broken.
        QBuffer closed(&bytes);
        QCOMPARE(ReadCardPicture(&closed, ".png").status, PictureRead::Status::Unreadable);
    }

    // Sound bytes are kept as they are, even empty or unknown to any decoder, while an empty
    // picture counts as broken. Text keeps its "#12" first line here but has CR LF and a lone CR
    // turned into LF. An unknown extension gives kind None without a failure.
    void readsCardFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("text");

        using F = CardFileContent::Failure;
        const QByteArray sound = Wav(50);
        QTest::newRow("wav: every byte") << "a.wav" << sound << int(CardKind::Sound) << int(F::None) << QString();
        QTest::newRow("aac no decoder knows: kept whole")
            << "a.AAC" << QByteArray("\x00\x01\xff junk", 9) << int(CardKind::Sound) << int(F::None) << QString();
        QTest::newRow("empty sound") << "a.aif" << QByteArray() << int(CardKind::Sound) << int(F::None) << QString();
        QTest::newRow("empty picture: a broken one")
            << "a.png" << QByteArray() << int(CardKind::Image) << int(F::BrokenPicture) << QString();
        QTest::newRow("broken picture")
            << "a.gif" << QByteArray("GIF89a") << int(CardKind::Image) << int(F::BrokenPicture) << QString();
        QTest::newRow("text with CR LF")
            << "a.txt" << QByteArray("#12\r\nTitre\r\nCorps\r") << int(CardKind::Text) << int(F::None)
            << "#12\nTitre\nCorps\n";
        QTest::newRow("unknown extension") << "a.doc" << QByteArray("x") << int(CardKind::None) << int(F::None)
                                           << QString();
    }

    void readsCardFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, failure);
        QFETCH(QString, text);
        const QString ext = name.mid(name.lastIndexOf('.'));
        const CardFileContent c = ReadCardFile(write(name, bytes), ext, CardExtensions::standard());
        QCOMPARE(int(c.kind), kind);
        QCOMPARE(int(c.failure), failure);
        QCOMPARE(c.text, text);
        if (c.kind == CardKind::Sound)
            QCOMPARE(c.bytes, bytes);
        // Neither picture row in this data decodes, so no row yields a picture.
        QVERIFY(c.picture.isNull());
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("picture") << ".png";
        QTest::newRow("text") << ".txt";
        QTest::newRow("sound") << ".wav";
    }

    // A missing file and a folder under a card name can't be read.
    void unreadableFiles()
    {
        QFETCH(QString, extension);
        const CardExtensions tables = CardExtensions::standard();
        // A folder is given a card extension so that the name alone looks like a card file.
        const QString folder = m_dir.path() + "/folder" + extension;
        QVERIFY(TestSupport::MakeFolder(folder));
        for (const QString &path : { folder, m_dir.path() + "/missing" + extension }) {
            const CardFileContent c = ReadCardFile(path, extension, tables);
            QCOMPARE(c.failure, CardFileContent::Failure::Unreadable);
            // The message names the display name passed in, not the path that failed.
            QCOMPARE(CardLoadFailureText(c, "Lion-1" + extension),
                     "Le fichier “Lion-1" + extension + "” n'a pas pu être lu.");
        }
        QCOMPARE(ReadCopyrightFile(folder).failure, CardFileContent::Failure::Unreadable);
    }

    // The TooLarge text takes its numbers from pictureSize, and Failure::None gives an empty text.
    void failureTexts()
    {
        CardFileContent c;
        c.failure = CardFileContent::Failure::BrokenPicture;
        QCOMPARE(CardLoadFailureText(c, "Lion-1.png"),
                 QString("Le fichier “Lion-1.png” n'est pas une image lisible : il est endommagé ou d'un autre "
                         "format."));
        c.failure = CardFileContent::Failure::TooLarge;
        c.pictureSize = QSize(8000, 6000);
        // A name holding a placeholder mark is shown as it is.
        QCOMPARE(CardLoadFailureText(c, "%2.png"),
                 QString("L'image “%2.png” est trop grande (8000 x 6000 pixels) : une image ne peut dépasser 40 "
                         "millions de pixels."));
        c.failure = CardFileContent::Failure::None;
        QVERIFY(CardLoadFailureText(c, "x").isEmpty());
    }

    // A card file made ready for a slot, no window involved: its kind, the scale
    // factor and the resolution the picture gets, its size in points, the extension
    // left for the save types, and the slot's text, text size and sound.
    void loadsACardForItsSlot_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name"); // "": no file
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("popupScale");
        QTest::addColumn<int>("popupFactor");
        QTest::addColumn<int>("screenFactor");
        QTest::addColumn<QString>("loaded"); // "tag factor size extension", "-" for ""
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("textSize");

        const int C1 = int(SlotCode::C1), C2 = int(SlotCode::C2);
        QTest::newRow("card picture at its own scale")
            << C1 << "a.png" << Picture(200, 284) << false << 1 << 1 << "CarteTypeImg 2 100x142 .png" << "" << -1;
        QTest::newRow("background at 1x, whatever its file says")
            << int(SlotCode::Fond) << "a.png" << Picture(832, 600, 144) << false << 2 << 1
            << "CarteTypeImg 1 832x600 .png" << "" << -1;
        QTest::newRow("another size: the pop-up's factor")
            << int(SlotCode::Dos) << "a.png" << Picture(150, 150) << false << 2 << 1 << "CarteTypeImg 2 75x75 .png"
            << "" << -1;
        QTest::newRow("the pop-up's factor asked for")
            << C2 << "a.png" << Picture(200, 284) << true << 1 << 2 << "CarteTypeImg 1 200x284 .png" << "" << -1;
        QTest::newRow("text card at the screen's factor")
            << C1 << "a.txt" << QByteArray("#12ch\r\nTitre\r\nCorps") << false << 1 << 2
            << "CarteTypeTxt 2 100x142 .txt" << "Titre\nCorps\n" << 12;
        QTest::newRow("empty text: a blank text card")
            << C2 << "a.txt" << QByteArray() << false << 2 << 1 << "CarteTypeTxt 1 100x142 .txt" << "" << -1;
        QTest::newRow("sound at the screen's factor")
            << C2 << "a.wav" << Wav(50) << false << 1 << 2 << "CarteTypeSon 2 100x142 .wav" << "" << -1;
        QTest::newRow("extension of no card kind")
            << C2 << "a.doc" << QByteArray("x") << false << 1 << 2 << "- 1 0x0 -" << "" << -1;
        QTest::newRow("no file") << C1 << "" << QByteArray() << false << 2 << 2 << "- 2 0x0 -" << "" << -1;
    }

    void loadsACardForItsSlot()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, popupScale);
        QFETCH(int, popupFactor);
        QFETCH(int, screenFactor);
        QFETCH(QString, loaded);
        QFETCH(QString, text);
        QFETCH(int, textSize);
        // An empty name stands for a slot with no file, given as a default FolderItem with no
        // extension.
        const FolderItem file = name.isEmpty() ? FolderItem() : FolderItem(write("load-" + name, bytes));
        const QString ext = name.isEmpty() ? QString() : name.mid(name.lastIndexOf('.'));
        const CardLoadScale scale { popupFactor, popupScale, screenFactor, 10 };
        const LoadedCard card = LoadCard(SlotCode(code), file, ext, CardExtensions::standard(), scale);
        QVERIFY(card.ok());
        // An empty tag or extension shows as "-", so the joined string always has four fields.
        auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
        QCOMPARE(QStringList({ orDash(card.typeTag), QString::number(card.factor), card.sizeText,
                               orDash(card.extension) })
                     .join(' '),
                 loaded);
        if (!card.picture.isNull()) {
            // The loader stamps the resolution from the factor on both axes: 5669 for 2 and 2835
            // for 1. The background row's 144-dpi file therefore comes out at 2835.
            const int dpm = card.factor == 2 ? 5669 : 2835;
            QCOMPARE(card.picture.dotsPerMeterX(), dpm);
            QCOMPARE(card.picture.dotsPerMeterY(), dpm);
        }
        QCOMPARE(card.text, text);
        QCOMPARE(card.format.size, textSize);
        const bool sound = card.kind == CardKind::Sound;
        // The sound fields are filled only for a sound card; the name is the written file's name,
        // with its "load-" prefix.
        QCOMPARE(card.sound.bytes, sound ? bytes : QByteArray());
        QCOMPARE(card.sound.name, sound ? "load-" + name : QString());
        QCOMPARE(card.sound.extension, sound ? ext : QString());
    }

    // A refused file leaves nothing to store, only the message telling why. A link
    // in a game's place is not followed by the row loader, only in a file opened on
    // purpose.
    void refusedCardsLeaveNothingToStore()
    {
        const CardExtensions tables = CardExtensions::standard();
        // A default CardLoadScale leaves popupScale off, the same as a row loader.
        const LoadedCard broken = LoadCard(SlotCode::C1, FolderItem(write("Lion-1.gif", "GIF89a")), ".gif", tables, {});
        QCOMPARE(broken.failure, "Le fichier “Lion-1.gif” n'est pas une image lisible : il est endommagé ou d'un autre "
                                 "format.");
        QVERIFY(broken.picture.isNull() && broken.typeTag.isEmpty() && broken.extension.isEmpty());

        const QString link = m_dir.path() + "/Lion-2.txt";
        QVERIFY(TestSupport::MakeLink(write("texte.txt", "Lion"), link));
        // popupScale set is what marks the file as opened on purpose, so the same link is then
        // followed and read.
        CardLoadScale opened;
        opened.popupScale = true;
        QCOMPARE(LoadCard(SlotCode::C2, FolderItem(link), ".txt", tables, {}).failure,
                 "Le fichier “Lion-2.txt” n'a pas pu être lu.");
        const LoadedCard followed = LoadCard(SlotCode::C2, FolderItem(link), ".txt", tables, opened);
        QVERIFY(followed.ok());
        // LoadCard ends the text with LF; "Lion" comes back as "Lion\n".
        QCOMPARE(followed.text, "Lion\n");
    }

    // Line and paragraph separators become LF, and invalid bytes and any number of leading byte
    // order marks are dropped. The text is capped at 30000 characters, counted so that a character
    // outside the BMP is one, although it takes two UTF-16 units.
    void cardText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("CR LF and CR") << QByteArray("a\r\nb\rc\n") << "a\nb\nc\n";
        QTest::newRow("line and paragraph separators") << QByteArray("a\xe2\x80\xa8" "b\xe2\x80\xa9" "c") << "a\nb\nc";
        QTest::newRow("invalid UTF-8 bytes dropped") << QByteArray("caf\xc3\xa9 \xff\xfe!") << QString("café !");
        QTest::newRow("byte order mark dropped") << QByteArray("\xef\xbb\xbf#12\nx") << "#12\nx";
        QTest::newRow("two byte order marks dropped")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbfLune\n") << "Lune\n";
        // 30005 characters are cut to the first 30000.
        QTest::newRow("30005 characters lose 5") << QByteArray(30005, 'a') << QString(30000, 'a');
        QTest::newRow("30000 kept") << QByteArray(30000, 'b') << QString(30000, 'b');
        // 29999 'c' then two characters outside the BMP: the cut falls after the first.
        QTest::newRow("a character outside the BMP is one")
            << QByteArray(29999, 'c') + QByteArray("\xf0\x9f\x98\x80\xf0\x9f\x98\x80")
            << QString(29999, 'c') + QString::fromUtf8("\xf0\x9f\x98\x80");
    }

    void cardText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CardText(bytes), text);
    }

    void copyrightText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("blank lines at the end: one LF") << QByteArray("Jeu\r\n\r\n\n\r") << "Jeu\n";
        QTest::newRow("no LF at the end: one added") << QByteArray("Jeu\rde test") << "Jeu\nde test\n";
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("line ends only") << QByteArray("\n\n\r\n") << QString();
        QTest::newRow("invalid bytes") << QByteArray("\x80" "a\xc3") << "a\n";
        QTest::newRow("40000 characters: never cut") << QByteArray(40000, 'x') + "\n\n" << QString(40000, 'x') + "\n";
    }

    void copyrightText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CopyrightText(bytes), text);
        const CardFileContent read = ReadCopyrightFile(write("Copyright.txt", bytes));
        QVERIFY(read.ok());
        QCOMPARE(read.text, text);
    }

    // A picture exactly twice the slot's designed size on both sides, 200 x 284 for a card or back
    // or 1664 x 1200 for the background, gets 2. Exactly the designed size gets 1. Any other size,
    // or fromPopup set, gets the pop-up's value.
    void scaleFactor_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<bool>("fromPopup");
        QTest::addColumn<int>("popup");
        QTest::addColumn<int>("factor");

        QTest::newRow("card 200 x 284") << int(SlotCode::C1) << QSize(200, 284) << false << 1 << 2;
        QTest::newRow("card 100 x 142 on C2") << int(SlotCode::C2) << QSize(100, 142) << false << 2 << 1;
        QTest::newRow("back 200 x 284") << int(SlotCode::Dos) << QSize(200, 284) << false << 1 << 2;
        QTest::newRow("the pop-up when asked") << int(SlotCode::C1) << QSize(200, 284) << true << 1 << 1;
        // Only the height is doubled, so the pop-up's 2 is used, not a rule-derived factor.
        QTest::newRow("100 x 284: both sides must match") << int(SlotCode::C1) << QSize(100, 284) << false << 2 << 2;
        QTest::newRow("background 1664 x 1200") << int(SlotCode::Fond) << QSize(1664, 1200) << false << 1 << 2;
        QTest::newRow("background 832 x 600") << int(SlotCode::Fond) << QSize(832, 600) << false << 2 << 1;
        QTest::newRow("card size on the background: the pop-up")
            << int(SlotCode::Fond) << QSize(200, 284) << false << 1 << 1;
        QTest::newRow("background size on a card: the pop-up")
            << int(SlotCode::C1) << QSize(1664, 1200) << false << 1 << 1;
    }

    void scaleFactor()
    {
        QFETCH(int, code);
        QFETCH(QSize, pixels);
        QFETCH(bool, fromPopup);
        QFETCH(int, popup);
        QFETCH(int, factor);
        QCOMPARE(PictureScaleRule::FactorFor(SlotCode(code), pixels, fromPopup, popup), factor);
    }

    // SizeText divides each side by the factor, rounding halves away from zero: 201 / 2 = 100.5
    // gives 101 and 285 / 2 = 142.5 gives 143. "100x142" fits every row, "832x600" fits only the
    // background row 1, and "0x0" from a null size fits both.
    void sizeTextsAndFit_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fitOnCards");
        QTest::addColumn<bool>("fitOnBackground");

        QTest::newRow("200 x 284 at 2") << QSize(200, 284) << 2 << "100x142" << true << true;
        QTest::newRow("1664 x 1200 at 2") << QSize(1664, 1200) << 2 << "832x600" << false << true;
        QTest::newRow("100 x 284 at 2") << QSize(100, 284) << 2 << "50x142" << false << false;
        QTest::newRow("halves away from zero") << QSize(201, 285) << 2 << "101x143" << false << false;
        QTest::newRow("no picture") << QSize() << 1 << "0x0" << true << true;
    }

    void sizeTextsAndFit()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, factor);
        QFETCH(QString, text);
        QFETCH(bool, fitOnCards);
        QFETCH(bool, fitOnBackground);
        QCOMPARE(PictureScaleRule::SizeText(pixels, factor), text);
        // Rows 2, 3 and 17, the back and two pair rows, must all give the same fit.
        for (int row : { 2, 3, 17 })
            QCOMPARE(PictureScaleRule::IsFit(text, row), fitOnCards);
        QCOMPARE(PictureScaleRule::IsFit(text, 1), fitOnBackground);
    }

    // Picture extensions are matched without regard to case, and .jpg and .jpeg share one row, as
    // do .tif and .tiff. .pdf, .pct, .pict or no extension keep the full picture list but select
    // nothing. Text and sound list only their own type. A tag with no matching extension, or no
    // tag, gives no rows.
    void saveTypes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("selected");

        const QStringList pictures { "Png", "Bmp", "Jpeg", "Tiff", "Gif" };
        QTest::newRow(".png") << "CarteTypeImg" << ".png" << pictures << 0;
        QTest::newRow(".bmp") << "CarteTypeImg" << ".bmp" << pictures << 1;
        QTest::newRow(".jpg") << "CarteTypeImg" << ".jpg" << pictures << 2;
        QTest::newRow(".JPEG") << "CarteTypeImg" << ".JPEG" << pictures << 2;
        QTest::newRow(".tif") << "CarteTypeImg" << ".tif" << pictures << 3;
        QTest::newRow(".tiff") << "CarteTypeImg" << ".tiff" << pictures << 3;
        QTest::newRow(".gif") << "CarteTypeImg" << ".gif" << pictures << 4;
        QTest::newRow(".pdf: no save type of its own") << "CarteTypeImg" << ".pdf" << pictures << -1;
        QTest::newRow(".pct") << "CarteTypeImg" << ".pct" << pictures << -1;
        QTest::newRow(".pict") << "CarteTypeImg" << ".pict" << pictures << -1;
        QTest::newRow("picture without extension") << "CarteTypeImg" << "" << pictures << -1;
        QTest::newRow(".txt") << "CarteTypeTxt" << ".TXT" << QStringList { "Text" } << 0;
        QTest::newRow(".wav") << "CarteTypeSon" << ".wav" << QStringList { "Wave" } << 0;
        QTest::newRow(".aif: its group's type") << "CarteTypeSon" << ".aif" << QStringList { "Aiff" } << 0;
        QTest::newRow(".aac") << "CarteTypeSon" << ".aac" << QStringList { "Aac" } << 0;
        QTest::newRow("sound of an unknown extension") << "CarteTypeSon" << ".ogg" << QStringList() << -1;
        QTest::newRow("text of a picture extension") << "CarteTypeTxt" << ".png" << QStringList() << -1;
        QTest::newRow("empty slot") << "" << ".png" << QStringList() << -1;
    }

    void saveTypes()
    {
        QFETCH(QString, tag);
        QFETCH(QString, extension);
        QFETCH(QStringList, rows);
        QFETCH(int, selected);
        const SaveTypeChoice choice = SaveTypeRows(tag, extension, standardTables());
        QCOMPARE(choice.rows, rows);
        QCOMPARE(choice.selected, selected);
    }

    // A picture card's label comes from its picture's resolution even when another label was
    // expected. With no picture it is the expected label, or "#?#" when none is given. Text and
    // sound cards take the screen factor, and an empty slot gets no label.
    void dpiLabels_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("label");

        QTest::newRow("72 dpi") << "CarteTypeImg" << atDpi(100, 142, 72) << "" << 2 << "@1x";
        QTest::newRow("144 dpi") << "CarteTypeImg" << atDpi(100, 142, 144) << "" << 1 << "@2x";
        QTest::newRow("144 dpi, @1x expected: the picture's") << "CarteTypeImg" << atDpi(1, 1, 144) << "@1x" << 1
                                                              << "@2x";
        QTest::newRow("picture card without picture") << "CarteTypeImg" << QImage() << "" << 1 << "#?#";
        QTest::newRow("... with an expected label") << "CarteTypeImg" << QImage() << "@2x" << 1 << "@2x";
        QTest::newRow("text on a 2x screen") << "CarteTypeTxt" << atDpi(1, 1, 72) << "" << 2 << "@2x";
        QTest::newRow("sound on a 1x screen") << "CarteTypeSon" << QImage() << "@2x" << 1 << "@1x";
        QTest::newRow("empty slot") << "" << QImage() << "@2x" << 1 << "";
    }

    void dpiLabels()
    {
        QFETCH(QString, tag);
        QFETCH(QImage, picture);
        QFETCH(QString, expected);
        QFETCH(int, screen);
        QFETCH(QString, label);
        QCOMPARE(DpiLabelText(tag, picture, expected, screen), label);
        // FactorOfLabel reads the digit after "@", so "@2x" gives 2, and "#?#" or an empty label
        // gives 0.
        QCOMPARE(PictureScaleRule::FactorOfLabel(label), label.isEmpty() || label == "#?#" ? 0 : label.mid(1, 1).toInt());
    }

    void rowFiles_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<QString>("card1");
        QTest::addColumn<QString>("card2");
        QTest::addColumn<int>("code");

        QTest::newRow("copyright") << 0 << "Copyright jeu" << false << "F:Copyright.txt" << "" << int(SlotCode::CpRg);
        QTest::newRow("background") << 1 << "Fond jeu" << false << "F:Fond.jpeg" << "" << int(SlotCode::Fond);
        QTest::newRow("back") << 2 << "Dos carte" << false << "F:Dos.jpeg" << "" << int(SlotCode::Dos);
        QTest::newRow("unordered pair") << 3 << "Lion" << false << "C:Lion-1.jpeg" << "C:Lion-2.txt"
                                        << int(SlotCode::C1);
        QTest::newRow("ordered pair") << 4 << "Lion" << true << "C:Lion-A.jpeg" << "C:Lion-B.txt" << int(SlotCode::C1);
        QTest::newRow("display name in stored form") << 5 << "Ours/Loup" << false << "C:Ours:Loup-1.jpeg"
                                                     << "C:Ours:Loup-2.txt" << int(SlotCode::C1);
        QTest::newRow("blank pair") << 6 << ":Paire 04" << false << "" << "" << int(SlotCode::C1);
    }

    void rowFiles()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, ordered);
        QFETCH(QString, card1);
        QFETCH(QString, card2);
        QFETCH(int, code);
        // The first extension goes to the first card and the second to the second card; only pair
        // rows get a second extension here.
        const RowFiles files = CardRowFiles(row, text, ".jpeg", row > 2 ? ".txt" : "", ordered);
        // "C:" marks a card file and "F:" a game file, so each expected string checks the kind,
        // base name and extension together.
        auto shown = [](const RowFile &f) {
            return f.none() ? QString()
                            : (f.kind == GameItem::CardFile ? "C:" : "F:") + f.baseName + f.extension;
        };
        QCOMPARE(shown(files.card1), card1);
        QCOMPARE(shown(files.card2), card2);
        QCOMPARE(int(files.code), code);
        // A card whose extension is empty has no file.
        QVERIFY(CardRowFiles(3, "Lion", "", ".png", false).card1.none());
    }
};

QTEST_MAIN(TestCardFiles)
#include "tst_cardfiles.moc"
