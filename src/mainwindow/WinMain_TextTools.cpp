// Card 1's text tools: the text edit mode and its preview in the text area, the
// size entry and arrows, the text colour and applying a copied format. The
// decisions are plain functions of textcards/; this file reads and sets controls.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardSlotCodes.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "imaging/CardCanvasPaint.h"
#include "library/CardFileName.h"
#include "texts/Localisation.h"
#include "textcards/LineEndPosition.h"
#include "textcards/CardTextFont.h"
#include "textcards/CopiedFormatCard1.h"
#include "textcards/TaillAutoText.h"
#include "textcards/TextCardRenderer.h"
#include "textcards/TextLineEnds.h"
#include "textcards/TextSizeTools.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>

namespace {

QColor opaque(const QColor &c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// The colour the text is drawn in: the card's colour while in use, else black.
QColor inkOf(const QColor &c)
{
    return TextColourInUse(c) ? opaque(c) : QColor(Qt::black);
}

void setTextColour(QTextEdit *area, const QColor &colour)
{
    QPalette p = area->palette();
    p.setColor(QPalette::Text, colour);
    area->setPalette(p);
}

// The magnitude of a signed size, without the overflow of negating the smallest Int16.
qint16 magnitude(qint16 size)
{
    return qint16(std::min(std::abs(int(size)), 32767));
}

bool isBold(const QTextCharFormat &format)
{
    return format.fontWeight() > QFont::Normal;
}

// Whether any character in [from, to) of the document is (bold) or is not (!bold) bold.
bool anyCharacter(const QTextDocument &doc, int from, int to, bool bold)
{
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() < to; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() <= from || f.position() >= to)
                continue;
            if (isBold(f.charFormat()) == bold)
                return true;
        }
    }
    return false;
}

