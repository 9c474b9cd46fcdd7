/*
 * Draws a text card. It reads the header, splits the text at its first LF into title and body,
 * paints the blank card at the chosen scale, and lays out a bold title and a plain body with the
 * shared layout rules. PrepCtext builds the file content with FaireFtext and passes it to
 * FaireCtext.
 */
#include "textcards/TextCardRenderer.h"

#include "textcards/LineEndPosition.h"
#include "textcards/CardTextFont.h"
#include "textcards/TextCardLayout.h"
#include "util/AppResources.h"

#include <QPainter>

#include <algorithm>

using namespace TextCardLayout;

TextCardRendering FaireCtext(const QString &content, int defaultSize, int scale)
{
    TextCardRendering result;
    scale = std::clamp(scale, MinScale, MaxScale);

    const TextCardContent read = LireFtext(content);
    result.format = read.format;
    const QString &text = read.text;

    // With no LF, p is the text's size: a non-empty text is all title, and an empty one leaves
    // both strings empty.
    const int p = App::PositionEoF(text, int(text.size()), true, false);
    if (p > 0) {
        result.title = text.left(p);
        result.body = text.mid(p + 1);
    } else if (p == 0) {
        result.body = text;
    }

    const MultiResPicture *blank = CarteBlanche();
    // With no blank card, the picture stays null but the format, title and body are still
    // returned.
    if (!blank || blank->representations.isEmpty())
        return result;

    const int width = CardWidth * scale;
    const int height = CardHeight * scale;
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setDotsPerMeterX(DotsPerMetre(scale));
    picture.setDotsPerMeterY(DotsPerMetre(scale));

    QPainter painter(&picture);
    const QRect pixels(0, 0, width, height);
    painter.drawImage(pixels, Fncts::GetPctDeSetImg(*blank, scale - 1), pixels);
    // The painter is scaled only after the blank is drawn in pixels, so all text positions below
    // are in card points.
    painter.scale(scale, scale);

    const int size = result.format.drawnSize(defaultSize);
    painter.setPen(result.format.colourInUse() ? result.format.colour : QColor(Qt::black));

    const QFont plain = CardTextFont::Font(size, false);
    const int h = int(CardTextFont::LineHeight(plain));
    const int y0 = FirstBaselineOffset(h);

    // Each block is laid out once, for its height and then for drawing.
    QString body = result.body;
    // With the title line off, the first line goes back into the body and is drawn plain.
    if (!result.format.titleLine && !result.title.isEmpty())
        body = result.title + QLatin1Char('\n') + body;
    const CardTextFont::WrappedText title(CardTextFont::Font(size, true),
                                          result.format.titleLine ? result.title : QString(), WrapWidth,
                                          LayoutStop);
    const CardTextFont::WrappedText bodyText(plain, body, WrapWidth, LayoutStop);
    int t = int(title.height());
    const int b = int(bodyText.height());
    if (result.format.titleLine && b != 0)
        t = WithTitleGap(t, h);

    const int yC = CentredBaseline(t, b, h, y0);
    // Centring that would put the first baseline above the top margin falls back to the top
    // baseline.
    const int y = result.format.centred && yC >= TopBaseline(y0) ? yC : TopBaseline(y0);

    title.draw(painter, QPointF(Left, y));
    bodyText.draw(painter, QPointF(Left, y + t));
    painter.end();

    result.picture = picture;
    return result;
}

QImage PrepCtext(const TextCardTools &card1, int defaultSize, int scale)
{
    return FaireCtext(FaireFtext(card1.cardRow, card1.text, card1.format), defaultSize, scale).picture;
}
