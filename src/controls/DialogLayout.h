#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <functional>

class QCheckBox;
class QDialog;
class QPushButton;
class QWidget;
class TextLabel;

// What the program's dialogs share in laying out their controls: the pinned caption
// font of the main window, fixed places with their locks, the controls made,
// named and placed in one call, and plain colours.
namespace DialogLayout {

// The edges a control is locked to.
inline constexpr Qt::Edges LT = Qt::LeftEdge | Qt::TopEdge;
inline constexpr Qt::Edges LB = Qt::LeftEdge | Qt::BottomEdge;
inline constexpr Qt::Edges RB = Qt::RightEdge | Qt::BottomEdge;
inline constexpr Qt::Edges TR = Qt::TopEdge | Qt::RightEdge;
inline constexpr Qt::Edges LTR = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
inline constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// Pixel size of the main window's caption font and of the shell dialogs' (a
// control may set its own).
inline constexpr int CaptionPixels = 12;

// The frame of a shell dialog: its name and title, a title bar without close,
// minimise or zoom button, the caption font, a size the user can't change.
void SetUpFrame(QDialog *dialog, const char *name, const QString &title, const QSize &size);

// The main window's caption face at pixelSize (0: the window's own size).
QFont CaptionFont(int pixelSize = 0, bool bold = false);

// The font window's controls inherit, at points (a dialog that keeps the
// desktop's face).
QFont PointFont(const QWidget *window, int points);

// Puts the control at rect (window points) locked to those edges.
void Place(QWidget *control, const QRect &rect, Qt::Edges locks);

// control named name and placed at rect with those locks.
template <class Control>
Control *Placed(Control *control, const char *name, const QRect &rect, Qt::Edges locks)
{
    control->setObjectName(QString::fromLatin1(name));
    Place(control, rect, locks);
    return control;
}

// What Return does to a button.
enum class ButtonRole {
    Plain,   // nothing, whichever control has the focus
    Default, // presses it, whichever control has the focus
};

// A push button with its caption at rect.
QPushButton *MakeButton(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                        const QString &caption, ButtonRole role = ButtonRole::Plain);

// A check box with its caption at rect, unchecked.
QCheckBox *MakeCheckBox(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                        const QString &caption);

// A one-line label of plain text at rect, in the window's text colour (black in
// the light appearance; it stays readable in the dark one).
TextLabel *MakeLabel(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                     Qt::Alignment alignment, const QString &text);
// The same label in its own font.
TextLabel *MakeLabel(QWidget *window, const char *name, const QRect &rect, Qt::Edges locks,
                     Qt::Alignment alignment, const QString &text, const QFont &font);

// The colour of a label's or a text area's text.
void SetTextColour(QWidget *control, const QColor &colour);

// The window's appearance is dark: its background is darker than mid grey.
bool IsDarkMode(const QWidget *widget);

// A release at (x, y) in control coordinates counts as inside the control, both
// far edges included.
bool ReleaseInside(const QWidget *control, int x, int y);

// Runs a handler of a dialog: a failure is told to the user and the event ends
// normally.
void RunGuarded(const char *handler, const std::function<void()> &f);

} // namespace DialogLayout