void setBold(QTextDocument *doc, int from, int to, bool bold)
{
    QTextCursor c(doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    c.mergeCharFormat(f);
}

// Makes every line end of the document that is not a paragraph break (a line
// break of Shift+Return, a stray CR or LF) a paragraph break, in place, so that the
// undo history stays. False when there was none.
bool makeParagraphBreaks(QTextDocument *doc, const QString &raw)
{
    bool changed = false;
    QTextCursor c(doc);
    for (qsizetype i = raw.size() - 1; i >= 0; --i) {
        const QChar ch = raw.at(i);
        if (ch != QLatin1Char('\n') && ch != QLatin1Char('\r') && ch != QChar::LineSeparator)
            continue;
        qsizetype from = i;
        if (ch == QLatin1Char('\n') && i > 0 && raw.at(i - 1) == QLatin1Char('\r'))
            --from;
        if (!changed)
            c.joinPreviousEditBlock();
        changed = true;
        c.setPosition(int(from));
        c.setPosition(int(i + 1), QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.insertBlock();
        i = from;
    }
    if (changed)
        c.endEditBlock();
    return changed;
}

} // namespace

bool WinMain::TextEditMode() const
{
    return SegButtEditTxt()->isSegmentSelected(0);
}

void WinMain::LeaveTextEditMode(bool keepFocus)
{
    if (!TextEditMode())
        return;
    SegButtEditTxt()->setSegmentSelected(0, false);
    ActBevButEdTxt(false, keepFocus);
}

QString WinMain::TxtAreaC1Text() const
{
    return TextLineEnds::DocumentText(*TxtAreaC1()->document());
}

TextCardFormat WinMain::Card1Format() const
{
    return { EdTailleTextCart1, SegButtCentrTxt()->isSegmentSelected(0), ChBoxPrLgTitr()->isChecked(), CoulTextCart1 };
}

void WinMain::SetCard1Format(const TextCardFormat &format)
{
    EdTailleTextCart1 = qint16(format.size);
    CoulTextCart1 = format.colour;
    {
        Fncts::SettingControls setting;
        EdFieldTaillTxtC1()->setText(format.sizeDigits());
        ChBoxTtextCarte()->setChecked(format.manualSize());
        SegButtCentrTxt()->setSegmentSelected(0, format.centred);
        ChBoxCoulText()->setChecked(format.colourInUse());
        ChBoxPrLgTitr()->setChecked(format.titleLine);
    }
    CanvSelColText()->update();
}

TextCardFormat WinMain::Card2Format() const
{
    return { EdTailleTextCart2, DrapCentrText2, DrapPrLgTitr2, CoulTextCart2 };
}

void WinMain::SetCard2Format(const TextCardFormat &format)
{
    EdTailleTextCart2 = qint16(format.size);
    DrapCentrText2 = format.centred;
    DrapPrLgTitr2 = format.titleLine;
    CoulTextCart2 = format.colour;
}

void WinMain::PrepCtext()
{
    // A focus change can reach the size field's handler after card 1 became a
    // picture or a sound: its picture is never replaced by a text card's.
    if (TypCart1 != CardTypeTag::Txt)
        return;
    const TextCardTools card { PopupCartes()->selectedRowIndex(), TxtAreaC1Text(), Card1Format() };
    const QImage picture = ::PrepCtext(card, DefTailleTextCartes, App::EcrFdpi);
    if (picture.isNull())
        return;
    ImgCarte1 = picture;
    CanvC1()->update();
}

void WinMain::PrepCtext2()
{
    if (TypCart2 != CardTypeTag::Txt)
        return;
    const TextCardTools card { PopupCartes()->selectedRowIndex(), TexteC2, Card2Format() };
    const QImage picture = ::PrepCtext(card, DefTailleTextCartes, App::EcrFdpi);
    if (picture.isNull())
        return;
    ImgCarte2 = picture;
    CanvC2()->update();
}

// ---- The text edit mode.

void WinMain::ActBevButEdTxt(bool editOn, bool keepFocus)
{
    if (!keepFocus)
        CanvFocus()->setFocus();
    TxtAreaC1()->setVisible(editOn);

    if (!editOn) {
        PrepCtext();
        // A card 2 that is no text card takes card 1's format, so that the pair's
        // cards share it when card 2 becomes one.
        if (TypCart1 == CardTypeTag::Txt && TypCart2 != CardTypeTag::Txt)
            SetCard2Format(Card1Format());
    } else {
        if (const MultiResPicture *blank = CarteBlanche())
            ImgCarte1 = Fncts::GetPctDeSetImg(*blank, App::EcrFdpi - 1);
        CanvC1()->update();
        if (TypCart1 != CardTypeTag::Txt) {
            // An empty card 1 becomes a new text card named after the pair.
            {
                Fncts::SettingControls setting;
                const QString name = TxtFieldNomC()->text();
                if (name.startsWith(QLatin1Char(':')))
                    TxtFieldNomC()->setText(name.mid(1));
            }
            // Card 1's name ends "-1" also in an ordered pair.
            C1Nom = Fncts::Naff(TxtFieldNomC()->text(), false, true) + CardFileName::suffixFor(false, true);
            C1Ext = QStringLiteral(".txt");
            TypCart1 = CardTypeTag::Txt;
            FairePopTypeFichC(CardSlotCodes::C1, C1Ext, LabDpi1()->text());
            PrepCtext();
        }
        MisEnFormTxtAreaC1();
    }

    DrapSauverCart1 = true;
    App::EnableMenuBoutons();

    if (editOn) {
        QTextEdit *area = TxtAreaC1();
        area->setFocus();
        QTextCursor c = area->textCursor();
        c.setPosition(0);
        area->setTextCursor(c);
    }
}

void WinMain::SegButtEditTxt_Pressed(SegmentedButton *control, int)
{
    ActBevButEdTxt(control->isSegmentSelected(0), false);
    Fncts::WrkArrSegButBugF(this);
}

void WinMain::MisEnFormTxtAreaC1()
{
    // The card is drawn at the default size while its size is 0 or negative (the
    // manual size off): the preview shows that size too.
    const int s = Card1Format().drawnSize(DefTailleTextCartes);
    const bool title = ChBoxPrLgTitr()->isChecked();

    // The styling changes raise the text area's change event: it ignores them.
    Fncts::SettingControls setting;
    QTextEdit *area = TxtAreaC1();
    QTextDocument *doc = area->document();

    const QString raw = doc->toRawText();
    makeParagraphBreaks(doc, raw);
    QString text = TxtAreaC1Text();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
        QTextCursor end(doc);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        text += QLatin1Char('\n');
    }

    // The preview uses the card's face at the card's size in pixels, one pixel a point.
    area->setFont(CardTextFont::Font(s, false));
    setTextColour(area, inkOf(CoulTextCart1));

    const int n = int(text.size());
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    // Formats pasted or left from before go: the whole text takes the area's font.
    all.setCharFormat(QTextCharFormat());

    // The caret goes to the end of the first line (0 in an empty text).
    const int p = n > 0 ? App::PositionEoF(text, n, true, false) : 0;
    if (n > 0)
        setBold(doc, 0, p, title);
    QTextCursor caret = area->textCursor();
    caret.setPosition(p);
    area->setTextCursor(caret);
    if (n == 0) {
        // What is typed next into the empty text.
        QTextCharFormat f;
        f.setFontWeight(title ? QFont::Bold : QFont::Normal);
        area->mergeCurrentCharFormat(f);
    }
}

