#pragma once

#include "cards/CardSlotCodes.h"

#include <QSize>
#include <QString>

// How many pixels a card picture has per card point (1 or 2), and its size in
// points. A card is 100 x 142 points and the background 832 x 600; a picture is
// stored at scale 1 (72 dpi) or 2 (144 dpi).
namespace PictureScaleRule {

inline constexpr QSize CardPoints { 100, 142 };
inline constexpr QSize BackgroundPoints { 832, 600 };

// The scale factor of a picture of pixels loaded into the slot. With fromPopup the
// factor chosen in the scale pop-up (popupFactor); otherwise the background row
// takes 1 for 832 x 600 and 2 for 1664 x 1200, the back and the pair cards 1 for
// 100 x 142 and 2 for 200 x 284 (both sides must match), and any other size
// popupFactor.
int FactorFor(SlotCode code, const QSize &pixels, bool fromPopup, int popupFactor);

// "W" + "x" + "H" in points: each pixel side divided by factor and rounded as the
// program rounds (halves away from zero); "0x0" for an empty size.
QString SizeText(const QSize &pixels, int factor);

// Whether a loaded slot's size text needs no adjusting: "100x142", "0x0" (no
// picture), and on the background row (1) also "832x600".
bool IsFit(const QString &sizeText, int row);

// The factor a DpiLabel ("@1x", "@2x") or a scale row names by its second
// character; 0 when that is no digit from 1 up ("#?#", "").
int FactorOfLabel(const QString &label);

} // namespace PictureScaleRule
