// The shared table operations: removing programs and transponders, and the favourite lists
// (TV entries from the front of auiEntry, radio entries from the back, 400 together).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// The group used by most tests here; its bit is 1u << 3.
constexpr int kGroup = 3;

// Builds a favourite key with the service id in the low 16 bits and the transponder id in the high
// 16 bits: key(1, 10) = 1 + 10 × 65536 = 655361.
int key(uint16_t sid, uint16_t tpId) { return int(uint32_t(sid) | uint32_t(tpId) << 16); }

std::vector<std::string> names(const PROGRAM_STRUCT* table, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.emplace_back(table[i].acName);
    return out;
}

// The entries of one kind of a list, in list order.
std::vector<uint32_t> entries(const CTavrinoDoc& doc, int group, TableKind kind) {
    const FAV_LIST_STRUCT& list = doc.astFavList[group];
    std::vector<uint32_t> out;
    const int count = IsRadio(kind) ? list.sRadioFav : list.sTVFav;
    // The i-th radio entry sits at 399 - i, so radio entries read from the back of the array
    // toward the front.
    for (int i = 0; i < count; ++i) out.push_back(list.auiEntry[IsRadio(kind) ? 399 - i : i]);
    return out;
}

// Fills a list by hand, as a file would hold it.
void setEntries(CTavrinoDoc& doc, int group, const std::vector<uint32_t>& tv, const std::vector<uint32_t>& radio) {
    FAV_LIST_STRUCT& list = doc.astFavList[group];
    // Every place is emptied first, so the places between the TV run and the radio run hold the
    // empty marker.
    std::fill(std::begin(list.auiEntry), std::end(list.auiEntry), kEmptyFavEntry);
    for (size_t i = 0; i < tv.size(); ++i) list.auiEntry[i] = tv[i];
    for (size_t i = 0; i < radio.size(); ++i) list.auiEntry[399 - i] = radio[i];
    list.sTVFav = int16_t(tv.size());
    list.sRadioFav = int16_t(radio.size());
    // bFavChanged is cleared so that each test can see whether the call under test set it.
    list.bFavChanged = 0;
}

// ------------------------------------------------------------------------------------------
// DeleteProgramsOfTP and DeleteTransponder
// ------------------------------------------------------------------------------------------

class TableOperations : public testing::Test {
protected:
    // One satellite with transponders 10, 20 and 30. A and B are members of group 3, C has no bit,
    // and R1 to R4 spread over the three transponders. After the rebuild, group 3's TV list is
    // key(1,10), key(2,20), and every changed flag is cleared.
    void SetUp() override {
        doc = testdb::NewDoc();
        testdb::AddSatellite(*doc, "Astra", 192);
        // Frequencies are 11000 plus the id: 11010, 11020 and 11030.
        for (uint16_t id : {10, 20, 30}) testdb::AddTransponder(*doc, 0, id, uint16_t(11000 + id), 27500);
        testdb::AddProgram(*doc, kTV, 10, 1, "A", 1u << kGroup);
        testdb::AddProgram(*doc, kTV, 20, 2, "B", 1u << kGroup);
        testdb::AddProgram(*doc, kTV, 10, 3, "C");
        testdb::AddProgram(*doc, kRadio, 20, 4, "R1");
        testdb::AddProgram(*doc, kRadio, 10, 5, "R2");
        testdb::AddProgram(*doc, kRadio, 20, 6, "R3");
        testdb::AddProgram(*doc, kRadio, 30, 7, "R4");
        RebuildFavLists(*doc);
        for (auto& list : doc->astFavList) list.bFavChanged = 0;
    }
    std::unique_ptr<CTavrinoDoc> doc;
};

TEST_F(TableOperations, DeleteProgramsOfUnusedTransponderChangesNothing) {
    const uint32_t before = testdb::TablesChecksum(*doc);
    // No program uses transponder 99, so nothing is deleted and the tables keep the same checksum.
    EXPECT_EQ(DeleteProgramsOfTP(*doc, 99), 0);
    EXPECT_EQ(testdb::TablesChecksum(*doc), before);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 3);
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 4);
}

