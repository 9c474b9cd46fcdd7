/*
 * Loads the program's bundled pictures and sounds from a resource root (":/resources" unless
 * SetRoot changes it) on first request and keeps them in one static Caches. A picture that fails
 * to load is not cached and is tried again on the next call, while a sound is tried only once.
 * Multi-resolution pictures join a base file and an "@2x" file, each tagged with its resolution.
 * ResetCaches empties everything, so a changed root takes effect.
 */
#include "util/AppResources.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <memory>

namespace {

// 72 and 144 dots per inch given per meter: 72 / 0.0254 ≈ 2835 and 144 / 0.0254 ≈ 5669.
constexpr int kDotsPerMeter72 = 2835;
constexpr int kDotsPerMeter144 = 5669;

struct SoundCache
{
    std::unique_ptr<Platform::Sound> permaSound;
    // Set even when loading fails, so a missing or invalid file is not read again.
    bool loaded = false;
};

struct Caches
{
    std::unique_ptr<QImage> cadre, icon, logoLm, logoDm;
    std::unique_ptr<MultiResPicture> blanche, son;
    SoundCache bip, msg, silence;
};

Caches &caches()
{
    static Caches c;
    return c;
}

QString &rootOverride()
{
    static QString folder;
    return folder;
}

QString resourceRoot()
{
    return rootOverride().isEmpty() ? QStringLiteral(":/resources") : rootOverride();
}

QImage readPicture(const QString &fileName)
{
    QImageReader reader(resourceRoot() + QStringLiteral("/pictures/") + fileName);
    QImage img = reader.read();
    // The reader gives "@2x" files a ratio of 2; callers count pixels, and the
    // scale is carried by the resolution instead.
    if (!img.isNull())
        img.setDevicePixelRatio(1.0);
    return img;
}

const QImage *picture(std::unique_ptr<QImage> &pic, const QString &name)
{
    if (pic)
        return pic.get();
    QImage img = readPicture(name + QStringLiteral(".png"));
    // Nothing is stored here, so a later call tries the file again.
    if (img.isNull())
        return nullptr;
    pic = std::make_unique<QImage>(std::move(img));
    return pic.get();
}

const MultiResPicture *multiResPicture(std::unique_ptr<MultiResPicture> &pic, const QString &name)
{
    if (pic)
        return pic.get();
    MultiResPicture found;
    const struct { const char *suffix; int dotsPerMeter; } scales[] = {
        { "", kDotsPerMeter72 },
        { "@2x", kDotsPerMeter144 },
    };
    // The base file comes first, then "@2x"; either may be missing, and the result is null only
    // when both are.
    for (const auto &scale : scales) {
        QImage img = readPicture(name + QLatin1String(scale.suffix) + QStringLiteral(".png"));
        if (img.isNull())
            continue;
        img.setDotsPerMeterX(scale.dotsPerMeter);
        img.setDotsPerMeterY(scale.dotsPerMeter);
        found.representations.append(img);
    }
    if (found.representations.isEmpty())
        return nullptr;
    pic = std::make_unique<MultiResPicture>(std::move(found));
    return pic.get();
}

bool looksLikeWav(const QByteArray &bytes)
{
    // Needs 12 bytes: "RIFF" at offset 0 and "WAVE" at offsets 8 to 11.
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

Platform::Sound *sound(SoundCache &cache, const QString &name)
{
    if (!cache.loaded) {
        cache.loaded = true;
        QFile file(resourceRoot() + QStringLiteral("/sounds/") + name + QStringLiteral(".wav"));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (looksLikeWav(bytes))
                cache.permaSound = std::make_unique<Platform::Sound>(Platform::Sound { name, bytes, QStringLiteral(".wav") });
        }
    }
    return cache.permaSound.get();
}

} // namespace

const QImage *CarteCadre() { return picture(caches().cadre, QStringLiteral("CarteCadre")); }
const MultiResPicture *CarteBlanche() { return multiResPicture(caches().blanche, QStringLiteral("CarteBlanche")); }
const MultiResPicture *CarteSon() { return multiResPicture(caches().son, QStringLiteral("CarteSon")); }
const QImage *IconApp_128() { return picture(caches().icon, QStringLiteral("IconApp_128")); }
const QImage *DevToolLogo_Lm() { return picture(caches().logoLm, QStringLiteral("DevToolLogo_Lm")); }
const QImage *DevToolLogo_Dm() { return picture(caches().logoDm, QStringLiteral("DevToolLogo_Dm")); }

Platform::Sound *Bip() { return sound(caches().bip, QStringLiteral("Bip")); }
Platform::Sound *Msg() { return sound(caches().msg, QStringLiteral("Msg")); }
Platform::Sound *Silence() { return sound(caches().silence, QStringLiteral("Silence")); }

namespace Fncts {

QImage GetPctDeSetImg(const MultiResPicture &picture, int index)
{
    if (picture.representations.isEmpty())
        return QImage();
    QList<QImage> sorted = picture.representations;
    // Sorted by width, smallest first; the stable sort keeps the stored order when widths are
    // equal.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QImage &a, const QImage &b) { return a.width() < b.width(); });
    // An index out of range is clamped: with two images, -1 gives the smaller and 5 gives the
    // larger.
    index = std::clamp(index, 0, int(sorted.size()) - 1);
    return sorted.at(index);
}

} // namespace Fncts

namespace AppResources {

void SetRoot(const QString &folder)
{
    // An empty folder goes back to ":/resources". Anything already cached stays until ResetCaches
    // is called.
    rootOverride() = folder;
}

void ResetCaches()
{
    // Releases every cached picture and sound, so each is read again from the current root on its
    // next request.
    caches() = Caches();
}

} // namespace AppResources
