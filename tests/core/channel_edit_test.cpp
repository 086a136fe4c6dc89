// The channel commands on the tables: the move rule, what a move reorders in each listing,
// add, edit, delete and the drop on a favourite group with their favourite bookkeeping, and
// Undo and Redo of each of them byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "channel_test_data.h"
#include "core/document/edit_transaction.h"
#include "core/edits/channel_edit.h"
#include "core/listing/channel_listing.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;
using Rows = std::vector<int>;

// The listing that shows every program of a table; each test here passes -1 as its index.
constexpr ChannelListing kAll{ListKind::All, -1};
// Bit g of a program's favourite mask marks membership of group g. The checks of uiFavMask >>
// group below read it that way, so kFav1 is group 0 (FAV1) and kFav2 is group 1 (FAV2).
constexpr uint32_t kFav1 = 1u << 0;
constexpr uint32_t kFav2 = 1u << 1;

using testdb::ChannelDatabase;
using testdb::ListedNames;
using testdb::TableNames;
// key(transponder id, service id) builds a favourite entry. Editing program B's service id to 42
// turns key(20, 2) into key(20, 42), and moving it to transponder 10 gives key(10, 2).
constexpr auto key = testdb::FavKey;
// Entries(doc, group, kind) gives that group's entries for the TV or the radio table, in list
// order.
constexpr auto Entries = testdb::FavEntries;

// Move Channel one row at a time: a row above the target moves down to it, a row below it
// moves up to the place after the rows moved so far. The editor's rule compares each row with
// the target the user gave; comparing with the advanced target (`advancedTarget`) instead
// skips a row that already stands at the next place and so swaps the rows after it.
Rows RowByRowMove(int rowCount, const Rows& selected, int target, bool advancedTarget = false) {
    // items[i] ends as the original row now standing at place i, which is the same form
    // MovedRowOrder returns.
    Rows items(static_cast<size_t>(rowCount));
    std::iota(items.begin(), items.end(), 0);
    const auto move = [&](int s, int to) {
        const int item = items[size_t(s)];
        items.erase(items.begin() + s);
        items.insert(items.begin() + to, item);
    };
    // t is the place where the next row from below the target goes. shift counts the rows above
    // the target moved so far; each one taken out before a later selected row pulls that row up by
    // one.
    int t = target, shift = 0;
    bool afterDown = false;
    for (int row : selected) {
        // For selection {0, 2, 3, 4} and target 1, row 0 moves down and t becomes 2. Row 2 stays
        // at place 2 and t becomes 3. With the advanced target, row 3 now equals t and is skipped,
        // so row 4 lands at place 3 and rows 4 and 5 (counted from 1) change places.
        const int compared = advancedTarget ? t : target;
        if (row == compared) continue;
        if (row < compared) {
            // Selected rows come in ascending order, so row + shift is where the row stands after
            // the earlier moves down. For {2, 3, 4} to 8 this gives 2 each time, and every row is
            // moved from place 2 to place 8.
            move(std::max(row + shift, 0), t);
            --shift;
            afterDown = true;
        } else {
            // Rows from below go after the rows that moved down to the target, so the first one
            // after a move down takes t + 1. For {1, 5, 9} to 5, row 1 lands at place 5, row 5 is
            // skipped, and row 9 goes to place 6, giving 0 2 3 4 5 1 9 6 7 8.
            if (afterDown) {
                afterDown = false;
                ++t;
            }
            move(row, t);
            ++t;
        }
    }
    return items;
}

// ---- the move rule ------------------------------------------------------------------------

