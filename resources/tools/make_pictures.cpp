// Draws the pictures shipped with the program into the folder given as argument.
// Everything is drawn here from shapes and the DejaVu font; no artwork is copied.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// 72 dpi is 72 / 0.0254 = 2834.6 dots per metre, rounded to 2835; 144 dpi gives 5669.
constexpr int kDotsPerMeter72 = 2835;
constexpr int kDotsPerMeter144 = 5669;

// main sets the folder before any save; any failed write clears the flag, which becomes the exit
// status.
QString g_folder;
bool g_ok = true;

// Scale 2 tags the image as 144 dpi and any other scale as 72, so a 200-pixel @2x picture and its
// 100-pixel twin measure the same in points.
QImage canvas(int w, int h, int scale)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const int dpm = scale == 2 ? kDotsPerMeter144 : kDotsPerMeter72;
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

void save(const QImage &img, const QString &name)
{
    const QString path = QDir(g_folder).filePath(name);
    QImageWriter writer(path, "png");
    writer.setQuality(0); // for PNG: smallest file, same pixels
    // On failure the error is printed and remembered, and the other pictures are still written.
    if (!writer.write(img.convertToFormat(QImage::Format_ARGB32))) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        g_ok = false;
    }
}

void antialias(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The card outline shared by the card pictures: 100 x 142 points, rounded corners.
QPainterPath cardPath(qreal w, qreal h, qreal inset, qreal radius)
{
    QPainterPath path;
    // The inset is taken from every side: with an inset of 0.5 and a 1-wide pen at scale 1, the
    // stroke runs from the image edge to 1 point in.
    path.addRoundedRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset), radius, radius);
    return path;
}

// White, opaque, with a faint edge: text cards are drawn on it one to one.
QImage blankCard(int scale)
{
    // 100 x 142 pixels at scale 1, 200 x 284 at scale 2.
    const int w = 100 * scale, h = 142 * scale;
    QImage img = canvas(w, h, scale);
    // The white fill covers the transparent fill from canvas, so the card is fully opaque.
    img.fill(Qt::white);
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(QColor(0xD4, 0xD4, 0xD4), 1.0 * scale));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cardPath(w, h, 0.5 * scale, 5.0 * scale));
    return img;
}

// A frame stretched over a card canvas: transparent inside, darker round edge.
QImage cardFrame()
{
    // Drawn only at double size, 200 x 284, the size of blankCard(2).
    const int scale = 2, w = 200, h = 284;
    QImage img = canvas(w, h, scale);
    QPainter p(&img);
    antialias(p);
    // Outside the round corners the canvas shows through as white.
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, w, h));
    // Taking the rounded card from the full rectangle leaves just the four corner pieces.
    outside = outside.subtracted(cardPath(w, h, 0, 10));
    p.fillPath(outside, Qt::white);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x55, 0x5B, 0x63), 3.0));
    // A 3-wide pen at inset 1.5 meets the image edge; the translucent white line further in gives
    // a light inner rim.
    p.drawPath(cardPath(w, h, 1.5, 9));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawPath(cardPath(w, h, 4.0, 7));
    return img;
}

