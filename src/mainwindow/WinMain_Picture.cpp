// The card canvases and picture editing of card 1: painting, moving and centring,
// cropping, the image background colour, scaling and the scale tools.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "cards/CardSlotCodes.h"
#include "cards/PictureScaleRule.h"
#include "controls/Canvas.h"
#include "controls/PopupList.h"
#include "controls/SegmentedButton.h"
#include "controls/UpDownArrows.h"
#include "imaging/CardCanvasPaint.h"
#include "imaging/ImageScaling.h"
#include "imaging/PictureGeometry.h"
#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/AppResources.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_TextForms.h"
#include "util/WinModal.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

using ImageScaling::FitButtonMode;

namespace {

// Reads whether a key is down at this moment, so the button and key handlers act on the modifiers
// held now, whatever event called them.
bool held(int key)
{
    return CurrentPlatform().isKeyHeld(key);
}

// The scale factor is read back from the dpi label's text, so painting, cropping and scaling all
// use whatever factor that label shows.
int factorOf(const QLabel *dpiLabel)
{
    return PictureScaleRule::FactorOfLabel(dpiLabel->text());
}

} // namespace

// Card 1's picture can be moved only while the menu flag is set and card 1 is a picture card;
// PivotImgA clears that flag for the length of a turn.
bool WinMain::ImageEditingAllowed() const
{
    return Fncts::DrapMenu && TypCart1 == CardTypeTag::Img;
}

// ---- Painting

void WinMain::CanvC1_Paint(Canvas *control, QPainter &g, const QRect &)
{
    // The canvas description is rebuilt on every paint; only card 1 can get the blank card, and
    // only in the first edit segment.
    CardCanvas c;
    c.size = control->size();
    c.background = CoulFondCanv;
    c.hasCard = !TypCart1.isEmpty();
    c.editMode = SegButtEditTxt()->isSegmentSelected(0);
    // Declared outside the branch so that the pointer stored in c.blankCard stays valid until
    // PaintCardCanvas returns.
    QImage blank;
    if (c.editMode) {
        if (const MultiResPicture *b = CarteBlanche())
            blank = Fncts::GetPctDeSetImg(*b, App::EcrFdpi - 1);
        c.blankCard = &blank;
    }
    if (ChBoxImgFond()->isChecked())
        c.backdrop = &ImgFond;
    c.picture = &ImgCarte1;
    c.centre = QPoint(Canv1X, Canv1Y);
    c.factor = factorOf(LabDpi1());
    // Never on the background row.
    if (ChBoxCartCadr()->isChecked() && PopupCartes()->selectedRowIndex() != 1)
        c.frame = CarteCadre();
    PaintCardCanvas(g, c);
}

void WinMain::CanvC2_Paint(Canvas *control, QPainter &g, const QRect &)
{
    // Card 2 is painted like card 1 but never in edit mode, and its frame is drawn whatever row is
    // selected.
    CardCanvas c;
    c.size = control->size();
    c.background = CoulFondCanv;
    c.hasCard = !TypCart2.isEmpty();
    if (ChBoxImgFond()->isChecked())
        c.backdrop = &ImgFond;
    c.picture = &ImgCarte2;
    c.centre = QPoint(Canv2X, Canv2Y);
    c.factor = factorOf(LabDpi2());
    if (ChBoxCartCadr()->isChecked())
        c.frame = CarteCadre();
    PaintCardCanvas(g, c);
}

void WinMain::CanvSelColFdImg_Paint(Canvas *control, QPainter &g, const QRect &)
{
    PaintColourSwatch(g, control->size(), CoulFondCanv);
}

void WinMain::ChBoxCartCadr_ValueChanged(QCheckBox *)
{
    // Before start-up is finished no canvas is repainted; afterwards both are, since the frame
    // option shows on both cards.
    if (!Fncts::AinitProg)
        return;
    CanvC1()->update();
    CanvC2()->update();
}

// ---- Moving and centring

void WinMain::CentrImg(bool horizontal, bool vertical)
{
    // Each axis is centred on its own, and an axis not asked for keeps its current coordinate.
    if (horizontal)
        Canv1X = PictureGeometry::Middle(CanvC1()->width());
    if (vertical)
        Canv1Y = PictureGeometry::Middle(CanvC1()->height());
}

void WinMain::PushButtCentrImgC1_Pressed(QPushButton *)
{
    const bool shift = held(Qt::Key_Shift);
    const bool option = held(Qt::Key_Alt);
    // Shift alone centres horizontally, Alt alone vertically, and both together or neither centres
    // both axes.
    if (shift || option)
        CentrImg(shift, option);
    else
        CentrImg(true, true);
    CanvC1()->update();
}

