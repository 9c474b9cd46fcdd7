#pragma once

#include <cmath>

namespace Fncts {

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3): the one
// rounding rule of the program wherever a value is rounded.
inline int Round(double value)
{
    return static_cast<int>(std::round(value));
}

} // namespace Fncts
