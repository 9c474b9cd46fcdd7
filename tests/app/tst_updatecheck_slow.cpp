// The update check against a server that never answers: the 10-second timeout is
// an error, shown in the loud mode only.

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
};

QTEST_MAIN(TestUpdateCheckSlow)
#include "tst_updatecheck_slow.moc"
