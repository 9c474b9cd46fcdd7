/*
 * Keeps the edges each control is locked to and moves or stretches a container's direct children
 * when the container changes size. Locks and SetLocks keep those edges in a BlockLabel's own
 * fields or, for any other control, in a dynamic property. ControlArea keeps in m_laidOut the size
 * its children are placed for, so each change, whether from setAreaSize or a resize event, is
 * applied once.
 */
#include "controls/ControlArea.h"

#include "util/Fncts_WindowBlocking.h"

#include <QResizeEvent>
#include <QVariant>

namespace Controls {

namespace {
const char *const LocksProperty = "vambrolithLocks";
} // namespace

Qt::Edges Locks(const QWidget *control)
{
    // The blocking labels keep their locks themselves.
    if (auto *label = qobject_cast<const Fncts::BlockLabel *>(control)) {
        Qt::Edges e;
        e.setFlag(Qt::LeftEdge, label->LockLeft);
        e.setFlag(Qt::TopEdge, label->LockTop);
        e.setFlag(Qt::RightEdge, label->LockRight);
        e.setFlag(Qt::BottomEdge, label->LockBottom);
        return e;
    }
    const QVariant v = control->property(LocksProperty);
    // A control that never had locks set counts as locked left and top, so it stays in place.
    return v.isValid() ? Qt::Edges(v.toInt()) : Qt::LeftEdge | Qt::TopEdge;
}

void SetLocks(QWidget *control, Qt::Edges locks)
{
    if (auto *label = qobject_cast<Fncts::BlockLabel *>(control)) {
        label->LockLeft = locks.testFlag(Qt::LeftEdge);
        label->LockTop = locks.testFlag(Qt::TopEdge);
        label->LockRight = locks.testFlag(Qt::RightEdge);
        label->LockBottom = locks.testFlag(Qt::BottomEdge);
        return;
    }
    control->setProperty(LocksProperty, int(locks));
}

void FollowResize(QWidget *container, const QSize &oldSize, const QSize &newSize)
{
    // An invalid old size (nothing laid out yet) or an unchanged size leaves the children where
    // they are.
    if (!oldSize.isValid() || oldSize == newSize)
        return;
    const int dx = newSize.width() - oldSize.width();
    const int dy = newSize.height() - oldSize.height();
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        // Child windows and blocking labels are left where they are.
        if (w->isWindow() || qobject_cast<Fncts::BlockLabel *>(w))
            continue;
        const Qt::Edges l = Locks(w);
        QRect g = w->geometry();
        // Locked right only, the control moves; locked left and right, it stretches. For example,
        // a container 40 wider takes x from 100 to 140, or width from 80 to 120.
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
    // On a call before any resize event, the current size counts as the laid-out one.
    if (!m_laidOut.isValid())
        m_laidOut = this->size();
    Controls::FollowResize(this, m_laidOut, size);
    // This is recorded before setFixedSize, so the resize event that setFixedSize causes finds the
    // old and new sizes equal and does not move the children a second time.
    m_laidOut = size;
    setFixedSize(size);
}

void ControlArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_laidOut.isValid())
        Controls::FollowResize(this, m_laidOut, event->size());
    m_laidOut = event->size();
}
