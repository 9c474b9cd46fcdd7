#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

// What the windows' controls carry beyond Qt's own widget state: the edges each
// control is anchored to, and its place in the window's list of controls.
// A control is a widget that was registered here; its window moves and stretches
// it by its locks when the area it sits on changes size.
namespace Controls {

// Registers w as a control of its window, after the ones registered before it.
void registerControl(QWidget *w, Qt::Edges locks);
bool isControl(const QWidget *w);

// Anchored edges (left and top for a registered control that was given none).
Qt::Edges locks(const QWidget *w);
void setLocks(QWidget *w, Qt::Edges locks);

// The registered controls inside window, in registration order.
QList<QWidget *> controlsOf(const QWidget *window);

// Applies the locks of container's direct child controls after container went
// from oldSize to newSize: a control locked right (or bottom) follows that edge,
// one locked on both opposite edges stretches with it.
void followResize(QWidget *container, const QSize &oldSize, const QSize &newSize);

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
