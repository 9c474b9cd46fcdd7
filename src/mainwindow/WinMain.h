#pragma once

#include "cards/CardAreaLayout.h"
#include "cards/CardSaving.h"
#include "cards/SaveTypes.h"
#include "imaging/ShownPicture.h"
#include "library/GameItemLocation.h"
#include "platform/FolderIdentity.h"
#include "platform/FolderItem.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class ActionTimer;
struct CardSlotState;
struct TextCardFormat;
class ControlArea;
struct LoadedCard;
enum class SlotCode;
class Canvas;
class ColorSwatch;
class PopupList;
class RadioGroup;
class SegmentedButton;
class UpDownArrows;
class UrlConnection;
class WorkerThread;

namespace Fncts {
class BlockLabel;
}
namespace CopiedTextFormat {
struct Copy;
}
namespace TextCardRewrite {
struct CardFile;
}
namespace FileDrops {
struct CanvasState;
}

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QMimeData;
class QMouseEvent;
class QPainter;
class QProgressBar;
class QPushButton;
class QSlider;
class QTextEdit;
class RotationJob;
class UpdateCheck;

// The program's one main window, and the holder of the card editor's state: the
// two card slots (card 1, edited, and card 2, its partner, shown only), the
// per-row data of the card list, the extension tables and the shared pictures,
// colours and sizes. Other parts of the program read and write these properties
// directly.
//
// Its controls lie at fixed places on a 940 x 758 area (ContentArea()); the menu
// bar, when one is set, sits above that area inside the window.
//
// Colours are QColors, whose alpha counts opacity (255 opaque); the colour texts
// count transparency instead, and are converted where they are read and written.
class WinMain : public QWidget
{
    Q_OBJECT
public:
    // ---- WinMain.cpp: the instance, the window's frame and the editor's state.
    // The one instance: made, built and opened on the first call.
    static WinMain *instance();
    // The instance if one exists, without making it.
    static WinMain *existingInstance();

    // Builds the window and its controls, hidden, without opening it. The first
    // window made becomes the instance.
    WinMain();
    ~WinMain() override;

    // Raises the controls' opening events, then the window's own.
    void RunOpening();

    // Puts the application's menu bar above the control area.
    void setMenuBar(QMenuBar *menuBar);
    ControlArea *ContentArea() const { return m_area; }

    // ---- Card 1 slot (on rows 0 to 2 of the card list: the copyright text,
    // background or back). Its text, centring and title flag are the contents of
    // TxtAreaC1, SegButtCentrTxt and ChBoxPrLgTitr; its scales the values of
    // SliderWc1 and SliderHc1.
    QString TypCart1;          // kind of card ("CarteTypeImg", "CarteTypeTxt", "CarteTypeSon"); empty: none
    QString C1Nom;             // base name of the file card 1 came from
    QString C1Ext;             // its extension with the dot; a leading ":" marks a deleted card
    FolderItem Co1_Elt;        // a file opened into card 1 and not saved into the game yet
    QImage ImgOrg1;            // source picture at its own resolution; null: nil
    ShownPicture ImgCarte1;    // card 1 as shown and saved; null: nil
    qint16 Canv1X = 0;         // centre of the picture on the canvas, in points
    qint16 Canv1Y = 0;
    qint16 MemX = 0;           // mouse position at the previous step of a picture drag
    qint16 MemY = 0;
    qint32 DerSlidWc1 = 0;     // last scales chosen with the sliders
    qint32 DerSlidHc1 = 0;
    qint16 EdTailleTextCart1 = 0; // text size: > 0 explicit, < 0 manual size off, 0 none
    QColor CoulTextCart1 { 0, 0, 0 }; // text colour, in use while opaque
    std::optional<Platform::Sound> SonCarte1; // playable sound of a sound card
    QByteArray SonBlkC1;       // the whole sound file, written back unchanged; null: nil
    bool DrapSauverCart1 = false; // card 1 has unsaved changes

    // ---- Card 2 slot.
    QString TypCart2;
    QString C2Nom;
    QString C2Ext;
    FolderItem Co2_Elt;        // source of a card 2 made by duplicating card 1
    QImage ImgOrg2;
    ShownPicture ImgCarte2;
    qint16 Canv2X = 0;
    qint16 Canv2Y = 0;
    qint32 SliderWc2 = 0;      // card 2's kept scales, swapped with SliderWc1 / SliderHc1
    qint32 SliderHc2 = 0;
    QString TexteC2;           // text of a text card 2
    qint16 EdTailleTextCart2 = 0;
    QColor CoulTextCart2 { 0, 0, 0 };
    bool DrapCentrText2 = false;
    bool DrapPrLgTitr2 = false;
    std::optional<Platform::Sound> SonCarte2;
    QByteArray SonBlkC2;
    bool DrapSauverCart2 = false;

    // ---- Shared pictures, colours and sizes.
    QColor CoulFondCanv { 0, 0, 0 }; // background of both card canvases; never transparent
    QImage ImgFond;            // backdrop drawn under the cards while ChBoxImgFond is checked
    qint16 CarteWidth = 0;     // pixel size of a rendered text card
    qint16 CarteHeight = 0;
    qint16 DefTailleTextCartes = 0; // default text size (a preference)

    // ---- Game and card list.
    QString NomJeuCour;        // the current game's name (GameNameOf); a leading ":" asks for a reload
    qint16 MemPopJInd = 0;     // last accepted row of PopupJeux
    bool DrapAlrtTaillImg = false;
    QStringList PopC1ext;      // per row of PopupCartes: extension of card 1's file
    QStringList PopC2ext;      // per row: extension of card 2's file
    QList<bool> PopOrdo;       // per row: an ordered pair

