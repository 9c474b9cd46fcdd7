// Closing the main window and quitting the program. Every way out passes the
// close guard: a quit of the application is turned into a close of the window by
// the quit timer, and the first close accepted saves the preferences and has the
// quit timer end the program.

#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"

#include "app/App.h"
#include "cards/UnsavedCardsQuestion.h"
#include "controls/ActionTimer.h"
#include "mainwindow/DeferredAction.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <functional>

namespace {

// Hands the application's quit requests (QEvent::Quit, whoever asks) to the main
// window before Qt closes any window: a refused quit is dropped.
class QuitRequests : public QObject
{
public:
    QuitRequests(std::function<bool()> refuse, QObject *parent)
        : QObject(parent)
        , m_refuse(std::move(refuse))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
            return false;
        if (!m_refuse())
            return false;
        event->ignore();
        return true;
    }

private:
    std::function<bool()> m_refuse;
};

} // namespace

bool WinMain::Event_CancelClosing(bool quitting)
{
    // A close was accepted: the program is ending, every window may go.
    if (App::DrapOkQuit) {
        if (!quitting)
            Fncts::DeveloperAlert(Fncts::AlertForm::Joined, QStringLiteral("The application should be quitting!"));
        Fncts::WAcrashWinClose(this);
        return false;
    }
    // A quit comes back as a close of the window, so that it passes the same checks.
    if (quitting) {
        TimerQuit()->setRunMode(ActionTimer::RunMode::Single);
        return true;
    }
    // A dialog, a long operation or a picture rotation is running.
    if (!Fncts::DrapMenu || DeferredAction::RotationUnderWay(App::ThrPt1)) {
        Fncts::BeepNbT(1);
        return true;
    }
    if ((DrapSauverCart1 || DrapSauverCart2) && !UnsavedCardsQuestion(this))
        return true;

    // Accepted: nothing runs any more until the quit timer ends the program.
    if (Fncts::AinitProg)
        App::PrefsSauver(*this);
    Fncts::AinitProg = false;
    App::DrapOkQuit = true;
    Fncts::DrapMenu = false;
    TimerQuit()->setRunMode(ActionTimer::RunMode::Single);
    return true;
}

bool WinMain::RefuseQuit()
{
    const bool refused = dispatchOr("Event_CancelClosing", true, [&] { return Event_CancelClosing(true); });
    if (!refused)
        m_quitAllowed = true;
    return refused;
}

void WinMain::RequestQuit()
{
    if (!RefuseQuit())
        QCoreApplication::quit();
}

void WinMain::closeEvent(QCloseEvent *event)
{
    // The closes Qt makes of every window for an allowed quit are part of it.
    const bool refused =
        dispatchOr("Event_CancelClosing", true, [&] { return Event_CancelClosing(m_quitAllowed); });
    event->setAccepted(!refused);
}

void WinMain::WatchQuitRequests()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(new QuitRequests([this] { return RefuseQuit(); }, this));
}

void WinMain::TimerQuit_Action(ActionTimer *)
{
    if (App::DrapOkQuit)
        QCoreApplication::quit();
    else
        close();
}
