// The card slots: showing a card-list row in them, loading a card file into a
// slot, the save-type pop-ups and scale labels, and the unsaved-cards guard asked
// by every action about to replace them.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardFileContent.h"
#include "cards/CardRowFiles.h"
#include "cards/CardSlotCodes.h"
#include "cards/CardSwap.h"
#include "cards/LoadedCard.h"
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

#include <algorithm>

namespace {

// Names the routine and shows the code it couldn't parse.
void unknownCodeAlert(const char *routine, const QString &code)
{
    Fncts::DeveloperAlert(Fncts::AlertForm::Named, QStringLiteral("TpCtyp = '") + code + QLatin1Char('\''),
                          QString::fromLatin1(routine));
}

// The name of a file as the user knows it.
QString shownName(const FolderItem &file)
{
    // Used in the load-failure messages.
    return Fncts::Naff(file.name(), true, true);
}

} // namespace

void WinMain::ChargeCartesAaff(bool withFiles, const QString &rowText, qint16 rowIndex)
{
    CanvFocus()->setFocus();
    // Pending files should have been dropped by VrifCartesSauvees or a save; any left are shown
    // but not cleared.
    for (const auto &[pending, tag] : { std::pair { &Co1_Elt, "Co1Elt" }, std::pair { &Co2_Elt, "Co2Elt" } }) {
        if (!pending->isNull()) {
            Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                                  QString::fromLatin1(tag) + QStringLiteral(" should be Nil :\n'")
                                      + Fncts::AbsPath_f(*pending, true) + QLatin1Char('\''));
        }
    }

    // QList::value gives an empty string or false for an index out of range, such as −1.
    const RowFiles files = CardRowFiles(rowIndex, rowText, PopC1ext.value(rowIndex), PopC2ext.value(rowIndex),
                                        PopOrdo.value(rowIndex));
    const QString code = CardSlotCodes::Text(files.code);
    TypCart1.clear();
    TypCart2.clear();
    // The card area is laid out for the row with both card types cleared, before anything is
    // loaded.
    ReDimCanv();

    // A file that exists and is no link; fetched again as it stands in its folder.
    auto locate = [&](const RowFile &f, QString &name, QString &extension) {
        FolderItem item;
        // Without files, or with no file for the card, the item stays null, so name and extension
        // are emptied.
        if (withFiles && !f.none())
            item = RetEltCarte(f.kind, f.baseName, f.extension, true);
        if (!Fncts::PasNil_Existe_Alias(item, true) || item.isAlias()) {
            name.clear();
            extension.clear();
            return FolderItem();
        }
        extension = Fncts::Extension_f(item, true);
        name = item.name().left(item.name().size() - extension.size());
        return Fncts::GetItemMoT_f(item, false);
    };

    {
        Fncts::SettingControls setting;
        TxtFieldNomC()->setText(rowText);
    }

    // A file that can't be loaded was told about; its slot is shown empty.
    auto load = [&](const QString &slot, const FolderItem &file, const QString &extension) {
        const QString size = CreerCarte(slot, file, extension, false);
        // A failed load is followed by an empty card, and the size of that is returned.
        return size.isEmpty() ? CreerCarte(slot, FolderItem(), QString(), false) : size;
    };

    const FolderItem file1 = locate(files.card1, C1Nom, C1Ext);
    if (files.code == SlotCode::CpRg) {
        CreerCopyR(file1, C1Ext);
        DrapSauverCart1 = false;
    } else {
        // Card 1 needs saving when the size of what was loaded isn't a fit for the row.
        DrapSauverCart1 = !PictureScaleRule::IsFit(load(code, file1, C1Ext), rowIndex);
    }
    const FolderItem file2 = locate(files.card2, C2Nom, C2Ext);
    const QString size2 = load(CardSlotCodes::C2, file2, C2Ext);

    // Card 2 always carries a text format; a text card 2 beside another kind of
    // card 1 gives the text tools its own.
    if (TypCart2 != CardTypeTag::Txt)
        SetCard2Format(Card1Format());
    else if (TypCart1 != CardTypeTag::Txt)
        SetCard1Format(Card2Format());

    // Card 2 can need saving only on a pair row; every other row leaves it saved.
    DrapSauverCart2 = files.code == SlotCode::C1 && !PictureScaleRule::IsFit(size2, rowIndex);

    {
        Fncts::SettingControls setting;
        // An ordered row selects the second button.
        RadGrpOrdo()->setSelectedIndex(PopOrdo.value(rowIndex) ? 1 : 0);
    }

    // DrapAlrtTaillImg is re-armed by FairePopCartes; the alert's answer decides whether later
    // rows of the game raise it again.
    if (DrapAlrtTaillImg && (DrapSauverCart1 || DrapSauverCart2))
        DrapAlrtTaillImg = ContinueChecksAlert(Localisation::Txt_TailleImgPasOk(), this);

    CanvC1()->update();
    CanvC2()->update();
    App::EnableMenuBoutons();
    if (files.code == SlotCode::CpRg)
        TxtAreaC1()->moveCursor(QTextCursor::Start);
}

