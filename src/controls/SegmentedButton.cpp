/*
 * Draws a row of toggle segments as push-button panels and turns a left press and release on the
 * same segment into a flip of its selected state plus a pressed signal. segmentRect lays the
 * widths out from left to right. sizeToFit, which also runs on every resize, replaces those widths
 * with equal shares of the widget's width. m_down holds the segment under a left press until the
 * release, and that segment is drawn pressed.
 */
#include "controls/SegmentedButton.h"

#include "util/Fncts_Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

SegmentedButton::SegmentedButton(QWidget *parent)
    : QWidget(parent)
{
    Fncts::SetControlClass(this, Fncts::ControlClass::SegmentedButton);
    setFocusPolicy(Qt::ClickFocus);
}

void SegmentedButton::addSegment(const QString &caption, int width)
{
    m_segments.append({ caption, width, false });
    update();
}

void SegmentedButton::setSegmentSelected(int index, bool selected)
{
    if (index < 0 || index >= m_segments.size())
        return;
    m_segments[index].selected = selected;
    update();
}

void SegmentedButton::sizeToFit()
{
    const int n = int(m_segments.size());
    if (n == 0)
        return;
    int left = 0;
    for (int i = 0; i < n; ++i) {
        // Rounding the running edge keeps the total exact: a width of 100 over 3 segments gives
        // edges 33, 66 and 100, so the widths are 33, 33 and 34.
        const int right = width() * (i + 1) / n;
        m_segments[i].width = right - left;
        left = right;
    }
    update();
}

void SegmentedButton::resizeEvent(QResizeEvent *)
{
    sizeToFit();
}

QRect SegmentedButton::segmentRect(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_segments[i].width;
    return QRect(left, 0, m_segments[index].width, height());
}

int SegmentedButton::segmentAtX(int x) const
{
    // The test is made at mid height, so only x matters; an x past the last segment gives -1.
    for (int i = 0; i < m_segments.size(); ++i)
        if (segmentRect(i).contains(x, height() / 2))
            return i;
    return -1;
}

void SegmentedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (int i = 0; i < m_segments.size(); ++i) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = segmentRect(i);
        option.text = m_segments[i].caption;
        // The focus state is cleared so that no segment draws a focus frame.
        option.state &= ~QStyle::State_HasFocus;
        if (m_segments[i].selected || i == m_down)
            option.state |= QStyle::State_On | QStyle::State_Sunken;
        else
            option.state |= QStyle::State_Raised | QStyle::State_Off;
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    }
}

void SegmentedButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Presses with other buttons go on to the parent.
        event->ignore();
        return;
    }
    m_down = segmentAtX(event->position().toPoint().x());
    update();
}

void SegmentedButton::mouseReleaseEvent(QMouseEvent *event)
{
    const int down = m_down;
    m_down = -1;
    update();
    // m_down was cleared above, so the held look goes in every case. The toggle happens only when
    // the release is over the segment that was pressed, so dragging off the segment cancels it.
    if (down < 0 || event->button() != Qt::LeftButton
        || segmentAtX(event->position().toPoint().x()) != down)
        return;
    // The state is flipped before pressed is raised, so the handler reads the new state.
    m_segments[down].selected = !m_segments[down].selected;
    emit pressed(down);
}
