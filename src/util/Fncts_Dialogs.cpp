/*
 * Shows the program's message boxes and file dialogs through the platform layer, wrapping each in
 * a DialogFrame that clears DrapMenu, raises DrapDiagBox and, for a sheet, covers the other
 * windows through CtrlDsFenetrDiag. Nested sheets are tracked in a static list so that closing an
 * inner one can bring back the covers of the nearest outer window still alive. MyDialogBox maps
 * the platform's button back to the module's DialogBox codes; MyDialogLoad and MyDialogFolder
 * share askForItem, which picks a starting folder and turns the chosen path into a FolderItem.
 */
#include "util/Fncts_Dialogs.h"

#include "platform/Platform.h"
#include "texts/Localisation.h"
#include "util/Fncts.h"
#include "util/Fncts_Files.h"
#include "util/Fncts_Sounds.h"
#include "util/Fncts_WindowBlocking.h"

#include <QDir>
#include <QList>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace Fncts {

QString DeveloperAlertText(AlertForm form, const QString &detail, const QString &routine)
{
    // The texts are fixed English, not taken from Localisation.
    const QChar eol = QLatin1Char('\n');
    switch (form) {
    case AlertForm::Split:
        return QStringLiteral("Error !") + eol + QStringLiteral("Please contact the authors.") + eol + detail;
    case AlertForm::Joined:
        return QStringLiteral("Error ! Please contact the authors.") + eol + detail;
    case AlertForm::Named:
        return QStringLiteral("Error ! Please contact the authors, ") + routine + eol + detail;
    case AlertForm::Short:
        return QStringLiteral("Please contact the authors.") + eol + detail;
    case AlertForm::OneLine:
        return detail;
    }
    // Reached only for a form value outside the enumerators.
    return detail;
}

void DeveloperAlert(AlertForm form, const QString &detail, const QString &routine)
{
    CurrentPlatform().plainAlert(DeveloperAlertText(form, detail, routine));
}