QString WinMain::CreerCarte(const QString &TpCtyp, const FolderItem &file, const QString &extension,
                            bool popupScale)
{
    SlotCode code = CardSlotCodes::Parse(TpCtyp);
    if (code == SlotCode::CpRg) {
        // Only a text file can become the copyright text.
        if (file.isNull() || !CardTables().isText(extension)) {
            Fncts::BeepNbT(1);
            return QString();
        }
        // Read first: a file that can't be read leaves the copyright text as it was.
        const CardFileContent content = ReadCopyrightFile(file.path());
        if (!content.ok()) {
            Fncts::OkAlert(CardLoadFailureText(content, shownName(file)), 1, this);
            return QString();
        }
        ShowCopyright(content.text, true, extension);
        return QStringLiteral("0x0");
    }
    if (code == SlotCode::Unknown) {
        unknownCodeAlert("CreerCarte", TpCtyp);
        // An unknown code is loaded as card 2.
        code = SlotCode::C2;
    }

    CardLoadScale scale;
    // A label giving 0 or less is taken as factor 1.
    scale.popupFactor = std::max(1, PictureScaleRule::FactorOfLabel(PopupDpi()->selectedRowText()));
    scale.popupScale = popupScale;
    scale.screenFactor = App::EcrFdpi;
    scale.defaultTextSize = DefTailleTextCartes;
    // Read first: a file that can't be loaded leaves the slot as it was.
    const LoadedCard card = LoadCard(code, file, extension, CardTables(), scale);
    if (!card.ok()) {
        Fncts::OkAlert(card.failure, 1, this);
        return QString();
    }
    StoreLoadedCard(code, card, TpCtyp);
    return card.sizeText;
}

// Puts a loaded card into its slot: card 1 through its sliders and controls, card 2 through
// fields, then rebuilds that slot's save-type pop-up.
void WinMain::StoreLoadedCard(SlotCode code, const LoadedCard &card, const QString &TpCtyp)
{
    const bool card1 = CardSlotCodes::IsCard1(code);
    if (card1) {
        Fncts::SettingControls setting;
        SliderWc1()->setValue(10000);
        SliderHc1()->setValue(10000);
        // Card 1's picture is rescaled at full size.
        FaireImgEch(false, false);
    } else {
        SliderWc2 = 10000;
        SliderHc2 = 10000;
    }

    // Text and sound cards keep card 1's side only for a pair's card 1.
    const bool pairCard1 = code == SlotCode::C1;
    auto emptySound = [&](bool side1) {
        (side1 ? SonBlkC1 : SonBlkC2) = QByteArray();
        (side1 ? SonCarte1 : SonCarte2).reset();
    };

    switch (card.kind) {
    case CardKind::Image:
        emptySound(card1);
        break;
    case CardKind::Text:
        if (!pairCard1 && code != SlotCode::C2)
            unknownCodeAlert("CreerCarte", TpCtyp);
        if (pairCard1)
            SetCard1Format(card.format.loadedOver(Card1Format()));
        else
            SetCard2Format(card.format.loadedOver(Card2Format()));
        emptySound(pairCard1);
        break;
    case CardKind::Sound:
        if (!pairCard1 && code != SlotCode::C2)
            unknownCodeAlert("CreerCarte", TpCtyp);
        // A sound with no bytes leaves the side without a sound.
        if (card.sound.bytes.isEmpty()) {
            emptySound(pairCard1);
        } else {
            (pairCard1 ? SonBlkC1 : SonBlkC2) = card.sound.bytes;
            (pairCard1 ? SonCarte1 : SonCarte2) = Fncts::CloneSound(card.sound);
        }
        break;
    case CardKind::None:
        emptySound(card1);
        break;
    }

    // The source and the shown picture start as the same pixels; QImage copies
    // them when either is changed.
    if (card1) {
        ImgOrg1 = card.picture;
        ImgCarte1 = ShownPicture::loaded(card.picture);
        CentrImg(true, true);
        {
            Fncts::SettingControls setting;
            TxtAreaC1()->setPlainText(card.text);
        }
        TypCart1 = card.typeTag;
        CanvFocus()->setFocus();
    } else {
        ImgOrg2 = card.picture;
        ImgCarte2 = card.picture;
        // The picture is centred: a 300 × 200 canvas gives 150, 100.
        Canv2X = qint16(Fncts::Round(CanvC2()->width() / 2.0));
        Canv2Y = qint16(Fncts::Round(CanvC2()->height() / 2.0));
        TexteC2 = card.text;
        TypCart2 = card.typeTag;
    }

    // No expected label is passed, so no label mismatch is reported.
    FairePopTypeFichC(CardSlotCodes::Text(code), card.extension, QString());
}