void WinMain::TxtAreaC1_TextChanged(QTextEdit *control)
{
    if (!Fncts::AinitProg)
        return;

    // The copyright text: its first change makes it a text to save.
    if (PopupCartes()->selectedRowIndex() == 0) {
        if (!DrapSauverCart1) {
            DrapSauverCart1 = true;
            TypCart1 = CardTypeTag::Txt;
            FairePopTypeFichC(CardSlotCodes::CpRg, QStringLiteral(".txt"), LabDpi1()->text());
            App::EnableMenuBoutons();
        }
        return;
    }

    // Everything below changes the text area, which raises this event again:
    // those changes are ignored (the handler never re-enters).
    Fncts::SettingControls setting;
    QTextDocument *doc = control->document();
    const QString raw = doc->toRawText();
    const TextLineEnds::WithCaret lf = TextLineEnds::ToLf(raw, control->textCursor().position());
    bool changed = makeParagraphBreaks(doc, raw);

    const bool title = ChBoxPrLgTitr()->isChecked();
    const int n = int(lf.text.size());
    if (n == 0) {
        QTextCharFormat f;
        f.setFontWeight(title ? QFont::Bold : QFont::Normal);
        control->mergeCurrentCharFormat(f);
        return;
    }

    // Only what differs is changed: a keystroke on a long text stays cheap and
    // leaves the undo history alone.
    const int t = App::PositionEoF(lf.text, n, true, false);
    if (anyCharacter(*doc, 0, t, !title)) {
        setBold(doc, 0, t, title);
        changed = true;
    }
    if (t < n && anyCharacter(*doc, t, n, true)) {
        setBold(doc, t, n, false);
        changed = true;
    }
    if (changed) {
        QTextCursor c = control->textCursor();
        c.setPosition(std::min(lf.caret, n));
        control->setTextCursor(c);
    }
}

void WinMain::ChBoxPrLgTitr_ValueChanged(QCheckBox *)
{
    if (!Fncts::AinitProg)
        return;
    CanvFocus()->setFocus();
    if (TextEditMode())
        MisEnFormTxtAreaC1();
    else
        PrepCtext();
    MarkUnsaved(DrapSauverCart1);
}

void WinMain::SegButtCentrTxt_Pressed(SegmentedButton *, int)
{
    // The preview shows no vertical centring: in the edit mode the next rendering
    // takes the new choice.
    if (Fncts::AinitProg && !TextEditMode()) {
        CanvFocus()->setFocus();
        PrepCtext();
        MarkUnsaved(DrapSauverCart1);
    }
    Fncts::WrkArrSegButBugF(this);
}

// ---- The text size.

void WinMain::ModifTaillTxtCart(bool parse)
{
    if (parse) {
        QLineEdit *field = EdFieldTaillTxtC1();
        const TextSizeEntry::Applied a = TextSizeEntry::Read(field->text(), ChBoxTtextCarte()->isChecked());
        if (a.beep)
            Fncts::BeepNbT(1);
        if (field->text() != a.fieldText)
            field->setText(a.fieldText);
        EdTailleTextCart1 = a.size;
    }
    if (TextEditMode())
        MisEnFormTxtAreaC1();
    else
        PrepCtext();
}

void WinMain::EdFieldTaillTxtC1_FocusLost(QLineEdit *)
{
    if (!Fncts::AinitProg)
        return;
    // Typing a size turns the manual size on.
    if (!ChBoxTtextCarte()->isChecked()) {
        {
            Fncts::SettingControls setting;
            ChBoxTtextCarte()->setChecked(true);
        }
        if (EdTailleTextCart1 < 0)
            EdTailleTextCart1 = magnitude(EdTailleTextCart1);
    }
    ModifTaillTxtCart(true);
}

bool WinMain::EdFieldTaillTxtC1_KeyDown(QLineEdit *, QKeyEvent *key)
{
    if (!Fncts::AinitProg)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Leaving the field applies the size.
        CanvFocus()->setFocus();
        return true;
    }
    if (Fncts::IsModifierKey(key->key()))
        return false;
    MarkUnsaved(DrapSauverCart1);
    return false;
}

void WinMain::ChBoxTtextCarte_ValueChanged(QCheckBox *control)
{
    if (!Fncts::AinitProg)
        return;
    // The size field, when it had the focus, applies its text first.
    CanvFocus()->setFocus();
    MarkUnsaved(DrapSauverCart1);
    const bool on = control->isChecked();
    if ((on && EdTailleTextCart1 < 0) || (!on && EdTailleTextCart1 > 0))
        EdTailleTextCart1 = qint16(on ? magnitude(EdTailleTextCart1) : -EdTailleTextCart1);
    ModifTaillTxtCart(false);
}

