// The card slots: showing a card-list row in them, loading a card file into a
// slot, the save-type pop-ups and scale labels, opening a file into a slot, the
// pair name and order, card 1's sound, swapping, duplicating and emptying the
// cards, revealing their files, and the unsaved-cards guard asked by every action
// about to replace them.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardFileContent.h"
#include "cards/CardRowFiles.h"
#include "cards/CardSlotCode.h"
#include "cards/CardSwap.h"
#include "cards/PairName.h"
#include "cards/PictureScaleRule.h"
#include "cards/SaveTypes.h"
#include "cards/UnsavedCardsQuestion.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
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

void unknownCodeAlert(const char *routine, const QString &code)
{
    Fncts::DeveloperAlert(Fncts::AlertForm::Named, QStringLiteral("TpCtyp = '") + code + QLatin1Char('\''),
                          QString::fromLatin1(routine));
}

// The colour switched off, its red, green and blue kept.
QColor colourOff(QColor colour)
{
    colour.setAlpha(0);
    return colour;
}

// A colour the file gives replaces the slot's; otherwise the slot keeps its red,
// green and blue with the colour not in use.
QColor textColour(const QColor &read, const QColor &slot)
{
    return TextColourInUse(read) ? read : colourOff(slot);
}

// The signed text size after a load: the file's size turns the manual size on;
// without one the last explicit size is kept with the manual size off.
qint16 textSize(int read, qint16 slot)
{
    return read > 0 ? qint16(read) : qint16(-qAbs(slot));
}

QString tagOf(CardKind kind)
{
    switch (kind) {
    case CardKind::Image:
        return CardTypeTag::Img;
    case CardKind::Text:
        return CardTypeTag::Txt;
    case CardKind::Sound:
        return CardTypeTag::Son;
    case CardKind::None:
        break;
    }
    return QString();
}

// The name of a file as the user knows it.
QString shownName(const FolderItem &file)
{
    return Fncts::Naff(file.name(), true, true);
}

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
    default:
        return FileTypes::FilterText(
            { FileTypes::ImgPlm(), FileTypes::QuePdf(), FileTypes::SonPlm(), FileTypes::QueText() });
    }
}

} // namespace

