#pragma once

#include "platform/FileReading.h"
#include "platform/FolderItem.h"
#include "textcards/AutoSizeKeys.h"
#include "textcards/TextCardFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The import of a Tab-separated text file as games of text cards, as plain
// functions over plain data: bytes to lines, lines to fields, the partition into
// games of 16 pairs, and the name and content of every card file. The window side
// (questions, the game-name dialog, the writes) lives in the application.
namespace TextImport {

inline constexpr int PairsPerGame = 16;
// The run counts its lines, games and pairs in 16-bit integers: a longer file is
// refused before any game is made.
inline constexpr int MaxLines = 32767;

// What reading the chosen file came to.
struct FileText
{
    enum class Status {
        Ok,
        ReadFailed,   // opened, but a read failed: text holds what came before
        OpenFailed,   // nothing read
        NotAFile,     // a folder, pipe, device…: refused unread
        TooLarge,     // over FileReading::MaxFileBytes: refused unread
        TooManyLines, // over MaxLines lines: refused
    };
    Status status = Status::Ok;
    QStringList lines;

    // The import stops at once, with the error message, before any game.
    bool refused() const
    {
        return status == Status::NotAFile || status == Status::TooLarge || status == Status::TooManyLines;
    }
};

// The text cut at every LF; when the last line is empty, that one line is dropped
// (once only). An empty text gives no line.
QStringList Lines(const QString &text);

// Reads and cuts the file at path, refusing what is not a regular file, what is
// over the read ceiling and what has more than MaxLines lines.
FileText ReadFile(const QString &path);
// The same from bytes already read (status Ok or ReadFailed). The bytes are UTF-8
// (leading byte order marks dropped, a few damaged bytes dropped too), or, when
// they are not, Windows-1252. Only LF, CR and CR LF end a line; a line or
// paragraph separator inside a line becomes a line break (LF) of its field.
FileText FromBytes(const QByteArray &bytes, FileText::Status status = FileText::Status::Ok);

// Field 1 (to the first Tab, the whole line without one) and field 2 (to the
// second Tab or the end; empty without a Tab). Later fields are dropped.
struct Fields
{
    QString card1;
    QString card2;
    bool operator==(const Fields &) const = default;
};
Fields SplitFields(const QString &line);

// ---- The partition into games.

// One game of the run: lines firstLine to firstLine + pairCount - 1 make its
// pairs 01 on; number is the number its proposed name carries (0: none).
struct GamePart
{
    int firstLine = 0;
    int pairCount = 0;
    int number = 0;
    int linesLeftAfter = 0; // what the question after this game counts
    bool operator==(const GamePart &) const = default;
};
// The games of a run over lineCount lines, 16 lines each, the last one shorter.
// More than 16 lines number the games from 1; no line still makes one game,
// without pairs.
QList<GamePart> Partition(int lineCount);
// The name proposed for a game: the base name, with "-" and the game number in two
// digits or more when the number is above 0.
QString ProposedName(const QString &baseName, int gameNumber);
// The base name: the file's name without its extension, in display form.
QString BaseName(const FolderItem &file);

// ---- Card files.

struct Suffixes
{
    QString card1;
    QString card2;
};
// "-A"/"-B" for an ordered game, "-1"/"-2" otherwise.
Suffixes SuffixesOf(bool ordered);
// "Paire " and the pair number (pairIndex + 1) in two digits.
QString PairName(int pairIndex);

// The format the cards of a run get. Without header no card gets a header line
// (card 1 on screen is no text card, or not a pair row).
struct CardFormat
{
    bool header = false;
    TextCardFormat shown;         // card 1's as shown; its size serves unless sized automatically
    AutoSizeKeys::KeyChoice keys; // automatic sizes, fitted to each card's text under their rules
};

// The size of one card's text under the format: its automatic size, else the
// format's own.
int CardSize(const CardFormat &format, const QString &text);
// The content of one card file: its header line (when the format has one, or
// when the text itself begins with "#", which would read back as a header) and
// the text, cut as a card file is read back (MaxCardTextLength characters, never
// inside a character). The writer adds the final LF.
QString CardContent(const CardFormat &format, const QString &text);

} // namespace TextImport
