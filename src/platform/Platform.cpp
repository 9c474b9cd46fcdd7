#include "platform/Platform.h"

#include "platform/RealPlatform.h"

namespace {
Platform *g_installed = nullptr;
}

Platform &platform()
{
    if (g_installed)
        return *g_installed;
    static RealPlatform real;
    return real;
}

void setPlatform(Platform *p)
{
    g_installed = p;
}
