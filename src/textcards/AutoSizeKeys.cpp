/*
 * Reads the four keys from the current platform in Held and maps them to a size choice in
 * ChoiceOf, where Shift overrides the others.
 */
#include "textcards/AutoSizeKeys.h"

#include "platform/Platform.h"

namespace AutoSizeKeys {

KeyChoice ChoiceOf(const Keys &keys)
{
    KeyChoice c;
    // With Shift held, Tab is ignored too: Shift with Tab still gives one word per line off.
    if (keys.shift) {
        c.autoSize = true;
    } else if (keys.control || keys.option) {
        c.autoSize = true;
        c.fitHeight = keys.control;
        c.wholeWords = keys.option;
        c.oneWordPerLine = keys.tab;
    } else {
        c.oneWordPerLine = keys.tab;
    }
    return c;
}

Keys Held()
{
    Platform &p = CurrentPlatform();
    return { p.isKeyHeld(Qt::Key_Shift), p.isKeyHeld(Qt::Key_Meta), p.isKeyHeld(Qt::Key_Alt),
             p.isKeyHeld(Qt::Key_Tab) };
}

} // namespace AutoSizeKeys
