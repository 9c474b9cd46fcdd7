// Files dropped on card 1's canvas and on the backdrop check box, the drop
// highlight laid over the target while a drag may drop there, and the backdrop
// picture shown under the cards.

#include "mainwindow/WinMain.h"

#include "app/App.h"
#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "cards/BackdropPicture.h"
#include "imaging/FileDrops.h"
#include "library/GamesFolderListing.h"
#include "texts/Localisation.h"
#include "util/FileTypes.h"
#include "util/Fncts.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"

#include <QCheckBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

namespace {

// A null mime data gives an empty URL list, so a drag with no data is judged like one carrying no
// files.
FileDrops::Dragged draggedOf(const QMimeData *item)
{
    return FileDrops::DraggedOf(item ? item->urls() : QList<QUrl>());
}

} // namespace

// ---- The drop highlight

void WinMain::AffCanvDrag(qint16 left, qint16 top, qint16 width, qint16 height, bool lockLeft, bool lockTop,
                          bool lockRight, bool lockBottom)
{
    Canvas *c = CanvDrag();
    // A negative width or height hides the highlight; hideHighlight passes -1 for both.
    if (width < 0 || height < 0) {
        c->setVisible(false);
        c->update();
        // While hidden, it is parked as a small box locked to the left and top edges until the
        // next drag places it again.
        c->setGeometry(0, 18, 16, 16);
        Controls::SetLocks(c, Qt::LeftEdge | Qt::TopEdge);
        return;
    }
    // Takes the target's own rectangle and edge locks, so the highlight and its target are
    // anchored the same way.
    c->setGeometry(left, top, width, height);
    Qt::Edges locks;
    locks.setFlag(Qt::LeftEdge, lockLeft);
    locks.setFlag(Qt::TopEdge, lockTop);
    locks.setFlag(Qt::RightEdge, lockRight);
    locks.setFlag(Qt::BottomEdge, lockBottom);
    Controls::SetLocks(c, locks);
    c->setVisible(true);
}

void WinMain::CanvDrag_Paint(Canvas *control, QPainter &g, const QRect &)
{
    // Black at 30 % opacity, corners 8 across.
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    // Alpha 77 of 255 is about 0.30.
    g.setBrush(QColor(0, 0, 0, 77));
    g.drawRoundedRect(QRectF(0, 0, control->width(), control->height()), 4, 4);
}

namespace {

void showHighlightOver(WinMain &w, const QWidget *target)
{
    const QRect r = target->geometry();
    const Qt::Edges locks = Controls::Locks(target);
    // Passes the target's geometry and locks through AffCanvDrag, so the highlight lies exactly
    // over the control being dragged onto.
    w.AffCanvDrag(qint16(r.left()), qint16(r.top()), qint16(r.width()), qint16(r.height()),
                  locks.testFlag(Qt::LeftEdge), locks.testFlag(Qt::TopEdge), locks.testFlag(Qt::RightEdge),
                  locks.testFlag(Qt::BottomEdge));
}

void hideHighlight(WinMain &w)
{
    w.AffCanvDrag(0, 0, -1, -1, false, false, false, false);
}

// The beep, the message or the opening a drop ends with.
template <class Open>
void carryOut(WinMain &w, const FileDrops::DropOutcome &outcome, Open open)
{
    // Focus moves first, so the beep, the message or the opened file never leaves focus on the
    // drop target.
    if (outcome.focusSink)
        w.CanvFocus()->setFocus();
    switch (outcome.kind) {
    case FileDrops::DropOutcome::Kind::Beep:
        Fncts::BeepNbT(1);
        break;
    case FileDrops::DropOutcome::Kind::Tell:
        Fncts::OkAlert(outcome.message, 0, &w);
        break;
    case FileDrops::DropOutcome::Kind::Open:
        open(outcome.file);
        break;
    }
}

} // namespace

// ---- Card 1's canvas

FileDrops::CanvasState WinMain::CanvasDropState() const
{
    // The state is taken fresh at each enter and each drop, so the drop decision sees the window
    // as it is when the files land, not as it was when the drag began.
    FileDrops::CanvasState s;
    s.openButtonEnabled = PushButtOuvFich()->isEnabled();
    s.gameCurrent = !NomJeuCour.isEmpty();
    s.menusFree = Fncts::DrapMenu;
    s.gamesFolderUsable = IsUsableGamesFolder(App::DossJeux);
    s.card1Empty = TypCart1.isEmpty();
    s.row = PopupCartes()->selectedRowIndex();
    return s;
}

