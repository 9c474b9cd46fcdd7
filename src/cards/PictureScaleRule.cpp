/*
 * Computes a picture's pixels-per-point factor and its size in points as text; SizeText divides
 * pixels by a factor from FactorFor or FactorOfLabel, and IsFit judges the text it returns.
 */
#include "cards/PictureScaleRule.h"

#include "util/Round.h"

namespace PictureScaleRule {

int FactorFor(SlotCode code, const QSize &pixels, bool fromPopup, int popupFactor)
{
    if (fromPopup)
        return popupFactor;
    const QSize points = code == SlotCode::Fond ? BackgroundPoints : CardPoints;
    if (code == SlotCode::Fond || code == SlotCode::Dos || code == SlotCode::C1 || code == SlotCode::C2) {
        if (pixels == points)
            return 1;
        // Example: 200 x 284 pixels in slot C1 gives 2, while 200 x 142 matches neither size and
        // falls through to popupFactor.
        if (pixels == points * 2)
            return 2;
    }
    return popupFactor;
}

QString SizeText(const QSize &pixels, int factor)
{
    if (pixels.isEmpty() || factor < 1)
        return QStringLiteral("0x0");
    return QString::number(Fncts::Round(double(pixels.width()) / factor)) + QLatin1Char('x')
        + QString::number(Fncts::Round(double(pixels.height()) / factor));
}

bool IsFit(const QString &sizeText, int row)
{
    if (sizeText == QLatin1String("100x142") || sizeText == QLatin1String("0x0"))
        return true;
    return row == 1 && sizeText == QLatin1String("832x600");
}

int FactorOfLabel(const QString &label)
{
    if (label.size() < 2)
        return 0;
    // digitValue gives -1 for a non-digit, so "#?#" yields 0, and so does "@0x".
    const int digit = label.at(1).digitValue();
    return digit >= 1 ? digit : 0;
}

} // namespace PictureScaleRule
