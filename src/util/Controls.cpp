/*
 * Keeps each control's anchoring and its registration place as dynamic Qt properties on the widget
 * itself, so no separate table has to follow widget lifetimes. registerControl stamps a rising
 * order number and the locks; controlsOf finds the stamped widgets and sorts them by that number;
 * followResize moves or stretches direct child controls by the size difference. ControlArea
 * remembers the size its controls were placed for, calls followResize from both setAreaSize and
 * resizeEvent, and updates that size after each call so a change is applied once.
 */
#include "util/Controls.h"

#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace Controls {

namespace {
const char *const LocksProperty = "vambrolithLocks";
const char *const OrderProperty = "vambrolithControlOrder";
// Shared by all windows and never reset, so order numbers only grow; a widget registered twice
// gets a new, later place.
qint64 nextOrder = 0;
} // namespace

void registerControl(QWidget *w, Qt::Edges locks)
{
    w->setProperty(OrderProperty, ++nextOrder);
    setLocks(w, locks);
}

bool isControl(const QWidget *w)
{
    // The order property doubles as the registration mark: a widget given locks through setLocks
    // alone does not count as a control.
    return w && w->property(OrderProperty).isValid();
}

Qt::Edges locks(const QWidget *w)
{
    const QVariant v = w->property(LocksProperty);
    if (!v.isValid())
        return Qt::LeftEdge | Qt::TopEdge;
    return Qt::Edges(v.toInt());
}

void setLocks(QWidget *w, Qt::Edges locks)
{
    w->setProperty(LocksProperty, int(locks));
}

QList<QWidget *> controlsOf(const QWidget *window)
{
    QList<QWidget *> result;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all)
        if (isControl(w))
            result.append(w);
    std::stable_sort(result.begin(), result.end(), [](QWidget *a, QWidget *b) {
        return a->property(OrderProperty).toLongLong() < b->property(OrderProperty).toLongLong();
    });
    return result;
}

void followResize(QWidget *container, const QSize &oldSize, const QSize &newSize)
{
    // An invalid old size means nothing was laid out yet; with equal sizes dx and dy would both be
    // zero.
    if (!oldSize.isValid() || oldSize == newSize)
        return;
    const int dx = newSize.width() - oldSize.width();
    const int dy = newSize.height() - oldSize.height();
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        if (!isControl(w))
            continue;
        const Qt::Edges l = locks(w);
        QRect g = w->geometry();
        // Example: locks Left and Right, width grows from 400 to 450: the control widens by 50;
        // with Right alone it moves 50 to the right and keeps its width.
        if (l & Qt::RightEdge) {
            if (l & Qt::LeftEdge)
                g.setWidth(g.width() + dx);
            else
                g.moveLeft(g.left() + dx);
        }
        if (l & Qt::BottomEdge) {
            if (l & Qt::TopEdge)
                g.setHeight(g.height() + dy);
            else
                g.moveTop(g.top() + dy);
        }
        w->setGeometry(g);
    }
}

} // namespace Controls

void ControlArea::setAreaSize(const QSize &size)
{
    // Before any layout, the current size is taken as the laid-out one, so the first call moves
    // controls by the difference from it.
    if (!m_laidOut.isValid())
        m_laidOut = this->size();
    Controls::followResize(this, m_laidOut, size);
    m_laidOut = size;
    setFixedSize(size);
}

void ControlArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The first resize event only records the size, since the controls were placed for it.
    if (m_laidOut.isValid())
        Controls::followResize(this, m_laidOut, event->size());
    m_laidOut = event->size();
}