    // ---- Extension tables (filled when the window opens), and the save type of
    // each extension; an empty type marks another spelling of the one before.
    QStringList TabImgExt;
    QStringList TabImgTyp;
    QStringList TabTxtExt;
    QStringList TabTxtTyp;
    QStringList TabSonExt;
    QStringList TabSonTyp;

    // Fills the six extension tables.
    void FaireTabExt();
    // The tables as they stand.
    SaveTypeTables SaveTables() const;
    CardExtensions CardTables() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
private:
    void Layout();
    static WinMain *s_instance;
    ControlArea *m_area = nullptr;

    // =====================================================================
    // The window's code is split by area, one file each: WinMain_<Area>.cpp.
    // Each section below holds what its file defines, in the order of the
    // files: its public and private members and its event overrides. Handlers
    // of control events receive their control first.
    // =====================================================================

    // ---- WinMain_CardArea.cpp: the card area's layout for the row kind.
public:
    // Lays the card area out for the row selected in PopupCartes. While
    // Fncts::AinitProg is False it records the designed geometry instead (the
    // start-up calls it so once, after the controls are in their places).
    void ReDimCanv();
private:
    // A control of the card area by name; throws when there is none.
    QWidget *CardAreaControl(const QString &name);
    CardAreaLayout::Memory m_cardArea;
    QHash<QString, QWidget *> m_cardAreaControls;

    // ---- WinMain_CardCommands.cpp: opening a file into a slot, the pair name and
    // order, card 1's sound, swapping, duplicating, emptying and revealing the cards.
public:
    // Opens a file into card 1's slot of the selected row as an unsaved change; with
    // nil, asks for one first. A blank pair takes the file's name. The one open path
    // of the Open button, the File menu and a file dropped on card 1.
    void ActOuvrF(const FolderItem &file);
    // Swaps card 1 and card 2 whole; every slot that then holds a card needs saving.
    void InverserCartes();
    // Copies card 1 into an empty card 2; with card 1 empty or card 2 not, refuses
    // with a message.
    void DupliquerCarte();
    void RadGrpOrdo_SelectionChanged(RadioGroup *control, int selectedIndex);
    void TxtFieldNomC_TextChanged(QLineEdit *control);
    void PushButtOuvFich_Pressed(QPushButton *control);
    void PushButtInvCart_Pressed(QPushButton *control);
    void PushButtEffCarte_Pressed(QPushButton *control);
    void PushButtJouerSon_Pressed(QPushButton *control);
private:
    // Card 1's and card 2's slots as plain values, and back (card 1's share lives
    // in its controls, which are set without their handlers acting).
    CardSlotState Slot1() const;
    CardSlotState Slot2() const;
    void SetSlot1(const CardSlotState &slot);
    void SetSlot2(const CardSlotState &slot);
    // Empties card 1, after asking when it holds a card; its file is marked for
    // removal at the next save.
    void EmptyCard1();
    // Shows card 2's (else card 1's) pending file and file in the game in the file
    // manager; one beep when there is neither.
    void RevealCard(bool card2, const FolderItem &gameFile);
    // The last text of the pair-name field accepted or set by the program.
    QString m_MemMeText;

    // ---- WinMain_CardList.cpp: the card list of the current game, its selection
    // and keyboard navigation.
public:
    // Rebuilds the card list: checks the game folder (one continue-checks alert per
    // problem while alertsOn), pairs its card files, fills PopupCartes and its
    // per-row tables, offers the refused items for deletion, shows the counts line,
    // creates a missing "Cartes", shows the score-file name and selects a row.
    // folderOk False scans nothing. The selected row is rowIndex, or when it is -1
    // the first row whose text is rowText; row 3 when that gives none, a blank pair
    // row or a row past the end; row 0 while Fncts::AinitProg is False. With
    // ordered, the pair row of rowText in that order comes first.
    void FairePopCartes(bool folderOk, bool alertsOn, const QString &rowText, qint16 rowIndex,
                        std::optional<bool> ordered = std::nullopt);
    // An item of the current game: the game folder, a file of it, its "Cartes"
    // folder or a card file (see GameItem). Nil when it can't be had.
    FolderItem RetEltCarte(GameItem kind, const QString &name, const QString &extension, bool mustExist) const;
    void PopupCartes_SelectionChanged(PopupList *control, int row);
    bool CanvFocus_KeyDown(Canvas *control, QKeyEvent *key);
private:
    qint16 m_MemPopInd = 0;        // last accepted row of the card list
    bool m_keepingCardRow = false; // PopupCartes is being put back

