#include "cards/CardFileContent.h"

#include "platform/FileReading.h"
#include "textcards/TextLineEnds.h"
#include "util/Fncts_TextCleaning.h"

#include <QFile>

#include <utility>

namespace {

// Any result other than Ok counts as a failure, so callers can only report it as Unreadable.
bool readWhole(const QString &path, QByteArray &bytes, FileReading::Links links)
{
    return FileReading::ReadAll(path, bytes, links) == FileReading::Result::Ok;
}

// Keeps the kind beside the failure so the caller knows which sort of card failed; every other
// field stays empty.
CardFileContent failed(CardFileContent::Failure failure, CardKind kind)
{
    CardFileContent c;
    c.kind = kind;
    c.failure = failure;
    return c;
}

} // namespace

CardFileContent ReadCardFile(const QString &path, const QString &extension, const CardExtensions &tables,
                             FileReading::Links links)
{
    CardFileContent content;
    content.kind = tables.kindOf(extension);
    switch (content.kind) {
    // An extension in no table is no failure: ok() holds with kind None, and the file is never
    // opened.
    case CardKind::None:
        return content;
    case CardKind::Image: {
        QFile file;
        if (FileReading::Open(file, path, links) != FileReading::Result::Ok)
            return failed(CardFileContent::Failure::Unreadable, content.kind);
        // An empty file holds no picture: damaged as any other, not an empty card.
        if (file.size() == 0)
            return failed(CardFileContent::Failure::BrokenPicture, content.kind);
        return PictureFileContent(ReadCardPicture(&file, extension));
    }
    case CardKind::Text: {
        QByteArray bytes;
        if (!readWhole(path, bytes, links))
            return failed(CardFileContent::Failure::Unreadable, content.kind);
        // An empty file gives an empty text with no failure; a long one is cut to
        // MaxCardTextLength characters.
        content.text = CardText(bytes);
        return content;
    }
    case CardKind::Sound:
        if (!readWhole(path, content.bytes, links))
            return failed(CardFileContent::Failure::Unreadable, content.kind);
        return content;
    }
    return content;
}

CardFileContent PictureFileContent(const PictureRead &read)
{
    switch (read.status) {
    case PictureRead::Status::Ok:
        // A status of Ok with a null picture is treated as broken and falls through to the final
        // return.
        if (!read.picture.isNull()) {
            CardFileContent content;
            content.kind = CardKind::Image;
            content.picture = read.picture;
            return content;
        }
        break;
    case PictureRead::Status::Unreadable:
        return failed(CardFileContent::Failure::Unreadable, CardKind::Image);
    case PictureRead::Status::TooLarge: {
        CardFileContent c = failed(CardFileContent::Failure::TooLarge, CardKind::Image);
        // The refused size is kept for the width and height in the message.
        c.pictureSize = read.size;
        return c;
    }
    case PictureRead::Status::Broken:
        break;
    }
    return failed(CardFileContent::Failure::BrokenPicture, CardKind::Image);
}

CardFileContent ReadCopyrightFile(const QString &path, FileReading::Links links)
{
    QByteArray bytes;
    if (!readWhole(path, bytes, links))
        return failed(CardFileContent::Failure::Unreadable, CardKind::Text);
    CardFileContent content;
    content.kind = CardKind::Text;
    content.text = CopyrightText(bytes);
    return content;
}

QString WithoutByteOrderMarks(QString text)
{
    // Every one, not just the first: a second would be written as a byte order mark
    // and lost at the next read.
    qsizetype marks = 0;
    // Stops at the first other character, so a U+FEFF inside the text stays. Example: two marks
    // then "x" gives "x".
    while (marks < text.size() && text.at(marks) == QChar(0xFEFF))
        ++marks;
    text.remove(0, marks);
    return text;
}

QString TextFileForm(QString text)
{
    // The line ends a text card's writer makes LF, the Unicode separators among
    // them: read otherwise, a text would change at each save.
    return TextLineEnds::ToLf(WithoutByteOrderMarks(std::move(text)));
}

QByteArray ValidUtf8(const QByteArray &bytes)
{
    // Bytes that are already valid are returned unchanged; only invalid input is rebuilt.
    return Fncts::EncodValide(bytes) ? bytes : Fncts::NettoiBadEncod(bytes);
}

QString TextFileText(const QByteArray &bytes)
{
    return TextFileForm(QString::fromUtf8(ValidUtf8(bytes)));
}

QString CardText(const QByteArray &bytes)
{
    return FirstCharacters(TextFileText(bytes), MaxCardTextLength);
}

QString FirstCharacters(const QString &text, int count)
{
    qsizetype i = 0;
    // n counts characters and i counts UTF-16 units: a high surrogate followed by a low one moves
    // i by 2. Example: count 1 on an emoji then "a" keeps both units of the emoji. A lone
    // surrogate counts as one character.
    for (int n = 0; n < count && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    return text.left(i);
}

QString CopyrightText(const QByteArray &bytes)
{
    QString text = TextFileText(bytes);
    qsizetype end = text.size();
    // Only LF is trimmed, which is enough because TextFileText has already made every line end LF.
    // Example: "abc\r\n\r\n" becomes "abc\n\n", then "abc", then "abc\n". Text made only of line
    // ends becomes empty.
    while (end > 0 && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    text.truncate(end);
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    return text;
}

QString CardLoadFailureText(const CardFileContent &content, const QString &fileName)
{
    const QString quoted = QStringLiteral("“") + fileName + QStringLiteral("”");
    switch (content.failure) {
    case CardFileContent::Failure::None:
        // No failure gives an empty message.
        break;
    case CardFileContent::Failure::Unreadable:
        return QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(quoted);
    case CardFileContent::Failure::BrokenPicture:
        return QStringLiteral("Le fichier %1 n'est pas une image lisible : il est endommagé ou d'un autre format.")
            .arg(quoted);
    case CardFileContent::Failure::TooLarge:
        // The limit is shown in millions: 40'000'000 / 1'000'000 gives 40.
        return QStringLiteral("L'image %1 est trop grande (%2 x %3 pixels) : une image ne peut dépasser %4 millions "
                              "de pixels.")
            .arg(quoted, QString::number(content.pictureSize.width()),
                 QString::number(content.pictureSize.height()), QString::number(MaxPicturePixels / 1'000'000));
    }
    return QString();
}