namespace {

// Counts nested DialogOnScreen objects so DrapDiagBox stays set until the outermost one ends.
int g_dialogsOnScreen = 0;

// Windows that carry a sheet now, the innermost last.
QList<QPointer<QWidget>> &sheetWindows()
{
    // QPointer entries turn null when their window is destroyed, which the destructor's backward
    // scan relies on.
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The frame around every dialog of this module: menus off and the dialog flag on
// while it is up, the other windows covered for a sheet. Everything is put back by
// the destructor, so also when showing the dialog fails.
class DialogFrame
{
public:
    DialogFrame(QWidget *window, bool asSheet)
        : m_window(window)
        , m_asSheet(asSheet)
        , m_drapMenu(DrapMenu)
    {
        // The former value comes back in the destructor, so nested frames put DrapMenu back in
        // reverse order.
        DrapMenu = false;
    }

    // Covers the other windows for a sheet; gives the window the dialog is shown on,
    // null for an application-modal dialog.
    QWidget *Cover()
    {
        if (!m_asSheet)
            return m_window;
        // When covering fails the dialog gets no window and is shown application-modal; m_covered
        // stays false, so the destructor re-covers nothing.
        m_covered = CtrlDsFenetrDiag(m_window, true);
        if (!m_covered)
            return nullptr;
        // The index is noted before appending, for the destructor's truncation.
        m_depth = sheetWindows().size();
        sheetWindows().append(m_window);
        return m_window;
    }

    ~DialogFrame()
    {
        try {
            if (m_covered) {
                CtrlDsFenetrDiag(m_window, false);
                // By depth, not by the last entry: an inner frame may already have
                // dropped the entry of a window that is gone.
                QList<QPointer<QWidget>> &sheets = sheetWindows();
                // Example: outer sheet at depth 0, inner at depth 1: the inner frame cuts the list
                // to one entry, then re-covers the outer window if it still exists.
                sheets.resize(std::min(sheets.size(), m_depth));
                // An outer sheet is still up: its covers come back.
                for (auto it = sheets.crbegin(); it != sheets.crend(); ++it) {
                    // A null entry is a destroyed window; the scan passes over it to the next
                    // outer one.
                    if (*it) {
                        CtrlDsFenetrDiag(*it, true);
                        break;
                    }
                }
            }
            // Runs for every sheet whose window still exists, even when covering failed.
            if (m_asSheet && m_window)
                WrkArrSegButBugF(m_window);
        } catch (...) {
            // The flags below must come back whatever happened above.
        }
        DrapMenu = m_drapMenu;
    }

    DialogFrame(const DialogFrame &) = delete;
    DialogFrame &operator=(const DialogFrame &) = delete;

private:
    // Constructed before the other members and destroyed only after the destructor body, so
    // DrapDiagBox stays raised while DrapMenu is put back.
    DialogOnScreen m_onScreen;
    QPointer<QWidget> m_window;
    bool m_asSheet;
    bool m_drapMenu;
    bool m_covered = false;
    qsizetype m_depth = 0; // place of the window in sheetWindows()
};

Platform::IconKind iconKindOf(qint16 dialogBoxIcon)
{
    switch (dialogBoxIcon) {
    // Codes 0 to 3 choose an icon; any other value shows none.
    case 0: return Platform::IconKind::Note;
    case 1: return Platform::IconKind::Caution;
    case 2: return Platform::IconKind::Kind3;
    case 3: return Platform::IconKind::Stop;
    default: return Platform::IconKind::None;
    }
}

// The button named, or the action button when the box has no such button.
Platform::Button shownButton(BoxButton named, const QString &cancelCaption, const QString &alternateCaption)
{
    // Example: Escape named Cancel on a box without a cancel caption answers with the action
    // button.
    if (named == BoxButton::Cancel && !cancelCaption.isEmpty())
        return Platform::Button::Cancel;
    if (named == BoxButton::Alternate && !alternateCaption.isEmpty())
        return Platform::Button::Alternate;
    return Platform::Button::Action;
}

QString initialFolderOf(const FolderItem &item)
{
    // Starting folder: the item itself when it is a folder, else its parent, else Documents when
    // that exists, else the application's folder.
    if (!item.isNull() && IsDoss_f(item))
        return item.path();
    if (!item.isNull() && !item.parent().isNull())
        return item.parent().path();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return RetDossCetApp().path();
}

FolderItem askForItem(Platform::FileDialogRequest::Kind kind, const FolderItem &initialItem,
                      const QString &prompt, const QString &fileTypes, QWidget *window, bool asSheet)
{
    DialogFrame frame(window, asSheet);
    Platform::FileDialogRequest request;
    request.kind = kind;
    request.window = frame.Cover();
    request.prompt = prompt;
    request.initialFolder = initialFolderOf(initialItem);
    // Only the open-file dialog takes the filter; folder selection ignores fileTypes.
    if (kind == Platform::FileDialogRequest::Kind::OpenFile)
        request.nameFilter = fileTypes;
    const std::optional<QString> chosen = CurrentPlatform().fileDialog(request);
    // A dialog closed without a choice gives a null FolderItem.
    return chosen ? FolderItem(*chosen) : FolderItem();
}

} // namespace

DialogOnScreen::DialogOnScreen()
{
    ++g_dialogsOnScreen;
    DrapDiagBox = true;
}

DialogOnScreen::~DialogOnScreen()
{
    --g_dialogsOnScreen;
    // Computed from the count rather than cleared, so the end of an inner dialog leaves the flag
    // set for an outer one.
    DrapDiagBox = g_dialogsOnScreen > 0;
}

qint16 MyDialogBox(const QString &message, const QString &explanation, const QString &actionCaption,
                   const QString &cancelCaption, const QString &alternateCaption, qint16 icon,
                   QWidget *window, bool asSheet, BoxKeys keys)
{
    Platform::MessageBoxRequest request;
    request.icon = iconKindOf(icon);
    DialogFrame frame(window, asSheet);
    // Cover runs before the request is sent, so for a sheet the other windows are already covered
    // when the box appears.
    request.window = frame.Cover();

    if (actionCaption.isEmpty())
        DeveloperAlert(AlertForm::Split, QStringLiteral("My DialogBox, BtnAct = ''"));
    request.actionCaption = actionCaption;
    request.cancelCaption = cancelCaption;
    request.alternateCaption = alternateCaption;
    // An empty message is sent as a single space.
    request.message = message.isEmpty() ? QStringLiteral(" ") : message;
    request.explanation = explanation;

    request.defaultAnswer = shownButton(keys.returnAnswer, cancelCaption, alternateCaption);
    request.safeAnswer = shownButton(keys.escapeAnswer, cancelCaption, alternateCaption);

    switch (CurrentPlatform().messageBox(request)) {
    case Platform::Button::Action: return DialogBoxAction;
    // Cancel or Alternate reported for a box without that caption count as no answer.
    case Platform::Button::Cancel: return cancelCaption.isEmpty() ? DialogBoxNone : DialogBoxCancel;
    case Platform::Button::Alternate: return alternateCaption.isEmpty() ? DialogBoxNone : DialogBoxAlternate;
    case Platform::Button::None: break;
    }
    // The platform's None gives DialogBoxNone.
    return DialogBoxNone;
}

void OkAlert(const QString &message, qint16 icon, QWidget *window)
{
    BeepNbT(1);
    // Both other captions are empty, so Return and Escape both answer with the OK button; the
    // answer is discarded.
    MyDialogBox(message, QString(), Localisation::Btn_Ok(), QString(), QString(), icon, window, true,
                SafeAnswer::Action);
}

FolderItem MyDialogLoad(const FolderItem &initialItem, const QString &prompt, const QString &fileTypes,
                        QWidget *window, bool asSheet)
{
    return askForItem(Platform::FileDialogRequest::Kind::OpenFile, initialItem, prompt, fileTypes, window,
                      asSheet);
}

FolderItem MyDialogFolder(const FolderItem &initialItem, const QString &prompt, QWidget *window, bool asSheet)
{
    return askForItem(Platform::FileDialogRequest::Kind::SelectFolder, initialItem, prompt, QString(), window,
                      asSheet);
}

} // namespace Fncts
