#include "ScriptedPlatform.h"
#include "util/Fncts_Sounds.h"

#include <QTest>

namespace {
const Platform::Sound kSound { QStringLiteral("Ding"), QByteArray("RIFF....WAVE"), QStringLiteral(".wav") };
}

class TestSounds : public QObject
{
    Q_OBJECT
private slots:
    void init() { Fncts::ResetPlayT(); }

    void beepsAndWaits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QList<qint64>>("beepTicks"); // after the start
        QTest::newRow("zero") << 0 << QStringList() << QList<qint64>();
        QTest::newRow("negative") << -1 << QStringList() << QList<qint64>();
        QTest::newRow("one") << 1 << QStringList { "beep" } << QList<qint64> { 0 };
        QTest::newRow("three") << 3 << QStringList { "beep", "wait", "beep", "wait", "beep" } << QList<qint64> { 0, 10, 20 };
    }

    void beepsAndWaits()
    {
        QFETCH(int, count);
        QFETCH(QStringList, kinds);
        QFETCH(QList<qint64>, beepTicks);
        ScriptedPlatform p;
        const qint64 start = p.ticks();
        Fncts::BeepNbT(qint16(count));
        QStringList seen;
        QList<qint64> ticks;
        for (const auto &e : p.events) {
            seen.append(e.kind);
            if (e.kind == QLatin1String("beep"))
                ticks.append(e.tick - start);
            else
                QCOMPARE(e.text, QStringLiteral("10"));
        }
        QCOMPARE(seen, kinds);
        QCOMPARE(ticks, beepTicks);
        // Returns right after the last beep.
        QCOMPARE(p.ticks() - start, beepTicks.isEmpty() ? 0 : beepTicks.last());
    }

    void pauseWaitsOnTheClock()
    {
        ScriptedPlatform p;
        const qint64 start = p.ticks();
        Fncts::Pause(0, false);
        QVERIFY(p.events.isEmpty());
        Fncts::Pause(30, false);
        QCOMPARE(p.ticks(), start + 30);
        QVERIFY(p.alerts().isEmpty());
        // The legacy flag is a developer error: it alerts, and the wait still ends on time.
        Fncts::Pause(5, true);
        QCOMPARE(p.ticks(), start + 35);
        QCOMPARE(p.alerts(), QStringList { QStringLiteral("Error ! Please contact the authors, Fncts - Pause should no longer use App.DoEvents !") });
    }

    void burstThenOnePerTwelveTicks()
    {
        ScriptedPlatform p;
        for (int i = 0; i < 51; ++i)
            Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 50);
        QCOMPARE(p.eventsOf(QStringLiteral("playSound")).first().text, QStringLiteral("Ding"));

        p.advance(11);
        Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 50);
        p.advance(1); // 12 ticks after the last accepted play
        Fncts::PlayT(&kSound, false);
        Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 51);

        p.advance(24);
        for (int i = 0; i < 3; ++i)
            Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 53);

        // After a long pause the count is back to 0: a whole new burst.
        p.advance(600);
        p.clear();
        for (int i = 0; i < 60; ++i)
            Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 50);
    }

    void noSoundCountsAsAPlay()
    {
        ScriptedPlatform p;
        for (int i = 0; i < 50; ++i)
            Fncts::PlayT(nullptr, false);
        QCOMPARE(Fncts::PlayTCounters().iNbrSon, qint16(50));
        Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 0);
    }

    void failureHoldsBack120Ticks()
    {
        ScriptedPlatform p;
        for (int i = 0; i < 49; ++i)
            Fncts::PlayT(&kSound, false);
        p.soundsFail = true;
        const qint64 failedAt = p.ticks();
        Fncts::PlayT(&kSound, false); // the 50th, which fails
        QCOMPARE(Fncts::PlayTCounters().TpDerTicks, failedAt + 120);
        p.soundsFail = false;
        p.clear();

        p.setTicks(failedAt + 131);
        Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 0);
        p.setTicks(failedAt + 132);
        Fncts::PlayT(&kSound, false);
        QCOMPARE(p.count(QStringLiteral("playSound")), 1);
    }

    void smallServices()
    {
        ScriptedPlatform p;
        Fncts::PressPapTxt(QStringLiteral("Game:Vambrolith->Pelomira\tx"));
        QCOMPARE(p.clipboard, QStringLiteral("Game:Vambrolith->Pelomira\tx"));

        QVERIFY(!Fncts::KbAsyncShCutKey());
        p.heldKeys.insert(Qt::Key_Meta); // Control of the other platform, not Command
        QVERIFY(!Fncts::KbAsyncShCutKey());
        p.heldKeys.insert(Qt::Key_Control);
        QVERIFY(Fncts::KbAsyncShCutKey());

        QCOMPARE(Fncts::MemeDate(std::nullopt), std::nullopt);
        const QDateTime when(QDate(2025, 9, 10), QTime(9, 10, 11));
        std::optional<QDateTime> copy = Fncts::MemeDate(when);
        QVERIFY(copy);
        QCOMPARE(*copy, when);
        copy->setDate(QDate(2001, 1, 1));
        QCOMPARE(when.date(), QDate(2025, 9, 10));
    }

    void buildDescription()
    {
        const QString text = Fncts::TypeCompil(QStringLiteral(" with "));
        QVERIFY2(text.startsWith(QStringLiteral("Linux x86-64 with ")), qPrintable(text));
        const QString tool = text.mid(QStringLiteral("Linux x86-64 with ").size());
        // Name directly followed by its version, which is the compiler's own.
        QVERIFY2(tool.endsWith(QStringLiteral(VAMBROLITH_COMPILER_VERSION)), qPrintable(text));
        const QString name = tool.left(tool.size() - QStringLiteral(VAMBROLITH_COMPILER_VERSION).size());
        QVERIFY(!name.isEmpty());
        QVERIFY(!name.contains(QLatin1Char(' ')));
#if defined(__GNUC__) && !defined(__clang__)
        QCOMPARE(name, QStringLiteral("GCC"));
#endif
        QCOMPARE(Fncts::TypeCompil(QStringLiteral(" avec ")), QStringLiteral("Linux x86-64 avec ") + tool);
    }
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
