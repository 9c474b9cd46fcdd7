// Typing into card 1's text area in the text edit mode on a 1,000-character text
// card whose size was set automatically: the time from a keystroke to the preview
// repainted, next to the renderer's own time for the same text and format, the
// automatic size of that text, and leaving the mode (which renders the card).
// Aim: a keystroke felt as instant, within 100 ms.
#include "BenchAim.h"
#include "BenchDialogs.h"
#include "BenchEditor.h"
#include "BenchTexts.h"
#include "BenchTiming.h"

#include "app/App.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "mainwindow/WinMain.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardHeader.h"
#include "textcards/TextCardRenderer.h"
#include "util/Fncts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>

namespace {

void key(QWidget *target, int code, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char **argv)
{
    BenchEditor::UseOffscreen();
    QApplication app(argc, argv);
    BenchDialogs::FailFast nobodyThere;
    QTemporaryDir dir;
    const QString game = BenchEditor::MakeGame(dir.path(), QStringLiteral("Long"));
    const QString text = BenchTexts::LongCardText(1000);
    {
        QFile f(game + QStringLiteral("/Cartes/Texte-1.txt"));
        if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
            qFatal("can't write the card");
    }

    WinMain win;
    OpenCardSlotsWindow(win, QStringLiteral("Long"));
    win.PopupCartes()->setSelectedRowIndex(3);
    win.show();
    if (win.TxtAreaC1Text() != text + QLatin1Char('\n'))
        qFatal("the text card was not loaded");

    // The size the automatic text size gives (both rules, as with Ctrl+Alt on an arrow).
    const int runsAuto = 9;
    int autoSize = 0;
    const double sizing = BenchTiming::MedianMs(runsAuto, [&] { autoSize = TaillAutoText(text, true, true, true); });
    win.EdFieldTaillTxtC1()->setText(QString::number(autoSize));
    {
        Fncts::SettingControls setting;
        win.ChBoxTtextCarte()->setChecked(true);
    }
    win.ModifTaillTxtCart(true);

    const QString content = FaireFtext(3, text, win.EdTailleTextCart1, false, true, win.CoulTextCart1);
    const int runs = 41;
    const double render = BenchTiming::MedianMs(runs, [&] { FaireCtext(content, win.DefTailleTextCartes, 1); });

    win.SegButtEditTxt()->setSegmentSelected(0, true);
    win.ActBevButEdTxt(true, false);
    QTextEdit *area = win.TxtAreaC1();
    if (!area->isVisible())
        qFatal("the text area is not shown");
    QTextCursor c = area->textCursor();
    c.setPosition(500);
    area->setTextCursor(c);
    area->viewport()->repaint();

    // A letter, then Backspace, alternately: the text stays 1,000 characters long.
    bool letter = true;
    const double keystroke = BenchTiming::MedianMs(runs, [&] {
        if (letter)
            key(area, Qt::Key_E, QStringLiteral("e"));
        else
            key(area, Qt::Key_Backspace, QString());
        letter = !letter;
        area->viewport()->repaint();
    });
    if (win.TxtAreaC1Text().size() > text.size() + 2)
        qFatal("the keystrokes did not reach the text area");

    const double leave = BenchTiming::MedianMs(9, [&] {
        win.SegButtEditTxt()->setSegmentSelected(0, false);
        win.ActBevButEdTxt(false, false);
        win.SegButtEditTxt()->setSegmentSelected(0, true);
        win.ActBevButEdTxt(true, false);
    });

    QTextStream out(stdout);
    const auto ms = [](double t) { return QString::number(t, 'f', 2) + QStringLiteral(" ms"); };
    out << "1,000-character text card, size set automatically to " << autoSize << ":\n"
        << "  keystroke to preview repainted (median of " << runs << "): " << ms(keystroke) << "\n"
        << "  the renderer FaireCtext on the same text and format: " << ms(render) << " ("
        << QString::number(keystroke / render, 'f', 2) << " x)\n"
        << "  the automatic text size of the text (both rules): " << ms(sizing) << "\n"
        << "  leaving and entering the edit mode (one render, one restyle): " << ms(leave) << "\n";
    BenchAim::Aim aim(QStringLiteral("100 ms for a keystroke"));
    out << "  keystroke: " << aim.figure(keystroke, 100, QStringLiteral("ms")) << "\n" << aim.verdict() << "\n";
    return 0;
}
