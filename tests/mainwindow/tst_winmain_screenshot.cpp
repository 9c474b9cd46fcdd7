#include "CaptionFit.h"
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"

#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "mainwindow/WinMain.h"
#include "Sandbox.h"
#include "TempHome.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"

#include <QDir>
#include <QLabel>
#include <QTest>

// Renders the main window offscreen. With VAMBROLITH_SCREENSHOT set to a file
// path, the picture is written there as PNG (for a look at the captions).
class TestWinMainScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Localisation::SetCurrentLanguage(QString());
    }

    // Every caption and help tag of the window has a glyph for each character.
    void everyCharacterHasAGlyph()
    {
        TempHome home; // the opening makes the preferences and games folders
        Sandbox box;
        WinMain w;
        w.RunOpening();
        int texts = 0;
        const QStringList missing = CaptionFit::TextsWithoutGlyphs(&w, &texts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
        QVERIFY(texts > 60);
        // The check itself sees a character that no font has.
        QCOMPARE(CaptionFit::MissingGlyphs(QStringLiteral("a\U0010FFFDb"), w.font()), 1);
    }

    void grabsTheWholeWindow()
    {
        TempHome home; // the opening makes the preferences and games folders
        Sandbox box;
        WinMain w;
        w.RunOpening();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPixmap shot = w.grab();
        QCOMPARE(shot.deviceIndependentSize().toSize(), w.size());
        const QString path = qEnvironmentVariable("VAMBROLITH_SCREENSHOT");
        if (!path.isEmpty())
            QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
    }

    // The window as a new user meets it, on a game of 16 pairs (the longest counts
    // line), with each kind of card-list row shown: no caption is cut. With
    // VAMBROLITH_SCREENSHOT_DIR set, each row's picture is written there.
    void captionsFitOnEveryRowKind_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("card1");
        QTest::newRow("copyright") << 0 << QStringLiteral("CarteTypeTxt");
        QTest::newRow("background") << 1 << QStringLiteral("CarteTypeImg");
        QTest::newRow("back") << 2 << QStringLiteral("CarteTypeImg");
        QTest::newRow("picture pair") << 3 << QStringLiteral("CarteTypeImg");
        QTest::newRow("text pair") << 4 << QStringLiteral("CarteTypeTxt");
    }

    void captionsFitOnEveryRowKind()
    {
        QFETCH(int, row);
        QFETCH(QString, card1);
        using namespace CardFileFixtures;
        TempHome home;
        QVERIFY(MakeCardGame(home.documents() + QStringLiteral("/RazodAzidaDev"), "Essai", SixteenPairs()));
        Sandbox box;
        WinMain w;
        w.RunOpening();
        QVERIFY(w.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.PopupCartes()->setSelectedRowIndex(row);
        QCOMPARE(w.TypCart1, card1);
        QVERIFY(w.LabNbCartes()->text().endsWith(QStringLiteral("16 paires")));
        QVERIFY(box.seam.messages().isEmpty());

        const QStringList cut = CaptionFit::CutCaptions(&w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

        const QString folder = qEnvironmentVariable("VAMBROLITH_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            const QString path = QDir(folder).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')
                                                       + QStringLiteral(".png"));
            QVERIFY2(w.grab().save(path, "PNG"), qPrintable(path));
        }
    }

    // The check above sees a cut caption.
    void cutCaptionIsSeen()
    {
        QWidget window;
        window.setFont(QFont(QStringLiteral("DejaVu Sans")));
        auto *label = new QLabel(QStringLiteral("Un texte bien trop long"), &window);
        label->setGeometry(0, 0, 40, 20);
        QVERIFY(!CaptionFit::CutCaption(label).isEmpty());
        label->resize(400, 20);
        QVERIFY(CaptionFit::CutCaption(label).isEmpty());
    }

    // A small game with a pair row shown: both cards are drawn. With
    // VAMBROLITH_SCREENSHOT set, this picture replaces the one above.
    void grabsAPairRow()
    {
        using namespace CardFileFixtures;
        CardSlotsEditor e;
        QVERIFY(MakeCardGame(e.games, "Essai", {
            { "Copyright.txt", "Jeu d'essai\n" },
            { "Fond.png", Picture(1664, 1200, 144) },
            { "Dos.png", Picture(200, 284, 144, "PNG", QColor(120, 60, 160)) },
            { "Cartes/Lion-1.png", Picture(200, 284, 144, "PNG", QColor(230, 160, 40)) },
            { "Cartes/Lion-2.txt", "#14ch\nLion\nLe roi des animaux\n" },
            { "Cartes/Ours-A.png", Picture(100, 142) },
            { "Cartes/Ours-B.png", Picture(100, 142) },
        }));
        e.w.CoulFondCanv = QColor(230, 230, 230);
        {
            Fncts::SettingControls setting; // shown, not chosen: nothing is loaded by it
            e.w.PopupJeux()->addRow("Essai");
            e.w.PopupJeux()->setSelectedRowIndex(0);
        }
        e.show("Essai", 3);
        QCOMPARE(e.w.TypCart1, QStringLiteral("CarteTypeImg"));
        QCOMPARE(e.w.TypCart2, QStringLiteral("CarteTypeTxt"));
        e.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.w));
        const QPixmap shot = e.w.grab();
        // Card 1's picture on its canvas: the orange of the card and its black quarter.
        const QPoint c1 = e.w.CanvC1()->mapTo(&e.w, QPoint(0, 0));
        const QImage image = shot.toImage();
        QCOMPARE(image.pixelColor(c1 + QPoint(90, 130)).rgb(), QColor(230, 160, 40).rgb());
        QCOMPARE(image.pixelColor(c1 + QPoint(10, 10)).rgb(), QColor(Qt::black).rgb());
        const QString path = qEnvironmentVariable("VAMBROLITH_SCREENSHOT");
        if (!path.isEmpty())
            QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
    }
};

QTEST_MAIN(TestWinMainScreenshot)
#include "tst_winmain_screenshot.moc"
