/*
 * Frames the program's modal windows: the constructor saves and clears DrapMenu, closeEvent and
 * done both pass through refuseClose, and restore undoes the constructor's change once, guarded by
 * m_restored so the destructor does not repeat it. DialogPlacement computes a position from plain
 * numbers; PlaceOverMainWindow feeds it the live geometries.
 */
#include "util/DialogCloseGuard.h"

#include "platform/Platform.h"
#include "util/Fncts.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCloseEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

DialogCloseGuard::DialogCloseGuard(QWidget *parent)
    : QDialog(parent)
    , m_drapMenuTemp(Fncts::DrapMenu)
{
    Fncts::DrapMenu = false;
    setModal(true);
}

DialogCloseGuard::~DialogCloseGuard()
{
    if (!m_restored) {
        m_restored = true;
        Fncts::DrapMenu = m_drapMenuTemp;
    }
}

void DialogCloseGuard::ShowModal()
{
    // Posted with a zero delay so the platform hears of the window from inside exec's event loop,
    // once the window is shown.
    QTimer::singleShot(0, this, [this] { CurrentPlatform().modalWindowShown(this); });
    exec();
}

void DialogCloseGuard::FermeFentr()
{
    // Clearing the flag first is what lets the close that follows pass refuseClose.
    m_drapMovableModal = false;
    close();
}

bool DialogCloseGuard::refuseClose()
{
    if (!m_drapMovableModal)
        return false;
    Fncts::BeepNbT(1);
    return true;
}

void DialogCloseGuard::restore()
{
    if (m_restored)
        return;
    // Set before WindowClosing, so a close started again from inside it returns at once.
    m_restored = true;
    WindowClosing();
    Fncts::DrapMenu = m_drapMenuTemp;
    Fncts::WAcrashWinClose(this);
}

void DialogCloseGuard::closeEvent(QCloseEvent *event)
{
    if (refuseClose()) {
        event->ignore();
        return;
    }
    restore();
    QDialog::closeEvent(event);
}

void DialogCloseGuard::done(int result)
{
    if (refuseClose())
        return;
    restore();
    QDialog::done(result);
}

void DialogCloseGuard::changeEvent(QEvent *event)
{
    if (m_blockLabelWhenActive && event->type() == QEvent::ActivationChange && isActiveWindow())
        Fncts::CmLabBlockUI(2, this);
    QDialog::changeEvent(event);
}

QPoint DialogPlacement(const QRect &mainWindow, int dialogWidth, int firstScreenWidth)
{
    // Example: main window left 100, width 800, dialog 400: x = 100 + 200 = 300; on a first screen
    // 600 wide the right bound 200 then moves it to 200.
    double x = mainWindow.left() + (mainWindow.width() - dialogWidth) / 2.0;
    x = std::max(0.0, x);
    if (firstScreenWidth > 0)
        x = std::min(x, double(firstScreenWidth - dialogWidth));
    return QPoint(int(std::trunc(x)), mainWindow.top() + 30);
}

void PlaceOverMainWindow(QWidget *dialog, const QWidget *mainWindow)
{
    if (!mainWindow)
        return;
    const QList<Platform::ScreenInfo> screens = CurrentPlatform().screens();
    const QPoint at = DialogPlacement(mainWindow->geometry(), dialog->width(),
                                      screens.isEmpty() ? 0 : screens.first().geometry.width());
    dialog->setGeometry(QRect(at, dialog->size()));
}
