/*
 * Makes the single main window on demand and builds its fixed-size frame around the 940 x 758
 * control area. It sends the filtered events of the text-size field and the backdrop checkbox to
 * their handlers through dispatch. instance() constructs the window, registered as s_instance,
 * then runs the opening events. The destructor stops a running rotation worker before
 * unregistering. The extension tables are filled from the standard set and handed out as value
 * groups.
 */
#include "mainwindow/WinMain.h"
#include "mainwindow/WinMain_Dispatch.h"

#include "controls/Canvas.h"
#include "controls/ControlArea.h"
#include "controls/DialogLayout.h"
#include "controls/UrlConnection.h"
#include "controls/WorkerThread.h"
#include "library/CardFileName.h"
#include "util/Fncts_WindowBlocking.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

WinMain *WinMain::s_instance = nullptr;

WinMain *WinMain::instance()
{
    if (!s_instance) {
        // The constructor registers the window as s_instance; the opening runs only after it is
        // fully built.
        auto *w = new WinMain;
        w->RunOpening();
    }
    return s_instance;
}

WinMain *WinMain::existingInstance()
{
    return s_instance;
}

WinMain::WinMain()
{
    if (!s_instance)
        s_instance = this;
    Layout();
    CreateControls();
}

WinMain::~WinMain()
{
    // The rotation may still be running when the program ends.
    if (m_ThreadPivotImg && m_ThreadPivotImg->isRunning()) {
        // Waiting keeps the worker from running while the window is destroyed.
        m_ThreadPivotImg->requestInterruption();
        m_ThreadPivotImg->wait();
    }
    // Only the registered window clears the instance, so destroying another one keeps it.
    if (s_instance == this)
        s_instance = nullptr;
}

void WinMain::Layout()
{
    setObjectName(QStringLiteral("WinMain"));
    setWindowTitle(QStringLiteral("Vambrolith"));
    // A document window with a close and a minimise button, neither zoom nor
    // full screen.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    // The designed sizes are in points of a 13-point system font. The window's
    // font is pinned, face and size, so that the captions fit their controls
    // whatever the desktop's font: DejaVu Sans, wider than the designed face,
    // takes about the same room at 12 pixels.
    setFont(DialogLayout::CaptionFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize gives the window exactly the area's size plus the menu bar's, so it can't be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_area = new ControlArea(this);
    m_area->setObjectName(QStringLiteral("ContentArea"));
    m_area->setFixedSize(940, 758);
    layout->addWidget(m_area);
    // The application's menu bar comes with setMenuBar().
    layout->activate();
    setVisible(false);
}

void WinMain::setMenuBar(QMenuBar *menuBar)
{
    // layout() is the box made in Layout(); activating it again grows the fixed window by the
    // bar's height.
    layout()->setMenuBar(menuBar);
    layout()->activate();
}

Fncts::BlockLabel *WinMain::LabBlockUI(int index) const
{
    return Fncts::LabBlockUIElement(const_cast<WinMain *>(this), index);
}

int WinMain::LabBlockUICount() const
{
    // Direct children only: the set's labels sit on the window, not inside the control area.
    return int(findChildren<Fncts::BlockLabel *>(Qt::FindDirectChildrenOnly).size());
}

void WinMain::RunOpening()
{
    // Every element of the blocking label set opens; the first one's opening makes
    // the next.
    for (int i = 0; QLabel *label = LabBlockUI(i); ++i)
        dispatch("LabBlockUI_Opening", [&] { LabBlockUI_Opening(label); });
    dispatch("Event_Opening", [&] { Event_Opening(); });
}

void WinMain::FaireTabExt()
{
    const SaveTypeTables tables = SaveTypeTables::standard();
    TabImgExt = tables.imgExt;
    TabImgTyp = tables.imgTyp;
    TabTxtExt = tables.txtExt;
    TabTxtTyp = tables.txtTyp;
    TabSonExt = tables.sonExt;
    TabSonTyp = tables.sonTyp;
}

SaveTypeTables WinMain::SaveTables() const
{
    return { TabImgExt, TabImgTyp, TabTxtExt, TabTxtTyp, TabSonExt, TabSonTyp };
}

CardExtensions WinMain::CardTables() const
{
    return { TabImgExt, TabTxtExt, TabSonExt };
}

bool WinMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_EdFieldTaillTxtC1) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A handler that throws gives false, so the key goes on to the field.
            return dispatchOr("EdFieldTaillTxtC1_KeyDown", false,
                              [&] { return EdFieldTaillTxtC1_KeyDown(m_EdFieldTaillTxtC1, key); });
        }
        // Focus loss is only reported: it still reaches QWidget::eventFilter.
        if (event->type() == QEvent::FocusOut)
            dispatch("EdFieldTaillTxtC1_FocusLost", [&] { EdFieldTaillTxtC1_FocusLost(m_EdFieldTaillTxtC1); });
    } else if (watched == m_ChBoxImgFond) {
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            // A handler that throws refuses the drag.
            const bool refuse = dispatchOr("ChBoxImgFond_DragEnter", true, [&] {
                return ChBoxImgFond_DragEnter(m_ChBoxImgFond, drag->mimeData());
            });
            // Kept for DragMove, which repeats the enter decision without calling the handler
            // again.
            m_ChBoxImgFond->setProperty("dragAccepted", !refuse);
            if (refuse)
                drag->ignore();
            else
                drag->acceptProposedAction();
            // Drag and drop events are consumed here, never passed to the checkbox.
            return true;
        }
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (m_ChBoxImgFond->property("dragAccepted").toBool())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::DragLeave:
            m_ChBoxImgFond->setProperty("dragAccepted", false);
            dispatch("ChBoxImgFond_DragExit", [&] { ChBoxImgFond_DragExit(m_ChBoxImgFond); });
            return true;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            m_ChBoxImgFond->setProperty("dragAccepted", false);
            dispatch("ChBoxImgFond_DropObject",
                     [&] { ChBoxImgFond_DropObject(m_ChBoxImgFond, drop->mimeData()); });
            // The drop is accepted whatever the handler did with it.
            drop->acceptProposedAction();
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