TEST_F(TableOperations, DeleteProgramsOfTPKeepsTheOthersInOrderInTheirOwnTable) {
    // Transponder 20 carries B, R1 and R3, so the count of 3 spans both tables.
    EXPECT_EQ(DeleteProgramsOfTP(*doc, 20), 3);
    EXPECT_EQ(names(doc->astTVProgram, doc->stSdxHeader.sTVNumber), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(names(doc->astRadioProgram, doc->stSdxHeader.sRadioNumber), (std::vector<std::string>{"R2", "R4"}));
    // The favourite lists wait for ValidateFav or the next load.
    EXPECT_EQ(entries(*doc, kGroup, kTV), (std::vector<uint32_t>{uint32_t(key(1, 10)), uint32_t(key(2, 20))}));
}

TEST_F(TableOperations, DeleteProgramsOfTPWithEmptyTables) {
    // With both counts at zero nothing is deleted, and record 0 keeps its bytes, since only the
    // counted records are looked at.
    doc->stSdxHeader.sTVNumber = 0;
    doc->stSdxHeader.sRadioNumber = 0;
    EXPECT_EQ(DeleteProgramsOfTP(*doc, 10), 0);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "A");
}

TEST_F(TableOperations, DeleteTransponderMovesTheLaterOnesDown) {
    // The argument is a table index, not a transponder id; each call returns 1 and shifts the
    // later transponders down.
    EXPECT_EQ(DeleteTransponder(*doc, 0), 1);
    ASSERT_EQ(doc->stSdxHeader.sTPNumber, 2);
    EXPECT_EQ(uiTPId(doc->astTransponder[0]), 20u);
    EXPECT_EQ(uiTPId(doc->astTransponder[1]), 30u);
    EXPECT_EQ(DeleteTransponder(*doc, 1), 1);
    ASSERT_EQ(doc->stSdxHeader.sTPNumber, 1);
    EXPECT_EQ(uiTPId(doc->astTransponder[0]), 20u);
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 3) << "programs are not touched";
}

// ------------------------------------------------------------------------------------------
// AddToFav, RemoveFromFav, FindInFav
// ------------------------------------------------------------------------------------------

TEST(AddToFav, TvFromTheFrontRadioFromTheBack) {
    auto doc = testdb::NewDoc();
    // TV entries fill from place 0 upward and radio entries from place 399 downward, and the flag
    // is set on the changed list only.
    EXPECT_EQ(AddToFav(*doc, kGroup, 0x11, kTV), 1);
    EXPECT_EQ(AddToFav(*doc, kGroup, 0x22, kTV), 1);
    EXPECT_EQ(AddToFav(*doc, kGroup, 0x33, kRadio), 1);
    EXPECT_EQ(AddToFav(*doc, kGroup, 0x44, kRadio), 1);
    const FAV_LIST_STRUCT& list = doc->astFavList[kGroup];
    EXPECT_EQ(list.auiEntry[0], 0x11u);
    EXPECT_EQ(list.auiEntry[1], 0x22u);
    EXPECT_EQ(list.auiEntry[399], 0x33u);
    EXPECT_EQ(list.auiEntry[398], 0x44u);
    EXPECT_EQ(list.sTVFav, 2);
    EXPECT_EQ(list.sRadioFav, 2);
    EXPECT_EQ(list.bFavChanged, 1);
    EXPECT_EQ(doc->astFavList[kGroup + 1].bFavChanged, 0) << "only the changed list";
}

TEST(AddToFav, FourHundredEntriesOfBothKindsFillTheList) {
    auto doc = testdb::NewDoc();
    // 200 TV plus 199 radio entries fill 399 places, so one more entry of either kind fits, as the
    // 400th.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(AddToFav(*doc, kGroup, i, kTV), 1);
    for (int i = 0; i < 199; ++i) ASSERT_EQ(AddToFav(*doc, kGroup, 1000 + i, kRadio), 1);
    EXPECT_EQ(AddToFav(*doc, kGroup, 5000, kTV), 1) << "the 400th entry";
    // Once 400 places are used, both kinds are refused with -2.
    EXPECT_EQ(AddToFav(*doc, kGroup, 5001, kTV), -2);
    EXPECT_EQ(AddToFav(*doc, kGroup, 5002, kRadio), -2);
    EXPECT_EQ(doc->astFavList[kGroup].auiEntry[200], 5000u);
    // Radio entry 199 sits at 399 - 198 = 201 and holds 1000 + 198 = 1198.
    EXPECT_EQ(doc->astFavList[kGroup].auiEntry[201], 1198u) << "the last radio entry is untouched";
}

