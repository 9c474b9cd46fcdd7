#pragma once

class QWidget;

// The question before the cards on screen are left with unsaved changes: one beep,
// then "Revenir" (stay with them) or "Continuer" (drop them), as a sheet of window.
// True only for "Continuer": Escape, Return and closing the box keep the changes.
bool UnsavedCardsQuestion(QWidget *window);