    // ---- WinMain_CardSlots.cpp: showing a row in the card slots, loading a card
    // file into a slot, the save types, the unsaved-cards guard.
public:
    // Shows a card-list row in the card slots, reading its files only with withFiles:
    // lays the card area out for the row, loads card 1's slot (the copyright text,
    // background, back or the pair's first card) and card 2's, shows the pair name
    // and order, keeps the two text formats in step, marks pictures whose size does
    // not fit the card as unsaved and alerts about them until told not to.
    void ChargeCartesAaff(bool withFiles, const QString &rowText, qint16 rowIndex);
    // Loads a file into the slot TpCtyp names ("Fond", "Dos", "C1" or "C2"): a
    // picture, a text card (rendered, its header's format put in the slot's text
    // format) or a sound (its bytes kept whole); an empty extension, an extension of
    // no card kind or a nil file empties the slot. Resets the slot's scales and
    // centre and rebuilds its save types and scale label; never marks it unsaved.
    // The picture's scale factor comes from PopupDpi with popupScale, else from its
    // size (PictureScaleRule). Returns the slot's size text in points ("100x142",
    // "0x0" when empty), or "" when the file was refused: it could not be read or
    // is a broken or too large picture (the user was told, the slot is unchanged).
    // "CpRg" loads a text file as the copyright text and refuses any other with a beep.
    QString CreerCarte(const QString &TpCtyp, const FolderItem &file, const QString &extension, bool popupScale);
    // Loads the copyright text of row 0 into card 1's slot; an empty extension
    // means the game has none. False when the file could not be read (told).
    bool CreerCopyR(const FolderItem &file, const QString &extension);
    // Refills the save-type pop-up and the scale label of the side TpCtyp names
    // for the slot's kind and extension; expectedLabel is the label of a picture
    // card without picture. Selects the extension's type as the program's choice:
    // no save flag is set.
    void FairePopTypeFichC(const QString &TpCtyp, const QString &extension, const QString &expectedLabel);
    // True when the cards on screen may be left: nothing unsaved, or the user chose
    // "Continuer" and the changes were dropped. False: the user stays with them.
    bool VrifCartesSauvees();
    void PopMenuTypFichC1_SelectionChanged(PopupList *control, int row);
    void PopMenuTypFichC2_SelectionChanged(PopupList *control, int row);
private:
    // CreerCarte's second step: puts a card made ready by LoadCard into the slot of
    // code, card 1's ("Fond", "Dos", "C1") or card 2's ("C2"): the slot's scales
    // reset, its picture, text and kind, its centre, its sound emptied or filled, a
    // text card's format, then its save types and scale label. A text or sound card
    // for "Fond" or "Dos" raises the developer alert (TpCtyp as the caller wrote it)
    // and takes card 2's text format and sound.
    void StoreLoadedCard(SlotCode code, const LoadedCard &card, const QString &TpCtyp);
    // Puts a copyright text into card 1's slot: a text card (isText) or none.
    void ShowCopyright(const QString &text, bool isText, const QString &extension);
    // The user chose a save type for the card whose save flag is given: the card
    // is marked unsaved and card 1's text editing ends.
    void SaveTypeChosen(bool &saveFlag);
    // Marks a card unsaved (DrapSauverCart1 or DrapSauverCart2); the menus and
    // buttons follow when it was saved.
    void MarkUnsaved(bool &saveFlag);

    // ---- WinMain_Closing.cpp: closing and quitting.
public:
    // The close guard, asked by every request to close the window (quitting: the
    // request is a quit of the application); True refuses the close. A quit is
    // refused and comes back 10 ms later as a close made by the quit timer. A close
    // is refused with a beep while a dialog, a long operation or a picture rotation
    // runs, and after the unsaved-cards question unless the user drops them. The
    // first close accepted saves the preferences (start-up finished), holds every
    // handler and menu, and still refuses: the quit timer ends the program.
    bool Event_CancelClosing(bool quitting);
    // A quit of the program (the File menu's Quit): asked of the close guard as a
    // quit; the program ends only once a close was accepted.
    void RequestQuit();
    void TimerQuit_Action(ActionTimer *control);
protected:
    void closeEvent(QCloseEvent *event) override;
private:
    // Asks the close guard about a quit; True when refused.
    bool RefuseQuit();
    // Hands every quit request of the application to the close guard.
    void WatchQuitRequests();
    bool m_quitAllowed = false; // the guard allowed a quit: the closes Qt now makes are part of it

