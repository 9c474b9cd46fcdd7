#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class ActionTimer;
class UrlConnection;
namespace Fncts {
struct VerMaJ;
}

// The update check, owned by the main window: it sends the request for the version
// file over the window's connection, stores what comes back in Fncts::TexteVerMaJ,
// and has the window's timer evaluate it once the menus are free (every second
// while a dialog or a long operation holds them), silently or not as
// Fncts::AlertVerAjour says.
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    // Where the version file lies on the update server.
    static inline const QString VersionFilePath = QStringLiteral("/Ostrel/NtVers/Vambrolith_V.txt");
    static constexpr int TimeoutSeconds = 10;
    static constexpr int RetryMilliseconds = 1000;

    UpdateCheck(UrlConnection *connection, ActionTimer *timer, QObject *parent);

    // GET of the version file on the server at base (one request: no redirect is
    // followed, the answer is cut off past its size limit, and TimeoutSeconds bounds
    // the whole request, not only a silence).
    void Send(const QUrl &base);
    // The connection's events: store the text, then start the timer once.
    void ContentReceived(const QString &url, const QByteArray &content);
    void Error(int number, const QString &message);
    // The timer's action: evaluates, or tries again a second later.
    void TimerAction();

    // Shows an outcome (beeps, message box) and opens the page the answer asks for.
    static void showOutcome(const Fncts::VerMaJ &result, bool everyOutcome);

private:
    // Evaluates the stored text unless the menus are held: True to try again later.
    bool Evaluate();
    void Arm();

    UrlConnection *m_connection;
    ActionTimer *m_timer;
};
