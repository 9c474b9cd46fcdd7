// The update check against a server that never answers, or that trickles its
// answer: the 10-second bound of the whole request is an error, shown in the loud
// mode only.

#include "LoopbackServer.h"
#include "UpdateCheckRun.h"

#include "util/Fncts.h"

#include <QElapsedTimer>
#include <QTest>

class TestUpdateCheckSlow : public QObject
{
    Q_OBJECT
private slots:
    void serverNeverAnswers()
    {
        for (const bool loud : { true, false }) {
            LoopbackServer server;
            server.answers = false;
            UpdateCheckRun check;
            QElapsedTimer clock;
            clock.start();
            QVERIFY(check.run(server.base(), loud, 20000));
            QVERIFY(clock.elapsed() >= 9500);
            QCOMPARE(server.requests.size(), 1);
            QCOMPARE(check.checkShown(loud ? UpdateCheckRun::Shown::Error : UpdateCheckRun::Shown::Nothing,
                                      loud ? 1 : 0),
                     QString());
            QVERIFY(Fncts::AlertVerAjour);
        }
    }

    // A byte every second after the headers keeps the connection busy, never silent:
    // the check ends all the same once 10 seconds have passed since the request.
    void serverTrickles()
    {
        LoopbackServer server;
        server.trickleMs = 1000;
        server.answer = LoopbackServer::http(200, "OK", QByteArray(60, 'x'));
        UpdateCheckRun check;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(check.run(server.base(), true, 16000));
        QVERIFY(clock.elapsed() >= 9500);
        QCOMPARE(check.checkShown(UpdateCheckRun::Shown::Error, 1), QString());
        QCOMPARE(check.sb.seam.eventsOf(QStringLiteral("messageBox")).first().box.explanation,
                 QStringLiteral("Server Error 4 Network operation timed out"));
    }
};

QTEST_MAIN(TestUpdateCheckSlow)
#include "tst_updatecheck_slow.moc"