    // ---- WinMain_Controls.cpp: the controls from their table, the window's own
    // objects (timers, worker thread, web connection, blocking label), the
    // binding of every event to its handler, the keyboard order.
public:
    // The controls, in creation order.
    QGroupBox *GroupBoxOrdo() const { return m_GroupBoxOrdo; }
    RadioGroup *RadGrpOrdo() const { return m_RadGrpOrdo; }
    Canvas *CanvC1() const { return m_CanvC1; }
    QLineEdit *TxtFieldNomC() const { return m_TxtFieldNomC; }
    QLabel *LabJeu() const { return m_LabJeu; }
    Canvas *CanvC2() const { return m_CanvC2; }
    PopupList *PopupJeux() const { return m_PopupJeux; }
    PopupList *PopupCartes() const { return m_PopupCartes; }
    ActionTimer *TimerVerMaJ() const { return m_TimerVerMaJ; }
    QPushButton *PushButtOuvFich() const { return m_PushButtOuvFich; }
    QPushButton *PushButtSauvFich() const { return m_PushButtSauvFich; }
    QLineEdit *EdFieldTaillTxtC1() const { return m_EdFieldTaillTxtC1; }
    QSlider *SliderWc1() const { return m_SliderWc1; }
    QSlider *SliderHc1() const { return m_SliderHc1; }
    QCheckBox *ChBoxImgC1Prop() const { return m_ChBoxImgC1Prop; }
    QPushButton *PushButtCentrImgC1() const { return m_PushButtCentrImgC1; }
    UpDownArrows *UpDownArrTaillTxtC() const { return m_UpDownArrTaillTxtC; }
    QPushButton *PushButtAdjWImgC1() const { return m_PushButtAdjWImgC1; }
    QPushButton *PushButtAdjHImgC1() const { return m_PushButtAdjHImgC1; }
    QLineEdit *TxtFieldSlidWc1() const { return m_TxtFieldSlidWc1; }
    QLineEdit *TxtFieldSlidHc1() const { return m_TxtFieldSlidHc1; }
    QPushButton *PushButtSelColFdImg() const { return m_PushButtSelColFdImg; }
    QPushButton *PushButtInvCart() const { return m_PushButtInvCart; }
    QPushButton *PushButtEffCarte() const { return m_PushButtEffCarte; }
    QTextEdit *TxtAreaC1() const { return m_TxtAreaC1; }
    UpDownArrows *UpDownArrWc1() const { return m_UpDownArrWc1; }
    UpDownArrows *UpDownArrHc1() const { return m_UpDownArrHc1; }
    QPushButton *PushButtSymAxeV() const { return m_PushButtSymAxeV; }
    QPushButton *PushButtSymAxeH() const { return m_PushButtSymAxeH; }
    QPushButton *PushButtJouerSon() const { return m_PushButtJouerSon; }
    QPushButton *PushButtSelColText() const { return m_PushButtSelColText; }
    QCheckBox *ChBoxCoulText() const { return m_ChBoxCoulText; }
    QLabel *LabColFdImg() const { return m_LabColFdImg; }
    QPushButton *PushButtRotD() const { return m_PushButtRotD; }
    QPushButton *PushButtRotG() const { return m_PushButtRotG; }
    QPushButton *PushButtRotC() const { return m_PushButtRotC; }
    QProgressBar *ProgBarCalcul() const { return m_ProgBarCalcul; }
    QLabel *LabCarte1() const { return m_LabCarte1; }
    QLabel *LabCarte2() const { return m_LabCarte2; }
    ColorSwatch *CanvSelColText() const { return m_CanvSelColText; }
    ColorSwatch *CanvSelColFdImg() const { return m_CanvSelColFdImg; }
    Canvas *CanvFocus() const { return m_CanvFocus; }
    QLabel *LabNbCartes() const { return m_LabNbCartes; }
    ActionTimer *TimerAct() const { return m_TimerAct; }
    QLabel *LabScore() const { return m_LabScore; }
    QPushButton *TestButtDebug() const { return m_TestButtDebug; }
    QCheckBox *TestChBoxEnabMenu() const { return m_TestChBoxEnabMenu; }
    ActionTimer *TimerQuit() const { return m_TimerQuit; }
    WorkerThread *ThreadPivotImg() const { return m_ThreadPivotImg; }
    QCheckBox *ChBoxPrLgTitr() const { return m_ChBoxPrLgTitr; }
    // Element index of the blocking label set; null when there is none. The set's
    // labels lie on the window itself, above the control area.
    Fncts::BlockLabel *LabBlockUI(int index) const;
    int LabBlockUICount() const;
    SegmentedButton *SegButtCentrTxt() const { return m_SegButtCentrTxt; }
    SegmentedButton *SegButtEditTxt() const { return m_SegButtEditTxt; }
    UrlConnection *URLCnctVerMaJ() const { return m_URLCnctVerMaJ; }
    PopupList *PopupDpi() const { return m_PopupDpi; }
    QCheckBox *ChBoxImgFond() const { return m_ChBoxImgFond; }
    QPushButton *PushButtCrop() const { return m_PushButtCrop; }
    QCheckBox *ChBoxCartCadr() const { return m_ChBoxCartCadr; }
    QLabel *LabDebug() const { return m_LabDebug; }
    QLabel *LabDpi2() const { return m_LabDpi2; }
    QLabel *LabDpi1() const { return m_LabDpi1; }
    PopupList *PopMenuTypFichC1() const { return m_PopMenuTypFichC1; }
    PopupList *PopMenuTypFichC2() const { return m_PopMenuTypFichC2; }
    QCheckBox *ChBoxTtextCarte() const { return m_ChBoxTtextCarte; }
    Canvas *CanvDrag() const { return m_CanvDrag; }
private:
    void CreateControls();
    void CreateWindowObjects();
    void ConnectHandlers();
    void SetTabOrder();

    // Registers a control made on the area (or inside parent) under its name.
    template <class W>
    W *make(const char *name, QWidget *parent = nullptr);
    // Geometry in area coordinates, locks and keyboard order of a control.
    void place(QWidget *control, int left, int top, int width, int height, Qt::Edges locks,
               int tabIndex);

    // A callable for a control's event that runs handler h of this window.
    template <class C, class... A>
    auto handler(const char *name, C *control, void (WinMain::*h)(C *, A...));
    template <class C, class... A>
    auto handler(const char *name, C *control, bool (WinMain::*h)(C *, A...), bool fallback);
    // Focusable controls by tab index (containers' children right after them).
    QList<std::pair<double, QWidget *>> m_tabOrder;

