// Satellites from transponder lists into a database: new satellites (name, LNB by band, ids),
// the update of a satellite the database has (kept ids and programs, added, no longer listed,
// deleted on request), full tables, and Undo of each import as one step.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db_builder.h"
#include "favourites.h"
#include "satellites_xml.h"
#include "scan_table.h"
#include "transponder_import.h"

namespace {

namespace fs = std::filesystem;

constexpr int H = 0, V = 1, L = 2;

SourceSatellite source(const char* name, uint16_t angle, std::vector<SourceTransponder> rows,
                       std::vector<SourceTransponder> leftOut = {}) {
    SourceSatellite s;
    s.name = name;
    s.position = {OrbitalPosition::Kind::Satellite, angle, false};
    s.transponders = std::move(rows);
    s.leftOut = std::move(leftOut);
    return s;
}

SourceSatellite table(const char* fileName) {
    std::ifstream in(fs::path(TAVRINO_TEST_DATA_DIR) / "scan-tables" / fileName);
    std::ostringstream text;
    text << in.rdbuf();
    SourceSatellite satellite;
    std::string error;
    EXPECT_TRUE(ReadScanTable(fileName, text.str(), satellite, error)) << error;
    return satellite;
}

void apply(CTavrinoDoc& doc, const TransponderImportPlan& plan, bool deleteMissing = false) {
    std::string error;
    ASSERT_EQ(ApplyTransponderImport(doc, plan, deleteMissing, "Load Satellites", error), TransponderImportResult::Ok)
        << error;
}

// The transponders of satellite s as (id, MHz, kS/s, polarisation, FEC), in table order.
struct Tp {
    uint32_t id;
    int freq, rate, polar, fec;
    bool operator==(const Tp&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Tp& t) {
    return os << "{" << t.id << ", " << t.freq << ", " << t.rate << ", " << t.polar << ", " << t.fec << "}";
}
std::vector<Tp> transpondersOf(const CTavrinoDoc& doc, int s) {
    std::vector<Tp> out;
    for (int t = 0; t < doc.stSdxHeader.sTPNumber; ++t) {
        const TRANSPONDER_STRUCT& tp = doc.astTransponder[t];
        if (int(uiSatIndex(tp)) == s)
            out.push_back({uiTPId(tp), tp.usFreq, tp.usSymbolRate, int(uiPolar(tp)), int(uiFEC(tp))});
    }
    return out;
}

// Eastsat at 13.0E with transponders id 0 (11747 V 27500 3/4), id 1 (12015 H 27500 Auto),
// id 5 (12500 H 27500, with a TV program in FAV1 and a radio program); Other at 19.2E with
// id 2. Free ids: 3, 4, 6, ...
std::unique_ptr<CTavrinoDoc> eastsatDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Eastsat", 130);
    testdb::AddSatellite(*doc, "Other", 192);
    set_uiFEC(testdb::AddTransponder(*doc, 0, 0, 11747, 27500, V), 3);
    testdb::AddTransponder(*doc, 0, 1, 12015, 27500, H);
    testdb::AddTransponder(*doc, 1, 2, 10714, 22000, H);
    testdb::AddTransponder(*doc, 0, 5, 12500, 27500, H);
    testdb::AddProgram(*doc, testdb::kTV, 5, 100, "Gone TV", 1u << 0);
    testdb::AddProgram(*doc, testdb::kRadio, 5, 101, "Gone radio");
    testdb::AddProgram(*doc, testdb::kTV, 0, 102, "Stays", 1u << 0);
    RebuildFavLists(*doc);
    return doc;
}

// The Eastsat of the lists: 11747 V with FEC Auto, 12015 H now 2/3 at 30000, a new 12380 V.
SourceSatellite eastsatList() { return source("Eastsat", 130, {{11747, 27500, V, 0}, {12015, 30000, H, 2}, {12380, 27500, V, 1}}); }

}  // namespace

