#include "textcards/TextMeasurer.h"

#include "textcards/CardTextFont.h"
#include "textcards/TextCardLayout.h"

void CardTextMeasurer::setFont(int size, bool bold)
{
    m_font = CardTextFont::font(size, bold);
}

qreal CardTextMeasurer::lineHeight()
{
    return CardTextFont::lineHeight(m_font);
}

qreal CardTextMeasurer::lineWidth(const QString &text)
{
    return CardTextFont::lineWidth(m_font, text);
}

qreal CardTextMeasurer::wrappedHeight(const QString &text, qreal width)
{
    return CardTextFont::wrappedHeight(m_font, text, width, TextCardLayout::LayoutStop);
}
