/*
 * Turns a Qt key code and a snapshot of the two lists into one Action that the main window carries
 * out. Return or Enter selects the first blank pair row, Up and Down move the card selection (or
 * the game selection while Alt is held), and Left or Right ask for a swap. A move that cannot be
 * made answers with a beep.
 */
#include "library/CardListKeys.h"

#include "library/CardPopupRows.h"
#include "library/GamePopupRows.h"

#include <Qt>

namespace CardListKeys {

namespace {

Action beep() { return { Action::Kind::Beep, -1 }; }

} // namespace

Key KeyFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return: return Key::Return;
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    default: return Key::Other;
    }
}

Action Decide(Key key, const State &s)
{
    // While the menus are busy every key does nothing, not even beep.
    if (!s.menusFree)
        return {};
    switch (key) {
    case Key::Return:
    case Key::Enter: {
        if (s.altHeld)
            return beep();
        // The first blank row from FirstPairRow on is selected; when it is already the selection,
        // or when no row is blank, the key beeps.
        for (int r = FirstPairRow; r < s.cardRows.size(); ++r) {
            if (IsBlankPairRow(s.cardRows.at(r)))
                return r == s.cardSelected ? beep() : Action { Action::Kind::SelectCard, r };
        }
        return beep();
    }
    case Key::Up:
        if (s.altHeld)
            return s.gameSelected > 0 ? Action { Action::Kind::SelectGame, s.gameSelected - 1 } : beep();
        return s.cardSelected > 0 ? Action { Action::Kind::SelectCard, s.cardSelected - 1 } : beep();
    case Key::Down:
        if (s.altHeld) {
            // The tail rows at the end of the game list are never selected, so Down stops before
            // them.
            const int lastGameRow = s.gameRowCount - GamePopupRows::TailRows - 1;
            return s.gameSelected < lastGameRow ? Action { Action::Kind::SelectGame, s.gameSelected + 1 } : beep();
        }
        return s.cardSelected < s.cardRows.size() - 1 ? Action { Action::Kind::SelectCard, s.cardSelected + 1 }
                                                      : beep();
    case Key::Left:
    case Key::Right:
        return s.swapAvailable ? Action { Action::Kind::Swap, -1 } : Action {};
    case Key::Other:
        break;
    }
    return {};
}

} // namespace CardListKeys
