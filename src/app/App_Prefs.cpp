// The preferences file between the program's state and the disk: read once while
// the main window opens, written once when the program quits.

#include "app/App.h"
#include "app/Prefs.h"

#include "controls/PopupList.h"
#include "cards/BackdropPicture.h"
#include "mainwindow/WinMain.h"
#include "platform/FileReading.h"
#include "platform/Platform.h"
#include "platform/SafeFileWriter.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace App {

namespace {

// The file is UTF-8; a location in it must lead back to the very item.
constexpr Fncts::PathForm Stored = Fncts::PathForm::Stored;

// The whole file, or as much of it as could be read before a failure. Never a
// pipe or a device: the window would wait for it before it opens.
bool readWhole(const FolderItem &file, QByteArray &bytes)
{
    return FileReading::ReadAll(file.path(), bytes) == FileReading::Result::Ok;
}

// Through a temporary file renamed into place: a failure leaves the old file whole,
// and a link at the file's name is replaced, never written through.
bool writeWhole(const FolderItem &file, const QByteArray &bytes)
{
    return !file.isNull() && SafeFileWriter::WriteFile(file.path(), bytes).ok;
}

FolderItem locationOf(const QString &pathText)
{
    return pathText.isEmpty() ? FolderItem() : Fncts::GetFitemAbsPath(pathText, true);
}

QString programFolderText()
{
    return Fncts::AbsPath_f(Fncts::RetDossCetApp(), true, Stored);
}

QSize firstScreenSize()
{
    const QList<Platform::ScreenInfo> screens = CurrentPlatform().screens();
    return screens.isEmpty() ? QSize() : screens.first().geometry.size();
}

// Where the game application is, or is expected: beside the program, else in the
// user's folder of applications.
FolderItem gameApplicationFallback()
{
    const FolderItem programFolder = Fncts::RetDossCetApp();
    FolderItem app = programFolder.child(GameAppName, true);
    if (app.exists())
        return app;
    const FolderItem installed = ApplicationsFolder();
    if (installed.isNull() || installed.urlPath() == programFolder.urlPath())
        return app;
    return installed.child(GameAppName, true);
}

} // namespace

FolderItem ApplicationsFolder()
{
    // Linux's counterpart for programs a user installs by hand.
    return FolderItem(QDir::homePath() + QStringLiteral("/Applications"));
}

qint16 DefVolSon(qint16 volume, bool set)
{
    if (set) {
        VolSon = (volume < 0 || volume > 100) ? qint16(80) : volume;
        for (Platform::Sound *sound : { Bip(), Msg() }) {
            if (sound)
                sound->volume = VolSon;
        }
    }
    return VolSon;
}

bool PrefsCharger(WinMain &w)
{
    bool firstLaunch = false;
    QByteArray bytes;
    const FolderItem file =
        Fncts::DossierPref.isNull() ? FolderItem() : Fncts::DossierPref.child(Prefs::FileName, true);
    if (file.isNull() || !file.exists()) {
        firstLaunch = true;
    } else if (!readWhole(file, bytes)) {
        Fncts::BeepNbT(3);
        Fncts::DeveloperAlert(Fncts::AlertForm::Joined, QStringLiteral("PrefsCharger, problem while reading file!"));
        firstLaunch = true;
    }
    Fncts::CtrlFenetrOuv({ &w });

    // What stands without a line: the defaults, and for a few settings the state
    // the window was laid out or opened with.
    Prefs::Values start;
    start.dateLaunch = DateDuJour;
    start.dpiRow = w.PopupDpi()->selectedRowIndex();
    start.keepProportions = w.ChBoxImgC1Prop()->isChecked();
    start.canvasColour = w.EdFieldTaillTxtC1()->text();
    start.backdrop = Fncts::AbsPath_f(FichImgFond, true, Stored);
    start.cardFrame = w.ChBoxCartCadr()->isChecked();
    const Prefs::Values v = Prefs::Read(bytes, start, programFolderText());

    DateDerLaunch = v.dateLaunch;
    AutoCheckUpdt = v.autoCheckUpdate;
    AppPlmJeu = locationOf(v.gameApp);
    DossJeux = locationOf(v.gamesFolder);
    w.NomJeuCour = v.currentGame;
    w.CoulFondCanv = QColor(255, 255, 255);
    w.DefTailleTextCartes = v.textSize;
    FormTxtCtext = QString(5, QLatin1Char('\t'));
    DossImpExp = locationOf(v.importExportFolder);
    DossFichImpTxt = locationOf(v.textImportFolder);
    AutoCreDossJ = v.autoCreateGamesFolder;
    // The window is hidden and start-up unfinished: the controls' handlers act on nothing.
    w.PopupDpi()->setSelectedRowIndex(v.dpiRow);
    w.ChBoxImgC1Prop()->setChecked(v.keepProportions);
    // The colour text waits in this field until the opening converts it.
    w.EdFieldTaillTxtC1()->setText(v.canvasColour);
    FichImgFond = locationOf(v.backdrop);
    w.ChBoxCartCadr()->setChecked(v.cardFrame);

    DefVolSon(v.volume, true);
    w.move(Prefs::WindowPlace(v.window, w.size(), firstScreenSize()));

    if (!Fncts::PasNil_Existe_Alias(AppPlmJeu, true))
        AppPlmJeu = gameApplicationFallback();
    if (DossJeux.exists() && !Fncts::IsDoss_f(DossJeux))
        DossJeux = FolderItem();
    if (Fncts::PasNil_Existe_Alias(FichImgFond, true)) {
        // Read as the backdrop command reads it; a file that can't be used is forgotten.
        const QImage picture = ReadBackdrop(FichImgFond).picture;
        if (picture.isNull()) {
            FichImgFond = FolderItem();
        } else {
            w.ImgFond = picture;
            if (v.showBackdrop)
                w.ChBoxImgFond()->setChecked(true);
        }
    }
    return firstLaunch;
}

void PrefsSauver(const WinMain &w)
{
    if (!Fncts::PasNil_Existe_Alias(Fncts::DossierPref, true))
        return;
    const FolderItem file = Fncts::DossierPref.child(Prefs::FileName);

    Prefs::Values v;
    v.dateLaunch = DateDuJour;
    v.autoCheckUpdate = AutoCheckUpdt;
    v.volume = DefVolSon(-1, false);
    v.window = w.pos();
    v.gameApp = Fncts::AbsPath_f(AppPlmJeu, false, Stored);
    v.gamesFolder = Fncts::AbsPath_f(DossJeux, true, Stored);
    v.currentGame = w.NomJeuCour;
    v.dpiRow = w.PopupDpi()->selectedRowIndex();
    v.keepProportions = w.ChBoxImgC1Prop()->isChecked();
    v.canvasColour = Fncts::ColConvEcrire(w.CoulFondCanv);
    v.backdrop = Fncts::AbsPath_f(FichImgFond, true, Stored);
    v.showBackdrop = w.ChBoxImgFond()->isChecked();
    v.cardFrame = w.ChBoxCartCadr()->isChecked();
    v.textSize = w.DefTailleTextCartes;
    v.importExportFolder = Fncts::AbsPath_f(DossImpExp, true, Stored);
    v.textImportFolder = Fncts::AbsPath_f(DossFichImpTxt, true, Stored);
    v.autoCreateGamesFolder = AutoCreDossJ;

    if (!writeWhole(file, Prefs::Write(v, programFolderText()))) {
        Fncts::BeepNbT(3);
        Fncts::DeveloperAlert(Fncts::AlertForm::Joined, QStringLiteral("PrefsSauver, problem while writing file!"));
    }
}

} // namespace App
