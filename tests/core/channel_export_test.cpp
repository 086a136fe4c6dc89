// The channel list text export: line format, order, the empty line between TV and radio,
// programs without transponder or satellite, and the file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/listing/channel_export.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// Hispasat is 30.0 West, stored as 300, and it appears as 3600 - 300 = 3300. TV lines come first
// in sort order (First on 11836 before Second on 11954, against table order), then one empty line,
// then the radio lines marked [R].
TEST(ExportText, TwoTvProgramsAndOneRadioProgram) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hispasat", 300, /*west=*/true);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500, 0);
    testdb::AddTransponder(*doc, 0, 6, 11954, 27500, 1);
    testdb::AddTransponder(*doc, 1, 9, 10847, 29900, 1);
    testdb::AddProgram(*doc, kTV, 6, 28006, "Second");
    testdb::AddProgram(*doc, kTV, 5, 28106, "First");
    testdb::AddProgram(*doc, kRadio, 9, 10, "Radio One");

    // Each line is T:position:frequency:symbol rate:service id:1:[polarisation]name. Polarisation
    // 0 gives [H] and 1 gives [V].
    EXPECT_EQ(BuildExportText(*doc),
              "T:192:11836:27500:28106:1:[H]First\n"
              "T:192:11954:27500:28006:1:[V]Second\n"
              "\n"
              "T:3300:10847:29900:10:1:[V][R]Radio One\n");
}

TEST(ExportText, PolarisationTagsAndWestPositions) {
    const struct {
        const char* what;
        uint32_t angle;
        bool west;
        uint32_t polar;
        TableKind kind;
        const char* line;
    } cases[] = {
        {"horizontal TV", 130, false, 0, kTV, "T:130:12000:27500:1:1:[H]P\n"},
        {"vertical TV", 130, false, 1, kTV, "T:130:12000:27500:1:1:[V]P\n"},
        {"left TV", 130, false, 2, kTV, "T:130:12000:27500:1:1:[L]P\n"},
        {"right TV", 130, false, 3, kTV, "T:130:12000:27500:1:1:[R]P\n"},
        {"right radio", 130, false, 3, kRadio, "T:130:12000:27500:1:1:[R][R]P\n"},
        {"left radio", 130, false, 2, kRadio, "T:130:12000:27500:1:1:[L][R]P\n"},
        {"West 0.0", 0, true, 0, kTV, "T:3600:12000:27500:1:1:[H]P\n"},
        {"West 1.0", 10, true, 0, kTV, "T:3590:12000:27500:1:1:[H]P\n"},
        {"East 0.0", 0, false, 0, kTV, "T:0:12000:27500:1:1:[H]P\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = testdb::NewDoc();
        testdb::AddSatellite(*doc, "S", c.angle, c.west);
        testdb::AddTransponder(*doc, 0, 1, 12000, 27500, c.polar);
        const PROGRAM_STRUCT& p = testdb::AddProgram(*doc, c.kind, 1, 1, "P");
        std::string text;
        // This overload writes lines only for the given count of programs of the given kind, with
        // no separator line.
        BuildExportText(*doc, &p, 1, text, c.kind);
        EXPECT_EQ(text, c.line);
    }
}

// Hotbird at 130 comes before Astra at 192, so position sorts first. Within a position, frequency
// and service id form one number, so a very large service id can outweigh a frequency step of 1.
TEST(ExportText, OrderByPositionThenFrequencyAndServiceIdTogether) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    testdb::AddTransponder(*doc, 0, 2, 11837, 27500);
    testdb::AddTransponder(*doc, 1, 3, 12500, 27500);
    // 11836 x 1e-5 + 65000 x 1e-9 = 0.118425 > 0.11837 + 1e-9: the lower frequency goes last.
    testdb::AddProgram(*doc, kTV, 1, 65000, "Lower frequency, large sid");
    testdb::AddProgram(*doc, kTV, 2, 1, "Higher frequency, small sid");
    testdb::AddProgram(*doc, kTV, 3, 9, "Western satellite");

    EXPECT_EQ(BuildExportText(*doc),
              "T:130:12500:27500:9:1:[H]Western satellite\n"
              "T:192:11837:27500:1:1:[H]Higher frequency, small sid\n"
              "T:192:11836:27500:65000:1:[H]Lower frequency, large sid\n"
              "\n");
}

// Program C is on the 10700 transponder and sorts first. The four others have equal keys and keep
// their table order. With no TV program, the text starts with the separator line.
TEST(ExportText, EqualKeysKeepTableOrder) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    testdb::AddTransponder(*doc, 0, 2, 10700, 27500);
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) testdb::AddProgram(*doc, kRadio, i == 2 ? 2 : 1, 7, names[i]);

    EXPECT_EQ(BuildExportText(*doc),
              "\n"
              "T:192:10700:27500:7:1:[H][R]C\n"
              "T:192:11836:27500:7:1:[H][R]A\n"
              "T:192:11836:27500:7:1:[H][R]B\n"
              "T:192:11836:27500:7:1:[H][R]D\n"
              "T:192:11836:27500:7:1:[H][R]E\n");
}

