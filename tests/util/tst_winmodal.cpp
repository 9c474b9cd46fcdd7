/*
 * Tests WinModal::GetColor, DialogCloseGuard and Fncts::DecPosCtrl. GetColor opens a modal
 * WinModal window placed from the requested rectangle and asks for a colour, either through
 * ScriptedPlatform's onColorDialog hook and colorAnswers queue or, with no ScriptedPlatform in
 * scope, through the real QColorDialog, which whenColorDialogShown drives by polling. The tests
 * check the placement, the returned #AARRGGBB string or empty string, and that DrapMenu is off and
 * DrapDiagBox on while the prompt is up. They also check that both flags are put back afterwards,
 * even when an exception is thrown. LaidOutWindow gives DecPosCtrl one control of each class at
 * top 600, so its per-class vertical shifts can be checked.
 */
#include "ScriptedPlatform.h"
#include "util/DialogCloseGuard.h"
#include "util/Fncts.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_WindowBlocking.h"
#include "util/WinModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace {

// The up/down arrows of our own, as the windows have them.
class UpDownArr : public QWidget
{
public:
    explicit UpDownArr(QWidget *parent)
        : QWidget(parent)
    {
        // Set to the up/down-arrows control class, so DecPosCtrl treats it like a text field and
        // moves it to 599.
        Fncts::SetControlClass(this, Fncts::ControlClass::UpDownArrows);
    }
};

// A page of our own holding controls.
class Pane : public QWidget
{
public:
    using QWidget::QWidget;
};

// A window laid out with one control of every class at top 600.
class LaidOutWindow : public QWidget
{
public:
    // Every control starts at 20, 600, 120 x 22 through add, except where a later setGeometry
    // places it elsewhere.
    LaidOutWindow()
    {
        resize(800, 700);
        add(new QLineEdit(this), "TxtField");
        add(new QTextEdit(this), "TxtArea");
        add(new QLabel(this), "Lab");
        add(new QSlider(Qt::Horizontal, this), "Slider");
        add(new QProgressBar(this), "ProgBar");
        add(new UpDownArr(this), "UpDownArr");
        add(new QPushButton(this), "PushButt");
        add(new QCheckBox(this), "ChBox");
        // The hidden field checks that hiding a control does not exempt it from the shift.
        auto *hidden = new QLineEdit(this);
        add(hidden, "TxtFieldHidden");
        hidden->hide();
        auto *group = new QGroupBox(this);
        add(group, "GrpBox");
        // Group and pane are moved to top 10 after add, so controlsShiftByClass can check that
        // their own tops stay while line edits nested inside them still shift.
        group->setGeometry(10, 10, 200, 100);
        auto *inGroup = new QLineEdit(group);
        inGroup->setObjectName(QStringLiteral("TxtFieldInGroup"));
        inGroup->setGeometry(5, 30, 100, 22);
        auto *pane = new Pane(this);
        add(pane, "Pane");
        pane->setGeometry(300, 10, 200, 100);
        auto *inPane = new QLineEdit(pane);
        inPane->setObjectName(QStringLiteral("TxtFieldInPane"));
        inPane->setGeometry(5, 30, 100, 22);
        // The spin box checks that the inner line edit of a compound control is not counted among
        // the window's controls.
        auto *spin = new QSpinBox(this);
        add(spin, "SpinBox");
        new QTimer(this); // not a control
    }

private:
    // Names the widget for findChild lookups and sets the shared starting geometry.
    void add(QWidget *w, const char *name)
    {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(20, 600, 120, 22);
    }
};

// Runs act on the real colour dialog once it is on screen.
void whenColorDialogShown(std::function<void(QColorDialog *)> act)
{
    // The timer has no parent and polls every 5 ms, because the dialog only appears inside
    // GetColor's call, which does not return until the dialog closes.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QColorDialog *>(w);
            if (dialog && dialog->isVisible()) {
                // The timer is stopped and scheduled for deletion before act runs, so act runs
                // once even if it starts a nested event loop.
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    timer->start(5);
}

} // namespace

