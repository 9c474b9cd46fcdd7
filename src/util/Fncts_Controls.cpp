/*
 * Sorts a window's widgets into control classes and walks them: collectControls descends depth
 * first through plain containers only, stopping at Qt's compound widgets and at widgets that
 * declared a class through the dynamic property SetControlClass sets. ControlClassOf prefers a
 * declared class over recognition by Qt type. DecPosCtrl combines the two to nudge text fields,
 * up/down arrows and sliders vertically.
 */
#include "util/Fncts_Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QMenuBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

namespace Fncts {

namespace {

constexpr char kControlClassProperty[] = "vambrolithControlClass";

// A control's inner parts are not controls of the window: Qt's compound widgets and
// the widgets that declare their class are taken whole. Other widgets (plain
// containers, group boxes, pages of our own) hold controls of the window.
bool isContainer(const QWidget *w)
{
    // A declared class makes the widget a leaf even when it is a plain QWidget holding children.
    if (w->property(kControlClassProperty).isValid())
        return false;
    return !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QAbstractSpinBox *>(w)
        && !qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QAbstractScrollArea *>(w)
        && !qobject_cast<const QComboBox *>(w) && !qobject_cast<const QLineEdit *>(w)
        && !qobject_cast<const QLabel *>(w) && !qobject_cast<const QProgressBar *>(w)
        && !qobject_cast<const QTabBar *>(w) && !qobject_cast<const QMenuBar *>(w)
        && !qobject_cast<const QToolBar *>(w) && !qobject_cast<const QStatusBar *>(w);
}

void collectControls(QWidget *parent, QList<QWidget *> &out)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Separate top-level windows parented here, such as dialogs, are neither listed nor
        // searched.
        if (!w || w->isWindow())
            continue;
        // A parent is listed before its children, and children() keeps creation order, which gives
        // the depth-first order WindowControls promises.
        out.append(w);
        if (isContainer(w))
            collectControls(w, out);
    }
}

} // namespace

void SetControlClass(QWidget *control, ControlClass controlClass)
{
    control->setProperty(kControlClassProperty, static_cast<int>(controlClass));
}

ControlClass ControlClassOf(const QWidget *control)
{
    const QVariant declared = control->property(kControlClassProperty);
    // A declared class wins over the Qt type, so a QSlider subclass that declares Other is not
    // shifted by DecPosCtrl.
    if (declared.isValid())
        return static_cast<ControlClass>(declared.toInt());
    if (qobject_cast<const QLineEdit *>(control))
        return ControlClass::TextField;
    if (qobject_cast<const QTextEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control))
        return ControlClass::TextArea;
    if (qobject_cast<const QLabel *>(control))
        return ControlClass::Label;
    if (qobject_cast<const QSlider *>(control))
        return ControlClass::Slider;
    if (qobject_cast<const QProgressBar *>(control))
        return ControlClass::ProgressBar;
    // UpDownArrows and SegmentedButton are only ever reached by declaration; no Qt type maps to
    // them here.
    return ControlClass::Other;
}

QList<QWidget *> WindowControls(QWidget *window)
{
    QList<QWidget *> out;
    if (window)
        collectControls(window, out);
    return out;
}

void DecPosCtrl(QWidget *window)
{
    for (QWidget *control : WindowControls(window)) {
        int shift = 0;
        switch (ControlClassOf(control)) {
        case ControlClass::TextField:
        case ControlClass::UpDownArrows:
            shift = -1;
            break;
        case ControlClass::Slider:
            shift = 2;
            break;
        default:
            break;
        }
        // Nothing records that the shift was done, so each call moves the controls again.
        if (shift != 0)
            control->move(control->x(), control->y() + shift);
    }
}

bool IsModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace Fncts
