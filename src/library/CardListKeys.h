#pragma once

#include <QStringList>

// What a key pressed on the main window's keyboard sink does to the card list and the
// game list. Plain data in, one decision out; the window carries it out.
namespace CardListKeys {

enum class Key { Other, Return, Enter, Up, Down, Left, Right };

// The keys the card list acts on, from a Qt key code (the keypad's Enter is Enter).
Key KeyFromQt(int qtKey);

struct State
{
    bool menusFree = false;   // Fncts::DrapMenu
    bool altHeld = false;     // live state of the Alt key
    QStringList cardRows;     // texts of the card list's rows
    int cardSelected = -1;
    int gameRowCount = 0;     // rows of the game list, separator and action rows included
    int gameSelected = -1;
    bool swapAvailable = false; // the swap button is enabled and visible
};

struct Action
{
    enum class Kind { Nothing, Beep, SelectCard, SelectGame, Swap };
    Kind kind = Kind::Nothing;
    int row = -1;

    bool operator==(const Action &o) const { return kind == o.kind && row == o.row; }
};

Action Decide(Key key, const State &state);

} // namespace CardListKeys
