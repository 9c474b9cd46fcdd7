#pragma once

#include "platform/FolderItem.h"

#include <QString>

class QWidget;

// The program's message box, file and folder dialogs, and the developer alert.
namespace Fncts {

// Headers of the developer alert, put in front of its detail.
enum class AlertForm {
    Split,   // "Error !" / "Please contact the authors." / detail
    Joined,  // "Error ! Please contact the authors." / detail
    Named,   // "Error ! Please contact the authors, <routine>" / detail
    Short,   // "Please contact the authors." / detail
    OneLine, // the detail is the whole text
};

// The text of a developer alert; routine is used by the named form only.
QString DeveloperAlertText(AlertForm form, const QString &detail, const QString &routine = QString());
// Reports an impossible internal state in a plain one-button alert (English, not
// localised). No beep, no flag changed, no window covered; the caller goes on.
void DeveloperAlert(AlertForm form, const QString &detail, const QString &routine = QString());

// DialogBoxResult of MyDialogBox.
enum DialogBoxResult : qint16 {
    DialogBoxNone = 0,
    DialogBoxAction = 1,
    DialogBoxCancel = 2,
    DialogBoxAlternate = 3,
};

// A button of MyDialogBox.
enum class BoxButton : qint16 { Action = 1, Cancel = 2, Alternate = 3 };
// The answer that Escape and closing the box stand for. A destructive choice is
// never the safe one.
using SafeAnswer = BoxButton;

// What the keys of a box answer: Return presses the default (highlighted) button,
// Escape and closing the box give the safe answer. A safe answer alone puts Return
// on it too: for a question whose action deletes, replaces or rewrites what the
// user made, or drops unsaved cards, and for a notice whose other button is a
// choice of its own.
struct BoxKeys
{
    constexpr BoxKeys(SafeAnswer safe)
        : returnAnswer(safe)
        , escapeAnswer(safe)
    {
    }
    constexpr BoxKeys(BoxButton ret, SafeAnswer escape)
        : returnAnswer(ret)
        , escapeAnswer(escape)
    {
    }
    BoxButton returnAnswer;
    SafeAnswer escapeAnswer;
};

// Return presses the action button, Escape and closing give safe: for a question
// whose action puts nothing the user made at risk.
constexpr BoxKeys ActionByDefault(SafeAnswer safe)
{
    return BoxKeys(BoxButton::Action, safe);
}

// Shows a message box (plain text) with an action button, a cancel button when
// cancelCaption is not empty and an alternate button when alternateCaption is not
// empty. icon is a DialogBoxIcon: 0 note, 1 caution, 2 and 3 crossed (3 is the
// stop icon), anything else none. With asSheet and a visible window the box is a
// window-modal sheet of that window and every other window is covered meanwhile;
// otherwise it is application-modal. keys names the buttons Return and Escape
// (with closing) press; a name of a button that isn't there stands for the action
// button. Returns a DialogBoxResult.
qint16 MyDialogBox(const QString &message, const QString &explanation, const QString &actionCaption,
                   const QString &cancelCaption, const QString &alternateCaption, qint16 icon,
                   QWidget *window, bool asSheet, BoxKeys keys);

// The plain notice: one beep, then message with the one button "Ok", as a sheet
// of window. icon as for MyDialogBox.
void OkAlert(const QString &message, qint16 icon, QWidget *window);

// Asks for one file of the given types (a Qt name filter text). The dialog opens
// in the initial item when it is a folder, in its parent folder otherwise, and in
// Documents (else the program's folder) without one. Nil when cancelled.
FolderItem MyDialogLoad(const FolderItem &initialItem, const QString &prompt, const QString &fileTypes,
                        QWidget *window, bool asSheet);
// Asks for a folder; opens as MyDialogLoad does. Nil when cancelled.
FolderItem MyDialogFolder(const FolderItem &initialItem, const QString &prompt, QWidget *window, bool asSheet);

// Holds DrapDiagBox True for its lifetime. Dialogs nest: the flag goes back to
// False only when the last of them is gone.
class DialogOnScreen
{
public:
    DialogOnScreen();
    ~DialogOnScreen();
    DialogOnScreen(const DialogOnScreen &) = delete;
    DialogOnScreen &operator=(const DialogOnScreen &) = delete;
};

} // namespace Fncts
