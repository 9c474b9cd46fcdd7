#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// A row of segments, each a toggle: pressing a segment flips its selected state
// and then raises pressed with its index. The program's own changes of the
// selected state raise nothing. It takes the focus only when clicked.
class SegmentedButton : public QWidget
{
    Q_OBJECT
public:
    struct Segment
    {
        QString caption;
        int width = 0;
        bool selected = false;
    };

    explicit SegmentedButton(QWidget *parent = nullptr);

    void addSegment(const QString &caption, int width);
    int segmentCount() const { return int(m_segments.size()); }
    Segment segmentAt(int index) const { return m_segments.value(index); }
    bool isSegmentSelected(int index) const { return m_segments.value(index).selected; }
    void setSegmentSelected(int index, bool selected);
    // Shares the button's width among its segments.
    void sizeToFit();

signals:
    void pressed(int segmentIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int segmentAtX(int x) const;
    QRect segmentRect(int index) const;

    QList<Segment> m_segments;
    int m_down = -1;
};
