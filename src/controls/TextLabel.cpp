/*
 * A QLabel limited to plain text that can draw its own wrapping and passes mouse events to
 * handlers its window sets. With wrap-anywhere on, paintEvent draws the text itself; otherwise
 * QLabel paints it. A left press accepted by onMouseDown sets m_tracking, which sends the matching
 * release to onMouseUp.
 */
#include "controls/TextLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

TextLabel::TextLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void TextLabel::setWrapAnywhere(bool wrap)
{
    m_wrapAnywhere = wrap;
    // Word wrap is turned on as well, so QLabel's height-for-width sizing counts the wrapped
    // lines.
    setWordWrap(wrap);
    update();
}

void TextLabel::paintEvent(QPaintEvent *event)
{
    if (!m_wrapAnywhere) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    // Lines break at word boundaries where possible, and inside a word only when the word does not
    // fit.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A disabled label is drawn dimmed with the Disabled colour group.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(QRectF(contentsRect()), text(), option);
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !onMouseDown) {
        QLabel::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    m_tracking = onMouseDown(pos.x(), pos.y());
    // A press the handler declines is ignored, so it goes on to the parent.
    event->setAccepted(m_tracking);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_tracking || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    // Tracking ends with this release, before the handler runs.
    m_tracking = false;
    const QPoint pos = event->position().toPoint();
    if (onMouseUp)
        onMouseUp(pos.x(), pos.y());
}

void TextLabel::enterEvent(QEnterEvent *event)
{
    if (onMouseEnter)
        onMouseEnter();
    QLabel::enterEvent(event);
}

void TextLabel::leaveEvent(QEvent *event)
{
    if (onMouseExit)
        onMouseExit();
    QLabel::leaveEvent(event);
}
