#pragma once

#include "util/DialogCloseGuard.h"
#include "util/Fncts_Dialogs.h"

#include <QColor>
#include <QString>

#include <exception>
#include <optional>

class QTimer;

// The colour prompt: a small modal window placed over the pressed button that runs
// the colour dialog as soon as it is on screen, then closes itself. While it is up
// the menus are off and the dialog flag is on.
class WinModal : public DialogCloseGuard
{
    Q_OBJECT
public:
    // The chosen colour as a colour text (QColor::name(HexArgb)), or "" when
    // cancelled. left, top, width and height (screen points) give where the window
    // is to appear; it stays on the first screen, at least 60 points from its top.
    static QString GetColor(const QColor &colour, const QString &prompt, bool includeAlpha, qint16 left,
                            qint16 top, qint16 width, qint16 height);

    explicit WinModal(QWidget *parent = nullptr);
    ~WinModal() override;

    QString TpHexCol;
    QColor TpColG;
    QString TpTxtPromptG;
    bool TpDrapAlphaG = false;

    QTimer *TimerCol = nullptr;

    // Sizes and places the window for the given rectangle.
    void Place(qint16 left, qint16 top, qint16 width, qint16 height);

protected:
    void WindowClosing() override;

private:
    void TimerCol_Action();

    std::optional<Fncts::DialogOnScreen> m_onScreen;
    std::exception_ptr m_failure;
};
