#pragma once

#include <QLabel>

#include <functional>

// A label of plain text, never rich text (a name holding "<b>" shows as typed).
// It may wrap its lines anywhere (a path has no spaces to wrap at), and it may
// report the mouse to handlers set by its window, as a canvas does.
class TextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TextLabel(QWidget *parent = nullptr);

    // Lines longer than the label go on at the next line, cut at any character.
    void setWrapAnywhere(bool wrap);
    bool wrapAnywhere() const { return m_wrapAnywhere; }

    // Handlers. onMouseDown returns true to receive the release of that press in
    // onMouseUp, wherever the pointer then is (label coordinates).
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool m_wrapAnywhere = false;
    bool m_tracking = false;
};
