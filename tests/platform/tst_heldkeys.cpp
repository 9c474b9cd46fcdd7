#include "platform/RealPlatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// The keys the real platform reports held, from the key events the application
// receives.
class TestHeldKeys : public QObject
{
    Q_OBJECT
private slots:
    void heldFromPressToRelease_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");
        QTest::addColumn<int>("asked");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::Key_Escape) << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::Key_Space) << int(Qt::Key_Space);
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::Key_Tab) << int(Qt::Key_Tab);
        // Shift+Tab is the Tab key; its release comes as Tab once Shift is up.
        QTest::newRow("Shift+Tab, Shift up first") << int(Qt::Key_Backtab) << int(Qt::Key_Tab) << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::Key_Backtab) << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab, asked as Backtab") << int(Qt::Key_Backtab) << int(Qt::Key_Tab)
                                                      << int(Qt::Key_Backtab);
    }

    void heldFromPressToRelease()
    {
        QFETCH(int, pressed);
        QFETCH(int, released);
        QFETCH(int, asked);
        RealPlatform p;
        QWidget target;
        const auto send = [&](QEvent::Type type, int key, bool autoRepeat) {
            QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
            QApplication::sendEvent(&target, &e);
        };
        QVERIFY(!p.isKeyHeld(asked));
        send(QEvent::KeyPress, pressed, false);
        QVERIFY(p.isKeyHeld(asked));
        // A key held long repeats: its repeated releases do not let it go.
        send(QEvent::KeyRelease, released, true);
        send(QEvent::KeyPress, pressed, true);
        QVERIFY(p.isKeyHeld(asked));
        send(QEvent::KeyRelease, released, false);
        QVERIFY(!p.isKeyHeld(asked));
    }
};

QTEST_MAIN(TestHeldKeys)
#include "tst_heldkeys.moc"
