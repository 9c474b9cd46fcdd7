#include "RunningEditor.h"

#include "app/App.h"
#include "app/App_Windows.h"
#include "app/BuildDate.h"
#include "app/WinInfos.h"
#include "controls/Canvas.h"
#include "controls/TextLabel.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {

using Act = std::function<void(WinInfos &)>;

// Shows the About window, the user doing act in it (OK pressed after, when act
// leaves it open).
void showAbout(ScriptedPlatform &seam, const Act &act)
{
    seam.windowActions.enqueue([act](QWidget *window) {
        auto *about = qobject_cast<WinInfos *>(window);
        QVERIFY(about);
        act(*about);
    });
    App::ShowWinInfos();
}

// A press at press and a release at release, both in the control's coordinates.
void click(QWidget *control, QPoint press, QPoint release)
{
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, press);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, release);
}

void enter(QWidget *control)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(control, &event);
}

void leave(QWidget *control)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(control, &event);
}

} // namespace

class TestWinInfos : public QObject
{
    Q_OBJECT
private slots:
    // The build line: program, version, platform, compiler and build date.
    void buildLine()
    {
        const QString line = App::BuildLine();
        QVERIFY2(line.startsWith(QStringLiteral("Vambrolith v.1.2.2 built for Linux x86-64 with ")), qPrintable(line));
        QVERIFY(line.endsWith(QStringLiteral(" on ") + App::BuildDate));
        QVERIFY(!line.contains(QLatin1Char('\n')));
        QCOMPARE(line.count(QChar(0x00A0)), 2);
    }

    // The window as it opens: its texts, the controls where the layout puts them,
    // the menus held while it is up and put back as they were.
    void opens_data()
    {
        QTest::addColumn<bool>("menusBefore");
        QTest::newRow("menus free") << true;
        QTest::newRow("menus held, as at a first launch") << false;
    }