    QGroupBox *m_GroupBoxOrdo = nullptr;
    RadioGroup *m_RadGrpOrdo = nullptr;
    Canvas *m_CanvC1 = nullptr;
    QLineEdit *m_TxtFieldNomC = nullptr;
    QLabel *m_LabJeu = nullptr;
    Canvas *m_CanvC2 = nullptr;
    PopupList *m_PopupJeux = nullptr;
    PopupList *m_PopupCartes = nullptr;
    ActionTimer *m_TimerVerMaJ = nullptr;
    QPushButton *m_PushButtOuvFich = nullptr;
    QPushButton *m_PushButtSauvFich = nullptr;
    QLineEdit *m_EdFieldTaillTxtC1 = nullptr;
    QSlider *m_SliderWc1 = nullptr;
    QSlider *m_SliderHc1 = nullptr;
    QCheckBox *m_ChBoxImgC1Prop = nullptr;
    QPushButton *m_PushButtCentrImgC1 = nullptr;
    UpDownArrows *m_UpDownArrTaillTxtC = nullptr;
    QPushButton *m_PushButtAdjWImgC1 = nullptr;
    QPushButton *m_PushButtAdjHImgC1 = nullptr;
    QLineEdit *m_TxtFieldSlidWc1 = nullptr;
    QLineEdit *m_TxtFieldSlidHc1 = nullptr;
    QPushButton *m_PushButtSelColFdImg = nullptr;
    QPushButton *m_PushButtInvCart = nullptr;
    QPushButton *m_PushButtEffCarte = nullptr;
    QTextEdit *m_TxtAreaC1 = nullptr;
    UpDownArrows *m_UpDownArrWc1 = nullptr;
    UpDownArrows *m_UpDownArrHc1 = nullptr;
    QPushButton *m_PushButtSymAxeV = nullptr;
    QPushButton *m_PushButtSymAxeH = nullptr;
    QPushButton *m_PushButtJouerSon = nullptr;
    QPushButton *m_PushButtSelColText = nullptr;
    QCheckBox *m_ChBoxCoulText = nullptr;
    QLabel *m_LabColFdImg = nullptr;
    QPushButton *m_PushButtRotD = nullptr;
    QPushButton *m_PushButtRotG = nullptr;
    QPushButton *m_PushButtRotC = nullptr;
    QProgressBar *m_ProgBarCalcul = nullptr;
    QLabel *m_LabCarte1 = nullptr;
    QLabel *m_LabCarte2 = nullptr;
    ColorSwatch *m_CanvSelColText = nullptr;
    ColorSwatch *m_CanvSelColFdImg = nullptr;
    Canvas *m_CanvFocus = nullptr;
    QLabel *m_LabNbCartes = nullptr;
    ActionTimer *m_TimerAct = nullptr;
    QLabel *m_LabScore = nullptr;
    QPushButton *m_TestButtDebug = nullptr;
    QCheckBox *m_TestChBoxEnabMenu = nullptr;
    ActionTimer *m_TimerQuit = nullptr;
    WorkerThread *m_ThreadPivotImg = nullptr;
    QCheckBox *m_ChBoxPrLgTitr = nullptr;
    SegmentedButton *m_SegButtCentrTxt = nullptr;
    SegmentedButton *m_SegButtEditTxt = nullptr;
    UrlConnection *m_URLCnctVerMaJ = nullptr;
    PopupList *m_PopupDpi = nullptr;
    QCheckBox *m_ChBoxImgFond = nullptr;
    QPushButton *m_PushButtCrop = nullptr;
    QCheckBox *m_ChBoxCartCadr = nullptr;
    QLabel *m_LabDebug = nullptr;
    QLabel *m_LabDpi2 = nullptr;
    QLabel *m_LabDpi1 = nullptr;
    PopupList *m_PopMenuTypFichC1 = nullptr;
    PopupList *m_PopMenuTypFichC2 = nullptr;
    QCheckBox *m_ChBoxTtextCarte = nullptr;
    Canvas *m_CanvDrag = nullptr;

    // ---- WinMain_Deferred.cpp: the deferred actions of the action timer.
public:
    void TimerAct_Action(ActionTimer *control);

    // ---- WinMain_Dispatch.h: how handlers run (templates).
private:
    // Run a handler through HandlerRun: recorded for tests, an exception turned
    // into a message so that none leaves the event; a handler with a result gives
    // fallback then.
    template <class F>
    void dispatch(const char *handler, F &&f);
    template <class R, class F>
    R dispatchOr(const char *handler, R fallback, F &&f);

    // ---- WinMain_Drops.cpp: file drops, the drop highlight and the backdrop image.
public:
    // Loads the file as the backdrop picture, remembers it and checks ChBoxImgFond;
    // with nil, asks for one first. A file that can't be read is told about and
    // changes nothing; a box left checked without a backdrop picture is unchecked.
    void ActImgFond(const FolderItem &file);
    // Lays the drop highlight CanvDrag over that rectangle of the control area with
    // those locks; a negative width or height hides it and parks it at (0, 18),
    // 16 x 16, locked left and top.
    void AffCanvDrag(qint16 left, qint16 top, qint16 width, qint16 height, bool lockLeft, bool lockTop,
                     bool lockRight, bool lockBottom);
    void CanvC1_DropObject(Canvas *control, const QMimeData *item);
    void CanvC1_DragExit(Canvas *control);
    bool CanvC1_DragEnter(Canvas *control, const QMimeData *item); // true refuses
    void ChBoxImgFond_ValueChanged(QCheckBox *control);
    void ChBoxImgFond_DropObject(QCheckBox *control, const QMimeData *item);
    bool ChBoxImgFond_DragEnter(QCheckBox *control, const QMimeData *item); // true refuses
    void ChBoxImgFond_DragExit(QCheckBox *control);
    void CanvDrag_Paint(Canvas *control, QPainter &g, const QRect &area);
private:
    // What a drop on card 1's canvas depends on, read from the window.
    FileDrops::CanvasState CanvasDropState() const;

    // ---- WinMain_GameFolders.cpp: the game folder commands, from the File menu
    // and from the game list's action rows.
public:
    enum class GameFolderCommand { New, Duplicate, Rename, Delete, Rebuild };
    // When the game list is rebuilt after a command: at once, or by the action
    // timer when the command runs inside the game list's own event.
    enum class ListRebuild { Now, Deferred };
    enum class GameCommandEnd {
        CardsKept,   // the user stayed with the unsaved cards: nothing ran
        Unchanged,   // the current game is the same: the list was left as it was
        ListRebuilt, // the rebuild ran, or was posted
    };
    // The one frame of the commands: the unsaved-cards guard, then checks (the
    // game list's own, of its row), then the command; then the game list is
    // rebuilt, which selects and loads the current game, when the command changed
    // the current game (letter case counts) and always for Rebuild.
    GameCommandEnd RunGameFolderCommand(GameFolderCommand command, ListRebuild rebuild,
                                        const std::function<void()> &checks = {});
    // Asks, then removes the current game's folder; NomJeuCour then names the game
    // of the row above, or none. Neither guards unsaved cards nor rebuilds the list.
    void SupprimJeuCcour();
private:
    // Shows the game-name dialog for the request in App::ThrPt1; NomJeuCour becomes
    // the game it made, copied or renamed, and stays as it was when cancelled.
    void ShowGameNameDialog();

