#pragma once

#include <QComboBox>

// The program's pop-up list. Unlike a bare QComboBox it never selects a row by
// itself: filling an empty list leaves it with no selected row (-1). Its one
// selection event, selectionChanged, is raised
//  - when the program sets a different selected row (setSelectedRowIndex),
//  - when the user picks a row, also the row already selected.
// Removing and adding rows raises nothing. Use only the functions below to change
// the rows and the selection.
// The opened list is no wider than the window the list lies in (nor narrower than
// the list itself) and stays within it where the screen allows; a row too long for
// it is cut in its middle and carries its whole text as its tooltip.
class PopupList : public QComboBox
{
    Q_OBJECT
public:
    explicit PopupList(QWidget *parent = nullptr);

    // Empties the list; the selection becomes -1.
    void removeAllRows();
    // Adds a row at the end; the selection stays as it was.
    void addRow(const QString &text);
    void addRows(const QStringList &texts);
    // Rows that stand for something other than their text: tags[i] for texts[i].
    void addRows(const QStringList &texts, const QStringList &tags);
    // Adds a separator row (not selectable by the user; its text is empty).
    void addSeparator();

    int rowCount() const { return count(); }
    int lastRowIndex() const { return count() - 1; }

    // -1 when no row is selected.
    int selectedRowIndex() const { return currentIndex(); }
    // -1 deselects; any other index outside the rows throws std::out_of_range.
    void setSelectedRowIndex(int index);
    // Empty when no row is selected.
    QString selectedRowText() const;
    // Throws std::out_of_range for an index outside the rows.
    QString rowTextAt(int index) const;
    // What the row stands for: the tag it was added with, else its text. Throws
    // std::out_of_range for an index outside the rows.
    QString rowTagAt(int index) const;

    void showPopup() override;

signals:
    void selectionChanged(int row);

private:
    void indexChanged(int index);
    void userActivated(int index);
    void markRowsThatDontFit(int first, int last);

    bool m_silent = false;
    bool m_programChange = false;
    // The user's change of row was reported already, so the pick that made it is
    // not reported again.
    bool m_userChangeReported = false;
};
