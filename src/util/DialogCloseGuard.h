#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

// The frame of the program's modal windows: from its opening the window keeps the
// menus off (DrapMenu cleared, its former value kept in DrapMenuTemp) and refuses,
// with one beep, every close other than its own close path FermeFentr. The allowed
// close puts DrapMenu back and calls WAcrashWinClose. A window destroyed without
// that close puts DrapMenu back too.
class DialogCloseGuard : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCloseGuard(QWidget *parent = nullptr);
    ~DialogCloseGuard() override;

    // Runs the window's modal loop and returns once it has closed; the seam hears
    // when the window is on screen and waits for the user.
    void ShowModal();

    // The window's own close path.
    void FermeFentr();

    bool DrapMovableModal() const { return m_drapMovableModal; }
    bool DrapMenuTemp() const { return m_drapMenuTemp; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape and reject() come here without a close event.
    void done(int result) override;
    // Extra work of a window's allowed close, before DrapMenu is put back.
    virtual void WindowClosing() {}
    // From now on the window's blocking label shows its state 2 each time the
    // window becomes active.
    void ShowBlockLabelWhenActive() { m_blockLabelWhenActive = true; }
    void changeEvent(QEvent *event) override;

private:
    bool refuseClose();
    void restore();

    bool m_drapMovableModal = true;
    bool m_drapMenuTemp = false;
    bool m_restored = false;
    bool m_blockLabelWhenActive = false;
};

// Where a dialog of that width goes over the main window (its left, top and
// width): 30 points below the main window's top, centred on it across, kept
// right of the screen's left edge and then, last, left of the right edge of a
// first screen firstScreenWidth wide (0: no screen known, no bound).
QPoint DialogPlacement(const QRect &mainWindow, int dialogWidth, int firstScreenWidth);

// Puts dialog over mainWindow (none: leaves it where it is) by DialogPlacement,
// on the first screen. Both rectangles are the windows' contents, their frames
// left out, so that every dialog lands alike whatever the frames.
void PlaceOverMainWindow(QWidget *dialog, const QWidget *mainWindow);