void WinMain::ChargeCartesAaff(bool withFiles, const QString &rowText, qint16 rowIndex)
{
    CanvFocus()->setFocus();
    for (const auto &[pending, tag] : { std::pair { &Co1_Elt, "Co1Elt" }, std::pair { &Co2_Elt, "Co2Elt" } }) {
        if (!pending->isNull()) {
            Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                                  QString::fromLatin1(tag) + QStringLiteral(" should be Nil :\n'")
                                      + Fncts::AbsPath_f(*pending, true) + QLatin1Char('\''));
        }
    }

    const RowFiles files = CardRowFiles(rowIndex, rowText, PopC1ext.value(rowIndex), PopC2ext.value(rowIndex),
                                        PopOrdo.value(rowIndex));
    const QString code = CardSlotCodes::text(files.code);
    TypCart1.clear();
    TypCart2.clear();
    ReDimCanv();

    // A file that exists and is no link; fetched again as it stands in its folder.
    auto locate = [&](const RowFile &f, QString &name, QString &extension) {
        FolderItem item;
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
        return size.isEmpty() ? CreerCarte(slot, FolderItem(), QString(), false) : size;
    };

    const FolderItem file1 = locate(files.card1, C1Nom, C1Ext);
    if (files.code == SlotCode::CpRg) {
        CreerCopyR(file1, C1Ext);
        DrapSauverCart1 = false;
    } else {
        DrapSauverCart1 = !PictureScaleRule::isFit(load(code, file1, C1Ext), rowIndex);
    }
    const FolderItem file2 = locate(files.card2, C2Nom, C2Ext);
    const QString size2 = load(CardSlotCodes::C2, file2, C2Ext);

    // Card 2 always carries a text format; a text card 2 beside another kind of
    // card 1 gives the text tools its own.
    if (TypCart2 != CardTypeTag::Txt) {
        EdTailleTextCart2 = EdTailleTextCart1;
        DrapPrLgTitr2 = ChBoxPrLgTitr()->isChecked();
        DrapCentrText2 = SegButtCentrTxt()->isSegmentSelected(0);
        CoulTextCart2 = CoulTextCart1;
    } else if (TypCart1 != CardTypeTag::Txt) {
        EdTailleTextCart1 = EdTailleTextCart2;
        CoulTextCart1 = CoulTextCart2;
        {
            Fncts::SettingControls setting;
            EdFieldTaillTxtC1()->setText(QString::number(qAbs(EdTailleTextCart1)));
            ChBoxTtextCarte()->setChecked(EdTailleTextCart1 > 0);
            ChBoxPrLgTitr()->setChecked(DrapPrLgTitr2);
            SegButtCentrTxt()->setSegmentSelected(0, DrapCentrText2);
            ChBoxCoulText()->setChecked(TextColourInUse(CoulTextCart1));
        }
        CanvSelColText()->update();
    }

    DrapSauverCart2 = files.code == SlotCode::C1 && !PictureScaleRule::isFit(size2, rowIndex);

    {
        Fncts::SettingControls setting;
        RadGrpOrdo()->setSelectedIndex(PopOrdo.value(rowIndex) ? 1 : 0);
    }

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
    SlotCode code = CardSlotCodes::parse(TpCtyp);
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
        code = SlotCode::C2;
    }
    const bool card1 = CardSlotCodes::isCard1(code);

    // Read first: a file that can't be loaded leaves the slot as it was. Only the row
    // loader passes popupScale false, with the game's own files: read as they were
    // looked at, a link put in their place since is not followed.
    const auto links = popupScale ? FileReading::Links::Follow : FileReading::Links::NotFollowed;
    CardFileContent content;
    if (!file.isNull() && !extension.isEmpty())
        content = ReadCardFile(file.path(), extension, CardTables(), links);
    if (!content.ok()) {
        Fncts::OkAlert(CardLoadFailureText(content, shownName(file)), 1, this);
        return QString();
    }

    int popupFactor = PictureScaleRule::factorOfLabel(PopupDpi()->selectedRowText());
    if (popupFactor < 1)
        popupFactor = 1;

    if (card1) {
        Fncts::SettingControls setting;
        SliderWc1()->setValue(10000);
        SliderHc1()->setValue(10000);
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

    int factor = popupFactor;
    QImage picture;
    QString ext = extension;
    QString title, body;
    switch (content.kind) {
    case CardKind::Image:
        // Moved, not shared: setting its resolution below would copy every pixel.
        picture = std::move(content.picture);
        factor = picture.isNull() ? popupFactor
                                  : PictureScaleRule::factorFor(code, picture.size(), popupScale, popupFactor);
        if (picture.isNull())
            ext.clear();
        emptySound(card1);
        break;
    case CardKind::Text: {
        if (!pairCard1 && code != SlotCode::C2)
            unknownCodeAlert("CreerCarte", TpCtyp);
        factor = App::EcrFdpi;
        const TextCardRendering r = FaireCtext(content.text, DefTailleTextCartes, App::EcrFdpi);
        picture = r.picture;
        title = r.title.isEmpty() ? QString() : r.title + QLatin1Char('\n');
        body = r.body.isEmpty() ? QString() : r.body + QLatin1Char('\n');
        if (pairCard1) {
            Fncts::SettingControls setting;
            SegButtCentrTxt()->setSegmentSelected(0, r.format.centred);
            EdTailleTextCart1 = textSize(r.format.size, EdTailleTextCart1);
            EdFieldTaillTxtC1()->setText(QString::number(qAbs(EdTailleTextCart1)));
            ChBoxTtextCarte()->setChecked(EdTailleTextCart1 > 0);
            ChBoxPrLgTitr()->setChecked(r.format.titleLine);
            CoulTextCart1 = textColour(r.format.colour, CoulTextCart1);
            ChBoxCoulText()->setChecked(TextColourInUse(CoulTextCart1));
            CanvSelColText()->update();
        } else {
            DrapCentrText2 = r.format.centred;
            EdTailleTextCart2 = textSize(r.format.size, EdTailleTextCart2);
            DrapPrLgTitr2 = r.format.titleLine;
            CoulTextCart2 = textColour(r.format.colour, CoulTextCart2);
        }
        emptySound(pairCard1);
        break;
    }
    case CardKind::Sound: {
        if (!pairCard1 && code != SlotCode::C2)
            unknownCodeAlert("CreerCarte", TpCtyp);
        if (content.bytes.isEmpty()) {
            emptySound(pairCard1);
        } else {
            (pairCard1 ? SonBlkC1 : SonBlkC2) = content.bytes;
            (pairCard1 ? SonCarte1 : SonCarte2) =
                Fncts::CloneSound(Platform::Sound { file.name(), content.bytes, extension });
        }
        factor = App::EcrFdpi;
        if (const MultiResPicture *son = CarteSon())
            picture = Fncts::GetPctDeSetImg(*son, App::EcrFdpi - 1);
        break;
    }
    case CardKind::None:
        ext.clear();
        emptySound(card1);
        break;
    }

    QString kind = tagOf(content.kind);
    if (picture.isNull()) {
        kind.clear();
    } else {
        const int dpm = TextCardLayout::dotsPerMetre(factor);
        if (picture.dotsPerMeterX() != dpm)
            picture.setDotsPerMeterX(dpm);
        if (picture.dotsPerMeterY() != dpm)
            picture.setDotsPerMeterY(dpm);
    }
    const QString sizeText = PictureScaleRule::sizeText(picture.size(), factor);

    // The source and the shown picture start as the same pixels; QImage copies
    // them when either is changed.
    if (card1) {
        ImgOrg1 = picture;
        ImgCarte1 = picture;
        CentrImg(true, true);
        {
            Fncts::SettingControls setting;
            TxtAreaC1()->setPlainText(title + body);
        }
        TypCart1 = kind;
        CanvFocus()->setFocus();
    } else {
        ImgOrg2 = picture;
        ImgCarte2 = picture;
        Canv2X = qint16(Fncts::Round(CanvC2()->width() / 2.0));
        Canv2Y = qint16(Fncts::Round(CanvC2()->height() / 2.0));
        TexteC2 = title + body;
        TypCart2 = kind;
    }

    FairePopTypeFichC(CardSlotCodes::text(code), ext, QString());
    return sizeText;
}

