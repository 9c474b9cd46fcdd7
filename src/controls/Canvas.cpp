/*
 * Forwards a widget's paint, mouse, key, focus and drag events to optional handlers. An unset
 * handler leaves its event ignored. A left press that onMouseDown accepts starts tracking, which
 * routes moves and the left release to onMouseDrag and onMouseUp. A drag that onDragEnter does not
 * refuse has its moves accepted until it leaves or drops.
 */
#include "controls/Canvas.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    // Not opaque, so the parent's drawing shows wherever onPaint draws nothing.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAcceptsFocus(false);
}

void Canvas::setAcceptsFocus(bool accepts)
{
    setFocusPolicy(accepts ? Qt::StrongFocus : Qt::NoFocus);
}

void Canvas::setFocusRing(bool ring)
{
    m_focusRing = ring;
    update();
}

void Canvas::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (onPaint) {
        // Saving and restoring keeps the handler's pen, brush or transform from reaching the focus
        // ring drawn afterwards.
        p.save();
        onPaint(p, event->rect());
        p.restore();
    }
    if (m_focusRing && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    // Without onMouseDown, the press is ignored and no drag follows.
    m_tracking = onMouseDown ? onMouseDown(pos.x(), pos.y()) : false;
    event->setAccepted(m_tracking);
}

void Canvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracking) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (onMouseDrag)
        onMouseDrag(pos.x(), pos.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button while tracking is ignored, so tracking lasts until the left
    // button comes up.
    if (!m_tracking || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_tracking = false;
    const QPoint pos = event->position().toPoint();
    if (onMouseUp)
        onMouseUp(pos.x(), pos.y());
}

void Canvas::enterEvent(QEnterEvent *)
{
    if (onMouseEnter)
        onMouseEnter();
}

void Canvas::leaveEvent(QEvent *)
{
    if (onMouseExit)
        onMouseExit();
}

void Canvas::keyPressEvent(QKeyEvent *event)
{
    if (onKeyDown && onKeyDown(event))
        event->accept();
    else
        event->ignore();
}

void Canvas::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaints only when a ring is drawn, so the ring appears and disappears with the focus.
    if (m_focusRing)
        update();
}

void Canvas::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (m_focusRing)
        update();
}

void Canvas::dragEnterEvent(QDragEnterEvent *event)
{
    // With no handler, every drag is refused.
    const bool refuse = onDragEnter ? onDragEnter(event->mimeData()) : true;
    m_dragAccepted = !refuse;
    if (m_dragAccepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void Canvas::dragMoveEvent(QDragMoveEvent *event)
{
    if (m_dragAccepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void Canvas::dragLeaveEvent(QDragLeaveEvent *)
{
    // Cleared here and on drop, so no later move is accepted without a new enter.
    m_dragAccepted = false;
    if (onDragExit)
        onDragExit();
}

void Canvas::dropEvent(QDropEvent *event)
{
    m_dragAccepted = false;
    if (onDropObject)
        onDropObject(event->mimeData());
    // The drop is accepted even without a handler.
    event->acceptProposedAction();
}

ColorSwatch::ColorSwatch(QWidget *parent)
    : Canvas(parent)
{
    setAcceptsFocus(false);
}
