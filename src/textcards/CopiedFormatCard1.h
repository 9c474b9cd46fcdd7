#pragma once

#include "textcards/TextCardFormat.h"

#include <QColor>
#include <QString>

// What applying the copied text format (the Tab-separated fields of
// App::FormTxtCtext) does to card 1's text tools. Fields 1 to 4 are read: the
// size as the size field showed it ("-" first when the manual size was off),
// centring and title as "True"/"False", and the colour text of card 1's colour.
struct CopiedFormatCard1
{
    enum class Colour {
        Keep, // card 1's colour stays as it is
        Use,  // the copied colour becomes card 1's colour, in use
        Drop, // card 1's colour is no longer in use (its red, green and blue stay)
    };

    // Card 1's new format; its colour the one the change leaves card 1.
    TextCardFormat format;
    Colour colourChange = Colour::Keep;
    QString alert;       // the detail of a developer alert ("Please contact the authors." form), or ""

    // Decides from the copied format and card 1's colour box and colour.
    static CopiedFormatCard1 read(const QString &copied, bool colourBoxChecked, const QColor &current);
};
