#include "gamefolders/TextImport.h"

#include "cards/CardFileContent.h"
#include "library/CardFileName.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardHeader.h"
#include "texts/Localisation.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"

namespace TextImport {

namespace {

// Any pair row: the header builder writes headers only there.
constexpr int PairRow = 3;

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
    FileText result { status, Lines(TextFileText(bytes)) };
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
    return { CardFileName::Suffix(ordered, true), CardFileName::Suffix(ordered, false) };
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
