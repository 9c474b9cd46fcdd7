#pragma once

#include <QWidget>

// A pair of small stacked arrow buttons. Pressing the upper half raises
// upPressed, the lower half downPressed. It never takes the keyboard focus.
class UpDownArrows : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget *parent = nullptr);

    QSize sizeHint() const override { return { 13, 23 }; }

signals:
    void upPressed();
    void downPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class Half { None, Up, Down };
    Half m_pressed = Half::None;
};