bool WinMain::CreerCopyR(const FolderItem &file, const QString &extension)
{
    if (extension.isEmpty() || file.isNull()) {
        ShowCopyright(QString(), false, extension);
        return true;
    }
    const CardFileContent content = ReadCopyrightFile(file.path(), FileReading::Links::NotFollowed);
    if (!content.ok()) {
        // Nothing of the file is shown, so a save can't write an empty text over it.
        Fncts::OkAlert(CardLoadFailureText(content, shownName(file)), 1, this);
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

void WinMain::FairePopTypeFichC(const QString &TpCtyp, const QString &extension, const QString &expectedLabel)
{
    const SlotCode code = CardSlotCodes::parse(TpCtyp);
    const bool card1 = CardSlotCodes::isCard1(code);
    const QString &tag = card1 ? TypCart1 : TypCart2;
    PopupList *pop = card1 ? PopMenuTypFichC1() : PopMenuTypFichC2();
    QLabel *label = card1 ? LabDpi1() : LabDpi2();

    pop->removeAllRows();
    const SaveTypeChoice choice = SaveTypeRows(tag, extension, SaveTables());
    pop->addRows(choice.rows);

    label->setText(DpiLabelText(tag, card1 ? ImgCarte1 : ImgCarte2, expectedLabel, App::EcrFdpi));
    if (tag == CardTypeTag::Img && !(card1 ? ImgCarte1 : ImgCarte2).isNull() && !expectedLabel.isEmpty()
        && label->text() != expectedLabel) {
        Fncts::DeveloperAlert(Fncts::AlertForm::OneLine,
                              QStringLiteral("FairePopTypeFichC\n'") + label->text() + QStringLiteral("' ≠ '")
                                  + expectedLabel + QLatin1Char('\''));
    }

    Fncts::SettingControls setting;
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

void WinMain::SaveTypeChosen(bool &saveFlag)
{
    // The program's own fill of a pop-up is no choice.
    if (!Fncts::AinitProg)
        return;
    MarkUnsaved(saveFlag);
    LeaveTextEditMode(false);
}

void WinMain::MarkUnsaved(bool &saveFlag)
{
    if (saveFlag)
        return;
    saveFlag = true;
    App::EnableMenuBoutons();
}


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

void WinMain::ActOuvrF(const FolderItem &file)
{
    CanvFocus()->setFocus();
    const SlotCode code = CardSlotCodes::forRow(PopupCartes()->selectedRowIndex());
    FolderItem chosen = file;
    if (chosen.isNull()) {
        chosen = Fncts::MyDialogLoad(App::DerEltSelect, Localisation::Txt_SelectFichier(),
                                     FileTypes::NameFilter(openFilter(code)), nullptr, true);
        if (chosen.isNull())
            return;
    }
    App::DerEltSelect = Fncts::GetItemMoT_f(chosen, false);

    const QString extension = Fncts::Extension_f(chosen, true);
    const QString baseName = chosen.name().left(chosen.name().size() - extension.size());
    // The dialog takes a typed name of any kind: the background and the back are pictures.
    const CardExtensions kinds = CardTables();
    if ((code == SlotCode::Fond || code == SlotCode::Dos) && (kinds.isText(extension) || kinds.isSound(extension))) {
        Fncts::BeepNbT(1);
        return;
    }

    if (!Co1_Elt.isNull())
        Fncts::DeveloperAlert(Fncts::AlertForm::Joined,
                              QStringLiteral("Co1Elt should be Nil :\n'") + Fncts::AbsPath_f(Co1_Elt, true)
                                  + QLatin1Char('\''));

    // Loaded first: a file that can't be loaded was told about and changes nothing.
    if (CreerCarte(CardSlotCodes::text(code), chosen, extension, true).isEmpty())
        return;
    DrapSauverCart1 = true;
    Co1_Elt = Fncts::GetItemMoT_f(chosen, false);

    // A blank pair takes the file's name, without what a pair name can't hold.
    if (code == SlotCode::C1 && IsBlankPairRow(TxtFieldNomC()->text())) {
        const QString name = PairName::cleaned(Fncts::Naff(baseName, true, true));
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
    App::EnableMenuBoutons();
}

void WinMain::PushButtOuvFich_Pressed(QPushButton *)
{
    ActOuvrF(FolderItem());
}

void WinMain::TxtFieldNomC_TextChanged(QLineEdit *control)
{
    const QString text = control->text();
    if (!Fncts::AinitProg || PopupCartes()->selectedRowIndex() < FirstPairRow) {
        m_MemMeText = text;
        return;
    }
    LeaveTextEditMode(true);
    // The remembered text passes: it was accepted or set by the program.
    if (!PairName::accepts(text) && text != m_MemMeText) {
        Fncts::BeepNbT(1);
        control->setText(m_MemMeText); // comes back here with the remembered text
        return;
    }
    m_MemMeText = text;
    DrapSauverCart1 = !TypCart1.isEmpty();
    DrapSauverCart2 = !TypCart2.isEmpty();
    App::EnableMenuBoutons();
}

void WinMain::RadGrpOrdo_SelectionChanged(RadioGroup *, int)
{
    if (!Fncts::AinitProg)
        return;
    LeaveTextEditMode(false);
    if (DrapSauverCart1 && DrapSauverCart2)
        return;
    DrapSauverCart1 = !TypCart1.isEmpty();
    DrapSauverCart2 = !TypCart2.isEmpty();
    App::EnableMenuBoutons();
}

void WinMain::PushButtJouerSon_Pressed(QPushButton *)
{
    if (!SonCarte1) {
        Fncts::PlayT(Silence(), false);
        return;
    }
    if (platform().isSoundPlaying(*SonCarte1))
        platform().stopSound(*SonCarte1);
    else
        Fncts::PlayT(&*SonCarte1, false);
}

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
    s.textSize = EdTailleTextCart1;
    s.centred = SegButtCentrTxt()->isSegmentSelected(0);
    s.textColour = CoulTextCart1;
    s.titleLine = ChBoxPrLgTitr()->isChecked();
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
    s.textSize = EdTailleTextCart2;
    s.centred = DrapCentrText2;
    s.textColour = CoulTextCart2;
    s.titleLine = DrapPrLgTitr2;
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
    EdTailleTextCart1 = s.textSize;
    CoulTextCart1 = s.textColour;
    ImgOrg1 = s.source;
    ImgCarte1 = s.shown;
    Canv1X = s.centreX;
    Canv1Y = s.centreY;
    DrapSauverCart1 = s.needsSaving;
    {
        // Neither the picture is rescaled nor the user's last slider values change.
        Fncts::SettingControls setting;
        TxtAreaC1()->setPlainText(s.text);
        EdFieldTaillTxtC1()->setText(QString::number(qAbs(s.textSize)));
        ChBoxTtextCarte()->setChecked(s.textSize > 0);
        SegButtCentrTxt()->setSegmentSelected(0, s.centred);
        ChBoxCoulText()->setChecked(TextColourInUse(s.textColour));
        ChBoxPrLgTitr()->setChecked(s.titleLine);
        LabDpi1()->setText(s.dpiLabel);
        PopMenuTypFichC1()->removeAllRows();
        PopMenuTypFichC1()->addRows(s.saveTypes);
        PopMenuTypFichC1()->setSelectedRowIndex(s.saveType);
        SliderWc1()->setValue(s.scaleWidth);
        SliderHc1()->setValue(s.scaleHeight);
    }
    CanvSelColText()->update();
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
    EdTailleTextCart2 = s.textSize;
    DrapCentrText2 = s.centred;
    CoulTextCart2 = s.textColour;
    DrapPrLgTitr2 = s.titleLine;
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

void WinMain::InverserCartes()
{
    // A size still being typed is applied when its field loses the focus.
    CanvFocus()->setFocus();
    LeaveTextEditMode(false);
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
    const FolderItem inGame = Co1_Elt.isNull() ? RetEltCarte(GameItem::CardFile, C1Nom, C1Ext, true) : FolderItem();
    const DuplicatedCard duplicate = DuplicateCard(Slot1(), Slot2(), inGame);
    if (duplicate.refused) {
        Fncts::OkAlert(Localisation::Txt_Carte12pVide(), 0, this);
        return;
    }
    for (const QString &alert : duplicate.alerts)
        Fncts::DeveloperAlert(Fncts::AlertForm::Short, alert);
    SetSlot2(duplicate.two);
    CanvC2()->update();
    App::EnableMenuBoutons();
}

void WinMain::PushButtInvCart_Pressed(QPushButton *)
{
    if (platform().isKeyHeld(Qt::Key_Alt))
        DupliquerCarte();
    else
        InverserCartes();
}

void WinMain::PushButtEffCarte_Pressed(QPushButton *)
{
    CanvFocus()->setFocus();
    FolderItem game1;
    FolderItem game2;
    if (PopupCartes()->selectedRowIndex() >= FirstPairRow) {
        game1 = RetEltCarte(GameItem::CardFile, C1Nom, C1Ext, true);
        game2 = RetEltCarte(GameItem::CardFile, C2Nom, C2Ext, true);
    } else {
        game1 = RetEltCarte(GameItem::GameFile, C1Nom, C1Ext, true);
    }
    if (platform().isKeyHeld(Qt::Key_Alt)) {
        const bool card2 = platform().isKeyHeld(Qt::Key_Shift);
        RevealCard(card2, card2 ? game2 : game1);
    } else {
        EmptyCard1();
    }
}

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
    if (!revealed)
        Fncts::BeepNbT(1);
}

void WinMain::EmptyCard1()
{
    LeaveTextEditMode(false);
    if (!TypCart1.isEmpty()) {
        Fncts::BeepNbT(1);
        // "Annuler" is what Escape, Return and closing the box answer.
        const qint16 answer = Fncts::MyDialogBox(Localisation::Txt_SurEffCart(), QString(), Localisation::Btn_EffCarte(),
                                                 Localisation::Btn_Annuler(), QString(), 0, this, true,
                                                 Fncts::SafeAnswer::Cancel);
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
        EdTailleTextCart1 = qint16(-qAbs(EdTailleTextCart1));
        ChBoxTtextCarte()->setChecked(false);
        ChBoxCoulText()->setChecked(false);
    }
    if (TextColourInUse(CoulTextCart1))
        CoulTextCart1 = colourOff(CoulTextCart1);
    ImgOrg1 = QImage();
    ImgCarte1 = QImage();
    TypCart1.clear();
    DrapSauverCart1 = true;

    const SlotCode code = CardSlotCodes::forRow(PopupCartes()->selectedRowIndex());
    // An unsaved pair name goes, unless card 2 is a pending duplicate.
    if (code == SlotCode::C1 && Co2_Elt.isNull()) {
        Fncts::SettingControls setting;
        TxtFieldNomC()->setText(PopupCartes()->selectedRowText());
    }
    FairePopTypeFichC(CardSlotCodes::text(code), QString(), LabDpi1()->text());
    CanvC1()->update();
    App::EnableMenuBoutons();
}
