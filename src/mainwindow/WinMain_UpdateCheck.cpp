// The update check's handlers: each hands its event to the window's UpdateCheck.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/UrlConnection.h"
#include "mainwindow/UpdateCheck.h"
#include "util/HandlerRun.h"

void WinMain::SendUpdateRequest()
{
    HandlerRun::Trace("SendUpdateRequest");
    m_updateCheck->Send(App::UpdateServer);
}

void WinMain::TimerVerMaJ_Action(ActionTimer *)
{
    m_updateCheck->TimerAction();
}

void WinMain::URLCnctVerMaJ_ContentReceived(UrlConnection *, const QString &url, int, const QByteArray &content)
{
    // The status is not looked at: an error page is no version text.
    m_updateCheck->ContentReceived(url, content);
}

void WinMain::URLCnctVerMaJ_Error(UrlConnection *control, const QString &error)
{
    m_updateCheck->Error(control->errorNumber(), error);
}
