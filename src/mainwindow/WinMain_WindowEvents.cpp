// The main window's own keyboard, mouse and activation events, and its blocking
// labels.

#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"

#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "platform/Platform.h"
#include "util/Fncts.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <utility>

namespace {

const QString TabKey = QStringLiteral("\t");

// The character a key event types, Tab for Tab and Shift+Tab alike.
QString typedKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return TabKey;
    return event->text();
}

} // namespace

bool WinMain::Event_KeyDown(const QString &key)
{
    // The keys held now, not the one typed: holding a stop key stops a rotation or
    // a removal, any key pressed without one clears an earlier stop.
    Fncts::ArretUrg = Fncts::KbStopKeyHeld();
    return key != TabKey;
}

bool WinMain::Event_MouseDown(int, int)
{
    return true;
}

void WinMain::Event_MouseUp(int x, int y)
{
    // A click on the window's background gives the keyboard back to its sink.
    if (Fncts::DrapMenu && x > 0 && x < m_area->width() && y > 0 && y < m_area->height())
        CanvFocus()->setFocus();
}

void WinMain::Event_Activated()
{
    Fncts::CmLabBlockUI(2, this);
    Fncts::WrkArrSegButBugF(this);
}

void WinMain::LabBlockUI_Opening(QLabel *)
{
    Fncts::LabBlockUI_Opening(this, QColor(255, 0, 0));
}

void WinMain::keyPressEvent(QKeyEvent *event)
{
    // Keys the focused control did not take come up to the window; a modifier
    // pressed alone is no key.
    if (Fncts::IsModifierKey(event->key())) {
        event->ignore();
        return;
    }
    const bool taken = dispatchOr("Event_KeyDown", false, [&] { return Event_KeyDown(typedKey(event)); });
    event->setAccepted(taken);
}

bool WinMain::focusNextPrevChild(bool next)
{
    // Tab moves the focus before any key handler sees it: the window's key
    // handler has it first, and passes it on. Qt also moves the focus when a
    // focused control is disabled; no key is typed then, and none is held.
    if (CurrentPlatform().isKeyHeld(Qt::Key_Tab))
        dispatchOr("Event_KeyDown", false, [&] { return Event_KeyDown(TabKey); });
    return QWidget::focusNextPrevChild(next);
}

void WinMain::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = m_area->mapFrom(this, event->position().toPoint());
    m_mousePressTaken = dispatchOr("Event_MouseDown", false, [&] { return Event_MouseDown(at.x(), at.y()); });
    event->setAccepted(m_mousePressTaken);
}

void WinMain::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release of a press the window took (a control disabled by its own
    // press lets its release come up here).
    if (!std::exchange(m_mousePressTaken, false)) {
        event->ignore();
        return;
    }
    const QPoint at = m_area->mapFrom(this, event->position().toPoint());
    dispatch("Event_MouseUp", [&] { Event_MouseUp(at.x(), at.y()); });
}

bool WinMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        dispatch("Event_Activated", [&] { Event_Activated(); });
    return QWidget::event(event);
}
