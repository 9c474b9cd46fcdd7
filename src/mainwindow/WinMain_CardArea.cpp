// The card area's layout for the kind of the selected card-list row: the plain
// function of CardAreaLayout decides, this file reads and sets the controls.

#include "mainwindow/WinMain.h"

#include "controls/ControlArea.h"
#include "controls/PopupList.h"
#include "util/Fncts.h"

#include <QTextCursor>
#include <QTextEdit>

#include <stdexcept>

QWidget *WinMain::CardAreaControl(const QString &name)
{
    if (m_cardAreaControls.isEmpty()) {
        for (QWidget *w : m_area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            m_cardAreaControls.insert(w->objectName(), w);
    }
    QWidget *w = m_cardAreaControls.value(name);
    if (!w)
        throw std::runtime_error("ReDimCanv: no control " + name.toStdString());
    return w;
}

void WinMain::ReDimCanv()
{
    using namespace CardAreaLayout;
    Rects now;
    for (const QString &name : PlacedControls())
        now.insert(name, CardAreaControl(name)->geometry());

    // While the program sets itself up, the window shows its designed layout.
    if (!Fncts::AinitProg) {
        Record(m_cardArea, now);
        return;
    }
    if (!m_cardArea.recorded)
        Record(m_cardArea, now);

    const int r = PopupCartes()->selectedRowIndex();
    const Plan plan = LayOut(m_cardArea, r, now, { Card1Format(), DefTailleTextCartes });
    for (auto it = plan.geometry.cbegin(); it != plan.geometry.cend(); ++it)
        CardAreaControl(it.key())->setGeometry(it.value());
    if (plan.textStyle) {
        QTextEdit *area = TxtAreaC1();
        {
            // The text tools leave their formats (a bold title) in the area, and the
            // next text set there would take them: the area's own styling alone.
            Fncts::SettingControls setting;
            QTextCursor all(area->document());
            all.select(QTextCursor::Document);
            all.setCharFormat(QTextCharFormat());
            area->setCurrentCharFormat(QTextCharFormat());
        }
        QFont f = area->font();
        if (plan.textStyle->pixelSize > 0)
            f.setPixelSize(plan.textStyle->pixelSize);
        f.setBold(false);
        area->setFont(f);
        QPalette p = area->palette();
        p.setColor(QPalette::Text, plan.textStyle->colour);
        area->setPalette(p);
    }
    for (auto it = plan.visible.cbegin(); it != plan.visible.cend(); ++it)
        CardAreaControl(it.key())->setVisible(it.value());
    Done(m_cardArea, r);
}