    // ---- WinMain_GameList.cpp: the game list and the game action rows.
public:
    // Empties and refills the game list, then selects the current game's row; that
    // selection loads the game while Fncts::AinitProg is True. folderOk: the games
    // folder App::DossJeux is usable.
    void FairePopJeux(bool folderOk);
    void PopupJeux_SelectionChanged(PopupList *control, int row);
    // The game a row of the game list stands for: its folder's name as the rebuild
    // found it (GameNameOf), which the row's text may only show ("" for a prompt row).
    QString GameNameOfRow(int row) const;
private:
    // Puts a list back on the row the user stays on, without raising its handler.
    void KeepRow(PopupList *list, int row, bool &keeping);
    bool m_keepingGameRow = false; // PopupJeux is being put back

    // ---- WinMain_Handlers.cpp: developer aids (hidden controls).
public:
    void TestButtDebug_Pressed(QPushButton *control);
    void TestChBoxEnabMenu_ValueChanged(QCheckBox *control);

    // ---- WinMain_Picture.cpp: the card canvases and picture editing of card 1.
public:
    // Puts card 1's ImageCentre in the middle of CanvC1 on the axes asked; the
    // caller repaints.
    void CentrImg(bool horizontal, bool vertical);
    // Rebuilds card 1's shown picture from its source at the sliders' scales, after
    // fitting the width or the height to the canvas when asked (and centring on
    // that axis), with no side beyond MaxImageSide (one beep); marks card 1 unsaved
    // and repaints. Does nothing while Fncts::AinitProg is False or without a
    // source. A picture whose memory can't be had leaves the card, its scales and
    // its centre as they were, with one beep, and gives False.
    bool FaireImgEch(bool fitWidth, bool fitHeight);
    void CanvC1_Paint(Canvas *control, QPainter &g, const QRect &area);
    bool CanvC1_MouseDown(Canvas *control, int x, int y);
    void CanvC1_MouseDrag(Canvas *control, int x, int y);
    void CanvC1_MouseUp(Canvas *control, int x, int y);
    void CanvC1_MouseExit(Canvas *control);
    void CanvC1_MouseEnter(Canvas *control);
    bool CanvC1_KeyDown(Canvas *control, QKeyEvent *key);
    void CanvC2_Paint(Canvas *control, QPainter &g, const QRect &area);
    bool CanvC2_MouseDown(Canvas *control, int x, int y);
    void CanvC2_MouseUp(Canvas *control, int x, int y);
    void SliderWc1_ValueChanged(QSlider *control);
    void SliderHc1_ValueChanged(QSlider *control);
    void ChBoxImgC1Prop_ValueChanged(QCheckBox *control);
    void PushButtCentrImgC1_Pressed(QPushButton *control);
    void PushButtAdjWImgC1_Pressed(QPushButton *control);
    void PushButtAdjHImgC1_Pressed(QPushButton *control);
    void PushButtSelColFdImg_Pressed(QPushButton *control);
    void UpDownArrWc1_UpPressed(UpDownArrows *control);
    void UpDownArrWc1_DownPressed(UpDownArrows *control);
    void UpDownArrHc1_UpPressed(UpDownArrows *control);
    void UpDownArrHc1_DownPressed(UpDownArrows *control);
    void CanvSelColFdImg_Paint(Canvas *control, QPainter &g, const QRect &area);
    void PushButtCrop_Pressed(QPushButton *control);
    void ChBoxCartCadr_ValueChanged(QCheckBox *control);
private:
    // Image editing of card 1 is allowed: menus free and an image card.
    bool ImageEditingAllowed() const;
    // The step of the scale arrows for the keys held now.
    int ScaleArrowStep() const;
    // The colour picker of a colour swatch button, shown over its swatch; with Alt
    // held, the colour's code instead. The opaque colour chosen, nullopt for none.
    std::optional<QColor> PickSwatchColour(QPushButton *button, const QColor &current, const QString &routine);
    // A scale slider moved: by the user, the last choice is kept and card 1
    // rescaled; by the program, the scales are taken as the shown picture's. Its
    // text follows either way.
    void ScaleSliderChanged(QSlider *slider, qint32 &lastChosen, QLineEdit *text);
    // The sliders' values that go with the shown picture (the last set by the
    // program), taken back when a new picture can't be had.
    QPoint m_ScalesShown { 10000, 10000 };

    // ---- WinMain_Rotation.cpp: mirroring and rotation on the worker thread.
public:
    void PushButtSymAxeV_Pressed(QPushButton *control);
    void PushButtSymAxeH_Pressed(QPushButton *control);
    void PushButtRotD_Pressed(QPushButton *control);
    void PushButtRotG_Pressed(QPushButton *control);
    void PushButtRotC_Pressed(QPushButton *control);
    // Starts turning card 1's source picture by turn (1 a quarter turn clockwise,
    // 2 a half turn, 3 a quarter turn counter-clockwise) on the worker thread: the
    // menus and card tools off, the progress bar shown, App::ThrPt1 the rotation's
    // progress command until the end step has run (the window is not closed
    // meanwhile).
    void PivotImgA(qint8 turn);
    // The end step, run by the action timer once the worker has handed back: a
    // turned picture becomes card 1's source (the sliders exchanged for a quarter
    // turn) and card 1 is marked; a stopped turn changes nothing; a failed one is
    // told. Then the menus and controls are free again.
    void PivotImgB();
    // A progress step of the action timer while the worker turns: the bar shows
    // the lines done, and a stop key held down stops the turn.
    void ShowRotationProgress();
    // Runs on the worker thread: touches no widget.
    void ThreadPivotImg_Run(WorkerThread *control);
private:
    // Mirrors card 1's source picture and shows it; nothing changes without memory.
    void MirrorCard1(bool topToBottom);
    RotationJob *m_rotation = nullptr; // made with the worker thread

