// The satellite commands on the tables: LNB types both ways, the limit of 200 satellites, how
// Move, Swap and Delete renumber the transponders' satellite indexes, what a deletion takes
// with it, and Undo and Redo of each command byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/edits/satellite_commands.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

// Satellites A..E; transponder i (id 10 + i) on satellite i, and one terrestrial transponder
// (id 50, marker 254) last. TV program i on transponder i; a radio program on B's.
std::unique_ptr<CTavrinoDoc> FiveSatellites() {
    auto doc = testdb::NewDoc();
    for (const char* name : {"A", "B", "C", "D", "E"}) testdb::AddSatellite(*doc, name, 100);
    for (uint32_t i = 0; i < 5; ++i) testdb::AddTransponder(*doc, i, 10 + i, uint16_t(11000 + i), 27500);
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 50, 474, 6900);
    for (uint16_t i = 0; i < 5; ++i) testdb::AddProgram(*doc, testdb::kTV, uint16_t(10 + i), uint16_t(i + 1), "P", 1u);
    testdb::AddProgram(*doc, testdb::kRadio, 11, 99, "R");
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    return doc;
}

std::string SatelliteNames(const CTavrinoDoc& doc) {
    std::string names;
    for (int s = 0; s < doc.stSdxHeader.sSatNumber; ++s) names += doc.astSatellite[s].acSatName;
    return names;
}

// The satellite index of each transponder, by its id 10..14 (and 50).
std::vector<uint32_t> SatelliteOfIds(const CTavrinoDoc& doc, std::vector<uint32_t> ids) {
    std::vector<uint32_t> satellites;
    for (uint32_t id : ids)
        for (int t = 0; t < doc.stSdxHeader.sTPNumber; ++t)
            if (uiTPId(doc.astTransponder[t]) == id) satellites.push_back(uiSatIndex(doc.astTransponder[t]));
    return satellites;
}

const std::vector<uint32_t> kIds = {10, 11, 12, 13, 14, 50};

}  // namespace

TEST(LnbType, EachEntryStoresItsOscillatorsAndIsKnownAgain) {
    struct Case {
        int type;
        uint32_t dual;
        uint16_t low, high;   // as stored from a record of 1234/4321
        int reopensAs;
    };
    const Case cases[] = {
        {0, 1, 9750, 10600, 0},   {1, 1, 9750, 10750, 1},   {2, 1, 5150, 5750, 2},     {3, 1, 5750, 5150, 3},
        {4, 0, 9750, 10600, 4},   {5, 0, 9751, 10601, 5},   {6, 0, 9752, 10602, 6},    {7, 0, 5150, 5150, 7},
        {8, 0, 5750, 5750, 8},    {9, 0, 9750, 9750, 9},    {10, 0, 10600, 10600, 10}, {11, 0, 10700, 10700, 11},
        {12, 0, 10750, 10750, 12}, {13, 0, 11300, 11300, 13}, {14, 0, 11475, 11475, 14},
        // The user entries keep what the record held; "User define" clears it.
        {kLnbUserSingle, 0, 1234, 4321, kLnbUserSingle}, {kLnbUserDual, 1, 1234, 4321, kLnbUserDual},
        {kLnbUserDefine, 0, 0, 0, kLnbUserSingle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SATELLITE_STRUCT s = NewSatelliteRecord();
        s.usLnbFreqLow = 1234;
        s.usLnbFreqHigh = 4321;
        ApplyLnbType(s, c.type);
        EXPECT_EQ(bDualLnb(s), c.dual);
        EXPECT_EQ(s.usLnbFreqLow, c.low);
        EXPECT_EQ(s.usLnbFreqHigh, c.high);
        EXPECT_EQ(LnbTypeFromSatellite(s), c.reopensAs);
    }
}

TEST(LnbType, RecordsOpenAsTheEntryThatDescribesThem) {
    struct Case {
        uint32_t dual;
        uint16_t low, high;
        int type;
    };
    const Case cases[] = {
        {1, 9750, 10600, 0},  {0, 9750, 10600, 4},   // universal, and the same pair single: Unicable A
        {1, 9750, 11000, kLnbUserDual},   {0, 10200, 10200, kLnbUserSingle},
        {1, 5150, 5150, kLnbUserDual},    {0, 10750, 9999, 12},   // single: the low frequency decides
    };
    for (const Case& c : cases) {
        SATELLITE_STRUCT s{};
        set_bDualLnb(s, c.dual);
        s.usLnbFreqLow = c.low;
        s.usLnbFreqHigh = c.high;
        EXPECT_EQ(LnbTypeFromSatellite(s), c.type) << c.dual << " " << c.low << "/" << c.high;
    }
}

TEST(AddSatellite, AppendsUpToTwoHundredSatellites) {
    auto doc = testdb::NewDoc();
    const SATELLITE_STRUCT fresh = NewSatelliteRecord();
    EXPECT_STREQ(fresh.acSatName, "New SAT");
    EXPECT_EQ(LnbTypeFromSatellite(fresh), 0);
    EXPECT_EQ(ui22KHz(fresh), 2u);
    EXPECT_EQ(uiSatFlag(fresh), 1u);
    EXPECT_EQ(fresh.uiPositionBits, 0u);

    for (int s = 0; s < 199; ++s) testdb::AddSatellite(*doc, "S", 0);
    ASSERT_TRUE(CanAddSatellite(*doc));
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(AddSatellite(*doc, fresh)); });
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 200);
    EXPECT_EQ(std::memcmp(&doc->astSatellite[199], &fresh, sizeof fresh), 0);

    const uint32_t tables = testdb::TablesChecksum(*doc);
    const size_t steps = doc->History().StepCount();
    EXPECT_FALSE(CanAddSatellite(*doc));
    EXPECT_FALSE(AddSatellite(*doc, fresh));
    EXPECT_EQ(testdb::TablesChecksum(*doc), tables);
    EXPECT_EQ(doc->History().StepCount(), steps);
}

