// The heavy libraries stay out of the process until their module is asked for:
// start-up then maps none of them.
#include "cards/ImageMagick.h"
#include "platform/LoadableModule.h"
#include "platform/SoundOutput.h"

#include <QFile>
#include <QTest>

namespace {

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
    void soundLibrariesComeWithTheFirstSound()
    {
        QVERIFY(!mapped("libQt6Multimedia"));
        QVERIFY(!mapped("libpulse"));
        QVERIFY(LoadableModule::entry("sound", SoundOutputEntry));
        QVERIFY(mapped("libQt6Multimedia"));
        QVERIFY(mapped("libvambrolith_sound.so"));
    }

    void magickModuleIsFound()
    {
        QVERIFY(LoadableModule::entry("magick", ImageMagick::JobsEntry));
        QVERIFY(mapped("libvambrolith_magick.so"));
    }

    void missingModuleOrEntryGivesNothing()
    {
        QVERIFY(!LoadableModule::entry("nosuchmodule", "vambrolith_nothing"));
        QVERIFY(!LoadableModule::entry("sound", "vambrolith_nothing"));
        // Asked again: the same answer, from what was found the first time.
        QVERIFY(!LoadableModule::entry("nosuchmodule", "vambrolith_nothing"));
        QVERIFY(LoadableModule::entry("sound", SoundOutputEntry));
    }
};

QTEST_MAIN(TestLoadableModule)
#include "tst_loadablemodule.moc"
