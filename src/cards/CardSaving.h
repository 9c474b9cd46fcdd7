#pragma once

#include "library/CardFileName.h"
#include "library/GameItemLocation.h"
#include "platform/FolderIdentity.h"

#include <QString>
#include <QStringList>

// The decisions of saving the card slots, as plain functions: where a row's cards
// go and under which names, which existing files a card's save replaces, what a
// card step reports (its CardSaveOutcome: an extension, "." for no file, "" for a
// failure), which old file is offered for deletion and what ends a save.
namespace CardSaving {

// An entry a card's save replaces, as it was found before anything was written:
// only that very entry is removed afterwards.
struct ReplacedEntry
{
    QString path;
    EntryIdentity identity;
};

// The file of a card that is not written, following its pair to newName in the
// same folder (FollowingName); seen as it was before anything was asked. Under
// another name it is copied, and its former file is then offered as an old name as
// a written card's is; under the same name in another letter case it is moved.
struct FollowingFile
{
    QString path;          // the file under its former name
    QString suffix;
    QString newName;
    EntryIdentity identity;
    bool moves = false;
    EntryIdentity placed;  // the copy, or the file moved, once it stands under newName

    QString placedPath() const;
};

// Where the shown row's cards are written.
struct Target
{
    GameItem folder = GameItem::GameFolder; // the game folder (rows 0 to 2) or "Cartes"
    QString baseName;                       // "Copyright", "Fond", "Dos" or the pair name, stored form
    QString suffix1, suffix2;               // "" on rows 0 to 2; "-1"/"-2" or "-A"/"-B"
    bool ordered = false;                   // "-A"/"-B"
};

// Row 0 "Copyright", 1 "Fond", 2 "Dos" in the game folder; any other row the pair
// named pairName (display form) in "Cartes", "-1" and "-2" when orderIndex is 0,
// "-A" and "-B" otherwise (no order chosen included).
Target TargetFor(int row, const QString &pairName, int orderIndex);

// Whether the pair name field names a pair its cards can be saved under: not
// empty and not a blank pair's placeholder (":Paire 05").
bool NamesAPair(const QString &pairName);
// Why a pair without a name is not saved.
QString UnnamedPairText();

// The names a card saved as name + suffix could already lie under: one for each
// card extension, pictures first, then texts, then sounds, in table order.
QStringList ReplaceCandidates(const QString &name, const QString &suffix, const CardExtensions &tables);

// An extension as a card's slot holds it, without the ":" that marks an emptied card.
QString PlainExtension(const QString &extension);

// The outcome of a card that was not to be saved: the extension of its file when
// it has one (previousExists), else ".".
QString KeptOutcome(bool previousExists, const QString &extension);

// A card that is not written keeps its file, one that could not be read among
// them; under a new pair name or order that file goes with its pair, as it is.
// The name it takes: name + suffix + its own extension; "" when it stays where it
// is (no file, a card emptied to be deleted, or the same name in another Unicode
// form).
QString FollowingName(const QString &loadedName, const QString &loadedExtension, const QString &name,
                      const QString &suffix);
// Whether the file loadedFileName follows its pair by a move: newName is its own
// name in another letter case, which no old-name question would ever offer.
bool FollowingMoves(const QString &loadedFileName, const QString &newName);
// Why such a file could not follow its pair: occupant stands under its new name
// (or the name of the same card with another extension); nothing was saved.
QString FollowingNameTakenText(const QString &fileName, const QString &newName, const QString &occupant);
// The move to newName failed; nothing was saved.
QString FollowingFailedText(const QString &fileName, const QString &newName);
// A save that failed could not put the file back under its former name.
QString FollowingNotUndoneText(const QString &fileName, const QString &formerName);
// A save that failed could not remove the copy copyName made of fileName.
QString FollowingCopyLeftText(const QString &copyName, const QString &fileName);

// Whether the file a card was loaded from, oldName, is offered for deletion after
// the save: the pair has really left it. A file under one of the pair's own names,
// name + ownSuffix or name + otherSuffix with any card extension, stays the pair's
// (letter case and Unicode form ignored, SameNameAnyCase): a card whose write was
// refused keeps its file there. An extension "." (a card without file) protects
// no name.
bool OffersOldFile(const QString &oldName, const QString &name, const QString &ownSuffix,
                   const QString &otherSuffix, const QString &ownExt, const QString &otherExt,
                   const CardExtensions &tables);

// What the end of a save does, from the two outcomes and whether card 2's step ran.
struct End
{
    bool done = false;        // something was saved: card 1's flag and pending file are cleared
    bool card2Saved = false;  // card 2's flag and pending file are cleared too
    bool confirm = false;     // the confirmation sound plays and the list is rebuilt, reselecting the row
};
End EndOf(const QString &outcome1, const QString &outcome2, bool card2Ran);

} // namespace CardSaving
