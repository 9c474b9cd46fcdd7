// The update check against loopback servers: what each answer shows, beeps and
// opens, in the loud mode (the menu command) and the silent one (start-up); the
// wait while a dialog holds the menus; the menu command.

#include "LoopbackServer.h"
#include "UpdateCheckRun.h"

#include "app/App.h"
#include "app/App_Menus.h"
#include "app/App_UpdateCheck.h"
#include "app/MenuBar1.h"
#include "controls/ActionTimer.h"
#include "controls/UrlConnection.h"
#include "mainwindow/WinMain.h"
#include "platform/LoadableModule.h"
#include "util/Fncts.h"

#include <QAction>
#include <QTest>

using Shown = UpdateCheckRun::Shown;
// Lets the Shown enum travel through QTest's data columns and QFETCH, which carry values as
// QVariant; without it the Shown column in answers_data does not compile.
Q_DECLARE_METATYPE(Shown)

namespace {

// The first two lines of every version file the server sends: a title, then the site address that
// the Site Web button opens. The version line follows them.
const QByteArray Head = "Release Notes Vambrolith\nhttps://www.razodazida.com/Vambrolith.html\n";
// The same version as the running program, so the loud mode shows UpToDate.
const QByteArray UpToDate = Head + "v.1.2.2\n";
// A higher version with notes; the box shows each "-- " marker as a bullet on its own line, as
// buttons_data expects.
const QByteArray Newer = Head + "v.1.3.0\n-- Faster -- Safer\n";

} // namespace

