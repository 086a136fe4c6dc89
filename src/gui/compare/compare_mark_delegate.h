// Paints the comparison's marks on the edited database's own tree and list while a comparison
// is open: the mark's colour behind the row, its sign before the first column's text, and its
// meaning as the tool tip. The views and their models stay as they are; closing the
// comparison gives the views their own delegates back.
#pragma once

#include <QStyledItemDelegate>
#include <functional>

#include "compare/compare_marks.h"

class CompareMarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct MarkAt {
        CompareMarks::Mark mark = CompareMarks::Mark::Same;
        uint32_t fields = 0;
    };
    using MarkOf = std::function<MarkAt(const QModelIndex&)>;

    CompareMarkDelegate(MarkOf markOf, QObject* parent = nullptr);

    // The option a cell is painted with: the mark's colour and sign on top of the view's own.
    QStyleOptionViewItem OptionFor(const QStyleOptionViewItem& base, const QModelIndex& index) const {
        QStyleOptionViewItem option = base;
        initStyleOption(&option, index);
        return option;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    MarkOf m_markOf;
};
