/*
 * Reads a backdrop file through the card-picture reader and returns either its picture or the same
 * failure text a card file gets, made from the file's name.
 */
#include "cards/BackdropPicture.h"

#include "cards/CardFileContent.h"
#include "cards/CardPictureReader.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"

BackdropRead ReadBackdrop(const FolderItem &file)
{
    BackdropRead result;
    const CardFileContent content = PictureFileContent(ReadCardPicture(file.path(), Fncts::Extension_f(file, true)));
    if (content.ok())
        result.picture = content.picture;
    else // told as a card file that can't be loaded is
        result.failure = CardLoadFailureText(content, Fncts::Naff(file.name(), true, true));
    return result;
}
