#include "imaging/FileDrops.h"

#include "texts/Localisation.h"
#include "util/FileTypes.h"
#include "util/Fncts_Files.h"

namespace FileDrops {

namespace {

// Made once the file types exist, then kept.
const QStringList &madeOnce(QStringList &list, std::initializer_list<const FileType *> types)
{
    if (list.isEmpty())
        list = FileTypes::ExtensionList(types);
    return list;
}

// The item is there (a link counts itself, wherever it leads).
bool present(const FolderItem &item)
{
    return !item.isNull() && item.exists();
}

QString kindMessage(bool imagesOnly)
{
    return imagesOnly ? Localisation::Txt_DropQueFichImgFdDos() : Localisation::Txt_DropQueFichImgTxtSon();
}

DropOutcome tell(const QString &message, bool focusSink)
{
    return { DropOutcome::Kind::Tell, message, FolderItem(), focusSink };
}

DropOutcome open(const FolderItem &file, bool focusSink)
{
    return { DropOutcome::Kind::Open, QString(), file, focusSink };
}

bool dragFits(const Dragged &drag, const QStringList &accepted)
{
    return !drag.more && present(drag.first) && KindAccepted(drag.first, accepted, true);
}

} // namespace

const QStringList &PictureExtensions()
{
    static QStringList list;
    return madeOnce(list, { FileTypes::ImgPlm(), FileTypes::QuePdf() });
}

const QStringList &CardExtensions()
{
    static QStringList list;
    return madeOnce(list, { FileTypes::ImgPlm(), FileTypes::QuePdf(), FileTypes::SonPlm(), FileTypes::QueText() });
}

bool ImagesOnlyRow(int row)
{
    return row == 1 || row == 2;
}

Dragged DraggedOf(const QList<QUrl> &urls)
{
    Dragged d;
    d.more = urls.size() > 1;
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        const QString path = urls.first().toLocalFile();
        // Only a whole absolute path names an item; a trailing "/" of a folder goes.
        if (path.startsWith(QLatin1Char('/')))
            d.first = FolderItem(path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path);
    }
    return d;
}

bool KindAccepted(const FolderItem &item, const QStringList &accepted, bool aliasAnswer)
{
    return Fncts::RetAcceptFilDrop(item.isFolder(), item.isAlias(), Fncts::Extension_f(item, true), false,
                                   aliasAnswer, accepted);
}

FolderItem DroppedFile(const Dragged &drag, const QStringList &accepted)
{
    if (drag.more || !present(drag.first))
        return FolderItem();
    // A link that leads nowhere gives nil; one that leads to a link or a folder is
    // refused by the kind test.
    const FolderItem file = drag.first.isAlias() ? Fncts::GetItemMoT_f(drag.first, true) : drag.first;
    if (!present(file) || !KindAccepted(file, accepted, false))
        return FolderItem();
    return file;
}

bool CanvasDragAccepted(const CanvasState &state, const Dragged &drag)
{
    if (!state.openButtonEnabled || !state.gameCurrent)
        return false;
    return dragFits(drag, ImagesOnlyRow(state.row) ? PictureExtensions() : CardExtensions());
}

DropOutcome CanvasDropped(const CanvasState &state, const Dragged &drag)
{
    if (!state.openButtonEnabled || !state.gameCurrent) {
        if (!state.menusFree)
            return DropOutcome();
        // The open button is off for a full card 1 too: that is the reason to give
        // when a game is current.
        if (state.gameCurrent && !state.card1Empty)
            return tell(Localisation::Txt_Carte1DoitVide(), true);
        return tell(state.gamesFolderUsable ? Localisation::Txt_CreerUnJeuC() : Localisation::Txt_DabSelDossCG(),
                    false);
    }
    if (!state.card1Empty)
        return tell(Localisation::Txt_Carte1DoitVide(), true);
    const bool imagesOnly = ImagesOnlyRow(state.row);
    const FolderItem file = DroppedFile(drag, imagesOnly ? PictureExtensions() : CardExtensions());
    if (file.isNull())
        return tell(kindMessage(imagesOnly), true);
    return open(file, true);
}

bool BackdropDragAccepted(bool boxEnabled, const Dragged &drag)
{
    return boxEnabled && dragFits(drag, PictureExtensions());
}

DropOutcome BackdropDropped(bool boxEnabled, const Dragged &drag)
{
    if (!boxEnabled)
        return DropOutcome();
    const FolderItem file = DroppedFile(drag, PictureExtensions());
    if (file.isNull())
        return tell(kindMessage(true), false);
    return open(file, false);
}

} // namespace FileDrops
