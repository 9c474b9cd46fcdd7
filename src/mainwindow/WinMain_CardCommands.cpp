// The commands on the card slots: opening a file into a slot, the pair name and
// order, card 1's sound, swapping, duplicating and emptying the cards, revealing
// their files.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardFileContent.h"
#include "cards/CardRowFiles.h"
#include "cards/CardSlotCodes.h"
#include "cards/CardSwap.h"
#include "cards/PairName.h"
#include "cards/PictureScaleRule.h"
#include "cards/SaveTypes.h"
#include "cards/UnsavedCardsQuestion.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "library/CardListDialogs.h"
#include "library/CardPopupRows.h"
#include "texts/Localisation.h"
#include "textcards/TextCardLayout.h"
#include "textcards/TextCardRenderer.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/FileTypes.h"
#include "util/Fncts_Sounds.h"
#include "util/Round.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Every row's text, top to bottom, so a slot's save-type pop-up can be rebuilt with the same rows
// by SetSlot1 or SetSlot2; a pop-up with no rows gives an empty list.
QStringList rowTexts(const PopupList *pop)
{
    QStringList rows;
    for (int i = 0; i < pop->rowCount(); ++i)
        rows << pop->rowTextAt(i);
    return rows;
}

// The kinds of file a row's slot takes from the open dialog.
QString openFilter(SlotCode code)
{
    switch (code) {
    case SlotCode::CpRg:
        return FileTypes::FilterText({ FileTypes::QueText() });
    case SlotCode::Fond:
    case SlotCode::Dos:
        return FileTypes::FilterText({ FileTypes::ImgPlm(), FileTypes::QuePdf() });
    // Any other code, card 1 and card 2 of a pair among them, is offered pictures, PDF, sounds and
    // text.
    default:
        return FileTypes::FilterText(
            { FileTypes::ImgPlm(), FileTypes::QuePdf(), FileTypes::SonPlm(), FileTypes::QueText() });
    }
}

} // namespace

// Loads a file into the slot of the selected card-list row; CreerCarte does the loading with
// pop-up scaling on, and only a load it accepts makes card 1 unsaved, pending and possibly names
// the pair.
void WinMain::ActOuvrF(const FolderItem &file)
{
    CanvFocus()->setFocus();
    const SlotCode code = CardSlotCodes::ForRow(PopupCartes()->selectedRowIndex());
    FolderItem chosen = file;
    // A null item comes from the Open button: the dialog starts at App::DerEltSelect with the
    // row's filter, and cancelling changes nothing.
    if (chosen.isNull()) {
        chosen = Fncts::MyDialogLoad(App::DerEltSelect, Localisation::Txt_SelectFichier(),
                                     FileTypes::NameFilter(openFilter(code)), nullptr, true);
        if (chosen.isNull())
            return;
    }
    // The next dialog starts here even when the file is refused below.
    App::DerEltSelect = Fncts::GetItemMoT_f(chosen, false);

    const QString extension = Fncts::Extension_f(chosen, true);
    // With an extension of 4 characters, "cat.png" leaves its first 7 − 4 = 3 characters, "cat".
    const QString baseName = chosen.name().left(chosen.name().size() - extension.size());
    // The dialog takes a typed name of any kind: the background and the back are pictures.
    const CardExtensions kinds = CardTables();
    // A text or sound file on the background or back row beeps and is dropped before anything is
    // loaded.
    if ((code == SlotCode::Fond || code == SlotCode::Dos) && (kinds.isText(extension) || kinds.isSound(extension))) {
        Fncts::BeepNbT(1);
        return;
    }

    // A pending card-1 file should have been saved or dropped by now; the alert shows its path,
    // and loading goes on.
    if (!Co1_Elt.isNull())
        Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                              QStringLiteral("Co1Elt should be Nil :\n'") + Fncts::AbsPath_f(Co1_Elt, true)
                                  + QLatin1Char('\''));

    // Loaded first: a file that can't be loaded was told about and changes nothing.
    if (CreerCarte(CardSlotCodes::Text(code), chosen, extension, true).isEmpty())
        return;
    // Card 1 now needs saving, and Co1_Elt keeps the chosen file as pending until
    // VrifCartesSauvees drops it.
    DrapSauverCart1 = true;
    Co1_Elt = Fncts::GetItemMoT_f(chosen, false);

    // A blank pair takes the file's name, without what a pair name can't hold.
    if (code == SlotCode::C1 && IsBlankPairRow(TxtFieldNomC()->text())) {
        // If cleaning leaves nothing, the field stays blank.
        const QString name = PairName::Cleaned(Fncts::Naff(baseName, true, true));
        if (!name.isEmpty()) {
            Fncts::SettingControls setting;
            TxtFieldNomC()->setText(name);
        }
    }

    CanvC1()->update();
    PopMenuTypFichC1()->update();
    // A new picture is saved as the first type unless the user chooses another.
    if (PopMenuTypFichC1()->rowCount() >= 1 && PopMenuTypFichC1()->selectedRowIndex() != 0) {
        Fncts::SettingControls setting;
        PopMenuTypFichC1()->setSelectedRowIndex(0);
    }
    // The menus and buttons follow the new unsaved state.
    App::EnableMenuBoutons();
}

