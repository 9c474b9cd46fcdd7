/*
 * Builds the preferences dialog, fills it from the App settings and the main window's default text
 * size, and keeps every choice in its own controls and in TampDossJ until a button is pressed. OK
 * packs the five values into one App::PrefsChoice, hands it to App::AppliquerPrefs and closes;
 * Cancel and Escape only close. The games-folder button either reveals the current folder (Alt
 * held) or runs a folder dialog, with a special path for a folder named SupportFolderName. Every
 * button and the slider reach their handler through RunGuarded.
 */
#include "app/WinPrefs.h"

#include "app/App.h"
#include "app/App_PrefsDialog.h"
#include "controls/DialogLayout.h"
#include "controls/PopupList.h"
#include "controls/TextLabel.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/WinMain.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <cmath>

using DialogLayout::ButtonRole;
using DialogLayout::MakeButton;
using DialogLayout::MakeCheckBox;
using DialogLayout::MakeLabel;
using DialogLayout::LT;
using DialogLayout::LTR;
using DialogLayout::Placed;
using DialogLayout::RB;
using DialogLayout::TR;
using DialogLayout::RunGuarded;

const QString WinPrefs::SupportFolderName = QStringLiteral("PelomiraSupp");
const QString WinPrefs::GamesFolderName = QStringLiteral("RazodAzida");

WinPrefs::WinPrefs(QWidget *parent)
    : DialogCloseGuard(parent)
{
    // CreateControls must come before Event_Opening, which writes into the controls it makes.
    DialogLayout::SetUpFrame(this, "WinPrefs", Localisation::WinPref_Title(), QSize(400, 288));
    CreateControls();
    Event_Opening();
}

void WinPrefs::CreateControls()
{
    m_StTextPathDossBtn =
        MakeLabel(this, "StTextPathDossBtn", { 20, 20, 130, 20 }, LT, Qt::AlignLeft, Localisation::StTxtPathDossJeux());
    m_StTextDossJeuxPath = MakeLabel(this, "StTextDossJeuxPath", { 28, 44, 352, 52 }, LTR, Qt::AlignLeft,
                                     Localisation::Txt_Attente(), DialogLayout::CaptionFont(12));
    // Wrapping anywhere lets a long path, which has few spaces, break inside its box instead of
    // running past it.
    m_StTextDossJeuxPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_StTextDossJeuxPath->setWrapAnywhere(true);
    m_CheckBoxAutoUpdt =
        MakeCheckBox(this, "CheckBoxAutoUpdt", { 20, 171, 360, 20 }, LTR, Localisation::Pref_ChBoxAutoUpdt());
    m_PushButt_ChoiDossJeux =
        MakeButton(this, "PushButt_ChoiDossJeux", { 169, 20, 130, 20 }, LT, Localisation::Btn_ChoisirDoss());
    m_PushButt_ChoiDossJeux->setToolTip(Localisation::Btn_ChDossWpref_HT());
    m_PushButtAnnuler = MakeButton(this, "PushButtAnnuler", { 199, 248, 100, 20 }, RB, Localisation::Btn_Annuler());

    // Eleven rows, "9" to "19"; row 0 ("9") stays selected until Event_Opening looks for the
    // current size.
    m_PopupTailleTextCartes = Placed(new PopupList(this), "PopupTailleTextCartes", { 320, 107, 60, 20 }, TR);
    for (int size = 9; size <= 19; ++size)
        m_PopupTailleTextCartes->addRow(QString::number(size));
    m_PopupTailleTextCartes->setSelectedRowIndex(0);

    m_StaticText15 =
        MakeLabel(this, "StaticText15", { 20, 107, 294, 20 }, TR, Qt::AlignRight, Localisation::Pref_StTextTtextCarte());
    m_CheckBoxCreDossJ =
        MakeCheckBox(this, "CheckBoxCreDossJ", { 20, 139, 360, 20 }, LTR, Localisation::Pref_ChBoxCreDossJ());
    m_CheckBoxCreDossJ->setToolTip(Localisation::Pref_ChBoxCreDossJ_HT());
    m_PushButtOk =
        MakeButton(this, "PushButtOk", { 311, 248, 69, 20 }, RB, Localisation::Btn_Ok(), ButtonRole::Default);
    m_StTextVolume = MakeLabel(this, "StTextVolume", { 100, 203, 130, 20 }, RB, Qt::AlignRight,
                               Localisation::StText_VolSfx());

    // The slider has no ticks and no number beside it, so its tooltip carries the value;
    // SliderVol_ValueChanged keeps the two in step.
    m_SliderVol = Placed(new QSlider(Qt::Horizontal, this), "SliderVol", { 240, 203, 140, 23 }, RB);
    m_SliderVol->setRange(0, 100);
    m_SliderVol->setSingleStep(1);
    m_SliderVol->setPageStep(20);
    m_SliderVol->setTracking(true);
    m_SliderVol->setTickPosition(QSlider::NoTicks);
    m_SliderVol->setValue(80);
    m_SliderVol->setToolTip(QStringLiteral("80"));

    connect(m_PushButt_ChoiDossJeux, &QPushButton::clicked, this, [this] {
        RunGuarded("PushButt_ChoiDossJeux_Pressed", [&] { PushButt_ChoiDossJeux_Pressed(); });
    });
    connect(m_PushButtAnnuler, &QPushButton::clicked, this,
            [this] { RunGuarded("PushButtAnnuler_Pressed", [&] { PushButtAnnuler_Pressed(); }); });
    connect(m_PushButtOk, &QPushButton::clicked, this,
            [this] { RunGuarded("PushButtOk_Pressed", [&] { PushButtOk_Pressed(); }); });
    connect(m_SliderVol, &QSlider::valueChanged, this,
            [this] { RunGuarded("SliderVol_ValueChanged", [&] { SliderVol_ValueChanged(); }); });

    // The keyboard order of the designed tab indexes.
    setTabOrder(m_CheckBoxAutoUpdt, m_PushButt_ChoiDossJeux);
    // The Qt calls chain each pair, so the keyboard goes auto-update, folder button, Cancel, OK,
    // size popup, create-folder box, slider.
    setTabOrder(m_PushButt_ChoiDossJeux, m_PushButtAnnuler);
    setTabOrder(m_PushButtAnnuler, m_PushButtOk);
    setTabOrder(m_PushButtOk, m_PopupTailleTextCartes);
    setTabOrder(m_PopupTailleTextCartes, m_CheckBoxCreDossJ);
    setTabOrder(m_CheckBoxCreDossJ, m_SliderVol);
}

