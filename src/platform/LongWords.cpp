#include "platform/LongWords.h"

#include <QTextBoundaryFinder>

namespace LongWords {

QString Breakable(const QString &text)
{
    // Counted in graphemes, so that no letter loses its accent and no surrogate
    // pair is split; the runs end where the line breaker already breaks.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    QString shown;
    shown.reserve(text.size() + text.size() / LongestRun);
    int run = 0;
    qsizetype from = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at != -1; at = graphemes.toNextBoundary()) {
        shown += QStringView(text).sliced(from, at - from);
        from = at;
        lines.setPosition(at);
        if (lines.isAtBoundary()) {
            run = 0;
        } else if (++run == LongestRun) {
            shown += QChar(0x200B);
            run = 0;
        }
    }
    return shown;
}

} // namespace LongWords
