/*
 * Hands out the installed platform, or a lazily built RealPlatform when none is installed.
 */
#include "platform/Platform.h"

#include "platform/RealPlatform.h"

namespace {
Platform *g_installed = nullptr;
}

Platform &CurrentPlatform()
{
    if (g_installed)
        return *g_installed;
    static RealPlatform real;
    return real;
}

void SetPlatform(Platform *p)
{
    g_installed = p;
}
