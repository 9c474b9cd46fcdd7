/*
 * Paints two stacked button bevels with an up and a down arrow and reports a left press in either
 * half straight away, on the press rather than the release. m_pressed holds the half being pressed
 * so it is drawn sunken until any mouse release.
 */
#include "controls/UpDownArrows.h"

#include "util/Fncts_Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

UpDownArrows::UpDownArrows(QWidget *parent)
    : QWidget(parent)
{
    Fncts::SetControlClass(this, Fncts::ControlClass::UpDownArrows);
    setFocusPolicy(Qt::NoFocus);
}

void UpDownArrows::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int half = height() / 2;
    // An odd height gives the extra pixel to the lower half: at a height of 23, the halves are 11
    // and 12 high.
    const QRect halves[2] = { QRect(0, 0, width(), half), QRect(0, half, width(), height() - half) };
    for (int i = 0; i < 2; ++i) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = halves[i];
        const bool pressed = (i == 0 && m_pressed == Half::Up) || (i == 1 && m_pressed == Half::Down);
        option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);
        // The arrows are inset 2 pixels inside their bevel.
        option.rect = halves[i].adjusted(2, 2, -2, -2);
        style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                               &option, &p, this);
    }
}

void UpDownArrows::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // This uses the same split as the painting: at a height of 23, a y below 11 is in the upper
    // half.
    m_pressed = event->position().y() < height() / 2 ? Half::Up : Half::Down;
    update();
    if (m_pressed == Half::Up)
        emit upPressed();
    else
        emit downPressed();
}

void UpDownArrows::mouseReleaseEvent(QMouseEvent *)
{
    // A release of any mouse button clears the pressed look.
    m_pressed = Half::None;
    update();
}
