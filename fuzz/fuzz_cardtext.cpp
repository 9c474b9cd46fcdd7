// Text files read into the slots: text cards with their header line, the copyright
// text, line ends, and the copied text format.
#include "FuzzInput.h"

#include "cards/CardFileContent.h"
#include "textcards/LineEndPosition.h"
#include "textcards/CopiedFormatCard1.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardHeader.h"
#include "textcards/TextLineEnds.h"
#include "textcards/TextSize.h"
#include "textcards/TextSizeTools.h"
#include "util/Fncts_TextForms.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString card = CardText(bytes);
    FUZZ_CHECK(characterCount(card) <= MaxCardTextLength);
    FUZZ_CHECK(!card.contains(QLatin1Char('\r')));
    const QString copyright = CopyrightText(bytes);
    FUZZ_CHECK(copyright.isEmpty() || (copyright.endsWith(QLatin1Char('\n')) && !copyright.endsWith(QLatin1String("\n\n"))));

    // A card's header read, written back and read again gives the same card.
    const TextCardContent content = LireFtext(card);
    const TextCardFormat &f = content.format;
    FUZZ_CHECK(f.size == -1 || (f.size >= 6 && f.size <= 144));
    // The format read is written back with the text and read again, and the text, size, centring,
    // title line and any colour in use must survive.
    const QString written = FaireFtext(3, content.text, f.size, f.centred, f.titleLine, f.colour);
    const TextCardContent back = LireFtext(written);
    // Written, every line end becomes LF, the Unicode separators a file may hold included.
    QString expected = TextLineEnds::ToLf(content.text);
    // The text read back has no trailing LF, so the expected text drops all of them: "a\r\n\n" is
    // expected back as "a".
    while (expected.endsWith(QLatin1Char('\n')))
        expected.chop(1);
    FUZZ_CHECK(back.text == expected);
    FUZZ_CHECK(back.format.size == f.size && back.format.centred == f.centred && back.format.titleLine == f.titleLine);
    // Only whether a colour is in use must match; an unused colour may come back as another value.
    FUZZ_CHECK(TextColourInUse(back.format.colour) == TextColourInUse(f.colour));
    if (TextColourInUse(f.colour))
        FUZZ_CHECK(back.format.colour == f.colour);

    AutoTextSize::Words(content.text);

    FuzzInput in(data, size);
    // The first byte is read as signed and tripled, so carets from -384 to 381 reach both before
    // the start and past the end of the text; its low bits also pick the flags below.
    const int caret = int(int8_t(in.byte())) * 3;
    const QString text = FuzzInput::utf16(in.rest());
    const TextLineEnds::WithCaret lf = TextLineEnds::ToLf(text, caret);
    // Whatever caret goes in, the caret that comes out lies within the converted text.
    FUZZ_CHECK(lf.caret >= 0 && lf.caret <= lf.text.size());
    for (const QChar c : lf.text)
        FUZZ_CHECK(c != QLatin1Char('\r') && c != QChar::LineSeparator && c != QChar::ParagraphSeparator);
    App::PositionEoF(text, caret, caret & 1, caret & 2);

    TextSize::ToInt16(TextSize::LeadingNumber(text));
    const TextSizeEntry::Applied entry = TextSizeEntry::Read(text, caret & 1);
    // Whatever the text holds, the size applied is 6 to 144 in magnitude, with either sign.
    FUZZ_CHECK(std::abs(entry.size) >= 6 && std::abs(entry.size) <= 144);
    QColor colour;
    Fncts::ColConvLire(colour, text);
    Fncts::ColConvHexDec(text);
    // Bit 2 of the caret chooses an opaque or a fully transparent colour to pass in.
    CopiedFormatCard1::read(text, caret & 1, QColor(1, 2, 3, caret & 4 ? 255 : 0));
    CopiedFormatCard1::read(QString::fromUtf8(bytes), caret & 1, QColor(1, 2, 3, 255));
    return 0;
}