bool WinMain::CreerCopyR(const FolderItem &file, const QString &extension)
{
    if (extension.isEmpty() || file.isNull()) {
        ShowCopyright(QString(), false, extension);
        return true;
    }
    // This read doesn't follow links.
    const CardFileContent content = ReadCopyrightFile(file.path(), FileReading::Links::NotFollowed);
    if (!content.ok()) {
        // Nothing of the file is shown, so a save can't write an empty text over it.
        Fncts::OkAlert(CardLoadFailureText(content, shownName(file)), 1, this);
        // The extension is dropped too, so the pop-up offers the types of no file.
        ShowCopyright(QString(), false, QString());
        return false;
    }
    ShowCopyright(content.text, true, extension);
    return true;
}

void WinMain::ShowCopyright(const QString &text, bool isText, const QString &extension)
{
    if (isText)
        TypCart1 = CardTypeTag::Txt;
    else
        TypCart1.clear();
    ImgOrg1 = QImage();
    ImgCarte1 = QImage();
    {
        Fncts::SettingControls setting;
        TxtAreaC1()->setPlainText(text);
    }
    CanvFocus()->setFocus();
    CanvFocus()->setEnabled(false);
    CanvFocus()->setEnabled(true);
    FairePopTypeFichC(CardSlotCodes::CpRg, extension, QString());
}

// Rebuilds a slot's save-type pop-up and DPI label for its current type; card 1's codes use card
// 1's controls, every other code card 2's.
void WinMain::FairePopTypeFichC(const QString &TpCtyp, const QString &extension, const QString &expectedLabel)
{
    const SlotCode code = CardSlotCodes::Parse(TpCtyp);
    const bool card1 = CardSlotCodes::IsCard1(code);
    const QString &tag = card1 ? TypCart1 : TypCart2;
    PopupList *pop = card1 ? PopMenuTypFichC1() : PopMenuTypFichC2();
    QLabel *label = card1 ? LabDpi1() : LabDpi2();

    pop->removeAllRows();
    const SaveTypeChoice choice = SaveTypeRows(tag, extension, SaveTables());
    pop->addRows(choice.rows);

    label->setText(DpiLabelText(tag, card1 ? ImgCarte1 : ImgCarte2, expectedLabel, App::EcrFdpi));
    // Checked only for a shown picture with an expected label; StoreLoadedCard and ShowCopyright
    // pass none.
    if (tag == CardTypeTag::Img && !(card1 ? ImgCarte1 : ImgCarte2).isNull() && !expectedLabel.isEmpty()
        && label->text() != expectedLabel) {
        Fncts::DeveloperAlert(Fncts::AlertForm::OneLine,
                              QStringLiteral("FairePopTypeFichC\n'") + label->text() + QStringLiteral("' ≠ '")
                                  + expectedLabel + QLatin1Char('\''));
    }

    Fncts::SettingControls setting;
    // For an unknown code the freshly filled pop-up is left with no selection set.
    if (code == SlotCode::Unknown)
        Fncts::DeveloperAlert(Fncts::AlertForm::OneLine,
                              QStringLiteral("FairePopTypeFichC\nTpCtyp = '") + TpCtyp + QLatin1Char('\''));
    else
        pop->setSelectedRowIndex(choice.selected);
}

void WinMain::PopMenuTypFichC1_SelectionChanged(PopupList *, int)
{
    SaveTypeChosen(DrapSauverCart1);
}

void WinMain::PopMenuTypFichC2_SelectionChanged(PopupList *, int)
{
    SaveTypeChosen(DrapSauverCart2);
}

// Shared by both save-type pop-ups.
void WinMain::SaveTypeChosen(bool &saveFlag)
{
    // The program's own fill of a pop-up is no choice.
    if (!Fncts::AinitProg)
        return;
    MarkUnsaved(saveFlag);
    LeaveTextEditMode(false);
}

// An already-set flag leaves the menus alone.
void WinMain::MarkUnsaved(bool &saveFlag)
{
    if (saveFlag)
        return;
    saveFlag = true;
    App::EnableMenuBoutons();
}


// Returns true when nothing is unsaved or the user agrees to lose it; then pending files are
// dropped and both flags cleared, so ChargeCartesAaff finds no pending file.
bool WinMain::VrifCartesSauvees()
{
    CanvFocus()->setFocus();
    LeaveTextEditMode(false);
    if (!DrapSauverCart1 && !DrapSauverCart2)
        return true;

    if (!UnsavedCardsQuestion(this))
        return false;
    Co1_Elt = FolderItem();
    Co2_Elt = FolderItem();
    DrapSauverCart1 = false;
    DrapSauverCart2 = false;
    return true;
}
