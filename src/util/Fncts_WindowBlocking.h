#pragma once

#include <QColor>
#include <QLabel>
#include <QList>

class QWidget;

// While a message box or file dialog is a sheet of one window, every other window
// of the program is covered by its blocking label "LabBlockUI1".
namespace Fncts {

// An element of a window's blocking label set "LabBlockUI": a label placed at a
// fixed spot that can be locked to the window's edges (a cover locked on all four
// sides follows the window when it is resized).
class BlockLabel : public QLabel
{
    Q_OBJECT
public:
    // Element 0 as every window has it designed: 16 x 16 at the top-left corner,
    // locked left and top, "UI" centred, opaque, hidden.
    BlockLabel(QWidget *window, int setIndex);

    int SetIndex() const { return m_setIndex; }

    bool LockLeft = true;
    bool LockTop = true;
    bool LockRight = false;
    bool LockBottom = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_setIndex;
};

// The elements of the window's blocking label set, by index (null when missing).
BlockLabel *LabBlockUIElement(QWidget *window, int setIndex);

// What every window does when its blocking label set opens (once, from the
// window's opening): makes element 0 when the window has none yet, then element 1
// (its cover), and registers both with CmLabBlockUI mode 0. An element 2 is an
// impossible state and gets a developer alert. textColour tints "UI".
void LabBlockUI_Opening(QWidget *window, const QColor &textColour = QColor());

// Mode 0: sets up label 1 of the window from label 0. Mode 1: remembers the window
// that carries the sheet (null forgets it). Mode 2: the window was activated; while
// a sheet is up on another window, brings that window forward, with one beep when
// more than 12 ticks passed since the previous call. Every window calls mode 2 from
// its activation. True when no sheet window is remembered afterwards.
bool CmLabBlockUI(qint16 mode, QWidget *window, QLabel *label0 = nullptr, QLabel *label1 = nullptr);

// With on, covers every other visible window for a sheet on window: True when the
// window is visible and was remembered, False (and nothing done) otherwise. Without,
// uncovers them all and forgets the window; always False.
bool CtrlDsFenetrDiag(QWidget *window, bool on);

// Gives the keyboard focus back after a sheet: to the control that had it, or to
// the window itself when none had it or a segmented button had it.
void WrkArrSegButBugF(QWidget *window);

// The program's open windows (not Qt's own dialogs, menus or tool tips), in the
// order of the application's window list.
QList<QWidget *> OpenWindows();

// Raises a developer alert naming every open window that is not allowed.
void CtrlFenetrOuv(const QList<QWidget *> &allowed);

// Every window calls it with itself when it is allowed to close. Does nothing.
void WAcrashWinClose(QWidget *window);

} // namespace Fncts
