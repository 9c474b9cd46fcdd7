#pragma once

#include "util/Platform.h"

#include <QImage>
#include <QList>

// A picture with several scale representations (scale 1, scale 2 …).
struct MultiResPicture
{
    QList<QImage> representations;
};

// The pictures and sounds shipped with the application. Each accessor opens its
// resource on first use and keeps it for the rest of the run; null / nullopt when
// it can't be found.
const QImage *CarteCadre();
const MultiResPicture *CarteBlanche();
const MultiResPicture *CarteSon();
const QImage *IconApp_128();
const QImage *DevToolLogo_Lm();
const QImage *DevToolLogo_Dm();

const Platform::Sound *Bip();
const Platform::Sound *Msg();
const Platform::Sound *Silence();

namespace Fncts {
// The representation at place index in order of increasing pixel width (clamped).
QImage GetPctDeSetImg(const MultiResPicture &picture, int index);
} // namespace Fncts