TEST(MovedRowOrder, CasesOfTheMoveRule) {
    // Selections and targets are zero-based rows, while the descriptions count rows from 1, so
    // "rows 3-5" is {2, 3, 4}.
    const struct {
        const char* what;
        Rows selected;
        int target;
        Rows order;
    } cases[] = {
        {"rows 3-5 to row 1", {2, 3, 4}, 0, {2, 3, 4, 0, 1, 5, 6, 7, 8, 9}},
        {"rows 3-5 to row 9 end at rows 7-9", {2, 3, 4}, 8, {0, 1, 5, 6, 7, 8, 2, 3, 4, 9}},
        {"rows 3 and 4 to row 3 change places", {2, 3}, 2, {0, 1, 3, 2, 4, 5, 6, 7, 8, 9}},
        {"one row onto itself", {4}, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"rows from both sides, the target among them", {1, 5, 9}, 5, {0, 2, 3, 4, 5, 1, 9, 6, 7, 8}},
        {"to the last row", {0}, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
        {"rows 1, 3, 4, 5 to row 2 keep their order", {0, 2, 3, 4}, 1, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MovedRowOrder(10, c.selected, c.target), c.order) << c.what;
        EXPECT_EQ(RowByRowMove(10, c.selected, c.target), c.order) << c.what << " (the rule one row at a time)";
    }
    // Comparing with the advanced target would swap rows 4 and 5 here.
    EXPECT_EQ(RowByRowMove(10, {0, 2, 3, 4}, 1, true), (Rows{1, 0, 2, 4, 3, 5, 6, 7, 8, 9}));
}

// Each mask from 1 to 127 is one non-empty selection of the 7 rows, listed in ascending order.
// With 7 targets each, this gives 889 comparisons against the row-by-row rule.
TEST(MovedRowOrder, EqualsTheRowByRowRuleForEverySelectionAndTarget) {
    constexpr int kRows = 7;
    for (int mask = 1; mask < 1 << kRows; ++mask) {
        Rows selected;
        for (int row = 0; row < kRows; ++row)
            if (mask >> row & 1) selected.push_back(row);
        for (int target = 0; target < kRows; ++target)
            ASSERT_EQ(MovedRowOrder(kRows, selected, target), RowByRowMove(kRows, selected, target))
                << "selection " << mask << ", target " << target;
    }
}

// ---- what a move reorders -----------------------------------------------------------------

TEST(MoveChannels, ReordersWhatEachListingShows) {
    // listedAfter is the listing's names after the move and tableAfter is the whole table's. In a
    // satellite or transponder listing, the moved order is written back into the table places
    // those programs already held. For example, H J B D F fill places 1, 3, 5, 7 and 9 of the
    // table. A favourite listing reorders the group's entries and leaves the table as it was.
    const struct {
        const char* what;
        TableKind kind;
        ChannelListing listing;
        Rows selected;
        int target;
        std::string listedAfter;
        std::string tableAfter;
        std::vector<uint32_t> tvEntries, radioEntries;
    } cases[] = {
        {"all programs", kTV, kAll, {2, 3, 4}, 0, "C D E A B F G H I J", "C D E A B F G H I J",
         {key(20, 8), key(20, 2), key(10, 5)}, {key(10, 52), key(10, 50)}},
        {"one satellite: only its programs' positions", kTV, {ListKind::Satellite, 1}, {3, 4}, 0, "H J B D F",
         "A H C J E B G D I F", {key(20, 8), key(20, 2), key(10, 5)}, {key(10, 52), key(10, 50)}},
        {"one transponder", kTV, {ListKind::Transponder, 10}, {0}, 4, "C E G I A", "C B E D G F I H A J",
         {key(20, 8), key(20, 2), key(10, 5)}, {key(10, 52), key(10, 50)}},
        {"TV favourites: the group's entries, no record", kTV, {ListKind::Favourite, 0}, {2}, 0, "E H B",
         "A B C D E F G H I J", {key(10, 5), key(20, 8), key(20, 2)}, {key(10, 52), key(10, 50)}},
        {"radio favourites: the group's radio entries", kRadio, {ListKind::Favourite, 0}, {1}, 0, "R0 R2",
         "R0 R1 R2", {key(20, 8), key(20, 2), key(10, 5)}, {key(10, 50), key(10, 52)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ChannelDatabase();
        // The move runs inside the helper that checks Undo and Redo, and the checks below read the
        // document once the helper returns.
        testdb::ExpectUndoRedoExact(*doc,
                                    [&] { EXPECT_TRUE(MoveChannels(*doc, c.kind, c.listing, c.selected, c.target)); });
        EXPECT_EQ(ListedNames(*doc, c.kind, c.listing), c.listedAfter);
        EXPECT_EQ(TableNames(*doc, c.kind), c.tableAfter);
        EXPECT_EQ(Entries(*doc, 0, kTV), c.tvEntries);
        EXPECT_EQ(Entries(*doc, 0, kRadio), c.radioEntries);
        // bFavChanged stays 0 even in the favourite cases, where the entry order does change.
        EXPECT_EQ(doc->astFavList[0].bFavChanged, 0) << "a reorder is no change of membership";
    }
}

// The TV table has 10 rows, so -1, 10 and 11 lie outside it. Favourite group 0 lists three
// programs, so target 3 lies outside that listing. A refused move must leave no history step and
// no modified flag.
TEST(MoveChannels, ATargetOutsideTheRowsMovesNothing) {
    auto doc = ChannelDatabase();
    const testdb::Snapshot before(*doc);
    for (int target : {-1, 10, 11}) {
        EXPECT_FALSE(MoveChannels(*doc, kTV, kAll, {0}, target)) << target;
        EXPECT_FALSE(MoveChannels(*doc, kTV, {ListKind::Favourite, 0}, {0}, 3)) << "three rows";
    }
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
    EXPECT_EQ(doc->History().StepCount(), 0u);
    EXPECT_FALSE(doc->IsModified());
}

// Unlike the refusals above, an in-range target equal to the row leaves the order as it was but
// still records a step and marks the document modified.
TEST(MoveChannels, ARowOntoItselfIsStillAStep) {
    auto doc = ChannelDatabase();
    EXPECT_TRUE(MoveChannels(*doc, kTV, kAll, {3}, 3));
    EXPECT_EQ(TableNames(*doc, kTV), "A B C D E F G H I J");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->History().UndoText(), "Move Channel");
}

// ---- add ----------------------------------------------------------------------------------

TEST(AddChannel, TheVideoPidChoosesTheTableAndTickedGroupsListTheProgram) {
    // kNoPid as the video PID puts the program in the radio table whatever table the record was
    // made for. The ticked group gets the program's key among the entries of the table it went to.
    // ChannelDatabase starts with 10 TV and 3 radio programs.
    const struct {
        const char* what;
        int16_t videoPid;
        uint32_t favMask;
        TableKind kind;
        std::vector<uint32_t> fav2TV, fav2Radio;
    } cases[] = {
        {"TV program", 600, 0, kTV, {}, {}},
        {"no video: radio, whatever the list shows", kNoPid, 0, kRadio, {}, {}},
        {"TV program ticked into FAV2", 600, kFav2, kTV, {key(20, 77)}, {}},
        {"radio program ticked into FAV2", kNoPid, kFav2, kRadio, {}, {key(20, 77)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ChannelDatabase();
        // The record starts on transponder 20, and the case then sets service id 77, so the
        // expected group entry is key(20, 77).
        PROGRAM_STRUCT program = NewChannelRecord(kTV, 20);
        program.usServiceId = 77;
        program.sVideoPid = c.videoPid;
        std::strcpy(program.acName, "New");
        set_uiFavMask(program, c.favMask);
        ChannelEditResult result;
        testdb::ExpectUndoRedoExact(*doc, [&] { result = AddChannel(*doc, program); });
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.index, ProgramCount(*doc, c.kind) - 1);
        // The record is stored byte for byte as given, at the end of the table it was sent to.
        EXPECT_TRUE(std::memcmp(&ProgramTable(*doc, c.kind)[result.index], &program, sizeof program) == 0);
        EXPECT_EQ(ProgramCount(*doc, kTV), IsRadio(c.kind) ? 10 : 11);
        EXPECT_EQ(ProgramCount(*doc, kRadio), IsRadio(c.kind) ? 4 : 3);
        EXPECT_EQ(Entries(*doc, 1, kTV), c.fav2TV);
        EXPECT_EQ(Entries(*doc, 1, kRadio), c.fav2Radio);
        EXPECT_TRUE(result.failures.empty());
    }
}

TEST(AddChannel, NewRecordAndTheLimitOfBothTables) {
    // The PIDs the channel dialog checks (1 to 8191) hold what it takes.
    const PROGRAM_STRUCT tv = NewChannelRecord(kTV, -1);
    // A transponder argument of -1 leaves usTPId at 0. A TV record gets video PID 1 and a radio
    // record 8191.
    EXPECT_EQ(tv.uiMagic, 0x5555u);
    EXPECT_EQ(tv.usTPId, 0);
    EXPECT_EQ(tv.sVideoPid, 1);
    EXPECT_EQ(tv.sPcrPid, 1);
    EXPECT_EQ(tv.sPmtPid, 1);
    EXPECT_EQ(tv.sTxtPid, 8191);
    const PROGRAM_STRUCT radio = NewChannelRecord(kRadio, 20);
    EXPECT_EQ(radio.usTPId, 20);
    EXPECT_EQ(radio.sVideoPid, 8191);
    PROGRAM_STRUCT rest = radio;
    rest.uiMagic = 0, rest.usTPId = 0, rest.sVideoPid = 0, rest.sTxtPid = 0, rest.sPcrPid = 0, rest.sPmtPid = 0;
    // With the checked fields cleared, every remaining byte of the record must be zero.
    EXPECT_EQ(std::count(reinterpret_cast<char*>(&rest), reinterpret_cast<char*>(&rest + 1), 0), int(sizeof rest));

    auto doc = ChannelDatabase();
    // The TV count is set so that both tables together hold one program less than kMaxPrograms.
    // The next add therefore lands at index kMaxPrograms - 1 - 3, after the 3 radio programs are
    // taken away.
    doc->stSdxHeader.sTVNumber = int16_t(kMaxPrograms - 1 - doc->stSdxHeader.sRadioNumber);
    EXPECT_FALSE(ChannelTablesFull(*doc)) << "19,999 programs";
    EXPECT_EQ(AddChannel(*doc, tv).index, kMaxPrograms - 1 - 3);
    EXPECT_TRUE(ChannelTablesFull(*doc)) << "20,000 programs";
    const testdb::Snapshot full(*doc);
    // Once both tables are full, the add returns index -1, changes no byte and records no step;
    // the single step is the first add.
    EXPECT_EQ(AddChannel(*doc, radio).index, -1);
    EXPECT_TRUE(testdb::Snapshot(*doc) == full);
    EXPECT_EQ(doc->History().StepCount(), 1u);
}

// ---- edit ---------------------------------------------------------------------------------

// Fills group `g`'s list to 400 entries of keys no program has.
void FillGroup(CTavrinoDoc& doc, int g) {
    // TV entries fill the list from the front, and sRadioFav slots stay for the radio entries. The
    // filler uses transponder 900, which no program has. This takes the TV count up to
    // kFavListCapacity - sRadioFav.
    FAV_LIST_STRUCT& list = doc.astFavList[g];
    const int tv = list.sTVFav;
    for (int e = tv; e < kFavListCapacity - list.sRadioFav; ++e) list.auiEntry[e] = key(900, uint16_t(e));
    list.sTVFav = int16_t(kFavListCapacity - list.sRadioFav);
}

// fav1 and fav2 are group 0's and group 1's TV entries after the edit. A failure {0, -2} is group
// 0 with code -2, the full-group text below.
TEST(EditChannel, FavouriteListsFollowTheTickedGroups) {
    const struct {
        const char* what;
        int program;                            // TV program edited
        std::function<void(PROGRAM_STRUCT&)> edit;
        std::function<void(CTavrinoDoc&)> prepare;
        std::vector<uint32_t> fav1, fav2;       // TV entries afterwards
        std::vector<FavouriteFailure> failures;
    } cases[] = {
        {"tick FAV2: the key is appended", 2, [](PROGRAM_STRUCT& p) { set_uiFavMask(p, kFav2); }, nullptr,
         {key(20, 8), key(20, 2), key(10, 5)}, {key(10, 3)}, {}},
        {"untick FAV1: the key goes, the others keep their order", 1, [](PROGRAM_STRUCT& p) { set_uiFavMask(p, 0); },
         nullptr, {key(20, 8), key(10, 5)}, {}, {}},
        {"a name only: no list is touched", 4, [](PROGRAM_STRUCT& p) { std::strcpy(p.acName, "Echo"); }, nullptr,
         {key(20, 8), key(20, 2), key(10, 5)}, {}, {}},
        {"a full group refuses; the bit stays set", 2, [](PROGRAM_STRUCT& p) { set_uiFavMask(p, kFav1); },
         [](CTavrinoDoc& doc) { FillGroup(doc, 0); }, {}, {}, {{0, -2}}},
        {"a new service id keeps the program's place in its group", 1, [](PROGRAM_STRUCT& p) { p.usServiceId = 42; },
         nullptr, {key(20, 8), key(20, 42), key(10, 5)}, {}, {}},
        {"a new transponder and FAV1 unticked: the old key goes", 1,
         [](PROGRAM_STRUCT& p) {
             p.usTPId = 10;
             set_uiFavMask(p, kFav2);
         },
         nullptr, {key(20, 8), key(10, 5)}, {key(10, 2)}, {}},
        {"a new key while another program keeps the old one listed", 1, [](PROGRAM_STRUCT& p) { p.usServiceId = 42; },
         [](CTavrinoDoc& doc) { testdb::AddProgram(doc, kTV, 20, 2, "B twin", kFav1); },
         {key(20, 8), key(20, 2), key(10, 5), key(20, 42)}, {}, {}},
    };
    // Without the twin, a changed key replaces the old one at its place in the group. With another
    // FAV1 program still holding key(20, 2), the old key stays and the new key is appended.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ChannelDatabase();
        if (c.prepare) c.prepare(*doc);
        // The history is reset after the preparation, so the Undo and Redo check starts from the
        // prepared document.
        doc->History().Reset(true);
        PROGRAM_STRUCT edited = doc->astTVProgram[c.program];
        c.edit(edited);
        ChannelEditResult result;
        testdb::ExpectUndoRedoExact(*doc, [&] { result = EditChannel(*doc, kTV, c.program, edited); });
        // The record is stored as edited even when a full group refused the key, so the FAV1 bit
        // stays set without an entry.
        EXPECT_TRUE(std::memcmp(&doc->astTVProgram[c.program], &edited, sizeof edited) == 0) << "stored as edited";
        // A filled group holds the filler keys, so its TV entries are not compared.
        if (c.failures.empty()) {
            EXPECT_EQ(Entries(*doc, 0, kTV), c.fav1);
        }
        EXPECT_EQ(Entries(*doc, 1, kTV), c.fav2);
        EXPECT_EQ(result.failures, c.failures);
        EXPECT_EQ(Entries(*doc, 0, kRadio), (std::vector<uint32_t>{key(10, 52), key(10, 50)})) << "radio untouched";
    }
}

TEST(EditChannel, TheFailureTexts) {
    EXPECT_EQ(FavouriteFailureText(-2), "Favor are full, can not store more favor");
    EXPECT_EQ(FavouriteFailureText(-1), "Add channel to favor fail! error: -1");
}

// ---- delete -------------------------------------------------------------------------------

TEST(DeleteChannels, RemovesExactlyTheGivenProgramsAndTheirFavouriteKeys) {
    const struct {
        const char* what;
        TableKind kind;
        Rows programs;
        std::function<void(CTavrinoDoc&)> prepare;
        std::string tableAfter;
        std::vector<uint32_t> fav1;
    } cases[] = {
        {"rows 2, 5 and 9 of all", kTV, {1, 4, 8}, nullptr, "A C D F G H J", {key(20, 8)}},
        {"rows of a favourite listing, not in table order", kTV, {7, 4}, nullptr, "A B C D F G I J", {key(20, 2)}},
        {"a program listed twice counts once", kTV, {7, 7, 1}, nullptr, "A C D E F G I J", {key(10, 5)}},
        {"a key another program keeps stays listed", kTV, {1}, [](CTavrinoDoc& doc) {
             testdb::AddProgram(doc, kTV, 20, 2, "B twin", kFav1);
         }, "A C D E F G H I J B twin", {key(20, 8), key(20, 2), key(10, 5)}},
        {"radio programs: the radio entries", kRadio, {2}, nullptr, "R0 R1", {key(10, 50)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ChannelDatabase();
        if (c.prepare) c.prepare(*doc);
        doc->History().Reset(true);
        testdb::ExpectUndoRedoExact(*doc, [&] { DeleteChannels(*doc, c.kind, c.programs); });
        EXPECT_EQ(TableNames(*doc, c.kind), c.tableAfter);
        EXPECT_EQ(Entries(*doc, 0, c.kind), c.fav1);
        // The table of the other kind keeps all its programs.
        EXPECT_EQ(TableNames(*doc, c.kind == kTV ? kRadio : kTV), IsRadio(c.kind) ? "A B C D E F G H I J" : "R0 R1 R2");
    }
}

TEST(DeleteChannels, EverySelectedProgramOfAFullTable) {
    auto doc = testdb::NewDoc();
    // Names alternate by index, so deleting every even index must leave only "odd" rows, in their
    // old order.
    for (int i = 0; i < kProgramCapacity; ++i) testdb::AddProgram(*doc, kTV, 10, uint16_t(i), i % 2 ? "odd" : "even");
    doc->History().Reset(true);
    Rows even;
    for (int i = 0; i < kProgramCapacity; i += 2) even.push_back(i);   // 10,000 rows
    testdb::ExpectUndoRedoExact(*doc, [&] { DeleteChannels(*doc, kTV, even); });
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, kProgramCapacity / 2);
    for (int i = 0; i < doc->stSdxHeader.sTVNumber; ++i) ASSERT_STREQ(doc->astTVProgram[i].acName, "odd") << i;
}

// ---- drop on a favourite group ------------------------------------------------------------

TEST(AddChannelsToFavourite, SetsTheBitAndAppendsTheKeysOfTheNewMembers) {
    // Entries for new members are appended in the order the programs are given. For {0, 5, 2} this
    // is key(10, 1), key(20, 6), key(10, 3), not table order. Programs that are already members
    // add no entry.
    const struct {
        const char* what;
        int group;
        TableKind kind;
        Rows programs;
        bool fullGroup;
        std::vector<uint32_t> entries;
        size_t failures;
    } cases[] = {
        {"three TV programs into FAV2", 1, kTV, {0, 5, 2}, false, {key(10, 1), key(20, 6), key(10, 3)}, 0},
        {"members already in FAV1 are skipped", 0, kTV, {1, 2, 4}, false,
         {key(20, 8), key(20, 2), key(10, 5), key(10, 3)}, 0},
        {"radio programs: the radio entries only", 1, kRadio, {1}, false, {key(20, 51)}, 0},
        {"a full group refuses each; the bits stay set", 1, kTV, {0, 2}, true, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ChannelDatabase();
        // With the group filled, each program still gets its bit but each key is refused, giving
        // one failure per program.
        if (c.fullGroup) FillGroup(*doc, c.group);
        doc->History().Reset(true);
        std::vector<FavouriteFailure> failures;
        testdb::ExpectUndoRedoExact(*doc,
                                    [&] { failures = AddChannelsToFavourite(*doc, c.group, c.kind, c.programs); });
        for (int p : c.programs) EXPECT_TRUE(uiFavMask(ProgramTable(*doc, c.kind)[p]) >> c.group & 1u) << p;
        if (!c.fullGroup) {
            EXPECT_EQ(Entries(*doc, c.group, c.kind), c.entries);
        }
        EXPECT_EQ(failures.size(), c.failures);
        // A radio program's key goes only to the group's radio entries.
        if (c.kind == kRadio) {
            EXPECT_TRUE(Entries(*doc, c.group, kTV).empty()) << "no TV entry for a radio program";
        }
    }
}

TEST(AddChannelsToFavourite, MoreThanFourThousandPrograms) {
    auto doc = testdb::NewDoc();
    for (int i = 0; i < 5000; ++i) testdb::AddProgram(*doc, kTV, 10, uint16_t(i), "P");
    Rows all(5000);
    std::iota(all.begin(), all.end(), 0);
    // Every program gets bit 3, but the list stops at kFavListCapacity entries and each program
    // beyond that is one failure.
    const std::vector<FavouriteFailure> failures = AddChannelsToFavourite(*doc, 3, kTV, all);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(uiFavMask(doc->astTVProgram[i]), 1u << 3) << i;
    EXPECT_EQ(doc->astFavList[3].sTVFav, kFavListCapacity) << "the list takes what it can hold";
    EXPECT_EQ(failures.size(), size_t(5000 - kFavListCapacity));
}

TEST(RemoveChannelsFromFavourite, ClearsTheBitAndDropsKeysNoMemberHoldsAnyMore) {
    const struct {
        const char* what;
        TableKind kind;
        Rows programs;
        bool twinOfB;   // another TV program with B's key in FAV1
        std::vector<uint32_t> tvEntries, radioEntries;
    } cases[] = {
        {"B and E leave FAV1", kTV, {1, 4}, false, {key(20, 8)}, {key(10, 52), key(10, 50)}},
        {"non-members are left alone", kTV, {0, 2}, false, {key(20, 8), key(20, 2), key(10, 5)},
         {key(10, 52), key(10, 50)}},
        {"a key another member holds stays", kTV, {1}, true, {key(20, 8), key(20, 2), key(10, 5)},
         {key(10, 52), key(10, 50)}},
        {"radio: the radio entries only", kRadio, {2}, false, {key(20, 8), key(20, 2), key(10, 5)}, {key(10, 50)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = ChannelDatabase();
        // B2 shares B's key(20, 2) and stays in FAV1, so that key outlives B's removal.
        if (c.twinOfB) testdb::AddProgram(*doc, kTV, 20, 2, "B2", kFav1);
        doc->History().Reset(true);
        testdb::ExpectUndoRedoExact(*doc, [&] { RemoveChannelsFromFavourite(*doc, 0, c.kind, c.programs); });
        // Programs that were never members (A and C in the second case) end without the bit and
        // change no entry.
        for (int p : c.programs) EXPECT_FALSE(uiFavMask(ProgramTable(*doc, c.kind)[p]) & kFav1) << p;
        EXPECT_EQ(Entries(*doc, 0, kTV), c.tvEntries);
        EXPECT_EQ(Entries(*doc, 0, kRadio), c.radioEntries);
        EXPECT_EQ(doc->History().UndoText(), kStepRemoveFromFavGroup);
    }
}

// ---- rename -------------------------------------------------------------------------------

TEST(RenameChannel, ChangesTheNameFieldAndItsLengthOnly) {
    auto doc = ChannelDatabase();
    PROGRAM_STRUCT& stored = doc->astTVProgram[3];
    // The name field carries bytes after the NUL with a stored length of 1. The field is left out
    // of the byte comparison, so only the name as a C string, its terminator and the length are
    // checked.
    std::memcpy(stored.acName, "D\0old-tail", 11);   // bytes after the NUL, as some files have them
    stored.ucNameLen = 1;
    // The 0xA5 pattern in aucKept24 makes any write to those bytes show up in the comparison
    // below.
    std::memset(stored.aucKept24, 0xA5, sizeof stored.aucKept24);
    doc->History().Reset(true);
    const PROGRAM_STRUCT before = stored;
    const std::string newName(27, 'N');   // the longest a name may be
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(RenameChannel(*doc, kTV, 3, newName)); });
    const PROGRAM_STRUCT& after = doc->astTVProgram[3];
    EXPECT_EQ(std::string(after.acName), newName);
    // The name field ends at auiAudio. A 27-character name fills it up to byte 27, which holds the
    // NUL, so a 28-character name has no room and is refused below.
    EXPECT_EQ(after.acName[27], 0);
    EXPECT_EQ(after.ucNameLen, 27);
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&after);
    for (size_t i = 0; i < sizeof(PROGRAM_STRUCT); ++i) {
        // Every byte outside ucNameLen and the name field must be as before.
        if (i == offsetof(PROGRAM_STRUCT, ucNameLen)) continue;
        if (i >= offsetof(PROGRAM_STRUCT, acName) && i < offsetof(PROGRAM_STRUCT, auiAudio)) continue;
        EXPECT_EQ(a[i], b[i]) << "byte " << i;
    }
    EXPECT_EQ(doc->History().UndoText(), kStepRenameChannel);

    const uint32_t tables = testdb::TablesChecksum(*doc);
    // The TV table has rows 0 to 9, so row 10 and row -1 are refused. None of the refusals changes
    // the tables or adds a step, so the last step is still the rename.
    EXPECT_FALSE(RenameChannel(*doc, kTV, 3, std::string(28, 'X'))) << "no room for the NUL";
    EXPECT_FALSE(RenameChannel(*doc, kTV, 10, "X"));
    EXPECT_FALSE(RenameChannel(*doc, kRadio, -1, "X"));
    EXPECT_EQ(testdb::TablesChecksum(*doc), tables);
    EXPECT_EQ(doc->History().UndoText(), kStepRenameChannel) << "no step for a refusal";
}

}  // namespace
