// How the views follow a changed list: rows removed, inserted, moved, or shown afresh.
#include <gtest/gtest.h>

#include "core/base/row_diff.h"

namespace {

// One list change: remap gives each old position its new position, or -1 for a row that goes, and
// when remap is empty the rows are matched by their items, as the cases without it show. The three
// row lists are compared only when reset is false.
struct Case {
    const char* name;
    std::vector<int> oldItems, remap, newItems;
    bool reset;
    std::vector<int> removed, inserted, movedTo;
};

}  // namespace

// Duplicate keys are paired in order: in {6, 6, 3} to {6, 3, 6} the first 6 stays at row 0, 3 goes
// to row 1 and the second 6 to row 2, hence movedTo {0, 2, 1}.
TEST(RowDiff, FollowsItemsThroughTheirChanges) {
    const Case cases[] = {
        {"unchanged", {4, 7, 9}, {}, {4, 7, 9}, false, {}, {}, {}},
        {"rows deleted, later positions move down", {0, 1, 2, 3, 4}, {0, -1, 1, -1, 2}, {0, 1, 2}, false, {1, 3}, {}, {}},
        {"a program left the listing", {2, 5, 8}, {}, {2, 8}, false, {1}, {}, {}},
        {"rows added at the end and between", {1, 3}, {}, {0, 1, 2, 3, 4}, false, {}, {0, 2, 4}, {}},
        {"the same rows in another order", {0, 1, 2, 3}, {2, 0, 1, 3}, {0, 1, 2, 3}, false, {}, {}, {2, 0, 1, 3}},
        {"moved and one gone", {0, 1, 2}, {-1, 1, 0}, {0, 1}, false, {0}, {}, {1, 0}},
        {"a key listed twice keeps both rows", {6, 6, 3}, {}, {6, 3, 6}, false, {}, {}, {0, 2, 1}},
        {"reordered and grown: afresh", {0, 1}, {}, {1, 0, 2}, true, {}, {}, {}},
        {"everything new", {0, 1}, {-1, -1}, {5, 6}, false, {0, 1}, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowDiff diff = DiffRows(c.oldItems, c.remap, c.newItems);
        EXPECT_EQ(diff.reset, c.reset);
        if (c.reset) continue;
        EXPECT_EQ(diff.removedRows, c.removed);
        EXPECT_EQ(diff.insertedRows, c.inserted);
        EXPECT_EQ(diff.movedTo, c.movedTo);
    }
}

TEST(RowDiff, FollowRowsGivesEachOldRowItsNewRow) {
    EXPECT_EQ(FollowRows({0, 1, 2, 3}, {-1, 0, 1, 2}, {2, 0, 1}), (std::vector<int>{-1, 1, 2, 0}));
    EXPECT_EQ(FollowRows({6, 6, 3}, {}, {3, 6}), (std::vector<int>{1, -1, 0}));
}
