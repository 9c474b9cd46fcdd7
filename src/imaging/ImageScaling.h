#pragma once

#include <QLocale>
#include <QSize>
#include <QString>

// Card 1's scales: an ImageScaleValue is a scale in hundredths of a percent
// (10000 is 100 %), one for the width and one for the height, held by two sliders.
// These are the numbers behind FaireImgEch and the scale tools, over plain values.
namespace ImageScaling {

inline constexpr int FullScale = 10000;
// The longest side, in pixels, of a scaled card picture.
inline constexpr int MaxImageSide = 32767;

// A side of side pixels at scale: Round(scale / 10000 x side), halves away from zero.
int ScaledSide(int scale, int side);

// The scale that fits side pixels to points canvas points at factor pixels a
// point: Ceiling(points x factor x 10000 / side), held within minimum..maximum.
int FitScale(int points, int factor, int side, int minimum, int maximum);

// A slider's value and bounds; a value set outside them is held at the nearer one.
struct Slider
{
    int value = FullScale;
    int minimum = 1;
    int maximum = 50000;

    void set(qint64 v);
};

struct Request
{
    QSize source;       // the unscaled picture, pixels
    int factor = 1;     // pixels per canvas point (the DpiLabel's digit); 0 when unknown
    QSize canvas;       // card 1's canvas, points
    Slider width;
    Slider height;
    bool fitWidth = false;
    bool fitHeight = false;
    bool proportional = false;
};

struct Outcome
{
    int width = FullScale;  // the sliders' values afterwards
    int height = FullScale;
    QSize size;             // the scaled picture; a side below 1 means no picture
    bool capped = false;    // a side was held at MaxImageSide: one beep
    bool bothFits = false;  // both fits asked (a caller's error): done as a height fit
};

// The scales and size FaireImgEch ends with: the fit (the height first), the
// proportional coupling, then the MaxImageSide cap of the width, then the height.
Outcome Scales(const Request &request);

// The text beside a slider: its value / 100 with two decimals in the locale's
// form, no group separator, then " %" ("100.00 %", "100,00 %", "0.01 %").
QString ScaleText(int value, const QLocale &locale = QLocale());

// What a fit button does for the keys held (Shift first, then Option).
enum class FitButtonMode { FullScale, LastValue, Fit };
FitButtonMode FitButtonModeFor(bool shift, bool option);

// The step of a scale arrow for the keys held: Option 1, Control 10, Shift 1000,
// else 100 (the first that holds wins).
int ArrowStep(bool option, bool control, bool shift);
// A slider's value after its up or down arrow, held within its bounds.
int ArrowUp(int value, int step, int maximum);
int ArrowDown(int value, int step, int minimum);

} // namespace ImageScaling
