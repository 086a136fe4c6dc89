// How a shown list of items (table positions) becomes another one, so that a view can move
// its rows instead of starting afresh: the rows that go, then either the rows that come or
// the places the remaining rows move to. Items are followed through `remap` (old position ->
// new position, -1 when removed), as RemapIndexes gives it.
#pragma once

#include <utility>
#include <vector>

struct RowDiff {
    bool reset = false;              // too different: show the new list afresh
    std::vector<int> removedRows;    // rows of the old list that go, ascending
    std::vector<int> insertedRows;   // rows of the new list that come, ascending (after the removals)
    std::vector<int> movedTo;        // when not empty: new row of each remaining old row, in order
};

// `remap` may be empty (the items kept their positions). An item listed twice (a favourite
// entry of a key two programs share) is matched occurrence by occurrence.
RowDiff DiffRows(const std::vector<int>& oldItems, const std::vector<int>& remap, const std::vector<int>& newItems);

// The new row of each old row (-1 for one that went), matching items as DiffRows does.
std::vector<int> FollowRows(const std::vector<int>& oldItems, const std::vector<int>& remap,
                            const std::vector<int>& newItems);

// Runs of consecutive rows (ascending) as [first, last] pairs: one change of a view each.
std::vector<std::pair<int, int>> RowRuns(const std::vector<int>& rows);
