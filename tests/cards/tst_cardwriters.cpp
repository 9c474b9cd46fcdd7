// The card file writers round-tripped through QBuffer (picture formats with their
// magic bytes and resolution, text bytes, sound bytes), the saved-card picture
// composed against a pixel-by-pixel reference, and the plain decisions of a save.
#include "ArbitraryBytes.h"
#include "CardFileFixtures.h"

#include "cards/CardComposition.h"
#include "cards/CardFileContent.h"
#include "cards/CardSaving.h"
#include "cards/CardWriter.h"
#include "imaging/PictureMemory.h"
#include "textcards/TextCardHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

#include <cerrno>

using CardFileFixtures::Detailed;

namespace {

// Builds an opaque RGB32 test picture of the given colour with a black block over its top-left
// quarter (at least 1x1), and stores the resolution as dots per metre, the unit QImage keeps.
QImage filled(int w, int h, const QColor &colour, int dpi = 72)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    // A mark in one corner shows which way round it was drawn.
    QPainter(&image).fillRect(0, 0, qMax(1, w / 4), qMax(1, h / 4), Qt::black);
    // 72 dpi becomes qRound(72 / 0.0254) = 2835 dots per metre, which dpiOf turns back into
    // qRound(72.009) = 72; 144 dpi gives 5669, read back as 144.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

// The composition worked out pixel by pixel, the slow way.
QImage reference(const CardComposition &c, int f)
{
    // The output is the canvas times the factor f, but neither the backdrop nor the picture is
    // scaled: only the picture's position is multiplied by f.
    const int w = c.canvas.width() * f, h = c.canvas.height() * f;
    QImage out(w, h, QImage::Format_RGB32);
    const QImage picture = c.picture.image();
    // Top-left of the picture in output pixels, in 64 bits so a far centre cannot wrap; for the 2x
    // card with a 120x161 picture at (50, 71): left = 100 - 60 = 40, top = 142 - qRound(80.5) =
    // 142 - 81 = 61.
    const qint64 left = qint64(c.centre.x()) * f - qRound(c.picture.width() / 2.0 + 1e-9);
    const qint64 top = qint64(c.centre.y()) * f - qRound(c.picture.height() / 2.0 + 1e-9);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Layers from the bottom up: background colour, then the backdrop wherever it reaches
            // from the top-left, then the picture wherever it covers the pixel.
            QRgb p = c.background.rgb();
            if (x < c.backdrop.width() && y < c.backdrop.height())
                p = c.backdrop.pixel(x, y);
            const qint64 px = x - left, py = y - top;
            if (!c.picture.isNull() && px >= 0 && py >= 0 && px < c.picture.width() && py < c.picture.height())
                p = picture.pixel(int(px), int(py));
            out.setPixel(x, y, p);
        }
    }
    return out;
}

// Reads back the horizontal resolution only, undoing the conversion made in filled.
int dpiOf(const QImage &image)
{
    return qRound(image.dotsPerMeterX() * 0.0254);
}

} // namespace

// Each slot with a _data partner runs once per row that partner adds, fetching the row's columns
// by name with QFETCH.
class TestCardWriters : public QObject
{
    Q_OBJECT

private slots:
    // ---- Pictures.

