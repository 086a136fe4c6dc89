// The targets of the channel list's keyboard moves and what Move's row rule makes of them (a
// block goes by one place, by a page or to either end), and Paste: the marked rows land
// directly before the current row, as one step.
#include <gtest/gtest.h>

#include <vector>

#include "channel_test_data.h"
#include "core/document/edit_history.h"
#include "core/edits/channel_edit.h"
#include "core/edits/channel_key_moves.h"
#include "db_builder.h"

namespace {

using Rows = std::vector<int>;
using testdb::kTV;

// The rows in the new order, as letters: "abcdefghij" for ten rows untouched.
std::string Moved(int rowCount, const Rows& selected, int target) {
    std::string shown;
    for (int row : MovedRowOrder(rowCount, selected, target)) shown += char('a' + row);
    return shown;
}

TEST(KeyMoveTargetRow, EachKeyWithMovesRule) {
    const struct {
        KeyMove move;
        Rows selected;
        int target;
        const char* after;   // of ten rows, a page of 3
    } cases[] = {
        {KeyMove::Up, {3, 4}, 2, "abdecfghij"},
        {KeyMove::Down, {3, 4}, 5, "abcfdeghij"},
        {KeyMove::PageUp, {5}, 2, "abfcdeghij"},
        {KeyMove::PageUp, {1, 2}, 0, "bcadefghij"},      // less than a page left: to the top
        {KeyMove::PageDown, {2}, 5, "abdefcghij"},
        {KeyMove::PageDown, {7, 8}, 9, "abcdefgjhi"},
        {KeyMove::Top, {4, 7}, 0, "ehabcdfgij"},         // a scattered selection gathers
        {KeyMove::End, {2, 3}, 9, "abefghijcd"},
        // Nowhere to go: the block is at the end it is moved towards.
        {KeyMove::Up, {0, 1}, -1, nullptr},
        {KeyMove::PageUp, {0, 5}, -1, nullptr},
        {KeyMove::Top, {0}, -1, nullptr},
        {KeyMove::Down, {9}, -1, nullptr},
        {KeyMove::PageDown, {2, 9}, -1, nullptr},
        {KeyMove::End, {9}, -1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.move) << " from " << c.selected.front());
        const int target = KeyMoveTargetRow(c.move, c.selected, 10, 3);
        EXPECT_EQ(target, c.target);
        if (target >= 0) {
            EXPECT_EQ(Moved(10, c.selected, target), c.after);
        }
    }
    EXPECT_EQ(KeyMoveTargetRow(KeyMove::Down, {}, 10, 3), -1);
    EXPECT_EQ(KeyMoveTargetRow(KeyMove::PageDown, {0}, 10, 0), 1) << "a page is a row at least";
}

TEST(PastedRowOrder, MarkedRowsEndDirectlyBeforeTheCurrentRow) {
    const struct {
        Rows marked;
        int current;
        const char* after;
    } cases[] = {
        {{1, 2}, 6, "adefbcghij"},    // down: before g
        {{7, 8}, 2, "abhicdefgj"},    // up: before c
        {{1, 8}, 5, "acdebifghj"},    // from both sides: before f
        {{4}, 5, "abcdefghij"},       // already there
        {{4, 5}, 5, "abcdefghij"},    // the current row marked too: before the next one
        {{2, 5, 6}, 5, "abdecfghij"},
        {{3, 8, 9}, 8, "abcefghdij"},  // marked to the end: to the end
        {{3}, 0, "dabcefghij"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        std::string shown;
        for (int row : PastedRowOrder(10, c.marked, c.current)) shown += char('a' + row);
        EXPECT_EQ(shown, c.after);
    }
}

TEST(PasteChannels, OneMoveStepInEveryListingAndNoneWithoutAChange) {
    auto doc = testdb::ChannelDatabase();
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(PasteChannels(*doc, kTV, {ListKind::All, -1}, {0, 1}, 5)); });
    EXPECT_EQ(testdb::TableNames(*doc, kTV, ""), "CDEABFGHIJ");
    EXPECT_EQ(doc->History().UndoText(), kStepMoveChannel);

    // FAV1's TV listing H, B, E: the group's entries change places, no record moves.
    const std::string records(reinterpret_cast<const char*>(doc->astTVProgram), sizeof doc->astTVProgram);
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(PasteChannels(*doc, kTV, {ListKind::Favourite, 0}, {2}, 0)); });
    EXPECT_EQ(testdb::ListedNames(*doc, kTV, {ListKind::Favourite, 0}, ""), "EHB");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(doc->astTVProgram), sizeof doc->astTVProgram), records);

    const uint64_t generation = doc->History().Generation();
    EXPECT_FALSE(PasteChannels(*doc, kTV, {ListKind::All, -1}, {4}, 5)) << "already in place";
    EXPECT_FALSE(PasteChannels(*doc, kTV, {ListKind::All, -1}, {10}, 0)) << "no such row";
    EXPECT_EQ(doc->History().Generation(), generation);
}

}  // namespace
