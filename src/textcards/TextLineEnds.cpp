#include "textcards/TextLineEnds.h"

#include <QTextDocument>

#include <algorithm>

namespace TextLineEnds {

namespace {

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

} // namespace

WithCaret ToLf(const QString &text, int caret)
{
    WithCaret result;
    caret = std::clamp(caret, 0, int(text.size()));
    // The common case, a text that holds LFs only, is returned as it is.
    const bool plain = std::none_of(text.cbegin(), text.cend(),
                                    [](QChar c) { return isLineEnd(c) && c != QLatin1Char('\n'); });
    if (plain) {
        result.text = text;
        result.caret = caret;
        return result;
    }
    result.text.reserve(text.size());
    result.caret = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == caret)
            result.caret = int(result.text.size());
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            // A caret between CR and LF stands after the one LF they become.
            result.text += QLatin1Char('\n');
            ++i;
            if (i == caret)
                result.caret = int(result.text.size());
        } else {
            result.text += isLineEnd(c) ? QChar(QLatin1Char('\n')) : c;
        }
    }
    if (result.caret < 0)
        result.caret = int(result.text.size());
    return result;
}

QString ToLf(const QString &text)
{
    return ToLf(text, 0).text;
}

QString DocumentText(const QTextDocument &document)
{
    // toPlainText() would turn no-break spaces into spaces.
    return ToLf(document.toRawText());
}

} // namespace TextLineEnds
