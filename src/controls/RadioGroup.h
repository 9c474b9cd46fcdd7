#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// Radio buttons stacked vertically, one selected. selectionChanged is raised
// whenever the selected item changes, by the user or by the program.
class RadioGroup : public QWidget
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    // Replaces the items; the selected index is kept when it still exists.
    void setItems(const QStringList &items);
    QStringList items() const;
    int count() const { return int(m_buttons.size()); }
    QRadioButton *button(int index) const { return m_buttons.value(index); }

    // -1 when none is selected.
    int selectedIndex() const;
    void setSelectedIndex(int index);

signals:
    void selectionChanged(int index);

private:
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
    bool m_silent = false;
};
