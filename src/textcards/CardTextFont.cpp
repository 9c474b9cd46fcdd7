#include "textcards/CardTextFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

const QString Family = QStringLiteral("DejaVu Sans");

// Registers the shipped files when the font database doesn't know the family
// (a system without fontconfig's view of the Debian package).
void ensureFamily()
{
    static const bool done = [] {
        if (!QFontDatabase::hasFamily(Family)) {
            for (const char *file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
                QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/")
                                                  + QLatin1String(file));
        }
        return true;
    }();
    Q_UNUSED(done);
}

// Wrapping at a word boundary looks for the end of the first word of each line in
// the whole rest of an unbroken run before it falls back to wrapping anywhere,
// which makes a long run cost the square of its length. A line that opens with
// this many characters of one run, more than twice the width wide, takes that
// fallback at once: its first word can never fit.
constexpr int UnbrokenProbe = 128;

// The width of the UnbrokenProbe characters from `from` when they and the one
// after them hold no break; -1 when they do, or when the text ends first.
qreal unbrokenRunWidth(const QString &text, QTextBoundaryFinder &breaks, const QFontMetricsF &metrics, int from)
{
    if (text.size() - from <= UnbrokenProbe)
        return -1;
    for (int i = from; i <= from + UnbrokenProbe; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == QChar::LineSeparator)
            return -1;
        breaks.setPosition(i);
        if (i > from && breaks.isAtBoundary())
            return -1;
    }
    return metrics.horizontalAdvance(text.mid(from, UnbrokenProbe));
}

// A text longer than this is laid out from a prefix of this many characters first,
// then from prefixes four times as long.
constexpr qsizetype FirstPrefix = 2048;

// A shorter prefix tried before the first one, where the font allows: twice the
// characters of average width that the lines down to the stop hold, and the reach
// prefixDecides looks past the last of them.
qsizetype fittedPrefix(const QFontMetricsF &metrics, qreal width, qreal stop)
{
    const qreal lines = stop / qMax(metrics.ascent() + metrics.descent(), qreal(1)) + 1;
    const qreal perLine = width / qMax(metrics.averageCharWidth(), qreal(0.5)) + 1;
    return qsizetype(qMin(2 * lines * perLine, qreal(FirstPrefix))) + 2 * UnbrokenProbe;
}

// Whether the first length characters are all drawn by the font itself and are
// Latin or of no script of their own. A line is as tall as the tallest font of the
// whole run of one script it lies in, and a run of no script takes the script of
// what follows it, however far: only in such a start does a prefix cut short of
// the first one lay out the lines that the first one does.
bool plainStart(const QString &text, qsizetype length, const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (qsizetype i = 0; i < length && i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if ((c >= 0x20 && c < 0x7F) || c == QChar::LineSeparator)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Script script = QChar::script(c);
        if (script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited)
            return false;
        if (!raw.supportsCharacter(c))
            return false;
    }
    return true;
}

// Whether the lines laid out from a prefix, the last ending at end, are those of
// the whole text. Each line ends where the next word (or, in a run that can't fit,
// the next character) no longer fits; a prefix can only shorten the word after the
// last line. It changes nothing when that word ends well inside the prefix, or
// when the part of it the prefix holds is already too wide for a line (known
// without measuring when the lines were cut from a run measured as such).
bool prefixDecides(const QString &prefix, QTextBoundaryFinder &breaks, int end, bool wideRunAhead, qreal width,
                   const QFontMetricsF &metrics)
{
    const int reach = end + 2 * UnbrokenProbe;
    if (reach >= prefix.size())
        return false;
    if (wideRunAhead)
        return true;
    for (int i = end + 1; i < reach; ++i) {
        breaks.setPosition(i);
        if (prefix.at(i).isSpace() || prefix.at(i) == QChar::LineSeparator || breaks.isAtBoundary())
            return true;
    }
    return metrics.horizontalAdvance(prefix.mid(end, 2 * UnbrokenProbe)) > 2 * width;
}

