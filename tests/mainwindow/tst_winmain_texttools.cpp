// Card 1's text tools through the real main window, offscreen, on a small fixture
// game: the text edit mode and its preview, typing and pasting, the size field and
// arrows, the text colour and its prompt, applying a copied format, and the card
// picture that leaving the mode renders.
#include "CardFileFixtures.h"
#include "CardSlotsEditor.h"
#include "TextCardInk.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "controls/UpDownArrows.h"
#include "mainwindow/WinMain.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardHeader.h"
#include "textcards/TextCardRenderer.h"
#include "textcards/TextLineEnds.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/HandlerRun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

using namespace CardFileFixtures;

namespace {

const QString Game = QStringLiteral("Jeu");
enum Row { Copyright = 0, Ane = 3, Bouc = 4, Dinde = 5, Blank = 6 };

// Ane: text card 1 with a size; Bouc: picture card 1, text card 2; Dinde: an
// ordered pair whose card 1 is missing; then the blank pairs.
const QList<QPair<QString, QByteArray>> &files()
{
    static const QList<QPair<QString, QByteArray>> f {
        { "Copyright.txt", "Jeu d'essai\n" },
        { "Cartes/Ane-1.txt", "#12\nTitre\nCorps du texte\n" },
        { "Cartes/Ane-2.png", Picture(100, 142) },
        { "Cartes/Bouc-1.png", Picture(100, 142) },
        { "Cartes/Bouc-2.txt", "#14ch\nBouc\n" },
        { "Cartes/Dinde-B.txt", "Dinde\n" },
    };
    return f;
}

// The window shown and active (focus changes raise their events), on a row.
struct Editor : CardSlotsEditor
{
    explicit Editor(int row)
    {
        MakeCardGame(games, Game, files());
        show(Game, row < Blank ? row : Ane);
        if (row >= Blank)
            pick(row);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box.seam.clear();
    }

    QTextEdit *area() const { return w.TxtAreaC1(); }
    void pressEdit() { QTest::mouseClick(w.SegButtEditTxt(), Qt::LeftButton, {}, QPoint(70, 12)); }
    int caret() const { return area()->textCursor().position(); }
};

QImage blankCard()
{
    return Fncts::GetPctDeSetImg(*CarteBlanche(), 0);
}

// The card the renderer draws for that text and format on row 3.
QImage renderedDirectly(const QString &text, int size, bool centred, bool title, const QColor &colour)
{
    return FaireCtext(FaireFtext(Ane, text, size, centred, title, colour), 10, 1).picture;
}

// The card the window's text tools describe, rendered directly.
QImage renderedFromTools(const WinMain &w)
{
    return renderedDirectly(w.TxtAreaC1Text(), w.EdTailleTextCart1, w.SegButtCentrTxt()->isSegmentSelected(0),
                            w.ChBoxPrLgTitr()->isChecked(), w.CoulTextCart1);
}

// One letter per character of the text area: B bold, p plain, "|" a line end.
QString weights(QTextEdit *area)
{
    QString map;
    QTextCursor c(area->document());
    const QString text = TextLineEnds::DocumentText(*area->document());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\n') {
            map += '|';
            continue;
        }
        c.setPosition(i + 1);
        map += c.charFormat().fontWeight() > QFont::Normal ? 'B' : 'p';
    }
    return map;
}

} // namespace

class TestWinMainTextTools : public QObject
{
    Q_OBJECT

    static bool same(const QImage &a, const QImage &b)
    {
        return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }

    static void setManualSize(WinMain &w, int size)
    {
        Fncts::SettingControls setting;
        w.EdTailleTextCart1 = qint16(size);
        w.ChBoxTtextCarte()->setChecked(size > 0);
        w.EdFieldTaillTxtC1()->setText(QString::number(qAbs(size)));
    }

    static void setColour(WinMain &w, const QColor &colour)
    {
        Fncts::SettingControls setting;
        w.CoulTextCart1 = colour;
        w.ChBoxCoulText()->setChecked(TextColourInUse(colour));
    }

    // Types into the size field (nullptr: only enters and leaves it) and presses Return.
    static void typeSize(Editor &e, const char *typed)
    {
        QLineEdit *field = e.w.EdFieldTaillTxtC1();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        if (!typed) {
            e.w.CanvFocus()->setFocus();
            return;
        }
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromLatin1(typed));
        QTest::keyClick(field, Qt::Key_Return);
    }