void WinMain::TextSizeArrowPressed(int direction)
{
    CanvFocus()->setFocus();
    MarkUnsaved(DrapSauverCart1);
    const bool shift = CurrentPlatform().isKeyHeld(Qt::Key_Shift);
    const TextSizeArrows::Keys keys { shift, !shift && Fncts::KbAsyncShCutKey(),
                                      !shift && CurrentPlatform().isKeyHeld(Qt::Key_Alt) };
    const TextSizeArrows::Press press =
        TextSizeArrows::Decide(EdTailleTextCart1, ChBoxTtextCarte()->isChecked(), DefTailleTextCartes, direction, keys);
    EdTailleTextCart1 = press.size;
    if (press.checkManual) {
        Fncts::SettingControls setting;
        ChBoxTtextCarte()->setChecked(true);
    }
    const int value = press.automatic
        ? TaillAutoText(TxtAreaC1Text(), press.fitHeight, ChBoxPrLgTitr()->isChecked(), press.wholeWords)
        : press.fieldValue;
    EdFieldTaillTxtC1()->setText(QString::number(value));
    ModifTaillTxtCart(true);
}

void WinMain::UpDownArrTaillTxtC_UpPressed(UpDownArrows *)
{
    TextSizeArrowPressed(1);
}

void WinMain::UpDownArrTaillTxtC_DownPressed(UpDownArrows *)
{
    TextSizeArrowPressed(-1);
}

// ---- The text colour.

void WinMain::ModifCoulTxtCart()
{
    CanvSelColText()->update();
    if (TextEditMode())
        setTextColour(TxtAreaC1(), inkOf(CoulTextCart1));
    else
        PrepCtext();
    MarkUnsaved(DrapSauverCart1);
}

void WinMain::PushButtSelColText_Pressed(QPushButton *control)
{
    const std::optional<QColor> chosen = PickSwatchColour(control, CoulTextCart1, QStringLiteral("PushButtSelColText"));
    if (!chosen)
        return;
    CoulTextCart1 = *chosen;
    if (!ChBoxCoulText()->isChecked()) {
        Fncts::SettingControls setting;
        ChBoxCoulText()->setChecked(true);
    }
    ModifCoulTxtCart();
}

void WinMain::ChBoxCoulText_ValueChanged(QCheckBox *control)
{
    if (!Fncts::AinitProg)
        return;
    CanvFocus()->setFocus();
    // Off keeps the red, green and blue: on again brings the colour back.
    CoulTextCart1.setAlpha(control->isChecked() ? 255 : 0);
    ModifCoulTxtCart();
}

void WinMain::CanvSelColText_Paint(Canvas *control, QPainter &g, const QRect &)
{
    PaintColourSwatch(g, control->size(), opaque(CoulTextCart1));
}

// ---- Applying a copied text format.

void WinMain::AppliqFormTxtCtext()
{
    MarkUnsaved(DrapSauverCart1);
    const CopiedFormatCard1 f =
        CopiedFormatCard1::read(App::FormTxtCtext, ChBoxCoulText()->isChecked(), CoulTextCart1);
    {
        Fncts::SettingControls setting;
        if (EdFieldTaillTxtC1()->text() != f.format.sizeDigits())
            EdFieldTaillTxtC1()->setText(f.format.sizeDigits());
        ChBoxTtextCarte()->setChecked(f.format.manualSize());
        SegButtCentrTxt()->setSegmentSelected(0, f.format.centred);
        ChBoxPrLgTitr()->setChecked(f.format.titleLine);
        switch (f.colourChange) {
        case CopiedFormatCard1::Colour::Use:
            CoulTextCart1 = f.format.colour;
            if (!ChBoxCoulText()->isChecked())
                ChBoxCoulText()->setChecked(true);
            CanvSelColText()->update();
            if (TextEditMode())
                setTextColour(TxtAreaC1(), opaque(f.format.colour));
            break;
        case CopiedFormatCard1::Colour::Drop:
            ChBoxCoulText()->setChecked(false);
            CoulTextCart1 = f.format.colour;
            CanvSelColText()->update();
            if (TextEditMode())
                setTextColour(TxtAreaC1(), Qt::black);
            break;
        case CopiedFormatCard1::Colour::Keep:
            break;
        }
        if (!f.alert.isEmpty())
            Fncts::DeveloperAlert(Fncts::AlertForm::Short, f.alert);
    }
    ModifTaillTxtCart(true);
}