    // ---- WinMain_Saving.cpp: saving the card slots as card files.
public:
    // Saves the shown slot, or the pair's changed cards, into the current game:
    // the copyright text, background or back into the game folder, a pair's cards
    // into "Cartes". A card is written only after every question about the files it
    // replaces was answered yes, and those files are removed only once it is in
    // place. When all went well the list is rebuilt and the row shown again from
    // the files; a card that failed keeps its changes and stays unsaved.
    void ActSauvF();
    void PushButtSauvFich_Pressed(QPushButton *control);
    // The card writers. Each writes name + suffix + the extension of its save type
    // into folder and returns that extension, or "" when the user kept a file it
    // would replace or the writing failed (the user was told; nothing was changed).
    // A picture type outside the five is told about and written as PNG.
    QString SauvImg(const QImage &picture, const FolderItem &folder, const QString &name, const QString &suffix,
                    const QString &type);
    QString SauvTxt(const QString &text, const FolderItem &folder, const QString &name, const QString &suffix,
                    const QString &type);
    // Writes card 1's sound bytes (card1) or card 2's.
    QString SauvSon(bool card1, const FolderItem &folder, const QString &name, const QString &suffix,
                    const QString &type);
    // Asks, in table order, about every entry of folder named name + suffix + a card
    // extension, letter case and Unicode form ignored, but own (the card's own file,
    // being written again). The entries to
    // remove once the new file is in place, or nullopt when one was kept or is a
    // folder ("Remplacement impossible !"). Removes nothing.
    std::optional<QList<CardSaving::ReplacedEntry>> VrifExistEffElt(const FolderItem &folder, const QString &name,
                                                                     const QString &suffix,
                                                                     const EntryIdentity &own = {});
    // Offers to delete oldFile, the file a saved card came from, when it is neither
    // card's file now (CardSaving::OffersOldFile), only while oldFile is still the
    // entry seen at the start of the save: never a file that has taken its name since.
    void VrifEffAncElt(const FolderItem &oldFile, const FolderItem &folder, const QString &name,
                       const QString &ownSuffix, const QString &otherSuffix, const QString &ownExt,
                       const QString &otherExt, const EntryIdentity &seen);
private:
    // One card's step of a save; card1FileName is card 1's file name after its step.
    QString SaveCard(bool card1, int row, const FolderItem &folder, const CardSaving::Target &target,
                     const FolderItem &previous, const EntryIdentity &seenPrevious,
                     bool hadPrevious, int listFactor, const QString &card1FileName);
    // Copies (or moves) each file to its new name, once nothing stands under it or
    // under the same card's name with another extension; false, with every file as
    // it was and the user told, when one can't. Nothing is asked and nothing replaced.
    bool PlaceFollowingFiles(const FolderItem &folder, const QString &name,
                             QList<CardSaving::FollowingFile> &files);
    // Takes back what PlaceFollowingFiles did: the copies removed, the moved files
    // put back under their former names.
    void UndoFollowingFiles(const QList<CardSaving::FollowingFile> &files);
    // The picture a picture card is saved as.
    QImage ComposeSavedCard(bool card1, int listFactor) const;
    // Asks, writes the bytes as name + suffix + extension, then removes what they replace.
    QString WriteCardFile(const FolderItem &folder, const QString &name, const QString &suffix,
                          const QString &extension, const QByteArray &bytes, qint16 failureBeeps);
    // Removes the entries a written card replaces; False after telling the user.
    bool RemoveReplaced(const QList<CardSaving::ReplacedEntry> &entries, const FolderIdentity &folder);
    // Asks, then removes the file of an emptied card, the entry seen at the start of
    // the save: "." when it is gone (no question when it went meanwhile), "" when kept.
    QString RemoveEmptiedCard(const FolderItem &previous, const EntryIdentity &seen);
    // The folder a save writes into, as it was before its first question: every
    // write and removal of that save goes there or nowhere.
    std::optional<FolderIdentity> m_SavingFolder;

    // ---- WinMain_StartUp.cpp: the window's opening.
public:
    // The start-up of the whole editor: the tables and the empty card state, the fit
    // to a low screen, the screen and preferences-folder checks (either failure ends
    // the program), the preferences, the games folder, the game and card lists, the
    // first pair shown and the daily update check.
    void Event_Opening();
    // On a first screen lower than 850 points: the window 36 points lower and every
    // control locked to the top or the bottom edge 18 points higher.
    void RedimFenetr();
    // The first step of the opening, and the one way fixtures and benchmarks open
    // the window: the window as start-up leaves it before any game (control
    // positions, extension tables, empty card slots, card size for the first
    // screen, the fit to a low screen, the canvases and the colour swatches, the
    // card area's designed layout recorded). Fncts::AinitProg must still be False.
    void OpenEmptyWindow();
private:
    // Makes the games folder usable: the one remembered, re-created at its place, or
    // "RazodAzidaDev" in Documents. True when it is.
    bool SettleGamesFolder();
    // Shows the start-up's fatal message and ends the program through the quit timer.
    void EndStartUp(const QString &message);

