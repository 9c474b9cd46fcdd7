#include "textcards/TaillAutoText.h"

#include "textcards/LineEndPosition.h"
#include "textcards/TextCardLayout.h"
#include "textcards/TextMeasurer.h"

#include <algorithm>
#include <cmath>

using namespace TextCardLayout;

namespace {

constexpr QChar Lf = QLatin1Char('\n');
constexpr QChar NoBreakSpace = QChar(0x00A0);
constexpr qreal PreFilterShare = 0.9;

void trimTrailingBlanks(QString &text)
{
    while (!text.isEmpty()) {
        const QChar last = text.back();
        if (last != QLatin1Char(' ') && last != NoBreakSpace && last != QLatin1Char('\t'))
            break;
        text.chop(1);
    }
}

qreal widest(TextMeasurer &measure, const QStringList &words)
{
    qreal most = 0;
    for (const QString &word : words)
        most = std::max(most, measure.lineWidth(word));
    return most;
}

// Keeps the words at least 0.9 of the widest one wide at the largest size: only
// those can be the widest at any other size.
QStringList preFiltered(TextMeasurer &measure, const QStringList &words, bool bold)
{
    measure.setFont(MaxTextSize, bold);
    // Each word measured once: a long one costs as much as all the others.
    QList<qreal> widths;
    widths.reserve(words.size());
    qreal most = 0;
    for (const QString &word : words) {
        widths.append(measure.lineWidth(word));
        most = std::max(most, widths.back());
    }
    const qreal limit = PreFilterShare * most;
    QStringList kept;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (widths.at(i) >= limit)
            kept.append(words.at(i));
    }
    return kept;
}

struct Blocks
{
    QString title;
    QString body;
};

Blocks split(QString text, bool hasTitle)
{
    while (text.endsWith(Lf))
        text.chop(1);
    Blocks blocks;
    if (hasTitle) {
        const int p = App::PositionEoF(text, int(text.size()), true, false);
        if (p > 0)
            blocks.title = text.left(p);
        if (p >= 0 && p < text.size())
            blocks.body = text.mid(p + 1);
    } else {
        blocks.body = text;
    }
    blocks.body.replace(QStringLiteral("\r\n"), QString(Lf));
    blocks.body.replace(QLatin1Char('\r'), Lf);
    trimTrailingBlanks(blocks.title);
    trimTrailingBlanks(blocks.body);
    return blocks;
}

// The largest size at which a line width measured at size would still fit, were
// widths proportional to the size.
int proportionalSize(int size, qreal width)
{
    if (width <= 0)
        return MaxTextSize;
    return int(std::min<qreal>(MaxTextSize, std::floor(size * WrapWidth / width)));
}

// guess: the size the widest words measured say, by proportion.
bool wordRulePasses(TextMeasurer &measure, int size, const QStringList &titleWords, const QStringList &bodyWords,
                    int &guess)
{
    measure.setFont(size, true);
    const qreal title = widest(measure, titleWords);
    guess = proportionalSize(size, title);
    if (title > WrapWidth)
        return false;
    measure.setFont(size, false);
    const qreal body = widest(measure, bodyWords);
    guess = std::min(guess, proportionalSize(size, body));
    return body <= WrapWidth;
}

bool heightRulePasses(TextMeasurer &measure, int size, const Blocks &blocks, bool hasTitle)
{
    measure.setFont(size, true);
    const int h = int(measure.lineHeight());
    const int y0 = FirstBaselineOffset(h);
    int t = int(measure.wrappedHeight(blocks.title, WrapWidth));
    measure.setFont(size, false);
    const int b = int(measure.wrappedHeight(blocks.body, WrapWidth));
    if (hasTitle && b != 0)
        t = WithTitleGap(t, h);
    return CentredBaseline(t, b, h, y0) >= TopBaseline(y0);
}

bool titleRulePasses(TextMeasurer &measure, int size, const QString &title, int &guess)
{
    measure.setFont(size, true);
    const qreal width = measure.lineWidth(title);
    guess = proportionalSize(size, width);
    return width <= WrapWidth;
}

} // namespace

