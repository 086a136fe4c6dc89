// The DVB-S scan-table reader: names and positions from file names, the rows it keeps and
// leaves out (also for their values, with line and reason), the refusals, and every table
// that Debian's dtv-scan-tables installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/imports/import_apply.h"
#include "core/imports/scan_table.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTables = fs::path(TAVRINO_TEST_DATA_DIR) / "scan-tables";

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// H, V, L, R: 0..3; FECs as the records number them.
constexpr int H = 0, V = 1, L = 2, R = 3;
constexpr int kAuto = 0, k12 = 1, k23 = 2, k34 = 3, k56 = 4, k78 = 5;

// A row of a table in the records' units: MHz, kS/s, polarisation, FEC.
struct Tp {
    int frequency, symbolRate, polarisation, fec;
};

}  // namespace

TEST(ScanTableName, NameAndPositionFromTheFileName) {
    struct Case {
        const char* file;
        const char* name;
        uint16_t angle;
        bool west;
    };
    const Case cases[] = {
        {"Astra-19.2E", "Astra", 192, false},
        {"Hotbird-13.0E", "Hotbird", 130, false},
        {"Intelsat-1002-1.0W", "Intelsat-1002", 10, true},
        {"Eutelsat5_5.0W", "Eutelsat5", 50, true},   // an underscore before the position
        {"EutelsatW2-16E", "EutelsatW2", 160, false},  // no tenths
        {"/usr/share/dvb/dvb-s/Amos-4.0W", "Amos", 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto name = ParseScanTableName(c.file);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->name, c.name);
        EXPECT_EQ(name->position, (OrbitalPosition{OrbitalPosition::Kind::Satellite, c.angle, c.west}));
    }
    for (const char* file : {"Hotbird", "Hotbird-13.0", "Hotbird-13.0X", "Hotbird-205.0E", "README.md", "13.0E"})
        EXPECT_FALSE(ParseScanTableName(file)) << file;
}

TEST(ScanTable, KeepsTheDvbSRowsInTheRecordsUnits) {
    SourceSatellite satellite;
    std::string error;
    ASSERT_TRUE(ReadScanTable("Nordsat-19.2E", fileText(kTables / "Nordsat-19.2E"), satellite, error)) << error;
    EXPECT_EQ(satellite.name, "Nordsat");
    EXPECT_EQ(FormatOrbitalPosition(satellite.position), "19.2E");
    const std::vector<SourceTransponder> kept = {
        {10744, 22000, H, k56},
        {11720, 27500, V, kAuto},   // 11719500 kHz and 27499500 symbols/s, rounded
        {12051, 27500, L, k34},     // any block name, lower case
        {12207, 29700, R, k78},     // a frequency written in MHz
        {12603, 22000, H, kAuto},   // no delivery system, no FEC
    };
    EXPECT_EQ(satellite.transponders, kept);   // the repeated first row counts once
    // DVB-S2, DVB-S with 8PSK, and an FEC of 3/5.
    EXPECT_EQ(satellite.leftOut.size(), 3u);
}

TEST(ScanTable, ReadsWindowsLineEndsAndAByteOrderMark) {
    const std::string text =
        "\xEF\xBB\xBF# made elsewhere\r\n[CHANNEL]\r\n\tDELIVERY_SYSTEM = DVB-S\r\n\tFREQUENCY = 11747000\r\n"
        "\tPOLARIZATION = V\r\n\tSYMBOL_RATE = 27500000\r\n\tINNER_FEC = 1/2\r\n";
    SourceSatellite satellite;
    std::string error;
    ASSERT_TRUE(ReadScanTable("Eastsat-13.0E", text, satellite, error)) << error;
    EXPECT_EQ(satellite.transponders, (std::vector<SourceTransponder>{{11747, 27500, V, k12}}));
}

