/*
 * Helpers that dialogs use to build themselves: a fixed-size frame with the caption font, labels
 * placed with edge locks, text colour, a dark-mode test and a release-inside test. Each works only
 * on the widget passed in and keeps no state.
 */
#include "app/DialogLayout.h"

#include "controls/ControlArea.h"
#include "controls/TextLabel.h"
#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QWidget>

#include <exception>

namespace DialogLayout {

void SetUpFrame(QDialog *dialog, const char *name, const QString &title, const QSize &size)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    // With CustomizeWindowHint and only the title hint, the title bar has no close, minimise or
    // maximise buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFont(CaptionFont());
    dialog->setFixedSize(size);
}

QFont CaptionFont(int pixelSize, bool bold)
{
    QFont f = QApplication::font();
    f.setFamilies({ QStringLiteral("DejaVu Sans") });
    // A pixel size of zero or less falls back to WinMain::CaptionPixels.
    f.setPixelSize(pixelSize > 0 ? pixelSize : WinMain::CaptionPixels);
    f.setBold(bold);
    return f;
}

void Place(QWidget *control, const QRect &rect, Qt::Edges locks)
{
    control->setGeometry(rect);
    Controls::SetLocks(control, locks);
}

TextLabel *MakeLabel(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                     Qt::Alignment alignment, const QString &text)
{
    auto *label = new TextLabel(window);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(text);
    // Vertical centring is always added to the horizontal alignment the caller gives.
    label->setAlignment(alignment | Qt::AlignVCenter);
    Place(label, rect, locks);
    return label;
}

void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    control->setPalette(p);
}

bool IsDarkMode(const QWidget *widget)
{
    // Qt lightness runs from 0 to 255, so a window colour below the midpoint counts as dark.
    return widget->palette().color(QPalette::Window).lightness() < 128;
}

bool ReleaseInside(const QWidget *control, int x, int y)
{
    // The bounds are inclusive, so x equal to width(), one past the last pixel column, still
    // counts as inside.
    return x >= 0 && x <= control->width() && y >= 0 && y <= control->height();
}

void RunGuarded(const char *handler, const std::function<void()> &f)
{
    WinMainDetail::Guarded(handler, f);
}

} // namespace DialogLayout
