/*
 * Lets one window hold a sheet while every other visible program window is hidden behind a
 * full-size cover label. Each window opens its label set with LabBlockUI_Opening, which makes
 * element 0 and its cover, element 1, and names the cover through CmLabBlockUI mode 0.
 * CtrlDsFenetrDiag records the sheet window with mode 1, then stretches or shrinks the covers,
 * while mode 2, called on activation, brings the sheet window forward. MemFenetr and TpDerTicks
 * are the state these calls share, and BlockLabel's event filter keeps covers sized to their
 * windows.
 */
#include "util/Fncts_WindowBlocking.h"

#include "platform/Platform.h"
#include "util/Fncts_Controls.h"
#include "util/Fncts_Dialogs.h"
#include "util/Fncts_Sounds.h"

#include <QApplication>
#include <QColorDialog>
#include <QErrorMessage>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QResizeEvent>
#include <QWindow>

#include <algorithm>

namespace Fncts {

namespace {

const QString kSetName = QStringLiteral("LabBlockUI");
// Matches the name CmLabBlockUI mode 0 gives element 1 (element 0's name plus "1"), which is how
// CtrlDsFenetrDiag finds a window's cover.
const QString kCoverName = QStringLiteral("LabBlockUI1");

// The window that carries the sheet now, and the tick count at the end of the
// previous CmLabBlockUI call.
QPointer<QWidget> MemFenetr;
// Set at the end of every CmLabBlockUI call, whatever the mode.
qint64 TpDerTicks = 0;

bool isCoverName(const QString &name)
{
    return name.compare(kCoverName, Qt::CaseInsensitive) == 0;
}

// Qt's own dialogs and transient windows are not windows of the program.
bool isProgramWindow(const QWidget *w)
{
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
        break;
    default:
        return false;
    }
    return !qobject_cast<const QMessageBox *>(w) && !qobject_cast<const QFileDialog *>(w)
        && !qobject_cast<const QColorDialog *>(w) && !qobject_cast<const QInputDialog *>(w)
        && !qobject_cast<const QProgressDialog *>(w) && !qobject_cast<const QErrorMessage *>(w);
}

// The visual controls of the window, without those of other windows inside it.
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // findChildren searches all descendants; comparing window() drops widgets that belong to a
        // nested top-level window.
        if (w->window() == window)
            out.append(w);
    }
    return out;
}

} // namespace

BlockLabel::BlockLabel(QWidget *window, int setIndex)
    : QLabel(window)
    , m_setIndex(setIndex)
{
    setObjectName(kSetName);
    setGeometry(0, 0, 16, 16);
    setText(QStringLiteral("UI"));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    hide();
    if (window)
        window->installEventFilter(this);
}

bool BlockLabel::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the parent window. Example: with only LockRight set, a window widened
    // from 300 to 350 moves the label 50 pixels right; with LockLeft and LockRight both set, the
    // label grows 50 wider instead.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        auto *e = static_cast<QResizeEvent *>(event);
        // A resize without a valid old size moves nothing.
        if (e->oldSize().isValid()) {
            const int dw = e->size().width() - e->oldSize().width();
            const int dh = e->size().height() - e->oldSize().height();
            QRect r = geometry();
            if (LockRight && LockLeft)
                r.setWidth(r.width() + dw);
            else if (LockRight)
                r.translate(dw, 0);
            if (LockBottom && LockTop)
                r.setHeight(r.height() + dh);
            else if (LockBottom)
                r.translate(0, dh);
            setGeometry(r);
        }
    }
    // The event is passed on, not consumed, so the window still handles its own resize.
    return QLabel::eventFilter(watched, event);
}

BlockLabel *LabBlockUIElement(QWidget *window, int setIndex)
{
    if (!window)
        return nullptr;
    // Only direct children are searched, so labels inside nested windows do not match.
    for (BlockLabel *label : window->findChildren<BlockLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->SetIndex() == setIndex)
            return label;
    }
    return nullptr;
}

void LabBlockUI_Opening(QWidget *window, const QColor &textColour)
{
    BlockLabel *element0 = LabBlockUIElement(window, 0);
    if (!element0) {
        element0 = new BlockLabel(window, 0);
        if (textColour.isValid()) {
            QPalette pal = element0->palette();
            pal.setColor(QPalette::WindowText, textColour);
            element0->setPalette(pal);
        }
    }
    // When element 1 already exists the set is left as it is, so a repeated opening adds no label.
    if (!LabBlockUIElement(window, 1)) {
        // A new element takes the designed element's settings; it comes after every
        // designed control, so it lies above them.
        auto *element1 = new BlockLabel(window, 1);
        element1->setPalette(element0->palette());
        element1->LockLeft = element0->LockLeft;
        element1->LockTop = element0->LockTop;
        element1->LockRight = element0->LockRight;
        element1->LockBottom = element0->LockBottom;
        element1->raise();
        CmLabBlockUI(0, window, element0, element1);
    } else if (LabBlockUIElement(window, 2)) {
        DeveloperAlert(AlertForm::Split, QStringLiteral("LabBlockUI, LabBlockUI(2) is not Nil"));
    }
}