bool WinMain::CanvC1_DragEnter(Canvas *control, const QMimeData *item)
{
    // A refused drag returns true and shows no highlight; an accepted one shows it and returns
    // false.
    if (!FileDrops::CanvasDragAccepted(CanvasDropState(), draggedOf(item)))
        return true;
    showHighlightOver(*this, control);
    return false;
}

void WinMain::CanvC1_DragExit(Canvas *)
{
    hideHighlight(*this);
}

void WinMain::CanvC1_DropObject(Canvas *, const QMimeData *item)
{
    // Hidden before carrying out, so the highlight isn't left over any message or dialog the drop
    // opens.
    hideHighlight(*this);
    carryOut(*this, FileDrops::CanvasDropped(CanvasDropState(), draggedOf(item)),
             [this](const FolderItem &file) { ActOuvrF(file); });
}

// ---- The backdrop check box

bool WinMain::ChBoxImgFond_DragEnter(QCheckBox *control, const QMimeData *item)
{
    if (!FileDrops::BackdropDragAccepted(control->isEnabled(), draggedOf(item)))
        return true;
    showHighlightOver(*this, control);
    return false;
}

void WinMain::ChBoxImgFond_DragExit(QCheckBox *)
{
    hideHighlight(*this);
}

void WinMain::ChBoxImgFond_DropObject(QCheckBox *control, const QMimeData *item)
{
    hideHighlight(*this);
    carryOut(*this, FileDrops::BackdropDropped(control->isEnabled(), draggedOf(item)),
             [this](const FolderItem &file) { ActImgFond(file); });
}

// ---- The backdrop picture

void WinMain::ActImgFond(const FolderItem &file)
{
    FolderItem chosen = file;
    // With no file given, the user picks one, starting at the last selected item, among image and
    // PDF types.
    if (chosen.isNull())
        chosen = Fncts::MyDialogLoad(App::DerEltSelect, Localisation::Txt_SelectFichier(),
                                     FileTypes::NameFilter(FileTypes::FilterText({ FileTypes::ImgPlm(),
                                                                                   FileTypes::QuePdf() })),
                                     nullptr, true);
    if (!chosen.isNull()) {
        // Read first: a file that can't be used leaves the backdrop as it was.
        const BackdropRead read = ReadBackdrop(chosen);
        if (read.ok()) {
            // The file becomes both the last selected item and the remembered backdrop file.
            App::DerEltSelect = Fncts::GetItemMoT_f(chosen, false);
            App::FichImgFond = Fncts::GetItemMoT_f(chosen, false);
            ImgFond = read.picture;
            // ImgFond is set before the box is checked: the check runs ChBoxImgFond_ValueChanged,
            // which then finds a picture and only repaints instead of reading the file again.
            if (!ChBoxImgFond()->isChecked())
                ChBoxImgFond()->setChecked(true);
            CanvC1()->update();
            CanvC2()->update();
            return;
        }
        // An unreadable file is reported; the old picture and remembered file stay.
        Fncts::OkAlert(read.failure, 1, this);
    }
    // The box is never left checked without a picture to show (or to save).
    if (ChBoxImgFond()->isChecked() && ImgFond.isNull())
        ChBoxImgFond()->setChecked(false);
}

void WinMain::ChBoxImgFond_ValueChanged(QCheckBox *control)
{
    // Changes made before start-up has finished are ignored.
    if (!Fncts::AinitProg)
        return;
    if (control->isChecked()) {
        // With no usable remembered file, checking the box asks the user for one.
        if (!Fncts::PasNil_Existe_Alias(App::FichImgFond, true)) {
            ActImgFond(FolderItem());
            return;
        }
        // The remembered file is read once, when there is no picture of it yet.
        if (ImgFond.isNull()) {
            ActImgFond(App::FichImgFond);
            return;
        }
    }
    // Unchecking, or checking with a picture already read, only repaints both cards.
    CanvC1()->update();
    CanvC2()->update();
}