void WinPrefs::Event_Opening()
{
    Fncts::DecPosCtrl(this);
    // Made last, above every other control.
    Fncts::LabBlockUI_Opening(this, Qt::red);
    ShowBlockLabelWhenActive();

    // The main window may not exist; it is passed to the placement as is, and the text size then
    // falls back to 10.
    const WinMain *main = WinMain::existingInstance();
    PlaceOverMainWindow(this, main);

    // TampDossJ is set even when the folder is not usable; only the label shows the waiting text
    // then, and OK writes the same folder back.
    TampDossJ = Fncts::GetItemMoT_f(App::DossJeux, false);
    m_StTextDossJeuxPath->setText(IsUsableGamesFolder(App::DossJeux)
                                      ? Fncts::AbsPath_f(TampDossJ, true)
                                      : Localisation::Txt_Attente());

    const QString size = QString::number(main ? main->DefTailleTextCartes : 10);
    // Selects rows in turn and stops on a match: size 12 stops at index 3. A size with no row,
    // such as 25, leaves the last row, "19", selected.
    for (int i = 0; i < m_PopupTailleTextCartes->rowCount(); ++i) {
        m_PopupTailleTextCartes->setSelectedRowIndex(i);
        if (m_PopupTailleTextCartes->selectedRowText() == size)
            break;
    }
    m_CheckBoxCreDossJ->setChecked(App::AutoCreDossJ);
    m_CheckBoxAutoUpdt->setChecked(App::AutoCheckUpdt);
    m_SliderVol->setValue(App::DefVolSon(-1, false));
}

Fncts::BlockLabel *WinPrefs::LabBlockUI(int index) const
{
    // The lookup takes a non-const dialog, so the const is cast away here.
    return Fncts::LabBlockUIElement(const_cast<WinPrefs *>(this), index);
}

void WinPrefs::SliderVol_ValueChanged()
{
    m_SliderVol->setToolTip(QString::number(m_SliderVol->value()));
}

void WinPrefs::PushButtAnnuler_Pressed()
{
    FermeFentr();
}

