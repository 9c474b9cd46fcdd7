#include "app/App.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "platform/RealPlatform.h"
#include "GameTexts.h"
#include "Sandbox.h"
#include "ScriptedPlatform.h"
#include "SelfRun.h"
#include "TempHome.h"
#include "TestSupport.h"
#include "util/FileTypes.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>


namespace {

const char *const ChildVariable = "VAMBROLITH_STARTUP_CHILD";

// The scripted seam with the screens Qt reports.
class RealScreens : public ScriptedPlatform
{
public:
    QList<ScreenInfo> screens() override { return m_real.screens(); }

private:
    RealPlatform m_real;
};

// The program's start-up, begun as main() begins it, in a process of its own, on
// the screen its platform configuration gives, with the message boxes answered by
// the scripted seam. Prints what came of it as one JSON line.
int runStartUpChild(int argc, char *argv[])
{
    App::BeginFontSetUp();
    QApplication app(argc, argv);
    RealScreens seam;
    App::StartUp();
    WinMain *w = WinMain::existingInstance();
    const bool shown = w && w->isVisible();
    int exitCode = -1;
    if (w && !shown) {
        // Only the quit timer may end this run; a hung one fails.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
        exitCode = app.exec();
    }
    QJsonObject out;
    out[QStringLiteral("shown")] = shown;
    out[QStringLiteral("exit")] = exitCode;
    out[QStringLiteral("height")] = w ? w->ContentArea()->height() : 0;
    out[QStringLiteral("gameListTop")] = w ? w->PopupJeux()->y() : 0;
    out[QStringLiteral("scale")] = App::EcrFdpi;
    out[QStringLiteral("messages")] = QJsonArray::fromStringList(seam.messages());
    out[QStringLiteral("beeps")] = seam.count(QStringLiteral("beep"));
    out[QStringLiteral("prefsFolder")] = !Fncts::DossierPref.isNull();
    SelfRun::PrintFindings(out);
    delete w;
    return 0;
}

} // namespace

class TestAppStartUp : public QObject
{
    Q_OBJECT
private slots:
    void versionRecord()
    {
        QCOMPARE(App::Version(), QStringLiteral("1.2.2"));
        QCOMPARE(App::Version(), QStringLiteral(VAMBROLITH_VERSION)); // the build's own version
        QVERIFY(!App::Copyright().isEmpty());
    }

    // The start-up as the program runs it: file types built, the version known to
    // Qt, the main window made, opened and shown once.
    void startUpOpensTheWindowOnce()
    {
        TempHome home;
        Sandbox box;
        App::StartUp();
        WinMain *w = WinMain::existingInstance();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(Fncts::AinitProg);
        QVERIFY(Fncts::DefAppEncod == QStringConverter::Utf8);
        QVERIFY(!Fncts::AlocaleProg);
        QVERIFY(FileTypes::AcceptDrop());
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.2"));

        // Opening the application again makes no second window and leaves it shown.
        const int events = int(box.seam.events.size());
        App::Event_Opening();
        QCOMPARE(WinMain::existingInstance(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(box.seam.events.size(), events);
        delete w;
    }

    // The first screen as the platform reports it, in a process of its own each:
    // the size check, the small-screen fit and the scale.
    void startUpOnEachScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("gameListTop");
        QTest::addColumn<int>("scale");
        QTest::newRow("1000 x 818") << QSize(1000, 818) << 1 << true << 722 << 2 << 1;
        QTest::newRow("999 x 818") << QSize(999, 818) << 1 << false << 722 << 2 << 1;
        QTest::newRow("1000 x 817") << QSize(1000, 817) << 1 << false << 722 << 2 << 1;
        QTest::newRow("1440 x 849") << QSize(1440, 849) << 1 << true << 722 << 2 << 1;
        QTest::newRow("1440 x 850") << QSize(1440, 850) << 1 << true << 758 << 20 << 1;
        QTest::newRow("1440 x 900 at 2x") << QSize(1440, 900) << 2 << true << 758 << 20 << 2;
    }

    void startUpOnEachScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(int, ratio);
        QFETCH(bool, shown);
        QFETCH(int, height);
        QFETCH(int, gameListTop);
        QFETCH(int, scale);
        TempHome home;
        QVERIFY(TestSupport::MakeFolder(home.documents() + QStringLiteral("/RazodAzidaDev")));
        const QString config = home.path(QStringLiteral("screens.json"));
        QVERIFY(TestSupport::WriteFile(config, QStringLiteral("{ \"screens\": [ { \"name\": \"First\", \"x\": 0, "
                                                              "\"y\": 0, \"width\": %1, \"height\": %2, "
                                                              "\"logicalDpi\": 72, \"dpr\": %3 } ] }")
                                                   .arg(screen.width())
                                                   .arg(screen.height())
                                                   .arg(ratio)
                                                   .toUtf8()));
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        SelfRun::Child child;
        QVERIFY(child.run(env));
        QCOMPARE(child.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.process.exitCode(), 0);
        const QJsonObject &out = child.findings;
        QVERIFY2(!out.isEmpty(), child.errors.constData());

        QCOMPARE(out.value(QStringLiteral("shown")).toBool(), shown);
        QCOMPARE(out.value(QStringLiteral("height")).toInt(), height);
        QCOMPARE(out.value(QStringLiteral("gameListTop")).toInt(), gameListTop);
        QCOMPARE(out.value(QStringLiteral("scale")).toInt(), scale);
        if (shown) {
            QCOMPARE(out.value(QStringLiteral("messages")).toArray(),
                     QJsonArray { GameTexts::CreateGame });
            QVERIFY(out.value(QStringLiteral("prefsFolder")).toBool());
            return;
        }
        // The message, then the quit timer ends the run with exit code 0, nothing made.
        QCOMPARE(out.value(QStringLiteral("messages")).toArray(),
                 QJsonArray { "Error ! Please contact the authors.\n \nThe screen size is too small." });
        QCOMPARE(out.value(QStringLiteral("beeps")).toInt(), 1);
        QCOMPARE(out.value(QStringLiteral("exit")).toInt(), 0);
        QVERIFY(!QFileInfo::exists(home.prefsFolder()));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runStartUpChild(argc, argv);
    QApplication app(argc, argv);
    TestAppStartUp test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_startup.moc"
