// One step of card 1's width slider over a 6000 x 4000 photo (a new scale, to the
// picture ready to paint), at 10 %, 100 % and 300 %, next to one smooth
// QPainter::drawImage of the same photo onto an 832 x 600 picture; on the
// background row's 832 x 600 canvas and on a 100 x 142 card. Also: the first step
// after the photo is loaded, to 10 % and to 40 % (the first a drag down from 100 %
// meets), drawn from the reductions of the photo made ahead since the load
// (median of three loads each), a step with the canvas painted, and the memory
// held after the steps at each scale. Aim: a step, the first after a load
// included, within 3 times the draw at every scale.
#include "BenchAim.h"
#include "BenchDialogs.h"
#include "BenchEditor.h"
#include "BenchPhoto.h"
#include "BenchRun.h"
#include "BenchTiming.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// The pause before the first step after a load: far shorter than a person takes
// to see the photo and reach for the slider.
constexpr int PauseMs = 100;

// Resident memory of the process, in megabytes.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096 / (1024.0 * 1024.0) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    BenchEditor::UseOffscreen();
    QApplication app(argc, argv);
    BenchDialogs::FailFast nobodyThere;
    QTemporaryDir dir;
    BenchEditor::MakeGame(dir.path(), QStringLiteral("Grand"));
    const QImage source = BenchPhoto::Photo();
    const QString photoPath = dir.path() + QStringLiteral("/photo.png");
    if (!source.save(photoPath, "PNG", 100))
        qFatal("can't write the photo");

    WinMain win;
    OpenCardSlotsWindow(win, QStringLiteral("Grand"));
    Fncts::DrapMenu = true;

    QImage target(832, 600, QImage::Format_ARGB32_Premultiplied);
    const int drawRuns = BenchRun::Pick(15, 3);
    const double draw = BenchTiming::MedianMs(drawRuns, [&] {
        QPainter g(&target);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRect(0, 0, 832, 600), source);
    });

    QTextStream out(stdout);
    const auto ms = [](double t) { return QString::number(t, 'f', 2) + QStringLiteral(" ms"); };
    const auto times = [&](double t) { return QString::number(t / draw, 'f', 2) + QStringLiteral(" x the draw"); };
    BenchAim::Aim aim(QStringLiteral("3x the draw for a step, the first after a load included"));
    out << BenchPhoto::SizeText() << " photo; one smooth QPainter::drawImage onto 832 x 600: " << ms(draw)
        << " (median of " << drawRuns << ")\n";

    const FolderItem photoItem(photoPath);
    const int stepRuns = BenchRun::Pick(31, 3);
    struct Canvas_
    {
        const char *name;
        int row;
        const char *slot;
    };
    for (const Canvas_ &c : { Canvas_ { "background row, 832 x 600 canvas", 1, "Fond" },
                              Canvas_ { "card row, 100 x 142 canvas", 3, "C1" } }) {
        {
            Fncts::SettingControls setting; // no row is loaded: the photo is
            win.PopupCartes()->setSelectedRowIndex(c.row);
        }
        win.ReDimCanv();
        QString size;
        const auto load = [&] {
            win.DrapSauverCart1 = win.DrapSauverCart2 = false;
            size = win.CreerCarte(QString::fromLatin1(c.slot), photoItem, QStringLiteral(".png"), false);
            if (win.ImgOrg1.size() != source.size())
                qFatal("the photo was not loaded");
            if (!win.ChBoxImgC1Prop()->isChecked())
                win.ChBoxImgC1Prop()->setChecked(true);
        };
        load();
        QSlider *slider = win.SliderWc1();
        out << c.name << " (" << win.CanvC1()->width() << " x " << win.CanvC1()->height() << " points, size text "
            << size << "), proportional:\n";
        // The first step after a load, to each scale, median of three loads: as a
        // person makes it, the loaded photo painted and a pause far shorter than
        // the reach for the slider behind (the time the levels are made ahead in),
        // judged; and as a script would, straight after the load, shown only.
        QImage painted(win.CanvC1()->size(), QImage::Format_ARGB32_Premultiplied);
        for (const int scale : { 1000, 4000 }) {
            for (const int pause : { 0, PauseMs }) {
                QList<double> firsts;
                for (int i = 0; i < BenchRun::Pick(3, 1); ++i) {
                    load();
                    if (pause > 0) {
                        win.CanvC1()->render(&painted);
                        QTest::qWait(pause);
                    }
                    QElapsedTimer first;
                    first.start();
                    slider->setValue(scale);
                    firsts << first.nsecsElapsed() / 1e6;
                }
                const double first = BenchTiming::Median(firsts);
                out << "  first step after the load, to " << scale / 100 << " %, ";
                if (pause > 0) {
                    out << "the photo shown and " << pause << " ms later: " << ms(first) << ", "
                        << aim.ratio(first / draw, 3, QStringLiteral("the draw")) << "\n";
                } else {
                    out << "at once (not judged): " << ms(first) << ", " << times(first) << "\n";
                }
            }
        }
        const double baseline = residentMb();
        for (const int scale : { 1000, 10000, 30000 }) {
            int v = scale;
            slider->setValue(v);
            // Each step is a new scale, one hundredth of a percent from the last.
            const double step = BenchTiming::MedianMs(stepRuns, [&] {
                v = v == scale ? scale + 1 : scale;
                slider->setValue(v);
            });
            QImage canvas(win.CanvC1()->size(), QImage::Format_ARGB32_Premultiplied);
            const double painted = BenchTiming::MedianMs(stepRuns, [&] {
                v = v == scale ? scale + 1 : scale;
                slider->setValue(v);
                win.CanvC1()->render(&canvas);
            });
            out << "  " << scale / 100 << " %: picture " << win.ImgCarte1.width() << " x " << win.ImgCarte1.height()
                << ", step " << ms(step) << ", " << aim.ratio(step / draw, 3, QStringLiteral("the draw")) << "; step and paint " << ms(painted) << " ("
                << times(painted) << "); memory " << QString::number(residentMb() - baseline, 'f', 1)
                << " MB above the loaded photo\n";
        }
    }
    out << aim.verdict() << "\n";
    return 0;
}
