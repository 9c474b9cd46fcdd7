/*
 * Computes card 1's width and height scales in hundredths of a percent, the picture size they
 * give, the slider text and the arrow and fit-button steps. Scales takes a Request: a fit sets one
 * slider from the canvas through FitScale, proportional mode copies that value to the other
 * slider, ScaledSide turns both into pixel sides, and the cap pulls back any side above
 * MaxImageSide. Slider::set keeps every value within the slider's bounds.
 */
#include "imaging/ImageScaling.h"

#include "util/Round.h"

#include <algorithm>
#include <cmath>

namespace ImageScaling {

int ScaledSide(int scale, int side)
{
    // The program's own order: the scale as a fraction first, then times the side.
    return Fncts::Round(scale / 10000.0 * side);
}

int FitScale(int points, int factor, int side, int minimum, int maximum)
{
    // A side below 1 would divide by zero, so the minimum is returned instead.
    if (side < 1)
        return minimum;
    // The product is 64-bit, so it cannot overflow; for example, points 300, factor 2 and side
    // 1200 give 6,000,000 / 1200 = 5000, which is 50.00 %.
    const double fit = std::ceil(double(qint64(points) * factor * 10000) / side);
    return int(std::clamp(fit, double(minimum), double(maximum)));
}

void Slider::set(qint64 v)
{
    value = int(std::clamp<qint64>(v, minimum, maximum));
}

Outcome Scales(const Request &r)
{
    Slider w = r.width;
    Slider h = r.height;
    const int w0 = r.source.width();
    const int h0 = r.source.height();
    Outcome out;
    out.bothFits = r.fitWidth && r.fitHeight;

    // The height fit is tested first, so asking for both fits gives a height fit.
    if (r.fitHeight) {
        h.set(FitScale(r.canvas.height(), r.factor, h0, h.minimum, h.maximum));
        if (r.proportional)
            w.set(h.value);
    } else if (r.fitWidth) {
        w.set(FitScale(r.canvas.width(), r.factor, w0, w.minimum, w.maximum));
        if (r.proportional)
            h.set(w.value);
    } else if (r.proportional) {
        h.set(w.value);
    }

    int newW = ScaledSide(w.value, w0);
    int newH = ScaledSide(h.value, h0);
    // A side too long takes the largest scale that fits; in proportional mode
    // the other side follows it.
    auto cap = [&](Slider &s, int &side, int source, Slider &other, int &otherSide, int otherSource) {
        if (side <= MaxImageSide)
            return;
        // Floor keeps the side at or under the cap; for example, a source of 40000 gives 8191, and
        // ScaledSide then gives 32764.
        s.set(qint64(std::floor(double(MaxImageSide) / source * 10000)));
        side = ScaledSide(s.value, source);
        if (r.proportional) {
            other.set(s.value);
            otherSide = ScaledSide(other.value, otherSource);
        }
        out.capped = true;
    };
    cap(w, newW, w0, h, newH, h0);
    // The height is capped second, so in proportional mode it can lower the width again.
    cap(h, newH, h0, w, newW, w0);
    out.width = w.value;
    out.height = h.value;
    out.size = QSize(newW, newH);
    return out;
}

QString ScaleText(int value, const QLocale &locale)
{
    // Whole hundredths: exact, whatever the value.
    const qint64 v = value;
    // The magnitude is taken in 64 bits, so negating the lowest int does not overflow.
    const qint64 a = v < 0 ? -v : v;
    QString text = QString::number(a / 100) + locale.decimalPoint()
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0')) + QStringLiteral(" %");
    if (v < 0)
        text.prepend(locale.negativeSign());
    return text;
}

FitButtonMode FitButtonModeFor(bool shift, bool option)
{
    if (shift)
        return FitButtonMode::FullScale;
    if (option)
        return FitButtonMode::LastValue;
    return FitButtonMode::Fit;
}

int ArrowStep(bool option, bool control, bool shift)
{
    if (option)
        return 1;
    if (control)
        return 10;
    if (shift)
        return 1000;
    return 100;
}

int ArrowUp(int value, int step, int maximum)
{
    return int(std::min<qint64>(qint64(value) + step, maximum));
}

int ArrowDown(int value, int step, int minimum)
{
    return int(std::max<qint64>(qint64(value) - step, minimum));
}

} // namespace ImageScaling
