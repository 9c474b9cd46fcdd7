// A quarter turn of a 6000 x 4000 photo on the rotation's worker thread (from the
// thread's start to its end, the new picture's memory included), next to
// Magick++ rotating the same pixels by 90 degrees in this process and to plain
// copies of the pixels: into a new picture (QImage::copy), into a new picture
// made where the turn gets its own, and into memory already in use (memcpy).
// Also the other turns and the two mirrors. Aim: faster than Magick++ and within 3
// times the copy into a new picture.
#include "BenchAim.h"
#include "BenchPhoto.h"
#include "BenchRun.h"
#include "BenchTiming.h"

#include "cards/ImageMagick.h"
#include "controls/WorkerThread.h"
#include "imaging/PictureMemory.h"
#include "imaging/PictureTurns.h"
#include "util/Fncts.h"

#include <Magick++.h>

#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

#include <cstring>
#include <vector>

namespace {

// The turn as the editor runs it: on the worker thread, stoppable, counting lines.
double workerMs(const QImage &source, int turn, int runs)
{
    WorkerThread thread;
    QImage turned;
    thread.onRun = [&](WorkerThread *) { turned = Fncts::PivotImg(source, turn, true); };
    const double ms = BenchTiming::MedianMs(runs, [&] {
        turned = QImage();
        thread.startWorker();
        thread.wait();
    });
    if (turned.isNull() || Fncts::FnctsPivImgNbre.load() != Fncts::PivotLines(source.size(), turn))
        QTextStream(stderr) << "the turn did not complete\n";
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ImageMagick::EnsureStarted();
    QTextStream out(stdout);
    const int runs = BenchRun::Pick(7, 1);
    const QImage source = BenchPhoto::Photo();
    out << "Quarter turn of a " << BenchPhoto::SizeText() << " picture (medians of " << runs << " runs)\n";

    const double worker = workerMs(source, Fncts::QuarterClockwise, runs);

    // Magick++ gets the same pixels; each run turns a fresh image, made outside the timing.
    double magick = 0;
    {
        QList<double> times;
        for (int i = 0; i < runs; ++i) {
            Magick::Image image(source.width(), source.height(), "BGRA", Magick::CharPixel, source.constBits());
            QElapsedTimer t;
            t.start();
            image.rotate(90);
            times.append(t.nsecsElapsed() / 1e6);
            if (int(image.columns()) != source.height() || int(image.rows()) != source.width())
                QTextStream(stderr) << "Magick++ turned to " << image.columns() << " x " << image.rows() << "\n";
        }
        magick = BenchTiming::Median(times);
    }

    QImage copied;
    const double copyNew = BenchTiming::MedianMs(runs, [&] {
        copied = QImage();
        copied = source.copy();
    });
    // The same copy into the kind of memory the turn's picture gets.
    const double copyPictureMemory = BenchTiming::MedianMs(runs, [&] {
        copied = QImage();
        copied = PictureMemory::NewPicture(source.size(), source.format());
        std::memcpy(copied.bits(), source.constBits(), std::size_t(source.sizeInBytes()));
    });
    std::vector<uchar> ready(std::size_t(source.sizeInBytes()));
    std::memset(ready.data(), 0, ready.size());
    const double copyReady = BenchTiming::MedianMs(runs, [&] {
        std::memcpy(ready.data(), source.constBits(), ready.size());
    });

    out << Qt::fixed;
    out.setRealNumberPrecision(1);
    out << "  worker thread, quarter turn:        " << worker << " ms\n";
    out << "  Magick++ rotate(90):                " << magick << " ms ("
        << MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource) << " threads, quantum depth "
        << MAGICKCORE_QUANTUM_DEPTH << ")\n";
    out << "  copy into a new picture:            " << copyNew << " ms\n";
    out << "  copy into a new picture's memory:   " << copyPictureMemory << " ms (PictureMemory::NewPicture)\n";
    out << "  copy into memory in use:            " << copyReady << " ms\n";
    out.setRealNumberPrecision(2);
    BenchAim::Aim aim(QStringLiteral("1x Magick++ and 3x the copy into a new picture"));
    out << "  worker / Magick++:                  " << aim.ratio(worker / magick, 1) << "\n";
    out << "  worker / copy into a new picture:   " << aim.ratio(worker / copyNew, 3) << "\n";
    out << "  worker / copy into the same memory: " << worker / copyPictureMemory << "\n";
    out << "  worker / copy into memory in use:   " << worker / copyReady << "\n";
    out.setRealNumberPrecision(1);

    out << "Other turns on the worker thread and the mirrors (main thread)\n";
    out << "  quarter turn counter-clockwise:     " << workerMs(source, Fncts::QuarterCounterClockwise, runs)
        << " ms\n";
    out << "  half turn:                          " << workerMs(source, Fncts::HalfTurn, runs) << " ms\n";
    QImage flipped;
    out << "  mirror left to right:               " << BenchTiming::MedianMs(runs, [&] {
        flipped = QImage();
        flipped = Fncts::FlipImg(source, false);
    }) << " ms\n";
    out << "  mirror top to bottom:               " << BenchTiming::MedianMs(runs, [&] {
        flipped = QImage();
        flipped = Fncts::FlipImg(source, true);
    }) << " ms\n";
    out << aim.verdict() << "\n";
    return 0;
}
