#pragma once

#include "platform/FolderItem.h"

#include <QLocale>
#include <QString>
#include <QStringConverter>

#include <atomic>
#include <optional>

// Program-wide flags and module state of the utility module. The routines of the
// module are declared in the Fncts_*.h headers, one per concern.
namespace Fncts {

// Menus free: no dialog, long operation, start-up or quit in progress.
inline bool DrapMenu = false;
// Controls stable: start-up done and the program is not setting controls itself.
inline bool AinitProg = false;
// A message box, file dialog or the colour prompt is on screen.
inline bool DrapDiagBox = false;
// Shared with the rotation worker thread, hence atomic.
inline std::atomic<bool> ArretUrg { false };
inline std::atomic<qint32> FnctsPivImgNbre { 0 };
// Encoding of every text file read or written; none until the application opens.
inline std::optional<QStringConverter::Encoding> DefAppEncod;
// Locale of the text comparisons; none means the default comparison.
inline std::optional<QLocale> AlocaleProg;
// The preferences folder; nil when making it failed.
inline FolderItem DossierPref;
inline QString TexteVerMaJ;
inline bool AlertVerAjour = false;
inline bool AffHelpTag = false;

// Puts every value back to its start value (program start, and between tests).
void ResetModuleState();

// Held while the program sets controls itself, so that their change handlers
// ignore the change: AinitProg is False for its lifetime and True at its end,
// whatever it was before.
class SettingControls
{
public:
    SettingControls() { AinitProg = false; }
    ~SettingControls() { AinitProg = true; }
    SettingControls(const SettingControls &) = delete;
    SettingControls &operator=(const SettingControls &) = delete;
};

} // namespace Fncts
