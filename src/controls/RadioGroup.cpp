/*
 * Stacks radio buttons vertically in an exclusive QButtonGroup. Each button's id is its position,
 * so checkedId is the selected index. setItems rebuilds the buttons while m_silent keeps the
 * group's toggles from being reported, and user clicks and setSelectedIndex are reported through
 * idToggled.
 */
#include "controls/RadioGroup.h"

#include "util/Fncts_Controls.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    // One control: its radio buttons are parts of it.
    Fncts::SetControlClass(this, Fncts::ControlClass::Other);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group->setExclusive(true);
    // Only the button that becomes checked is reported; the old button also toggles when it is
    // unchecked, and that toggle is dropped.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !m_silent)
            emit selectionChanged(id);
    });
}

void RadioGroup::setItems(const QStringList &items)
{
    const int selected = selectedIndex();
    // Reports stay off for the whole rebuild, including the selection put back at its end.
    m_silent = true;
    for (QRadioButton *b : std::as_const(m_buttons)) {
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        // Names follow the group's name: a group called "mode" gets "mode0", "mode1" and so on.
        b->setObjectName(objectName() + QString::number(i));
        m_group->addButton(b, i);
        layout()->addWidget(b);
        m_buttons.append(b);
    }
    // The old index is put back only if it still exists: if index 1 was selected and three items
    // are set, 1 stays selected; if one item is set, nothing is selected.
    if (selected >= 0 && selected < m_buttons.size())
        m_buttons[selected]->setChecked(true);
    m_silent = false;
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton *b : m_buttons)
        texts.append(b->text());
    return texts;
}

int RadioGroup::selectedIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        const bool exclusive = m_group->exclusive();
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted while
        // clearing. Nothing becomes checked, so no selectionChanged is raised.
        m_group->setExclusive(false);
        for (QRadioButton *b : std::as_const(m_buttons))
            b->setChecked(false);
        m_group->setExclusive(exclusive);
        return;
    }
    // selectionChanged is raised only if this button was not checked already.
    m_buttons[index]->setChecked(true);
}