void WinMain::PushButtOuvFich_Pressed(QPushButton *)
{
    ActOuvrF(FolderItem());
}

// Before set-up ends, or on a row before the pairs, the text is only remembered, with no check and
// no save flag.
void WinMain::TxtFieldNomC_TextChanged(QLineEdit *control)
{
    const QString text = control->text();
    if (!Fncts::AinitProg || PopupCartes()->selectedRowIndex() < FirstPairRow) {
        m_MemMeText = text;
        return;
    }
    LeaveTextEditMode(true);
    // The remembered text passes: it was accepted or set by the program.
    if (!PairName::Accepts(text) && text != m_MemMeText) {
        Fncts::BeepNbT(1);
        // The restored text equals m_MemMeText, so the re-entered call passes the check and keeps
        // it.
        control->setText(m_MemMeText); // comes back here with the remembered text
        return;
    }
    m_MemMeText = text;
    // A renamed pair is saved on each card that holds something; an empty card's flag is cleared,
    // even if it was set.
    DrapSauverCart1 = !TypCart1.isEmpty();
    DrapSauverCart2 = !TypCart2.isEmpty();
    App::EnableMenuBoutons();
}

// A new order marks each card that holds something as unsaved; the program's own changes before
// set-up ends are ignored.
void WinMain::RadGrpOrdo_SelectionChanged(RadioGroup *, int)
{
    if (!Fncts::AinitProg)
        return;
    LeaveTextEditMode(false);
    // With both flags already set, the flags keep their values and the menus aren't refreshed.
    if (DrapSauverCart1 && DrapSauverCart2)
        return;
    DrapSauverCart1 = !TypCart1.isEmpty();
    DrapSauverCart2 = !TypCart2.isEmpty();
    App::EnableMenuBoutons();
}

void WinMain::PushButtJouerSon_Pressed(QPushButton *)
{
    // With no sound on card 1, Silence() is played.
    if (!SonCarte1) {
        Fncts::PlayT(Silence(), false);
        return;
    }
    // The button toggles: a playing card-1 sound stops, a silent one plays.
    if (CurrentPlatform().isSoundPlaying(*SonCarte1))
        CurrentPlatform().stopSound(*SonCarte1);
    else
        Fncts::PlayT(&*SonCarte1, false);
}

// Card 1's text, scale, DPI label and save types are read from its controls, the rest from the
// fields.
CardSlotState WinMain::Slot1() const
{
    CardSlotState s;
    s.kind = TypCart1;
    s.name = C1Nom;
    s.extension = C1Ext;
    s.pending = Co1_Elt;
    s.sound = SonCarte1;
    s.soundBytes = SonBlkC1;
    s.text = TxtAreaC1Text();
    s.textFormat = Card1Format();
    s.source = ImgOrg1;
    s.shown = ImgCarte1;
    s.dpiLabel = LabDpi1()->text();
    s.saveTypes = rowTexts(PopMenuTypFichC1());
    s.saveType = PopMenuTypFichC1()->selectedRowIndex();
    s.centreX = Canv1X;
    s.centreY = Canv1Y;
    s.scaleWidth = SliderWc1()->value();
    s.scaleHeight = SliderHc1()->value();
    s.needsSaving = DrapSauverCart1;
    return s;
}

// Card 2's text and scale values are fields, TexteC2 and SliderWc2/SliderHc2, not controls as for
// card 1.
CardSlotState WinMain::Slot2() const
{
    CardSlotState s;
    s.kind = TypCart2;
    s.name = C2Nom;
    s.extension = C2Ext;
    s.pending = Co2_Elt;
    s.sound = SonCarte2;
    s.soundBytes = SonBlkC2;
    s.text = TexteC2;
    s.textFormat = Card2Format();
    s.source = ImgOrg2;
    s.shown = ImgCarte2;
    s.dpiLabel = LabDpi2()->text();
    s.saveTypes = rowTexts(PopMenuTypFichC2());
    s.saveType = PopMenuTypFichC2()->selectedRowIndex();
    s.centreX = Canv2X;
    s.centreY = Canv2Y;
    s.scaleWidth = SliderWc2;
    s.scaleHeight = SliderHc2;
    s.needsSaving = DrapSauverCart2;
    return s;
}

