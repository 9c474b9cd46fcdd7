// The main window's opening, which is the start-up of the whole editor, and the
// fit of the window to a low screen.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "app/App_Windows.h"
#include "controls/ActionTimer.h"
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "controls/RadioGroup.h"
#include "controls/SegmentedButton.h"
#include "library/GamesFolderListing.h"
#include "mainwindow/DeferredAction.h"
#include "mainwindow/StartUpRules.h"
#include "platform/NativeName.h"
#include "platform/Platform.h"
#include "textcards/TextCardHeader.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_PrefsFolder.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"

#include <QCheckBox>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>

#include <sys/stat.h>

namespace {

const QString DefaultGamesFolderName = QStringLiteral("RazodAzidaDev");

QString fatalMessage(const QString &reason)
{
    return QStringLiteral("Error ! Please contact the authors.\n \n") + reason;
}

// The user's Documents folder, there or not; nil when the system names none.
FolderItem documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return path.isEmpty() ? FolderItem() : FolderItem(path);
}

// Creation errors are not reported: what counts is whether the folder is there after.
void createFolder(const FolderItem &folder)
{
    if (!folder.isNull())
        ::mkdir(NativeName::Encode(folder.path()).constData(), 0777);
}

// A swatch lies inside its button, clear of the button's border.
void placeSwatch(QWidget *swatch, const QWidget *button)
{
    swatch->setGeometry(button->x() + 4, button->y() + 4, button->width() - 8, button->height() - 6);
}

} // namespace

void WinMain::OpenEmptyWindow()
{
    Fncts::DecPosCtrl(this);
    for (SegmentedButton *b : { SegButtCentrTxt(), SegButtEditTxt() })
        b->resize(b->width() + 6, b->height());
    // The window opens on the first screen.
    const QList<Platform::ScreenInfo> screens = CurrentPlatform().screens();
    App::EcrFdpi = StartUpRules::ScaleOf(screens.isEmpty() ? 1.0 : screens.first().devicePixelRatio);
    RadGrpOrdo()->setItems({ Localisation::RdButt_NotOrdoned(), Localisation::RdButt_Ordoned() });
    TimerAct()->setPeriod(DeferredAction::Period);
    FaireTabExt();

    // No card loaded.
    SonBlkC1 = QByteArray(1, '\0');
    SonBlkC2 = QByteArray(1, '\0');
    ImgCarte1 = QImage();
    ImgCarte2 = QImage();
    DrapSauverCart1 = false;
    DrapSauverCart2 = false;
    TypCart1.clear();
    TypCart2.clear();
    // No text colour chosen.
    CoulTextCart1 = TextCardFormat().colour;
    CoulTextCart2 = TextCardFormat().colour;
    CarteWidth = qint16(100 * App::EcrFdpi);
    CarteHeight = qint16(142 * App::EcrFdpi);

    RedimFenetr();
    TxtAreaC1()->move(CanvC1()->x() + 4, CanvC1()->y() + 7);
    // Start-up unfinished: records the card area as it now stands, fit included.
    ReDimCanv();
    placeSwatch(CanvSelColFdImg(), PushButtSelColFdImg());
    placeSwatch(CanvSelColText(), PushButtSelColText());
}

void WinMain::Event_Opening()
{
    Fncts::DrapMenu = false;
    App::ThrPt1.clear();
    App::ThrPn1 = -1;
    App::DrapOkQuit = false;
    App::DateDuJour = QDateTime::currentDateTime();
    OpenEmptyWindow();

    const QList<Platform::ScreenInfo> screens = CurrentPlatform().screens();
    const std::optional<Platform::ScreenInfo> firstScreen =
        screens.isEmpty() ? std::nullopt : std::optional(screens.first());
    QString fatal;
    if (firstScreen && StartUpRules::ScreenTooSmall(firstScreen->geometry.size(), StartUpRules::DesignedSize))
        fatal = fatalMessage(QStringLiteral("The screen size is too small."));
    else if (!Fncts::DefDossAppDataPref())
        fatal = fatalMessage(QStringLiteral("Impossible to create the Preferences folder."));
    PopupDpi()->setSelectedRowIndex(App::EcrFdpi - 1);
    if (!fatal.isEmpty()) {
        EndStartUp(fatal);
        return;
    }

    const bool firstLaunch = App::PrefsCharger(*this);
    show();
    CanvFocus()->setFocus();

    // The reader left the stored colour text in the text-size field.
    QColor background = CoulFondCanv;
    Fncts::ColConvLire(background, EdFieldTaillTxtC1()->text());
    if (Fncts::ColTransp(background) != 0) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Named, QStringLiteral("Can't select a color with transparency."),
                              QStringLiteral("WinMain.Open - PrefsCharger"));
        background.setAlpha(255);
    }
    CoulFondCanv = background;

    if (firstLaunch)
        App::ShowWinInfos();
    const bool folderOk = SettleGamesFolder();
    Fncts::DrapMenu = true;
    CanvSelColFdImg()->update();
    CanvC1()->setAcceptDrops(true);
    ChBoxImgFond()->setAcceptDrops(true);

    FairePopJeux(folderOk);
    // A prompt row names no game.
    NomJeuCour = GameNameOfRow(PopupJeux()->selectedRowIndex());
    const bool gameSelected = !NomJeuCour.isEmpty();

    EdTailleTextCart1 = qint16(-DefTailleTextCartes);
    EdFieldTaillTxtC1()->setText(QString::number(DefTailleTextCartes));
    EdTailleTextCart2 = qint16(-DefTailleTextCartes);
    // The folder's alerts only for a game the user has.
    FairePopCartes(folderOk, gameSelected, QString(), -1);
    Fncts::AinitProg = true;
    // The first pair row, loaded as if the user had chosen it.
    PopupCartes()->setSelectedRowIndex(3);

    if (StartUpRules::UpdateCheckDue(App::AutoCheckUpdt, App::DateDuJour, App::DateDerLaunch)) {
        // Silent unless another version is announced.
        Fncts::AlertVerAjour = false;
        SendUpdateRequest();
    } else {
        Fncts::AlertVerAjour = true;
    }
}

