#pragma once

#include "util/Fncts_WindowBlocking.h"

#include <QEvent>
#include <QWidget>

namespace TestSupport {

// A plain program window: carries its blocking label set and reports its
// activations, as every window of the program does.
class BlockingWindow : public QWidget
{
public:
    explicit BlockingWindow(const QString &title, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(title);
        setWindowTitle(title);
        resize(300, 200);
        Fncts::LabBlockUI_Opening(this);
    }

    QLabel *cover() const { return Fncts::LabBlockUIElement(const_cast<BlockingWindow *>(this), 1); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            Fncts::CmLabBlockUI(2, this);
        QWidget::changeEvent(event);
    }
};

} // namespace TestSupport
