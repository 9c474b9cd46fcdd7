#pragma once

#include <QWidget>

#include <functional>

class QMimeData;

// A transparent drawing surface whose events go to handlers set by its window.
// It draws nothing itself but, when asked, its focus ring.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);

    // Whether the canvas can hold the keyboard focus (and is in the keyboard order).
    void setAcceptsFocus(bool accepts);
    // Draws a ring around the canvas while it has the focus.
    void setFocusRing(bool ring);
    bool hasFocusRing() const { return m_focusRing; }

    // Handlers. onMouseDown returns true to follow the press with onMouseDrag and
    // onMouseUp; onKeyDown returns true when it took the key (else the key goes on
    // to the window); onDragEnter returns true to refuse the drag.
    std::function<void(QPainter &, const QRect &area)> onPaint;
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseDrag;
    std::function<void(int x, int y)> onMouseUp;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    std::function<bool(QKeyEvent *)> onKeyDown;
    std::function<bool(const QMimeData *)> onDragEnter;
    std::function<void()> onDragExit;
    std::function<void(const QMimeData *)> onDropObject;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_focusRing = false;
    bool m_tracking = false;
    bool m_dragAccepted = false;
};

// The small canvas that shows a colour inside its button; it never takes the focus.
class ColorSwatch : public Canvas
{
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget *parent = nullptr);
};
