#pragma once

#include "util/Platform.h"

// Stands in for Fncts::BeepNbT of the sounds module until that module is merged:
// count beeps, 10 ticks apart.
namespace Fncts::Pending {

inline void BeepNbT(qint16 count)
{
    for (qint16 i = 0; i < count; ++i) {
        if (i > 0)
            platform().waitTicks(10);
        platform().beep();
    }
}

} // namespace Fncts::Pending
