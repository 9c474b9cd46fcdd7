/*
 * Lays out game folders for card list tests from short item strings. MakeGame reads the shape of
 * each item to make a folder, a symbolic link or a file, and contentOf gives a real picture to
 * files whose suffix names a picture format. CompleteGame and PairFiles build the item lists for a
 * full game and for a folder of picture pairs.
 */
#include "CardListFixtures.h"

#include "CardFileFixtures.h"
#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace CardListFixtures {

namespace {

// A picture file holds a picture of its row's size: an empty one would be a
// damaged card.
QByteArray contentOf(const QString &item)
{
    // Suffixes are matched lower-cased, so "P01-1.PNG" gets a PNG picture; any other suffix, such
    // as ".txt", yields an empty file.
    static const QMap<QString, const char *> formats { { "png", "PNG" },   { "jpg", "JPEG" }, { "jpeg", "JPEG" },
                                                       { "bmp", "BMP" },   { "tif", "TIFF" }, { "tiff", "TIFF" },
                                                       { "gif", "GIF" } };
    const QFileInfo info(item);
    const char *format = formats.value(info.suffix().toLower());
    if (!format)
        return QByteArray();
    // Encoded pictures are kept for the life of the process, one per format and kind, so a run
    // that makes many games encodes each only once.
    static QMap<QString, QByteArray> made;
    // The base name is compared regardless of folder or case, so "Cartes/fond.jpg" also gets the
    // 832 x 600 background size.
    const bool background = info.completeBaseName().compare(QLatin1String("Fond"), Qt::CaseInsensitive) == 0;
    const QString key = QString::fromLatin1(format) + (background ? QStringLiteral("/Fond") : QString());
    if (!made.contains(key))
        made.insert(key, background ? CardFileFixtures::Picture(832, 600, 72, format)
                                    : CardFileFixtures::Picture(100, 142, 72, format));
    return made.value(key);
}

} // namespace

bool MakeGame(const QString &gamesFolder, const QString &game, const QStringList &items)
{
    const QString root = gamesFolder + QLatin1Char('/') + game;
    if (!TestSupport::MakeFolder(root))
        return false;
    for (const QString &item : items) {
        const qsizetype arrow = item.indexOf(QStringLiteral("->"));
        bool ok;
        // The arrow is checked before the trailing slash, so "a/->b" makes a link named "a/"
        // pointing to b. The link's target is passed as written, not joined to root.
        if (arrow >= 0)
            ok = TestSupport::MakeLink(item.mid(arrow + 2), root + QLatin1Char('/') + item.left(arrow));
        else if (item.endsWith(QLatin1Char('/')))
            ok = TestSupport::MakeFolder(root + QLatin1Char('/') + item);
        else
            ok = TestSupport::WriteFile(root + QLatin1Char('/') + item, contentOf(item));
        if (!ok)
            return false;
    }
    return true;
}

QStringList CompleteGame()
{
    QStringList items { QStringLiteral("Copyright.txt"), QStringLiteral("Fond.png"), QStringLiteral("Dos.png") };
    for (int i = 1; i <= 16; ++i) {
        const QString p = QStringLiteral("Cartes/P%1").arg(i, 2, 10, QLatin1Char('0'));
        // With i = 3 the pair is "Cartes/P03-1.png" and "Cartes/P03-2.txt"; the text card stays an
        // empty file.
        items << p + QStringLiteral("-1.png") << p + QStringLiteral("-2.txt");
    }
    return items;
}

QStringList PairFiles(int count)
{
    // The folder item comes first, so "Cartes" exists even when count is 0.
    QStringList items { QStringLiteral("Cartes/") };
    for (int i = 1; i <= count; ++i) {
        const QString p = QStringLiteral("Cartes/P%1").arg(i, 2, 10, QLatin1Char('0'));
        items << p + QStringLiteral("-1.png") << p + QStringLiteral("-2.png");
    }
    return items;
}

} // namespace CardListFixtures
