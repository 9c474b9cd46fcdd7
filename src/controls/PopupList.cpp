#include "controls/PopupList.h"

#include <QAbstractItemView>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <stdexcept>

namespace {

// Where a row keeps what it stands for.
constexpr int TagRole = Qt::UserRole;

} // namespace

PopupList::PopupList(QWidget *parent)
    : QComboBox(parent)
{
    // With a placeholder text, QComboBox does not select row 0 when rows arrive.
    setPlaceholderText(QStringLiteral(" "));
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupList::indexChanged);
    connect(this, &QComboBox::activated, this, &PopupList::userActivated);
    view()->setTextElideMode(Qt::ElideMiddle);
    // Rows that arrive while the list is open are measured against it at once.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        if (view()->isVisible())
            markRowsThatDontFit(first, last);
    });
}

void PopupList::removeAllRows()
{
    const QScopedValueRollback<bool> silent(m_silent, true);
    clear();
    setCurrentIndex(-1);
}

void PopupList::addRow(const QString &text)
{
    addRows({ text });
}

void PopupList::addRows(const QStringList &texts)
{
    const QScopedValueRollback<bool> silent(m_silent, true);
    const int selected = currentIndex();
    addItems(texts);
    if (currentIndex() != selected)
        setCurrentIndex(selected);
}

void PopupList::addRows(const QStringList &texts, const QStringList &tags)
{
    const int first = count();
    addRows(texts);
    for (int i = 0; i < texts.size() && i < tags.size(); ++i)
        setItemData(first + i, tags.at(i), TagRole);
}

void PopupList::addSeparator()
{
    const QScopedValueRollback<bool> silent(m_silent, true);
    const int selected = currentIndex();
    insertSeparator(count());
    if (currentIndex() != selected)
        setCurrentIndex(selected);
}

void PopupList::setSelectedRowIndex(int index)
{
    if (index < -1 || index >= count())
        throw std::out_of_range("PopupList: no row " + std::to_string(index));
    const QScopedValueRollback<bool> programChange(m_programChange, true);
    setCurrentIndex(index);
}

QString PopupList::selectedRowText() const
{
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

QString PopupList::rowTextAt(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("PopupList: no row " + std::to_string(index));
    return itemText(index);
}

QString PopupList::rowTagAt(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("PopupList: no row " + std::to_string(index));
    const QVariant tag = itemData(index, TagRole);
    return tag.isValid() ? tag.toString() : itemText(index);
}

void PopupList::showPopup()
{
    // QComboBox widens the opened list to its longest row, as far as the screen
    // goes: one long game or card name would cover everything.
    QWidget *opened = view()->parentWidget();
    opened->setMaximumWidth(std::max(window()->width(), width()));
    QComboBox::showPopup();
    if (!view()->isVisible())
        return;
    // Moved left where it would reach past the window's right edge, never off screen.
    const QRect inWindow(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    int left = std::max(std::min(opened->x(), inWindow.right() + 1 - opened->width()), inWindow.left());
    if (const QScreen *s = screen())
        left = std::max(std::min(left, s->availableGeometry().right() + 1 - opened->width()),
                        s->availableGeometry().left());
    if (left != opened->x())
        opened->move(left, opened->y());
    markRowsThatDontFit(0, count() - 1);
}

void PopupList::markRowsThatDontFit(int first, int last)
{
    // A row fits when the list is at least as wide as QComboBox would have made
    // it for that row alone.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int room = view()->parentWidget()->width();
    for (int row = first; row <= last; ++row) {
        const QString text = itemText(row);
        const int needed = style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                     QSize(fontMetrics().horizontalAdvance(text), 0), this).width();
        const QVariant tip = !text.isEmpty() && needed > room ? QVariant(text) : QVariant();
        if (itemData(row, Qt::ToolTipRole) != tip)
            setItemData(row, tip, Qt::ToolTipRole);
    }
}

void PopupList::indexChanged(int index)
{
    if (m_silent)
        return;
    if (!m_programChange)
        m_userChangeReported = true;
    emit selectionChanged(index);
}

void PopupList::userActivated(int index)
{
    // QComboBox changes the index (raising indexChanged) before it reports the
    // pick; only a pick of the row already selected is still to be reported. The
    // handler of that change may have moved the selection again by program, and
    // QComboBox then reports the pick with the new index: still the same pick.
    const bool reported = m_userChangeReported;
    m_userChangeReported = false;
    if (!reported && !m_silent)
        emit selectionChanged(index);
}