    void opens()
    {
        QFETCH(bool, menusBefore);
        RunningEditor e;
        QVERIFY(e.w);
        Fncts::DrapMenu = menusBefore;
        showAbout(e.seam(), [](WinInfos &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("À propos de Vambrolith"));
            QCOMPARE(d.size(), QSize(430, 480));
            QVERIFY(d.isModal());
            QVERIFY(!d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(d.DrapMovableModal());

            QCOMPARE(d.StaticTextVersion()->text(), QStringLiteral("v.1.2.2"));
            QCOMPARE(d.StaticTextVersion()->toolTip(),
                     App::BuildLine() + QStringLiteral("\n(Alt clic pour copier dans le presse-papiers)"));
            QCOMPARE(d.StaticTextNomProg()->text(), QStringLiteral("Vambrolith"));
            QCOMPARE(d.StTextCopRight()->text(), App::Copyright() + QStringLiteral(". Tous droits réservés."));
            const QString info = d.TexteInfo()->toPlainText();
            QVERIFY(info.startsWith(QStringLiteral("Vambrolith permet de créer des jeux de cartes")));
            QVERIFY(info.endsWith(QStringLiteral("Tests : Aurélien Fontvieille\n \n \n") + WinInfos::LicenceNotice));
            QVERIFY(WinInfos::LicenceNotice.startsWith(QStringLiteral("This software is licensed")));
            QVERIFY(d.TexteInfo()->isReadOnly());
            QVERIFY(d.TexteInfo()->tabChangesFocus());
            QCOMPARE(d.BoutonOk()->text(), QStringLiteral("Ok"));
            QVERIFY(d.BoutonOk()->isDefault());

            // Only the maker's two links show; their texts are what they open.
            QCOMPARE(d.Web2()->text(), WinInfos::Web2Text);
            QVERIFY(WinInfos::Web2Text.startsWith(QStringLiteral("https://")));
            QCOMPARE(d.Email2()->text(), WinInfos::Email2Text);
            QVERIFY(d.Web2()->isVisible() && d.Email2()->isVisible());
            QVERIFY(!d.Web1()->isVisible() && !d.Email1()->isVisible());
            for (TextLabel *label : { d.StaticTextVersion(), d.StTextCopRight(), d.StaticTextNomProg(), d.Web2(),
                                      d.Email2() })
                QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(d.Web2()->font().underline());
            QCOMPARE(d.Web2()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

            // No control moves at opening.
            QCOMPARE(d.StaticTextVersion()->geometry(), QRect(310, 151, 100, 16));
            QCOMPARE(d.TexteInfo()->geometry(), QRect(20, 205, 390, 162));
            QCOMPARE(d.BoutonOk()->geometry(), QRect(336, 440, 74, 20));
            QCOMPARE(d.Email2()->geometry(), QRect(250, 375, 160, 12));
            QCOMPARE(d.CanvDevLogo()->geometry(), QRect(20, 439, 148, 22));
            QCOMPARE(d.CanvIcon()->geometry(), QRect(151, 14, 128, 128));
            QVERIFY(d.LabBlockUI(0) && !d.LabBlockUI(0)->isVisible());
            QVERIFY(d.LabBlockUI(1) && !d.LabBlockUI(2));
        });
        QCOMPARE(Fncts::DrapMenu, menusBefore);
        QCOMPARE(e.seam().events.size(), 1); // the window shown, nothing else
    }

    // Only OK closes the window, Return and Enter with it; every other close is
    // refused with one beep, each time; Escape does nothing at all.
    void closingPaths_data()
    {
        QTest::addColumn<int>("key"); // 0: OK pressed
        QTest::newRow("OK") << 0;
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void closingPaths()
    {
        QFETCH(int, key);
        RunningEditor e;
        QVERIFY(e.w);
        bool closed = false;
        showAbout(e.seam(), [&](WinInfos &d) {
            QVERIFY(!d.close());
            QVERIFY(!d.close());
            QCOMPARE(e.seam().count(QStringLiteral("beep")), 2);
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            QCOMPARE(e.seam().count(QStringLiteral("beep")), 2);
            if (key)
                QTest::keyClick(&d, Qt::Key(key));
            else
                QTest::mouseClick(d.BoutonOk(), Qt::LeftButton);
            closed = !d.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(e.seam().count(QStringLiteral("beep")), 2);
        QVERIFY(Fncts::DrapMenu);
    }

    // An Alt-click on the version line copies the build line with one beep; the
    // Alt key counts at the release, and the release must be on the line, both
    // far edges included.
    void versionLine_data()
    {
        QTest::addColumn<bool>("altAtPress");
        QTest::addColumn<bool>("altAtRelease");
        QTest::addColumn<QPoint>("release"); // from the bottom-right corner
        QTest::addColumn<bool>("copied");
        QTest::newRow("Alt-click") << true << true << QPoint(-50, -8) << true;
        QTest::newRow("plain click") << false << false << QPoint(-50, -8) << false;
        QTest::newRow("Alt pressed before the release") << false << true << QPoint(-50, -8) << true;
        QTest::newRow("Alt let go before the release") << true << false << QPoint(-50, -8) << false;
        QTest::newRow("released on the far corner") << true << true << QPoint(0, 0) << true;
        QTest::newRow("released right of it") << true << true << QPoint(1, -8) << false;
        QTest::newRow("released below it") << true << true << QPoint(-50, 1) << false;
    }

    void versionLine()
    {
        QFETCH(bool, altAtPress);
        QFETCH(bool, altAtRelease);
        QFETCH(QPoint, release);
        QFETCH(bool, copied);
        RunningEditor e;
        QVERIFY(e.w);
        e.seam().clipboard = QStringLiteral("avant");
        showAbout(e.seam(), [&](WinInfos &d) {
            TextLabel *line = d.StaticTextVersion();
            if (altAtPress)
                e.seam().heldKeys.insert(Qt::Key_Alt);
            QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, QPoint(50, 8));
            if (altAtRelease)
                e.seam().heldKeys.insert(Qt::Key_Alt);
            else
                e.seam().heldKeys.remove(Qt::Key_Alt);
            QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier,
                                QPoint(line->width(), line->height()) + release);
            QCOMPARE(line->cursor().shape(), Qt::ArrowCursor);
        });
        QCOMPARE(e.seam().clipboard, copied ? App::BuildLine() : QStringLiteral("avant"));
        const auto sounds = e.seam().eventsOf(QStringLiteral("playSound"));
        QCOMPARE(sounds.size(), copied ? 1 : 0);
        if (copied)
            QCOMPARE(sounds.first().text, Bip()->name);
        QCOMPARE(e.seam().count(QStringLiteral("openUrl")), 0);
    }

    // A release on a link hands its address over, both far edges included; the
    // pointing hand shows while the pointer is over it, the arrow after a release.
    void links_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("release"); // from the bottom-right corner
        QTest::addColumn<QByteArray>("opened"); // "": nothing

        const QByteArray subject = "?Subject=About%20Vambrolith%20v.1.2.2%20built%20for%20Linux%20x86-64%20with%20"
                                   + QUrl::toPercentEncoding(Fncts::TypeCompil(QString()).mid(12))
                                   + "%20on%20" + QUrl::toPercentEncoding(App::BuildDate);
        QTest::newRow("Web2") << QStringLiteral("Web2") << QPoint(-5, -5) << WinInfos::Web2Text.toUtf8();
        QTest::newRow("Web2, far corner") << QStringLiteral("Web2") << QPoint(0, 0) << WinInfos::Web2Text.toUtf8();
        QTest::newRow("Web2, released outside") << QStringLiteral("Web2") << QPoint(1, 0) << QByteArray();
        QTest::newRow("Email2") << QStringLiteral("Email2") << QPoint(-5, -5)
                                << "mailto:contact%40razodazida.com" + subject;
        QTest::newRow("Email2, far corner") << QStringLiteral("Email2") << QPoint(0, 0)
                                            << "mailto:contact%40razodazida.com" + subject;
        QTest::newRow("Email2, released below") << QStringLiteral("Email2") << QPoint(0, 1) << QByteArray();
        QTest::newRow("Email1") << QStringLiteral("Email1") << QPoint(-5, -5)
                                << "mailto:clemence.aubrac%40razodazida.com" + subject;
        QTest::newRow("logo") << QStringLiteral("CanvDevLogo") << QPoint(-5, -5) << QByteArray("https://www.qt.io");
        QTest::newRow("logo, released outside") << QStringLiteral("CanvDevLogo") << QPoint(0, 1) << QByteArray();
    }

    void links()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, release);
        QFETCH(QByteArray, opened);
        RunningEditor e;
        QVERIFY(e.w);
        showAbout(e.seam(), [&](WinInfos &d) {
            QWidget *c = d.findChild<QWidget *>(control);
            QVERIFY(c);
            enter(c);
            QCOMPARE(c->cursor().shape(), Qt::PointingHandCursor);
            leave(c);
            QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
            enter(c);
            click(c, QPoint(2, 2), QPoint(c->width(), c->height()) + release);
            // The arrow, though the pointer may still be over the link.
            QCOMPARE(c->cursor().shape(), Qt::ArrowCursor);
            QVERIFY(d.isVisible());
        });
        const auto urls = e.seam().eventsOf(QStringLiteral("openUrl"));
        QCOMPARE(urls.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(urls.first().url.toEncoded(), opened);
        // The build date's two no-break spaces travel encoded.
        if (opened.startsWith("mailto:"))
            QCOMPARE(opened.count("%C2%A0"), 2);
        QCOMPARE(e.seam().count(QStringLiteral("beep")), 0);
    }

