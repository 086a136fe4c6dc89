// Selecting rows of a table view as a user would, and reading back which rows are selected.
#pragma once

#include <QItemSelection>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace listrows {

using Rows = std::vector<int>;

// Selects the whole rows `rows` (shown rows of the view's model), the last one current.
inline void Select(QTableView& view, const Rows& rows) {
    QAbstractItemModel& model = *view.model();
    QItemSelection selection;
    for (int r : rows) selection.select(model.index(r, 0), model.index(r, model.columnCount() - 1));
    view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty())
        view.selectionModel()->setCurrentIndex(model.index(rows.back(), 1), QItemSelectionModel::NoUpdate);
}

// The rows with a whole row selected, ascending.
inline Rows Selected(const QTableView& view) {
    Rows rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace listrows