    // ---- WinMain_TextFormats.cpp: the Edit menu's text formats: copying the shown
    // cards' format, applying it to the game's text cards, re-formatting them.
public:
    // The copied format of the cards on screen, with the alerts its making raised.
    CopiedTextFormat::Copy CopiFormatTxt() const;
    // Writes the copied header fields 5 (card-1-side files) and 6 (card-2-side files)
    // into the current game's text card files after the unsaved-cards guard and the
    // confirmation, then shows the row again from its files.
    void AppliqFtxtJeu(const QString &field5, const QString &field6);
    // Gives every text card file of the current game the format of the shown card of
    // its side, with automatic sizes or one word per line as the keys held at the
    // confirmation choose, then shows the row again from its files.
    void ReFormatCtext();
private:
    // The new text of a card file from its text as read; nothing leaves it alone.
    using NewCardText = std::function<std::optional<QString>(const TextCardRewrite::CardFile &, const QString &)>;
    // The pass over "Cartes": lists it once, writes each text card file whose bytes
    // change through the safe writer (its old file is never removed first), shows
    // the row again and reports in one message the files left as they were.
    void RewriteTextCards(const NewCardText &newText);
    // Writes one card again; "" when written or kept by the user, else why not.
    // stop: the folder is no longer the one listed.
    QString RewriteTextCard(const FolderItem &folder, const FolderIdentity &holder,
                            const TextCardRewrite::CardFile &card, const QString &extension,
                            const EntryIdentity &seen, const QByteArray &bytes, bool &stop);

    // ---- WinMain_TextTools.cpp: card 1's text tools and edit mode.
public:
    // Enters (editOn) or leaves card 1's text edit mode, in which the text area over
    // card 1 shows its text as a preview; leaving renders card 1. An empty card 1
    // entering becomes a text card named after the pair. Both mark card 1 changed.
    // keepFocus leaves the focus where it is; else the keyboard sink takes it.
    void ActBevButEdTxt(bool editOn, bool keepFocus);
    // The text edit mode is on (segment 0 of SegButtEditTxt selected).
    bool TextEditMode() const;
    // What every command that changes card 1's slot or the pair does first: when
    // the text edit mode is on, it is switched off and left (card 1 rendered).
    void LeaveTextEditMode(bool keepFocus);
    // Card 1's text as the text area holds it, with LF line ends.
    QString TxtAreaC1Text() const;
    // Card 1's format as its text tools show it.
    TextCardFormat Card1Format() const;
    // Shows format in card 1's text tools (the program's own change: no handler
    // reacts) and keeps its size and colour.
    void SetCard1Format(const TextCardFormat &format);
    // Card 2's format, as its slot keeps it.
    TextCardFormat Card2Format() const;
    void SetCard2Format(const TextCardFormat &format);
    // Renders card 1, a text card, from its text tools into ImgCarte1 and repaints it.
    void PrepCtext();
    // The same for a text card 2, from its own format.
    void PrepCtext2();
    // Styles the text area as card 1's preview: LF line ends and a final one, the
    // card's size and colour, the first line bold while it is a title.
    void MisEnFormTxtAreaC1();
    // With parse, reads the size field into card 1's size (kept within the limits,
    // with a beep when it had to change); then renders card 1 or its preview.
    void ModifTaillTxtCart(bool parse);
    // Shows card 1's colour (CoulTextCart1) on the swatch and card 1 or its preview;
    // marks card 1 changed.
    void ModifCoulTxtCart();
    // Applies the copied text format (App::FormTxtCtext) to card 1's text tools.
    void AppliqFormTxtCtext();
    void EdFieldTaillTxtC1_FocusLost(QLineEdit *control);
    bool EdFieldTaillTxtC1_KeyDown(QLineEdit *control, QKeyEvent *key); // true takes the key
    void UpDownArrTaillTxtC_UpPressed(UpDownArrows *control);
    void UpDownArrTaillTxtC_DownPressed(UpDownArrows *control);
    void TxtAreaC1_TextChanged(QTextEdit *control);
    void PushButtSelColText_Pressed(QPushButton *control);
    void ChBoxCoulText_ValueChanged(QCheckBox *control);
    void CanvSelColText_Paint(Canvas *control, QPainter &g, const QRect &area);
    void ChBoxPrLgTitr_ValueChanged(QCheckBox *control);
    void SegButtCentrTxt_Pressed(SegmentedButton *control, int segmentIndex);
    void SegButtEditTxt_Pressed(SegmentedButton *control, int segmentIndex);
    void ChBoxTtextCarte_ValueChanged(QCheckBox *control);
private:
    // A press of the size arrows: +1 up, -1 down.
    void TextSizeArrowPressed(int direction);

    // ---- WinMain_UpdateCheck.cpp: the update check, daily at start-up or on request.
public:
    // Sends the request for the version file to App::UpdateServer through
    // URLCnctVerMaJ; the answer comes back as that connection's events, which the
    // window's UpdateCheck evaluates through TimerVerMaJ.
    void SendUpdateRequest();
    void TimerVerMaJ_Action(ActionTimer *control);
    void URLCnctVerMaJ_ContentReceived(UrlConnection *control, const QString &url, int httpStatus,
                                       const QByteArray &content);
    void URLCnctVerMaJ_Error(UrlConnection *control, const QString &error);
private:
    UpdateCheck *m_updateCheck = nullptr; // made with the web connection

    // ---- WinMain_WindowEvents.cpp: keyboard, mouse and activation events, blocking labels.
public:
    // A key that reached the window (key: the typed character): the emergency stop
    // Fncts::ArretUrg becomes whether Escape, Space or Tab is held down. True takes
    // the key; Tab alone is passed on, to focus navigation.
    bool Event_KeyDown(const QString &key);
    // A press on the window's background (area coordinates): taken, so that the
    // release comes to Event_MouseUp.
    bool Event_MouseDown(int x, int y);
    // A release strictly inside the window gives the keyboard focus to CanvFocus
    // while the menus are free.
    void Event_MouseUp(int x, int y);
    // The window became active: while a dialog is a sheet of another window, that
    // window comes to the front; the keyboard focus is put right.
    void Event_Activated();
    // The opening of an element of the blocking label set: the first makes element
    // 1 and sets both up.
    void LabBlockUI_Opening(QLabel *control);
protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
private:
    bool m_mousePressTaken = false; // the window took the last press: its release is the window's
};