TEST(AddToFav, SameKeyTwiceIsStoredTwiceAndGroup26IsRefused) {
    auto doc = testdb::NewDoc();
    EXPECT_EQ(AddToFav(*doc, 0, 7, kTV), 1);
    // AddToFav does not check for duplicates, so the key is stored twice.
    EXPECT_EQ(AddToFav(*doc, 0, 7, kTV), 1);
    EXPECT_EQ(entries(*doc, 0, kTV), (std::vector<uint32_t>{7, 7}));
    EXPECT_EQ(AddToFav(*doc, 25, 7, kRadio), 1);
    // Group 25 is accepted and 26 is refused with -1 by each of the four functions.
    EXPECT_EQ(AddToFav(*doc, 26, 7, kTV), -1);
    EXPECT_EQ(RemoveFromFav(*doc, 26, 7, kTV), -1);
    EXPECT_EQ(FindInFav(*doc, 26, 7, kTV), -1);
    EXPECT_EQ(ValidateFav(*doc, 26, kTV), -1);
}

TEST(RemoveFromFav, SecondOfThreeRadioEntries) {
    auto doc = testdb::NewDoc();
    setEntries(*doc, kGroup, {0x1, 0x2}, {0xA, 0xB, 0xC});
    // Radio 0xA, 0xB and 0xC sit at 399, 398 and 397; removing 0xB moves 0xC up to 398 and empties
    // 397.
    EXPECT_EQ(RemoveFromFav(*doc, kGroup, 0xB, kRadio), 1);
    const FAV_LIST_STRUCT& list = doc->astFavList[kGroup];
    EXPECT_EQ(list.auiEntry[399], 0xAu);
    EXPECT_EQ(list.auiEntry[398], 0xCu);
    EXPECT_EQ(list.auiEntry[397], 0xFFFFFFFFu);
    EXPECT_EQ(list.sRadioFav, 2);
    EXPECT_EQ(list.sTVFav, 2);
    EXPECT_EQ(list.auiEntry[0], 0x1u);
    EXPECT_EQ(list.auiEntry[1], 0x2u);
    EXPECT_EQ(list.bFavChanged, 1);
}

