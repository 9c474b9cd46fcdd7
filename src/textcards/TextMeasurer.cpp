/*
 * Measures card text in the card font. setFont stores that font, and each later measuring call
 * uses the font it last stored.
 */
#include "textcards/TextMeasurer.h"

#include "textcards/CardTextFont.h"
#include "textcards/TextCardLayout.h"

void CardTextMeasurer::setFont(int size, bool bold)
{
    m_font = CardTextFont::Font(size, bold);
}

qreal CardTextMeasurer::lineHeight()
{
    return CardTextFont::LineHeight(m_font);
}

qreal CardTextMeasurer::lineWidth(const QString &text)
{
    return CardTextFont::LineWidth(m_font, text);
}

qreal CardTextMeasurer::wrappedHeight(const QString &text, qreal width)
{
    return CardTextFont::WrappedHeight(m_font, text, width, TextCardLayout::LayoutStop);
}