TEST(ExportText, EmptyTablesGiveTheSeparatorOnly) {
    auto doc = testdb::NewDoc();
    EXPECT_EQ(BuildExportText(*doc), "\n");
}

// Position, frequency and symbol rate fall back to 0 when the transponder id is not found (999 and
// 65535) or when the satellite index is 254, 200 or past sSatNumber. A found transponder still
// gives its frequency and symbol rate. With position 0, these lines sort ahead of Astra.
TEST(ExportText, MissingTransponderOrSatelliteGivesZeros) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 254, 1, 650, 6900, 1);   // terrestrial: no satellite record
    testdb::AddTransponder(*doc, 200, 2, 11000, 22000);
    testdb::AddTransponder(*doc, 1, 3, 12000, 22000);     // position 1 is past sSatNumber
    testdb::AddTransponder(*doc, 0, 8191, 12100, 22000);  // the largest id the field holds
    // The record past sSatNumber gets angle 450, and the line for it still shows 0, so records
    // past the count are not read.
    SATELLITE_STRUCT& stale = doc->astSatellite[1];
    set_uiAngle(stale, 450);
    testdb::AddProgram(*doc, kTV, 999, 11, "No transponder");
    testdb::AddProgram(*doc, kTV, 1, 12, "Terrestrial");
    testdb::AddProgram(*doc, kTV, 2, 13, "Index 200");
    testdb::AddProgram(*doc, kTV, 3, 14, "Past the count");
    testdb::AddProgram(*doc, kTV, 65535, 15, "Id 65535");
    testdb::AddProgram(*doc, kTV, 8191, 16, "Id 8191");

    EXPECT_EQ(BuildExportText(*doc),
              "T:0:0:0:11:1:[H]No transponder\n"
              "T:0:0:0:15:1:[H]Id 65535\n"
              "T:0:650:6900:12:1:[V]Terrestrial\n"
              "T:0:11000:22000:13:1:[H]Index 200\n"
              "T:0:12000:22000:14:1:[H]Past the count\n"
              "T:192:12100:22000:16:1:[H]Id 8191\n"
              "\n");
}

TEST(ExportText, NamesAreWrittenAsStored) {
    auto doc = testdb::NewDoc();
    // The name bytes are written out unchanged, with no conversion of the character set.
    testdb::AddProgram(*doc, kTV, 1, 1, "Caf\xE9 \xD2\xC2");
    EXPECT_EQ(BuildExportText(*doc), "T:0:0:0:1:1:[H]Caf\xE9 \xD2\xC2\n\n");
}

// ------------------------------------------------------------------------------------------
// The file
// ------------------------------------------------------------------------------------------

TEST(WriteExportFile, WritesTheTextExactlyAndReplacesAnOldFile) {
    auto doc = testdb::NewDoc();
    testdb::AddProgram(*doc, kTV, 1, 1, "One");
    testdb::AddProgram(*doc, kRadio, 1, 2, "Two");
    const std::string path = testdb::TempPath("list.txt");
    // The 1000 bytes already in the file are longer than the new text, so an exact match shows the
    // old file was replaced and not overwritten in place.
    testdb::WriteBytes(path, std::vector<uint8_t>(1000, 'x'));
    std::string error;
    ASSERT_TRUE(WriteExportFile(*doc, path, error)) << error;
    const std::vector<uint8_t> bytes = testdb::ReadBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), BuildExportText(*doc));
    // Without satellites or transponders, both programs get zero position, frequency and symbol
    // rate. The radio line follows the separator.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "T:0:0:0:1:1:[H]One\n\nT:0:0:0:2:1:[H][R]Two\n");
}

TEST(WriteExportFile, UnwritablePathFails) {
    auto doc = testdb::NewDoc();
    // A plain file stands where the folder should be, so the path below it cannot be created. The
    // write returns false with a non-empty error text.
    const std::string notAFolder = testdb::TempPath("plain-file");
    testdb::WriteBytes(notAFolder, {1});
    std::string error;
    EXPECT_FALSE(WriteExportFile(*doc, notAFolder + "/list.txt", error));
    EXPECT_FALSE(error.empty());
}

TEST(WithExportExtension, AppendsTxtUnlessThePathContainsIt) {
    // ".txt" is appended unless the path already contains ".txt" anywhere, with case counted. So
    // "list.TXT" still gets it, and a folder named "exports.txt.d" stops it.
    const struct { const char* path; const char* expected; } cases[] = {
        {"list", "list.txt"},
        {"list.txt", "list.txt"},
        {"list.TXT", "list.TXT.txt"},
        {"/home/u/exports.txt.d/list", "/home/u/exports.txt.d/list"},
        {"Channel_list", "Channel_list.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithExportExtension(c.path), c.expected) << c.path;
}

}  // namespace
