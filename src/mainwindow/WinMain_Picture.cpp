// The card canvases and picture editing of card 1.

#include "mainwindow/WinMain.h"

#include "cards/PictureScaleRule.h"
#include "controls/Canvas.h"
#include "util/Fncts.h"
#include "util/Round.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>

namespace {

// The canvas colour, then the card's picture centred on its ImageCentre at one
// point per factor pixels. The backdrop, the frame and the blank card of the text
// edit mode come with the full painting of the canvases.
void paintCard(QPainter &g, const QSize &canvas, const QColor &background, const QString &type,
               const QImage &picture, int centreX, int centreY, const QString &dpiLabel)
{
    g.fillRect(QRect(QPoint(0, 0), canvas), background);
    const int d = PictureScaleRule::factorOfLabel(dpiLabel);
    if (type.isEmpty() || picture.isNull() || d < 1)
        return;
    const int w = picture.width();
    const int h = picture.height();
    const QRect target(centreX - Fncts::Round(w / (2.0 * d)), centreY - Fncts::Round(h / (2.0 * d)),
                       Fncts::Round(double(w) / d), Fncts::Round(double(h) / d));
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(target, picture);
}

} // namespace

void WinMain::CanvC1_Paint(Canvas *control, QPainter &g, const QRect &)
{
    paintCard(g, control->size(), CoulFondCanv, TypCart1, ImgCarte1, Canv1X, Canv1Y, LabDpi1()->text());
}

void WinMain::CanvC2_Paint(Canvas *control, QPainter &g, const QRect &)
{
    paintCard(g, control->size(), CoulFondCanv, TypCart2, ImgCarte2, Canv2X, Canv2Y, LabDpi2()->text());
}

void WinMain::CentrImg(bool horizontal, bool vertical)
{
    if (horizontal)
        Canv1X = qint16(Fncts::Round(CanvC1()->width() / 2.0));
    if (vertical)
        Canv1Y = qint16(Fncts::Round(CanvC1()->height() / 2.0));
}

void WinMain::FaireImgEch(bool, bool)
{
    // While the program sets the sliders it only learns their values, from which a
    // later proportional change tells which slider moved. Rebuilding card 1's
    // picture from the sliders comes with picture scaling.
    if (!Fncts::AinitProg) {
        m_MemSlidWc1 = SliderWc1()->value();
        m_MemSlidHc1 = SliderHc1()->value();
    }
}
