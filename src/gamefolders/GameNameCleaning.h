#pragma once

#include <QString>

// The cleaning of a game name typed in the game-name dialog: plain functions, so
// that the dialog and its tests share one rule.
namespace GameNameCleaning {

// At most this many characters in a game name made through the dialog.
constexpr qint16 MaxLength = 60;

// The name filter: with fold, the accented letters of the fold table become their
// plain letter (small stays small, capital stays capital); then every character
// that is not one of the 81 allowed ones is removed.
QString EpurSaufCarAutoris(const QString &text, bool fold);

// One run of the cleaning over the field's text.
struct Step
{
    QString cleaned; // the usable name: filtered, no doubled or outer space or full stop, 60 at most
    QString shown;   // what the field should show: cleaned, and one trailing space kept while typing
};
Step Clean(const QString &fieldText);

// OK is enabled for a cleaned name that is not empty and differs, letter case
// ignored, from the name the dialog must not give again (mode "r": the current one).
bool OkEnabled(const QString &cleaned, const QString &refusedName);

// The name OK hands on: the field's text less its one trailing space.
QString NameAtOk(const QString &fieldText);

} // namespace GameNameCleaning
