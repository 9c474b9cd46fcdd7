#pragma once

#include "platform/FolderItem.h"

#include <QImage>
#include <QString>

// The backdrop picture drawn under the cards, read from its file.
struct BackdropRead
{
    QImage picture; // null when the file can't be used
    QString failure; // then: the message telling why

    bool ok() const { return !picture.isNull(); }
};

// Reads a picture or PDF file as the card pictures are read (the same formats
// and the same size ceiling); an empty or broken file is refused.
BackdropRead ReadBackdrop(const FolderItem &file);
