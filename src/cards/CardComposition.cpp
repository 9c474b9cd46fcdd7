#include "cards/CardComposition.h"

#include "textcards/TextCardLayout.h"
#include "util/Round.h"

#include <QPainter>

namespace {

// Drawn pixel for pixel, whatever device pixel ratio the picture was given.
QImage atPixelScale(QImage image)
{
    if (image.devicePixelRatio() != 1.0)
        image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

int ComposedFactor(const CardComposition &card)
{
    if (!card.picture.isNull() && card.labelFactor > 0)
        return card.labelFactor;
    return card.listFactor > 0 ? card.listFactor : 1;
}

QImage ComposeCardPicture(const CardComposition &card)
{
    const int f = ComposedFactor(card);
    const int width = card.canvas.width() * f;
    const int height = card.canvas.height() * f;
    if (width <= 0 || height <= 0)
        return QImage();

    QImage composed(width, height, QImage::Format_RGB32);
    if (composed.isNull())
        return QImage();
    const bool ownResolution = !card.picture.isNull() && card.picture.dotsPerMeterX() > 0
        && card.picture.dotsPerMeterY() > 0;
    composed.setDotsPerMeterX(ownResolution ? card.picture.dotsPerMeterX() : TextCardLayout::DotsPerMetre(f));
    composed.setDotsPerMeterY(ownResolution ? card.picture.dotsPerMeterY() : TextCardLayout::DotsPerMetre(f));

    QColor background = card.background;
    background.setAlpha(255);
    composed.fill(background);

    QPainter p(&composed);
    if (!card.backdrop.isNull())
        p.drawImage(QPoint(0, 0), atPixelScale(card.backdrop), QRect(0, 0, width, height));
    if (!card.picture.isNull()) {
        // Whole numbers all the way: the centre of a large picture far off the
        // canvas must not wrap round.
        const qint64 hw = Fncts::Round(card.picture.width() / 2.0);
        const qint64 hh = Fncts::Round(card.picture.height() / 2.0);
        const qint64 left = qint64(card.centre.x()) * f - hw;
        const qint64 top = qint64(card.centre.y()) * f - hh;
        if (left < width && top < height && left + card.picture.width() > 0 && top + card.picture.height() > 0) {
            // The part on the card, in the picture's pixels: near the card, so int.
            const QRect part = QRect(int(-left), int(-top), width, height) & QRect(QPoint(0, 0), card.picture.size());
            const QImage pixels = card.picture.copy(part);
            if (pixels.isNull())
                return QImage();
            p.drawImage(QPoint(int(left) + part.left(), int(top) + part.top()), atPixelScale(pixels));
        }
    }
    p.end();
    return composed;
}
