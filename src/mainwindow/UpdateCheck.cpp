/*
 * Sends the version-file request, stores each answer or error as text in Fncts::TexteVerMaJ and
 * evaluates it from the action timer. Both connection events overwrite that text and arm the timer
 * once. TimerAction calls Evaluate, which asks for a retry a second later while the menus are
 * held. Otherwise Evaluate holds the menus itself while showOutcome shows the result, silently
 * except for a new version until Fncts::AlertVerAjour is set.
 */
#include "mainwindow/UpdateCheck.h"

#include "app/App.h"
#include "controls/ActionTimer.h"
#include "controls/UrlConnection.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_UpdateCheck.h"

namespace {

using Outcome = Fncts::VerMaJ::Outcome;

// Holds the menus for the evaluation, whatever way it ends.
class MenusHeld
{
public:
    // Setting the flag back in the destructor frees the menus even when showOutcome throws.
    MenusHeld() { Fncts::DrapMenu = false; }
    ~MenusHeld() { Fncts::DrapMenu = true; }
    MenusHeld(const MenusHeld &) = delete;
    MenusHeld &operator=(const MenusHeld &) = delete;
};

qint16 box(const QString &message, const QString &explanation, const QString &action, const QString &cancel,
           const QString &alternate, qint16 icon, Fncts::BoxKeys keys)
{
    return Fncts::MyDialogBox(message, explanation, action, cancel, alternate, icon, nullptr, false, keys);
}

} // namespace

UpdateCheck::UpdateCheck(UrlConnection *connection, ActionTimer *timer, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_timer(timer)
{
    m_connection->setFollowsRedirects(false);
    m_connection->setMaxContentBytes(Fncts::VerMaJMaxBytes);
}

void UpdateCheck::Send(const QUrl &base)
{
    // An absolute path replaces the base's own path, so only its scheme, host and port are kept.
    m_connection->send(QStringLiteral("Get"), base.resolved(QUrl(VersionFilePath)), TimeoutSeconds);
}

void UpdateCheck::ContentReceived(const QString &url, const QByteArray &content)
{
    Fncts::TexteVerMaJ = Fncts::TexteVerMaJReponse(url, content);
    Arm();
}

void UpdateCheck::Error(int number, const QString &message)
{
    Fncts::TexteVerMaJ = Fncts::TexteVerMaJErreur(number, message);
    Arm();
}

void UpdateCheck::Arm()
{
    // Fires once at the period TimerAction last left: 1 ms after an evaluation, RetryMilliseconds
    // while retrying.
    m_timer->setRunMode(ActionTimer::RunMode::Single);
}

void UpdateCheck::TimerAction()
{
    // A text that came while the outcome was shown waits its turn too.
    if (Evaluate() || !Fncts::TexteVerMaJ.isEmpty()) {
        if (m_timer->period() != RetryMilliseconds)
            m_timer->setPeriod(RetryMilliseconds);
        m_timer->setRunMode(ActionTimer::RunMode::Single);
    } else if (m_timer->period() != 1) {
        m_timer->setPeriod(1);
        m_timer->setRunMode(ActionTimer::RunMode::Off);
    }
}

bool UpdateCheck::Evaluate()
{
    // Menus held by a dialog or a long operation: a retry is asked and the text is left alone.
    if (!Fncts::DrapMenu)
        return true;
    // A copy, because another answer can arrive and replace Fncts::TexteVerMaJ while the boxes
    // below are open.
    const QString taken = Fncts::TexteVerMaJ;
    {
        MenusHeld held;
        showOutcome(Fncts::VrfVerMaJ(taken, App::Version()), Fncts::AlertVerAjour);
    }
    // From now on every outcome is shown, not only a new version.
    Fncts::AlertVerAjour = true;
    // A newer text that came during the boxes stays, and TimerAction schedules its own evaluation.
    if (Fncts::TexteVerMaJ == taken)
        Fncts::TexteVerMaJ.clear();
    return false;
}

void UpdateCheck::showOutcome(const Fncts::VerMaJ &result, bool everyOutcome)
{
    // Silent mode shows only a new version; the Error, NotVersionText and UpToDate boxes are
    // skipped.
    if (!everyOutcome && result.outcome != Outcome::OtherVersion)
        return;
    const QString impossible = Localisation::Txt_Ver_MaJ_impo();
    switch (result.outcome) {
    case Outcome::Error:
        Fncts::BeepNbT(1);
        box(impossible, QStringLiteral("Server Error ") + result.errorText, Localisation::Btn_Ok(), QString(),
            QString(), 1, Fncts::SafeAnswer::Action);
        return;
    case Outcome::NotVersionText:
        Fncts::BeepNbT(1);
        box(impossible, QString(), Localisation::Btn_Ok(), QString(), QString(), 1, Fncts::SafeAnswer::Action);
        return;
    case Outcome::UpToDate:
        // Escape dismisses as "Ok" does, never opening the history page.
        if (box(Localisation::Txt_Ver_a_jour(), result.versionLine, Localisation::Btn_Ok(),
                Localisation::Btn_Historic(), QString(), 0, Fncts::SafeAnswer::Action)
            == Fncts::DialogBoxCancel)
            CurrentPlatform().openUrl(result.historyUrl);
        return;
    case Outcome::OtherVersion:
        break;
    }
    if (!everyOutcome)
        Fncts::BeepNbT(1);
    // Buttons: the site as action, close as cancel, the history as alternate.
    const qint16 answer = box(Localisation::Txt_Ver_Nouv(), result.versionLine + QLatin1Char('\n') + result.notes,
                              Localisation::Btn_SiteWeb(), Localisation::Btn_Fermer(), Localisation::Btn_Historic(),
                              0, Fncts::ActionByDefault(Fncts::SafeAnswer::Cancel));
    if (answer == Fncts::DialogBoxAlternate) {
        CurrentPlatform().openUrl(result.historyUrl);
    } else if (answer == Fncts::DialogBoxAction) {
        // The file's address is opened only when it is a plain https address.
        if (result.siteUrl.isEmpty())
            Fncts::BeepNbT(1);
        else
            CurrentPlatform().openUrl(result.siteUrl);
    }
}
