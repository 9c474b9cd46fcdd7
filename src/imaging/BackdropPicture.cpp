/*
 * Loads a backdrop through the card picture reader. When no picture results, it builds an
 * image-kind card content with a failure, so the message reads as it would for a card file that
 * can't be loaded.
 */
#include "imaging/BackdropPicture.h"

#include "cards/CardFileContent.h"
#include "cards/CardPictureReader.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Paths.h"

BackdropRead ReadBackdrop(const FolderItem &file)
{
    BackdropRead result;
    const PictureRead read = ReadCardPicture(file.path(), Fncts::Extension_f(file, true));
    if (read.ok() && !read.picture.isNull()) {
        result.picture = read.picture;
        return result;
    }
    // Told as a card file that can't be loaded is.
    CardFileContent content;
    content.kind = CardKind::Image;
    // A status other than Unreadable or TooLarge, including a read that succeeded with a null
    // picture, counts as a broken picture.
    switch (read.status) {
    case PictureRead::Status::Unreadable:
        content.failure = CardFileContent::Failure::Unreadable;
        break;
    case PictureRead::Status::TooLarge:
        content.failure = CardFileContent::Failure::TooLarge;
        // Only TooLarge carries the picture's size into the message.
        content.pictureSize = read.size;
        break;
    default:
        content.failure = CardFileContent::Failure::BrokenPicture;
        break;
    }
    result.failure = CardLoadFailureText(content, Fncts::Naff(file.name(), true, true));
    return result;
}