TEST(RemoveFromFav, TvEntriesCloseUpAndTheLastPlaceIsEmptied) {
    const struct { uint32_t removed; std::vector<uint32_t> left; } cases[] = {
        {0x1, {0x2, 0x3}}, {0x2, {0x1, 0x3}}, {0x3, {0x1, 0x2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        auto doc = testdb::NewDoc();
        setEntries(*doc, kGroup, {0x1, 0x2, 0x3}, {0xA});
        // Whichever entry goes, the later entries close up toward place 0, and place 2, the last
        // TV place, becomes empty.
        EXPECT_EQ(RemoveFromFav(*doc, kGroup, int(c.removed), kTV), 1);
        EXPECT_EQ(entries(*doc, kGroup, kTV), c.left);
        EXPECT_EQ(doc->astFavList[kGroup].auiEntry[2], 0xFFFFFFFFu);
        EXPECT_EQ(entries(*doc, kGroup, kRadio), std::vector<uint32_t>{0xA});
    }
}

TEST(RemoveFromFav, KeyOfTheOtherKindIsNotFound) {
    auto doc = testdb::NewDoc();
    setEntries(*doc, kGroup, {0x1}, {0x2});
    const uint32_t before = testdb::TablesChecksum(*doc);
    // A search looks only within the given kind, so a key held by the other kind returns -2, the
    // same as an unknown key, and nothing changes.
    EXPECT_EQ(RemoveFromFav(*doc, kGroup, 0x2, kTV), -2);
    EXPECT_EQ(RemoveFromFav(*doc, kGroup, 0x1, kRadio), -2);
    EXPECT_EQ(RemoveFromFav(*doc, kGroup, 0x9, kTV), -2);
    EXPECT_EQ(testdb::TablesChecksum(*doc), before);
}

TEST(FindInFav, PositionsCountPerKindAndTheFirstMatchWins) {
    auto doc = testdb::NewDoc();
    setEntries(*doc, kGroup, {0x1, 0x2, 0x2}, {0x7, 0x8, 0x2});
    EXPECT_EQ(FindInFav(*doc, kGroup, 0x1, kTV), 0);
    EXPECT_EQ(FindInFav(*doc, kGroup, 0x2, kTV), 1);
    EXPECT_EQ(FindInFav(*doc, kGroup, 0x7, kRadio), 0);
    // Positions count from each end: 0x2 is the third radio entry, so it is at position 2, while
    // the TV duplicate returns its first place, 1.
    EXPECT_EQ(FindInFav(*doc, kGroup, 0x2, kRadio), 2);
    EXPECT_EQ(FindInFav(*doc, kGroup, 0x7, kTV), -2);
    EXPECT_EQ(FindInFav(*doc, kGroup, int(kEmptyFavEntry), kTV), -2) << "empty places are not entries";
}

// ------------------------------------------------------------------------------------------
// ValidateFav
// ------------------------------------------------------------------------------------------

TEST_F(TableOperations, ValidateFavDropsEntriesOfNonMembersKeepingOrder) {
    // A and B are members; C has no bit; 0x99 is no program; R1's key is a radio program.
    setEntries(*doc, kGroup, {uint32_t(key(3, 10)), uint32_t(key(1, 10)), 0x99, uint32_t(key(2, 20)),
                              uint32_t(key(4, 20))}, {0x55});
    // Of key(3,10) (C, no bit), key(1,10) (A), 0x99, key(2,20) (B) and key(4,20) (R1, a radio
    // program), three are dropped and A and B stay in order.
    EXPECT_EQ(ValidateFav(*doc, kGroup, kTV), 3);
    EXPECT_EQ(entries(*doc, kGroup, kTV), (std::vector<uint32_t>{uint32_t(key(1, 10)), uint32_t(key(2, 20))}));
    EXPECT_EQ(entries(*doc, kGroup, kRadio), std::vector<uint32_t>{0x55}) << "the radio side is another call";
    EXPECT_EQ(doc->astFavList[kGroup].bFavChanged, 1);
}

TEST_F(TableOperations, ValidateFavOfTheRadioSide) {
    // Gives R3 the group bit, overwriting the mask it had.
    set_uiFavMask(doc->astRadioProgram[2], 1u << kGroup);   // R3
    setEntries(*doc, kGroup, {uint32_t(key(1, 10))},
               {uint32_t(key(1, 10)), uint32_t(key(6, 20)), uint32_t(key(5, 10)), uint32_t(key(6, 20))});
    // key(1,10) is the TV program A and R2 has no bit, so two are dropped; R3's key listed twice
    // stays twice.
    EXPECT_EQ(ValidateFav(*doc, kGroup, kRadio), 2);
    EXPECT_EQ(entries(*doc, kGroup, kRadio), (std::vector<uint32_t>{uint32_t(key(6, 20)), uint32_t(key(6, 20))}));
    EXPECT_EQ(entries(*doc, kGroup, kTV), std::vector<uint32_t>{uint32_t(key(1, 10))});
}

TEST_F(TableOperations, ValidateFavOfACleanListChangesNothing) {
    // A list that already matches the bits returns 0 and leaves the flag clear.
    EXPECT_EQ(ValidateFav(*doc, kGroup, kTV), 0);
    EXPECT_EQ(doc->astFavList[kGroup].bFavChanged, 0);
    EXPECT_EQ(entries(*doc, kGroup, kTV).size(), 2u);
}

TEST_F(TableOperations, ValidateFavOfAFullListDropsNothing) {
    // 300 TV plus 100 radio entries fill all 400 places.
    std::vector<uint32_t> tv(300, 0x99), radio(100, 0x98);   // no program has these keys
    setEntries(*doc, kGroup, tv, radio);
    const uint32_t before = testdb::TablesChecksum(*doc);
    // A full list is refused with -2 and left unchanged, even though none of its entries names a
    // program.
    EXPECT_EQ(ValidateFav(*doc, kGroup, kTV), -2);
    EXPECT_EQ(ValidateFav(*doc, kGroup, kRadio), -2);
    EXPECT_EQ(testdb::TablesChecksum(*doc), before);
}

// ------------------------------------------------------------------------------------------
// KeepFavEntries
// ------------------------------------------------------------------------------------------

TEST(KeepFavEntries, DropsTheEntriesOfOneKindKeepingTheOrderAndEmptiesTheFreedPlaces) {
    auto doc = testdb::NewDoc();
    setEntries(*doc, kGroup, {1, 2, 3, 2}, {2, 5, 6});
    const auto notTwo = [](uint32_t key) { return key != 2; };
    FAV_LIST_STRUCT& list = doc->astFavList[kGroup];

    // The predicate says which keys to keep: TV {1,2,3,2} becomes {1,3}, places 2 and 3 are
    // emptied, and the return value is the number dropped.
    EXPECT_EQ(KeepFavEntries(list, TableKind::TV, notTwo), 2);
    EXPECT_EQ(entries(*doc, kGroup, kTV), (std::vector<uint32_t>{1, 3}));
    EXPECT_EQ(list.auiEntry[2], kEmptyFavEntry);
    EXPECT_EQ(list.auiEntry[3], kEmptyFavEntry);
    EXPECT_EQ(list.bFavChanged, 1);
    EXPECT_EQ(entries(*doc, kGroup, kRadio), (std::vector<uint32_t>{2, 5, 6})) << "the other kind stays";

    // Radio {2,5,6} becomes {5,6}; the freed place is 397, the third from the back.
    EXPECT_EQ(KeepFavEntries(list, TableKind::Radio, notTwo), 1);
    EXPECT_EQ(entries(*doc, kGroup, kRadio), (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(list.auiEntry[397], kEmptyFavEntry);

    // Nothing to drop: the list stays byte for byte.
    list.bFavChanged = 0;
    const FAV_LIST_STRUCT before = list;
    EXPECT_EQ(KeepFavEntries(list, TableKind::TV, notTwo), 0);
    // When nothing is dropped, the whole struct compares equal, including the cleared bFavChanged.
    EXPECT_EQ(std::memcmp(&list, &before, sizeof before), 0);
}

// ------------------------------------------------------------------------------------------
// RebuildFavLists
// ------------------------------------------------------------------------------------------

TEST(RebuildFavLists, KeepsEntriesInOrderDropsStrangersAndDuplicatesAppendsMissingMembers) {
    auto doc = testdb::NewDoc();
    const uint32_t bit = 1u << kGroup;
    // Service ids 1 to 5 on transponder 1, all members of group 3 except service id 2.
    for (uint16_t sid = 1; sid <= 5; ++sid) testdb::AddProgram(*doc, kTV, 1, sid, "TV", sid == 2 ? 0 : bit);
    testdb::AddProgram(*doc, kRadio, 1, 3, "Radio with a TV key", bit);
    testdb::AddProgram(*doc, kRadio, 1, 9, "Radio", bit);
    // TV: 5 and 3 listed (in that order), 3 twice, 2 has no bit, 0x77 is no program; 1 and 4
    // are missing. Radio: 9 listed; the radio program with TV program 3's key is missing.
    setEntries(*doc, kGroup, {uint32_t(key(5, 1)), uint32_t(key(3, 1)), uint32_t(key(2, 1)), uint32_t(key(3, 1)), 0x77},
               {uint32_t(key(9, 1))});

    // Returns 1 here, where only group 3's list changes.
    EXPECT_EQ(RebuildFavLists(*doc), 1);
    // The kept entries 5 and 3 stay in their order, the duplicate 3, the non-member 2 and 0x77 go,
    // and members 1 and 4 are appended in table order.
    EXPECT_EQ(entries(*doc, kGroup, kTV), (std::vector<uint32_t>{uint32_t(key(5, 1)), uint32_t(key(3, 1)),
                                                                 uint32_t(key(1, 1)), uint32_t(key(4, 1))}));
    // The radio program keyed like TV program 3 is appended on the radio side, so each kind is
    // matched only against its own table.
    EXPECT_EQ(entries(*doc, kGroup, kRadio), (std::vector<uint32_t>{uint32_t(key(9, 1)), uint32_t(key(3, 1))}));
    EXPECT_EQ(doc->astFavList[kGroup].bFavChanged, 1);
    EXPECT_EQ(doc->astFavList[0].bFavChanged, 0) << "an empty group without members is not changed";
}

TEST(RebuildFavLists, ProgramsSharingAKeyGiveOneEntry) {
    // Two programs with the same service id on the same transponder are one favourite.
    auto doc = testdb::NewDoc();
    const uint32_t bit = 1u << kGroup;
    testdb::AddProgram(*doc, kTV, 1, 5, "Copy 1", bit);
    testdb::AddProgram(*doc, kTV, 1, 5, "Copy 2", bit);
    testdb::AddProgram(*doc, kRadio, 1, 6, "Radio copy 1", bit);
    testdb::AddProgram(*doc, kRadio, 1, 6, "Radio copy 2", bit);
    RebuildFavLists(*doc);
    // Two members with the same key give one entry in each kind's list.
    EXPECT_EQ(entries(*doc, kGroup, kTV), std::vector<uint32_t>{uint32_t(key(5, 1))});
    EXPECT_EQ(entries(*doc, kGroup, kRadio), std::vector<uint32_t>{uint32_t(key(6, 1))});

    doc->astFavList[kGroup].bFavChanged = 0;
    RebuildFavLists(*doc);
    // Running the rebuild again over its own result changes nothing.
    EXPECT_EQ(doc->astFavList[kGroup].bFavChanged, 0) << "a second rebuild finds nothing to do";
}

TEST(RebuildFavLists, TvMembersComeFirstWithinTheSharedLimit) {
    auto doc = testdb::NewDoc();
    const uint32_t bit = 1u << kGroup;
    for (int i = 0; i < 390; ++i) testdb::AddProgram(*doc, kTV, 2, uint16_t(i), "TV", bit);
    for (int i = 0; i < 20; ++i) testdb::AddProgram(*doc, kRadio, 2, uint16_t(1000 + i), "Radio", bit);
    RebuildFavLists(*doc);
    const FAV_LIST_STRUCT& list = doc->astFavList[kGroup];
    // 390 TV members all fit first, leaving 10 places, so only the first 10 radio members are
    // added.
    EXPECT_EQ(list.sTVFav, 390);
    ASSERT_EQ(list.sRadioFav, 10);
    EXPECT_EQ(list.auiEntry[399], uint32_t(key(1000, 2)));
    // The first radio member is at 399 and the tenth, 1009, at 390.
    EXPECT_EQ(list.auiEntry[390], uint32_t(key(1009, 2))) << "radio members in table order";
}

TEST(RebuildFavLists, KeptRadioEntriesLimitTheTvMembersAdded) {
    auto doc = testdb::NewDoc();
    const uint32_t bit = 1u << kGroup;
    for (int i = 0; i < 390; ++i) testdb::AddProgram(*doc, kTV, 2, uint16_t(i), "TV", bit);
    for (int i = 0; i < 20; ++i) testdb::AddProgram(*doc, kRadio, 2, uint16_t(1000 + i), "Radio", bit);
    std::vector<uint32_t> radio;
    for (int i = 0; i < 20; ++i) radio.push_back(uint32_t(key(uint16_t(1000 + i), 2)));
    setEntries(*doc, kGroup, {}, radio);
    RebuildFavLists(*doc);
    // The radio entries are listed when the TV pass appends: TV stops at 380. The radio
    // pass then keeps the 10 radio members that fit the collection.
    const FAV_LIST_STRUCT& list = doc->astFavList[kGroup];
    // The totals come to 390, which is below the 400 places.
    EXPECT_EQ(list.sTVFav, 380);
    EXPECT_EQ(list.sRadioFav, 10);
    EXPECT_LE(list.sTVFav + list.sRadioFav, 400);
}

TEST(RebuildFavLists, RunsWhenAFileIsLoaded) {
    auto doc = testdb::NewDoc();
    testdb::AddProgram(*doc, kTV, 1, 1, "Member", 1u << 3);
    testdb::AddProgram(*doc, kTV, 1, 2, "Not a member");
    // Group 3 lists the non-member twice, and group 7 lists the member twice.
    setEntries(*doc, 3, {uint32_t(key(2, 1)), uint32_t(key(2, 1))}, {});
    setEntries(*doc, 7, {uint32_t(key(1, 1)), uint32_t(key(1, 1))}, {});
    // Program 0 ends up with bits 3 and 7 both set.
    set_uiFavMask(doc->astTVProgram[0], (1u << 3) | (1u << 7));
    doc->strSdxPath = testdb::TempPath("favs.sdx");
    ASSERT_TRUE(doc->SaveSdxFile());

    auto loaded = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(loaded->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok);
    // After loading, group 3 has lost the non-member and gained the member, while group 0 is left
    // alone.
    EXPECT_EQ(entries(*loaded, 3, kTV), std::vector<uint32_t>{uint32_t(key(1, 1))}) << "appended; stranger dropped";
    EXPECT_EQ(entries(*loaded, 7, kTV), std::vector<uint32_t>{uint32_t(key(1, 1))}) << "a key listed twice";
    EXPECT_EQ(loaded->astFavList[3].bFavChanged, 1);
    EXPECT_EQ(loaded->astFavList[0].bFavChanged, 0);
}

}  // namespace
