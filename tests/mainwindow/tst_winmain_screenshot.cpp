#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"

#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "Sandbox.h"
#include "TempHome.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

namespace {

// The texts a control draws: its caption, rows, items or segments.
QStringList textsOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return { b->text() };
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text().split(u'\n');
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return { e->text() };
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return { g->title() };
    if (auto *p = qobject_cast<PopupList *>(w)) {
        QStringList rows;
        for (int i = 0; i < p->rowCount(); ++i)
            rows.append(p->rowTextAt(i));
        return rows;
    }
    if (auto *r = qobject_cast<RadioGroup *>(w))
        return r->items();
    if (auto *s = qobject_cast<SegmentedButton *>(w)) {
        QStringList segments;
        for (int i = 0; i < s->segmentCount(); ++i)
            segments.append(s->segmentAt(i).caption);
        return segments;
    }
    return {};
}

// How many characters of text no font, fallbacks included, can draw: the
// shaper gives them glyph 0, the missing-glyph box.
int missingGlyphs(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

// The room a control gives its caption and the width the caption needs, for
// the kinds whose caption is the program's: labels, check boxes, radio buttons,
// push buttons and segments. Empty when the caption fits.
QString cutCaption(QWidget *c)
{
    const QFontMetrics fm = c->fontMetrics();
    const auto cut = [c](const QString &text, int need, int room) {
        return need <= room ? QString()
                            : QStringLiteral("%1 \"%2\" needs %3, has %4").arg(c->objectName(), text).arg(need).arg(room);
    };
    QStyleOptionButton option;
    option.initFrom(c);
    if (auto *l = qobject_cast<QLabel *>(c)) {
        for (const QString &line : l->text().split(u'\n')) {
            if (QString out = cut(line, fm.horizontalAdvance(line), l->contentsRect().width()); !out.isEmpty())
                return out;
        }
        return {};
    }
    if (auto *b = qobject_cast<QCheckBox *>(c))
        return cut(b->text(), fm.horizontalAdvance(b->text()),
                   c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c).width());
    if (auto *b = qobject_cast<QRadioButton *>(c))
        return cut(b->text(), fm.horizontalAdvance(b->text()),
                   c->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, c).width());
    if (auto *b = qobject_cast<QPushButton *>(c))
        return cut(b->text(), fm.horizontalAdvance(b->text()),
                   c->style()->subElementRect(QStyle::SE_PushButtonContents, &option, c).width());
    if (auto *s = qobject_cast<SegmentedButton *>(c)) {
        for (int i = 0; i < s->segmentCount(); ++i) {
            const SegmentedButton::Segment segment = s->segmentAt(i);
            if (QString out = cut(segment.caption, fm.horizontalAdvance(segment.caption), segment.width - 4);
                !out.isEmpty())
                return out;
        }
    }
    return {};
}

} // namespace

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
        for (QWidget *c : Fncts::WindowControls(&w)) {
            QStringList all = textsOf(c);
            all += c->toolTip().split(u'\n');
            for (const QString &text : std::as_const(all)) {
                if (text.trimmed().isEmpty())
                    continue;
                ++texts;
                QVERIFY2(missingGlyphs(text, c->font()) == 0,
                         qPrintable(c->objectName() + QStringLiteral(": ") + text));
            }
        }
        QVERIFY(texts > 60);
        // The check itself sees a character that no font has.
        QCOMPARE(missingGlyphs(QStringLiteral("a\U0010FFFDb"), w.font()), 1);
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
        QVERIFY(makeCardGame(home.documents() + QStringLiteral("/RazodAzidaDev"), "Essai", sixteenPairs()));
        Sandbox box;
        WinMain w;
        w.RunOpening();
        QVERIFY(w.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.PopupCartes()->setSelectedRowIndex(row);
        QCOMPARE(w.TypCart1, card1);
        QVERIFY(w.LabNbCartes()->text().endsWith(QStringLiteral("16 paires")));
        QVERIFY(box.seam.messages().isEmpty());

        QStringList cut;
        for (QWidget *c : w.findChildren<QWidget *>()) {
            if (c->isVisible())
                cut += cutCaption(c);
        }
        cut.removeAll(QString());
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
        QVERIFY(!cutCaption(label).isEmpty());
        label->resize(400, 20);
        QVERIFY(cutCaption(label).isEmpty());
    }

    // A small game with a pair row shown: both cards are drawn. With
    // VAMBROLITH_SCREENSHOT set, this picture replaces the one above.
    void grabsAPairRow()
    {
        using namespace CardFileFixtures;
        CardSlotsEditor e;
        QVERIFY(makeCardGame(e.games, "Essai", {
            { "Copyright.txt", "Jeu d'essai\n" },
            { "Fond.png", picture(1664, 1200, 144) },
            { "Dos.png", picture(200, 284, 144, "PNG", QColor(120, 60, 160)) },
            { "Cartes/Lion-1.png", picture(200, 284, 144, "PNG", QColor(230, 160, 40)) },
            { "Cartes/Lion-2.txt", "#14ch\nLion\nLe roi des animaux\n" },
            { "Cartes/Ours-A.png", picture(100, 142) },
            { "Cartes/Ours-B.png", picture(100, 142) },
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
