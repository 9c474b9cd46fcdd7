// The seam's scripted double, as the program reaches it through CurrentPlatform().
#include "ScriptedPlatform.h"

#include <QTest>

class TestScriptedPlatform : public QObject
{
    Q_OBJECT
private slots:
    void scriptedAnswersInOrderAndSafeDefault()
    {
        ScriptedPlatform p;
        // Constructing the double is enough for CurrentPlatform() to hand it out.
        QCOMPARE(&CurrentPlatform(), static_cast<Platform *>(&p));
        p.boxAnswers.enqueue(Platform::Button::Alternate);
        Platform::MessageBoxRequest r;
        r.message = QStringLiteral("Hello");
        r.defaultAnswer = Platform::Button::Action;
        r.safeAnswer = Platform::Button::Cancel; // an unanswered box is left by Escape, not Return
        QCOMPARE(CurrentPlatform().messageBox(r), Platform::Button::Alternate);
        // The one queued answer was used by the first box, so this box gets the request's
        // safeAnswer, Cancel, rather than its defaultAnswer, Action.
        QCOMPARE(CurrentPlatform().messageBox(r), Platform::Button::Cancel);
        // Both boxes are logged by their message, the unanswered one as well.
        QCOMPARE(p.messages(), QStringList({QStringLiteral("Hello"), QStringLiteral("Hello")}));
        // A file dialog with nothing scripted comes back empty.
        QCOMPARE(CurrentPlatform().fileDialog({}), std::nullopt);
    }

    void clockMovesOnlyWhenWaited()
    {
        ScriptedPlatform p;
        const qint64 t0 = CurrentPlatform().ticks();
        CurrentPlatform().waitTicks(10);
        // waitTicks(10) moves the scripted clock by exactly 10 ticks and is logged as one "wait"
        // call.
        QCOMPARE(CurrentPlatform().ticks(), t0 + 10);
        QCOMPARE(p.count(QStringLiteral("wait")), 1);
    }
};

QTEST_MAIN(TestScriptedPlatform)
#include "tst_scriptedplatform.moc"
