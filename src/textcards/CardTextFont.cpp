#include "textcards/CardTextFont.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextLayout>

#include <limits>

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

// Lays text out at width (no wrapping when width is infinite) and, when painter is
// given, draws it with the first baseline at origin. Returns the block's height.
qreal layOut(const QFont &font, const QString &text, qreal width, QPainter *painter, QPointF origin,
             qreal *widest = nullptr)
{
    if (text.isEmpty())
        return 0;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(qIsInf(width) ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(painter != nullptr);

    qreal y = 0;
    qreal firstAscent = 0;
    bool first = true;
    qreal most = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line is laid out only once it has a width; a huge one when not wrapping.
        line.setLineWidth(qIsInf(width) ? 1e6 : width);
        if (first)
            firstAscent = line.ascent();
        first = false;
        line.setPosition(QPointF(0, y));
        // Unrounded advance (QTextLine::height() rounds up), the same for every caller.
        y += line.ascent() + line.descent();
        most = qMax(most, line.naturalTextWidth());
    }
    layout.endLayout();

    if (widest)
        *widest = most;
    if (painter)
        layout.draw(painter, QPointF(origin.x(), origin.y() - firstAscent));
    return y;
}

} // namespace

namespace CardTextFont {

QFont font(int pixelSize, bool bold)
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

qreal lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

qreal lineWidth(const QFont &font, const QString &text)
{
    qreal widest = 0;
    layOut(font, text, std::numeric_limits<qreal>::infinity(), nullptr, QPointF(), &widest);
    return widest;
}

qreal wrappedHeight(const QFont &font, const QString &text, qreal width)
{
    return layOut(font, text, width, nullptr, QPointF());
}

void drawWrapped(QPainter &painter, const QFont &font, const QString &text, QPointF firstBaseline,
                 qreal width)
{
    painter.save();
    painter.setFont(font);
    layOut(font, text, width, &painter, firstBaseline);
    painter.restore();
}

} // namespace CardTextFont
