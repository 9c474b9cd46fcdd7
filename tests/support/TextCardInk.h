#pragma once

#include <QColor>
#include <QImage>
#include <QList>

// Reads the ink of a rendered card: where it differs from the blank card.
namespace TextCardInk {

struct Band
{
    int first = -1;
    int last = -1;
};

// Total change of the red, green and blue values per pixel row (or column).
QList<qint64> PerRow(const QImage &card, const QImage &blank);
QList<qint64> PerColumn(const QImage &card, const QImage &blank);
int FirstInked(const QList<qint64> &ink);
int LastInked(const QList<qint64> &ink);
// Runs of inked rows separated by clean ones.
QList<Band> Bands(const QList<qint64> &ink);
qint64 Sum(const QList<qint64> &ink, Band band);
// The average colour of the pixels that differ from the blank card.
QColor AverageInk(const QImage &card, const QImage &blank);

} // namespace TextCardInk