class TestWinModal : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Fncts::ResetModuleState();
    }

    // Expected placements, traced. A top of 10 is lowered to 60 and x -20 becomes 0. A window at
    // 1400, 880 is pulled back to 1440-100 = 1340 and 900-80 = 820. A width of 2000 is cut to 1440
    // at x 0. A 14 x 16 size is raised to 64 x 64.
    void placement_data()
    {
        QTest::addColumn<QRect>("asked");
        QTest::addColumn<QRect>("placed");
        // The first screen is 1440 x 900.
        QTest::newRow("inside") << QRect(300, 200, 100, 80) << QRect(300, 200, 100, 80);
        QTest::newRow("left of the screen, near its top") << QRect(-20, 10, 100, 80) << QRect(0, 60, 100, 80);
        QTest::newRow("past the right and bottom edges") << QRect(1400, 880, 100, 80) << QRect(1340, 820, 100, 80);
        QTest::newRow("wider than the screen") << QRect(50, 100, 2000, 80) << QRect(0, 100, 1440, 80);
        QTest::newRow("a button's rectangle, below the minimum") << QRect(500, 300, 14, 16) << QRect(500, 300, 64, 64);
    }

    void placement()
    {
        QFETCH(QRect, asked);
        QFETCH(QRect, placed);
        ScriptedPlatform p;
        QRect seen;
        // The hook records where the WinModal window stands while the prompt is up.
        p.onColorDialog = [&](const Platform::ColorRequest &r) {
            seen = QRect(r.window->pos(), r.window->size());
        };
        WinModal::GetColor(Qt::red, QStringLiteral("P"), false, qint16(asked.x()), qint16(asked.y()),
                           qint16(asked.width()), qint16(asked.height()));
        QCOMPARE(seen, placed);
    }

    // Runs with menus on and then off, to check that GetColor restores DrapMenu to its earlier
    // value rather than to a fixed one.
    void chosenOrCancelled()
    {
        ScriptedPlatform p;
        for (bool menus : {true, false}) {
            Fncts::DrapMenu = menus;
            int during = 0;
            // While the prompt is up, DrapDiagBox is set and DrapMenu cleared. The request carries
            // the initial colour and the title, with no alpha. The asking window is the visible
            // modal WinModal, holding its block labels.
            p.onColorDialog = [&](const Platform::ColorRequest &r) {
                ++during;
                QVERIFY(Fncts::DrapDiagBox);
                QVERIFY(!Fncts::DrapMenu);
                QCOMPARE(r.initial, QColor(10, 20, 30));
                QCOMPARE(r.title, QStringLiteral("Sélectionner une couleur"));
                QVERIFY(!r.showAlpha);
                QVERIFY(r.window && r.window->isVisible() && r.window->isModal());
                QCOMPARE(r.window->objectName(), QStringLiteral("WinModal"));
                QVERIFY(Fncts::LabBlockUIElement(r.window, 1));
            };
            p.colorAnswers.enqueue(QColor(200, 100, 50));
            const QString chosen = WinModal::GetColor(QColor(10, 20, 30), QStringLiteral("Sélectionner une couleur"),
                                                      false, 100, 100, 20, 20);
            // The answer comes back as #AARRGGBB: opaque 200, 100, 50 gives ff, c8, 64, 32.
            QCOMPARE(chosen, QStringLiteral("#ffc86432"));
            QCOMPARE(QColor::fromString(chosen), QColor(200, 100, 50));
            QCOMPARE(Fncts::DrapMenu, menus);
            QVERIFY(!Fncts::DrapDiagBox);

            // A nullopt answer makes GetColor return an empty string.
            p.colorAnswers.enqueue(std::nullopt);
            QCOMPARE(WinModal::GetColor(QColor(10, 20, 30), QStringLiteral("Sélectionner une couleur"), false, 100,
                                        100, 20, 20),
                     QString());
            QCOMPARE(Fncts::DrapMenu, menus);
            QVERIFY(!Fncts::DrapDiagBox);
            QCOMPARE(during, 2);
        }
        QCOMPARE(p.count(QStringLiteral("beep")), 0);
        // Every prompt opens a fresh window; none is left behind.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<WinModal *>(w));
    }

    // Both close() and Escape are refused while the prompt is up, each with a beep, so the count
    // reaches 2 and the window stays visible.
    void closeFromOutsideIsRefused()
    {
        ScriptedPlatform p;
        Fncts::DrapMenu = true;
        p.onColorDialog = [&](const Platform::ColorRequest &r) {
            QVERIFY(!r.window->close());
            QTest::keyClick(r.window, Qt::Key_Escape);
            QVERIFY(r.window->isVisible());
            QCOMPARE(p.count(QStringLiteral("beep")), 2);
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(Fncts::DrapDiagBox);
        };
        p.colorAnswers.enqueue(QColor(Qt::blue));
        // After the refused closes, the queued answer is still returned in HexArgb form.
        QCOMPARE(WinModal::GetColor(Qt::red, QString(), false, 0, 0, 10, 10), QColor(Qt::blue).name(QColor::HexArgb));
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // An exception thrown by the picker propagates out of GetColor to the caller, yet DrapMenu and
    // DrapDiagBox are still put back.
    void failingPickerReachesTheCaller()
    {
        ScriptedPlatform p;
        Fncts::DrapMenu = true;
        p.onColorDialog = [](const Platform::ColorRequest &) { throw std::runtime_error("picker failed"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WinModal::GetColor(Qt::red, QString(), false, 0, 0, 10, 10));
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // The real colour dialog, not the double.
    void realColorDialog()
    {
        // DrapMenu starts true, so that restoring it can be seen.
        Fncts::DrapMenu = true;
        bool alphaOffered = true;
        bool flagsDuring = false;
        whenColorDialogShown([&](QColorDialog *dialog) {
            // Results are captured in act and checked only after GetColor returns, since a failing
            // QVERIFY inside the lambda would only return from the lambda.
            alphaOffered = dialog->testOption(QColorDialog::ShowAlphaChannel);
            flagsDuring = Fncts::DrapDiagBox && !Fncts::DrapMenu;
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        QCOMPARE(WinModal::GetColor(Qt::white, QStringLiteral("Couleur"), false, 10, 10, 20, 20),
                 QStringLiteral("#ff010203"));
        QVERIFY(!alphaOffered);
        QVERIFY(flagsDuring);
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);

        // Escape on the real dialog cancels it, giving an empty string.
        whenColorDialogShown([](QColorDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(WinModal::GetColor(Qt::white, QStringLiteral("Couleur"), false, 10, 10, 20, 20), QString());
        QVERIFY(Fncts::DrapMenu);
        QVERIFY(!Fncts::DrapDiagBox);
    }

    // Constructing a DialogCloseGuard turns DrapMenu off. close() and reject() are each refused
    // with a beep, and only FermeFentr closes the window and turns DrapMenu back on.
    void guardedDialogPutsMenusBackOnItsOwnClose()
    {
        ScriptedPlatform p;
        Fncts::DrapMenu = true;
        {
            DialogCloseGuard dialog;
            QVERIFY(!Fncts::DrapMenu);
            QVERIFY(dialog.DrapMovableModal());
            QVERIFY(dialog.DrapMenuTemp());
            dialog.show();
            QVERIFY(!dialog.close());
            dialog.reject();
            QVERIFY(dialog.isVisible());
            QCOMPARE(p.count(QStringLiteral("beep")), 2);
            dialog.FermeFentr();
            QVERIFY(!dialog.isVisible());
            QVERIFY(Fncts::DrapMenu);
            Fncts::DrapMenu = false; // later changes are not undone by the window
        }
        // Destroying the already closed window does not touch DrapMenu again, so the false set
        // just before it stays.
        QVERIFY(!Fncts::DrapMenu);
        // A window dropped without its close puts the menus back too.
        Fncts::DrapMenu = true;
        { DialogCloseGuard dialog; }
        QVERIFY(Fncts::DrapMenu);
    }

    void controlsShiftByClass()
    {
        // Two passes check that the shifts come out the same when DecPosCtrl runs again on a fresh
        // window.
        for (int opening = 0; opening < 2; ++opening) {
            LaidOutWindow w; // each opening starts from the layout again
            Fncts::DecPosCtrl(&w);
            const auto top = [&w](const char *name) {
                return w.findChild<QWidget *>(QLatin1String(name))->y();
            };
            // Text fields, hidden or not, and up/down arrows move up 1, from 600 to 599, and
            // sliders move down 2, to 602. The other listed classes stay at 600. Group box and
            // pane keep their tops at 10, while the line edits inside them go from 30 to 29.
            QCOMPARE(top("TxtField"), 599);
            QCOMPARE(top("TxtFieldHidden"), 599);
            QCOMPARE(top("UpDownArr"), 599);
            QCOMPARE(top("Slider"), 602);
            for (const char *kept : {"TxtArea", "Lab", "ProgBar", "PushButt", "ChBox"})
                QCOMPARE(top(kept), 600);
            QCOMPARE(top("GrpBox"), 10);
            QCOMPARE(top("TxtFieldInGroup"), 29);
            QCOMPARE(top("Pane"), 10);
            QCOMPARE(top("TxtFieldInPane"), 29);
            // The inner parts of a compound control stay where it put them.
            auto *spin = w.findChild<QSpinBox *>(QStringLiteral("SpinBox"));
            QCOMPARE(top("SpinBox"), 600);
            // WindowControls leaves out the spin box's inner line edit, which is why the spin box
            // stays at 600.
            QVERIFY(!Fncts::WindowControls(&w).contains(spin->findChild<QLineEdit *>()));
            // Only the top changes; the x position and the size stay as laid out.
            QCOMPARE(w.findChild<QWidget *>(QStringLiteral("TxtField"))->x(), 20);
            QCOMPARE(w.findChild<QWidget *>(QStringLiteral("TxtField"))->size(), QSize(120, 22));
        }
    }
};

QTEST_MAIN(TestWinModal)
#include "tst_winmodal.moc"