void WinMain::SetSlot1(const CardSlotState &s)
{
    TypCart1 = s.kind;
    C1Nom = s.name;
    C1Ext = s.extension;
    Co1_Elt = s.pending;
    SonCarte1 = s.sound;
    SonBlkC1 = s.soundBytes;
    ImgOrg1 = s.source;
    ImgCarte1 = s.shown;
    Canv1X = s.centreX;
    Canv1Y = s.centreY;
    DrapSauverCart1 = s.needsSaving;
    {
        Fncts::SettingControls setting;
        TxtAreaC1()->setPlainText(s.text);
    }
    // The format is set after the text, outside the setting scope.
    SetCard1Format(s.textFormat);
    {
        // Neither the picture is rescaled nor the user's last slider values change.
        Fncts::SettingControls setting;
        LabDpi1()->setText(s.dpiLabel);
        PopMenuTypFichC1()->removeAllRows();
        PopMenuTypFichC1()->addRows(s.saveTypes);
        PopMenuTypFichC1()->setSelectedRowIndex(s.saveType);
        SliderWc1()->setValue(s.scaleWidth);
        SliderHc1()->setValue(s.scaleHeight);
    }
}

void WinMain::SetSlot2(const CardSlotState &s)
{
    TypCart2 = s.kind;
    C2Nom = s.name;
    C2Ext = s.extension;
    Co2_Elt = s.pending;
    SonCarte2 = s.sound;
    SonBlkC2 = s.soundBytes;
    TexteC2 = s.text;
    SetCard2Format(s.textFormat);
    ImgOrg2 = s.source;
    ImgCarte2 = s.shown;
    Canv2X = s.centreX;
    Canv2Y = s.centreY;
    SliderWc2 = s.scaleWidth;
    SliderHc2 = s.scaleHeight;
    DrapSauverCart2 = s.needsSaving;
    LabDpi2()->setText(s.dpiLabel);
    Fncts::SettingControls setting;
    PopMenuTypFichC2()->removeAllRows();
    PopMenuTypFichC2()->addRows(s.saveTypes);
    PopMenuTypFichC2()->setSelectedRowIndex(s.saveType);
}

// Exchanges the two slots: SwapCards works on snapshots of both, its alerts are shown, then each
// slot is written back and both canvases repainted.
void WinMain::InverserCartes()
{
    // A size still being typed is applied when its field loses the focus.
    CanvFocus()->setFocus();
    LeaveTextEditMode(false);
    // Both snapshots are taken before either slot is written.
    const SwappedCards swapped = SwapCards(Slot1(), Slot2());
    for (const QString &alert : swapped.alerts)
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, alert);
    SetSlot1(swapped.one);
    SetSlot2(swapped.two);
    CanvC1()->update();
    CanvC2()->update();
    App::EnableMenuBoutons();
}

void WinMain::DupliquerCarte()
{
    CanvFocus()->setFocus();
    LeaveTextEditMode(false);
    // With no pending file, card 1's card file in the game is looked up so the duplicate can use
    // it; with one, a null item is passed.
    const FolderItem inGame = Co1_Elt.isNull() ? RetEltCarte(GameItem::CardFile, C1Nom, C1Ext, true) : FolderItem();
    const DuplicatedCard duplicate = DuplicateCard(Slot1(), Slot2(), inGame);
    // A refused duplicate shows the empty-card message and leaves card 2 as it was.
    if (duplicate.refused) {
        Fncts::OkAlert(Localisation::Txt_Carte12pVide(), 0, this);
        return;
    }
    for (const QString &alert : duplicate.alerts)
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, alert);
    // Only card 2 is replaced; card 1 stays as it is.
    SetSlot2(duplicate.two);
    CanvC2()->update();
    App::EnableMenuBoutons();
}

void WinMain::PushButtInvCart_Pressed(QPushButton *)
{
    // Alt duplicates card 1 into card 2; otherwise the cards are swapped.
    if (CurrentPlatform().isKeyHeld(Qt::Key_Alt))
        DupliquerCarte();
    else
        InverserCartes();
}

