// The text import's reading of a file: any bytes, UTF-8 or not, cut into lines at
// LF, CR and CR LF only, and each line into the texts of a pair's two cards.
#include "FuzzInput.h"

#include "cards/CardFileContent.h"
#include "gamefolders/TextImport.h"
#include "textcards/OneWordPerLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TextImport::FileText file = TextImport::FromBytes(bytes);
    if (file.status == TextImport::FileText::Status::TooManyLines) {
        FUZZ_CHECK(file.lines.isEmpty());
        return 0;
    }
    FUZZ_CHECK(file.status == TextImport::FileText::Status::Ok);
    FUZZ_CHECK(file.lines.size() <= TextImport::MaxLines);

    // Line ends are single bytes in UTF-8 and in Windows-1252 alike, and only those
    // end a line: never more lines than the bytes' own line ends make (a dropped
    // byte between CR and LF may join them), and in ASCII exactly those.
    qsizetype ends = 0;
    bool ascii = true;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++ends;
        ascii = ascii && uchar(bytes[i]) < 0x80;
    }
    FUZZ_CHECK(file.lines.size() <= ends + 1);
    if (ascii) {
        const bool lastEmpty = bytes.endsWith('\n') || bytes.endsWith('\r');
        FUZZ_CHECK(file.lines.size() == (bytes.isEmpty() ? 0 : ends + 1 - (lastEmpty ? 1 : 0)));
    }

    for (const QString &line : file.lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QChar::LineSeparator)
                   && !line.contains(QChar::ParagraphSeparator));
        const TextImport::Fields fields = TextImport::SplitFields(App::ReplEspEoF(line));
        FUZZ_CHECK(!fields.card1.contains(QLatin1Char('\t')) && !fields.card2.contains(QLatin1Char('\t')));
        const QString content = TextImport::CardContent(TextImport::CardFormat(), fields.card2);
        FUZZ_CHECK(characterCount(content) <= MaxCardTextLength);
    }
    return 0;
}
