// Satellites from transponder lists into a database: new satellites (name, LNB by band, ids),
// satellites matched by position and band, the update of a satellite the database has (kept
// ids and programs, added, no longer listed, deleted on request but never after rows were left
// out for their values), one transponder for the rows of one import within 2 MHz, values in
// the other unit, full tables, the published satellites.xml, the listing page's mode of the
// planner beside the update's, and Undo of each import as one step.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/imports/import_apply.h"
#include "core/imports/satellites_xml.h"
#include "core/imports/scan_table.h"
#include "core/records/favourites.h"
#include "db_builder.h"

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

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

SourceSatellite table(const char* fileName, const std::string& text) {
    SourceSatellite satellite;
    std::string error;
    EXPECT_TRUE(ReadScanTable(fileName, text, satellite, error)) << error;
    return satellite;
}
SourceSatellite table(const char* fileName) {
    return table(fileName, fileText(fs::path(TAVRINO_TEST_DATA_DIR) / "scan-tables" / fileName));
}

std::vector<SourceSatellite> xmlSatellites(const std::string& text, std::vector<LeftOutRow>* satellitesLeftOut = nullptr) {
    std::vector<SourceSatellite> satellites;
    std::vector<LeftOutRow> leftOut;
    std::string error;
    EXPECT_TRUE(ReadSatellitesXml(text, satellites, leftOut, error)) << error;
    if (satellitesLeftOut) *satellitesLeftOut = std::move(leftOut);
    return satellites;
}

