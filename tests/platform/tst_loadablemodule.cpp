// The heavy libraries stay out of the process until their module is asked for:
// start-up then maps none of them.
#include "cards/ImageMagick.h"
#include "controls/UrlConnection.h"
#include "platform/LoadableModule.h"
#include "platform/RealPlatform.h"
#include "platform/SoundOutput.h"
#include "util/AppResources.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

bool mapped(const char *library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

class TestLoadableModule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Network comes with the update check's first request (the sound module's Qt
    // Multimedia would bring it too: this test comes first).
    void networkLibrariesComeWithTheFirstRequest()
    {
        QVERIFY(!mapped("libQt6Network"));
        UrlConnection connection;
        QSignalSpy failed(&connection, &UrlConnection::error);
        // Nobody answers on port 1 of this host: the request fails, after its deadline at the latest.
        connection.send(QStringLiteral("Get"), QUrl(QStringLiteral("https://127.0.0.1:1/")), std::chrono::seconds(2));
        QVERIFY(mapped("libQt6Network"));
        QVERIFY(mapped("libvambrolith_network.so"));
        QVERIFY(failed.wait(5000));
        QVERIFY(connection.errorNumber() != UrlConnection::NoModuleError);
    }

    void soundLibrariesComeWithTheFirstSound()
    {
        QVERIFY(!mapped("libQt6Multimedia"));
        QVERIFY(!mapped("libpulse"));
        QVERIFY(LoadableModule::Entry("sound", SoundOutputEntry));
        QVERIFY(mapped("libQt6Multimedia"));
        QVERIFY(mapped("libvambrolith_sound.so"));
    }

    void magickModuleIsFound()
    {
        QVERIFY(LoadableModule::Entry("magick", ImageMagick::JobsEntry));
        QVERIFY(mapped("libvambrolith_magick.so"));
    }

    void missingModuleOrEntryGivesNothing()
    {
        QVERIFY(!LoadableModule::Entry("nosuchmodule", "vambrolith_nothing"));
        QVERIFY(!LoadableModule::Entry("sound", "vambrolith_nothing"));
        // Asked again: the same answer, from what was found the first time.
        QVERIFY(!LoadableModule::Entry("nosuchmodule", "vambrolith_nothing"));
        QVERIFY(LoadableModule::Entry("sound", SoundOutputEntry));
    }

    // Without a sound server the audio layers warn at every play: one line per run.
    void noSoundServerIsToldOnce()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/vambrolith-test");
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        RealPlatform real;
        for (int i = 0; i < 3; ++i)
            QVERIFY(!real.playSound(*Bip(), false));
        QTest::qWait(200);
        qInstallMessageHandler(previous);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("Vambrolith : pas de sortie son, les sons ne sont pas joués (")),
                 qPrintable(messages.first()));
    }
};

QTEST_MAIN(TestLoadableModule)
#include "tst_loadablemodule.moc"
