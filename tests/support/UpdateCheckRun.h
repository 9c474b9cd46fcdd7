#pragma once

#include "Sandbox.h"

#include <QStringList>
#include <QUrl>

#include <memory>

class WinMain;

// The main window's update check run against a server of the test's: the request
// sent, the answer evaluated, and what the user was shown.
class UpdateCheckRun
{
public:
    enum class Shown { Nothing, Error, NotVersionText, UpToDate, OtherVersion };

    UpdateCheckRun();
    ~UpdateCheckRun();

    Sandbox sb;
    std::unique_ptr<WinMain> w;
    QStringList trace;

    // Sends the check to the server at base, in the loud (every outcome) or the
    // silent mode, and waits until its evaluation has run. False on a timeout.
    bool run(const QUrl &base, bool everyOutcome, int timeoutMs = 5000);
    // Evaluations run so far.
    int evaluations() const;
    // What the one message box shown (if any) was, checked against the outcome's
    // texts, icon and buttons; "" when it matches, else what differs.
    QString checkShown(Shown expected, int beeps) const;
};
