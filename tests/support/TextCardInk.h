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
QList<qint64> perRow(const QImage &card, const QImage &blank);
QList<qint64> perColumn(const QImage &card, const QImage &blank);
int firstInked(const QList<qint64> &ink);
int lastInked(const QList<qint64> &ink);
// Runs of inked rows separated by clean ones.
QList<Band> bands(const QList<qint64> &ink);
qint64 sum(const QList<qint64> &ink, Band band);
// The average colour of the pixels that differ from the blank card.
QColor averageInk(const QImage &card, const QImage &blank);

} // namespace TextCardInk