// Each test builds its own LoopbackServer and UpdateCheckRun for each mode, so requests and box
// events never carry over from one run to the next.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    // Each row holds a raw HTTP answer built by LoopbackServer::http, whether it goes over TLS,
    // whether the loopback certificate is trusted, and the outcome that the loud mode shows.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("tls");
        // Read only with tls: the rows without TLS keep it false.
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<Shown>("shown");
        using S = LoopbackServer;
        // A local table keeps each case on one line; its fields follow the order of the columns
        // added above.
        const struct
        {
            const char *name;
            QByteArray answer;
            bool tls;
            bool trusted;
            Shown shown;
        } rows[] = {
            { "200, same version", S::http(200, "OK", UpToDate), false, false, Shown::UpToDate },
            { "200, newer version", S::http(200, "OK", Newer), false, false, Shown::OtherVersion },
            { "404 with a version text", S::http(404, "Not Found", Newer), false, false, Shown::OtherVersion },
            { "404 page", S::http(404, "Not Found", "<h1>Not Found</h1>"), false, false, Shown::NotVersionText },
            // The status is not looked at: a whole answer is judged by its body.
            { "400 page", S::http(400, "Bad Request", "<h1>Bad Request</h1>"), false, false, Shown::NotVersionText },
            { "400 with a version text", S::http(400, "Bad Request", Newer), false, false, Shown::OtherVersion },
            { "401 with a challenge", S::http(401, "Unauthorized", UpToDate, "WWW-Authenticate: Basic realm=\"v\"\r\n"),
              false, false, Shown::UpToDate },
            { "407 page", S::http(407, "Proxy Authentication Required", "<h1>Proxy</h1>"), false, false,
              Shown::NotVersionText },
            { "407 with a challenge", S::http(407, "Proxy Authentication Required", UpToDate,
                                              "Proxy-Authenticate: Basic realm=\"p\"\r\n"), false, false,
              Shown::UpToDate },
            { "418 with a version text", S::http(418, "I'm a teapot", Newer), false, false, Shown::OtherVersion },
            { "503 with a version text", S::http(503, "Busy", UpToDate), false, false, Shown::UpToDate },
            { "400 over TLS", S::http(400, "Bad Request", Newer), true, true, Shown::OtherVersion },
            { "204 without a body", S::http(204, "No Content", ""), false, false, Shown::NotVersionText },
            { "301 not followed",
              S::http(301, "Moved", "<a href=/v.txt>moved</a>", "Location: /elsewhere/Vambrolith_V.txt\r\n"), false,
              false, Shown::NotVersionText },
            { "invalid UTF-8", S::http(200, "OK", Head + "v.1.2.\xfe" "2\n\xc3"), false, false, Shown::UpToDate },
            { "oversize, announced", S::http(200, "OK", UpToDate + QByteArray(70000, 'x')), false, false,
              Shown::Error },
            { "oversize, unannounced", S::http(200, "OK", UpToDate + QByteArray(200000, 'x'), {}, false), false,
              false, Shown::Error },
            { "self-signed certificate", S::http(200, "OK", UpToDate), true, false, Shown::Error },
            { "trusted certificate", S::http(200, "OK", UpToDate), true, true, Shown::UpToDate },
        };
        // Each row's name becomes the data tag, so every name must differ from the others.
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.answer << r.tls << r.trusted << r.shown;
    }

    // Each answer in both modes: the loud mode shows every outcome (a beep before a
    // failure); the silent one only another version, after one beep.
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, tls);
        QFETCH(bool, trusted);
        QFETCH(Shown, shown);
        // Held in a unique_ptr so the trust, when asked for, lasts through both modes and ends
        // when the function returns.
        std::unique_ptr<TrustLoopbackCertificate> trust;
        if (trusted)
            trust = std::make_unique<TrustLoopbackCertificate>();
        // Loud first, then silent; each pass gets a fresh server, so its requests list records
        // only that pass.
        for (const bool loud : { true, false }) {
            LoopbackServer server(tls);
            server.answer = answer;
            UpdateCheckRun check;
            // The third argument of run, left out here, bounds the wait; a false return means the
            // check had not ended in time.
            QVERIFY(check.run(server.base(), loud));
            // UpToDate and OtherVersion are results; Error and NotVersionText count as failures.
            const bool failure = shown == Shown::Error || shown == Shown::NotVersionText;
            // The silent mode keeps quiet about all but OtherVersion. For example, the "404 page"
            // row expects NotVersionText when loud and Nothing when silent.
            const Shown expected = loud || shown == Shown::OtherVersion ? shown : Shown::Nothing;
            // For example, "self-signed certificate" beeps once when loud and not at all when
            // silent, while "200, newer version" beeps only when silent.
            const int beeps = (loud && failure) || (!loud && shown == Shown::OtherVersion) ? 1 : 0;
            // An empty string means the shown outcome and the beep count both matched.
            QCOMPARE(check.checkShown(expected, beeps), QString());
            // One request, for the version file; a redirect is not followed. A refused
            // certificate ends the connection before the request.
            const bool refusedCertificate = tls && !trusted;
            // For example, the "self-signed certificate" row expects an empty list, and the "301
            // not followed" row expects only this one GET, despite its Location header.
            QCOMPARE(server.requests, refusedCertificate ? QList<QByteArray>()
                                                         : QList<QByteArray> { "GET /Ostrel/NtVers/Vambrolith_V.txt HTTP/1.1" });
            // Whatever the outcome, both flags end true and the timer comes to the same rest (Off,
            // period 1) that waitsWhileTheMenusAreHeld checks after its evaluation.
            QVERIFY(Fncts::AlertVerAjour);
            QVERIFY(Fncts::DrapMenu);
            QCOMPARE(check.w->TimerVerMaJ()->runMode(), ActionTimer::RunMode::Off);
            QCOMPARE(check.w->TimerVerMaJ()->period(), 1);
        }
    }

    // Nothing listens on refusedPort, so the connection fails before any HTTP exchange.
    void refusedConnection()
    {
        for (const bool loud : { true, false }) {
            UpdateCheckRun check;
            QVERIFY(check.run(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackServer::refusedPort())), loud));
            QCOMPARE(check.checkShown(loud ? Shown::Error : Shown::Nothing, loud ? 1 : 0), QString());
            // Only the loud mode opens a box, so first() is read only there; the silent mode
            // leaves the list empty.
            if (loud)
                QVERIFY(check.sb.seam.eventsOf(QStringLiteral("messageBox")).first().box.explanation.startsWith(
                    QLatin1String("Server Error 1 ")));
        }
    }

    // Without its network module the check ends as a failed request does, never in a crash.
    void missingNetworkModule()
    {
        // Kept in a named object so the module stays missing through both modes.
        const LoadableModule::MissingForTests missing("network");
        for (const bool loud : { true, false }) {
            UpdateCheckRun check;
            QVERIFY(check.run(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackServer::refusedPort())), loud));
            QCOMPARE(check.checkShown(loud ? Shown::Error : Shown::Nothing, loud ? 1 : 0), QString());
            // The exact text: error number 298 and the library that could not be loaded.
            if (loud)
                QCOMPARE(check.sb.seam.eventsOf(QStringLiteral("messageBox")).first().box.explanation,
                         QStringLiteral("Server Error 298 Network support missing: libvambrolith_network.so "
                                        "could not be loaded"));
        }
    }

    // The explanations and what each button opens.
    void buttons_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The button the scripted message box returns, by index.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("opened"); // "" none
        QTest::addColumn<int>("beeps");
        // A path, not a full address: it is resolved against the loopback server's base before
        // comparing.
        const QString history = QStringLiteral("/Ostrel/NtVers/Vambrolith_AffV.html");
        // For the same version, button 1 (Ok) opens nothing and button 2 opens the history.
        QTest::newRow("same: Ok") << UpToDate << 1 << "v.1.2.2" << "" << 0;
        QTest::newRow("same: Historique") << UpToDate << 2 << "v.1.2.2" << history << 0;
        // The explanation for Newer: the version, then each "-- " item as a bullet line.
        const QString notes = QStringLiteral("v.1.3.0\n• Faster\n• Safer");
        QTest::newRow("newer: Site Web") << Newer << 1 << notes << "https://www.razodazida.com/Vambrolith.html" << 0;
        QTest::newRow("newer: Fermer") << Newer << 2 << notes << "" << 0;
        QTest::newRow("newer: Historique") << Newer << 3 << notes << history << 0;
        // Its site line carries user info before the host, so Site Web opens nothing and beeps
        // once instead; the explanation keeps only the version line.
        const QByteArray unsafe = "Release Notes\nhttps://someone@evil.example/\nv.2\n";
        QTest::newRow("unsafe site: Site Web opens nothing") << unsafe << 1 << "v.2\n" << "" << 1;
    }

    void buttons()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, answer);
        QFETCH(QString, explanation);
        QFETCH(QString, opened);
        QFETCH(int, beeps);
        LoopbackServer server;
        server.answer = LoopbackServer::http(200, "OK", body);
        UpdateCheckRun check;
        // Queued before run so that the answer is waiting when the box opens.
        check.sb.seam.boxAnswers.enqueue(Platform::Button(answer));
        QVERIFY(check.run(server.base(), true));
        const auto boxes = check.sb.seam.eventsOf(QStringLiteral("messageBox"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().box.explanation, explanation);
        const auto urls = check.sb.seam.eventsOf(QStringLiteral("openUrl"));
        QCOMPARE(urls.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty()) {
            // For example, the history path becomes the server's base address followed by that
            // path, while a full address is kept as it is.
            const QString url = opened.startsWith(QLatin1Char('/')) ? server.base().resolved(QUrl(opened)).toString()
                                                                    : opened;
            QCOMPARE(urls.first().text, url);
        }
        QCOMPARE(check.sb.seam.count(QStringLiteral("beep")), beeps);
    }

    // While a dialog holds the menus the evaluation waits, trying every second; it
    // runs at the first tick after the menus are free, then the timer rests.
    void waitsWhileTheMenusAreHeld()
    {
        // The timer and the boxes as each of the timer's actions leaves them, read
        // there and then.
        struct Tick
        {
            // What the timer and the box count were at each action, read inside the handler,
            // before the check changes them further.
            int period;
            ActionTimer::RunMode mode;
            bool active;
            int boxes;
        };
        QList<Tick> ticks;
        LoopbackServer server;
        server.answer = LoopbackServer::http(200, "OK", UpToDate);
        UpdateCheckRun check;
        ActionTimer *timer = check.w->TimerVerMaJ();
        // Connected with the timer as context; the lambda captures ticks and check by reference,
        // and both outlive the timer's use here.
        QObject::connect(timer, &ActionTimer::action, timer, [&] {
            ticks << Tick { timer->period(), timer->runMode(), timer->isActive(),
                            check.sb.seam.count(QStringLiteral("messageBox")) };
        });
        // Stands for a dialog holding the menus.
        Fncts::DrapMenu = false;
        // Must not end within 300 ms, since the evaluation is still waiting on the menus.
        QVERIFY(!check.run(server.base(), true, 300));
        // Tried again a second later, and again, nothing shown.
        QTRY_VERIFY(ticks.size() >= 2);
        // While the menus are held, each tick leaves the timer re-armed: one second, single shot,
        // active, and no box yet.
        for (const Tick &t : ticks) {
            QCOMPARE(t.period, 1000);
            QCOMPARE(t.mode, ActionTimer::RunMode::Single);
            QVERIFY(t.active);
            QCOMPARE(t.boxes, 0);
        }
        // One evaluation attempt per tick.
        QCOMPARE(check.evaluations(), int(ticks.size()));
        // The received text stays stored while the evaluation waits; it is empty again once the
        // box has been shown.
        QVERIFY(!Fncts::TexteVerMaJ.isEmpty());
        // Evaluated at the first tick once the menus are free.
        const int waited = int(ticks.size());
        Fncts::DrapMenu = true;
        // Ten seconds leaves ample room over the one-second period.
        QTRY_COMPARE_WITH_TIMEOUT(check.sb.seam.count(QStringLiteral("messageBox")), 1, 10000);
        QCOMPARE(int(ticks.size()), waited + 1);
        QCOMPARE(ticks.last().boxes, 1);
        QCOMPARE(check.checkShown(Shown::UpToDate, 0), QString());
        // Back at rest: period 1, Off.
        QCOMPARE(timer->period(), 1);
        QCOMPARE(timer->runMode(), ActionTimer::RunMode::Off);
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
        QVERIFY(Fncts::DrapMenu);
    }

    // The menu command sends the request only while its item is enabled.
    void menuCommand()
    {
        // Enabled first, then disabled, each with its own server and run.
        for (const bool enabled : { true, false }) {
            LoopbackServer server;
            server.answer = LoopbackServer::http(200, "OK", UpToDate);
            UpdateCheckRun check;
            // Installs the menu bar so that the update item and its action exist.
            App::InstallMenuBar(*check.w);
            // Points the request at the loopback server.
            App::UpdateServer = server.base();
            Fncts::AlertVerAjour = true; // no check at start-up
            Fncts::DrapMenu = enabled;
            // Sets the item's enabled state from DrapMenu, which the next line reads back.
            App::Event_MenuBarSelected();
            QCOMPARE(AppleVMaJ()->isEnabled(), enabled);
            // The action reports true in both states; only the enabled one sends anything.
            QVERIFY(App::AppleVMaJ_Action());
            if (enabled) {
                QTRY_COMPARE(check.sb.seam.count(QStringLiteral("messageBox")), 1);
                QCOMPARE(check.checkShown(Shown::UpToDate, 0), QString());
            } else {
                // No request went out: none sent, none under way.
                QVERIFY(!check.trace.contains(QStringLiteral("SendUpdateRequest")));
                // Not busy either, so no request is queued for later.
                QVERIFY(!check.w->URLCnctVerMaJ()->isBusy());
                // Gives a stray request time to reach the server before its list is read.
                QTest::qWait(200);
                QVERIFY(server.requests.isEmpty());
            }
        }
    }
};

// Builds the application object that the tests' windows and network code need, then runs every
// slot above.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
