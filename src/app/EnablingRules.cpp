/*
 * Turns a snapshot of the editing state into one on/off flag for each control and each bound menu
 * item, with no other input and no side effects. The name tables map each enum value to the
 * objectName the window looks up. Decide stacks its conditions: menus free, then a current game,
 * then slot 1's kind and the selected row, so every flag is off while menusFree is false. The menu
 * items that mirror a control read that control's flag from the same Result.
 */
#include "app/EnablingRules.h"

namespace EnablingRules {

namespace {

// Kept in the same order as the Control enum, because Name indexes it by the enum's value; a
// control added to one goes into the other at the same place.
constexpr std::array<const char *, ControlCount> ControlNames {
    "PopupJeux", "PopupCartes", "PushButtSelColFdImg", "CanvSelColFdImg", "ChBoxImgFond",
    "PopMenuTypFichC1", "PopMenuTypFichC2", "PushButtInvCart", "PushButtSauvFich", "RadGrpOrdo",
    "TxtFieldNomC", "PushButtEffCarte", "PushButtOuvFich", "PopupDpi", "ChBoxCartCadr",
    "PushButtCrop", "ChBoxImgC1Prop", "SliderWc1", "UpDownArrWc1", "TxtFieldSlidWc1",
    "PushButtAdjWImgC1", "PushButtAdjHImgC1", "PushButtCentrImgC1", "PushButtSymAxeV", "PushButtSymAxeH",
    "PushButtRotG", "PushButtRotC", "PushButtRotD", "SliderHc1", "UpDownArrHc1",
    "TxtFieldSlidHc1", "EdFieldTaillTxtC1", "ChBoxTtextCarte", "UpDownArrTaillTxtC", "ChBoxPrLgTitr",
    "ChBoxCoulText", "PushButtSelColText", "CanvSelColText", "SegButtCentrTxt", "TxtAreaC1",
    "SegButtEditTxt", "PushButtJouerSon",
};

// Kept in Item enum order, for the same reason.
constexpr std::array<const char *, ItemCount> ItemNames {
    "ApplePrefs", "FichierOuvrFich", "FichierSauvFich", "FichierNouvJeuC", "FichierDupliqJeuC",
    "FichierRenomJeuC", "FichierSuppJeuC", "FichierImpFichText", "FichierImpDossJeu", "FichierExpDossJeu",
    "FichierImgFond", "FichierRefaireMenuJ", "FichierLancePlmJeu", "EditCopiFormatTxt", "EditAppliqFtxtC",
    "EditAppliqFtxtJ", "EditReFormatCtext", "AideAide", "AppleApropos", "AppleVMaJ",
};

} // namespace

const char *Name(Control c)
{
    return ControlNames[std::size_t(c)];
}

const char *Name(Item i)
{
    return ItemNames[std::size_t(i)];
}

bool IsVisibilityFlag(Control c)
{
    return c == Control::CanvSelColFdImg || c == Control::CanvSelColText;
}

Result Decide(const State &s)
{
    const bool m = s.menusFree;
    const bool game = m && s.currentGame;
    const Kind t1 = s.card1;
    const bool pictureOrEmpty = game && (t1 == Kind::Picture || t1 == Kind::Empty);
    const bool picture = game && t1 == Kind::Picture;
    const bool text = game && t1 == Kind::Text;
    const bool pairRow = game && s.row > 2;

    Result r;
    const auto set = [&r](Control c, bool on) { r.controls[std::size_t(c)] = on; };
    set(Control::PopupJeux, m);
    set(Control::PopupCartes, m);
    set(Control::PushButtSelColFdImg, pictureOrEmpty);
    set(Control::CanvSelColFdImg, pictureOrEmpty && s.row != 0);
    set(Control::ChBoxImgFond, pictureOrEmpty);
    set(Control::PopMenuTypFichC1, game);
    set(Control::PopMenuTypFichC2, game);
    set(Control::PushButtInvCart, game);
    set(Control::PushButtSauvFich, game && (s.card1Unsaved || s.card2Unsaved));
    set(Control::RadGrpOrdo, pairRow);
    set(Control::TxtFieldNomC, pairRow);
    set(Control::PushButtEffCarte, game && t1 != Kind::Empty);
    set(Control::PushButtOuvFich, game && t1 == Kind::Empty);
    set(Control::PopupDpi, game && t1 == Kind::Empty && s.row != 0);
    set(Control::ChBoxCartCadr, game && s.row > 1);
    // These picture-editing controls share one rule: a current game with a picture in slot 1.
    for (Control c : { Control::PushButtCrop, Control::ChBoxImgC1Prop, Control::SliderWc1, Control::UpDownArrWc1,
                       Control::TxtFieldSlidWc1, Control::PushButtAdjWImgC1, Control::PushButtAdjHImgC1,
                       Control::PushButtCentrImgC1, Control::PushButtSymAxeV, Control::PushButtSymAxeH,
                       Control::PushButtRotG, Control::PushButtRotC, Control::PushButtRotD })
        set(c, picture);
    // Proportional scaling: the width drives both sides.
    for (Control c : { Control::SliderHc1, Control::UpDownArrHc1, Control::TxtFieldSlidHc1 })
        set(c, picture && !s.proportional);
    // The text-styling controls need a text card in slot 1. Its colour swatch shows only on pair
    // rows, and centring is off while edit mode is selected.
    for (Control c : { Control::EdFieldTaillTxtC1, Control::ChBoxTtextCarte, Control::UpDownArrTaillTxtC,
                       Control::ChBoxPrLgTitr, Control::ChBoxCoulText, Control::PushButtSelColText })
        set(c, text);
    set(Control::CanvSelColText, text && s.row > 2);
    set(Control::SegButtCentrTxt, text && !s.textEditMode);
    // The copyright text is edited whatever slot 1 holds.
    set(Control::TxtAreaC1, game && (t1 == Kind::Text || s.row == 0));
    set(Control::SegButtEditTxt, game && t1 != Kind::Picture && t1 != Kind::Sound);
    // A sound plays without a current game.
    set(Control::PushButtJouerSon, m && t1 == Kind::Sound);

    const auto item = [&r](Item i, bool on) { r.items[std::size_t(i)] = on; };
    // These fourteen items need only free menus, whether or not there is a current game.
    for (Item i : { Item::ApplePrefs, Item::FichierNouvJeuC, Item::FichierDupliqJeuC, Item::FichierRenomJeuC,
                    Item::FichierImpFichText, Item::FichierImpDossJeu, Item::FichierExpDossJeu,
                    Item::FichierImgFond, Item::FichierRefaireMenuJ, Item::FichierLancePlmJeu,
                    Item::EditReFormatCtext, Item::AideAide, Item::AppleApropos, Item::AppleVMaJ })
        item(i, m);
    // Open, save and apply-to-card follow their control's rule, which holds M: while
    // a dialog has the menus off they stay off too.
    // Without a current game there is nothing to delete.
    item(Item::FichierSuppJeuC, game);
    // These read flags already written into r, so they must stay after the control rules. Open is
    // on exactly when slot 1 is empty in a current game.
    item(Item::FichierOuvrFich, r[Control::PushButtOuvFich]);
    item(Item::FichierSauvFich, r[Control::PushButtSauvFich]);
    // Apply-to-card needs the text size field's rule (a text card in slot 1) and also a copied
    // card-1 format.
    item(Item::EditAppliqFtxtC, r[Control::EdFieldTaillTxtC1] && s.card1FormatCopied);
    // Copying a format needs a text card in either slot, even with no current game.
    item(Item::EditCopiFormatTxt, m && (t1 == Kind::Text || s.card2 == Kind::Text));
    // Apply-to-game needs only one of the two copied formats, and no current game.
    item(Item::EditAppliqFtxtJ, m && (s.card1FormatCopied || s.card2FormatCopied));
    return r;
}

} // namespace EnablingRules
