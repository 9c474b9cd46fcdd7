/*
 * Drives one update check against a given server and judges what it showed. run() sets the alert
 * mode and server, sends the request and waits for the timer handler; checkShown() compares the
 * seam's recorded boxes and beeps with each expected outcome, returning the differences joined by
 * "; ".
 */
#include "UpdateCheckRun.h"

#include "app/App.h"
#include "mainwindow/WinMain.h"
#include "util/Fncts.h"
#include "util/HandlerRun.h"

#include <QTest>

UpdateCheckRun::UpdateCheckRun()
    : w(std::make_unique<WinMain>())
{
    HandlerRun::TraceLog = &trace;
    Fncts::DrapMenu = true;
}

UpdateCheckRun::~UpdateCheckRun()
{
    HandlerRun::TraceLog = nullptr;
    // Tracing stops before the window is destroyed, so nothing it runs on teardown is added to
    // trace.
    w.reset();
}

int UpdateCheckRun::evaluations() const
{
    return int(trace.count(QStringLiteral("TimerVerMaJ_Action")));
}

bool UpdateCheckRun::run(const QUrl &base, bool everyOutcome, int timeoutMs)
{
    Fncts::AlertVerAjour = everyOutcome;
    App::UpdateServer = base;
    // Counting from the current total lets run be called again on the same object.
    const int before = evaluations();
    w->SendUpdateRequest();
    // Both must hold: the handler has run since the request and TexteVerMaJ is empty again; false
    // means the timeout passed.
    return QTest::qWaitFor([&] { return evaluations() > before && Fncts::TexteVerMaJ.isEmpty(); }, timeoutMs);
}

QString UpdateCheckRun::checkShown(Shown expected, int beeps) const
{
    const ScriptedPlatform &seam = sb.seam;
    const QList<ScriptedPlatform::Event> boxes = seam.eventsOf(QStringLiteral("messageBox"));
    QStringList differences;
    // The beep count is checked for every outcome, Nothing included.
    if (seam.count(QStringLiteral("beep")) != beeps)
        differences << QStringLiteral("beeps: %1").arg(seam.count(QStringLiteral("beep")));
    if (expected == Shown::Nothing) {
        if (!boxes.isEmpty())
            differences << QStringLiteral("a box: ") + boxes.first().box.message;
        return differences.join(QStringLiteral("; "));
    }
    // Any other outcome needs exactly one box; with another count only the count is reported.
    if (boxes.size() != 1)
        return QStringLiteral("boxes: %1").arg(boxes.size());
    const Platform::MessageBoxRequest &b = boxes.first().box;
    const QString impossible = QStringLiteral("Impossible de vérifier les mises à jour pour le moment, veuillez "
                                              "vérifier votre connexion internet ou réessayer plus tard.");
    struct Want
    {
        QString message, action, cancel, alternate;
        Platform::IconKind icon = Platform::IconKind::None;
    };
    Want want;
    switch (expected) {
    case Shown::Error:
    case Shown::NotVersionText:
        // Error and NotVersionText expect the same box; only the explanation checks below tell
        // them apart.
        want = { impossible, "Ok", "", "", Platform::IconKind::Caution };
        break;
    case Shown::UpToDate:
        want = { "Cette version est à jour.", "Ok", "Historique", "", Platform::IconKind::Note };
        break;
    case Shown::OtherVersion:
        want = { "Une nouvelle mise à jour est disponible.", "Site Web", "Fermer", "Historique",
                 Platform::IconKind::Note };
        break;
    case Shown::Nothing:
        break;
    }
    if (b.message != want.message)
        differences << QStringLiteral("message: ") + b.message;
    if (b.actionCaption != want.action || b.cancelCaption != want.cancel || b.alternateCaption != want.alternate)
        differences << QStringLiteral("buttons: %1/%2/%3").arg(b.actionCaption, b.cancelCaption, b.alternateCaption);
    if (b.icon != want.icon)
        differences << QStringLiteral("icon: %1").arg(int(b.icon));
    if (b.window)
        differences << QStringLiteral("a sheet");
    // An explanation starting "Server Error " is required for Error and rejected otherwise;
    // NotVersionText must have no explanation at all.
    const bool errorExplained = b.explanation.startsWith(QLatin1String("Server Error "));
    if ((expected == Shown::Error) != errorExplained)
        differences << QStringLiteral("explanation: ") + b.explanation;
    if (expected == Shown::NotVersionText && !b.explanation.isEmpty())
        differences << QStringLiteral("explanation: ") + b.explanation;
    return differences.join(QStringLiteral("; "));
}