TEST(ScanTable, RefusesATableThatIsNotCorrectWithLineAndReason) {
    const std::string row = "FREQUENCY = 11747000\nPOLARIZATION = VERTICAL\nSYMBOL_RATE = 27500000\n";
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"an empty file", "", "line 1: the table has no [CHANNEL] block"},
        {"comments only", "# one\n# two\n", "line 2: the table has no [CHANNEL] block"},
        {"a key before any block", "FREQUENCY = 11747000\n[CHANNEL]\n", "line 1: FREQUENCY comes before the first"},
        {"a header without ]", "# x\n[CHANNEL\n" + row, "line 2: the block header has no closing ]"},
        {"no key = value", "[CHANNEL]\n" + row + "this is no key\n", "line 5: not a KEY = VALUE line"},
        {"a frequency that is no number", "[CHANNEL]\nFREQUENCY = 11747x000\n", "line 2: FREQUENCY is not a whole number"},
        {"a negative symbol rate", "[CHANNEL]\nSYMBOL_RATE = -27500000\n", "line 2: SYMBOL_RATE is not a whole number"},
        {"an unknown polarisation", "[CHANNEL]\nPOLARIZATION = UP\n", "line 2: unknown polarisation \"UP\""},
        {"an unknown FEC", "[CHANNEL]\nINNER_FEC = fast\n", "line 2: unknown FEC \"fast\""},
        {"a key given twice", "[CHANNEL]\n" + row + "FREQUENCY = 11748000\n", "line 5: FREQUENCY is given twice"},
        {"a block without symbol rate", "[CHANNEL]\nFREQUENCY = 11747000\nPOLARIZATION = V\n\n[CHANNEL]\n" + row,
         "line 1: the block has no SYMBOL_RATE"},
        {"the last block without frequency", "[CHANNEL]\n" + row + "[CHANNEL]\nPOLARIZATION = V\n",
         "line 5: the block has no FREQUENCY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceSatellite satellite;
        std::string error;
        EXPECT_FALSE(ReadScanTable("Eastsat-13.0E", c.text, satellite, error));
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
    }
    // A name without a position says so.
    SourceSatellite satellite;
    std::string error;
    EXPECT_FALSE(ReadScanTable("Eastsat", "[CHANNEL]\n" + row, satellite, error));
    EXPECT_NE(error.find("does not end in an orbital position"), std::string::npos) << error;
    // A row the receiver leaves out need not fit the records (some tables have such rows).
    EXPECT_TRUE(ReadScanTable("Eastsat-13.0E",
                              "[CHANNEL]\nDELIVERY_SYSTEM = DVBS2\n" + row.substr(0, row.rfind("SYMBOL")) +
                                  "SYMBOL_RATE = 201500000\n",
                              satellite, error))
        << error;
    EXPECT_EQ(satellite.leftOut.size(), 1u);
}

