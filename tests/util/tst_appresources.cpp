/*
 * Tests the program's shipped pictures and sounds as the accessor functions (CarteBlanche,
 * CarteSon, Bip, Msg and the rest) return them, the cache those accessors share, and how
 * Fncts::GetPctDeSetImg picks a representation by index. init puts the root back and empties the
 * caches before every test, so each test loads afresh. retryRulesOnMissingFiles points
 * AppResources at a temporary folder with SetRoot and writes files into it to see when a missing
 * resource is looked for again. Playback is seen through the ScriptedPlatform double, which
 * records a "playSound" event.
 */
#include "ScriptedPlatform.h"
#include "util/AppResources.h"
#include "util/Fncts_Sounds.h"

#include "CardFileFixtures.h"
#include "TestSupport.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A solid red picture of the given size; only its width and height matter to the tests that use
// it.
QImage sized(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::red);
    return img;
}

} // namespace

class TestAppResources : public QObject
{
    Q_OBJECT
private slots:
    // Puts the root back to QString() and clears the caches before each test, so a root from
    // retryRulesOnMissingFiles or a volume set in cachedObjectsAreShared does not reach the next
    // test.
    void init()
    {
        AppResources::SetRoot(QString());
        AppResources::ResetCaches();
    }
    // Runs the same reset once after the last test, so no temporary root outlives the run.
    void cleanupTestCase() { init(); }

    // The shipped resources load from the program itself, wherever it runs from.
    void shippedPicturesAtBothScales()
    {
        // Each picture has two representations: 100 by 142 pixels at 2835 dots per metre (about 72
        // dpi) and 200 by 284 at 5669 (about 144 dpi), both with a device pixel ratio of 1.
        for (const MultiResPicture *pic : { CarteBlanche(), CarteSon() }) {
            QVERIFY(pic);
            QCOMPARE(pic->representations.size(), 2);
            const QImage one = Fncts::GetPctDeSetImg(*pic, 0);
            const QImage two = Fncts::GetPctDeSetImg(*pic, 1);
            QCOMPARE(one.size(), QSize(100, 142));
            QCOMPARE(two.size(), QSize(200, 284));
            QCOMPARE(one.dotsPerMeterX(), 2835);
            QCOMPARE(one.dotsPerMeterY(), 2835);
            QCOMPARE(two.dotsPerMeterX(), 5669);
            QCOMPARE(two.dotsPerMeterY(), 5669);
            QCOMPARE(one.devicePixelRatio(), 1.0);
            QCOMPARE(two.devicePixelRatio(), 1.0);
        }
        // The blank card is opaque: text cards are drawn on it one to one.
        const QImage blank = CarteBlanche()->representations.first();
        // Pixel (50, 71) is the centre of the 100 by 142 scale-1 picture; if the image has an
        // alpha channel, that pixel must still be fully opaque.
        QVERIFY(!blank.hasAlphaChannel() || blank.pixelColor(50, 71).alpha() == 255);
        QCOMPARE(blank.pixelColor(50, 71), QColor(Qt::white));

        QVERIFY(CarteCadre());
        QVERIFY(!CarteCadre()->isNull());
        QVERIFY(IconApp_128());
        QCOMPARE(IconApp_128()->size(), QSize(128, 128));
        QVERIFY(DevToolLogo_Lm());
        QVERIFY(DevToolLogo_Dm());
        // The two logos must have the same size but different pixels.
        QCOMPARE(DevToolLogo_Lm()->size(), DevToolLogo_Dm()->size());
        QVERIFY(*DevToolLogo_Lm() != *DevToolLogo_Dm());
    }

    void shippedSoundsAreWav()
    {
        // Each sound carries the name of its accessor and WAV bytes: "RIFF" at offset 0 and "WAVE"
        // at offset 8, as the RIFF header lays them out.
        const QList<std::pair<Platform::Sound *, QString>> sounds {
            { Bip(), QStringLiteral("Bip") }, { Msg(), QStringLiteral("Msg") }, { Silence(), QStringLiteral("Silence") } };
        for (const auto &[sound, name] : sounds) {
            QVERIFY2(sound, qPrintable(name));
            QCOMPARE(sound->name, name);
            QCOMPARE(sound->extension, QStringLiteral(".wav"));
            QVERIFY(sound->bytes.startsWith("RIFF"));
            QCOMPARE(sound->bytes.mid(8, 4), QByteArray("WAVE"));
        }
        // With the double in place and PlayT's state reset, playing Msg must record a playSound
        // event whose text is the sound's name.
        ScriptedPlatform p;
        Fncts::ResetPlayT();
        Fncts::PlayT(Msg(), false);
        QCOMPARE(p.eventsOf(QStringLiteral("playSound")).value(0).text, QStringLiteral("Msg"));
    }