bool WinMain::CanvC1_MouseDown(Canvas *control, int x, int y)
{
    // The arrow keys reach the canvas afterwards, whatever the card.
    control->setFocus();
    if (ImageEditingAllowed()) {
        // The press alone counts as a change.
        MarkUnsaved(DrapSauverCart1);
        control->setCursor(Qt::ClosedHandCursor);
        // The press point is stored clamped and is the starting point of the first drag step.
        MemX = PictureGeometry::ClampCoordinate(x);
        MemY = PictureGeometry::ClampCoordinate(y);
    }
    return true;
}

void WinMain::CanvC1_MouseDrag(Canvas *control, int x, int y)
{
    if (!ImageEditingAllowed())
        return;
    // The centre moves by the mouse's movement since the last stored point, which is then replaced
    // so that each step measures from the one before.
    const QPoint centre = PictureGeometry::DragStep(QPoint(Canv1X, Canv1Y), QPoint(MemX, MemY), QPoint(x, y));
    Canv1X = qint16(centre.x());
    Canv1Y = qint16(centre.y());
    MemX = PictureGeometry::ClampCoordinate(x);
    MemY = PictureGeometry::ClampCoordinate(y);
    control->update();
}

void WinMain::CanvC1_MouseUp(Canvas *control, int x, int y)
{
    // The bounds are strict: a release on column 0 or on column width() counts as outside and
    // restores the arrow cursor.
    const bool inside = 0 < x && x < control->width() && 0 < y && y < control->height();
    control->setCursor(ImageEditingAllowed() && inside ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void WinMain::CanvC1_MouseEnter(Canvas *control)
{
    if (control->isEnabled() && ImageEditingAllowed())
        control->setCursor(Qt::OpenHandCursor);
}

void WinMain::CanvC1_MouseExit(Canvas *control)
{
    control->setCursor(Qt::ArrowCursor);
}

bool WinMain::CanvC1_KeyDown(Canvas *control, QKeyEvent *key)
{
    if (ImageEditingAllowed()) {
        // The arrows held now, whatever key this event is for.
        const QPoint step = PictureGeometry::NudgeStep(held(Qt::Key_Left), held(Qt::Key_Right), held(Qt::Key_Up),
                                                       held(Qt::Key_Down), held(Qt::Key_Shift));
        // Nothing moves when no arrow is held or card 1 shows no picture.
        if (!step.isNull() && !ImgCarte1.isNull()) {
            // The sums are made in 64 bits, so adding the step to a 16-bit coordinate can't
            // overflow before ClampCentre bounds it.
            const QPoint centre =
                PictureGeometry::ClampCentre(qint64(Canv1X) + step.x(), qint64(Canv1Y) + step.y());
            Canv1X = qint16(centre.x());
            Canv1Y = qint16(centre.y());
            control->update();
        }
    }
    // Every key but Tab stays here, so that Tab moves the focus on.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->text() == QLatin1String("\t");
    return !tab;
}

// A press on card 2 is accepted but does nothing; the notice is given on release.
bool WinMain::CanvC2_MouseDown(Canvas *, int, int)
{
    return true;
}

void WinMain::CanvC2_MouseUp(Canvas *control, int x, int y)
{
    const bool inside = 0 < x && x < control->width() && 0 < y && y < control->height();
    // The notice is shown only when the menu flag is set, card 2's canvas is visible and the
    // release falls inside it.
    if (!Fncts::DrapMenu || !control->isVisibleTo(this) || !inside)
        return;
    CanvFocus()->setFocus();
    // The swap button's caption in place of the text's mark.
    Fncts::OkAlert(Fncts::FillMarks(Localisation::Txt_SeuleC1edit(), { PushButtInvCart()->text() }), 0, this);
}

// ---- Cropping

void WinMain::PushButtCrop_Pressed(QPushButton *)
{
    // With no source picture there is nothing to crop.
    if (ImgOrg1.isNull())
        return;
    // Nothing to keep, or no factor to measure with: the picture stays whole.
    const PictureGeometry::CropPlan plan =
        PictureGeometry::Crop(ImgOrg1.size(), factorOf(LabDpi1()), CanvC1()->size(), QPoint(Canv1X, Canv1Y),
                              SliderWc1()->value(), SliderHc1()->value());
    if (!plan.ok)
        return;
    // The crop is cut from the unscaled source, and the shown picture is rebuilt from it
    // afterwards.
    QImage kept = PictureGeometry::CropPicture(ImgOrg1, plan.keep);
    if (kept.isNull()) {
        // A crop that gives no picture beeps once; the source and the unsaved flag are left as
        // they were, since the flag is set only after this check.
        Fncts::BeepNbT(1);
        return;
    }
    MarkUnsaved(DrapSauverCart1);
    ImgOrg1 = std::move(kept);
    const QPoint centre = PictureGeometry::ClampCentre(qint64(Canv1X) + plan.centreShift.x(),
                                                       qint64(Canv1Y) + plan.centreShift.y());
    Canv1X = qint16(centre.x());
    Canv1Y = qint16(centre.y());
    // The cropped source is rescaled at the current slider values, centring neither axis.
    FaireImgEch(false, false);
}

// ---- Image background colour and the colour swatch buttons

void WinMain::PushButtSelColFdImg_Pressed(QPushButton *control)
{
    const std::optional<QColor> chosen = PickSwatchColour(control, CoulFondCanv, QStringLiteral("PushButtSelColFdImg"));
    // No colour comes back when Alt was held, the dialog was cancelled or its answer didn't parse,
    // and the colour then stays as it was.
    if (!chosen)
        return;
    CoulFondCanv = *chosen;
    CanvSelColFdImg()->update();
    CanvC1()->update();
    CanvC2()->update();
}

std::optional<QColor> WinMain::PickSwatchColour(QPushButton *button, const QColor &current, const QString &routine)
{
    CanvFocus()->setFocus();
    // With Alt held, the current colour's code is only shown and no colour is picked.
    if (held(Qt::Key_Alt)) {
        Fncts::MyDialogBox(Localisation::Txt_CodeCoul() + Fncts::ColConvEcrire(current), QString(),
                           Localisation::Btn_Ok(), QString(), QString(), 0, nullptr, false, Fncts::SafeAnswer::Action);
        return std::nullopt;
    }
    // At the swatch inside the button, offered the colour itself, in use or not.
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    // The dialog opens over the button inset by 4 px; a button at (100, 50) sized 80 by 24 gives
    // (104, 54) sized 72 by 18.
    const QString answer = WinModal::GetColor(QColor(current.red(), current.green(), current.blue()),
                                              Localisation::Txt_SelectCoul(), false, qint16(at.x() + 4),
                                              qint16(at.y() + 4), qint16(button->width() - 8),
                                              qint16(button->height() - 6));
    QColor chosen = QColor::fromString(answer);
    if (answer.isEmpty() || !chosen.isValid())
        return std::nullopt;
    // A translucent choice is reported and then made opaque rather than refused.
    if (chosen.alpha() != 255) {
        Fncts::DeveloperAlert(Fncts::AlertForm::Named, QStringLiteral("Can't select a color with transparency."),
                              routine);
        chosen.setAlpha(255);
    }
    return chosen;
}

// ---- Scaling

bool WinMain::FaireImgEch(bool fitWidth, bool fitHeight)
{
    // Before start-up ends, or with no source picture, nothing changes and true comes back, so
    // callers go on as though it succeeded.
    if (!Fncts::AinitProg || ImgOrg1.isNull())
        return true;
    // Card 1 is marked unsaved before the outcome is known; MirrorCard1 and PivotImgB put the flag
    // back themselves when false comes back.
    MarkUnsaved(DrapSauverCart1);
    const int d = factorOf(LabDpi1());
    ImageScaling::Request request;
    request.source = ImgOrg1.size();
    request.factor = d;
    request.canvas = CanvC1()->size();
    request.width = { SliderWc1()->value(), SliderWc1()->minimum(), SliderWc1()->maximum() };
    request.height = { SliderHc1()->value(), SliderHc1()->minimum(), SliderHc1()->maximum() };
    request.fitWidth = fitWidth;
    request.fitHeight = fitHeight;
    request.proportional = ChBoxImgC1Prop()->isChecked();
    const ImageScaling::Outcome out = ImageScaling::Scales(request);

    // The scales held before this call, which both sliders go back to if the picture can't be
    // prepared.
    const QPoint scalesBefore = m_ScalesShown;
    {
        // The sliders' handlers only show the new values.
        Fncts::SettingControls setting;
        // Both fits at once is reported, and scaling still goes on with the outcome's values.
        if (out.bothFits)
            Fncts::DeveloperAlert(Fncts::AlertForm::Short,
                                  QStringLiteral("FaireImgEch : DrapAdjW and DrapAdjH can't be True at the same time !"));
        SliderWc1()->setValue(out.width);
        SliderHc1()->setValue(out.height);
    }
    // A capped scale beeps once and is still applied.
    if (out.capped)
        Fncts::BeepNbT(1);

    const QPoint centreBefore(Canv1X, Canv1Y);
    ShownPicture next;
    // A size under 1 px on either axis leaves next empty.
    if (out.size.width() >= 1 && out.size.height() >= 1)
        next = ShownPicture::stretched(ImgOrg1, out.size, ImgCarte1);
    // Only the fitted axis is re-centred, before the placement is worked out from the new centre.
    CentrImg(fitWidth, fitHeight);
    // What the canvas will show is made now: a picture that can't be had is
    // never shown or saved.
    const QRect placement = PictureGeometry::Placement(next.size(), d, QPoint(Canv1X, Canv1Y));
    // On failure the sliders and the centre go back to their earlier values, ImgCarte1 is left
    // untouched, one beep sounds and false is returned.
    if (!next.prepare(placement, CanvC1()->rect(), CanvC1()->devicePixelRatioF())) {
        {
            Fncts::SettingControls setting;
            SliderWc1()->setValue(scalesBefore.x());
            SliderHc1()->setValue(scalesBefore.y());
        }
        Canv1X = qint16(centreBefore.x());
        Canv1Y = qint16(centreBefore.y());
        Fncts::BeepNbT(1);
        return false;
    }
    ImgCarte1 = next;
    CanvC1()->update();
    return true;
}

void WinMain::ScaleSliderChanged(QSlider *slider, qint32 &lastChosen, QLineEdit *text)
{
    if (Fncts::AinitProg) {
        // After start-up the value is kept as the last one chosen, the value the fit buttons'
        // last-value mode goes back to; before start-up only the pair shown is recorded.
        lastChosen = slider->value();
        FaireImgEch(false, false);
    } else {
        m_ScalesShown = QPoint(SliderWc1()->value(), SliderHc1()->value());
    }
    // Read after the rescale, which may have capped it.
    text->setText(ImageScaling::ScaleText(slider->value()));
}

void WinMain::SliderWc1_ValueChanged(QSlider *control)
{
    ScaleSliderChanged(control, DerSlidWc1, TxtFieldSlidWc1());
}

void WinMain::SliderHc1_ValueChanged(QSlider *control)
{
    ScaleSliderChanged(control, DerSlidHc1, TxtFieldSlidHc1());
}

void WinMain::ChBoxImgC1Prop_ValueChanged(QCheckBox *)
{
    // Turning proportional mode on or off sets the height to the width's value; QSlider signals
    // only when the value changes, so equal values cause no rescale.
    SliderHc1()->setValue(SliderWc1()->value());
    App::EnableMenuBoutons();
}

// ---- Scale tools

void WinMain::PushButtAdjWImgC1_Pressed(QPushButton *)
{
    // Shift and Alt choose between full scale, the last chosen width and a fit; the first two
    // rescale through the slider's handler, while a fit calls FaireImgEch directly to fit the
    // width.
    switch (ImageScaling::FitButtonModeFor(held(Qt::Key_Shift), held(Qt::Key_Alt))) {
    case FitButtonMode::FullScale:
        SliderWc1()->setValue(ImageScaling::FullScale);
        break;
    case FitButtonMode::LastValue:
        SliderWc1()->setValue(DerSlidWc1);
        break;
    case FitButtonMode::Fit:
        FaireImgEch(true, false);
        break;
    }
}

void WinMain::PushButtAdjHImgC1_Pressed(QPushButton *)
{
    // In proportional mode the width drives, and the height follows it.
    QSlider *slider = ChBoxImgC1Prop()->isChecked() ? SliderWc1() : SliderHc1();
    switch (ImageScaling::FitButtonModeFor(held(Qt::Key_Shift), held(Qt::Key_Alt))) {
    case FitButtonMode::FullScale:
        slider->setValue(ImageScaling::FullScale);
        break;
    case FitButtonMode::LastValue:
        slider->setValue(DerSlidHc1);
        break;
    case FitButtonMode::Fit:
        FaireImgEch(false, true);
        break;
    }
}

int WinMain::ScaleArrowStep() const
{
    // The step size depends on which of Alt, Meta and Shift are held when the arrow is pressed.
    return ImageScaling::ArrowStep(held(Qt::Key_Alt), held(Qt::Key_Meta), held(Qt::Key_Shift));
}

void WinMain::UpDownArrWc1_UpPressed(UpDownArrows *)
{
    // The new value is bounded by the slider's maximum, and setting it rescales through the
    // slider's handler.
    SliderWc1()->setValue(ImageScaling::ArrowUp(SliderWc1()->value(), ScaleArrowStep(), SliderWc1()->maximum()));
}

void WinMain::UpDownArrWc1_DownPressed(UpDownArrows *)
{
    // As for the up arrow, but bounded below by the slider's minimum.
    SliderWc1()->setValue(ImageScaling::ArrowDown(SliderWc1()->value(), ScaleArrowStep(), SliderWc1()->minimum()));
}

void WinMain::UpDownArrHc1_UpPressed(UpDownArrows *)
{
    SliderHc1()->setValue(ImageScaling::ArrowUp(SliderHc1()->value(), ScaleArrowStep(), SliderHc1()->maximum()));
}

void WinMain::UpDownArrHc1_DownPressed(UpDownArrows *)
{
    SliderHc1()->setValue(ImageScaling::ArrowDown(SliderHc1()->value(), ScaleArrowStep(), SliderHc1()->minimum()));
}
