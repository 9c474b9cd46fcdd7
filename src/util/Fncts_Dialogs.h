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

// The answer that Escape, Return and closing the box stand for. A destructive
// choice is never the safe one.
enum class SafeAnswer : qint16 { Action = 1, Cancel = 2, Alternate = 3 };

// Shows a message box (plain text) with an action button, a cancel button when
// cancelCaption is not empty and an alternate button when alternateCaption is not
// empty. icon is a DialogBoxIcon: 0 note, 1 caution, 2 and 3 crossed (3 is the
// stop icon), anything else none. With asSheet and a visible window the box is a
// window-modal sheet of that window and every other window is covered meanwhile;
// otherwise it is application-modal. safe names the button Escape, Return and
// closing answer (the action button when it names a button that isn't there).
// Returns a DialogBoxResult.
qint16 MyDialogBox(const QString &message, const QString &explanation, const QString &actionCaption,
                   const QString &cancelCaption, const QString &alternateCaption, qint16 icon,
                   QWidget *window, bool asSheet, SafeAnswer safe);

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