// Right-to-left text is ordered by the whole paragraph, the part past a prefix
// included: such a text is always laid out whole.
bool holdsRightToLeft(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // Nothing below the Hebrew block is right to left.
        if (c < 0x0590)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

namespace CardTextFont {

QFont Font(int pixelSize, bool bold)
{
    ensureFamily();
    QFont f(Family);
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    f.setStyle(QFont::StyleNormal);
    f.setStretch(QFont::Unstretched);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

qreal LineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

qreal LineWidth(const QFont &font, const QString &text)
{
    if (text.isEmpty())
        return 0;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    qreal most = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line is laid out only once it has a width; a huge one as nothing wraps.
        line.setLineWidth(1e6);
        most = qMax(most, line.naturalTextWidth());
    }
    layout.endLayout();
    return most;
}

WrappedText::WrappedText(const QFont &font, const QString &text, qreal width, qreal stop)
    : m_font(font)
{
    if (text.isEmpty())
        return;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);

    // Only the start of a long text can reach the stop: a prefix is laid out first,
    // and kept when nothing past it could have changed a line laid out.
    const QFontMetricsF metrics(m_font);
    const auto keptFrom = [&](qsizetype prefix) {
        const QString start = lines.left(prefix);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, start);
        const Stop passed = layOut(start, breaks, width, stop);
        return passed.end >= 0 && prefixDecides(start, breaks, passed.end, passed.wideRunAhead, width, metrics);
    };
    if (!qIsInf(stop) && lines.size() > FirstPrefix && !holdsRightToLeft(lines)) {
        const qsizetype fitted = fittedPrefix(metrics, width, stop);
        if (fitted < FirstPrefix && plainStart(lines, FirstPrefix, m_font) && keptFrom(fitted))
            return;
        for (qsizetype prefix = FirstPrefix; prefix < lines.size(); prefix *= 4) {
            if (keptFrom(prefix))
                return;
        }
    }
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, lines);
    layOut(lines, breaks, width, stop);
}

WrappedText::Stop WrappedText::layOut(const QString &lines, QTextBoundaryFinder &breaks, qreal width, qreal stop)
{
    m_layout = std::make_unique<QTextLayout>(lines, m_font);
    QTextOption byWord;
    byWord.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption anywhere;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    m_layout->setTextOption(byWord);
    m_layout->setCacheEnabled(true);

    const QFontMetricsF metrics(m_font);
    bool wrappingAnywhere = false;
    int next = 0;
    qreal y = 0;
    bool first = true;
    // The run last probed, up to runEnd, and its width not yet laid out. Lines cut
    // from it need no probe of their own while that width is still more than twice
    // the line's: the first word of the next line holds the rest of the run.
    int runEnd = -1;
    qreal runLeft = 0;
    m_layout->beginLayout();
    while (y <= stop) {
        if (!wrappingAnywhere || next >= runEnd || runLeft <= 2 * width) {
            runLeft = unbrokenRunWidth(lines, breaks, metrics, next);
            runEnd = next + UnbrokenProbe;
        }
        // The engine reads the wrap mode afresh for each line.
        const bool anywhereNow = runLeft > 2 * width;
        if (anywhereNow != wrappingAnywhere) {
            m_layout->setTextOption(anywhereNow ? anywhere : byWord);
            wrappingAnywhere = anywhereNow;
        }
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (first)
            m_firstAscent = line.ascent();
        first = false;
        line.setPosition(QPointF(0, y));
        // Unrounded advance (QTextLine::height() rounds up), the same for every caller.
        y += line.ascent() + line.descent();
        next = line.textStart() + line.textLength();
        runLeft -= line.naturalTextWidth();
    }
    m_layout->endLayout();
    m_height = y;
    if (y <= stop)
        return {};
    return {next, wrappingAnywhere && next < runEnd && runLeft > 2 * width};
}

WrappedText::~WrappedText() = default;

int WrappedText::lineCount() const
{
    return m_layout ? m_layout->lineCount() : 0;
}

void WrappedText::draw(QPainter &painter, QPointF firstBaseline) const
{
    if (!m_layout)
        return;
    painter.save();
    painter.setFont(m_font);
    m_layout->draw(&painter, QPointF(firstBaseline.x(), firstBaseline.y() - m_firstAscent));
    painter.restore();
}

qreal WrappedHeight(const QFont &font, const QString &text, qreal width, qreal stop)
{
    return WrappedText(font, text, width, stop).height();
}

} // namespace CardTextFont