TEST(TransponderImport, ANewSatelliteWithItsTransponders) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "First", 100);
    testdb::AddTransponder(*doc, 0, 0, 11000, 27500);
    testdb::AddTransponder(*doc, 0, 2, 11100, 27500);
    const TransponderImportPlan plan = PlanTransponderImport(*doc, {table("Nordsat-19.2E")});
    ASSERT_EQ(plan.satellites.size(), 1u);
    EXPECT_TRUE(plan.satellites[0].IsNew());
    EXPECT_EQ(plan.satellites[0].added.size(), 5u);
    EXPECT_EQ(plan.satellites[0].LeftOut(), 3);

    testdb::ExpectUndoRedoExact(*doc, [&] { apply(*doc, plan); });
    ASSERT_EQ(doc->stSdxHeader.sSatNumber, 2);
    const SATELLITE_STRUCT& s = doc->astSatellite[1];
    EXPECT_STREQ(s.acSatName, "Nordsat");
    EXPECT_EQ(uiAngle(s), 192u);
    EXPECT_EQ(bWest(s), 0u);
    // A Ku-band satellite: the universal LNB the page import gives, 22 kHz on Auto.
    EXPECT_EQ(bDualLnb(s), 1u);
    EXPECT_EQ(s.usLnbFreqLow, 9750);
    EXPECT_EQ(s.usLnbFreqHigh, 10600);
    EXPECT_EQ(ui22KHz(s), 2u);
    EXPECT_EQ(uiSatFlag(s), 1u);
    // The lowest free ids; left and right circular as 2 and 3.
    EXPECT_EQ(transpondersOf(*doc, 1), (std::vector<Tp>{{1, 10744, 22000, 0, 4},
                                                        {3, 11720, 27500, 1, 0},
                                                        {4, 12051, 27500, 2, 3},
                                                        {5, 12207, 29700, 3, 5},
                                                        {6, 12603, 22000, 0, 0}}));
    EXPECT_EQ(doc->astTransponder[2].usMagic, kTransponderMagic);
}

TEST(TransponderImport, TheBandOfMostTransponderGivesTheLnb) {
    struct Case {
        const char* what;
        std::vector<SourceTransponder> rows;
        bool cBand;
    };
    const Case cases[] = {
        {"two C-band rows, one Ku", {{3840, 27500, V, 3}, {4000, 26000, H, 2}, {11050, 3000, H, 0}}, true},
        {"as many of each", {{3840, 27500, V, 3}, {11050, 3000, H, 0}}, false},
        {"Ku band only", {{11050, 3000, H, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = testdb::NewDoc();
        apply(*doc, PlanTransponderImport(*doc, {source("Westsat", 300, c.rows)}));
        const SATELLITE_STRUCT& s = doc->astSatellite[0];
        EXPECT_EQ(bDualLnb(s), c.cBand ? 0u : 1u);
        EXPECT_EQ(s.usLnbFreqLow, c.cBand ? 5150 : 9750);
        EXPECT_EQ(s.usLnbFreqHigh, c.cBand ? 5150 : 10600);
    }
}

TEST(TransponderImport, TheNameIsCutToTheRecordInTheNamesCharacterSet) {
    struct Case {
        const char* name;
        int charTableCode;
        std::string stored;
    };
    const Case cases[] = {
        {"Nordsat 1A & 1B (19.2E)", 1, "Nordsat 1A & 1B"},
        {"T\u00E9l\u00E9 Satellites Sud", 1, "T\xE9l\xE9 Satellites"},         // 15 Latin-1 bytes
        {"\u0421\u043F\u0443\u0442\u043D\u0438\u043A", 5, "\xC1\xDF\xE3\xE2\xDD\xD8\xDA"},   // Cyrillic
        {"\u4E2D\u661F\u536B\u661F\u4E5D\u53F7\u7535\u89C6\u53F0", 16, "\xD6\xD0\xD0\xC7\xCE\xC0\xD0\xC7\xBE\xC5\xBA\xC5\xB5\xE7"},
        {"", 1, "19.2E"},                                                       // no name
        {"\x01\x02", 1, "19.2E"},                                               // nothing a name may hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto doc = testdb::NewDoc();
        doc->nCharTableOverride = c.charTableCode;
        apply(*doc, PlanTransponderImport(*doc, {source(c.name, 192, {{11747, 27500, V, 3}})}));
        EXPECT_EQ(std::string(doc->astSatellite[0].acSatName), c.stored);
    }
}

TEST(TransponderImport, AnUpdateKeepsIdsAndProgramsAddsWhatIsMissingAndReportsTheRest) {
    auto doc = eastsatDatabase();
    const TransponderImportPlan plan = PlanTransponderImport(*doc, {eastsatList()});
    ASSERT_EQ(plan.satellites.size(), 1u);
    const SatelliteImportPlan& p = plan.satellites[0];
    EXPECT_EQ(p.satellite, 0);
    EXPECT_EQ(p.added, (std::vector<SourceTransponder>{{12380, 27500, V, 1}}));
    ASSERT_EQ(p.kept.size(), 2u);
    EXPECT_EQ(p.Updated(), 1);   // 12015: 30000 and 2/3; 11747 keeps its 3/4 for the list's Auto
    EXPECT_EQ(p.noLongerListed, (std::vector<int>{3}));

    testdb::ExpectUndoRedoExact(*doc, [&] { apply(*doc, plan); });
    EXPECT_EQ(transpondersOf(*doc, 0),
              (std::vector<Tp>{{0, 11747, 27500, V, 3}, {1, 12015, 30000, H, 2}, {5, 12500, 27500, H, 0}, {3, 12380, 27500, V, 1}}));
    EXPECT_EQ(transpondersOf(*doc, 1), (std::vector<Tp>{{2, 10714, 22000, H, 0}}));
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 1);
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 2);
}

TEST(TransponderImport, DeletingTheNoLongerListedTakesTheirPrograms) {
    auto doc = eastsatDatabase();
    const TransponderImportPlan plan = PlanTransponderImport(*doc, {eastsatList()});
    testdb::ExpectUndoRedoExact(*doc, [&] { apply(*doc, plan, true); });
    // Id 5 went with its programs; the freed id is the lowest free one again.
    EXPECT_EQ(transpondersOf(*doc, 0),
              (std::vector<Tp>{{0, 11747, 27500, V, 3}, {1, 12015, 30000, H, 2}, {3, 12380, 27500, V, 1}}));
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 1);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "Stays");
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 0);
}

