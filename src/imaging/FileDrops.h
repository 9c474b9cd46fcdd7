#pragma once

#include "platform/FolderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a file dragged over card 1's canvas or the backdrop check box does: the
// window fills the state, these decide, the window carries the decision out
// (the highlight, the beep and message, the focus, the opening).
namespace FileDrops {

// The accepted extensions, made from the file types on first use: pictures and
// PDF (the background and back rows, the backdrop), and every card kind (the
// other rows).
const QStringList &PictureExtensions();
const QStringList &CardExtensions();

// The background (1) and card-back (2) rows take pictures only.
bool ImagesOnlyRow(int row);

// The items of a drag as the handlers see them.
struct Dragged
{
    FolderItem first; // nil: the first item is no file of this computer
    bool more = false; // a second item follows
};
Dragged DraggedOf(const QList<QUrl> &urls);

// The kind test of an item that exists: a link gets aliasAnswer whatever it leads
// to, a folder is refused, a file is taken when its extension is in the list.
bool KindAccepted(const FolderItem &item, const QStringList &accepted, bool aliasAnswer);

// The file a drop gives: the one item of the drag, a link replaced by what it
// leads to, of a kind in the list; nil when there is none.
FolderItem DroppedFile(const Dragged &drag, const QStringList &accepted);

struct CanvasState
{
    bool openButtonEnabled = false; // PushButtOuvFich
    bool gameCurrent = false;       // NomJeuCour not empty
    bool menusFree = false;         // Fncts::DrapMenu
    bool gamesFolderUsable = false; // App::DossJeux set, there, and leading somewhere
    bool card1Empty = false;        // TypCart1 empty
    int row = -1;                   // selected row of PopupCartes
};

// What a drop does once the highlight is hidden.
struct DropOutcome
{
    enum class Kind { Beep, Tell, Open };
    Kind kind = Kind::Beep; // Tell: one beep and message
    QString message;
    FolderItem file;        // Open: the file to open
    bool focusSink = false; // the keyboard sink takes the focus first
};

// Card 1's canvas: whether the drag may drop (and be highlighted), and the drop.
bool CanvasDragAccepted(const CanvasState &state, const Dragged &drag);
DropOutcome CanvasDropped(const CanvasState &state, const Dragged &drag);

// The backdrop check box, with its enabled state.
bool BackdropDragAccepted(bool boxEnabled, const Dragged &drag);
DropOutcome BackdropDropped(bool boxEnabled, const Dragged &drag);

} // namespace FileDrops
