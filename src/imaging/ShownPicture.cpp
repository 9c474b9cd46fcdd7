/*
 * A shown card holds either a ready QImage or a shared PictureLevels from which stretched pixels
 * are rendered on demand; m_size is the shown size in both cases. A draw renders only the visible
 * part of the target, in device pixels. It keeps the last rendered part in m_part, so later draws
 * that fall inside it reuse it. A loaded picture starts making its levels at its first draw.
 * stretched takes over those levels, or a stretched predecessor's, while the source's cacheKey
 * still matches.
 */
#include "imaging/ShownPicture.h"

#include "imaging/PictureMemory.h"

#include "util/Round.h"

#include <QPainter>
#include <QPaintDevice>

#include <cmath>

ShownPicture::ShownPicture(const QImage &picture)
    : m_ready(picture)
    , m_size(picture.isNull() ? QSize() : picture.size())
{
}

ShownPicture ShownPicture::stretched(const QImage &source, const QSize &size, const ShownPicture &previous)
{
    ShownPicture p;
    if (source.isNull() || size.isEmpty())
        return p;
    // A stretched predecessor's levels are preferred, then a loaded picture's made-ahead levels;
    // either is reused only for the same cacheKey.
    const std::shared_ptr<const PictureLevels> &had = previous.m_levels ? previous.m_levels : previous.m_ahead;
    if (had && had->sourceKey() == source.cacheKey())
        p.m_levels = had;
    else
        p.m_levels = std::make_shared<const PictureLevels>(source);
    p.m_size = size;
    return p;
}

ShownPicture ShownPicture::loaded(const QImage &picture)
{
    ShownPicture p(picture);
    p.m_makesAhead = !p.isNull();
    return p;
}

int ShownPicture::dotsPerMeterX() const
{
    return m_levels ? m_levels->dotsPerMeterX() : m_ready.dotsPerMeterX();
}

int ShownPicture::dotsPerMeterY() const
{
    return m_levels ? m_levels->dotsPerMeterY() : m_ready.dotsPerMeterY();
}

QImage ShownPicture::image() const
{
    if (!m_levels)
        return m_ready;
    if (isNull())
        return QImage();
    return RenderStretched(*m_levels, m_size, QRect(QPoint(0, 0), m_size));
}

QImage ShownPicture::copy(const QRect &rect) const
{
    if (!m_levels)
        return m_ready.copy(rect);
    if (isNull() || rect.isEmpty())
        return QImage();
    const QRect inside = rect & QRect(QPoint(0, 0), m_size);
    // A rect wholly inside the picture is rendered directly; otherwise a transparent picture is
    // padded around the part that lies inside.
    if (inside == rect)
        return RenderStretched(*m_levels, m_size, rect);
    QImage out = PictureMemory::NewPicture(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    out.setDotsPerMeterX(dotsPerMeterX());
    out.setDotsPerMeterY(dotsPerMeterY());
    if (inside.isEmpty())
        return out;
    const QImage part = RenderStretched(*m_levels, m_size, inside);
    if (part.isNull())
        return QImage();
    QPainter g(&out);
    // Source mode copies the part's pixels, alpha included, instead of blending them onto the
    // transparent fill.
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(inside.topLeft() - rect.topLeft(), part);
    return out;
}

const ShownPicture::Part *ShownPicture::partFor(const QRect &target, const QRect &visible, qreal pixelRatio) const
{
    const QRect shown = target & visible;
    if (shown.isEmpty())
        return nullptr;
    // In device pixels, from the target's top-left corner, rounded outwards.
    const QSize size(Fncts::Round(target.width() * pixelRatio), Fncts::Round(target.height() * pixelRatio));
    const QRectF local = QRectF(shown.translated(-target.topLeft()));
    // Floor and ceil take in every device pixel the visible part touches. For example, a local
    // left of 3 at ratio 1.5 starts at 4, the floor of 4.5.
    const int left = int(std::floor(local.left() * pixelRatio));
    const int top = int(std::floor(local.top() * pixelRatio));
    const int right = int(std::ceil((local.left() + local.width()) * pixelRatio));
    const int bottom = int(std::ceil((local.top() + local.height()) * pixelRatio));
    const QRect region = QRect(left, top, right - left, bottom - top) & QRect(QPoint(0, 0), size);
    if (region.isEmpty())
        return nullptr;
    // The cached part is reused only at the same stretched size and when it already covers the
    // region; otherwise it is replaced whole.
    if (m_part.size == size && !m_part.pixels.isNull() && m_part.region.contains(region))
        return &m_part;
    m_part = Part { size, region, RenderStretched(*m_levels, size, region) };
    // A failed render leaves m_part with null pixels, so the next call renders again.
    return m_part.pixels.isNull() ? nullptr : &m_part;
}

bool ShownPicture::prepare(const QRect &target, const QRect &visible, qreal pixelRatio) const
{
    // Ready pictures, and targets with nothing visible, need nothing made, so they count as
    // prepared.
    if (!m_levels || isNull() || (target & visible).isEmpty())
        return true;
    return partFor(target, visible, pixelRatio) != nullptr;
}

bool ShownPicture::draw(QPainter &g, const QRect &target, const QRect &visible) const
{
    if (isNull() || (target & visible).isEmpty())
        return true;
    // Once the picture is shown, the time until the next step is free: its levels
    // are made ahead meanwhile.
    if (!m_levels) {
        g.drawImage(target, m_ready);
        // Only a picture made by loaded starts its levels, and only once, after its first draw.
        if (m_makesAhead && !m_ahead) {
            m_ahead = std::make_shared<const PictureLevels>(m_ready);
            m_ahead->makeAhead();
        }
        return true;
    }
    // Without a device, the ratio is taken as 1.
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const Part *part = partFor(target, visible, ratio);
    if (!part)
        return false;
    const QRect &r = part->region;
    // The part is placed at its device-pixel offset divided back by the ratio, so it covers the
    // painter area where that region of the whole stretched picture would lie.
    g.drawImage(QRectF(target.left() + r.left() / ratio, target.top() + r.top() / ratio, r.width() / ratio,
                       r.height() / ratio),
                part->pixels);
    // This is called after every stretched draw, but makeAhead starts its worker only once.
    m_levels->makeAhead();
    return true;
}