void apply(CTavrinoDoc& doc, const ImportPlan& plan, bool deleteMissing = false) {
    std::string error;
    ASSERT_EQ(ApplyImport(doc, plan, deleteMissing, "Load Satellites", error), ImportResult::Ok)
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
    const ImportPlan plan = PlanImport(*doc, {{table("Nordsat-19.2E")}});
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

TEST(TransponderImport, TheRowsOfEachBandMakeASatelliteWithItsLnb) {
    struct Satellite {
        std::string name;
        int lnbLow, lnbHigh;
        uint32_t dual;
        int transponders;
        bool operator==(const Satellite&) const = default;
    };
    struct Case {
        const char* what;
        std::vector<SourceTransponder> rows;
        std::vector<Satellite> satellites;
    };
    const Case cases[] = {
        {"two C-band rows, one Ku",
         {{3840, 27500, V, 3}, {11050, 3000, H, 0}, {4000, 26000, H, 2}},
         {{"Westsat C", 5150, 5150, 0, 2}, {"Westsat", 9750, 10600, 1, 1}}},
        {"Ku band only", {{11050, 3000, H, 0}}, {{"Westsat", 9750, 10600, 1, 1}}},
        {"C band only", {{3840, 27500, V, 3}}, {{"Westsat C", 5150, 5150, 0, 1}}},
        {"Ka band apart from Ku, with the universal LNB",
         {{19700, 27500, V, 3}, {11050, 3000, H, 0}},
         {{"Westsat", 9750, 10600, 1, 1}, {"Westsat", 9750, 10600, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = testdb::NewDoc();
        apply(*doc, PlanImport(*doc, {{source("Westsat", 300, c.rows)}}));
        std::vector<Satellite> satellites;
        for (int i = 0; i < doc->stSdxHeader.sSatNumber; ++i) {
            const SATELLITE_STRUCT& s = doc->astSatellite[i];
            satellites.push_back({s.acSatName, s.usLnbFreqLow, s.usLnbFreqHigh, bDualLnb(s),
                                  int(transpondersOf(*doc, i).size())});
            EXPECT_EQ(ui22KHz(s), 2u);
        }
        EXPECT_EQ(satellites, c.satellites);
    }
}

TEST(TransponderImport, TheNameReadsWellInTheRecordInTheNamesCharacterSet) {
    struct Case {
        const char* name;
        int charTableCode;
        std::string stored;
        int frequency = 11747;   // the band of the satellite
    };
    const Case cases[] = {
        {"Nordsat 1A & 1B (19.2E)", 1, "Nordsat 1A & 1B"},
        {"T\u00E9l\u00E9 Satellites Sud", 1, "T\xE9l\xE9 Satellites"},         // 15 Latin-1 bytes
        {"\u0421\u043F\u0443\u0442\u043D\u0438\u043A", 5, "\xC1\xDF\xE3\xE2\xDD\xD8\xDA"},   // Cyrillic
        {"\u4E2D\u661F\u536B\u661F\u4E5D\u53F7\u7535\u89C6\u53F0", 16, "\xD6\xD0\xD0\xC7\xCE\xC0\xD0\xC7\xBE\xC5\xBA\xC5\xB5\xE7"},
        {"", 1, "19.2E"},                                                       // no name
        {"\x01\x02", 1, "19.2E"},                                               // nothing a name may hold
        // The position at the front goes; a band word after it is kept short at the end.
        {"19.2E Astra 1N/1P", 1, "Astra 1N/1P"},
        {"13.0E Hotbird 13F/13G", 1, "Hotbird 13F/13G"},
        {"139.0W C-band SES 22", 1, "SES 22 C", 4056},
        {"180.0E Ku-band Intelsat 18", 1, "Intelsat 18 Ku"},
        {"7.0W Ka-band Nilesat 201/301 & Eutelsat 7 West A", 1, "Nilesat 201 Ka", 13553},
        {"116.9W C-band Eutelsat 117 West A/B", 1, "Eutelsat 117 C", 3840},
        {"0.8W C-band Thor 5/6/7 & Intelsat 10-02", 1, "Thor 5/6/7 C", 3840},
        {"19.2E", 1, "19.2E"},
        {"19.2E C-band", 1, "19.2E C", 3840},
        // A C-band satellite says so, unless its name does already.
        {"Westsat", 1, "Westsat C", 3840},
        {"Westsat C", 1, "Westsat C", 3840},
        {"AMC10_C", 1, "AMC10_C", 3840},
        {"Eutelsat 36D & Express AMU1", 1, "Eutelsat 36D C", 3840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = testdb::NewDoc();
        doc->nCharTableOverride = c.charTableCode;
        apply(*doc, PlanImport(*doc, {{source(c.name, 192, {{c.frequency, 27500, V, 3}})}}));
        EXPECT_EQ(std::string(doc->astSatellite[0].acSatName, strnlen(doc->astSatellite[0].acSatName, 16)), c.stored);
    }
}

TEST(TransponderImport, AnUpdateKeepsIdsAndProgramsAddsWhatIsMissingAndReportsTheRest) {
    auto doc = eastsatDatabase();
    const ImportPlan plan = PlanImport(*doc, {{eastsatList()}});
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
    const ImportPlan plan = PlanImport(*doc, {{eastsatList()}});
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
        const ImportPlan plan = PlanImport(*doc, {{source("Eastsat", 130, {c.row})}});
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
    const ImportPlan plan = PlanImport(*doc, {{list}});
    EXPECT_TRUE(plan.satellites[0].noLongerListed.empty());
}

TEST(TransponderImport, OfTheSatellitesOfItsPositionAndBandTheOneSharingMostTransponders) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Eastsat", 130);   // no transponder, a universal LNB: Ku band
    testdb::AddSatellite(*doc, "C_Eastsat", 130);
    testdb::AddSatellite(*doc, "Ku_Eastsat", 130);
    testdb::AddTransponder(*doc, 1, 0, 3840, 27500, V);
    testdb::AddTransponder(*doc, 2, 1, 11747, 27500, V);
    testdb::AddTransponder(*doc, 2, 2, 12015, 27500, H);
    const ImportPlan plan = PlanImport(*doc, {{eastsatList()}});
    EXPECT_EQ(plan.satellites[0].satellite, 2);
    EXPECT_EQ(plan.satellites[0].kept.size(), 2u);
    // With none shared, the first of its band; a C-band row joins the C-band satellite only.
    EXPECT_EQ(PlanImport(*doc, {{source("Eastsat", 130, {{10700, 22000, V, 0}})}}).satellites[0].satellite, 0);
    EXPECT_EQ(PlanImport(*doc, {{source("Eastsat", 130, {{4000, 22000, V, 0}})}}).satellites[0].satellite, 1);
}

TEST(TransponderImport, TheTwinsOfOnePositionAreTwoSatellitesAndARowJoinsItsBandOnly) {
    // Intelsat 18 at 180.0E, Ku band, with 11500 H (id 0, a program on it).
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Intelsat 18", 1800);
    testdb::AddTransponder(*doc, 0, 0, 11500, 27500, H);
    testdb::AddProgram(*doc, testdb::kTV, 0, 1, "Ku program");
    doc->History().Reset(true);
    // The C-band rows of the position: a new C-band satellite; the Ku-band one keeps its own.
    ImportPlan plan = PlanImport(*doc, {{source("180.0E C-band Intelsat 18", 1800, {{3840, 27500, V, 3}})}});
    ASSERT_EQ(plan.satellites.size(), 1u);
    EXPECT_TRUE(plan.satellites[0].IsNew());
    testdb::ExpectUndoRedoExact(*doc, [&] { apply(*doc, plan, true); });
    ASSERT_EQ(doc->stSdxHeader.sSatNumber, 2);
    EXPECT_STREQ(doc->astSatellite[1].acSatName, "Intelsat 18 C");
    EXPECT_EQ(doc->astSatellite[1].usLnbFreqLow, 5150);
    EXPECT_EQ(transpondersOf(*doc, 0), (std::vector<Tp>{{0, 11500, 27500, H, 0}}));
    EXPECT_EQ(transpondersOf(*doc, 1), (std::vector<Tp>{{1, 3840, 27500, V, 3}}));

    // Both bands of the position at once: each row to the satellite of its band.
    plan = PlanImport(*doc,
                      {{source("Intelsat 18", 1800, {{3841, 27500, V, 2}, {11501, 27500, H, 2}, {12000, 27500, H, 2}})}});
    ASSERT_EQ(plan.satellites.size(), 2u);
    EXPECT_EQ(plan.satellites[0].satellite, 1);
    EXPECT_EQ(plan.satellites[1].satellite, 0);
    apply(*doc, plan, true);
    EXPECT_EQ(transpondersOf(*doc, 0), (std::vector<Tp>{{0, 11501, 27500, H, 2}, {2, 12000, 27500, H, 2}}));
    EXPECT_EQ(transpondersOf(*doc, 1), (std::vector<Tp>{{1, 3841, 27500, V, 2}}));
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 1);
}

TEST(TransponderImport, ATransponderOfAnotherBandThatThePositionStillListsIsNotNoLongerListed) {
    // A satellite of older imports holding both bands: the C-band row the list still has goes
    // to a new C-band satellite, and the old one keeps its transponder with its program.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Westsat", 300);
    testdb::AddTransponder(*doc, 0, 0, 11050, 3000, H);
    testdb::AddTransponder(*doc, 0, 1, 12000, 27500, H);
    testdb::AddTransponder(*doc, 0, 2, 3840, 27500, V);
    testdb::AddProgram(*doc, testdb::kTV, 2, 1, "C program");
    const ImportPlan plan =
        PlanImport(*doc, {{source("Westsat", 300, {{11050, 3000, H, 0}, {12000, 27500, H, 0}, {3840, 27500, V, 3}})}});
    ASSERT_EQ(plan.satellites.size(), 2u);
    EXPECT_TRUE(plan.satellites[0].IsNew());
    EXPECT_EQ(plan.satellites[1].satellite, 0);
    EXPECT_TRUE(plan.NoLongerListed().empty());
}

TEST(TransponderImport, TablesOfOnePositionMakeOneSatellite) {
    auto doc = testdb::NewDoc();
    const ImportPlan plan = PlanImport(*doc, {{table("Eastsat-3-13.0E"), table("Eastsat_4_13.0E")}});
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
        ImportResult result;
    };
    // The Eastsat database (2 satellites, 4 transponders) is filled up to the counts; the
    // import makes one new satellite with one transponder and adds one to Eastsat.
    const Case cases[] = {
        {"199 satellites: room for one", 199, 10, false, ImportResult::Ok},
        {"200 satellites", 200, 10, false, ImportResult::SatellitesFull},
        {"7998 transponders: room for two", 100, 7998, false, ImportResult::Ok},
        {"7999 transponders", 100, 7999, false, ImportResult::TranspondersFull},
        {"7999, but one no longer listed goes", 100, 7999, true, ImportResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = eastsatDatabase();
        while (doc->stSdxHeader.sSatNumber < c.satellites) testdb::AddSatellite(*doc, "Filler", 1000);
        for (uint32_t id = 3; doc->stSdxHeader.sTPNumber < c.transponders; ++id)
            if (id != 5) testdb::AddTransponder(*doc, 1, id, uint16_t(id), 27500);
        doc->History().Reset(true);
        const ImportPlan plan =
            PlanImport(*doc, {{eastsatList(), source("Nordsat", 192 + 1, {{11000, 22000, H, 0}})}});
        const testdb::Snapshot before(*doc);
        std::string error;
        EXPECT_EQ(ApplyImport(*doc, plan, c.deleteMissing, "Load Satellites", error), c.result) << error;
        if (c.result == ImportResult::Ok) continue;
        EXPECT_TRUE(testdb::Snapshot(*doc) == before);
        EXPECT_FALSE(doc->History().CanUndo());
        EXPECT_NE(error.find(c.result == ImportResult::SatellitesFull ? "holds 200" : "holds 8000"),
                  std::string::npos)
            << error;
    }
}

TEST(TransponderImport, ASatellitesXmlImportsAndASecondImportChangesNothing) {
    std::vector<SourceSatellite> satellites = xmlSatellites(fileText(fs::path(TAVRINO_TEST_DATA_DIR) / "satellites-xml" / "satellites.xml"));

    auto doc = testdb::NewDoc();
    ImportPlan plan = PlanImport(*doc, {satellites});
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
    plan = PlanImport(*doc, {satellites});
    EXPECT_EQ(plan.NewSatellites(), 0);
    EXPECT_EQ(plan.TranspondersAdded(), 0);
    EXPECT_TRUE(plan.NoLongerListed().empty());
    for (const SatelliteImportPlan& p : plan.satellites) EXPECT_EQ(p.Updated(), 0);
    apply(*doc, plan, true);
    EXPECT_TRUE(testdb::Snapshot(*doc) == imported);
}

TEST(TransponderImport, RowsOfOneImportWithin2MHzGiveOneTransponder) {
    struct Case {
        const char* what;
        std::vector<SourceSatellite> sources;   // at 13.0E
        std::vector<Tp> transponders;           // of the new satellite
    };
    const Case cases[] = {
        {"one table: an FEC and Auto",
         {source("Eastsat", 130, {{10949, 27500, V, 3}, {10949, 27500, V, 0}})},
         {{0, 10949, 27500, V, 3}}},
        {"one table: Auto, then an FEC, whose values the transponder takes",
         {source("Eastsat", 130, {{10949, 27500, V, 0}, {10950, 30000, V, 3}, {10951, 22000, V, 2}})},
         {{0, 10950, 30000, V, 3}}},
        {"one table: 1 MHz apart", {source("Eastsat", 130, {{10949, 27500, V, 0}, {10950, 27500, V, 0}})}, {{0, 10949, 27500, V, 0}}},
        {"no chains: within 2 MHz of the first",
         {source("Eastsat", 130, {{10949, 27500, V, 0}, {10951, 27500, V, 0}, {10953, 27500, V, 0}})},
         {{0, 10949, 27500, V, 0}, {1, 10953, 27500, V, 0}}},
        {"the nearer of two", {source("Eastsat", 130, {{10949, 27500, V, 0}, {10952, 27500, V, 0}, {10951, 27500, V, 3}})},
         {{0, 10949, 27500, V, 0}, {1, 10951, 27500, V, 3}}},
        {"3 MHz apart, or another polarisation",
         {source("Eastsat", 130, {{10949, 27500, V, 0}, {10952, 27500, V, 0}, {10949, 27500, H, 0}})},
         {{0, 10949, 27500, V, 0}, {1, 10952, 27500, V, 0}, {2, 10949, 27500, H, 0}}},
        {"two tables of one position",
         {source("Eastsat-3", 130, {{10949, 27500, V, 0}, {11747, 27500, V, 0}}), source("Eastsat-4", 130, {{10950, 27500, V, 3}})},
         {{0, 10950, 27500, V, 3}, {1, 11747, 27500, V, 0}}},
        {"two <sat> of one position and band",
         xmlSatellites("<satellites><sat name='A' position='130'>"
                       "<transponder frequency='10949000' symbol_rate='27500000' polarization='1' fec_inner='3'/>"
                       "<transponder frequency='10950000' symbol_rate='27500000' polarization='1' fec_inner='0'/>"
                       "</sat><sat name='B' position='130'>"
                       "<transponder frequency='10948000' symbol_rate='27500000' polarization='1' fec_inner='0'/>"
                       "</sat></satellites>"),
         {{0, 10949, 27500, V, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = testdb::NewDoc();
        const ImportPlan plan = PlanImport(*doc, {c.sources});
        ASSERT_EQ(plan.satellites.size(), 1u);
        EXPECT_EQ(plan.satellites[0].LeftOut(), 0);
        apply(*doc, plan);
        EXPECT_EQ(transpondersOf(*doc, 0), c.transponders);
    }
    // Against the database the same rows give the same: 10949 V kept, with the FEC's values.
    auto doc = eastsatDatabase();
    const ImportPlan plan =
        PlanImport(*doc, {{source("Eastsat", 130, {{11746, 27500, V, 0}, {11748, 30000, V, 2}})}});
    ASSERT_EQ(plan.satellites[0].kept.size(), 1u);
    EXPECT_TRUE(plan.satellites[0].added.empty());
    EXPECT_EQ(plan.satellites[0].kept[0].values, (SourceTransponder{11748, 30000, V, 2}));
}

// The listing page's mode of the planner, on the rows an update takes differently: every row
// as it is, on a new satellite named as the list names it, beside the one of its position.
TEST(TransponderImport, TheListingPagesModeMakesANewSatelliteWithEveryRow) {
    SourceSatellite page = source("Eastsat", 130, {{11747, 27500, V, 0}, {11748, 27500, V, 3}, {12380, 27500, V, 1}});
    page.band = SatelliteBand::Ku;
    page.record = NewBandSatellite(SatelliteBand::Ku, "Ku_Eastsat", page.position);
    struct Case {
        ImportMode mode;
        std::vector<int> satellites;   // where the report puts the plan's satellites
        std::vector<Tp> transponders;  // of that satellite
    };
    const Case cases[] = {
        // 11747 and 11748 are one transponder, with the values of the row that has an FEC.
        {ImportMode::Update,
         {0},
         {{0, 11748, 27500, V, 3}, {1, 12015, 27500, H, 0}, {5, 12500, 27500, H, 0}, {3, 12380, 27500, V, 1}}},
        {ImportMode::NewSatellitePerBand,
         {2},
         {{3, 11747, 27500, V, 0}, {4, 11748, 27500, V, 3}, {6, 12380, 27500, V, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        auto doc = eastsatDatabase();
        const ImportPlan plan = PlanImport(*doc, {{page}}, c.mode);
        ImportReport report;
        std::string error;
        testdb::ExpectUndoRedoExact(*doc, [&] {
            ASSERT_EQ(ApplyImport(*doc, plan, false, "Load Satellites", error, &report), ImportResult::Ok) << error;
        });
        EXPECT_EQ(report.satellites, c.satellites);
        EXPECT_EQ(transpondersOf(*doc, c.satellites[0]), c.transponders);
        EXPECT_STREQ(doc->astSatellite[c.satellites[0]].acSatName,
                     c.mode == ImportMode::Update ? "Eastsat" : "Ku_Eastsat");
    }
}

TEST(TransponderImport, ValuesInTheOtherUnitUpdateTheTranspondersTheyName) {
    // Eastsat's 11747 V (id 0) and 12015 H (id 1), written in MHz and kS/s.
    const std::string xml = "<satellites><sat name='Eastsat' position='130'>"
                            "<transponder frequency='11747' symbol_rate='27500' polarization='1' fec_inner='3'/>"
                            "<transponder frequency='12015' symbol_rate='30000' polarization='0'/>"
                            "<transponder frequency='12500' symbol_rate='27500' polarization='0'/>"
                            "</sat></satellites>";
    const std::string scan = "[CHANNEL]\nFREQUENCY = 11747000\nPOLARIZATION = V\nSYMBOL_RATE = 27500\n"
                             "[CHANNEL]\nFREQUENCY = 12015\nPOLARIZATION = H\nSYMBOL_RATE = 30000\n"
                             "[CHANNEL]\nFREQUENCY = 12500\nPOLARIZATION = H\nSYMBOL_RATE = 27500000\n";
    for (const std::vector<SourceSatellite>& sources : {xmlSatellites(xml), std::vector{table("Eastsat-13.0E", scan)}}) {
        auto doc = eastsatDatabase();
        const ImportPlan plan = PlanImport(*doc, {sources});
        EXPECT_TRUE(plan.satellites[0].added.empty());
        EXPECT_TRUE(plan.NoLongerListed().empty());
        apply(*doc, plan, true);
        EXPECT_EQ(transpondersOf(*doc, 0),
                  (std::vector<Tp>{{0, 11747, 27500, V, 3}, {1, 12015, 30000, H, 0}, {5, 12500, 27500, H, 0}}));
        EXPECT_EQ(doc->stSdxHeader.sTVNumber, 2);
    }
}

TEST(TransponderImport, RowsLeftOutForTheirValuesKeepTheNoLongerListedOfTheirPosition) {
    // Eastsat's 12500 H (id 5, with programs) is written in a way that cannot be read.
    auto doc = eastsatDatabase();
    std::vector<LeftOutRow> satellitesLeftOut;
    const std::vector<SourceSatellite> sources = xmlSatellites(
        "<satellites>\n<sat name='Eastsat' position='130'>\n"
        "<transponder frequency='11747000' symbol_rate='27500000' polarization='1'/>\n"
        "<transponder frequency='12015000' symbol_rate='27500000' polarization='0'/>\n"
        "<transponder frequency='12.5 GHz' symbol_rate='27500000' polarization='0'/>\n"
        "</sat>\n<sat name='Lost'/>\n</satellites>",
        &satellitesLeftOut);
    const ImportPlan plan = PlanImport(*doc, {sources, satellitesLeftOut});
    const SatelliteImportPlan& p = plan.satellites[0];
    EXPECT_TRUE(p.keepsNoLongerListed);
    EXPECT_EQ(p.noLongerListed, (std::vector<int>{3}));   // reported
    EXPECT_TRUE(plan.NoLongerListed().empty());              // but not deleted
    EXPECT_EQ(p.LeftOut(), 1);
    EXPECT_EQ(plan.LeftOutForValues(), (std::vector<LeftOutRow>{{"", 7, "<sat> has no position"},
                                                                {"", 5, "<transponder> frequency is not a whole number: \"12.5 GHz\""}}));
    const testdb::Snapshot before(*doc);
    apply(*doc, plan, true);
    EXPECT_TRUE(testdb::Snapshot(*doc) == before);
}

// The satellites.xml that set-top boxes ship, as published (see its README): every satellite
// with a DVB-S transponder the receiver can take imports into an empty database, at its
// position and with the LNB of its band, each such transponder present once; nothing written
// is out of range; the C-band twins stand at their satellite's position.
TEST(TransponderImport, ThePublishedSatellitesXmlImportsIntoAnEmptyDatabase) {
    const fs::path path = fs::path(TAVRINO_SAMPLES_DIR) / "published-satellites-xml" / "satellites.xml";
    if (!fs::exists(path)) GTEST_SKIP() << "no published satellites.xml at " << path;
    const std::string text = fileText(path);
    std::vector<LeftOutRow> satellitesLeftOut;
    const std::vector<SourceSatellite> satellites = xmlSatellites(text, &satellitesLeftOut);
    EXPECT_EQ(satellites.size(), 208u);
    EXPECT_TRUE(satellitesLeftOut.empty());

    auto doc = testdb::NewDoc();
    const ImportPlan plan = PlanImport(*doc, {satellites});
    testdb::ExpectUndoRedoExact(*doc, [&] { apply(*doc, plan); });

    // Every <sat> and its DVB-S rows, read here on their own.
    struct Row {
        std::string satellite;
        int frequency, symbolRate, polarisation, fec;
    };
    std::vector<Row> rows;
    auto attribute = [](const std::string& tag, const std::string& name) {
        const size_t at = tag.find(" " + name + "=\"");
        return at == std::string::npos ? std::string() : tag.substr(at + name.size() + 3, tag.find('"', at + name.size() + 3) - at - name.size() - 3);
    };
    std::string satellite;
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::string tag = text.substr(at, text.find('>', at) - at);
        if (tag.starts_with("<sat ")) satellite = attribute(tag, "name");
        if (!tag.starts_with("<transponder ") || attribute(tag, "system") != "0" || std::stoi(attribute(tag, "modulation")) > 1 ||
            std::stoi(attribute(tag, "fec_inner")) > 6)
            continue;
        const Row row{satellite, (std::stoi(attribute(tag, "frequency")) + 500) / 1000,
                      (std::stoi(attribute(tag, "symbol_rate")) + 500) / 1000, std::stoi(attribute(tag, "polarization")),
                      std::stoi(attribute(tag, "fec_inner"))};
        if (row.frequency >= 2000 && row.frequency <= 20000 && row.symbolRate >= 501 && row.symbolRate <= 45000) rows.push_back(row);
    }
    ASSERT_GT(rows.size(), 600u);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.satellite << ": " << row.frequency << " " << row.polarisation);
        // The position the name begins with; every <sat> of the file names one.
        const std::optional<OrbitalPosition> position = ParseOrbitalPosition(row.satellite.substr(0, row.satellite.find(' ')));
        ASSERT_TRUE(position);
        int found = 0;
        for (int t = 0; t < doc->stSdxHeader.sTPNumber; ++t) {
            const TRANSPONDER_STRUCT& tp = doc->astTransponder[t];
            const SATELLITE_STRUCT& s = doc->astSatellite[uiSatIndex(tp)];
            if (int(uiPolar(tp)) != row.polarisation || std::abs(tp.usFreq - row.frequency) > 2) continue;
            if (std::abs(int(uiAngle(s)) - int(position->angle)) > 2 || (bWest(s) != 0) != position->west) continue;
            ++found;
            EXPECT_EQ(s.usLnbFreqLow, tp.usFreq < 5000 ? 5150 : 9750);
        }
        EXPECT_EQ(found, 1);
    }
    for (int t = 0; t < doc->stSdxHeader.sTPNumber; ++t) {
        const TRANSPONDER_STRUCT& tp = doc->astTransponder[t];
        EXPECT_TRUE(tp.usFreq >= 2000 && tp.usFreq <= 20000 && tp.usSymbolRate >= 501 && tp.usSymbolRate <= 45000);
    }
    // The twins of 116.9W ("C-band" at -1170, "Ku-band" at -1169): one position, two satellites;
    // SES 22 at 139.0W ("C-band" at -1391).
    std::vector<std::string> named;
    for (int s = 0; s < doc->stSdxHeader.sSatNumber; ++s) {
        const SATELLITE_STRUCT& satellite = doc->astSatellite[s];
        EXPECT_LE(uiAngle(satellite), 1800u);
        const std::string position = FormatOrbitalPosition(SatellitePosition(satellite));
        if (position == "116.9W" || position == "139.0W")
            named.push_back(position + " " + std::string(satellite.acSatName, strnlen(satellite.acSatName, 16)));
    }
    EXPECT_EQ(named, (std::vector<std::string>{"139.0W SES 22 C", "116.9W Eutelsat 117 C", "116.9W Eutelsat 117 Ku"}));
    EXPECT_EQ(plan.NewSatellites(), doc->stSdxHeader.sSatNumber);
}