void WinMain::PushButtEffCarte_Pressed(QPushButton *)
{
    CanvFocus()->setFocus();
    FolderItem game1;
    FolderItem game2;
    // On a pair row both cards' files are looked up as card files; on any other row only card 1's,
    // as a game file, and game2 stays null.
    if (PopupCartes()->selectedRowIndex() >= FirstPairRow) {
        game1 = RetEltCarte(GameItem::CardFile, C1Nom, C1Ext, true);
        game2 = RetEltCarte(GameItem::CardFile, C2Nom, C2Ext, true);
    } else {
        game1 = RetEltCarte(GameItem::GameFile, C1Nom, C1Ext, true);
    }
    // Alt reveals a card's files, card 2 with Shift held too; no modifier empties card 1.
    if (CurrentPlatform().isKeyHeld(Qt::Key_Alt)) {
        const bool card2 = CurrentPlatform().isKeyHeld(Qt::Key_Shift);
        RevealCard(card2, card2 ? game2 : game1);
    } else {
        EmptyCard1();
    }
}

// Reveals the pending file if it exists, then the game's file unless it has the same URL; with one
// shared URL it is shown once and there is no beep.
void WinMain::RevealCard(bool card2, const FolderItem &gameFile)
{
    const FolderItem &pending = card2 ? Co2_Elt : Co1_Elt;
    const QString &mark = card2 ? C2Ext : C1Ext;
    bool revealed = false;
    QString revealedUrl;
    if (Fncts::PasNil_Existe_Alias(pending, true)) {
        Fncts::RevealEltFinder(pending);
        revealed = true;
        revealedUrl = pending.urlPath();
    }
    if (!gameFile.isNull()) {
        // A ':' first in the extension is the mark EmptyCard1 puts on an emptied card; both files
        // shown for an unmarked card raise the alert.
        if (revealed && !mark.startsWith(QLatin1Char(':')))
            Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                                  QStringLiteral("Shouldn't show in the file manager those 2 items :\n'")
                                      + Fncts::AbsPath_f(pending, true) + QStringLiteral("'\n'")
                                      + Fncts::AbsPath_f(gameFile, true) + QLatin1Char('\''));
        if (gameFile.urlPath() != revealedUrl) {
            Fncts::RevealEltFinder(gameFile);
            revealed = true;
        }
    }
    // The beep comes only when neither file was shown.
    if (!revealed)
        Fncts::BeepNbT(1);
}

// Empties card 1 after asking, when it holds something; the emptied card is marked unsaved so the
// next save takes it.
void WinMain::EmptyCard1()
{
    LeaveTextEditMode(false);
    if (!TypCart1.isEmpty()) {
        Fncts::BeepNbT(1);
        // "Annuler" is what Escape, Return and closing the box answer.
        const qint16 answer = Fncts::MyDialogBox(Localisation::Txt_SurEffCart(), QString(), Localisation::Btn_EffCarte(),
                                                 Localisation::Btn_Annuler(), QString(), 0, this, true,
                                                 Fncts::SafeAnswer::Cancel);
        // Only the Btn_EffCarte button empties the card.
        if (answer != Fncts::DialogBoxAction)
            return;
    }
    if (!Fncts::AinitProg)
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, QStringLiteral("PushButtEffCarte, AinitProg should be True"));

    // Marked once: a second mark would hide the old file from the next save.
    if (!C1Ext.startsWith(QLatin1Char(':')))
        C1Ext.prepend(QLatin1Char(':'));
    Co1_Elt = FolderItem();
    {
        Fncts::SettingControls setting;
        TxtAreaC1()->clear();
        // The size keeps its magnitude and turns negative: 12 and −12 both become −12.
        EdTailleTextCart1 = qint16(-qAbs(EdTailleTextCart1));
        ChBoxTtextCarte()->setChecked(false);
        ChBoxCoulText()->setChecked(false);
    }
    // A text colour in use is turned off.
    if (TextColourInUse(CoulTextCart1))
        CoulTextCart1 = TextColourOff(CoulTextCart1);
    ImgOrg1 = QImage();
    ImgCarte1 = QImage();
    TypCart1.clear();
    DrapSauverCart1 = true;

    const SlotCode code = CardSlotCodes::ForRow(PopupCartes()->selectedRowIndex());
    // An unsaved pair name goes, unless card 2 is a pending duplicate.
    if (code == SlotCode::C1 && Co2_Elt.isNull()) {
        Fncts::SettingControls setting;
        // The name field goes back to the row's text.
        TxtFieldNomC()->setText(PopupCartes()->selectedRowText());
    }
    // With TypCart1 now empty, the picture label check in FairePopTypeFichC doesn't apply.
    FairePopTypeFichC(CardSlotCodes::Text(code), QString(), LabDpi1()->text());
    CanvC1()->update();
    App::EnableMenuBoutons();
}
