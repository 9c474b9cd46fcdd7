#pragma once

#include "textcards/TextCardFormat.h"

#include <QString>
#include <QStringList>

#include <optional>

// The copied text format held in App::FormTxtCtext: six fields joined by single
// Tabs. Fields 1 to 4 are card 1's text tools as they showed (size field with "-"
// first when the manual size was off, centring, title, colour text); fields 5 and
// 6 the header lines of card 1 and card 2 ("#" for the default format). A field
// is empty when its card is not a text card.
namespace CopiedTextFormat {

inline constexpr int FieldCount = 6;

// Card 1's text tools at the copy, with the header FaireFtext made of them.
struct Card1Tools
{
    QString sizeField;  // the size field's text, as it shows
    bool manualSize = false; // the manual-size box
    TextCardFormat format;   // its centring, title and colour make fields 2 to 4
    QString header;     // FaireFtext of an empty text: "" or the header line with its LF
};

// What a copy stores, with the developer alerts it raised on the way (the
// "Please contact the authors." form's detail lines, in order).
struct Copy
{
    QString value;
    QStringList alerts;
};

// The header field of one card (1 or 2) from FaireFtext's result: "#" when it gave
// nothing, else its first line; a result that is no header line is alerted and
// gives "#".
QString HeaderField(const QString &faireFtext, int card, QStringList &alerts);

// The copy of the cards on screen: card1 when card 1 is a text card, card2Header
// (FaireFtext's result for card 2) when card 2 is. The value is always stored;
// the checks after it only alert.
Copy Make(const std::optional<Card1Tools> &card1, const std::optional<QString> &card2Header);

// Field n (1 to 6) of a copied format; "" past its last Tab.
QString Field(const QString &copied, int n);

} // namespace CopiedTextFormat
