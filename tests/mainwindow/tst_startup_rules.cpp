/*
 * Data-driven Qt tests of three startup rules in StartUpRules: the whole scale picked for a
 * screen's pixel ratio, whether a screen is smaller than the designed size, and whether the daily
 * update check is due. Each rule has a table of rows and a test that fetches each row and compares
 * the rule's result with the expected column. The rows sit on the edges. A ratio of 1.25 gives 1
 * and 1.5 gives 2, and ratios outside 1 to 2 are held at those bounds. The screen rows put the
 * limit at 1000 x 818, so one pixel short in either direction is too small.
 */
#include "mainwindow/StartUpRules.h"

#include <QTest>
#include <QTimeZone>

class TestStartUpRules : public QObject
{
    Q_OBJECT
private slots:
    void scaleOfTheScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("scale");
        QTest::newRow("1") << qreal(1) << 1;
        QTest::newRow("1.25") << qreal(1.25) << 1;
        QTest::newRow("1.5") << qreal(1.5) << 2;
        QTest::newRow("2") << qreal(2) << 2;
        QTest::newRow("3 is held at 2") << qreal(3) << 2;
        QTest::newRow("0.4 is held at 1") << qreal(0.4) << 1;
    }

    void scaleOfTheScreen()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, scale);
        QCOMPARE(StartUpRules::ScaleOf(ratio), scale);
    }

    void screenSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("tooSmall");
        QTest::newRow("1000 x 818") << QSize(1000, 818) << false;
        QTest::newRow("999 x 818") << QSize(999, 818) << true;
        QTest::newRow("1000 x 817") << QSize(1000, 817) << true;
        QTest::newRow("1440 x 900") << QSize(1440, 900) << false;
    }

    void screenSize()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, tooSmall);
        // The limit passed in is the rule's own DesignedSize, so these rows follow whatever that
        // constant holds.
        QCOMPARE(StartUpRules::ScreenTooSmall(screen, StartUpRules::DesignedSize), tooSmall);
    }

    // Days are whole UTC days: midnight UTC parts them, local midnight doesn't.
    void dailyUpdateCheck_data()
    {
        QTest::addColumn<bool>("autoCheck");
        QTest::addColumn<QDateTime>("previous");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");
        const QTimeZone utc = QTimeZone::utc();
        const QTimeZone paris("Europe/Paris");
        const QDateTime morning(QDate(2025, 6, 10), QTime(0, 1), utc);
        QTest::newRow("23:59 to 00:01 UTC") << true << QDateTime(QDate(2025, 6, 9), QTime(23, 59), utc) << morning
                                            << true;
        QTest::newRow("earlier the same UTC day")
            << true << QDateTime(QDate(2025, 6, 10), QTime(0, 0), utc) << morning << false;
        // A previous launch later than now is not due; it is not counted as a new day.
        QTest::newRow("previous launch in the future")
            << true << QDateTime(QDate(2025, 6, 12), QTime(8, 0), utc) << morning << false;
        QTest::newRow("check off") << false << QDateTime(QDate(2025, 6, 1), QTime(8, 0), utc) << morning << false;
        // 23:30 and 00:30 in Paris in summer are 21:30 and 22:30 UTC: one UTC day.
        QTest::newRow("local midnight within one UTC day")
            << true << QDateTime(QDate(2025, 6, 9), QTime(23, 30), paris)
            << QDateTime(QDate(2025, 6, 10), QTime(0, 30), paris) << false;
        // Crosses the epoch from below, so days before 1970 are also counted as whole UTC days.
        QTest::newRow("before 1970") << true << QDateTime(QDate(1969, 12, 31), QTime(23, 59), utc)
                                     << QDateTime(QDate(1970, 1, 1), QTime(0, 1), utc) << true;
        // A null QDateTime stands for no recorded launch, and then no check is due.
        QTest::newRow("no previous launch") << true << QDateTime() << morning << false;
    }

    void dailyUpdateCheck()
    {
        QFETCH(bool, autoCheck);
        QFETCH(QDateTime, previous);
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        // The rule takes now before previous, the reverse of the column order.
        QCOMPARE(StartUpRules::UpdateCheckDue(autoCheck, now, previous), due);
    }
};

QTEST_GUILESS_MAIN(TestStartUpRules)
#include "tst_startup_rules.moc"
