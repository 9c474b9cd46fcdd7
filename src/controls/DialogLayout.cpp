/*
 * Helpers that give the program's dialogs a fixed frame and a shared caption font, and that make,
 * name, place and lock a control in one call. Place sets the geometry and stores the locks through
 * Controls::SetLocks, which FollowResize later reads. The other helpers set text colours, test the
 * palette and the hit area, and pass handlers on to HandlerRun.
 */
#include "controls/DialogLayout.h"

#include "controls/ControlArea.h"
#include "controls/TextLabel.h"
#include "util/HandlerRun.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace DialogLayout {

void SetUpFrame(QDialog *dialog, const char *name, const QString &title, const QSize &size)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    // CustomizeWindowHint with only the title hint keeps the title bar but drops its close,
    // minimise and maximise buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFont(CaptionFont());
    dialog->setFixedSize(size);
}

QFont CaptionFont(int pixelSize, bool bold)
{
    QFont f = QApplication::font();
    f.setFamilies({ QStringLiteral("DejaVu Sans") });
    // Any size of zero or less falls back to CaptionPixels, which is 12.
    f.setPixelSize(pixelSize > 0 ? pixelSize : CaptionPixels);
    f.setBold(bold);
    return f;
}

QFont PointFont(const QWidget *window, int points)
{
    QFont f = window->font();
    f.setPointSize(points);
    return f;
}

void Place(QWidget *control, const QRect &rect, Qt::Edges locks)
{
    control->setGeometry(rect);
    Controls::SetLocks(control, locks);
}

QPushButton *MakeButton(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                        const QString &caption, ButtonRole role)
{
    auto *button = Placed(new QPushButton(caption, window), name, rect, locks);
    // Return belongs to the default button whichever button has the focus.
    button->setAutoDefault(false);
    // Only the Default role makes a button the default. Auto-default is off on every button, so a
    // plain button with the focus does not take Return.
    button->setDefault(role == ButtonRole::Default);
    return button;
}

QCheckBox *MakeCheckBox(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                        const QString &caption)
{
    return Placed(new QCheckBox(caption, window), name, rect, locks);
}

TextLabel *MakeLabel(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                     Qt::Alignment alignment, const QString &text)
{
    auto *label = Placed(new TextLabel(window), name, rect, locks);
    label->setText(text);
    // Vertical centring is always added, so callers give only the horizontal alignment.
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

TextLabel *MakeLabel(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                     Qt::Alignment alignment, const QString &text, const QFont &font)
{
    TextLabel *label = MakeLabel(window, name, rect, locks, alignment, text);
    // The font is set after the first overload has built the label, so it replaces the font
    // inherited from the window.
    label->setFont(font);
    return label;
}

void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    // Both roles are set because labels draw with WindowText and text areas draw with Text.
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    control->setPalette(p);
}

bool IsDarkMode(const QWidget *widget)
{
    // QColor lightness runs from 0 to 255, so a window colour with lightness 127 or less counts as
    // dark.
    return widget->palette().color(QPalette::Window).lightness() < 128;
}

bool ReleaseInside(const QWidget *control, int x, int y)
{
    // The far edges count as inside: on a control 80 wide, x = 80 is inside and x = 81 is not.
    return x >= 0 && x <= control->width() && y >= 0 && y <= control->height();
}

void RunGuarded(const char *handler, const std::function<void()> &f)
{
    HandlerRun::Guarded(handler, f);
}

} // namespace DialogLayout
