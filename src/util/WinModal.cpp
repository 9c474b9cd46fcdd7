/*
 * Runs the platform colour dialog from inside a small modal window. GetColor builds the window on
 * the stack, places it, stores the request in its fields and starts a single-shot timer before
 * exec, so TimerCol_Action runs once the modal loop is going. That slot leaves the colour text or
 * an empty string in TpHexCol, keeps any failure and closes the window. GetColor then returns the
 * text or rethrows the failure.
 */
#include "util/WinModal.h"

#include "platform/Platform.h"
#include "util/Fncts_WindowBlocking.h"

#include <QTimer>

#include <algorithm>

WinModal::WinModal(QWidget *parent)
    : DialogCloseGuard(parent)
{
    setObjectName(QStringLiteral("WinModal"));
    m_onScreen.emplace();
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Qt keeps a resize within the minimum and maximum sizes, so this gives 64 by 64.
    resize(8, 8);

    Fncts::LabBlockUI_Opening(this, Qt::red);

    TimerCol = new QTimer(this);
    TimerCol->setObjectName(QStringLiteral("TimerCol"));
    TimerCol->setInterval(10);
    connect(TimerCol, &QTimer::timeout, this, &WinModal::TimerCol_Action);
}

WinModal::~WinModal() = default;

void WinModal::Place(qint16 left, qint16 top, qint16 width, qint16 height)
{
    const QList<Platform::ScreenInfo> screens = CurrentPlatform().screens();
    const QRect screen = screens.isEmpty() ? QRect(0, 0, 32000, 32000) : screens.first().geometry;
    resize(int(std::min<double>(width, screen.width())), int(std::min<double>(height, screen.height())));
    // Uses the window's width after the resize: left -10 gives 0, and left 1900 with a 100-wide
    // window on a 1920-wide screen gives 1820.
    const int x = int(std::min<double>(std::max<double>(0, left), screen.width() - this->width()));
    // The 60 floor comes before the fit to the screen, so the fit wins: a window 1050 high on a
    // 1080-high screen gets y 30.
    const int y = int(std::min<double>(std::max<double>(60, top), screen.height() - this->height()));
    move(x, y);
    // Not resizable by the user.
    setFixedSize(size());
}

QString WinModal::GetColor(const QColor &colour, const QString &prompt, bool includeAlpha, qint16 left,
                           qint16 top, qint16 width, qint16 height)
{
    WinModal win;
    win.Place(left, top, width, height);
    win.TpColG = colour;
    win.TpTxtPromptG = prompt;
    win.TpDrapAlphaG = includeAlpha;
    win.TimerCol->setSingleShot(true);
    win.TimerCol->start();
    win.exec();
    // A failure of the colour dialog could not leave the timer's slot; it reaches
    // the caller from here, with the window closed and the flags put back.
    if (win.m_failure)
        std::rethrow_exception(win.m_failure);
    return win.TpHexCol;
}

void WinModal::TimerCol_Action()
{
    try {
        Platform::ColorRequest request;
        request.initial = TpColG;
        request.title = TpTxtPromptG;
        request.showAlpha = TpDrapAlphaG;
        request.window = this;
        const std::optional<QColor> chosen = CurrentPlatform().colorDialog(request);
        if (chosen) {
            TpColG = *chosen;
            TpHexCol = TpColG.name(QColor::HexArgb);
        } else {
            TpHexCol.clear();
        }
    } catch (...) {
        TpHexCol.clear();
        m_failure = std::current_exception();
    }
    // Reached after a colour, a cancel or a failure alike, so the modal loop in GetColor ends in
    // each case.
    FermeFentr();
}

void WinModal::WindowClosing()
{
    m_onScreen.reset();
    DialogCloseGuard::WindowClosing();
}
