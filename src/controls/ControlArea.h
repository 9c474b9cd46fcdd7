#pragma once

#include <QSize>
#include <QWidget>

// The edges each control of a window is anchored to (its locks). A window never
// changes size by the user's hand, but the program may change it; its controls
// then follow the edges they are locked to.
namespace Controls {

// Left and top for a control that was given none.
Qt::Edges Locks(const QWidget *control);
void SetLocks(QWidget *control, Qt::Edges locks);

// Applies the locks of container's direct children after container went from
// oldSize to newSize: a control locked right (or bottom) follows that edge, one
// locked on both opposite edges stretches with it.
void FollowResize(QWidget *container, const QSize &oldSize, const QSize &newSize);

} // namespace Controls

// A surface for controls at fixed places (a window's drawing area): when it
// changes size, its controls follow by their locks.
class ControlArea : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Gives the area this fixed size and moves its controls at once, also while
    // the area is hidden (Qt sends a hidden widget no resize event).
    void setAreaSize(const QSize &size);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize m_laidOut; // the size the controls are placed for
};
