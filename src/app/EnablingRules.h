#pragma once

#include <array>
#include <cstddef>

// Which of the main window's controls and which bound menu items the user can use,
// decided from the editing state alone. The window fills a State, Decide() gives
// every flag, App::EnableMenuBoutons and App::Event_MenuBarSelected write them.
namespace EnablingRules {

// What a card slot holds.
enum class Kind { Empty, Picture, Text, Sound, Other };

struct State
{
    bool menusFree = false;      // Fncts::DrapMenu
    bool currentGame = false;    // WinMain::NomJeuCour is not empty
    Kind card1 = Kind::Empty;    // slot 1 (card 1, or the copyright text, background or back)
    Kind card2 = Kind::Empty;
    int row = -1;                // selected row of the card list; -1 none
    bool card1Unsaved = false;
    bool card2Unsaved = false;
    bool proportional = false;   // ChBoxImgC1Prop is checked
    bool textEditMode = false;   // segment 0 of SegButtEditTxt is selected
    bool card1FormatCopied = false; // field 5 of App::FormTxtCtext is not empty
    bool card2FormatCopied = false; // field 6
};

// The controls, in the order their rules are applied. Two are colour swatches,
// whose flag is their visibility; every other flag is an enabled state.
enum class Control : std::size_t {
    PopupJeux, PopupCartes, PushButtSelColFdImg, CanvSelColFdImg, ChBoxImgFond,
    PopMenuTypFichC1, PopMenuTypFichC2, PushButtInvCart, PushButtSauvFich, RadGrpOrdo,
    TxtFieldNomC, PushButtEffCarte, PushButtOuvFich, PopupDpi, ChBoxCartCadr,
    PushButtCrop, ChBoxImgC1Prop, SliderWc1, UpDownArrWc1, TxtFieldSlidWc1,
    PushButtAdjWImgC1, PushButtAdjHImgC1, PushButtCentrImgC1, PushButtSymAxeV, PushButtSymAxeH,
    PushButtRotG, PushButtRotC, PushButtRotD, SliderHc1, UpDownArrHc1,
    TxtFieldSlidHc1, EdFieldTaillTxtC1, ChBoxTtextCarte, UpDownArrTaillTxtC, ChBoxPrLgTitr,
    ChBoxCoulText, PushButtSelColText, CanvSelColText, SegButtCentrTxt, TxtAreaC1,
    SegButtEditTxt, PushButtJouerSon,
    Count
};
inline constexpr std::size_t ControlCount = std::size_t(Control::Count);

// The menu items whose enabled state the program sets, in the order it sets them.
enum class Item : std::size_t {
    ApplePrefs, FichierOuvrFich, FichierSauvFich, FichierNouvJeuC, FichierDupliqJeuC,
    FichierRenomJeuC, FichierSuppJeuC, FichierImpFichText, FichierImpDossJeu, FichierExpDossJeu,
    FichierImgFond, FichierRefaireMenuJ, FichierLancePlmJeu, EditCopiFormatTxt, EditAppliqFtxtC,
    EditAppliqFtxtJ, EditReFormatCtext, AideAide, AppleApropos, AppleVMaJ,
    Count
};
inline constexpr std::size_t ItemCount = std::size_t(Item::Count);

// The objectName of each control and menu item.
const char *Name(Control c);
const char *Name(Item i);
// The swatches: their flag is shown or hidden.
bool IsVisibilityFlag(Control c);

struct Result
{
    std::array<bool, ControlCount> controls {};
    std::array<bool, ItemCount> items {};

    bool operator[](Control c) const { return controls[std::size_t(c)]; }
    bool operator[](Item i) const { return items[std::size_t(i)]; }
};

Result Decide(const State &s);

} // namespace EnablingRules
