#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// Text forms of the utility module: colour and Boolean texts, the parts of a
// localised text around its "¿%" marks, and labels for controls that take "&".
namespace Fncts {

// Colour texts count alpha as transparency (0 opaque, 255 fully transparent),
// the reverse of QColor's alpha. These two are the only place that converts.
int ColTransp(const QColor &colour);
QColor ColDeTransp(int red, int green, int blue, int transparency);

// "&cRRGGBBAA", upper-case digits, AA the transparency.
QString ColConvEcrire(const QColor &colour);
// Reads a colour text ("&c" and eight digits, letter case ignored). False, and the
// colour left as it was, for anything else.
bool ColConvLire(QColor &colour, const QString &text);
// Two upper-case hexadecimal digits for 0 to 255, "--" for any other value.
QString ColConvDecHex(qint64 value);
// The value of the last two hexadecimal digits of the text ("" counts as "00",
// one digit gets a "0" in front); -1 when one of them is no digit.
qint16 ColConvHexDec(const QString &text);

// The Boolean text of value: style 0 "True"/"False" (the only style written),
// 1 "1"/"0", 2 "Y"/"N", any other style "".
QString MyCstr(bool value, qint8 style);
// Reads a stored Boolean: True exactly when the text is "True", letter case ignored.
bool MyCbool(const QString &text);

// The mark where a value goes in a localised text.
inline constexpr char16_t TextPlaceholderMark[] = u"\u00bf%";

// Part n (from 1) of the text cut at its "¿%" marks. Outside 1 to the number of
// parts: a developer alert and "".
QString FracTexte(const QString &text, qint16 n);
// The text with values in place of its "¿%" marks, in order: its parts from
// FracTexte with a value between each two. A text with fewer marks than values
// gets FracTexte's developer alert for each part it lacks.
QString FillMarks(const QString &text, const QStringList &values);

// Kinds of control of MenuLabEt; kind 2 is the game list.
inline constexpr qint16 MenuLabEtGameList = 2;
// toControl: every "&" doubled (kinds 0 to 3). Back from a control: "&&" becomes
// "&" for kinds 0, 1 and 3, kind 2 leaves the label as it is. Another kind: a
// developer alert and the label unchanged.
QString MenuLabEt(const QString &label, bool toControl, qint16 CeTypObj);

} // namespace Fncts