private slots:
    void entering_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");        // the pair-name field once in the mode
        QTest::addColumn<QString>("file");        // C1Nom + C1Ext
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("formatToCard2");  // leaving gives card 2 card 1's format

        QTest::newRow("blank pair: the \":\" goes") << int(Blank) << "Paire 04" << "Paire 04-1.txt" << "" << true;
        QTest::newRow("ordered pair, card 1 missing: -1 still") << int(Dinde) << "Dinde" << "Dinde-1.txt" << ""
                                                                << false;
        QTest::newRow("text card: its name stays") << int(Ane) << "Ane" << "Ane-1.txt" << "Titre\nCorps du texte\n"
                                                   << true;
    }

    // Entering shows the text area over the blank card with the focus and the caret
    // at 0; leaving renders card 1 and hands its format to a card 2 that is no text card.
    void entering()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, formatToCard2);
        Editor e(row);
        WinMain &w = e.w;
        const qint16 card2Size = w.EdTailleTextCart2;

        e.pressEdit();
        QVERIFY(w.TextEditMode());
        QCOMPARE(w.TxtFieldNomC()->text(), name);
        QCOMPARE(w.C1Nom + w.C1Ext, file);
        QCOMPARE(w.TypCart1, QStringLiteral("CarteTypeTxt"));
        QCOMPARE(w.PopMenuTypFichC1()->rowCount(), 1);
        QCOMPARE(w.PopMenuTypFichC1()->selectedRowText(), QStringLiteral("Text"));
        QVERIFY(same(w.ImgCarte1.image(), blankCard()));
        QVERIFY(w.TxtAreaC1()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.TxtAreaC1()));
        QCOMPARE(e.caret(), 0);
        QCOMPARE(w.TxtAreaC1Text(), text);
        QVERIFY(w.DrapSauverCart1);
        // The rules follow the mode: no centring while editing, the size tools on.
        QVERIFY(!w.SegButtCentrTxt()->isEnabled());
        QVERIFY(w.EdFieldTaillTxtC1()->isEnabled());
        QVERIFY(w.TxtAreaC1()->isEnabled());

        // Leaving without typing still marks card 1.
        w.DrapSauverCart1 = false;
        e.pressEdit();
        QVERIFY(!w.TextEditMode());
        QVERIFY(!w.TxtAreaC1()->isVisible());
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
        QCOMPARE(w.EdTailleTextCart2, formatToCard2 ? w.EdTailleTextCart1 : card2Size);
        QVERIFY(e.box.seam.events.isEmpty());
    }

    // Typing styles the first line as the title and the rest plain; a pasted CR LF
    // is one line end with the caret after the pasted text; Shift+Return is a line
    // end like Return. The handler's own changes don't make it run again.
    void typingAndPasting()
    {
        Editor e(Blank);
        WinMain &w = e.w;
        e.pressEdit();
        QStringList trace;
        HandlerRun::TraceLog = &trace;
        QTest::keyClicks(e.area(), "Lion");
        QTest::keyClick(e.area(), Qt::Key_Return);
        QTest::keyClicks(e.area(), "Roi");
        HandlerRun::TraceLog = nullptr;
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("Lion\nRoi"));
        QCOMPARE(weights(e.area()), QStringLiteral("BBBB|ppp"));
        QCOMPARE(e.caret(), 8);
        // At most the keystroke and the handler's own restyling each time.
        QVERIFY2(trace.count("TxtAreaC1_TextChanged") <= 2 * 8, qPrintable(trace.join(' ')));

        e.area()->clear();
        QCOMPARE(w.TxtAreaC1Text(), QString());
        QApplication::clipboard()->setText(QStringLiteral("a\r\nb"));
        e.area()->paste();
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("a\nb"));
        QCOMPARE(e.caret(), 3);
        QCOMPARE(weights(e.area()), QStringLiteral("B|p"));

        QApplication::clipboard()->setText(QStringLiteral("\rc"));
        e.area()->paste();
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("a\nb\nc"));
        QCOMPARE(e.caret(), 5);

        // Styled text from elsewhere comes in plain, in the preview's own style.
        auto *styled = new QMimeData;
        styled->setHtml(QStringLiteral("<span style=\"font-size:40px;color:#ff0000\"><i>x</i></span>"));
        styled->setText(QStringLiteral("x"));
        QApplication::clipboard()->setMimeData(styled);
        e.area()->paste();
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("a\nb\ncx"));
        QTextCursor pasted(e.area()->document());
        pasted.setPosition(6); // the format of the character before: "x"
        QVERIFY(!pasted.charFormat().hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!pasted.charFormat().fontItalic());
        QVERIFY(!pasted.charFormat().hasProperty(QTextFormat::FontPixelSize));
        QTest::keyClick(e.area(), Qt::Key_Backspace);

        QTest::keyClick(e.area(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(e.area(), Qt::Key_D);
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("a\nb\nc\nd"));
        QVERIFY(!e.area()->document()->toRawText().contains(QChar::LineSeparator));
        QCOMPARE(e.caret(), 7);
        // Typing marks nothing more: entering did.
        QVERIFY(e.box.seam.events.isEmpty());
    }

    // Text typed as xdotool's "type" sends it on a real X11 display: each capital
    // between a press and a release of Shift, each key pressed and released, the
    // events arriving at the focused widget one after the other.
    void typedKeyByKeyWithShift()
    {
        Editor e(Blank);
        WinMain &w = e.w;
        e.pressEdit();
        const auto send = [](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
            QWidget *target = QApplication::focusWidget();
            QVERIFY(target);
            QKeyEvent event(type, key, modifiers, text);
            QApplication::sendEvent(target, &event);
            QCoreApplication::processEvents();
        };
        const auto type = [&](const QString &text) {
            for (const QChar c : text) {
                const bool shift = c.isUpper();
                const int key = c == ' ' ? int(Qt::Key_Space) : int(Qt::Key_A) + (c.toUpper().unicode() - 'A');
                if (shift)
                    send(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, {});
                const Qt::KeyboardModifiers m = shift ? Qt::ShiftModifier : Qt::NoModifier;
                send(QEvent::KeyPress, key, m, c);
                send(QEvent::KeyRelease, key, m, c);
                if (shift)
                    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, {});
            }
        };
        type("Titre");
        send(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        send(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        type("Bonjour le monde");
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("Titre\nBonjour le monde"));
        QCOMPARE(weights(e.area()), QStringLiteral("BBBBB|pppppppppppppppp"));
        QCOMPARE(e.caret(), 22);
    }

    // The copyright text is never bold, whatever card 1's text left in the area:
    // neither what is shown nor what is typed after it.
    void copyrightTextIsPlain_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("editMode");
        QTest::newRow("after the text edit mode") << int(Ane) << true;
        QTest::newRow("after a title card") << int(Ane) << false;
        QTest::newRow("after a plain card") << int(Bouc) << false;
    }

    void copyrightTextIsPlain()
    {
        QFETCH(int, row);
        QFETCH(bool, editMode);
        Editor e(row);
        if (editMode) {
            e.pressEdit();
            e.pressEdit();
        }
        e.pick(Copyright);
        QCOMPARE(e.w.TxtAreaC1Text(), QStringLiteral("Jeu d'essai\n"));
        QCOMPARE(weights(e.area()), QStringLiteral("ppppppppppp|"));
        QCOMPARE(e.area()->font().pixelSize(), 14);
        QVERIFY(!e.area()->font().bold());
        e.area()->setFocus();
        e.area()->moveCursor(QTextCursor::End);
        QTest::keyClicks(e.area(), "ok");
        QCOMPARE(weights(e.area()), QStringLiteral("ppppppppppp|pp"));
    }

    // The preview: the card's size in pixels, its colour, a final line end, the
    // first line bold only while it is a title; the title box re-styles it in the
    // mode and re-renders the card outside it.
    void previewAndTitleBox()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        setColour(w, QColor(0, 128, 0));
        e.pressEdit();
        QCOMPARE(e.area()->font().pixelSize(), 12);
        QCOMPARE(e.area()->palette().color(QPalette::Text), QColor(0, 128, 0));
        QCOMPARE(weights(e.area()), QStringLiteral("BBBBB|pppppppppppppp|"));

        e.area()->clear();
        QTest::keyClicks(e.area(), "Lion");
        w.DrapSauverCart1 = false;
        w.ChBoxPrLgTitr()->click();
        // A one-line text gets its line end; the caret stands at the end of the first line.
        QCOMPARE(w.TxtAreaC1Text(), QStringLiteral("Lion\n"));
        QCOMPARE(weights(e.area()), QStringLiteral("pppp|"));
        QCOMPARE(e.caret(), 4);
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), blankCard()));
        w.ChBoxPrLgTitr()->click();
        QCOMPARE(weights(e.area()), QStringLiteral("BBBB|"));

        // An empty text stays empty; what is typed next is the title.
        e.area()->clear();
        w.ChBoxPrLgTitr()->click();
        w.ChBoxPrLgTitr()->click();
        QCOMPARE(w.TxtAreaC1Text(), QString());
        QTest::keyClicks(e.area(), "Ours");
        QCOMPARE(weights(e.area()), QStringLiteral("BBBB"));

        e.pressEdit();
        const QImage withTitle = w.ImgCarte1.image();
        w.ChBoxPrLgTitr()->click();
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
        QVERIFY(!same(w.ImgCarte1.image(), withTitle));
    }

    // The centring toggle re-renders outside the mode; in the mode it only
    // changes the segment.
    void centring()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        const QImage top = w.ImgCarte1.image();
        QTest::mouseClick(w.SegButtCentrTxt(), Qt::LeftButton, {}, QPoint(70, 12));
        QVERIFY(w.SegButtCentrTxt()->isSegmentSelected(0));
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
        QVERIFY(!same(w.ImgCarte1.image(), top));

        e.pressEdit();
        w.DrapSauverCart1 = false;
        w.SegButtCentrTxt()->setSegmentSelected(0, false);
        w.SegButtCentrTxt_Pressed(w.SegButtCentrTxt(), 0);
        QVERIFY(!w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), blankCard()));
    }

    // The copyright text on row 0: the first keystroke makes it a text to save;
    // it gets no styling.
    void copyrightText()
    {
        Editor e(Copyright);
        WinMain &w = e.w;
        QVERIFY(!w.DrapSauverCart1);
        w.TypCart1.clear();
        QTest::keyClick(e.area(), Qt::Key_A);
        QVERIFY(w.DrapSauverCart1);
        QCOMPARE(w.TypCart1, QStringLiteral("CarteTypeTxt"));
        QCOMPARE(w.PopMenuTypFichC1()->selectedRowText(), QStringLiteral("Text"));
        QTest::keyClick(e.area(), Qt::Key_Return);
        QTest::keyClick(e.area(), Qt::Key_B);
        QCOMPARE(weights(e.area()).count('B'), 0);
    }

    void sizeField_data()
    {
        QTest::addColumn<bool>("boxOn");
        QTest::addColumn<QString>("typed"); // "-": the field entered and left without typing
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<int>("again"); // the size once the field is left once more

        QTest::newRow("007") << true << "007" << 7 << "7" << 0 << true << 7;
        QTest::newRow("6") << true << "6" << 6 << "6" << 0 << true << 6;
        QTest::newRow("144") << true << "144" << 144 << "144" << 0 << true << 144;
        QTest::newRow("5") << true << "5" << 6 << "6" << 1 << true << 6;
        QTest::newRow("145") << true << "145" << 144 << "144" << 1 << true << 144;
        QTest::newRow("999") << true << "999" << 144 << "144" << 1 << true << 144;
        QTest::newRow("empty: manual size off, box stays") << true << "" << -6 << "6" << 0 << true << 6;
        QTest::newRow("000") << true << "000" << -6 << "6" << 0 << true << 6;
        QTest::newRow("box off, 20: box on") << false << "20" << 20 << "20" << 0 << true << 20;
        QTest::newRow("box off, nothing typed") << false << "-" << 12 << "12" << 0 << false << 12;
    }

    // A size typed and applied with Return (or by leaving the field).
    void sizeField()
    {
        QFETCH(bool, boxOn);
        QFETCH(QString, typed);
        QFETCH(int, size);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        QFETCH(bool, marked);
        QFETCH(int, again);
        Editor e(Ane);
        WinMain &w = e.w;
        setManualSize(w, boxOn ? 12 : -12);

        typeSize(e, typed == "-" ? nullptr : qPrintable(typed));
        QCOMPARE(int(w.EdTailleTextCart1), size);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), shown);
        QCOMPARE(e.box.seam.count("beep"), beeps);
        QVERIFY(w.ChBoxTtextCarte()->isChecked());
        QCOMPARE(w.DrapSauverCart1, marked);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.CanvFocus()));
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));

        typeSize(e, nullptr);
        QCOMPARE(int(w.EdTailleTextCart1), again);
        QCOMPARE(e.box.seam.count("beep"), beeps);
    }

    // The manual-size box keeps the size as the magnitude while it is off; in the
    // edit mode an applied size re-styles the preview instead of the card.
    void manualSizeBoxAndPreview()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        setManualSize(w, 20);
        w.ChBoxTtextCarte()->click();
        QCOMPARE(int(w.EdTailleTextCart1), -20);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QStringLiteral("20"));
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), renderedDirectly("Titre\nCorps du texte", 10, false, true, QColor(0, 0, 0, 0))));
        w.ChBoxTtextCarte()->click();
        QCOMPARE(int(w.EdTailleTextCart1), 20);
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
        setManualSize(w, 0);
        w.ChBoxTtextCarte()->click();
        w.ChBoxTtextCarte()->click();
        QCOMPARE(int(w.EdTailleTextCart1), 0);

        setManualSize(w, 12);
        e.pressEdit();
        typeSize(e, "18");
        QCOMPARE(int(w.EdTailleTextCart1), 18);
        QCOMPARE(e.area()->font().pixelSize(), 18);
        QVERIFY(same(w.ImgCarte1.image(), blankCard()));
    }

    void arrows_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<bool>("title");
        QTest::addColumn<int>("size");   // -1: the automatic size of the next two columns
        QTest::addColumn<bool>("fitHeight");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("beeps");

        const QList<int> none;
        const int Auto = -1;
        QTest::newRow("12 up") << 12 << true << none << true << 13 << false << false << 0;
        QTest::newRow("12 down") << 12 << false << none << true << 11 << false << false << 0;
        QTest::newRow("144 up") << 144 << true << none << true << 144 << false << false << 1;
        QTest::newRow("6 down") << 6 << false << none << true << 6 << false << false << 1;
        QTest::newRow("off at -12, up") << -12 << true << none << true << 13 << false << false << 0;
        QTest::newRow("off at -12, down") << -12 << false << none << true << 11 << false << false << 0;
        QTest::newRow("unset, up") << 0 << true << none << true << 10 << false << false << 0;
        QTest::newRow("unset, down") << 0 << false << none << true << 10 << false << false << 0;
        QTest::newRow("Meta: a step") << 12 << true << QList<int> { Qt::Key_Meta } << true << 13 << false << false << 0;
        QTest::newRow("Shift") << 12 << true << QList<int> { Qt::Key_Shift } << true << Auto << false << false << 0;
        QTest::newRow("Shift, no title: 144") << 12 << false << QList<int> { Qt::Key_Shift } << false << 144 << false
                                              << false << 0;
        QTest::newRow("Ctrl") << 12 << false << QList<int> { Qt::Key_Control } << true << Auto << true << false << 0;
        QTest::newRow("Alt") << 12 << true << QList<int> { Qt::Key_Alt } << true << Auto << false << true << 0;
        QTest::newRow("Ctrl Alt") << 12 << true << QList<int> { Qt::Key_Control, Qt::Key_Alt } << true << Auto << true
                                  << true << 0;
        QTest::newRow("Shift Ctrl Alt") << -12 << true << QList<int> { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt }
                                        << true << Auto << false << false << 0;
    }

    // A press steps the size, or with a modifier sets the automatic size; the
    // manual size ends on and card 1 marked.
    void arrows()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        QFETCH(QList<int>, held);
        QFETCH(bool, title);
        QFETCH(int, size);
        QFETCH(bool, fitHeight);
        QFETCH(bool, wholeWords);
        QFETCH(int, beeps);
        Editor e(Ane);
        WinMain &w = e.w;
        setManualSize(w, start);
        {
            Fncts::SettingControls setting;
            w.ChBoxPrLgTitr()->setChecked(title);
        }
        if (size < 0)
            size = TaillAutoText(QStringLiteral("Titre\nCorps du texte\n"), fitHeight, title, wholeWords);
        for (int key : held)
            e.box.seam.heldKeys.insert(key);

        QTest::mouseClick(w.UpDownArrTaillTxtC(), Qt::LeftButton, {}, QPoint(6, up ? 3 : 20));
        QCOMPARE(int(w.EdTailleTextCart1), size);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), QString::number(size));
        QVERIFY(w.ChBoxTtextCarte()->isChecked());
        QVERIFY(w.DrapSauverCart1);
        QCOMPARE(e.box.seam.count("beep"), beeps);
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
    }

    // The colour prompt over the swatch, answered through the seam.
    void colourPrompt()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        QPoint promptAt;
        e.box.seam.onColorDialog = [&](const Platform::ColorRequest &r) { promptAt = r.window->pos(); };

        // Cancelled: nothing changes, nothing marked.
        w.PushButtSelColText()->click();
        QCOMPARE(e.box.seam.count("colorDialog"), 1);
        const Platform::ColorRequest asked = e.box.seam.eventsOf("colorDialog").first().color;
        QCOMPARE(asked.title, QStringLiteral("Sélectionner une couleur"));
        QCOMPARE(asked.initial, QColor(0, 0, 0));
        QVERIFY(!asked.showAlpha);
        QCOMPARE(promptAt, w.PushButtSelColText()->mapToGlobal(QPoint(4, 4)));
        // The swatch lies inside the button: a click on it is the button's.
        QVERIFY(w.CanvSelColText()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!w.DrapSauverCart1);
        QVERIFY(!w.ChBoxCoulText()->isChecked());

        // Chosen: the box is checked (its handler stays out) and the card drawn in it.
        const QColor blue(0, 128, 255);
        e.box.seam.colorAnswers.enqueue(blue);
        QStringList trace;
        HandlerRun::TraceLog = &trace;
        w.PushButtSelColText()->click();
        HandlerRun::TraceLog = nullptr;
        QCOMPARE(w.CoulTextCart1, blue);
        QVERIFY(w.ChBoxCoulText()->isChecked());
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
        const QColor ink = TextCardInk::AverageInk(w.ImgCarte1.image(), blankCard());
        QVERIFY2(ink.blue() > ink.red() + 100, qPrintable(ink.name()));
        QCOMPARE(trace, QStringList({ "PushButtSelColText_Pressed", "ChBoxCoulText_ValueChanged" }));

        // The box off keeps the colour on the swatch and draws the text black.
        w.ChBoxCoulText()->click();
        QCOMPARE(w.CoulTextCart1, QColor(0, 128, 255, 0));
        const QColor black = TextCardInk::AverageInk(w.ImgCarte1.image(), blankCard());
        QVERIFY2(qAbs(black.blue() - black.red()) < 10, qPrintable(black.name()));
        const QImage swatch = w.CanvSelColText()->grab().toImage();
        QCOMPARE(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), blue);
        QCOMPARE(swatch.pixelColor(0, 0), QColor(0xE0, 0xE0, 0xE0));
        w.ChBoxCoulText()->click();
        QCOMPARE(w.CoulTextCart1, blue);

        // A colour with transparency is an internal fault: told, then used opaque.
        e.box.seam.colorAnswers.enqueue(QColor(10, 20, 30, 100));
        w.PushButtSelColText()->click();
        QCOMPARE(e.box.seam.alerts(),
                 QStringList { "Error ! Please contact the authors, PushButtSelColText\n"
                               "Can't select a color with transparency." });
        QCOMPARE(w.CoulTextCart1, QColor(10, 20, 30));

        // In the edit mode the colour goes to the preview only.
        e.pressEdit();
        e.box.seam.colorAnswers.enqueue(QColor(200, 0, 0));
        w.PushButtSelColText()->click();
        QCOMPARE(e.area()->palette().color(QPalette::Text), QColor(200, 0, 0));
        QVERIFY(same(w.ImgCarte1.image(), blankCard()));
    }

    void colourCode_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("message");
        QTest::newRow("no colour") << QColor(0, 0, 0, 0) << "Code couleur : &c000000FF";
        QTest::newRow("red in use") << QColor(255, 0, 0) << "Code couleur : &cFF000000";
        QTest::newRow("red off") << QColor(255, 0, 0, 0) << "Code couleur : &cFF0000FF";
    }

    // Alt-click shows the colour code and changes nothing.
    void colourCode()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, message);
        Editor e(Ane);
        WinMain &w = e.w;
        setColour(w, colour);
        e.box.seam.heldKeys.insert(Qt::Key_Alt);
        w.PushButtSelColText()->click();
        QCOMPARE(e.box.seam.messages(), QStringList { message });
        const Platform::MessageBoxRequest box = e.box.seam.eventsOf("messageBox").first().box;
        QCOMPARE(box.actionCaption, QStringLiteral("Ok"));
        QVERIFY(box.cancelCaption.isEmpty() && box.alternateCaption.isEmpty());
        QCOMPARE(e.box.seam.count("colorDialog"), 0);
        QVERIFY(!w.DrapSauverCart1);
        QCOMPARE(w.CoulTextCart1, colour);
    }

    void copiedFormat_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QColor>("before");
        QTest::addColumn<bool>("boxBefore");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("title");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QStringList>("alerts");

        const QColor none(0, 0, 0, 0);
        const QColor red(255, 0, 0);
        const QColor redOff(255, 0, 0, 0);
        const QString tail = "\t#\t";
        const QString contact = "Please contact the authors.\nAppliqFomTxtCtext, ";

        QTest::newRow("-14, red") << "-14\tTrue\tFalse\t&cFF000000" + tail << none << false << -14 << "14" << true
                                  << false << red << QStringList();
        QTest::newRow("14, no colour") << "14\tFalse\tTrue\t&c000000FF" + tail << none << false << 14 << "14" << false
                                       << true << none << QStringList();
        QTest::newRow("no size") << "\tFalse\tTrue\t&c000000FF" + tail << none << false << -6 << "6" << false << true
                                 << none << QStringList();
        QTest::newRow("no colour drops red") << "12\tFalse\tTrue\t&c000000FF" + tail << red << true << 12 << "12"
                                             << false << true << redOff << QStringList();
        QTest::newRow("unreadable colour")
            << "12\tFalse\tTrue\t&cGG000000" + tail << none << false << 12 << "12" << false << true << none
            << QStringList { contact + "Can't read color '&cGG000000' !" };
        QTest::newRow("four characters")
            << "12\tFalse\tTrue\tabcd" + tail << none << false << 12 << "12" << false << true << none
            << QStringList { contact + "TampText.Length = 4 !" };
        QTest::newRow("box and colour disagree")
            << "12\tFalse\tTrue\t&c000000FF" + tail << red << false << 12 << "12" << false << true << red
            << QStringList { contact + "ChBoxCoulText uncheck and CoulTextCart1.Alpha = &h00 !" };
    }

    // Applying a copied format sets the tools, marks card 1 and renders it.
    void copiedFormat()
    {
        QFETCH(QString, copied);
        QFETCH(QColor, before);
        QFETCH(bool, boxBefore);
        QFETCH(int, size);
        QFETCH(QString, shown);
        QFETCH(bool, centred);
        QFETCH(bool, title);
        QFETCH(QColor, colour);
        QFETCH(QStringList, alerts);
        Editor e(Ane);
        WinMain &w = e.w;
        {
            Fncts::SettingControls setting;
            w.CoulTextCart1 = before;
            w.ChBoxCoulText()->setChecked(boxBefore);
        }
        App::FormTxtCtext = copied;
        w.AppliqFormTxtCtext();
        QCOMPARE(int(w.EdTailleTextCart1), size);
        QCOMPARE(w.EdFieldTaillTxtC1()->text(), shown);
        QCOMPARE(w.ChBoxTtextCarte()->isChecked(), size > 0);
        QCOMPARE(w.SegButtCentrTxt()->isSegmentSelected(0), centred);
        QCOMPARE(w.ChBoxPrLgTitr()->isChecked(), title);
        QCOMPARE(w.CoulTextCart1, colour);
        QCOMPARE(w.ChBoxCoulText()->isChecked(), alerts.isEmpty() ? TextColourInUse(colour) : boxBefore);
        QCOMPARE(e.box.seam.alerts(), alerts);
        QCOMPARE(e.box.seam.count("beep"), 0);
        QVERIFY(w.DrapSauverCart1);
        QVERIFY(same(w.ImgCarte1.image(), renderedFromTools(w)));
    }

    // In the edit mode the copied format restyles the preview.
    void copiedFormatInTheMode()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        e.pressEdit();
        App::FormTxtCtext = "20\tFalse\tFalse\t&c0000FF00\t#\t";
        w.AppliqFormTxtCtext();
        QCOMPARE(e.area()->font().pixelSize(), 20);
        QCOMPARE(e.area()->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(weights(e.area()), QStringLiteral("ppppp|pppppppppppppp|"));
        QVERIFY(same(w.ImgCarte1.image(), blankCard()));
    }

    // A text typed in the mode with a size, centring, no title line and a colour,
    // then the mode left: the same picture as the renderer's for that text and format.
    void leavingRendersWhatTheRendererDraws()
    {
        Editor e(Blank);
        WinMain &w = e.w;
        e.pressEdit();
        QTest::keyClicks(e.area(), "Lion");
        QTest::keyClick(e.area(), Qt::Key_Return);
        QTest::keyClicks(e.area(), "Roi des animaux");
        // Centring is chosen outside the mode, once card 1 is a text card.
        e.pressEdit();
        QTest::mouseClick(w.SegButtCentrTxt(), Qt::LeftButton, {}, QPoint(70, 12));
        e.pressEdit();
        typeSize(e, "18");
        w.ChBoxPrLgTitr()->click();
        e.box.seam.colorAnswers.enqueue(QColor(200, 30, 30));
        w.PushButtSelColText()->click();
        e.pressEdit();
        QVERIFY(same(w.ImgCarte1.image(),
                     renderedDirectly("Lion\nRoi des animaux", 18, true, false, QColor(200, 30, 30))));
        QVERIFY(!same(w.ImgCarte1.image(), blankCard()));
        // Card 2, empty, takes the format.
        QCOMPARE(int(w.EdTailleTextCart2), 18);
        QVERIFY(w.DrapCentrText2);
        QVERIFY(!w.DrapPrLgTitr2);
        QCOMPARE(w.CoulTextCart2, QColor(200, 30, 30));
    }

    // Leaving the pair leaves the mode first: card 1 is rendered before the
    // unsaved-cards question.
    void leavingThePairLeavesTheMode()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        e.pressEdit();
        QTest::keyClicks(e.area(), "X");
        bool modeOn = true;
        QImage shown;
        e.box.seam.onMessageBox = [&](const Platform::MessageBoxRequest &) {
            modeOn = w.TextEditMode();
            shown = w.ImgCarte1.image();
        };
        w.PopupCartes()->setSelectedRowIndex(int(Bouc));
        QCOMPARE(e.box.seam.messages().size(), 1);
        QVERIFY(!modeOn);
        QVERIFY(!w.TxtAreaC1()->isVisible());
        QVERIFY(same(shown, renderedDirectly("XTitre\nCorps du texte", 12, false, true, QColor(0, 0, 0, 0))));
        // "Revenir": the pair stays.
        QCOMPARE(w.PopupCartes()->selectedRowIndex(), int(Ane));
    }

    // A text card in the edit mode, grabbed: the text area lies over the card,
    // its text drawn. With VAMBROLITH_TEXTEDIT_SCREENSHOT set to a file path, the
    // picture of the window is written there as PNG.
    void grabsTheEditMode()
    {
        Editor e(Ane);
        WinMain &w = e.w;
        w.CoulFondCanv = QColor(230, 230, 230);
        setColour(w, QColor(20, 60, 160));
        e.pressEdit();
        QTest::keyClick(e.area(), Qt::Key_End);
        QTest::keyClicks(e.area(), " du lion");
        QCOMPARE(w.TxtAreaC1()->geometry().topLeft(), w.CanvC1()->geometry().topLeft() + QPoint(4, 7));
        const QPixmap shot = w.grab();
        const QRect area(w.TxtAreaC1()->mapTo(&w, QPoint(0, 0)), w.TxtAreaC1()->size());
        const QImage image = shot.toImage().copy(area);
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                blue += image.pixelColor(x, y).blue() > image.pixelColor(x, y).red() + 60 ? 1 : 0;
        QVERIFY2(blue > 40, qPrintable(QString::number(blue)));
        const QString path = qEnvironmentVariable("VAMBROLITH_TEXTEDIT_SCREENSHOT");
        if (!path.isEmpty())
            QVERIFY2(shot.save(path, "PNG"), qPrintable(path));
    }
};

QTEST_MAIN(TestWinMainTextTools)
#include "tst_winmain_texttools.moc"