TEST(TransponderImport, MatchingWithinTwoMHzOnTheSamePolarisation) {
    struct Case {
        const char* what;
        std::vector<Tp> database;   // on satellite 0
        SourceTransponder row;
        int keptId;                 // -1: added
    };
    const Case cases[] = {
        {"2 MHz higher", {{0, 11747, 27500, V, 3}}, {11749, 27500, V, 3}, 0},
        {"3 MHz higher", {{0, 11747, 27500, V, 3}}, {11750, 27500, V, 3}, -1},
        {"2 MHz lower", {{0, 11747, 27500, V, 3}}, {11745, 27500, V, 3}, 0},
        {"the other polarisation", {{0, 11747, 27500, V, 3}}, {11747, 27500, H, 3}, -1},
        {"circular left is not horizontal", {{0, 11747, 27500, H, 3}}, {11747, 27500, L, 3}, -1},
        {"the nearest frequency", {{0, 11745, 27500, V, 3}, {1, 11748, 27500, V, 3}}, {11747, 27500, V, 3}, 1},
        {"then the same symbol rate", {{0, 11746, 22000, V, 3}, {1, 11748, 27500, V, 3}}, {11747, 27500, V, 3}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = testdb::NewDoc();
        testdb::AddSatellite(*doc, "Eastsat", 130);
        for (const Tp& t : c.database) testdb::AddTransponder(*doc, 0, t.id, uint16_t(t.freq), uint16_t(t.rate), uint32_t(t.polar));
        const TransponderImportPlan plan = PlanTransponderImport(*doc, {source("Eastsat", 130, {c.row})});
        const SatelliteImportPlan& p = plan.satellites[0];
        if (c.keptId < 0) {
            EXPECT_EQ(p.added.size(), 1u);
            EXPECT_TRUE(p.kept.empty());
        } else {
            ASSERT_EQ(p.kept.size(), 1u);
            EXPECT_EQ(uiTPId(doc->astTransponder[p.kept[0].index]), uint32_t(c.keptId));
            EXPECT_EQ(p.kept[0].values, c.row);
        }
    }
}

TEST(TransponderImport, WhatTheListStillHasAsDvbS2IsNotNoLongerListed) {
    auto doc = eastsatDatabase();
    SourceSatellite list = eastsatList();
    list.leftOut = {{12501, 27500, H, 3}};   // 12500 H went DVB-S2
    const TransponderImportPlan plan = PlanTransponderImport(*doc, {list});
    EXPECT_TRUE(plan.satellites[0].noLongerListed.empty());
}

TEST(TransponderImport, OfTwoSatellitesAtThePositionTheOneSharingMostTransponders) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "C_Eastsat", 130);
    testdb::AddSatellite(*doc, "Ku_Eastsat", 130);
    testdb::AddTransponder(*doc, 0, 0, 3840, 27500, V);
    testdb::AddTransponder(*doc, 1, 1, 11747, 27500, V);
    testdb::AddTransponder(*doc, 1, 2, 12015, 27500, H);
    const TransponderImportPlan plan = PlanTransponderImport(*doc, {eastsatList()});
    EXPECT_EQ(plan.satellites[0].satellite, 1);
    EXPECT_EQ(plan.satellites[0].kept.size(), 2u);
    // With none shared, the first of them.
    EXPECT_EQ(PlanTransponderImport(*doc, {source("Eastsat", 130, {{10700, 22000, V, 0}})}).satellites[0].satellite, 0);
}