void WinPrefs::PushButtOk_Pressed()
{
    App::PrefsChoice choice;
    choice.gamesFolder = TampDossJ;
    // The text is always one of the popup's rows, so the size is 9 to 19; the volume is the
    // slider's 0 to 100.
    choice.textSize = qint16(m_PopupTailleTextCartes->selectedRowText().toInt());
    choice.autoCreateGamesFolder = m_CheckBoxCreDossJ->isChecked();
    choice.autoCheckUpdate = m_CheckBoxAutoUpdt->isChecked();
    choice.volume = qint16(m_SliderVol->value());
    // The values are read from the controls at the moment of pressing, then applied before the
    // dialog closes.
    App::AppliquerPrefs(choice);
    FermeFentr();
}

void WinPrefs::PushButt_ChoiDossJeux_Pressed()
{
    // With Alt held the button chooses nothing: it reveals TampDossJ when the check on it passes,
    // else beeps once, and returns.
    if (CurrentPlatform().isKeyHeld(Qt::Key_Alt)) {
        if (Fncts::PasNil_Existe_Alias(TampDossJ, true))
            Fncts::RevealEltFinder(TampDossJ);
        else
            Fncts::BeepNbT(1);
        return;
    }
    // The folder dialog starts at the chosen folder, or at the application's folder when none is
    // chosen.
    const FolderItem start = TampDossJ.isNull() ? Fncts::RetDossCetApp() : TampDossJ;
    const FolderItem chosen = Fncts::MyDialogFolder(start, Localisation::Txt_SelectDossCG(), nullptr, false);
    // A nil result leaves TampDossJ and the label unchanged.
    if (chosen.isNull())
        return;
    if (!IsUsableGamesFolder(chosen)) {
        Tell(Localisation::Txt_FichNonConform(), Localisation::Btn_Ok(), 0);
        return;
    }
    // An exact, case-sensitive name match; any other usable folder is taken as chosen.
    if (chosen.name() == SupportFolderName)
        ChooseInSupportFolder(chosen);
    else
        ChooseFolder(chosen);
}

void WinPrefs::ChooseInSupportFolder(const FolderItem &support)
{
    const FolderItem games = support.child(GamesFolderName, true);
    const QString intro = Localisation::Txt_ChDossJeux();
    // Three cases: a usable games child is announced and chosen; an unusable one that exists gets
    // a message and changes nothing; an absent one leads to a three-button question.
    if (IsUsableGamesFolder(games)) {
        Tell(intro + Localisation::Txt_ChDossJ_1(), Localisation::Btn_Ok(), 0);
        ChooseFolder(games);
        return;
    }
    if (games.exists()) {
        Tell(intro + Localisation::Txt_ChDossJ_2(), Localisation::Btn_Annuler(), 0);
        return;
    }
    Fncts::BeepNbT(1);
    const qint16 answer =
        Fncts::MyDialogBox(intro + Localisation::Txt_ChDossJ_3(), QString(), Localisation::Btn_CreerDoss(),
                           Localisation::Btn_Conserver(), Localisation::Btn_Annuler(), 0, this, true,
                           Fncts::ActionByDefault(Fncts::SafeAnswer::Alternate));
    // The action button creates the child; the DialogBoxCancel answer keeps the support folder
    // itself; any other answer changes nothing.
    if (answer == Fncts::DialogBoxAction) {
        // The folder's state afterwards decides, not the creation's error.
        QDir(support.path()).mkdir(GamesFolderName);
        // Looked up again after mkdir, so a child that was already there also counts.
        const FolderItem created = support.child(GamesFolderName, true);
        if (IsUsableGamesFolder(created))
            ChooseFolder(created);
        else
            Tell(Localisation::Txt_ErrCreatDoss(), Localisation::Btn_Ok(), 1);
    } else if (answer == Fncts::DialogBoxCancel) {
        ChooseFolder(support);
    }
}

void WinPrefs::ChooseFolder(const FolderItem &folder)
{
    TampDossJ = Fncts::GetItemMoT_f(folder, false);
    m_StTextDossJeuxPath->setText(Fncts::AbsPath_f(TampDossJ, true));
}

void WinPrefs::Tell(const QString &message, const QString &button, qint16 icon)
{
    Fncts::BeepNbT(1);
    // Shown as a sheet of this dialog with one button; the other two button texts are empty.
    Fncts::MyDialogBox(message, QString(), button, QString(), QString(), icon, this, true, Fncts::SafeAnswer::Action);
}

void WinPrefs::keyPressEvent(QKeyEvent *event)
{
    // Escape clicks Cancel, so it runs the same guarded handler; accepting it keeps the base
    // class's own Escape handling from running too.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        m_PushButtAnnuler->click();
        return;
    }
    DialogCloseGuard::keyPressEvent(event);
}
