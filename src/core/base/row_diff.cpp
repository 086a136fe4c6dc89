#include "core/base/row_diff.h"

#include <algorithm>

namespace {

// The rows of each item of `items`, in row order, as one array: the rows of item x are
// rows[start[x] .. start[x + 1]). Items are table positions: small, dense numbers, so plain
// arrays serve where a hash map would allocate per item. Negative items have no rows.
struct RowsByItem {
    std::vector<int> start, rows;

    explicit RowsByItem(const std::vector<int>& items) {
        int top = -1;
        for (int item : items) top = std::max(top, item);
        start.assign(size_t(top) + 2, 0);
        for (int item : items)
            if (item >= 0) ++start[size_t(item) + 1];
        for (size_t x = 1; x < start.size(); ++x) start[x] += start[x - 1];
        rows.resize(size_t(start.back()));
        std::vector<int> next(start.begin(), start.end() - 1);
        for (size_t row = 0; row < items.size(); ++row)
            if (items[row] >= 0) rows[size_t(next[size_t(items[row])]++)] = int(row);
    }
    bool Has(int item) const { return item >= 0 && size_t(item) + 1 < start.size(); }
};

// Old item `row` through `remap` (empty: unchanged); -1 when it went.
int remapped(const std::vector<int>& oldItems, const std::vector<int>& remap, size_t row) {
    const int item = oldItems[row];
    if (remap.empty()) return item;
    return item >= 0 && size_t(item) < remap.size() ? remap[size_t(item)] : -1;
}

}  // namespace

RowDiff DiffRows(const std::vector<int>& oldItems, const std::vector<int>& remap, const std::vector<int>& newItems) {
    RowDiff diff;
    const RowsByItem places(newItems);
    // How many occurrences of each item the new list still takes.
    std::vector<int> wanted(places.start.size() - 1, 0);
    for (size_t x = 0; x < wanted.size(); ++x) wanted[x] = places.start[x + 1] - places.start[x];

    std::vector<int> kept;   // remaining old rows as new items, in their old order
    kept.reserve(oldItems.size());
    for (size_t row = 0; row < oldItems.size(); ++row) {
        const int item = remapped(oldItems, remap, row);
        if (!places.Has(item) || wanted[size_t(item)] == 0) {
            diff.removedRows.push_back(int(row));
            continue;
        }
        --wanted[size_t(item)];
        kept.push_back(item);
    }

    // The remaining rows in the same order, with new rows between them?
    size_t k = 0;
    for (size_t row = 0; row < newItems.size(); ++row) {
        if (k < kept.size() && newItems[row] == kept[k]) ++k;
        else diff.insertedRows.push_back(int(row));
    }
    if (k == kept.size()) return diff;

    diff.insertedRows.clear();
    if (kept.size() != newItems.size()) {
        diff.reset = true;
        return diff;
    }
    // The same rows in another order: each occurrence of an item goes to its next place.
    std::vector<int> used(wanted.size(), 0);
    diff.movedTo.reserve(kept.size());
    for (int item : kept) diff.movedTo.push_back(places.rows[size_t(places.start[size_t(item)] + used[size_t(item)]++)]);
    return diff;
}

std::vector<int> FollowRows(const std::vector<int>& oldItems, const std::vector<int>& remap,
                            const std::vector<int>& newItems) {
    const RowsByItem places(newItems);
    std::vector<int> used(places.start.size() - 1, 0);
    std::vector<int> rows(oldItems.size(), -1);
    for (size_t row = 0; row < oldItems.size(); ++row) {
        const int item = remapped(oldItems, remap, row);
        if (!places.Has(item)) continue;
        const int occurrence = places.start[size_t(item)] + used[size_t(item)];
        if (occurrence == places.start[size_t(item) + 1]) continue;   // every occurrence is taken
        ++used[size_t(item)];
        rows[row] = places.rows[size_t(occurrence)];
    }
    return rows;
}

std::vector<std::pair<int, int>> RowRuns(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> runs;
    for (int row : rows) {
        if (!runs.empty() && runs.back().second + 1 == row) runs.back().second = row;
        else runs.emplace_back(row, row);
    }
    return runs;
}
