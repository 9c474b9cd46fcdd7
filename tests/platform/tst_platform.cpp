/*
 * A constructed ScriptedPlatform is what CurrentPlatform returns: its message boxes take answers
 * from a queue and fall back to the safe answer, requests are logged, and its clock moves only
 * when waited on. Fncts::ResetModuleState returns the module flags to their start values.
 */
#include "ScriptedPlatform.h"
#include "util/Fncts.h"

#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void scriptedAnswersInOrderAndSafeDefault()
    {
        ScriptedPlatform p;
        QCOMPARE(&CurrentPlatform(), static_cast<Platform *>(&p));
        p.boxAnswers.enqueue(Platform::Button::Alternate);
        Platform::MessageBoxRequest r;
        r.message = QStringLiteral("Hello");
        r.safeAnswer = Platform::Button::Cancel;
        QCOMPARE(CurrentPlatform().messageBox(r), Platform::Button::Alternate);
        // The queue is empty now, so the request's safeAnswer, Cancel, comes back.
        QCOMPARE(CurrentPlatform().messageBox(r), Platform::Button::Cancel);
        QCOMPARE(p.messages(), QStringList({QStringLiteral("Hello"), QStringLiteral("Hello")}));
        QCOMPARE(CurrentPlatform().fileDialog({}), std::nullopt);
    }

    void clockMovesOnlyWhenWaited()
    {
        ScriptedPlatform p;
        const qint64 t0 = CurrentPlatform().ticks();
        // waitTicks(10) moves the clock by exactly 10 and is logged once under "wait".
        CurrentPlatform().waitTicks(10);
        QCOMPARE(CurrentPlatform().ticks(), t0 + 10);
        QCOMPARE(p.count(QStringLiteral("wait")), 1);
    }

    void moduleStateStartValues()
    {
        // Two flags are set first so the reset is seen to clear them.
        Fncts::DrapMenu = true;
        Fncts::ArretUrg = true;
        Fncts::ResetModuleState();
        QVERIFY(!Fncts::DrapMenu);
        QVERIFY(!Fncts::AinitProg);
        QVERIFY(!Fncts::DrapDiagBox);
        QVERIFY(!Fncts::ArretUrg);
        QCOMPARE(Fncts::FnctsPivImgNbre.load(), 0);
        QVERIFY(!Fncts::DefAppEncod);
        QVERIFY(!Fncts::AlocaleProg);
        QVERIFY(Fncts::DossierPref.isNull());
        QVERIFY(Fncts::TexteVerMaJ.isEmpty());
        QVERIFY(!Fncts::AlertVerAjour);
        QVERIFY(!Fncts::AffHelpTag);
    }
};

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