void drawSpeaker(QPainter &p, QPointF c, qreal u, const QColor &colour)
{
    // u is the size unit: the speaker is about 10 u wide.
    QPainterPath body;
    // The box runs from -5u to -3.2u and is 3.2u tall; the cone flares from there to -0.6u and 8u
    // tall.
    body.moveTo(c.x() - 5.0 * u, c.y() - 1.6 * u);
    body.lineTo(c.x() - 3.2 * u, c.y() - 1.6 * u);
    body.lineTo(c.x() - 0.6 * u, c.y() - 4.0 * u);
    body.lineTo(c.x() - 0.6 * u, c.y() + 4.0 * u);
    body.lineTo(c.x() - 3.2 * u, c.y() + 1.6 * u);
    body.lineTo(c.x() - 5.0 * u, c.y() + 1.6 * u);
    body.closeSubpath();
    p.setPen(QPen(colour, 0.5 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 0.75 * u, Qt::SolidLine, Qt::RoundCap));
    // Three arcs of radius 1.6u, 3.2u and 4.8u around a point 0.4u right of c; drawArc takes
    // sixteenths of a degree, so each spans 90 degrees from -45 to +45, on the right.
    for (int i = 1; i <= 3; ++i) {
        const qreal r = 1.6 * u * i;
        p.drawArc(QRectF(c.x() + 0.4 * u - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// Stands for a sound card: a pale blue card with a speaker.
QImage soundCard(int scale)
{
    const int w = 100 * scale, h = 142 * scale;
    QImage img = canvas(w, h, scale);
    img.fill(Qt::white);
    QPainter p(&img);
    antialias(p);
    const QPainterPath card = cardPath(w, h, 0.5 * scale, 5.0 * scale);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xEE, 0xF6, 0xFA));
    g.setColorAt(1, QColor(0xCC, 0xE3, 0xEE));
    p.fillPath(card, g);
    p.setPen(QPen(QColor(0xA8, 0xC4, 0xD2), 1.0 * scale));
    p.drawPath(card);
    // With u = 4.4 the speaker spans about 10u, some 45 of the card's 100 points.
    drawSpeaker(p, QPointF(w * 0.47, h * 0.5), 4.4 * scale, QColor(0x2C, 0x5D, 0x74));
    return img;
}

void drawCard(QPainter &p, const QRectF &r, const QColor &fill, const QColor &edge)
{
    QPainterPath path;
    // Corner radius 9% of the width: 5.22 for the 58-wide card of the icon.
    path.addRoundedRect(r, r.width() * 0.09, r.width() * 0.09);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(fill);
    p.drawPath(path);
}

void drawSun(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    p.setPen(QPen(colour, r * 0.22, Qt::SolidLine, Qt::RoundCap));
    // Eight rays 45 degrees apart, each from 1.35r to 1.85r off the centre; save and restore undo
    // each ray's translate and rotate.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0);
        p.drawLine(QPointF(0, -r * 1.35), QPointF(0, -r * 1.85));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
}

// Two fanned cards showing the same sign (a pair) and a pencil (the editor).
QImage appIcon()
{
    QImage img = canvas(128, 128, 1);
    QPainter p(&img);
    antialias(p);
    // The card is centred on the origin, so each rotate below turns it about its own centre once
    // translate has placed it.
    const QRectF card(-29, -41, 58, 82);
    const QColor edge(0x4A, 0x50, 0x58);
    const QColor sun(0xF0, 0x8A, 0x24);

    p.save();
    p.translate(45, 60);
    p.rotate(-13);
    drawCard(p, card, Qt::white, edge);
    drawSun(p, QPointF(0, 0), 10, sun);
    p.restore();

    p.save();
    p.translate(83, 58);
    p.rotate(11);
    drawCard(p, card, Qt::white, edge);
    drawSun(p, QPointF(0, 0), 10, sun);
    p.restore();

    // Pencil across the lower right corner.
    p.save();
    // The pencil is laid along the x axis, tip at negative x, then placed and turned 45 degrees as
    // a whole.
    p.translate(96, 99);
    p.rotate(-45);
    QPainterPath body;
    body.addRoundedRect(QRectF(-22, -5, 34, 10), 2, 2);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x12), 1.2));
    p.setBrush(QColor(0xF7, 0xC9, 0x48));
    p.drawPath(body);
    p.setBrush(QColor(0xE0, 0x7B, 0x8C));
    // The pink band covers x 12 to 19, past the body's end at 12, on the side away from the tip.
    p.drawRoundedRect(QRectF(12, -5, 7, 10), 2, 2);
    QPainterPath tip;
    tip.moveTo(-22, -5);
    tip.lineTo(-31, 0);
    tip.lineTo(-22, 5);
    tip.closeSubpath();
    p.setBrush(QColor(0xF2, 0xDF, 0xB8));
    p.drawPath(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x33, 0x33));
    QPainterPath lead;
    // The lead is a smaller triangle with the same point at (-31, 0), filled with no outline.
    lead.moveTo(-27.5, -1.9);
    lead.lineTo(-31, 0);
    lead.lineTo(-27.5, 1.9);
    lead.closeSubpath();
    p.drawPath(lead);
    p.restore();
    return img;
}

// A plain wordmark of the tool chain, in the program's own font.
QImage toolWordmark(const QString &family, const QColor &text, const QColor &accent)
{
    // Drawn unscaled into the About window's 148 x 22 logo canvas, from its left.
    QImage img = canvas(148, 22, 1);
    QPainter p(&img);
    antialias(p);
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(16);
    p.setFont(font);
    const QString left = QStringLiteral("C++");
    const QString dot = QStringLiteral(" \u00B7 ");
    const QString right = QStringLiteral("Qt");
    const QFontMetricsF fm(font);
    qreal x = 1;
    // The baseline that centres the ascent-to-descent box in 22 pixels: an ascent of 15 and
    // descent of 4 give y = 16.5.
    const qreal y = (img.height() + fm.ascent() - fm.descent()) / 2.0;
    p.setPen(text);
    p.drawText(QPointF(x, y), left);
    // Each piece moves x by its advance, so the three coloured pieces read as one line.
    x += fm.horizontalAdvance(left);
    p.setPen(accent);
    p.drawText(QPointF(x, y), dot);
    x += fm.horizontalAdvance(dot);
    p.setPen(text);
    p.drawText(QPointF(x, y), right);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);

    QString family = QStringLiteral("DejaVu Sans");
    // The bold face is loaded from a fixed path; if that fails, the family name stays as set and
    // QFont picks the nearest font installed.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        family = QFontDatabase::applicationFontFamilies(id).first();

    // Card pictures come in pairs, the @2x file drawn at twice the pixels and tagged 144 dpi.
    save(blankCard(1), QStringLiteral("CarteBlanche.png"));
    save(blankCard(2), QStringLiteral("CarteBlanche@2x.png"));
    save(soundCard(1), QStringLiteral("CarteSon.png"));
    save(soundCard(2), QStringLiteral("CarteSon@2x.png"));
    save(cardFrame(), QStringLiteral("CarteCadre.png"));
    save(appIcon(), QStringLiteral("IconApp_128.png"));
    save(toolWordmark(family, QColor(0x26, 0x2A, 0x30), QColor(0x3C, 0x8D, 0x4F)), QStringLiteral("DevToolLogo_Lm.png"));
    save(toolWordmark(family, QColor(0xEC, 0xEE, 0xF0), QColor(0x7F, 0xD3, 0x8F)), QStringLiteral("DevToolLogo_Dm.png"));
    // 1 if any picture could not be written, 2 for a missing folder argument.
    return g_ok ? 0 : 1;
}