    // The logo follows the appearance at each paint: the light variant on a light
    // window, the dark one on a dark window.
    void logoFollowsTheAppearance()
    {
        RunningEditor e;
        QVERIFY(e.w);
        const QImage light = *DevToolLogo_Lm();
        const QImage dark = *DevToolLogo_Dm();
        // Made to their canvases' sizes: drawn unscaled, nothing cut.
        QCOMPARE(light.size(), QSize(148, 22));
        QCOMPARE(dark.size(), QSize(148, 22));
        QCOMPARE(IconApp_128()->size(), QSize(128, 128));
        // A pixel that both variants cover, where they differ.
        QPoint spot(-1, -1);
        for (int y = 0; y < light.height() && spot.x() < 0; ++y)
            for (int x = 0; x < light.width() && spot.x() < 0; ++x)
                if (qAlpha(light.pixel(x, y)) == 255 && qAlpha(dark.pixel(x, y)) == 255
                    && light.pixel(x, y) != dark.pixel(x, y))
                    spot = QPoint(x, y);
        QVERIFY(spot.x() >= 0);
        showAbout(e.seam(), [&](WinInfos &d) {
            QPalette p = d.palette();
            p.setColor(QPalette::Window, QColor(240, 240, 240));
            d.setPalette(p);
            QCOMPARE(d.CanvDevLogo()->grab().toImage().pixel(spot), light.pixel(spot));
            p.setColor(QPalette::Window, QColor(40, 40, 40));
            d.setPalette(p);
            QCOMPARE(d.CanvDevLogo()->grab().toImage().pixel(spot), dark.pixel(spot));
            const QImage icon = d.CanvIcon()->grab().toImage();
            QCOMPARE(icon.pixel(64, 64), IconApp_128()->pixel(64, 64));
        });
    }
};

QTEST_MAIN(TestWinInfos)
#include "tst_wininfos.moc"
