#pragma once

// The keys held when a text import or a re-format of text cards is confirmed, and
// what they choose: automatic text sizes under which rules, and one word per line.
namespace AutoSizeKeys {

struct Keys
{
    bool shift = false;
    bool control = false; // Meta on Linux
    bool option = false;  // Alt
    bool tab = false;
};

struct KeyChoice
{
    bool autoSize = false;
    bool fitHeight = false;
    bool wholeWords = false;
    bool oneWordPerLine = false;

    bool operator==(const KeyChoice &) const = default;
};

// Shift alone decides when held (automatic size, neither flag); Control or Option
// give automatic size with their flags and Tab one word per line; Tab alone one
// word per line at the shown size.
KeyChoice ChoiceOf(const Keys &keys);

// The four keys as they are held now.
Keys Held();

} // namespace AutoSizeKeys