    void imageSaveTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("known");
        // The type name is matched without regard to letter case; an unknown or empty name still
        // yields a PNG format but with known set to false.
        QTest::newRow("Png") << "Png" << ".png" << QByteArray("PNG") << true;
        QTest::newRow("Jpeg writes .jpg") << "Jpeg" << ".jpg" << QByteArray("JPEG") << true;
        QTest::newRow("Bmp") << "Bmp" << ".bmp" << QByteArray("BMP") << true;
        QTest::newRow("Tiff writes .tiff") << "Tiff" << ".tiff" << QByteArray("TIFF") << true;
        QTest::newRow("Gif") << "Gif" << ".gif" << QByteArray("GIF") << true;
        QTest::newRow("letter case ignored") << "jPEG" << ".jpg" << QByteArray("JPEG") << true;
        QTest::newRow("a type outside the five: PNG") << "Pict" << ".png" << QByteArray("PNG") << false;
        QTest::newRow("no type: PNG") << "" << ".png" << QByteArray("PNG") << false;
    }

    void imageSaveTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, extension);
        QFETCH(QByteArray, format);
        QFETCH(bool, known);
        // ImageSaveFormatFor maps a type name to the file extension, the Qt image format name and
        // whether the name was one of the five picture types.
        const ImageSaveFormat f = ImageSaveFormatFor(type);
        QCOMPARE(f.extension, extension);
        QCOMPARE(f.format, format);
        QCOMPARE(f.known, known);
    }

    // Each format comes out with its magic bytes, its pixels' size and, but for GIF
    // which has no resolution, the resolution it was given.
    void picturesRoundTrip_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("dpi");
        // Standard signatures: PNG's 8-byte header, JPEG's start-of-image marker, BMP's "BM",
        // little-endian TIFF's "II*\0" and "GIF8", which is shared by both GIF versions; the
        // explicit lengths keep the NUL at the end of the TIFF signature.
        const QByteArray png("\x89PNG\r\n\x1a\n", 8), jpeg("\xff\xd8\xff", 3), bmp("BM"), tiff("II*\0", 4),
            gif("GIF8");
        // Two sizes per format, the second with both pixels and resolution doubled, so a format
        // that dropped the resolution or wrote a fixed one would fail on one of them.
        for (const auto &[w, h, dpi] : { std::tuple { 100, 142, 72 }, std::tuple { 200, 284, 144 } }) {
            const QString size = QString("%1x%2 at %3 dpi").arg(w).arg(h).arg(dpi);
            QTest::addRow("PNG %s", qPrintable(size)) << "Png" << png << w << h << dpi;
            QTest::addRow("JPEG %s", qPrintable(size)) << "Jpeg" << jpeg << w << h << dpi;
            QTest::addRow("BMP %s", qPrintable(size)) << "Bmp" << bmp << w << h << dpi;
            QTest::addRow("TIFF %s", qPrintable(size)) << "Tiff" << tiff << w << h << dpi;
            QTest::addRow("GIF %s", qPrintable(size)) << "Gif" << gif << w << h << dpi;
        }
        // A single large PNG at the doubled background size, to check a big picture round-trips
        // too.
        QTest::newRow("PNG background 1664x1200 at 144 dpi") << "Png" << png << 1664 << 1200 << 144;
    }

    void picturesRoundTrip()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, magic);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, dpi);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        QVERIFY(CardWriter::SauvImg(&out, filled(width, height, QColor(40, 120, 200), dpi), ImageSaveFormatFor(type)));
        // On a mismatch, the first eight bytes are printed in hex.
        QVERIFY2(bytes.startsWith(magic), bytes.left(8).toHex().constData());

        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        // The reader is not told the type and detects the format from the bytes, so only a correct
        // signature lets the picture be read back.
        QImageReader reader(&in);
        const QImage back = reader.read();
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(back.size(), QSize(width, height));
        // GIF stores no resolution, so only its size is compared.
        if (type != "Gif")
            QCOMPARE(dpiOf(back), dpi);
        // The black corner stays where it was drawn, in every format.
        QVERIFY(qGray(back.pixel(1, 1)) < 40);
        QVERIFY(qGray(back.pixel(width - 2, height - 2)) > 60);
    }

    void nullPictureIsAnEncoderFailure()
    {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        // A null picture must make SauvImg fail before any byte reaches the device, and the
        // in-memory encoder must fail too, as checked by the buffer still being empty.
        QVERIFY(!CardWriter::SauvImg(&out, QImage(), ImageSaveFormatFor("Png")));
        QVERIFY(!CardWriter::EncodeImg(QImage(), ImageSaveFormatFor("Gif")));
        QVERIFY(bytes.isEmpty());
    }

    // ---- Texts and sounds.

    void textBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Every CR or CR LF becomes LF, exactly one final LF is added when missing (existing
        // trailing empty lines are kept), and the output is UTF-8 with no byte order mark.
        QTest::newRow("one line gets its LF") << "Lune" << QByteArray("Lune\n");
        QTest::newRow("CR line ends") << "Titre\rCorps" << QByteArray("Titre\nCorps\n");
        QTest::newRow("CR LF line ends, final one kept single") << "Titre\r\nCorps\r\n" << QByteArray("Titre\nCorps\n");
        QTest::newRow("final LF not doubled") << "Titre\nCorps\n" << QByteArray("Titre\nCorps\n");
        QTest::newRow("mixed, empty lines kept") << "a\r\n\r\nb\rc\n\n" << QByteArray("a\n\nb\nc\n\n");
        QTest::newRow("empty text: a single LF") << "" << QByteArray("\n");
        QTest::newRow("accents in UTF-8, no byte order mark")
            << QString::fromUtf8("#12\nÉté à Noël\u00a0!") << QByteArray("#12\n\xc3\x89t\xc3\xa9 \xc3\xa0 No\xc3\xabl\xc2\xa0!\n");
        // U+FEFF characters at the very start are dropped, however many there are, while one
        // inside the text is written as its UTF-8 bytes EF BB BF.
        QTest::newRow("a text that begins with U+FEFF gets no byte order mark")
            << QString(QChar(0xFEFF)) + "Lune\uFEFF" << QByteArray("Lune\xef\xbb\xbf\n");
        QTest::newRow("nor one that begins with two")
            << QString(2, QChar(0xFEFF)) + "Lune" << QByteArray("Lune\n");
    }

    void textBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        // The device writer and the in-memory encoder must produce the same bytes for every row.
        QVERIFY(CardWriter::SauvTxt(&out, text));
        QCOMPARE(written, bytes);
        QCOMPARE(CardWriter::EncodeTxt(text), bytes);
        // Read back as a card: the same text, line ends made LF.
        QCOMPARE(CardText(written), CardFileText(text));
    }

    // Reading a text card, writing it as a save does and reading it again gives the
    // same text and format, whatever bytes the file held.
    void textCardReadWriteRead()
    {
        // A fixed seed makes every run draw the same 5000 inputs, and each failure prints its
        // input in hex so that case can be replayed.
        QRandomGenerator random(14122026);
        for (int i = 0; i < 5000; ++i) {
            // Every tenth input is 200 bytes long and the rest are 30; every third one is prefixed
            // with one of these '#' lines, so inputs that begin like a header are read as well as
            // plain ones.
            QByteArray bytes = ArbitraryBytes::Make(random, i % 10 == 0 ? 200 : 30);
            if (i % 3 == 0)
                bytes.prepend(QByteArrayList { "#", "#12", "#c", "#n&cFF0000", "#\n" }.at(random.bounded(5)));
            const TextCardContent first = LireFtext(CardText(bytes));
            const TextCardFormat f = first.format;
            // The text and format read the first time are written back the way a save builds a
            // text card, and then must read back to the same text and the same format.
            const QByteArray written = CardWriter::EncodeTxt(FaireFtext(3, first.text, f.size, f.centred, f.titleLine, f.colour));
            QVERIFY2(!written.startsWith("\xef\xbb\xbf"), qPrintable(bytes.toHex()));
            const TextCardContent second = LireFtext(CardText(written));
            QVERIFY2(second.text == first.text, qPrintable(bytes.toHex()));
            QVERIFY2(second.format == first.format, qPrintable(bytes.toHex()));
        }
    }

    void soundBytesUnchanged()
    {
        // The bytes include NUL, CR, LF, 0x1a and 0xff, and the explicit length keeps the NULs;
        // SauvSon must write them unchanged, with no line-end conversion.
        QByteArray sound("RIFF\0\0\0\0WAVEfmt \r\n\r\x1a\xff", 22);
        sound += QByteArray(3000, '\0');
        QByteArray written;
        QBuffer out(&written);
        out.open(QIODevice::WriteOnly);
        QVERIFY(CardWriter::SauvSon(&out, sound));
        QCOMPARE(written, sound);
    }

    void textAndSoundExtensions_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sound");
        // Each type resolves through the standard tables to at most one of a text or a sound
        // extension, and an empty string means that no table matched it.
        QTest::newRow("Text") << "Text" << ".txt" << "";
        QTest::newRow("text, letter case ignored") << "text" << ".txt" << "";
        QTest::newRow("Wave") << "Wave" << "" << ".wav";
        QTest::newRow("Aiff, also for an .aif card") << "Aiff" << "" << ".aiff";
        QTest::newRow("Mpg3") << "Mpg3" << "" << ".mp3";
        QTest::newRow("Sfil") << "Sfil" << "" << ".sfil";
        QTest::newRow("Aac") << "Aac" << "" << ".aac";
        // An empty type must return empty from both lookups rather than match some blank entry of
        // a table.
        QTest::newRow("no type matches no blank entry") << "" << "" << "";
        QTest::newRow("a picture type") << "Png" << "" << "";
    }

    void textAndSoundExtensions()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(QString, sound);
        QCOMPARE(TextSaveExtension(type, SaveTypeTables::standard()), text);
        QCOMPARE(SoundSaveExtension(type, SaveTypeTables::standard()), sound);
    }

    // The message names the file and what went wrong, and says nothing was changed.
    void failureTexts_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        // Every message starts with the file's name, quoted, and ends by saying the game's files
        // were not modified; only the cause in the middle changes.
        const QString start = QString::fromUtf8("Le fichier “Lune-1.png” n'a pas pu être enregistré : ");
        const QString end = QString::fromUtf8(". Les fichiers du jeu n'ont pas été modifiés.");
        // For write failures the errno picks the phrase: full disk, size limit, read-only disk and
        // missing folder each have their own, and any other number is shown as it is.
        const int write = int(CardWriter::Written::Failure::Write);
        QTest::newRow("full disk") << write << ENOSPC << start + "le disque est plein" + end;
        QTest::newRow("file-size limit") << write << EFBIG << start + QString::fromUtf8("le fichier dépasse la taille permise") + end;
        QTest::newRow("read-only disk") << write << EROFS << start + "le disque est en lecture seule" + end;
        QTest::newRow("folder gone") << write << ENOTDIR << start + "son dossier n'existe plus" + end;
        QTest::newRow("other") << write << EXDEV << start + QString::fromUtf8("erreur système n° ") + QString::number(EXDEV) + end;
        // An encoder failure ignores the errno and names the format that could not be encoded,
        // taken from the result's format field.
        QTest::newRow("encoder") << int(CardWriter::Written::Failure::Encoder) << 0
                                 << start + QString::fromUtf8("l'image n'a pas pu être codée au format GIF") + end;
    }

    void failureTexts()
    {
        QFETCH(int, failure);
        QFETCH(int, error);
        QFETCH(QString, text);
        // A failed result is built by hand: the kind of failure, a write status that is not ok
        // with its errno, and the format that an encoder message names.
        CardWriter::Written w;
        w.failure = CardWriter::Written::Failure(failure);
        w.write.ok = false;
        w.write.error = error;
        w.format = "GIF";
        QCOMPARE(CardWriteFailureText(w, "Lune-1.png"), text);
    }

    // ---- The saved picture of a picture card.

    void composition_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("labelFactor");
        QTest::addColumn<int>("listFactor");
        QTest::addColumn<bool>("backdrop");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dpi");

        // The output factor is the label's when it is non-zero, otherwise the list's, otherwise 1,
        // and the output size is the canvas times that factor (the 832x600 background at factor 2
        // gives 1664x1200).
        const QSize card(100, 142), background(832, 600);
        QTest::newRow("card at 1x, centred") << card << filled(60, 80, Qt::yellow) << QPoint(50, 71) << 1 << 1
                                             << false << QSize(100, 142) << 72;
        QTest::newRow("card at 2x") << card << filled(120, 161, Qt::yellow, 144) << QPoint(50, 71) << 2 << 1
                                    << false << QSize(200, 284) << 144;
        QTest::newRow("background at 1x") << background << Detailed(500, 300) << QPoint(416, 300) << 1 << 2
                                          << false << QSize(832, 600) << 72;
        QTest::newRow("background at 2x") << background << Detailed(1664, 1200) << QPoint(416, 300) << 2 << 1
                                          << false << QSize(1664, 1200) << 72;
        QTest::newRow("moved partly off the canvas") << card << Detailed(61, 81) << QPoint(5, 130) << 1 << 1 << false
                                                     << QSize(100, 142) << 72;
        QTest::newRow("larger than the canvas: cropped") << card << Detailed(300, 401) << QPoint(40, 90) << 1 << 1
                                                         << false << QSize(100, 142) << 72;
        QTest::newRow("backdrop under the card") << card << filled(30, 40, Qt::yellow) << QPoint(50, 71) << 1 << 1
                                                 << true << QSize(100, 142) << 72;
        QTest::newRow("backdrop at 2x") << card << filled(30, 40, Qt::yellow) << QPoint(20, 20) << 2 << 1 << true
                                        << QSize(200, 284) << 72;
        // With no picture the resolution is 72 dpi per factor step, 144 at factor 2; where a
        // 72-dpi picture is doubled by the list's factor, the output stays at 72.
        QTest::newRow("no picture: the list's factor, 72 dpi a step")
            << card << QImage() << QPoint(50, 71) << 0 << 2 << true << QSize(200, 284) << 144;
        QTest::newRow("label naming no factor: the list's") << card << filled(40, 40, Qt::red) << QPoint(50, 71) << 0
                                                            << 2 << false << QSize(200, 284) << 72;
        QTest::newRow("nothing names a factor: 1") << card << QImage() << QPoint(0, 0) << 0 << 0 << false
                                                   << QSize(100, 142) << 72;
        // 32700 x 2 does not fit 16 bits: a wrapped product would bring the picture
        // back onto the canvas.
        QTest::newRow("centre far off the canvas") << card << Detailed(400, 284) << QPoint(32700, 71) << 2 << 1
                                                   << false << QSize(200, 284) << 72;
    }

    void composition()
    {
        QFETCH(QSize, canvas);
        QFETCH(QImage, picture);
        QFETCH(QPoint, centre);
        QFETCH(int, labelFactor);
        QFETCH(int, listFactor);
        QFETCH(bool, backdrop);
        QFETCH(QSize, size);
        QFETCH(int, dpi);
        CardComposition c;
        c.canvas = canvas;
        c.picture = picture;
        c.centre = centre;
        c.labelFactor = labelFactor;
        c.listFactor = listFactor;
        c.background = QColor(10, 200, 30);
        // The backdrop is 7 pixels wider and 5 taller than the output, so it covers every output
        // pixel and is cropped at the right and bottom.
        if (backdrop)
            c.backdrop = Detailed(size.width() + 7, size.height() + 5);

        const QImage composed = ComposeCardPicture(c);
        QCOMPARE(composed.size(), size);
        QCOMPARE(dpiOf(composed), dpi);
        QVERIFY(!composed.hasAlphaChannel());
        // The reference is computed at the factor that ComposeCardPicture itself reports, and the
        // result is converted to RGB32 first so that only pixels, not the storage format, are
        // compared.
        const QImage expected = reference(c, ComposedFactor(c));
        QCOMPARE(composed.convertToFormat(QImage::Format_RGB32), expected);
    }

    // A picture scaled from its source far beyond the card is composed from the
    // part the card holds, exactly as its whole would be; when that part can't be
    // had, nothing is composed (no blank card is saved).
    void compositionOfAScaledPicture_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::newRow("middle") << QPoint(50, 71);
        QTest::newRow("corner off the card") << QPoint(-800, -500);
        QTest::newRow("far off") << QPoint(2000, 71);
    }

    void compositionOfAScaledPicture()
    {
        QFETCH(QPoint, centre);
        CardComposition c;
        c.canvas = QSize(100, 142);
        // The picture shown is 2400x1600, stretched from a 300x200 source; the card covers only a
        // 100x142 window of it.
        c.picture = ShownPicture::stretched(Detailed(300, 200), QSize(2400, 1600));
        c.centre = centre;
        c.labelFactor = 1;
        c.background = Qt::white;
        CardComposition whole = c;
        // image() yields the stretched picture as a whole, no longer marked as stretched, to serve
        // as the reference path.
        whole.picture = c.picture.image();
        QVERIFY(!whole.picture.isStretched());
        const QImage composed = ComposeCardPicture(c);
        QCOMPARE(composed, ComposeCardPicture(whole));
        QCOMPARE(composed.convertToFormat(QImage::Format_RGB32), reference(whole, 1));

        // Under a ceiling of 1000 the visible part cannot be produced, so composition returns a
        // null picture exactly when the picture overlaps the card: the middle and (-800, -500)
        // centres overlap, while (2000, 71) starts at x = 800, past the card, and composes as the
        // background alone.
        PictureMemory::SetCeiling(1000);
        const bool onCard = QRect(0, 0, 100, 142).intersects(QRect(centre - QPoint(1200, 800), QSize(2400, 1600)));
        QCOMPARE(ComposeCardPicture(c).isNull(), onCard);
        // Resets the ceiling so the 1000 set above does not stay in force for later slots.
        PictureMemory::SetCeiling(-1);
    }

    // A picture drawn with a device pixel ratio is still put down pixel for pixel.
    void compositionIgnoresDevicePixelRatio()
    {
        CardComposition c;
        c.canvas = QSize(100, 142);
        QImage doubled = Detailed(50, 50);
        // At ratio 2 the 50x50 image is 25x25 in logical units, and the composition must still
        // place all 50x50 pixels around the centre.
        doubled.setDevicePixelRatio(2.0);
        c.picture = doubled;
        c.centre = QPoint(50, 71);
        c.labelFactor = 1;
        c.background = Qt::white;
        QImage plain = doubled;
        plain.setDevicePixelRatio(1.0);
        CardComposition p = c;
        p.picture = plain;
        // The reference is built from the same pixels at ratio 1, so any logical-size scaling
        // would show as a mismatch.
        QCOMPARE(ComposeCardPicture(c), reference(p, 1));
    }

    // ---- Decisions of a save.

    void targets_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("pairName");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("inCards");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("suffix1");
        QTest::addColumn<QString>("suffix2");
        QTest::newRow("copyright") << 0 << "Lune" << 1 << false << "Copyright" << "" << "";
        QTest::newRow("background") << 1 << "" << 0 << false << "Fond" << "" << "";
        QTest::newRow("back") << 2 << "" << 0 << false << "Dos" << "" << "";
        // In the cards folder the pair's name is the base; order 0 gives the suffixes -1 and -2,
        // while order 1 or no button (-1) gives -A and -B.
        QTest::newRow("pair, first button") << 3 << "Lune" << 0 << true << "Lune" << "-1" << "-2";
        QTest::newRow("pair, second button") << 5 << "Lune" << 1 << true << "Lune" << "-A" << "-B";
        QTest::newRow("pair, no button") << 4 << "Lune" << -1 << true << "Lune" << "-A" << "-B";
        // The shown name's '/' becomes ':' in the file's base name.
        QTest::newRow("a / of the shown name is a : on disk") << 3 << "Jour/Nuit" << 0 << true << "Jour:Nuit" << "-1"
                                                              << "-2";
    }

    void targets()
    {
        QFETCH(int, row);
        QFETCH(QString, pairName);
        QFETCH(int, order);
        QFETCH(bool, inCards);
        QFETCH(QString, base);
        QFETCH(QString, suffix1);
        QFETCH(QString, suffix2);
        const CardSaving::Target t = CardSaving::TargetFor(row, pairName, order);
        QCOMPARE(t.folder == GameItem::CardsFolder, inCards);
        QCOMPARE(t.baseName, base);
        QCOMPARE(t.suffix1, suffix1);
        QCOMPARE(t.suffix2, suffix2);
    }

    void replaceCandidatesInTableOrder()
    {
        // Every extension of the standard table is joined to the base and suffix, in the table's
        // order, with both spellings where a type has two, giving 17 names in all.
        QCOMPARE(CardSaving::ReplaceCandidates("X", "-1", CardExtensions::standard()),
                 (QStringList { "X-1.png", "X-1.bmp", "X-1.jpg", "X-1.jpeg", "X-1.tif", "X-1.tiff", "X-1.gif",
                                "X-1.pdf", "X-1.pct", "X-1.pict", "X-1.txt", "X-1.wav", "X-1.aiff", "X-1.aif",
                                "X-1.mp3", "X-1.sfil", "X-1.aac" }));
    }

    void oldFileOffers_data()
    {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("ownExt");
        QTest::addColumn<QString>("otherExt");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("pair");
        // The pair Lune, this card "-1", the other "-2".
        QTest::newRow("same name") << "Lune-1.png" << ".png" << ".txt" << false << "Lune";
        QTest::newRow("same name but for letter case") << "LUNE-1.PNG" << ".png" << ".txt" << false << "Lune";
        // A file under one of the pair's own names stays the pair's, whatever its extension.
        QTest::newRow("this card's name, other extension") << "Lune-1.gif" << ".png" << ".txt" << false << "Lune";
        QTest::newRow("the other card's name, other extension") << "lune-2.PNG" << ".png" << ".txt" << false << "Lune";
        // An empty extension for the other card means its write was refused, so the file under its
        // name stays; "." means it has no file, so a file under its name is no longer held back.
        QTest::newRow("the other card refused its write: its file stays")
            << "Lune-2.png" << ".png" << "" << false << "Lune";
        QTest::newRow("a name of the pair's other order") << "Lune-A.png" << ".png" << ".txt" << true << "Lune";
        // A name with an extension outside the card table, as with ".bak" here, is offered even
        // though it starts with a pair name.
        QTest::newRow("no card extension") << "Lune-2.png.bak" << ".png" << "" << true << "Lune";
        QTest::newRow("old name of the pair") << "Soleil-1.png" << ".png" << ".txt" << true << "Lune";
        QTest::newRow("after a swap: the other card's file now") << "Lune-2.txt" << ".png" << ".txt" << false << "Lune";
        QTest::newRow("other card without file protects nothing") << "Lune-2.txt" << ".png" << "." << true << "Lune";
        // When this card is emptied ("." as its own extension), even the file under its exact name
        // is offered.
        QTest::newRow("this card emptied") << "Lune-1.png" << "." << ".txt" << true << "Lune";
        // A file of a game made where names are stored decomposed.
        const QString ete = QStringLiteral("\u00C9t\u00E9");
        QTest::newRow("same name in the other Unicode form")
            << ete.normalized(QString::NormalizationForm_D) + "-1.png" << ".png" << ".txt" << false << ete;
        QTest::newRow("the other card's, in the other Unicode form")
            << ete.normalized(QString::NormalizationForm_D).toUpper() + "-2.TXT" << ".png" << ".txt" << false << ete;
    }

    void oldFileOffers()
    {
        QFETCH(QString, oldName);
        QFETCH(QString, ownExt);
        QFETCH(QString, otherExt);
        QFETCH(bool, offered);
        QFETCH(QString, pair);
        // Arguments: the old file's name, the pair's base name, this card's suffix, the other
        // card's suffix, then their resulting extensions and the table of card extensions.
        QCOMPARE(CardSaving::OffersOldFile(oldName, pair, "-1", "-2", ownExt, otherExt, CardExtensions::standard()),
                 offered);
    }

    void outcomes()
    {
        // A kept write returns its extension without a leading ':', and any failure becomes ".",
        // which the rows below read as "no file".
        QCOMPARE(CardSaving::KeptOutcome(true, ".png"), ".png");
        QCOMPARE(CardSaving::KeptOutcome(true, ":.png"), ".png");
        QCOMPARE(CardSaving::KeptOutcome(false, ".png"), ".");
        QCOMPARE(CardSaving::KeptOutcome(false, ""), ".");
    }

    void endOfASave_data()
    {
        // Each outcome is an extension when written, "." when the card has no file and empty when
        // its write failed; card2Ran tells whether the second card's write was attempted.
        QTest::addColumn<QString>("outcome1");
        QTest::addColumn<QString>("outcome2");
        QTest::addColumn<bool>("card2Ran");
        QTest::addColumn<bool>("done");
        QTest::addColumn<bool>("card2Saved");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("both written") << ".png" << ".txt" << true << true << true << true;
        QTest::newRow("card 1 written, card 2 unchanged") << ".png" << ".txt" << false << true << true << true;
        QTest::newRow("neither has a file") << "." << "." << false << true << true << true;
        // If card 1 fails, nothing counts as done and nothing is confirmed; if card 2 fails after
        // card 1 was written, the save is done but card 2 is not marked saved and no confirmation
        // is given.
        QTest::newRow("card 1 failed") << "" << "" << false << false << false << false;
        QTest::newRow("card 2 failed") << ".png" << "" << true << true << false << false;
    }

    void endOfASave()
    {
        QFETCH(QString, outcome1);
        QFETCH(QString, outcome2);
        QFETCH(bool, card2Ran);
        QFETCH(bool, done);
        QFETCH(bool, card2Saved);
        QFETCH(bool, confirm);
        const CardSaving::End e = CardSaving::EndOf(outcome1, outcome2, card2Ran);
        QCOMPARE(e.done, done);
        QCOMPARE(e.card2Saved, card2Saved);
        QCOMPARE(e.confirm, confirm);
    }
};

// QTEST_MAIN supplies main and the application object that QImage and QPainter need, and the moc
// include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCardWriters)
#include "tst_cardwriters.moc"