TEST(StoreSatellite, ReplacesTheWholeRecordAsOneStep) {
    auto doc = FiveSatellites();
    SATELLITE_STRUCT edited = doc->astSatellite[2];
    std::strcpy(edited.acSatName, "Changed");
    set_uiAngle(edited, 192);
    edited.aucKept32[3] = 7;
    testdb::ExpectUndoRedoExact(*doc, [&] { StoreSatellite(*doc, 2, edited); });
    EXPECT_EQ(std::memcmp(&doc->astSatellite[2], &edited, sizeof edited), 0);
}

TEST(MoveSatellite, ClosesUpAndRenumbersTheTransponders) {
    struct Case {
        int from, to;
        const char* order;
        std::vector<uint32_t> satelliteOfIds;   // ids 10..14 (A..E), then 50
    };
    const Case cases[] = {
        {1, 4, "ACDEB", {0, 4, 1, 2, 3, 254}},   // 2 to 5 in the dialog's numbers
        {4, 1, "AEBCD", {0, 2, 3, 4, 1, 254}},   // 5 to 2
        {0, 4, "BCDEA", {4, 0, 1, 2, 3, 254}},
        {2, 2, "ABCDE", {0, 1, 2, 3, 4, 254}},   // onto itself: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        auto doc = FiveSatellites();
        testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(MoveSatellite(*doc, c.from, c.to)); });
        EXPECT_EQ(SatelliteNames(*doc), c.order);
        EXPECT_EQ(SatelliteOfIds(*doc, kIds), c.satelliteOfIds);
        EXPECT_TRUE(doc->IsModified());
        // Only satellites and satellite indexes move: programs and ids stay.
        EXPECT_EQ(doc->stSdxHeader.sTVNumber, 5);
        EXPECT_EQ(doc->astTVProgram[4].usTPId, 14);
    }
}

TEST(SwapSatellite, ExchangesTwoSatellitesWithTheirTransponders) {
    auto doc = FiveSatellites();
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(SwapSatellites(*doc, 1, 3)); });
    EXPECT_EQ(SatelliteNames(*doc), "ADCBE");
    EXPECT_EQ(SatelliteOfIds(*doc, kIds), (std::vector<uint32_t>{0, 3, 2, 1, 4, 254}));

    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_TRUE(SwapSatellites(*doc, 2, 2)); });
    EXPECT_EQ(SatelliteNames(*doc), "ADCBE");
}

TEST(MoveAndSwap, RefuseAPositionOutsideTheTable) {
    auto doc = FiveSatellites();
    const uint32_t tables = testdb::TablesChecksum(*doc);
    for (int to : {-1, 5, 200}) {
        EXPECT_FALSE(MoveSatellite(*doc, 1, to)) << to;
        EXPECT_FALSE(SwapSatellites(*doc, 1, to)) << to;
    }
    EXPECT_EQ(testdb::TablesChecksum(*doc), tables);
    EXPECT_EQ(doc->History().StepCount(), 0u);
}

TEST(DeleteSatellite, TakesItsTranspondersAndProgramsAndRenumbersTheRest) {
    auto doc = FiveSatellites();
    testdb::AddTransponder(*doc, 1, 20, 12000, 22000);   // a second one on B
    testdb::AddProgram(*doc, testdb::kTV, 20, 77, "On B too");
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    const DeletionCascade cascade = SatelliteDeletionCascade(*doc, 1);
    EXPECT_EQ(cascade.transponders, 2);
    EXPECT_EQ(cascade.tvPrograms, 2);
    EXPECT_EQ(cascade.radioPrograms, 1);
    const SATELLITE_STRUCT lastBefore = doc->astSatellite[4];

    testdb::ExpectUndoRedoExact(*doc, [&] { DeleteSatellite(*doc, 1); });
    EXPECT_EQ(SatelliteNames(*doc), "ACDE");
    // Transponders of later satellites follow them; the terrestrial one keeps its marker.
    EXPECT_EQ(SatelliteOfIds(*doc, {10, 11, 12, 13, 14, 20, 50}), (std::vector<uint32_t>{0, 1, 2, 3, 254}));
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 5);
    ASSERT_EQ(doc->stSdxHeader.sTVNumber, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NE(doc->astTVProgram[i].usTPId, 11);
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 0);
    // The slot freed at the end keeps its bytes; the favourite group keeps the programs left.
    EXPECT_EQ(std::memcmp(&doc->astSatellite[4], &lastBefore, sizeof lastBefore), 0);
    const FAV_LIST_STRUCT& group = doc->astFavList[0];
    ASSERT_EQ(group.sTVFav, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(group.auiEntry[i], programKey(doc->astTVProgram[i])) << i;
    EXPECT_EQ(group.auiEntry[4], kEmptyFavEntry);
}

TEST(DeleteSatellite, TheLastAndTheOnlySatellite) {
    auto doc = FiveSatellites();
    testdb::ExpectUndoRedoExact(*doc, [&] { DeleteSatellite(*doc, 4); });
    EXPECT_EQ(SatelliteNames(*doc), "ABCD");

    auto single = testdb::NewDoc();
    testdb::AddSatellite(*single, "Only", 0);
    testdb::AddTransponder(*single, 0, 3, 11000, 27500);
    testdb::ExpectUndoRedoExact(*single, [&] { DeleteSatellite(*single, 0); });
    EXPECT_EQ(single->stSdxHeader.sSatNumber, 0);
    EXPECT_EQ(single->stSdxHeader.sTPNumber, 0);
}
