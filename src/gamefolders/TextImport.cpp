#include "gamefolders/TextImport.h"

#include "cards/CardFileContent.h"
#include "library/CardFileName.h"
#include "platform/Utf8Check.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardHeader.h"
#include "textcards/TextLineEnds.h"
#include "texts/Localisation.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_TextCleaning.h"

namespace TextImport {

namespace {

// Any pair row: the header builder writes headers only there.
constexpr int PairRow = 3;

// Windows-1252 from 0x80 to 0x9F, 0 for the five bytes it leaves undefined; every
// byte from 0xA0 is the character of the same number.
constexpr char16_t Windows1252From80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The bytes as Windows-1252 text; an undefined byte is dropped.
QString windows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const uchar u = uchar(b);
        if (u < 0x80 || u >= 0xA0)
            text += QChar(u);
        else if (Windows1252From80[u - 0x80] != 0)
            text += QChar(Windows1252From80[u - 0x80]);
    }
    return text;
}

// Bytes that are not UTF-8 as a whole are still UTF-8 with a few damaged bytes
// when they begin with its byte order mark, or when more of their characters
// beyond ASCII are well-formed UTF-8 than not: in a Windows-1252 text an accented
// letter is almost never followed by what would make it a UTF-8 sequence.
bool damagedUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return true;
    qsizetype wellFormed = 0;
    qsizetype stray = 0;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (p < end) {
        if (uchar(*p) < 0x80) {
            ++p;
            continue;
        }
        const int n = Utf8Check::SequenceLength(p, end);
        if (n > 0) {
            ++wellFormed;
            p += n;
        } else {
            ++stray;
            ++p;
        }
    }
    return wellFormed > stray;
}

// The text of an import file: UTF-8, with the bytes that make it invalid dropped
// when only a few are damaged; a file that is not UTF-8 comes from an older
// program (a spreadsheet's "text" export) in Windows-1252, and its accented
// letters arrive whole.
QString importText(const QByteArray &bytes)
{
    if (Fncts::EncodValide(bytes) || damagedUtf8(bytes))
        return QString::fromUtf8(ValidUtf8(bytes));
    return windows1252(bytes);
}

// The lines of an import file. Only LF, CR and CR LF end a line: a line or
// paragraph separator (a word processor's soft return) stays in its field as a
// line break of the card's text.
QStringList importLines(const QByteArray &bytes)
{
    QString text = WithoutByteOrderMarks(importText(bytes));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = Lines(text);
    for (QString &line : lines)
        line = TextLineEnds::ToLf(line);
    return lines;
}

} // namespace

QStringList Lines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

FileText FromBytes(const QByteArray &bytes, FileText::Status status)
{
    const FileText tooMany { FileText::Status::TooManyLines, {} };
    // Two line-end bytes at most per line (CR LF): a far longer file is refused
    // before its text is made.
    if (bytes.count('\n') + bytes.count('\r') > 2 * qsizetype(MaxLines) + 2)
        return tooMany;
    FileText result { status, importLines(bytes) };
    return result.lines.size() > MaxLines ? tooMany : result;
}

FileText ReadFile(const QString &path)
{
    QByteArray bytes;
    switch (FileReading::ReadAll(path, bytes)) {
    case FileReading::Result::Ok:
        return FromBytes(bytes);
    case FileReading::Result::Failed:
        return FromBytes(bytes, bytes.isEmpty() ? FileText::Status::OpenFailed : FileText::Status::ReadFailed);
    case FileReading::Result::NotAFile:
        return { FileText::Status::NotAFile, {} };
    case FileReading::Result::TooLarge:
        return { FileText::Status::TooLarge, {} };
    }
    return { FileText::Status::OpenFailed, {} };
}

Fields SplitFields(const QString &line)
{
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return { line, QString() };
    const qsizetype second = line.indexOf(QLatin1Char('\t'), tab + 1);
    return { line.left(tab), line.mid(tab + 1, second < 0 ? -1 : second - tab - 1) };
}

QList<GamePart> Partition(int lineCount)
{
    QList<GamePart> parts;
    int number = lineCount > PairsPerGame ? 1 : 0;
    int first = 0;
    do {
        const int pairs = qBound(0, lineCount - first, PairsPerGame);
        parts.append({ first, pairs, number, lineCount - first - pairs });
        first += pairs;
        if (number > 0)
            ++number;
    } while (first < lineCount);
    return parts;
}

QString ProposedName(const QString &baseName, int gameNumber)
{
    if (gameNumber <= 0)
        return baseName;
    return baseName + QLatin1Char('-') + QStringLiteral("%1").arg(gameNumber, 2, 10, QLatin1Char('0'));
}

QString BaseName(const FolderItem &file)
{
    const QString name = file.name();
    const QString extension = Fncts::Extension_f(file, true);
    return Fncts::Naff(name.left(name.size() - extension.size()), true, true);
}

Suffixes SuffixesOf(bool ordered)
{
    return { CardFileName::suffixFor(ordered, true), CardFileName::suffixFor(ordered, false) };
}

QString PairName(int pairIndex)
{
    return Localisation::Txt_Paire() + QStringLiteral("%1").arg(pairIndex + 1, 2, 10, QLatin1Char('0'));
}

int CardSize(const CardFormat &format, const QString &text)
{
    if (!format.header)
        return 0;
    if (format.keys.autoSize)
        return TaillAutoText(text, format.keys.fitHeight, format.shown.titleLine, format.keys.wholeWords);
    return format.shown.size;
}

QString CardContent(const CardFormat &format, const QString &text)
{
    // Sized on what the card will hold, not on the whole line.
    const QString held = FirstCharacters(text, MaxCardTextLength);
    TextCardFormat card; // without header the default format, which writes none
    if (format.header) {
        card = format.shown;
        card.size = CardSize(format, held);
    }
    return FirstCharacters(FaireFtext(PairRow, held, card), MaxCardTextLength);
}

} // namespace TextImport
