#pragma once

#include <QList>

class QWidget;

// The control classes that decide how a window's controls are treated at its
// opening and by the focus repair.
namespace Fncts {

enum class ControlClass {
    Other,           // push buttons, check boxes, radio groups, pop-up menus, canvases …
    TextField,       // single line
    TextArea,        // multi-line
    Label,
    Slider,
    ProgressBar,
    UpDownArrows,
    SegmentedButton,
};

// Our own widgets that stand for a class Qt has no widget of (up/down arrows,
// segmented buttons) declare it here; Qt's widgets are recognised by their class.
// A widget that declares a class (Other too) counts as one control, its children
// as parts of it.
void SetControlClass(QWidget *control, ControlClass controlClass);
ControlClass ControlClassOf(const QWidget *control);

// The window's controls in their order (creation order, depth first through
// containers and group boxes); not the window itself, nor the inner parts of Qt's
// compound widgets or of widgets that declare their class, nor other windows.
QList<QWidget *> WindowControls(QWidget *window);

// A modifier key (Shift, Control, Meta, Alt, AltGr, Caps Lock): pressed alone it
// types nothing, and no handler takes it for a key.
bool IsModifierKey(int qtKey);

// Moves text fields and up/down arrows up by one point and sliders down by two,
// once, as the first step of a window's opening.
void DecPosCtrl(QWidget *window);

} // namespace Fncts
