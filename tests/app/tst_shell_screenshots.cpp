#include "CaptionFit.h"
#include "RunningEditor.h"

#include "app/App.h"
#include "app/WinInfos.h"
#include "app/WinPrefs.h"
#include "controls/TextLabel.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"

#include <QDir>
#include <QTest>

namespace {

// The dark appearance: a dark window background and light text.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(45, 45, 45));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    return p;
}

// Shows the window, checks its captions and, with VAMBROLITH_SCREENSHOT_DIR set,
// writes its picture there under name.
void lookAt(QDialog &window, const QString &name)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int texts = 0;
    const QStringList missing = CaptionFit::TextsWithoutGlyphs(&window, &texts);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    QVERIFY(texts > 5);
    const QStringList cut = CaptionFit::CutCaptions(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    const QPixmap shot = window.grab();
    QCOMPARE(shot.deviceIndependentSize().toSize(), window.size());
    const QString folder = qEnvironmentVariable("VAMBROLITH_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
    }
}

} // namespace

// Renders the shell's dialogs offscreen, over the running editor: no caption is
// cut at the pinned font and every character has a glyph.
class TestShellScreenshots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Localisation::SetCurrentLanguage(QString());
    }

    // The preferences with a long games folder path, which wraps over its lines.
    void preferences()
    {
        RunningEditor e;
        QVERIFY(e.w);
        const QString deep = e.box.path(QStringLiteral("Mes documents/Création de jeux/Pelomira/Jeux en cours"));
        QVERIFY(QDir().mkpath(deep));
        App::DossJeux = FolderItem(deep);
        WinPrefs window(e.w.get());
        lookAt(window, QStringLiteral("winprefs"));
        window.FermeFentr();
    }

    void about_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void about()
    {
        QFETCH(bool, dark);
        RunningEditor e;
        QVERIFY(e.w);
        WinInfos window(e.w.get());
        if (dark)
            window.setPalette(darkPalette());
        lookAt(window, dark ? QStringLiteral("wininfos-dark") : QStringLiteral("wininfos-light"));
        window.FermeFentr();
    }
};

QTEST_MAIN(TestShellScreenshots)
#include "tst_shell_screenshots.moc"
