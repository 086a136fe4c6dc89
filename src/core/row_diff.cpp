#include "row_diff.h"

#include <algorithm>
#include <unordered_map>

RowDiff DiffRows(const std::vector<int>& oldItems, const std::vector<int>& remap, const std::vector<int>& newItems) {
    RowDiff diff;
    std::unordered_map<int, int> wanted;   // item -> how many of it the new list still takes
    wanted.reserve(newItems.size());
    for (int item : newItems) ++wanted[item];

    std::vector<int> kept;   // remaining old rows as new items, in their old order
    kept.reserve(oldItems.size());
    for (size_t row = 0; row < oldItems.size(); ++row) {
        int item = oldItems[row];
        if (!remap.empty()) item = item >= 0 && size_t(item) < remap.size() ? remap[size_t(item)] : -1;
        auto it = item >= 0 ? wanted.find(item) : wanted.end();
        if (it == wanted.end() || it->second == 0) {
            diff.removedRows.push_back(int(row));
            continue;
        }
        --it->second;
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
    std::unordered_map<int, std::vector<int>> places;
    for (size_t row = newItems.size(); row-- > 0;) places[newItems[row]].push_back(int(row));
    diff.movedTo.reserve(kept.size());
    for (int item : kept) {
        std::vector<int>& rows = places[item];
        diff.movedTo.push_back(rows.back());
        rows.pop_back();
    }
    return diff;
}

std::vector<int> FollowRows(const std::vector<int>& oldItems, const std::vector<int>& remap,
                            const std::vector<int>& newItems) {
    std::unordered_map<int, std::vector<int>> places;   // item -> its rows, the last first
    places.reserve(newItems.size());
    for (size_t row = newItems.size(); row-- > 0;) places[newItems[row]].push_back(int(row));
    std::vector<int> rows(oldItems.size(), -1);
    for (size_t row = 0; row < oldItems.size(); ++row) {
        int item = oldItems[row];
        if (!remap.empty()) item = item >= 0 && size_t(item) < remap.size() ? remap[size_t(item)] : -1;
        auto it = item >= 0 ? places.find(item) : places.end();
        if (it == places.end() || it->second.empty()) continue;
        rows[row] = it->second.back();
        it->second.pop_back();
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
