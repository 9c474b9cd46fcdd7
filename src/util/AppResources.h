#pragma once

#include "platform/Platform.h"

#include <QImage>
#include <QList>
#include <QString>

// A picture with several scale representations (scale 1, scale 2 …).
struct MultiResPicture
{
    QList<QImage> representations;
};

// The pictures and sounds shipped with the application (compiled-in resources under
// ":/resources/pictures" and ":/resources/sounds"). Each accessor opens its resource
// on first use and keeps it for the rest of the run, so every caller shares one
// object; null when it can't be found.
//
// Pictures: a picture that can't be found is not kept, so the next call tries again.
// CarteBlanche and CarteSon hold two representations, 100 x 142 pixels at 72 dpi and
// 200 x 284 pixels at 144 dpi, both with a device pixel ratio of 1.
const QImage *CarteCadre();
const MultiResPicture *CarteBlanche();
const MultiResPicture *CarteSon();
const QImage *IconApp_128();
const QImage *DevToolLogo_Lm();
const QImage *DevToolLogo_Dm();

// Sounds: opened once per run whatever the outcome; a missing or unreadable file
// stays null. Not const: the sound-volume setting is set on the shared object.
Platform::Sound *Bip();
Platform::Sound *Msg();
Platform::Sound *Silence();

namespace Fncts {
// The representation at place index in order of increasing pixel width (clamped);
// a null picture for a picture without representations.
QImage GetPctDeSetImg(const MultiResPicture &picture, int index);
} // namespace Fncts

namespace AppResources {
// Folder holding "pictures" and "sounds"; empty means the shipped resources.
// For tests, together with ResetCaches.
void SetRoot(const QString &folder);
// Forgets every opened resource; pointers handed out before become invalid.
void ResetCaches();
} // namespace AppResources