    // Every caller shares one object: a volume set on it holds for all.
    void cachedObjectsAreShared()
    {
        // These compare pointers, not contents: each accessor hands back the same object on every
        // call.
        const QImage *cadre = CarteCadre();
        QCOMPARE(CarteCadre(), cadre);
        const MultiResPicture *blanche = CarteBlanche();
        QCOMPARE(CarteBlanche(), blanche);
        QCOMPARE(CarteSon(), CarteSon());
        QCOMPARE(IconApp_128(), IconApp_128());
        QCOMPARE(DevToolLogo_Lm(), DevToolLogo_Lm());
        QCOMPARE(DevToolLogo_Dm(), DevToolLogo_Dm());
        // A volume written through one call's pointer is read back through a later call.
        Bip()->volume = 35;
        QCOMPARE(Bip(), Bip());
        QCOMPARE(Bip()->volume, 35);
        QCOMPARE(Silence(), Silence());
    }

    // A missing picture is tried again at the next call; a sound only once per run.
    void retryRulesOnMissingFiles()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // From here the accessors look under this empty folder, and init has already cleared the
        // caches, so nothing loaded from the program's own resources can answer.
        AppResources::SetRoot(dir.path());

        // All three are missing at first; the two pictures are asked for again below and found,
        // but Msg is not.
        QCOMPARE(IconApp_128(), nullptr);
        QCOMPARE(CarteBlanche(), nullptr);
        QCOMPARE(Msg(), nullptr);

        // Only the @2x file of CarteBlanche is written, so the picture is found with one
        // representation of 200 by 284.
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("pictures/IconApp_128.png")), CardFileFixtures::Encoded(sized(128, 128))));
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("pictures/CarteBlanche@2x.png")), CardFileFixtures::Encoded(sized(200, 284))));
        QVERIFY(TestSupport::MakeFolder(dir.filePath(QStringLiteral("sounds"))));
        // A valid WAV copied from the program's own resources, yet Msg stays null: a sound that
        // was missing once is not looked for again in this run.
        QVERIFY(QFile::copy(QStringLiteral(":/resources/sounds/Msg.wav"), dir.filePath(QStringLiteral("sounds/Msg.wav"))));

        QVERIFY(IconApp_128());
        QCOMPARE(IconApp_128()->size(), QSize(128, 128));
        // One representation only: every index gives it.
        QVERIFY(CarteBlanche());
        QCOMPARE(CarteBlanche()->representations.size(), 1);
        QCOMPARE(Fncts::GetPctDeSetImg(*CarteBlanche(), 0).size(), QSize(200, 284));
        // The picture read from the @2x file reports the scale-2 density of 5669 dots per metre.
        QCOMPARE(Fncts::GetPctDeSetImg(*CarteBlanche(), 0).dotsPerMeterX(), 5669);
        QCOMPARE(Msg(), nullptr);

        // A file that is not a sound stays none too.
        QVERIFY(TestSupport::WriteFile(dir.filePath(QStringLiteral("sounds/Bip.wav")), QByteArray("not a sound")));
        // Bip is first asked for while its file holds bytes that are no sound, so it is null;
        // swapping in a valid WAV afterwards still gives null, by the once-per-run rule.
        QCOMPARE(Bip(), nullptr);
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("sounds/Bip.wav"))));
        QVERIFY(QFile::copy(QStringLiteral(":/resources/sounds/Msg.wav"), dir.filePath(QStringLiteral("sounds/Bip.wav"))));
        QCOMPARE(Bip(), nullptr);
    }

    // Representations are ranked by width, not by list order: index 0 is the narrowest, a negative
    // index gives the narrowest and an index past the end the widest. For example, {300, 100, 200}
    // at index 1 gives 200, the second narrowest.
    void representationByIndex_data()
    {
        QTest::addColumn<QList<int>>("widths"); // in the picture's own order
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        QTest::newRow("scale 1") << QList<int> { 100, 200 } << 0 << 100;
        QTest::newRow("scale 2") << QList<int> { 100, 200 } << 1 << 200;
        QTest::newRow("negative gives narrowest") << QList<int> { 100, 200 } << -1 << 100;
        QTest::newRow("past the end gives widest") << QList<int> { 100, 200 } << 5 << 200;
        QTest::newRow("widest listed first") << QList<int> { 200, 100 } << 1 << 200;
        QTest::newRow("widest listed first, index 0") << QList<int> { 200, 100 } << 0 << 100;
        QTest::newRow("three, unordered") << QList<int> { 300, 100, 200 } << 1 << 200;
        QTest::newRow("one representation") << QList<int> { 100 } << 1 << 100;
    }

    void representationByIndex()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, index);
        QFETCH(int, width);
        MultiResPicture pic;
        // Heights keep the card's 100 by 142 proportion; width 300 gives 300 * 142 / 100 = 426.
        for (int w : widths)
            pic.representations.append(sized(w, w * 142 / 100));
        QCOMPARE(Fncts::GetPctDeSetImg(pic, index).width(), width);
    }

    void noRepresentationGivesNullPicture()
    {
        // With no representation at all, the result is a null QImage.
        QVERIFY(Fncts::GetPctDeSetImg(MultiResPicture(), 0).isNull());
    }
};

QTEST_MAIN(TestAppResources)
#include "tst_appresources.moc"