TEST(ScanTable, UnitsAndRangesOfTheValues) {
    struct Case {
        const char* what;
        const char* frequency;
        const char* symbolRate;
        std::vector<SourceTransponder> kept;
        const char* leftOut;   // the listing of the row, or nothing
    };
    const Case cases[] = {
        {"kHz and symbols/s", "11747000", "27500000", {{11747, 27500, V, 0}}, nullptr},
        {"MHz and kS/s", "11747", "22000", {{11747, 22000, V, 0}}, nullptr},
        {"the lowest values taken", "2000", "501", {{2000, 501, V, 0}}, nullptr},
        {"the highest values taken", "20000000", "45000000", {{20000, 45000, V, 0}}, nullptr},
        {"below 2000 MHz", "1999", "27500", {}, "Eastsat-13.0E, line 1: the frequency 1999 MHz is outside 2000 to 20000 MHz"},
        {"above 20,000 MHz", "21564000", "27500", {}, "Eastsat-13.0E, line 1: the frequency 21564000 kHz is outside 2000 to 20000 MHz"},
        {"a frequency that rounds to 0", "400", "27500", {}, "Eastsat-13.0E, line 1: the frequency 400 MHz is outside 2000 to 20000 MHz"},
        {"below 501 kS/s", "11747", "128000", {}, "Eastsat-13.0E, line 1: the symbol rate 128000 S/s is outside 501 to 45000 kS/s"},
        {"above 45,000 kS/s", "11747", "45001", {}, "Eastsat-13.0E, line 1: the symbol rate 45001 kS/s is outside 501 to 45000 kS/s"},
        {"symbols/s that round to 0", "11747", "400", {}, "Eastsat-13.0E, line 1: the symbol rate 400 kS/s is outside 501 to 45000 kS/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SourceSatellite satellite;
        std::string error;
        ASSERT_TRUE(ReadScanTable("/tables/Eastsat-13.0E",
                                  std::string("[CHANNEL]\nFREQUENCY = ") + c.frequency + "\nPOLARIZATION = V\nSYMBOL_RATE = " +
                                      c.symbolRate + "\n",
                                  satellite, error))
            << error;
        EXPECT_EQ(satellite.transponders, c.kept);
        EXPECT_TRUE(satellite.leftOut.empty());
        ASSERT_EQ(satellite.leftOutForValues.size(), c.leftOut ? 1u : 0u);
        if (c.leftOut) {
            EXPECT_EQ(LeftOutRowText(satellite.leftOutForValues[0]), c.leftOut);
        }
    }
}

TEST(ScanTable, ListsTheTablesOfAFolderByName) {
    const std::vector<ScanTableEntry> tables = ListScanTables(kTables.string());
    std::vector<std::string> names;
    for (const ScanTableEntry& table : tables) names.push_back(table.fileName);
    // README.md names no position: no table.
    EXPECT_EQ(names, (std::vector<std::string>{"Eastsat-3-13.0E", "Eastsat_4_13.0E", "Nordsat-19.2E", "Westsat-C-30.0W"}));
    EXPECT_EQ(tables[1].name.name, "Eastsat_4");
    EXPECT_TRUE(ListScanTables((kTables / "none").string()).empty());
}

// Every DVB-S table that dtv-scan-tables installs imports into a database as new satellites,
// one per band, with each DVB-S row the receiver can tune present as a transponder with its
// frequency, polarisation, symbol rate and FEC (or, when the table lists it twice within
// 2 MHz, one transponder for both), on a satellite at the table's position whose LNB receives
// it; each row out of range is left out for its values. The rows are found here by a reading
// of the blocks of its own, so that a fault of the reader shows.
TEST(ScanTable, EveryInstalledTableImports) {
    if (!fs::is_directory(kScanTableFolder)) GTEST_SKIP() << "dtv-scan-tables is not installed";
    const std::vector<ScanTableEntry> tables = ListScanTables(kScanTableFolder);
    ASSERT_FALSE(tables.empty());
    auto doc = testdb::NewDoc();
    const std::map<std::string, int> fecs = {{"AUTO", 0}, {"1/2", 1}, {"2/3", 2}, {"3/4", 3},
                                             {"5/6", 4},  {"7/8", 5}, {"8/9", 6}};
    const std::map<std::string, int> polarisations = {{"HORIZONTAL", 0}, {"VERTICAL", 1}, {"LEFT", 2}, {"RIGHT", 3}};
    auto inRecordUnit = [](long long value) { return value < 100000 ? value : (value + 500) / 1000; };
    int checked = 0;
    for (const ScanTableEntry& table : tables) {
        SCOPED_TRACE(table.fileName);
        const std::string text = fileText(table.path);
        SourceSatellite satellite;
        std::string error;
        ASSERT_TRUE(ReadScanTable(table.fileName, text, satellite, error)) << error;
        const ImportPlan plan = PlanImport(*doc, {{satellite}});
        ASSERT_EQ(ApplyImport(*doc, plan, false, "Load Satellites", error), ImportResult::Ok) << error;

        // The blocks, each a map of key to value.
        std::vector<std::map<std::string, std::string>> blocks;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string key, equals, value;
            words >> key >> equals >> value;
            if (key.starts_with("[")) blocks.emplace_back();
            else if (equals == "=" && !blocks.empty()) blocks.back()[key] = value;
        }
        std::vector<Tp> rows;
        size_t outOfRange = 0;
        for (auto& block : blocks) {
            if (block["DELIVERY_SYSTEM"] != "DVBS" || !fecs.contains(block["INNER_FEC"])) continue;
            if (block.contains("MODULATION") && block["MODULATION"] != "QPSK") continue;
            const Tp row{int(inRecordUnit(std::stoll(block["FREQUENCY"]))), int(inRecordUnit(std::stoll(block["SYMBOL_RATE"]))),
                         polarisations.at(block["POLARIZATION"]), fecs.at(block["INNER_FEC"])};
            if (row.frequency < 2000 || row.frequency > 20000 || row.symbolRate < 501 || row.symbolRate > 45000) ++outOfRange;
            else rows.push_back(row);
        }
        EXPECT_EQ(satellite.leftOutForValues.size(), outOfRange);
        for (const Tp& row : rows) {
            SCOPED_TRACE(testing::Message() << row.frequency << " " << row.polarisation << " " << row.symbolRate);
            int exact = 0, near = 0;
            for (int t = 0; t < doc->stSdxHeader.sTPNumber; ++t) {
                const TRANSPONDER_STRUCT& tp = doc->astTransponder[t];
                if (int(uiPolar(tp)) != row.polarisation || std::abs(tp.usFreq - row.frequency) > 2) continue;
                ++near;
                exact += tp.usFreq == row.frequency && tp.usSymbolRate == row.symbolRate && int(uiFEC(tp)) == row.fec;
                const SATELLITE_STRUCT& s = doc->astSatellite[uiSatIndex(tp)];
                EXPECT_EQ(SatellitePosition(s), table.name.position);
                EXPECT_EQ(s.usLnbFreqLow, tp.usFreq < 5000 ? 5150 : 9750);
            }
            EXPECT_GE(near, 1);
            // A row without a transponder of its own values has a twin within 2 MHz in the table.
            const auto twins = std::count_if(rows.begin(), rows.end(), [&](const Tp& other) {
                return other.polarisation == row.polarisation && std::abs(other.frequency - row.frequency) <= 2;
            });
            EXPECT_TRUE(exact >= 1 || twins > 1);
            ++checked;
        }
        if (doc->History().CanUndo()) doc->History().Undo();
        ASSERT_EQ(doc->stSdxHeader.sTPNumber, 0);
    }
    EXPECT_GT(checked, 1000);
}
