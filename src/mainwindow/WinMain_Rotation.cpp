// Mirroring card 1's picture, and turning it by a quarter or a half turn on the
// worker thread: the start step, the worker's body, the progress steps of the
// action timer and the end step.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "imaging/PictureTurns.h"
#include "mainwindow/DeferredAction.h"
#include "mainwindow/RotationJob.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"

#include <QProgressBar>
#include <QSlider>

#include <new>
#include <utility>

namespace {

bool validTurn(int turn)
{
    return turn == Fncts::QuarterClockwise || turn == Fncts::HalfTurn || turn == Fncts::QuarterCounterClockwise;
}

QString badTurnDetail(int turn)
{
    return QStringLiteral("CetRotat should be 1, 2 or 3 and is ") + QString::number(turn) + QStringLiteral(" !");
}

} // namespace

// ---- Mirroring

void WinMain::MirrorCard1(bool topToBottom)
{
    if (ImgOrg1.isNull())
        return;
    QImage mirrored;
    try {
        mirrored = Fncts::FlipImg(ImgOrg1, topToBottom);
    } catch (const std::bad_alloc &) {
        Fncts::BeepNbT(1);
        return;
    }
    const bool wasMarked = DrapSauverCart1;
    MarkUnsaved(DrapSauverCart1);
    QImage before = std::exchange(ImgOrg1, std::move(mirrored));
    if (!FaireImgEch(false, false)) {
        // The mirrored picture can't be shown (one beep): card 1 stays as it was.
        ImgOrg1 = std::move(before);
        if (!wasMarked) {
            DrapSauverCart1 = false;
            App::EnableMenuBoutons();
        }
    }
}

void WinMain::PushButtSymAxeV_Pressed(QPushButton *)
{
    MirrorCard1(false);
}

void WinMain::PushButtSymAxeH_Pressed(QPushButton *)
{
    MirrorCard1(true);
}

// ---- Rotation

void WinMain::PushButtRotD_Pressed(QPushButton *)
{
    if (!ImgOrg1.isNull())
        PivotImgA(Fncts::QuarterClockwise);
}

void WinMain::PushButtRotG_Pressed(QPushButton *)
{
    if (!ImgOrg1.isNull())
        PivotImgA(Fncts::QuarterCounterClockwise);
}

void WinMain::PushButtRotC_Pressed(QPushButton *)
{
    if (!ImgOrg1.isNull())
        PivotImgA(Fncts::HalfTurn);
}

void WinMain::PivotImgA(qint8 turn)
{
    Fncts::DrapMenu = false;
    App::EnableMenuBoutons();
    Fncts::ArretUrg = false;
    if (validTurn(turn))
        ProgBarCalcul()->setMaximum(Fncts::PivotLines(ImgOrg1.size(), turn));
    else
        Fncts::DeveloperAlert(Fncts::AlertForm::Named, badTurnDetail(turn), QStringLiteral("PivotImgA"));
    App::ThrPt1 = DeferredAction::RotationProgress;
    App::ThrPn1 = turn;
    ProgBarCalcul()->setValue(0);
    ProgBarCalcul()->setVisible(true);
    // A turn code out of range still runs: the worker gives no picture, and the
    // turn ends as a stopped one.
    m_rotation->Start(ImgOrg1, turn);
}

void WinMain::ThreadPivotImg_Run(WorkerThread *)
{
    m_rotation->Run();
}

void WinMain::ShowRotationProgress()
{
    ProgBarCalcul()->setValue(Fncts::FnctsPivImgNbre.load());
    // Keys reach the window only when the focused control leaves them; a stop key
    // held down stops the turn wherever the focus is.
    if (Fncts::KbStopKeyHeld())
        Fncts::ArretUrg = true;
}

void WinMain::PivotImgB()
{
    RotationJob::Result result = m_rotation->TakeResult();
    const int turn = App::ThrPn1;
    QString failure;
    bool beeped = false;

    if (result.outcome == RotationJob::Outcome::Done) {
        const QImage before = ImgOrg1;
        const QPoint scales(SliderWc1()->value(), SliderHc1()->value());
        const bool wasMarked = DrapSauverCart1;
        const QSize turned = result.picture.size();
        DrapSauverCart1 = true;
        ImgOrg1 = std::move(result.picture);
        if (turn == Fncts::QuarterClockwise || turn == Fncts::QuarterCounterClockwise) {
            // The sliders' handlers only show the exchanged values.
            Fncts::SettingControls setting;
            SliderWc1()->setValue(scales.y());
            SliderHc1()->setValue(scales.x());
        } else if (turn != Fncts::HalfTurn) {
            Fncts::DeveloperAlert(Fncts::AlertForm::Named, badTurnDetail(turn), QStringLiteral("PivotImgB"));
        }
        if (!FaireImgEch(false, false)) {
            // No memory to show the turned picture (one beep): card 1 stays as it was.
            ImgOrg1 = before;
            DrapSauverCart1 = wasMarked;
            Fncts::SettingControls setting;
            SliderWc1()->setValue(scales.x());
            SliderHc1()->setValue(scales.y());
            failure = PivotFailureText(turned, true, QString());
            beeped = true;
        }
    } else if (result.outcome == RotationJob::Outcome::Failed) {
        const QSize turned = turn == Fncts::HalfTurn ? ImgOrg1.size() : ImgOrg1.size().transposed();
        failure = PivotFailureText(turned, result.noMemory, result.failure);
    }
    // Stopped: nothing was changed.

    App::ThrPt1.clear();
    App::ThrPn1 = -1;
    ProgBarCalcul()->setVisible(false);
    Fncts::ArretUrg = false;
    Fncts::DrapMenu = true;
    App::EnableMenuBoutons();

    if (!failure.isEmpty()) {
        if (!beeped)
            Fncts::BeepNbT(1);
        Fncts::MyDialogBox(failure, QString(), Localisation::Btn_Ok(), QString(), QString(), 1, this, true,
                           Fncts::SafeAnswer::Action);
    }
}