bool CmLabBlockUI(qint16 mode, QWidget *window, QLabel *label0, QLabel *label1)
{
    switch (mode) {
    case 0:
        if (label0 && label1) {
            if (label0->window() != window)
                DeveloperAlert(AlertForm::Split, QStringLiteral("LabBlockUI, LabBlockUI(0).Parent is not Nil"));
            // Gives the cover the name isCoverName looks for and element 0's spot, and blanks both
            // texts so "UI" no longer shows.
            label1->setObjectName(label0->objectName() + QLatin1Char('1'));
            label1->setText(QStringLiteral(" "));
            label1->setGeometry(label0->geometry());
            label0->setText(QStringLiteral(" "));
        }
        break;
    case 1:
        MemFenetr = window;
        break;
    case 2:
        if (MemFenetr && MemFenetr != window) {
            // TpDerTicks holds the end of the previous call of any mode, so two activations 5
            // ticks apart beep at most once: the second finds 5, not more than 12.
            if (CurrentPlatform().ticks() > TpDerTicks + 12)
                BeepNbT(1);
            MemFenetr->show();
            MemFenetr->raise();
            MemFenetr->activateWindow();
        }
        break;
    default:
        DeveloperAlert(AlertForm::Split, QStringLiteral("CmLabBlockUI, Which case ? TampNbre = ") + QString::number(mode));
        break;
    }
    TpDerTicks = CurrentPlatform().ticks();
    // MemFenetr is a QPointer, so a sheet window that has been destroyed counts as forgotten here.
    return MemFenetr.isNull();
}

bool CtrlDsFenetrDiag(QWidget *window, bool on)
{
    QList<QWidget *> windows = OpenWindows();
    std::reverse(windows.begin(), windows.end());

    if (on) {
        if (!window || !window->isVisible())
            return false;
        // Mode 1 stores the sheet window in MemFenetr; that window is skipped below and stays
        // uncovered.
        CmLabBlockUI(1, window);
        for (QWidget *w : windows) {
            if (w == window || !w->isVisible())
                continue;
            QWidget *cover = nullptr;
            for (QWidget *control : controlsOf(w)) {
                if (!isCoverName(control->objectName()))
                    continue;
                if (cover) {
                    DeveloperAlert(AlertForm::Split,
                                   QStringLiteral("CtrlDsFenetrDiag, there is more than one 'LabBlockUI' in window '")
                                       + w->windowTitle() + QLatin1Char('\''));
                    // Once a second cover is found, the scan of that window stops; the first cover
                    // stays shown.
                    break;
                }
                cover = control;
                // The cover takes the whole window and is raised above its controls; locking all
                // four sides then lets the event filter keep it full size through resizes.
                cover->setGeometry(0, 0, w->width(), w->height());
                cover->raise();
                cover->show();
                auto *label = qobject_cast<BlockLabel *>(cover);
                if (!label || !label->LockLeft || !label->LockTop) {
                    DeveloperAlert(AlertForm::Split,
                                   QStringLiteral("CtrlDsFenetrDiag, 'LabBlockUI' should be Lock Left and Lock Top"));
                }
                if (label) {
                    label->LockLeft = true;
                    label->LockTop = true;
                    label->LockRight = true;
                    label->LockBottom = true;
                }
            }
            if (!cover) {
                DeveloperAlert(AlertForm::Split,
                               QStringLiteral("CtrlDsFenetrDiag, there is not 'LabBlockUI' in window '")
                                   + w->windowTitle() + QLatin1Char('\''));
            }
        }
        return true;
    }

    // Forgetting the window first stops mode 2 from bringing the former sheet window forward.
    CmLabBlockUI(1, nullptr);
    for (QWidget *w : windows) {
        if (w == window || !w->isVisible())
            continue;
        for (QWidget *control : controlsOf(w)) {
            if (!isCoverName(control->objectName()))
                continue;
            // Each cover is hidden and shrunk back to 16 x 16 at its current position; LockLeft
            // and LockTop stay set while Right and Bottom are cleared.
            control->hide();
            control->resize(16, 16);
            if (auto *label = qobject_cast<BlockLabel *>(control)) {
                label->LockRight = false;
                label->LockBottom = false;
            }
        }
    }
    return false;
}

void WrkArrSegButBugF(QWidget *window)
{
    if (!window)
        return;
    QWidget *focused = window->focusWidget();
    if (!focused) {
        window->setFocus();
        return;
    }
    // Walks from the focused control up to the window, so focus on any widget inside a segmented
    // button also counts.
    for (QWidget *w = focused; w && w != window; w = w->parentWidget()) {
        if (ControlClassOf(w) == ControlClass::SegmentedButton) {
            window->setFocus();
            return;
        }
    }
    focused->setFocus();
}

QList<QWidget *> OpenWindows()
{
    QList<QWidget *> out;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    // The order comes from QGuiApplication's window list; each native window is matched to its
    // widget, and the break stops at the first widget that owns it.
    for (QWindow *handle : QGuiApplication::topLevelWindows()) {
        for (QWidget *w : widgets) {
            if (w->windowHandle() == handle && w->isVisible() && isProgramWindow(w)) {
                out.append(w);
                break;
            }
        }
    }
    return out;
}

void CtrlFenetrOuv(const QList<QWidget *> &allowed)
{
    QList<QWidget *> windows = OpenWindows();
    std::reverse(windows.begin(), windows.end());
    QString list;
    for (QWidget *w : windows) {
        if (!allowed.contains(w))
            list.prepend(QStringLiteral("\n • '") + w->windowTitle() + QLatin1Char('\''));
    }
    if (!list.isEmpty()) {
        DeveloperAlert(AlertForm::OneLine,
                       QStringLiteral("Error ! Please contact the authors, CtrlFenetrOuv, Those windows shouldn't be "
                                      "already opened:")
                           + list);
    }
}

void WAcrashWinClose(QWidget *)
{
}

} // namespace Fncts
