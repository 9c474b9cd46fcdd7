#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>

// Card files made in code, at exact sizes and resolutions.
namespace CardFileFixtures {

// A picture of width x height pixels at dpi (72 or 144), in a Qt format ("PNG",
// "JPEG", "BMP", "TIFF", "GIF"): filled with colour, a black square in its top-left
// quarter so that a placement can be seen.
QByteArray Picture(int width, int height, int dpi = 72, const char *format = "PNG",
                   const QColor &colour = QColor(40, 120, 200));
// A one-page PDF of the given size in points, made by Qt's PDF writer, filled with colour.
QByteArray Pdf(const QSizeF &points, const QColor &colour = QColor(200, 60, 60));
// A picture of width x height pixels at dpi whose every pixel differs from every
// other (up to 4096 x 4096), so that a misplaced or shifted pixel shows.
QImage Detailed(int width, int height, int dpi = 72, QImage::Format format = QImage::Format_RGB32);
// The picture in a Qt format ("PNG", "JPEG", ...).
QByteArray Encoded(const QImage &image, const char *format = "PNG");
// A PICT picture made by ImageMagick.
QByteArray Pict(int width, int height, const QColor &colour = QColor(60, 160, 60));
// A WAV file of mono 8-bit samples.
QByteArray Wav(int samples = 64);
// A BMP header claiming width x height pixels, with no pixel data.
QByteArray BmpHeader(int width, int height);

// A whole game that loads without a remark: "Copyright.txt", "Fond.png" (832 x 600),
// "Dos.png" and 16 pairs, "Animal 01" a picture card 1 ("-1.png", orange) with a
// text card 2 ("Lion"), "Animal 02" to "Animal 16" ordered pairs of text cards.
QList<QPair<QString, QByteArray>> SixteenPairs();

// Writes each file (path relative to the game folder, bytes) into a new game folder.
bool MakeCardGame(const QString &gamesFolder, const QString &game, const QList<QPair<QString, QByteArray>> &files);

} // namespace CardFileFixtures
