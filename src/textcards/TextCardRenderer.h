#pragma once

#include "textcards/TextCardHeader.h"

#include <QImage>

// A rendered text card: the picture, the format read from the header line, and
// the text after the header split at its first LF.
struct TextCardRendering
{
    QImage picture;         // null when the blank card is missing
    TextCardFormat format;
    QString title;          // the first line; "" when the text is empty or begins with LF
    QString body;           // after the first LF; the whole text when the title is ""
};

// Draws the content of a text card (optional header line, LF line ends) on the
// blank card: 100 x 142 points at scale (1 or 2) pixels per point. defaultSize
// (the preferences' default text size) is used when the header gives no size.
TextCardRendering FaireCtext(const QString &content, int defaultSize, int scale);

// A card's text and format as the text tools (card 1) or the slot (card 2) hold them.
struct TextCardTools
{
    int cardRow = -1;       // selected card-list row; rows 0..2 write no header
    QString text;           // any line ends
    TextCardFormat format;
};

// Renders card 1 from its text tools: FaireFtext, then FaireCtext. The caller
// stores the picture in ImgCarte1 and repaints the canvas; a null picture means
// the card could not be drawn and ImgCarte1 stays as it was.
QImage PrepCtext(const TextCardTools &card1, int defaultSize, int scale);
