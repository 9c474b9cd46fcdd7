/*
 * Decides what each text card file becomes in a header-rewriting pass. TextCardFile accepts a name
 * and TextAsRead cleans its bytes. Split separates the header line from the body, and Applied or
 * Reformat::Reformatted composes the new text with Compose. BytesToWrite hands back bytes only
 * when they differ from the file's own. The reason texts and ReportText describe the files left as
 * they were.
 */
#include "cards/TextCardRewrite.h"

#include "cards/CardFileContent.h"
#include "cards/CardWriter.h"
#include "textcards/OneWordPerLine.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardHeader.h"

namespace TextCardRewrite {

namespace {

const QChar Lf = QLatin1Char('\n');
const QChar Mark = QLatin1Char('#');

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<CardFile> TextCardFile(const QString &fileName, const CardExtensions &tables)
{
    // A name beginning with a dot is skipped before it is parsed.
    if (fileName.startsWith(QLatin1Char('.')))
        return std::nullopt;
    const CardFileName name = CardFileName::parse(fileName, tables);
    if (!name.conforms() || name.kind != CardKind::Text)
        return std::nullopt;
    // The suffix is kept with a leading hyphen. A suffix isCard1Suffix rejects is taken as card 2.
    return CardFile { fileName, name.pairName, QLatin1Char('-') + name.suffix,
                      CardFileName::isCard1Suffix(name.suffix) ? Side::Card1 : Side::Card2 };
}

std::optional<QString> TextAsRead(const QByteArray &bytes)
{
    const QByteArray valid = ValidUtf8(bytes);
    // Only a file that had bytes but kept none is refused; an empty file reads as an empty text.
    if (valid.isEmpty() && !bytes.isEmpty())
        return std::nullopt;
    QString text = QString::fromUtf8(valid);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

Parts Split(const QString &textAsRead)
{
    // TextFileForm would also drop a byte order mark: TextAsRead has done so.
    const QString text = TextFileForm(textAsRead);
    if (!text.startsWith(Mark))
        return { QString(), text };
    // The first line of a text starting with "#" is the header, and it keeps its LF.
    const qsizetype lf = text.indexOf(Lf);
    if (lf < 0)
        return { text, QString() };
    return { text.left(lf + 1), text.mid(lf + 1) };
}

QString Compose(const QString &header, const QString &body)
{
    // Example: an empty header with the body "#tag\n" gives "#\n#tag\n", so the body's first line
    // is not read back as a header.
    if (header.isEmpty() && BodyNeedsHeader(body))
        return QString(Mark) + Lf + body;
    return header + body;
}

std::optional<QString> Applied(const QString &field, const QString &textAsRead)
{
    if (field.isEmpty())
        return std::nullopt;
    const Parts parts = Split(textAsRead);
    // A field of "#" alone means no header line. Compose restores "#" only when the body needs
    // one.
    const QString header = field == QString(Mark) ? QString() : field + Lf;
    const QString text = Compose(header, parts.body);
    // Whatever precedes the body in the new text is the new header. When it equals the old header,
    // letter case ignored, the file is left alone.
    if (sameText(text.left(text.size() - parts.body.size()), parts.header))
        return std::nullopt;
    return text;
}

Reformat::Reformat(int row, const AutoSizeKeys::KeyChoice &keys, bool autoTitle, const SideFormat &card1,
                   const SideFormat &card2)
    : m_row(row)
    , m_keys(keys)
    , m_autoTitle(autoTitle)
    , m_card1(card1)
    , m_card2(card2)
{
}

QString Reformat::headerFor(Side side, const QString &body) const
{
    const SideFormat &f = side == Side::Card1 ? m_card1 : m_card2;
    if (!f.isText)
        return QString();
    TextCardFormat format = f.format;
    // With automatic sizing, the size comes from this body, so files of one side can get different
    // sizes; every other format field is the side's.
    if (m_keys.autoSize)
        format.size = TaillAutoText(body, m_keys.fitHeight, m_autoTitle, m_keys.wholeWords);
    return FaireFtext(m_row, QString(), format);
}

std::optional<QString> Reformat::Reformatted(Side side, const QString &textAsRead) const
{
    QString body = Split(textAsRead).body;
    if (m_keys.oneWordPerLine)
        body = App::ReplEspEoF(body);
    const QString text = Compose(headerFor(side, body), body);
    // The comparison is with the text as read, before Split's LF line ends, so a file with other
    // line ends is rewritten even when its header stays.
    if (sameText(text, textAsRead))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> BytesToWrite(const QByteArray &original, const QString &newText)
{
    const QByteArray bytes = CardWriter::EncodeTxt(newText);
    // A text judged new can still encode to the file's exact bytes; then nothing is written.
    if (bytes == original)
        return std::nullopt;
    return bytes;
}

QString UnreadableReason()
{
    return QStringLiteral("le fichier n'a pas pu être lu");
}

QString NoTextReason()
{
    return QStringLiteral("son texte n'est pas lisible en UTF-8");
}

QString ChangedReason()
{
    return QStringLiteral("le fichier a changé pendant l'opération");
}

QString ReportText(const QList<Problem> &problems, bool stopped)
{
    QString text = QStringLiteral("Ces cartes texte n'ont pas été modifiées et gardent leur texte :");
    // Each file gets its own line: its name in curly quotes, a colon, its reason and a full stop.
    for (const Problem &p : problems)
        text += QStringLiteral("\n“") + p.fileName + QStringLiteral("” : ") + p.reason + QLatin1Char('.');
    if (stopped)
        text += QStringLiteral("\nL'opération a été arrêtée : les cartes suivantes n'ont pas été traitées.");
    return text;
}

} // namespace TextCardRewrite
