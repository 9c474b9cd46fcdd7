#include "util/AppResources.h"

#include <QPainter>

#include <algorithm>

// Placeholder pictures until the shipped resources exist.
namespace {

QImage blankCard(int scale)
{
    QImage img(100 * scale, 142 * scale, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    img.setDotsPerMeterX(scale == 1 ? 2835 : 5669);
    img.setDotsPerMeterY(scale == 1 ? 2835 : 5669);
    return img;
}

} // namespace

const QImage *CarteCadre() { return nullptr; }

const MultiResPicture *CarteBlanche()
{
    static const MultiResPicture pic { { blankCard(1), blankCard(2) } };
    return &pic;
}

const MultiResPicture *CarteSon() { return nullptr; }
const QImage *IconApp_128() { return nullptr; }
const QImage *DevToolLogo_Lm() { return nullptr; }
const QImage *DevToolLogo_Dm() { return nullptr; }
const Platform::Sound *Bip() { return nullptr; }
const Platform::Sound *Msg() { return nullptr; }
const Platform::Sound *Silence() { return nullptr; }

namespace Fncts {

QImage GetPctDeSetImg(const MultiResPicture &picture, int index)
{
    if (picture.representations.isEmpty())
        return QImage();
    QList<QImage> sorted = picture.representations;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QImage &a, const QImage &b) { return a.width() < b.width(); });
    index = std::clamp(index, 0, int(sorted.size()) - 1);
    return sorted.at(index);
}

} // namespace Fncts
