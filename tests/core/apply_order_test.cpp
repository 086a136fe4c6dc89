/*
 * Tests ApplyOrder, which gives a rescanned document the order, favourite groups, group names and
 * locks of a reference list that MatchOrder has matched to it. The helpers read back a table's
 * favourite entries, masks and locks, and Apply builds the reference and the match in the order
 * ApplyOrder needs them. The cases cover the full sample data, each option alone, an empty
 * reference, a match made stale by added programs, a group that overflows its room, and a
 * generated 3000 TV and 1000 radio rescan. Most edits run inside ExpectUndoRedoExact.
 */
#include "core/exchange/apply_order.h"

#include <gtest/gtest.h>

#include <cstring>

#include "channel_test_data.h"
#include "db_builder.h"
#include "order_test_data.h"

namespace {

using testdb::FavKey;
using testdb::kRadio;
using testdb::kTV;

// The entries of one kind of a favourite list, in list order.
std::vector<uint32_t> Entries(const CTavrinoDoc& doc, int group, TableKind kind) {
    const FAV_LIST_STRUCT& list = doc.astFavList[group];
    std::vector<uint32_t> entries;
    const int count = IsRadio(kind) ? list.sRadioFav : list.sTVFav;
    // TV entries fill auiEntry from the front and radio entries from the back, so radio entry i
    // sits at kFavListCapacity - 1 - i.
    for (int i = 0; i < count; ++i) entries.push_back(list.auiEntry[IsRadio(kind) ? kFavListCapacity - 1 - i : i]);
    return entries;
}

std::vector<uint32_t> Masks(const CTavrinoDoc& doc, TableKind kind) {
    std::vector<uint32_t> masks;
    // There is one mask per program, in table order, so a position in the vector is a position in
    // the table.
    for (int i = 0; i < ProgramCount(doc, kind); ++i) masks.push_back(uiFavMask(ProgramTable(doc, kind)[i]));
    return masks;
}

std::vector<uint32_t> Locks(const CTavrinoDoc& doc, TableKind kind) {
    std::vector<uint32_t> locks;
    for (int i = 0; i < ProgramCount(doc, kind); ++i) locks.push_back(bLock(ProgramTable(doc, kind)[i]));
    return locks;
}

ApplyOrderResult Apply(CTavrinoDoc& scan, const CTavrinoDoc& reference, const ApplyOrderOptions& options = {}) {
    const OrderReference ref = ReferenceFromDatabase(reference);
    // The match is made on the scan as it is, just before the apply.
    return ApplyOrder(scan, ref, MatchOrder(scan, ref), options);
}

// The scan of order_test_data.h takes the order, groups, group names and locks of the list the
// user had; everything else of each record stays the scan's.
TEST(ApplyOrder, RescanComesBackInTheReferencesOrderWithItsGroups) {
    const auto reference = ordertest::ReferenceDatabase();
    auto scan = ordertest::ScanDatabase();
    // The record is copied while it is still at scan position 2, to compare it with the record
    // found at position 1 afterwards.
    PROGRAM_STRUCT zdf = scan->astTVProgram[2];
    testdb::ExpectUndoRedoExact(*scan, [&] { EXPECT_EQ(Apply(*scan, *reference).EntriesLeftOut(), 0); });

    EXPECT_EQ(testdb::TableNames(*scan, kTV, ","), "Das Erste,zdf ,ARTE,Sat 1,New Channel");
    // Bit g stands for group g. The first program's 0b101 puts it in FAV1 and FAV3, matching the
    // one key, FavKey(5, 10), that appears in both lists below.
    EXPECT_EQ(Masks(*scan, kTV), (std::vector<uint32_t>{0b101, 0b001, 0, 0b100, 0b001}));
    EXPECT_EQ(Locks(*scan, kTV), (std::vector<uint32_t>{1, 0, 0, 0, 0}));
    // The groups in the user's order, by the scan's keys; the user's own channel after them.
    EXPECT_EQ(Entries(*scan, 0, kTV), (std::vector<uint32_t>{FavKey(5, 21), FavKey(5, 10), FavKey(5, 99)}));
    EXPECT_EQ(Entries(*scan, 2, kTV), (std::vector<uint32_t>{FavKey(6, 40), FavKey(5, 10)}));
    EXPECT_EQ(Entries(*scan, 0, kRadio), (std::vector<uint32_t>{FavKey(5, 100)}));
    EXPECT_EQ(scan->astFavList[0].bFavChanged, 1);
    EXPECT_EQ(scan->astFavList[1].bFavChanged, 0) << "a group no matched program is in stays as it was";
    EXPECT_STREQ(scan->stBoxInfo.aucFavReName[0], "Public");
    EXPECT_STREQ(scan->stBoxInfo.aucFavReName[2], "Private");
    // Only the favourite bits changed in the record found by name.
    set_uiFavMask(zdf, 1u);
    // With the copy's mask set to 1, a byte-for-byte comparison shows every other field kept.
    EXPECT_EQ(std::memcmp(&scan->astTVProgram[1], &zdf, sizeof zdf), 0);
    EXPECT_EQ(scan->History().UndoText(), "Apply Order");
}

TEST(ApplyOrder, ChoicesTakeOnlyWhatTheyName) {
    const auto reference = ordertest::ReferenceDatabase();
    const auto untouched = ordertest::ScanDatabase();
    // Each case changes one option from its default and lists the TV names, masks, locks and FAV1
    // radio size that follow from it.
    const struct Case {
        const char* what;
        ApplyOrderOptions options;
        const char* tvNames;
        std::vector<uint32_t> tvMasks;
        std::vector<uint32_t> tvLocks;
        size_t fav1Radio;
    } cases[] = {
        {"names too", {.takeNames = true}, "Das Erste,ZDF,Arte,Sat 1,New Channel", {0b101, 1, 0, 0b100, 1},
         {1, 0, 0, 0, 0}, 1},
        {"no favourites", {.takeFavourites = false}, "Das Erste,zdf ,ARTE,Sat 1,New Channel", {0, 0, 0, 0, 1},
         {1, 0, 0, 0, 0}, 0},
        {"no locks", {.takeLocks = false}, "Das Erste,zdf ,ARTE,Sat 1,New Channel", {0b101, 1, 0, 0b100, 1},
         {0, 0, 0, 0, 0}, 1},
        {"TV only", {.radio = false}, "Das Erste,zdf ,ARTE,Sat 1,New Channel", {0b101, 1, 0, 0b100, 1},
         {1, 0, 0, 0, 0}, 0},
        {"radio only", {.tv = false}, "ARTE,New Channel,zdf ,Das Erste,Sat 1", {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto scan = ordertest::ScanDatabase();
        testdb::ExpectUndoRedoExact(*scan, [&] { Apply(*scan, *reference, c.options); });
        EXPECT_EQ(testdb::TableNames(*scan, kTV, ","), c.tvNames);
        EXPECT_EQ(Masks(*scan, kTV), c.tvMasks);
        EXPECT_EQ(Locks(*scan, kTV), c.tvLocks);
        EXPECT_EQ(Entries(*scan, 0, kRadio).size(), c.fav1Radio);
        // Without favourites, the lists and the group names must match a fresh scan byte for byte.
        if (!c.options.takeFavourites) {
            EXPECT_EQ(std::memcmp(scan->astFavList, untouched->astFavList, sizeof scan->astFavList), 0);
            EXPECT_EQ(std::memcmp(scan->stBoxInfo.aucFavReName, untouched->stBoxInfo.aucFavReName,
                                  sizeof scan->stBoxInfo.aucFavReName),
                      0);
        }
    }
}

TEST(ApplyOrder, EmptyReferenceChangesNothing) {
    auto scan = testdb::ChannelDatabase();
    const testdb::Snapshot before(*scan);
    const OrderReference empty;
    ApplyOrder(*scan, empty, MatchOrder(*scan, empty), {});
    EXPECT_TRUE(testdb::Snapshot(*scan) == before);
    // Nothing changed, yet the command still records a step.
    EXPECT_TRUE(scan->History().CanUndo()) << "the command was given: one step";
}

// A match the tables no longer fit (a program added since) is not applied to them.
TEST(ApplyOrder, MatchOfOtherTablesChangesNothing) {
    const auto reference = ordertest::ReferenceDatabase();
    auto scan = ordertest::ScanDatabase();
    const OrderReference ref = ReferenceFromDatabase(*reference);
    // The match is taken before the two programs are added, so it no longer fits the tables it is
    // applied to.
    const OrderMatch match = MatchOrder(*scan, ref);
    testdb::AddProgram(*scan, kTV, 5, 77, "Added");
    testdb::AddProgram(*scan, kRadio, 5, 78, "Added");
    const testdb::Snapshot before(*scan);
    ApplyOrder(*scan, ref, match, {});
    EXPECT_TRUE(testdb::Snapshot(*scan) == before);
}

// 350 matched members of FAV1 and 30 of the user's own, while FAV1 also lists 30 radio
// programs that are not applied: 10 of the user's TV members find no room.
TEST(ApplyOrder, GroupKeepsTo400EntriesAndCountsTheRest) {
    auto reference = testdb::NewDoc();
    auto scan = testdb::NewDoc();
    for (CTavrinoDoc* doc : {reference.get(), scan.get()}) {
        testdb::AddSatellite(*doc, "Astra", 192);
        testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    }
    for (int i = 0; i < 350; ++i) {
        // Only the reference's members carry mask 1 (FAV1). The scan's members start in no group.
        testdb::AddProgram(*reference, kTV, 1, uint16_t(i), "Member", 1u);
        testdb::AddProgram(*scan, kTV, 1, uint16_t(i), "Member");
    }
    for (int i = 0; i < 30; ++i) {
        testdb::AddProgram(*scan, kTV, 1, uint16_t(1000 + i), "Own", 1u);
        testdb::AddProgram(*scan, kRadio, 1, uint16_t(2000 + i), "Radio", 1u);
        // The scan's FAV1 also lists its 30 own TV programs and 30 radio programs.
        AddToFav(*scan, 0, int(FavKey(1, uint16_t(1000 + i))), kTV);
        AddToFav(*scan, 0, int(FavKey(1, uint16_t(2000 + i))), kRadio);
    }
    // This puts the reference's 350 masked members into its FAV1 list.
    RebuildFavLists(*reference);
    const std::vector<uint32_t> radioBefore = Entries(*scan, 0, kRadio);
    ApplyOrderResult result;
    // With radio off, the 30 radio entries stay and use room. That leaves 400 - 30 = 370 places
    // for 350 matched plus 30 own TV members, so 10 are left out.
    testdb::ExpectUndoRedoExact(*scan, [&] { result = Apply(*scan, *reference, {.radio = false}); });

    EXPECT_EQ(result.entriesLeftOut[0], 10);
    EXPECT_EQ(result.EntriesLeftOut(), 10);
    const std::vector<uint32_t> tv = Entries(*scan, 0, kTV);
    ASSERT_EQ(tv.size(), 370u);
    EXPECT_EQ(tv[349], FavKey(1, 349));
    // Entries 350 to 369 are own keys 1000 to 1019, the first 20 of the 30.
    EXPECT_EQ(tv[369], FavKey(1, 1019)) << "the user's members in their order, as far as they fit";
    EXPECT_EQ(Entries(*scan, 0, kRadio), radioBefore);
    // Table position 379 is the last own program (key 1029). It has no entry but keeps its mask.
    EXPECT_EQ(uiFavMask(scan->astTVProgram[379]), 1u) << "a member without room keeps its bit";
}

// A full rescan, reordered, renamed in places and thinned by 10 %, comes back into the order of
// its reference, with its groups in the reference's order and its locks.
TEST(ApplyOrder, GeneratedRescanComesBackWhole) {
    ordertest::GeneratedPair pair = ordertest::GenerateRescan(3000, 1000);
    CTavrinoDoc& scan = *pair.scan;
    const OrderReference reference = ReferenceFromDatabase(*pair.reference);
    const OrderMatch match = MatchOrder(scan, reference);
    for (TableKind kind : {kTV, kRadio}) {
        const int count = IsRadio(kind) ? 1000 : 3000;
        // For 3000 TV programs: 3016 / 17 = 177, less 3050 / 170 = 17, gives 160. For 1000 radio
        // programs: 59 - 6 = 53.
        const int renumbered = (count + 16) / 17 - (count + 50) / 170;   // every 17th, less the thinned
        EXPECT_EQ(match.kinds[size_t(kind)].byName, renumbered);
        EXPECT_EQ(match.kinds[size_t(kind)].unmatched, 0);
    }
    testdb::ExpectUndoRedoExact(scan, [&] { ApplyOrder(scan, reference, match, {.takeNames = true}); });

    for (TableKind kind : {kTV, kRadio}) {
        SCOPED_TRACE(IsRadio(kind) ? "radio" : "TV");
        const PROGRAM_STRUCT* table = ProgramTable(scan, kind);
        const PROGRAM_STRUCT* original = ProgramTable(*pair.reference, kind);
        const std::vector<int>& survivors = pair.survivors[TableIndex(kind)];
        ASSERT_EQ(ProgramCount(scan, kind), int(survivors.size()));
        // Maps each reference position to the scan's key for the surviving program. A thinned-out
        // position keeps 0.
        std::vector<uint32_t> scanKeyOf(size_t(ProgramCount(*pair.reference, kind)), 0);
        for (size_t j = 0; j < survivors.size(); ++j) {
            const int origin = ordertest::OriginOf(table[j]);
            ASSERT_EQ(origin, survivors[j]) << "position " << j;
            EXPECT_STREQ(table[j].acName, original[origin].acName);
            EXPECT_EQ(uiFavMask(table[j]), uiFavMask(original[origin]));
            EXPECT_EQ(bLock(table[j]), bLock(original[origin]));
            scanKeyOf[size_t(origin)] = programKey(table[j]);
        }
        for (int g = 0; g < kFavGroupCount; ++g) {
            std::vector<uint32_t> expected;
            for (uint32_t key : Entries(*pair.reference, g, kind)) {
                // Origins with origin % 10 == 9 (9, 19, 29 and so on) are the ones thinned out of
                // the scan, so the expected lists skip them.
                const int origin = int(key & 0xFFFF) - 1;   // service id = origin + 1
                if (origin % 10 != 9) expected.push_back(scanKeyOf[size_t(origin)]);
            }
            EXPECT_EQ(Entries(scan, g, kind), expected) << "FAV" << g + 1;
        }
    }
}

}  // namespace
