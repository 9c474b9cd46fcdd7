#include "cards/CardRowFiles.h"

#include "library/CardFileName.h"
#include "library/CardPopupRows.h"
#include "util/Fncts_Paths.h"

namespace {

RowFile file(GameItem kind, const QString &baseName, const QString &extension)
{
    // An empty extension leaves baseName empty, which none() reports as no file.
    if (extension.isEmpty())
        return {};
    return { kind, baseName, extension };
}

} // namespace

RowFiles CardRowFiles(int row, const QString &rowText, const QString &c1ext, const QString &c2ext, bool ordered)
{
    RowFiles files;
    files.code = CardSlotCodes::ForRow(row);
    switch (files.code) {
    case SlotCode::CpRg: {
        const QString &name = GameFolderNames::Copyright;
        const QString ext = NameExtension(name);
        files.card1 = file(GameItem::GameFile, name.left(name.size() - ext.size()), ext);
        break;
    }
    case SlotCode::Fond:
        files.card1 = file(GameItem::GameFile, GameFolderNames::Background, c1ext);
        break;
    case SlotCode::Dos:
        files.card1 = file(GameItem::GameFile, GameFolderNames::Back, c1ext);
        break;
    default:
        // A blank pair row leaves both cards naming no file.
        if (IsBlankPairRow(rowText))
            break;
        const QString pair = Fncts::Naff(rowText, false, true);
        files.card1 = file(GameItem::CardFile, pair + CardFileName::suffixFor(ordered, true), c1ext);
        files.card2 = file(GameItem::CardFile, pair + CardFileName::suffixFor(ordered, false), c2ext);
        break;
    }
    return files;
}
