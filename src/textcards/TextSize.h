#pragma once

#include <QString>
#include <QStringView>

// How a text size written as text is read (the limits of a size are
// TextCardLayout's MinTextSize and MaxTextSize).
namespace TextSize {

// The leading decimal number of text (leading blanks, a sign, a fraction and an
// exponent allowed), or 0 when it starts with none.
double LeadingNumber(QStringView text);

// The whole number toward zero of value, held within the 16-bit range before it
// is narrowed (a huge number is the largest Int16, never a wrapped one).
qint16 ToInt16(double value);

} // namespace TextSize