void WinMain::RedimFenetr()
{
    const QList<Platform::ScreenInfo> screens = CurrentPlatform().screens();
    if (screens.isEmpty() || screens.first().geometry.height() >= StartUpRules::SmallScreenHeight)
        return;
    // The controls locked to the bottom follow the bottom edge up.
    m_area->setAreaSize(QSize(m_area->width(), m_area->height() - StartUpRules::SmallScreenCut));
    layout()->activate();
    const int shift = StartUpRules::SmallScreenCut / 2;
    const int bottomLimit = m_area->height() - shift;
    for (QWidget *control : m_area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const Qt::Edges locks = Controls::Locks(control);
        if (locks.testFlag(Qt::TopEdge)) {
            if (control->y() > shift)
                control->move(control->x(), control->y() - shift);
        } else if (locks.testFlag(Qt::BottomEdge)) {
            // Hidden aids parked at the very bottom stay there.
            if (control->y() < bottomLimit)
                control->move(control->x(), control->y() + shift);
        }
    }
}

void WinMain::EndStartUp(const QString &message)
{
    Fncts::BeepNbT(1);
    Fncts::MyDialogBox(message, QString(), Localisation::Btn_Quit(), QString(), QString(), 3, nullptr, true,
                       Fncts::SafeAnswer::Action);
    // Free for the close, which the guard accepts without writing preferences
    // (start-up unfinished; none were read): the quit timer ends the run.
    Fncts::DrapMenu = true;
    Fncts::DossierPref = FolderItem();
    close();
}

bool WinMain::SettleGamesFolder()
{
    bool usable = IsUsableGamesFolder(App::DossJeux);
    if (!usable && !App::AutoCreDossJ) {
        Fncts::BeepNbT(1);
        Fncts::MyDialogBox(Localisation::Txt_DabSelDossCG() + QStringLiteral("\n \n")
                               + Localisation::Txt_SiPasCreeDsPref(),
                           QString(), Localisation::Menu_Preferences(), QString(), QString(), 0, this, true,
                           Fncts::SafeAnswer::Action);
        App::ShowWinPrefs();
        usable = IsUsableGamesFolder(App::DossJeux);
    }

    QString name = DefaultGamesFolderName;
    const FolderItem documents = documentsFolder();
    if (!usable && !App::DossJeux.isNull()) {
        const FolderItem parent = App::DossJeux.parent();
        const QString parentUrl = parent.isNull() ? QString() : parent.urlPath();
        if (documents.isNull() || parentUrl != documents.urlPath()) {
            createFolder(App::DossJeux);
            if (IsUsableGamesFolder(App::DossJeux)) {
                Fncts::OkAlert(Fncts::FillMarks(Localisation::Txt_DossCGrecree(),
                                                { Fncts::AbsPath_f(App::DossJeux, true) }),
                               0, this);
                usable = true;
            }
        } else {
            name = App::DossJeux.name();
        }
    }

    if (!usable && !documents.isNull()) {
        // Linux leaves Documents to be made by the first program that needs it.
        QDir().mkpath(documents.path());
        const FolderItem candidate = documents.child(name, true);
        if (!candidate.isNull())
            App::DossJeux = candidate;
        if (IsUsableGamesFolder(App::DossJeux)) {
            usable = true;
        } else if (!App::DossJeux.exists()) {
            createFolder(App::DossJeux);
            if (IsUsableGamesFolder(App::DossJeux)) {
                Fncts::OkAlert(Fncts::FillMarks(Localisation::Txt_DossCGcreeDsDoc(), { Fncts::Naff(name, true, true) }),
                               0, this);
                usable = true;
            }
        }
    }
    return usable;
}
