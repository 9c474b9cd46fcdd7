#pragma once

#include "library/CardFileName.h"
#include "textcards/AutoSizeKeys.h"
#include "textcards/TextCardFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The passes over a game's text card files that give them a new header line:
// applying a copied format and re-formatting. What one file becomes is decided
// here, from its bytes and the format of its side; the window lists the folder,
// writes and reports.
namespace TextCardRewrite {

enum class Side { Card1, Card2 };

// A text card file of a pass: a name that is not hidden, with a text extension and
// a pair suffix before it.
struct CardFile
{
    QString fileName;
    QString pairName;
    QString suffix; // "-1", "-a", … as written
    Side side = Side::Card1;
};
std::optional<CardFile> TextCardFile(const QString &fileName, const CardExtensions &tables);

// The text of a card file as a pass reads it: bytes invalid in UTF-8 dropped, a
// leading byte order mark dropped, line ends as they are. Nothing when cleaning
// left no text of a file that had some: that file has no text to rewrite.
std::optional<QString> TextAsRead(const QByteArray &bytes);

// A text's header line with its LF ("" when it has none) and its body, with LF
// line ends. A text that is a "#" line without LF is all header.
struct Parts
{
    QString header;
    QString body;
};
Parts Split(const QString &textAsRead);

// Header then body. A body that begins with "#" would be read back as a header
// line, so it keeps a header line "#" at least.
QString Compose(const QString &header, const QString &body);

// Applying a copied header field ("" leaves the side as it is, "#" the default
// format, else a header line without LF). The new text, or nothing when the file
// keeps its header (letter case ignored) or the field leaves its side alone.
std::optional<QString> Applied(const QString &field, const QString &textAsRead);

// The format of one side of the re-format, as the shown card has it.
struct SideFormat
{
    bool isText = false;
    TextCardFormat format;
};

// One re-format run: the row shown, the keys, the title flag of automatic sizing
// (card 1's) and both sides' formats. The fixed headers are made once.
class Reformat
{
public:
    Reformat(int row, const AutoSizeKeys::KeyChoice &keys, bool autoTitle, const SideFormat &card1,
             const SideFormat &card2);

    // The header line of a file of that side whose body is body.
    QString headerFor(Side side, const QString &body) const;
    // The new text of a file, or nothing when it equals the text as read (letter
    // case ignored).
    std::optional<QString> Reformatted(Side side, const QString &textAsRead) const;

private:
    int m_row;
    AutoSizeKeys::KeyChoice m_keys;
    bool m_autoTitle;
    SideFormat m_card1;
    SideFormat m_card2;
};

// The bytes to write for a new text, or nothing when they are the file's own.
std::optional<QByteArray> BytesToWrite(const QByteArray &original, const QString &newText);

// A file that kept its old content, and why (as the user reads it).
struct Problem
{
    QString fileName; // shown form
    QString reason;
};

QString UnreadableReason();
QString NoTextReason();
QString ChangedReason();

// The one report at the end of a pass: each file left as it was, and whether the
// pass stopped there (its folder was no longer the one listed).
QString ReportText(const QList<Problem> &problems, bool stopped);

} // namespace TextCardRewrite
