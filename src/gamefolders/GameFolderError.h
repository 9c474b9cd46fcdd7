#pragma once

#include <QString>

class QWidget;

// The one message of a failed command on a game folder (create, duplicate, rename,
// delete, re-format, import, export): one beep, then "Erreur lors de la tentative
// de créer, …" with reason put after it, the single button "Ok" and the caution
// icon, as a sheet of window (null: a window of its own).
void ShowGameFolderError(QWidget *window, const QString &reason = QString());