namespace AutoTextSize {

QStringList Words(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\t'), Lf);
    s.replace(QLatin1Char(' '), Lf);

    for (const QChar mark : {u'/', u'-', u'+', u'=', u'?', u'!'}) {
        QString out;
        out.reserve(s.size() + 8);
        for (qsizetype i = 0; i < s.size(); ++i) {
            out.append(s[i]);
            if (s[i] != mark)
                continue;
            const bool gluedBefore = i > 0 && s[i - 1] == NoBreakSpace;
            const bool gluedAfter = i + 1 < s.size() && s[i + 1] == NoBreakSpace;
            if (!gluedBefore && !gluedAfter)
                out.append(Lf);
        }
        s = out;
    }

    // A run of no-break spaces before a line end goes as a whole.
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == NoBreakSpace) {
            qsizetype j = i;
            while (j < s.size() && s[j] == NoBreakSpace)
                ++j;
            if (j < s.size() && s[j] == Lf) {
                i = j - 1;
                continue;
            }
        }
        out.append(s[i]);
    }

    while (out.endsWith(Lf))
        out.chop(1);
    return out.split(Lf);
}

namespace {

// The chosen rules on one text, asked size by size.
class Rules
{
public:
    Rules(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords, TextMeasurer *measurer)
        : m_measure(measurer ? *measurer : m_cardMeasurer), m_blocks(split(text, hasTitle)),
          m_fitHeight(fitHeight), m_hasTitle(hasTitle), m_wholeWords(wholeWords)
    {
        if (wholeWords) {
            m_titleWords = preFiltered(m_measure, Words(m_blocks.title), true);
            m_bodyWords = preFiltered(m_measure, Words(m_blocks.body), false);
        }
    }

    bool fit(int n)
    {
        bool fits = true;
        m_guess = 0;
        if (m_wholeWords)
            fits = wordRulePasses(m_measure, n, m_titleWords, m_bodyWords, m_guess);
        if (fits && m_fitHeight)
            fits = heightRulePasses(m_measure, n, m_blocks, m_hasTitle);
        if (fits && !m_wholeWords && !m_fitHeight)
            fits = titleRulePasses(m_measure, n, m_blocks.title, m_guess);
        // Heights wrap: only widths say where the size lies.
        if (m_fitHeight)
            m_guess = 0;
        return fits;
    }

    // Where the widths measured by the last fit say the size lies, 0 when the
    // height rule is among the rules.
    int guess() const { return m_guess; }

private:
    CardTextMeasurer m_cardMeasurer;
    TextMeasurer &m_measure;
    const Blocks m_blocks;
    const bool m_fitHeight;
    const bool m_hasTitle;
    const bool m_wholeWords;
    QStringList m_titleWords;
    QStringList m_bodyWords;
    int m_guess = 0;
};

} // namespace

Scan RisingScan(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords, TextMeasurer *measurer)
{
    Rules rules(text, fitHeight, hasTitle, wholeWords, measurer);
    Scan result;
    for (int n = FirstSize; n <= LastSize; ++n) {
        ++result.sizesTried;
        if (!rules.fit(n))
            break;
        result.size = n;
    }
    return result;
}

Scan Search(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords, TextMeasurer *measurer)
{
    Rules rules(text, fitHeight, hasTitle, wholeWords, measurer);
    Scan result;
    // The first size alone settles a text that fits at none, as the scan does.
    result.sizesTried = 1;
    if (!rules.fit(FirstSize))
        return result;
    // fits stays a size known to fit, fails one known not to.
    int fits = FirstSize;
    int fails = LastSize + 1;
    // Tries that halving what is open needs at most: 8 for the sizes above the
    // first, 9 tries in all.
    int triesLeft = 0;
    while ((1 << triesLeft) < fails - fits)
        ++triesLeft;
    bool firstGuess = true;
    while (fails - fits > 1) {
        int n = fits + (fails - fits) / 2;
        if (const int guess = rules.guess()) {
            // The widths last measured say where the size lies: the size that just
            // fits, with the one past it failing. Of those two, try the one that
            // cuts off the larger part of what is open. Widths at the first size
            // stray most from proportion: that first try goes a little further.
            const int margin = firstGuess ? guess / 12 : 0;
            n = fails - guess > guess - fits ? guess + 1 + margin : guess - margin;
            firstGuess = false;
        }
        // Never further from the middle than the tries left can make up for.
        const int reach = 1 << (triesLeft - 1);
        n = std::clamp(n, std::max(fits + 1, fails - reach), std::min(fails - 1, fits + reach));
        --triesLeft;
        ++result.sizesTried;
        (rules.fit(n) ? fits : fails) = n;
    }
    result.size = fits;
    return result;
}

} // namespace AutoTextSize

int TaillAutoText(const QString &text, bool fitHeight, bool hasTitle, bool wholeWords)
{
    return AutoTextSize::Search(text, fitHeight, hasTitle, wholeWords).size;
}
