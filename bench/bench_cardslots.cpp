// Time of showing a pair row of two 1664 x 1200 PNG cards in the main window's
// slots, next to the time Qt's image reader alone takes to decode the same two
// files; and the time of loading a 6000 x 4000 JPEG photo into card 1's slot, next
// to the reader alone. Aim: the pair row within 1.5 times the reader.
#include "BenchAim.h"
#include "BenchDialogs.h"
#include "BenchEditor.h"
#include "BenchPhoto.h"
#include "BenchRun.h"
#include "BenchTiming.h"

#include "app/App.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>


namespace {

void writePicture(const QString &path, int width, int height, const QColor &colour, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    // Some detail, so that the file is not a trivially packed plane.
    for (int y = 0; y < height; y += 7)
        p.fillRect(QRect((y * 13) % width, y, width / 3, 3), QColor((y * 5) % 256, 90, 200 - (y % 150)));
    p.end();
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(5669);
    if (!image.save(path, format))
        qFatal("can't write %s", qPrintable(path));
}

QImage decode(const QString &path)
{
    QImageReader reader(path);
    return reader.read();
}

} // namespace

int main(int argc, char **argv)
{
    BenchEditor::UseOffscreen();
    QApplication app(argc, argv);
    BenchDialogs::FailFast nobodyThere;
    QTemporaryDir dir;
    const QString game = BenchEditor::MakeGame(dir.path(), QStringLiteral("Grand"));
    const QString card1 = game + QStringLiteral("/Cartes/Paysage-1.png");
    const QString card2 = game + QStringLiteral("/Cartes/Paysage-2.png");
    writePicture(card1, 1664, 1200, QColor(40, 120, 200), "PNG");
    writePicture(card2, 1664, 1200, QColor(200, 120, 40), "PNG");
    const QString photo = dir.path() + QStringLiteral("/photo.jpg");
    writePicture(photo, BenchPhoto::Size().width(), BenchPhoto::Size().height(), QColor(90, 160, 90), "JPEG");

    WinMain win;
    OpenCardSlotsWindow(win, QStringLiteral("Grand"));
    {
        Fncts::SettingControls setting; // selected, not shown
        win.PopupCartes()->setSelectedRowIndex(3);
    }
    // Unfit sizes: the alert would wait for an answer.
    auto showRow = [&] {
        win.DrapAlrtTaillImg = false;
        win.ChargeCartesAaff(true, QStringLiteral("Paysage"), 3);
    };

    // Once each first: the image plugins are loaded on first use.
    decode(card1);
    showRow();
    if (win.ImgCarte1.size() != QSize(1664, 1200) || win.ImgCarte2.size() != QSize(1664, 1200))
        qFatal("the pair row was not shown");

    const int runs = BenchRun::Pick(15, 2);
    const double reader = BenchTiming::MedianMs(runs, [&] {
        decode(card1);
        decode(card2);
    });
    const double row = BenchTiming::MedianMs(runs, showRow);

    const FolderItem photoItem(photo);
    const int photoRuns = BenchRun::Pick(5, 1);
    const double photoReader = BenchTiming::MedianMs(photoRuns, [&] { decode(photo); });
    QString size;
    const double photoLoad = BenchTiming::MedianMs(photoRuns, [&] { size = win.CreerCarte(QStringLiteral("C1"), photoItem, QStringLiteral(".jpg"), false); });
    if (win.ImgCarte1.size() != BenchPhoto::Size())
        qFatal("the photo was not loaded");

    QTextStream out(stdout);
    BenchAim::Aim aim(QStringLiteral("1.5x the reader for the pair row"));
    const auto ms = [](double t) { return QString::number(t, 'f', 1) + QStringLiteral(" ms"); };
    out << "pair row of two 1664 x 1200 PNG cards (median of " << runs << "):\n"
        << "  Qt's image reader alone, both files: " << ms(reader) << "\n"
        << "  WinMain.ChargeCartesAaff: " << ms(row) << ", " << aim.ratio(row / reader, 1.5, QStringLiteral("the reader"))
        << "\n"
        << BenchPhoto::SizeText() << " JPEG photo (median of " << photoRuns << "):\n"
        << "  Qt's image reader alone: " << ms(photoReader) << "\n"
        << "  WinMain.CreerCarte into card 1: " << ms(photoLoad) << " (" << QString::number(photoLoad / photoReader, 'f', 2)
        << " x the reader), size text " << size << "\n"
        << aim.verdict() << "\n";
    return 0;
}