TEST(TransponderImport, TablesOfOnePositionMakeOneSatellite) {
    auto doc = testdb::NewDoc();
    const TransponderImportPlan plan = PlanTransponderImport(*doc, {table("Eastsat-3-13.0E"), table("Eastsat_4_13.0E")});
    ASSERT_EQ(plan.satellites.size(), 1u);
    apply(*doc, plan);
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 1);
    EXPECT_STREQ(doc->astSatellite[0].acSatName, "Eastsat-3");
    // 11747 V is in both tables: once.
    EXPECT_EQ(transpondersOf(*doc, 0),
              (std::vector<Tp>{{0, 11747, 27500, V, 3}, {1, 12015, 27500, H, 2}, {2, 12380, 27500, V, 1}}));
}

TEST(TransponderImport, AFullTableRefusesTheWholeImport) {
    struct Case {
        const char* what;
        int satellites, transponders;
        bool deleteMissing;
        TransponderImportResult result;
    };
    // The Eastsat database (2 satellites, 4 transponders) is filled up to the counts; the
    // import makes one new satellite with one transponder and adds one to Eastsat.
    const Case cases[] = {
        {"199 satellites: room for one", 199, 10, false, TransponderImportResult::Ok},
        {"200 satellites", 200, 10, false, TransponderImportResult::SatellitesFull},
        {"7998 transponders: room for two", 100, 7998, false, TransponderImportResult::Ok},
        {"7999 transponders", 100, 7999, false, TransponderImportResult::TranspondersFull},
        {"7999, but one no longer listed goes", 100, 7999, true, TransponderImportResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = eastsatDatabase();
        while (doc->stSdxHeader.sSatNumber < c.satellites) testdb::AddSatellite(*doc, "Filler", 1000);
        for (uint32_t id = 3; doc->stSdxHeader.sTPNumber < c.transponders; ++id)
            if (id != 5) testdb::AddTransponder(*doc, 1, id, uint16_t(id), 27500);
        doc->History().Reset(true);
        const TransponderImportPlan plan =
            PlanTransponderImport(*doc, {eastsatList(), source("Nordsat", 192 + 1, {{11000, 22000, H, 0}})});
        const testdb::Snapshot before(*doc);
        std::string error;
        EXPECT_EQ(ApplyTransponderImport(*doc, plan, c.deleteMissing, "Load Satellites", error), c.result) << error;
        if (c.result == TransponderImportResult::Ok) continue;
        EXPECT_TRUE(testdb::Snapshot(*doc) == before);
        EXPECT_FALSE(doc->History().CanUndo());
        EXPECT_NE(error.find(c.result == TransponderImportResult::SatellitesFull ? "holds 200" : "holds 8000"),
                  std::string::npos)
            << error;
    }
}

TEST(TransponderImport, ASatellitesXmlImportsAndASecondImportChangesNothing) {
    std::ifstream in(fs::path(TAVRINO_TEST_DATA_DIR) / "satellites-xml" / "satellites.xml");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<SourceSatellite> satellites;
    std::string error;
    ASSERT_TRUE(ReadSatellitesXml(text.str(), satellites, error)) << error;

    auto doc = testdb::NewDoc();
    TransponderImportPlan plan = PlanTransponderImport(*doc, satellites);
    ASSERT_EQ(plan.satellites.size(), 4u);
    EXPECT_TRUE(plan.satellites[3].AddsNothing());   // Southsat: DVB-S2 only
    EXPECT_EQ(plan.NewSatellites(), 3);
    apply(*doc, plan);
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 3);
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 7);
    // Westsat C is a C-band satellite at 30.0W.
    EXPECT_EQ(bWest(doc->astSatellite[2]), 1u);
    EXPECT_EQ(doc->astSatellite[2].usLnbFreqLow, 5150);

    const testdb::Snapshot imported(*doc);
    plan = PlanTransponderImport(*doc, satellites);
    EXPECT_EQ(plan.NewSatellites(), 0);
    EXPECT_EQ(plan.TranspondersAdded(), 0);
    EXPECT_TRUE(plan.NoLongerListed().empty());
    for (const SatelliteImportPlan& p : plan.satellites) EXPECT_EQ(p.Updated(), 0);
    apply(*doc, plan, true);
    EXPECT_TRUE(testdb::Snapshot(*doc) == imported);
}
