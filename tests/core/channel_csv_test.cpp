// CSV export and import of a program table: the columns as written, the round trip byte for
// byte, a spreadsheet's edits and nothing else, and the files refused.

#include "core/exchange/channel_csv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/exchange/channel_csv_import.h"
#include "core/exchange/csv_reader.h"
#include "core/names/name_bytes.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;
using Rows = std::vector<std::vector<std::string>>;

// Packs an audio word: the PID from bit 0, the mode from bit 14 and the language from bit 18, ORed
// onto otherBits. The values are not masked, so callers keep them within their fields. For example
// audioWord(101, 23, 0) gives 101 | 23 << 18.
uint32_t audioWord(uint32_t pid, uint32_t language, uint32_t mode, uint32_t otherBits = 0) {
    return otherBits | pid | mode << 14 | language << 18;
}

// Zeroes the whole fixed-size name field, then copies at most kFavNameLength - 1 bytes, so the
// name always ends in NUL with no old bytes after it.
void setGroupName(CTavrinoDoc& doc, int group, const char* name) {
    std::memset(doc.stBoxInfo.aucFavReName[group], 0, kFavNameLength);
    std::strncpy(doc.stBoxInfo.aucFavReName[group], name, kFavNameLength - 1);
}

// Positions of the TV programs of csvDatabase(), and the lines of their rows.
enum : int { kDasErste, kZdf, kComma, kTwinA, kTwinB, kOrphan, kTerrestrial, kTVCount };
int lineOf(int program) { return program + 2; }

// Two satellites (one with a comma and quotes in its name), transponders of three polarisations
// and a terrestrial one. TV programs with audio entries, flags, favourite groups and bytes that
// no column shows; two that share satellite, transponder and service id; one whose transponder
// does not exist. A radio program. The groups keep a new database's names (Movie, Music, News,
// Fav4 ... Fav7, then empty ones) but for group 3, "Sport, HD".
std::unique_ptr<CTavrinoDoc> csvDatabase() {
    // The database that most of the import tests edit through its own export.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra 1", 192);
    // The last argument puts this satellite on the western side; the export shows it as 30.0W.
    testdb::AddSatellite(*doc, "Hispa, \"Sat\"", 300, true);
    // The last value is the polarisation: 0, 1 and 3 appear in the export as H, V and R.
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500, 0);
    testdb::AddTransponder(*doc, 0, 6, 11954, 27500, 1);
    testdb::AddTransponder(*doc, 1, 9, 10847, 29900, 3);
    // The terrestrial index shows as "DVB-T" with no satellite name.
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 12, 474, 6900, 0);
    // The comma makes the header quote this group's title.
    setGroupName(*doc, 3, "Sport, HD");

    // The mask puts Das Erste in groups 1 and 3, the "yes" cells at FAV columns 0 and 2.
    PROGRAM_STRUCT& erste = testdb::AddProgram(*doc, kTV, 5, 28106, "Das Erste", 1u << 0 | 1u << 2);
    erste.ucAudioNumber = 2;
    // The current entry is exported with a leading "*", here on the second entry.
    erste.ucCurAudio = 1;
    erste.auiAudio[0] = audioWord(101, 23, 0, 1u << 30);   // German, stereo, and a bit no column shows
    erste.auiAudio[1] = audioWord(102, 18, 1);             // English, left
    erste.auiAudio[2] = 0xDEADBEEF;                        // beyond the count
    // A byte no column shows. The round-trip tests compare whole records, so an import that
    // touched it would fail them.
    erste.aucKept24[3] = 0x5A;
    erste.ucExtNumber = 1;
    erste.aucExt[0][0] = 7;
    erste.uiFavBits |= 1u << 30;
    PROGRAM_STRUCT& zdf = testdb::AddProgram(*doc, kTV, 5, 28006, "ZDF", 1u << 2);
    // A non-zero CAS makes "yes" in the Scrambled column, and later tests check that it is kept.
    set_uiCAS(zdf, 0x1234);
    set_bLock(zdf, 1);
    zdf.uiFlagBits |= 1u << 2 | 1u << 20;
    zdf.sVideoPid = zdf.sPcrPid = 110;
    zdf.sPmtPid = 100;
    zdf.ucAudioNumber = 1;
    zdf.ucCurAudio = 4;                           // names no entry
    zdf.auiAudio[0] = audioWord(120, 200, 3);     // a language beyond the names, the mode no name has
    // Comma and quotes: the export must quote this name and double its quotes.
    testdb::AddProgram(*doc, kTV, 6, 1, "Comma, \"Quoted\"");
    testdb::AddProgram(*doc, kTV, 9, 7, "Twin A").sTxtPid = -1;   // stored outside 0-8191
    // Shares transponder 9 and service id 7 with Twin A, so the two can be told apart only by
    // Position.
    testdb::AddProgram(*doc, kTV, 9, 7, "Twin B", 1u << 3);
    // Transponder 99 does not exist, so the export leaves the location cells blank.
    testdb::AddProgram(*doc, kTV, 99, 3, "Orphan");
    testdb::AddProgram(*doc, kTV, 12, 40, "Terrestrial");
    testdb::AddProgram(*doc, kRadio, 5, 500, "Radio One", 1u << 0);
    // The lists are built from the masks, and every changed flag is then cleared. That way a test
    // can tell which groups an import marks as changed.
    RebuildFavLists(*doc);
    for (FAV_LIST_STRUCT& list : doc->astFavList) list.bFavChanged = 0;
    return doc;
}

// Reads every record with the library's CSV reader. The fields are copied into strings, so the
// rows stay valid after the reader and text are gone.
Rows parse(const std::string& text) {
    CsvReader reader(text);
    Rows rows;
    std::vector<std::string_view> fields;
    while (reader.Next(fields)) rows.emplace_back(fields.begin(), fields.end());
    EXPECT_FALSE(reader.Failed()) << reader.Error().reason;
    return rows;
}

// Writes rows as the export does: fields joined with commas, each through AppendCsvField, and
// lines ended in CR LF unless another end is given.
std::string write(const Rows& rows, const char* lineEnd = "\r\n") {
    std::string text;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ',';
            AppendCsvField(text, row[c]);
        }
        text += lineEnd;
    }
    return text;
}

// The rows as a spreadsheet saves them with another separator: a field quoted only where it
// must be, lines ending in LF.
std::string writeSeparated(const Rows& rows, char separator) {
    // Builds the text row by row with the given separator.
    std::string text;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += separator;
            const std::string& field = row[c];
            // A field is quoted only when it holds a quote, CR, LF or the separator.
            if (field.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) {
                text += field;
                continue;
            }
            text += '"';
            // Each quote inside a quoted field is written twice.
            for (char ch : field) text.append(ch == '"' ? 2 : 1, ch);
            text += '"';
        }
        text += '\n';
    }
    return text;
}

// The rows with only their first `columns` fields.
Rows cutTo(Rows rows, size_t columns) {
    // resize drops the fields past `columns`, and pads a shorter row with empty fields.
    for (auto& row : rows) row.resize(columns);
    return rows;
}

// The outcome of one planning call: whether the file was accepted, the plan and the refusal.
struct Planned {
    bool accepted;
    CsvImportPlan plan;
    CsvRefusal refusal;
};
// On refusal the plan is still returned, so tests can check that it changes nothing.
Planned plan(const CTavrinoDoc& doc, TableKind kind, const std::string& text) {
    Planned p;
    p.accepted = PlanChannelCsvImport(doc, kind, text, p.plan, p.refusal);
    return p;
}

// The TV members of a group, the first sTVFav words of auiEntry. A radio member shows up at the
// other end, in the list's last slot.
std::vector<uint32_t> tvEntries(const CTavrinoDoc& doc, int group) {
    const FAV_LIST_STRUCT& list = doc.astFavList[group];
    return {list.auiEntry, list.auiEntry + list.sTVFav};
}

// ",yes" for each group in `groups`, "," for the others: the 26 favourite cells of a row.
std::string favouriteCells(std::initializer_list<int> groups) {
    std::string cells;
    for (int g = 0; g < kFavGroupCount; ++g)
        cells += std::find(groups.begin(), groups.end(), g) != groups.end() ? ",yes" : ",";
    return cells;
}

// The export's exact text: the header titles, the quoting, and one row per program in table order,
// showing what each column makes of the stored values.
TEST(ChannelCsvExport, WritesTheColumnsAsDocumented) {
    const auto doc = csvDatabase();
    const std::string text = BuildChannelCsv(*doc, TableKind::TV);
    const Rows rows = parse(text);
    // A header plus one row per TV program.
    ASSERT_EQ(rows.size(), size_t(1 + kTVCount));
    std::vector<std::string> lines;
    // Splits on CR LF and fails if any line, the last included, ends otherwise.
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // Every text cell in quotes; the unnamed groups by their built-in titles.
    std::string unnamed;
    // Groups 8 to 26 have no name and take "FAVn" as title. With the 15 fixed columns and 7 named
    // groups that makes 41 columns.
    for (int g = 8; g <= kFavGroupCount; ++g) unnamed += ",\"FAV" + std::to_string(g) + "\"";
    EXPECT_EQ(lines[0],
              "Position,Name,Satellite,Satellite Name,Frequency,Polarisation,Symbol Rate,Service ID,Video PID,Audio,"
              "PCR PID,PMT PID,Teletext PID,Scrambled,Locked,\"Movie\",\"Music\",\"News\",\"Sport, HD\",\"Fav5\","
              "\"Fav6\",\"Fav7\"" + unnamed);
    // Languages 23 and 18 show as German and English, and modes 0 and 1 as stereo and left. The
    // third word past the count is not shown.
    EXPECT_EQ(lines[1], "1,\"Das Erste\",19.2E,\"Astra 1\",11836,H,27500,28106,512,\"101:German:stereo;*102:English:left\","
                        "0,0,8191,no,no" + favouriteCells({0, 2}));
    // A language and a mode that have no name show as numbers. No "*" appears, because the current
    // entry 4 names no entry.
    EXPECT_EQ(lines[2], "2,\"ZDF\",19.2E,\"Astra 1\",11836,H,27500,28006,110,\"120:200:3\",110,100,8191,yes,yes" +
                            favouriteCells({2}));
    // No audio entries give an empty, unquoted Audio cell.
    EXPECT_EQ(lines[3], "3,\"Comma, \"\"Quoted\"\"\",19.2E,\"Astra 1\",11954,V,27500,1,512,,0,0,8191,no,no" +
                            favouriteCells({}));
    // A teletext PID stored as -1 is written as stored.
    EXPECT_EQ(lines[4], "4,\"Twin A\",30.0W,\"Hispa, \"\"Sat\"\"\",10847,R,29900,7,512,,0,0,-1,no,no" + favouriteCells({}));
    // A program on no transponder leaves the five location cells empty.
    EXPECT_EQ(lines[6], "6,\"Orphan\",,,,,,3,512,,0,0,8191,no,no" + favouriteCells({}));
    EXPECT_EQ(lines[7], "7,\"Terrestrial\",DVB-T,,474,H,6900,40,512,,0,0,8191,no,no" + favouriteCells({}));

    const Rows radio = parse(BuildChannelCsv(*doc, TableKind::Radio));
    ASSERT_EQ(radio.size(), 2u);
    EXPECT_EQ(radio[1][kCsvName], "Radio One");
    // The radio program's video PID shows as 8191.
    EXPECT_EQ(radio[1][kCsvVideoPid], "8191");
}

// The extension is checked without regard to case and only at the end of the path. A ".csv" inside
// a folder name does not count.
TEST(ChannelCsvExport, ExtensionIsAddedUnlessThePathEndsInIt) {
    EXPECT_EQ(WithCsvExtension("list"), "list.csv");
    EXPECT_EQ(WithCsvExtension("list.CSV"), "list.CSV");
    EXPECT_EQ(WithCsvExtension("a.csv/list"), "a.csv/list.csv");
}

// The file the export writes plans no change. Applying that plan leaves every byte as it was and
// adds no undo step.
TEST(ChannelCsvImport, AnUnchangedFileChangesNoByte) {
    auto doc = csvDatabase();
    for (TableKind kind : {TableKind::TV, TableKind::Radio}) {
        // A snapshot of the whole document, compared after the apply.
        const testdb::Snapshot before(*doc);
        const Planned p = plan(*doc, kind, BuildChannelCsv(*doc, kind));
        ASSERT_TRUE(p.accepted) << p.refusal.Text();
        EXPECT_TRUE(p.plan.ChangesNothing());
        EXPECT_EQ(p.plan.rows, kind == TableKind::TV ? kTVCount : 1);
        EXPECT_EQ(p.plan.renamed + p.plan.changed + p.plan.reordered + p.plan.missing, 0);
        EXPECT_TRUE(p.plan.skipped.empty());
        ApplyChannelCsvImport(*doc, p.plan);
        EXPECT_TRUE(testdb::Snapshot(*doc) == before);
        EXPECT_FALSE(doc->History().CanUndo()) << "nothing to take back";
    }
}

// A table filled to capacity, 15000 TV and 5000 radio programs, exports and plans with no change.
TEST(ChannelCsvImport, AFullTableRoundTrips) {
    auto doc = testdb::NewDoc();
    testdb::FillFullCapacity(*doc);
    for (TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const Planned p = plan(*doc, kind, BuildChannelCsv(*doc, kind));
        ASSERT_TRUE(p.accepted) << p.refusal.Text();
        EXPECT_TRUE(p.plan.ChangesNothing());
        EXPECT_EQ(p.plan.rows, kind == TableKind::TV ? 15000 : 5000);
    }
}

// What a spreadsheet may make of the file without a change of a value: every field quoted, a
// byte-order mark, LF line ends, capitals, blanks around numbers, rows of empty cells.
TEST(ChannelCsvImport, SpreadsheetFormsOfTheSameValuesChangeNothing) {
    // Every edit below writes a value in another form that means the same, so the plan must still
    // change nothing.
    const auto doc = csvDatabase();
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    rows[1 + kZdf][kCsvScrambled] = "YES";
    rows[1 + kZdf][kCsvLocked] = "Yes";
    // "no" and an empty favourite cell mean the same.
    rows[1 + kDasErste][kCsvFirstFavourite + 1] = "no";
    rows[1 + kDasErste][kCsvVideoPid] = " 512 ";
    rows[1 + kDasErste][kCsvAudio] = "101 : german : Stereo ; *102:ENGLISH:left;";
    rows[1 + kZdf][kCsvAudio] = "120:200:3";
    rows[1 + kComma][kCsvSatellite] = "19.2e";
    rows[1 + kComma][kCsvPolarisation] = "v";
    rows[1 + kTerrestrial][kCsvSatellite] = "dvb-t";
    // A UTF-8 byte-order mark ahead of the header.
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            std::string field = row[c];
            // Doubles each quote; the search goes on two past the insert, so the quote just
            // doubled is not found again.
            for (size_t q = field.find('"'); q != std::string::npos; q = field.find('"', q + 2)) field.insert(q, 1, '"');
            // Every field quoted, even numbers and empty cells.
            text += (c > 0 ? ",\"" : "\"") + field + "\"";
        }
        text += "\n";
        // After the third row, a row of 41 empty cells, which is not counted.
        if (&row == &rows[3]) text += std::string(kCsvColumnCount - 1, ',') + "\n";
    }
    // Blank lines at the end of the file are not counted either.
    text += "\n\n";
    const Planned p = plan(*doc, TableKind::TV, text);
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_TRUE(p.plan.ChangesNothing());
    EXPECT_EQ(p.plan.rows, kTVCount);
}

// A file with renames, value changes, favourite changes, a moved row and a deleted row. The import
// must change exactly those, leave the deleted row's program alone, and take the result back in
// one step.
TEST(ChannelCsvImport, TakesASpreadsheetsEditsAndNothingElse) {
    auto doc = csvDatabase();
    // Copies of the records as the import should leave them, edited below case by case.
    std::vector<PROGRAM_STRUCT> expected(doc->astTVProgram, doc->astTVProgram + kTVCount);
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));

    // Renamed, out of News and into Fav5.
    rows[1 + kDasErste][kCsvName] = "Das Erste HD";
    // Column +2 is News; an empty cell there takes Das Erste out of it.
    rows[1 + kDasErste][kCsvFirstFavourite + 2] = "";
    rows[1 + kDasErste][kCsvFirstFavourite + 4] = "yes";
    std::memset(expected[kDasErste].acName, 0, sizeof expected[kDasErste].acName);
    std::strcpy(expected[kDasErste].acName, "Das Erste HD");
    // 12, the length of "Das Erste HD".
    expected[kDasErste].ucNameLen = 12;
    set_uiFavMask(expected[kDasErste], 1u << 0 | 1u << 4);
    // New PIDs, unlocked; still scrambled with its own value.
    rows[1 + kZdf][kCsvVideoPid] = "210";
    rows[1 + kZdf][kCsvPmtPid] = "101";
    rows[1 + kZdf][kCsvLocked] = "no";
    expected[kZdf].sVideoPid = 210;
    expected[kZdf].sPmtPid = 101;
    set_bLock(expected[kZdf], 0);
    // Scrambled, two audio entries with the second the default, into Fav5.
    rows[1 + kTerrestrial][kCsvScrambled] = "yes";
    rows[1 + kTerrestrial][kCsvAudio] = "200:English:stereo;*201:French:left";
    rows[1 + kTerrestrial][kCsvFirstFavourite + 4] = "yes";
    // CAS was 0, so "yes" stores 0x8000.
    set_uiCAS(expected[kTerrestrial], 0x8000);
    expected[kTerrestrial].ucAudioNumber = 2;
    expected[kTerrestrial].ucCurAudio = 1;
    // English is 18 and French 21; the "*" makes the second entry current.
    expected[kTerrestrial].auiAudio[0] = audioWord(200, 18, 0);
    expected[kTerrestrial].auiAudio[1] = audioWord(201, 21, 1);
    set_uiFavMask(expected[kTerrestrial], 1u << 4);
    // Into Fav5 as well, and its row moved to the top; the row of Twin B deleted.
    rows[1 + kComma][kCsvFirstFavourite + 4] = "yes";
    set_uiFavMask(expected[kComma], 1u << 4);
    // Moves Comma's row (row 3) to row 1 and shifts Das Erste and ZDF one down.
    std::rotate(rows.begin() + 1, rows.begin() + 1 + kComma, rows.begin() + 2 + kComma);
    // After the rotation row 1 + kTwinB still holds Twin B, so that is the row deleted.
    rows.erase(rows.begin() + 1 + kTwinB);

    const Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    // Counts: one rename, four value changes, one moved row and one program with no row.
    EXPECT_EQ(p.plan.rows, kTVCount - 1);
    EXPECT_EQ(p.plan.renamed, 1);
    // Das Erste, ZDF, Terrestrial and Comma changed; the rename is counted on its own.
    EXPECT_EQ(p.plan.changed, 4);
    EXPECT_EQ(p.plan.reordered, 1);
    EXPECT_EQ(p.plan.missing, 1);
    EXPECT_TRUE(p.plan.skipped.empty());

    // Keys taken from the expected records, as the group lists should hold them after the apply.
    const uint32_t erste = programKey(expected[kDasErste]), zdf = programKey(expected[kZdf]),
                   comma = programKey(expected[kComma]), terrestrial = programKey(expected[kTerrestrial]);
    testdb::ExpectUndoRedoExact(*doc, [&] { ApplyChannelCsvImport(*doc, p.plan); });
    // The programs with rows come first in row order, and the program without a row, Twin B, goes
    // last.
    const int order[kTVCount] = {kComma, kDasErste, kZdf, kTwinA, kOrphan, kTerrestrial, kTwinB};
    // Each whole record, bytes no column shows included, must equal its expected copy.
    for (int position = 0; position < kTVCount; ++position)
        EXPECT_EQ(std::memcmp(&doc->astTVProgram[position], &expected[order[position]], sizeof(PROGRAM_STRUCT)), 0)
            << "position " << position;
    EXPECT_EQ(doc->History().UndoText(), kStepImportCsv);
    // The group lists follow: News loses Das Erste, Fav5 takes its new members in row order.
    EXPECT_EQ(tvEntries(*doc, 2), std::vector<uint32_t>{zdf});
    EXPECT_EQ(tvEntries(*doc, 4), (std::vector<uint32_t>{comma, erste, terrestrial}));
    // The word after News's last member is the empty entry.
    EXPECT_EQ(doc->astFavList[2].auiEntry[1], kEmptyFavEntry);
    // Group 1 lost no member and took none, so its changed flag stays clear.
    EXPECT_EQ(doc->astFavList[0].bFavChanged, 0) << "a group no row changed";
}

// The CAS value stored, the cell given and the value expected. "yes" keeps any non-zero value and
// turns 0 into 0x8000, while "no" clears it.
TEST(ChannelCsvImport, ScrambledYesKeepsAProgramsOwnValue) {
    const struct {
        uint32_t stored;
        const char* cell;
        uint32_t expected;
    } cases[] = {{0x1234, "yes", 0x1234}, {0, "yes", 0x8000}, {0x1234, "no", 0}, {0, "no", 0}};
    for (const auto& c : cases) {
        auto doc = csvDatabase();
        set_uiCAS(doc->astTVProgram[kZdf], c.stored);
        // The flag bits outside the 16 bits from bit 3 up, the place the test masks out for the
        // CAS value.
        const uint32_t otherBits = doc->astTVProgram[kZdf].uiFlagBits & ~(bitsMask(16) << 3);
        Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
        rows[1 + kZdf][kCsvScrambled] = c.cell;
        const Planned p = plan(*doc, TableKind::TV, write(rows));
        ASSERT_TRUE(p.accepted) << p.refusal.Text();
        ApplyChannelCsvImport(*doc, p.plan);
        EXPECT_EQ(uiCAS(doc->astTVProgram[kZdf]), c.expected) << c.stored << " " << c.cell;
        // No other flag bit changed.
        EXPECT_EQ(doc->astTVProgram[kZdf].uiFlagBits & ~(bitsMask(16) << 3), otherBits);
    }
}

// A changed audio cell writes each entry's PID, language and mode into the word in its place,
// as the channel dialog does: the bits no column shows (13, 16-17 and 26-31) stay with the
// place, also past the old count; the words past the new count stay as they were.
TEST(ChannelCsvImport, AudioEntriesKeepTheirOtherBits) {
    // Bits 13, 16-17 and 26-31, the ones no part of the cell sets.
    constexpr uint32_t kOtherBits = 1u << 13 | 3u << 16 | 0x3Fu << 26;
    constexpr uint32_t kBeyond = 0xDEADBEEF;   // the third word, past the count
    // The first two words of Das Erste as csvDatabase stores them; german carries bit 30.
    const uint32_t german = audioWord(101, 23, 0, 1u << 30), english = audioWord(102, 18, 1);
    const struct {
        const char* cell;
        std::vector<uint32_t> words;
        // The words expected from place 0 up, the new count and the new current entry.
        int count, current;
    } cases[] = {
        // The issue's case: a PID edited.
        {"101:German:stereo;*202:English:left", {german, audioWord(202, 18, 1)}, 2, 1},
        {"*102:English:left;101:German:stereo", {audioWord(102, 18, 1, 1u << 30), audioWord(101, 23, 0)}, 2, 0},
        {"101:French:right;*102:English:left", {audioWord(101, 21, 2, 1u << 30), english}, 2, 1},
        {"102:English:left", {audioWord(102, 18, 1, 1u << 30), english}, 1, 0},
        {"", {german, english}, 0, 0},
        {"103:English:stereo;101:German:stereo;*104:English:left",
         {audioWord(103, 18, 0, 1u << 30), audioWord(101, 23, 0), (kBeyond & ~0x03FCDFFFu) | audioWord(104, 18, 1)}, 3, 2},
    };
    for (const auto& c : cases) {
        auto doc = csvDatabase();
        Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
        rows[1 + kDasErste][kCsvAudio] = c.cell;
        const Planned p = plan(*doc, TableKind::TV, write(rows));
        ASSERT_TRUE(p.accepted) << p.refusal.Text();
        ApplyChannelCsvImport(*doc, p.plan);
        const PROGRAM_STRUCT& program = doc->astTVProgram[kDasErste];
        EXPECT_EQ(std::vector<uint32_t>(program.auiAudio, program.auiAudio + c.words.size()), c.words) << c.cell;
        EXPECT_EQ(program.ucAudioNumber, c.count) << c.cell;
        EXPECT_EQ(program.ucCurAudio, c.current) << c.cell;
        // A word the cell does not reach still holds kBeyond.
        if (c.words.size() < 3) {
            EXPECT_EQ(program.auiAudio[2], kBeyond) << c.cell;
        }
    }

    // Every bit the cell does not show, in every entry, stays through an edit of every PID.
    auto doc = csvDatabase();
    // A reference into the table, so these edits are in place before the export.
    PROGRAM_STRUCT& zdf = doc->astTVProgram[kZdf];
    zdf.ucAudioNumber = 2;
    zdf.ucCurAudio = 0;
    zdf.auiAudio[0] = audioWord(120, 18, 0, kOtherBits);
    zdf.auiAudio[1] = audioWord(121, 23, 2, kOtherBits);
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    // The current entry comes first and is marked "*"; mode 2 shows as right.
    EXPECT_EQ(rows[1 + kZdf][kCsvAudio], "*120:English:stereo;121:German:right");
    rows[1 + kZdf][kCsvAudio] = "*220:English:stereo;221:German:right";
    const Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    // Only the PIDs changed, in one program.
    EXPECT_EQ(p.plan.changed, 1);
    ApplyChannelCsvImport(*doc, p.plan);
    EXPECT_EQ(zdf.auiAudio[0], audioWord(220, 18, 0, kOtherBits));
    EXPECT_EQ(zdf.auiAudio[1], audioWord(221, 23, 2, kOtherBits));
}

// Programs that share satellite, transponder and service id are told apart by the Position the
// export wrote; rows without it take them in table order.
TEST(ChannelCsvImport, PositionTellsApartProgramsWithTheSameKey) {
    auto doc = csvDatabase();
    // Twin A's teletext PID -1 would differ from Twin B's. With both at kNoPid, the rows differ
    // only in name and position.
    doc->astTVProgram[kTwinA].sTxtPid = kNoPid;   // so that Twin B's values suit Twin A and back
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    // Swapped rows keep their Position cells. Each still names its own program, so the plan moves
    // records instead of renaming them.
    std::swap(rows[1 + kTwinA], rows[1 + kTwinB]);
    Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_EQ(p.plan.renamed + p.plan.changed, 0);
    EXPECT_EQ(p.plan.reordered, 1);
    ApplyChannelCsvImport(*doc, p.plan);
    EXPECT_STREQ(doc->astTVProgram[kTwinA].acName, "Twin B");
    EXPECT_STREQ(doc->astTVProgram[kTwinB].acName, "Twin A");
    // Undone so the second half starts from the table as built.
    doc->History().Undo();

    // Without positions the two rows with the same key are taken in table order. The first row,
    // Twin B's, now falls to Twin A, so both count as renames and nothing moves.
    rows[1 + kTwinA][kCsvPosition] = rows[1 + kTwinB][kCsvPosition] = "";
    p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_EQ(p.plan.renamed, 2) << "the first row takes the first program";
    EXPECT_EQ(p.plan.reordered, 0);
}

TEST(ChannelCsvImport, ARowForAProgramThatDoesNotExistIsSkipped) {
    auto doc = csvDatabase();
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    // A copy of ZDF's row with a service id that no program has.
    std::vector<std::string> extra = rows[1 + kZdf];
    extra[kCsvServiceId] = "999";
    extra[kCsvName] = "Renamed, but not there";
    rows.push_back(extra);
    // A copy of the orphan's row with service id 4, a program that does not exist either.
    extra = rows[1 + kOrphan];
    extra[kCsvServiceId] = "4";
    rows.push_back(extra);
    // A rename elsewhere in the file is still taken though rows are skipped.
    rows[1 + kZdf][kCsvName] = "ZDF HD";
    const Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    ASSERT_EQ(p.plan.skipped.size(), 2u);
    EXPECT_EQ(p.plan.skipped[0].line, 9);
    EXPECT_EQ(p.plan.skipped[0].what, "service id 999 on 19.2E \"Astra 1\", 11836 H 27500");
    EXPECT_EQ(p.plan.skipped[1].line, 10);
    EXPECT_EQ(p.plan.skipped[1].what, "service id 4 on no transponder");
    // Skipped rows are not counted among the rows.
    EXPECT_EQ(p.plan.rows, kTVCount);
    EXPECT_EQ(p.plan.renamed, 1);
    ApplyChannelCsvImport(*doc, p.plan);
    // An import makes no new program for a row it cannot match.
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, kTVCount) << "nothing invented";
}

TEST(ChannelCsvImport, FavouriteListsFollowTheMembersOfEachKind) {
    auto doc = csvDatabase();
    // Twin A and Twin B share one key: the list keeps it while either holds the group.
    const uint32_t twins = programKey(doc->astTVProgram[kTwinA]);
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    rows[1 + kTwinA][kCsvFirstFavourite + 3] = "yes";
    rows[1 + kTwinB][kCsvFirstFavourite + 3] = "";
    Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    // One twin joins group 4 as the other leaves, so the list is unchanged and the plan lists no
    // group to change.
    EXPECT_TRUE(p.plan.groups.empty());
    ApplyChannelCsvImport(*doc, p.plan);
    EXPECT_EQ(tvEntries(*doc, 3), std::vector<uint32_t>{twins});

    // A radio row changes the radio side of the lists.
    const uint32_t radioKey = programKey(doc->astRadioProgram[0]);
    rows = parse(BuildChannelCsv(*doc, TableKind::Radio));
    // Out of group 1 and into group 3.
    rows[1][kCsvFirstFavourite + 0] = "";
    rows[1][kCsvFirstFavourite + 2] = "yes";
    p = plan(*doc, TableKind::Radio, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    testdb::ExpectUndoRedoExact(*doc, [&] { ApplyChannelCsvImport(*doc, p.plan); });
    EXPECT_EQ(doc->astFavList[0].sRadioFav, 0);
    EXPECT_EQ(doc->astFavList[2].sRadioFav, 1);
    // The radio member sits in the list's last slot.
    EXPECT_EQ(doc->astFavList[2].auiEntry[kFavListCapacity - 1], radioKey);
    // News's two TV members, Das Erste and ZDF.
    EXPECT_EQ(doc->astFavList[2].sTVFav, 2) << "the TV side as it was";
}

// 400 members, TV and radio together: a full group takes a new member only for one that leaves.
TEST(ChannelCsvImport, AFavouriteGroupHoldsAtMost400) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra 1", 192);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500, 0);
    // 401 TV programs, the first 399 in group 6 (bit 5). With the radio program that group holds
    // 400.
    for (int i = 0; i < 401; ++i) testdb::AddProgram(*doc, kTV, 5, uint16_t(i), "TV", i < 399 ? 1u << 5 : 0);
    testdb::AddProgram(*doc, kRadio, 5, 1000, "Radio", 1u << 5);
    RebuildFavLists(*doc);
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    // The row of program 400 asks for a 401st member.
    rows[1 + 400][kCsvFirstFavourite + 5] = "yes";
    Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_FALSE(p.accepted);
    EXPECT_EQ(p.refusal.Text(), "line 402, column 21 (FAV6 \"Fav6\"): the FAV group would hold more than 400 channels, "
                                "TV and radio together");

    // Program 0 leaves the group, so program 400 may join.
    rows[1 + 0][kCsvFirstFavourite + 5] = "";
    p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    ApplyChannelCsvImport(*doc, p.plan);
    EXPECT_EQ(doc->astFavList[5].sTVFav, 399);
    // The new member goes at the end, index 398, after program 0's entry is gone.
    EXPECT_EQ(doc->astFavList[5].auiEntry[398], programKey(doc->astTVProgram[400]));
}

// Names of every character set the editor supports come back as they were, and a name typed in
// a spreadsheet is stored in the set; its length counts the set's bytes.
TEST(ChannelCsvImport, NamesInEveryCharacterSetRoundTrip) {
    // The code of each case's character set, a name in its script and a new name to type.
    const struct {
        int code;
        const char* name;      // in the set's script
        const char* renamed;
    } cases[] = {
        {1, "Café Crème", "Télé Zürich"},      {2, "Łódź TV", "Česká televize"}, {5, "Первый канал", "Россия 1"},
        {6, "الجزيرة", "العربية"},             {7, "ΕΡΤ Ελλάδα", "Σκάι"},        {9, "Türkiye Şov", "Kanal Ğ"},
        {11, "ไทยพีบีเอส", "ช่อง 7"},           {15, "Euro € TV", "Œuvre"},       {16, "中央电视台", "凤凰卫视"},
    };
    for (const auto& c : cases) {
        auto doc = csvDatabase();
        doc->nCharTableOverride = c.code;
        // The name as the set's bytes; the ASSERT checks that the set keeps every one of them.
        const std::string bytes = Utf8ToName(c.name, c.code);
        ASSERT_EQ(FilterNameBytes(bytes, c.code), bytes) << c.code;
        // Both name fields are zeroed, so no old byte is left after a shorter name.
        for (int p : {kDasErste, kZdf}) std::memset(doc->astTVProgram[p].acName, 0, sizeof(PROGRAM_STRUCT::acName));
        std::memcpy(doc->astTVProgram[kDasErste].acName, bytes.data(), bytes.size());
        std::memcpy(doc->astTVProgram[kZdf].acName, "\x81\xA4\xFF", 3);   // bytes the set may leave undefined
        const std::string text = BuildChannelCsv(*doc, TableKind::TV);
        // The export writes the name in UTF-8 text.
        EXPECT_NE(text.find(c.name), std::string::npos) << c.code;

        Planned p = plan(*doc, TableKind::TV, text);
        ASSERT_TRUE(p.accepted) << c.code << ": " << p.refusal.Text();
        // ZDF's odd bytes too must come back unchanged, or the plan would rename it.
        EXPECT_TRUE(p.plan.ChangesNothing()) << c.code;

        Rows rows = parse(text);
        rows[1 + kDasErste][kCsvName] = c.renamed;
        p = plan(*doc, TableKind::TV, write(rows));
        ASSERT_TRUE(p.accepted) << c.code << ": " << p.refusal.Text();
        ApplyChannelCsvImport(*doc, p.plan);
        // The typed UTF-8 name is stored as the set's bytes.
        EXPECT_EQ(std::string(doc->astTVProgram[kDasErste].acName), Utf8ToName(c.renamed, c.code)) << c.code;
    }
}

TEST(ChannelCsvImport, NameLengthCountsTheSetsBytes) {
    // A name's byte count in the set decides, not its UTF-8 length.
    const struct {
        int code;
        std::string name;
        bool accepted;
    } cases[] = {
        {1, std::string(27, 'x'), true},
        {1, std::string(28, 'x'), false},
        {5, [] { std::string s; for (int i = 0; i < 27; ++i) s += "Ж"; return s; }(), true},   // 54 bytes of UTF-8
        {16, [] { std::string s; for (int i = 0; i < 13; ++i) s += "中"; return s + "x"; }(), true},
        {16, [] { std::string s; for (int i = 0; i < 14; ++i) s += "中"; return s; }(), false},   // 28 bytes
    };
    for (const auto& c : cases) {
        auto doc = csvDatabase();
        doc->nCharTableOverride = c.code;
        Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
        rows[1 + kZdf][kCsvName] = c.name;
        const Planned p = plan(*doc, TableKind::TV, write(rows));
        EXPECT_EQ(p.accepted, c.accepted) << c.code << " " << c.name << ": " << p.refusal.Text();
        if (!c.accepted) {
            // The refusal names the byte count of the name in the set.
            EXPECT_NE(p.refusal.reason.find("takes 28 bytes"), std::string::npos) << p.refusal.reason;
        }
    }
}

// Every bad file is refused with the line, column and reason of its first fault, and the tables
// stay as they were.
TEST(ChannelCsvImport, RefusesBadFilesWithLineColumnAndReasonAndChangesNothing) {
    const auto doc = csvDatabase();
    const std::string exported = BuildChannelCsv(*doc, TableKind::TV);
    // Parses the export, lets the case change the rows, and writes them back with commas and CR
    // LF.
    const auto edit = [&](const std::function<void(Rows&)>& change) {
        Rows rows = parse(exported);
        change(rows);
        return write(rows);
    };
    // A file with one cell replaced; program is the table index, so its row is 1 + program.
    const auto cell = [&](int program, int column, const std::string& value) {
        return edit([=](Rows& rows) { rows[size_t(1 + program)][size_t(column)] = value; });
    };
    std::string tooManyAudio;
    // 33 entries, one more than the 32 allowed.
    for (int i = 0; i < 33; ++i) tooManyAudio += std::to_string(100 + i) + ":English:stereo;";
    std::string latin1 = exported;
    // Puts a single byte 0xC9 into the name, which is no valid UTF-8 sequence.
    latin1.replace(latin1.find("Das Erste"), 9, "Das \xC9rste");

    const struct {
        const char* name;
        std::string text;
        int line, column;
        const char* reason;
    } cases[] = {
        {"a column's title", edit([](Rows& r) { r[0][kCsvVideoPid] = "Video"; }), 1, 9,
         "the title is \"Video\" where \"Video PID\" belongs"},
        {"a group's name as title", edit([](Rows& r) { r[0][kCsvFirstFavourite + 1] = "Musik"; }), 1, 17,
         "where the name of FAV group 2, \"Music\", belongs"},
        {"a header of three titles", "Position;Name;Satellite\r\n", 1, 4,
         "3 fields where the 41 columns of the export belong (only FAV group columns may be missing at the end)"},
        {"separated by tabs", "Position\tName\tSatellite\r\n", 1, 0,
         "the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators"},
        {"separated by bars", "\"Position\"|Name|Satellite\r\n", 1, 0,
         "the fields are separated by \"|\": save the file with commas (,) or semicolons (;) as separators"},
        {"a header with a column too many", edit([](Rows& r) { r[0].push_back("FAV27"); }), 1, 42,
         "42 fields where the 41 columns of the export belong"},
        {"an unnamed group's title", edit([](Rows& r) { r[0][kCsvFirstFavourite + 7] = "FAV9"; }), 1, 23,
         "the title is \"FAV9\" where \"FAV8\" (the unnamed FAV group 8) belongs"},
        {"a row cut off before the FAV columns", edit([](Rows& r) { r[1 + kZdf].resize(kCsvScrambled); }), lineOf(kZdf),
         14, "13 fields where the 41"},
        {"a row without its FAV columns", edit([](Rows& r) { r[1 + kZdf].resize(kCsvFirstFavourite + 7); }),
         lineOf(kZdf), 23, "22 fields where the 41 columns of the export belong"},
        {"a field short", edit([](Rows& r) { r[1 + kZdf].pop_back(); }), lineOf(kZdf), 41, "40 fields where the 41"},
        {"a field too many", edit([](Rows& r) { r[1 + kZdf].push_back("x"); }), lineOf(kZdf), 42, "42 fields"},
        {"a PID above 8191", cell(kZdf, kCsvVideoPid, "9000"), lineOf(kZdf), 9, "the PID 9000 is outside 0-8191"},
        {"a negative PID", cell(kDasErste, kCsvPcrPid, "-1"), lineOf(kDasErste), 11, "the PID -1 is outside 0-8191"},
        {"no PID", cell(kDasErste, kCsvPmtPid, "x1"), lineOf(kDasErste), 12, "\"x1\" is not a PID"},
        {"a service id above 65535", cell(kZdf, kCsvServiceId, "70000"), lineOf(kZdf), 8, "not a service id"},
        {"a name the set cannot hold", cell(kDasErste, kCsvName, "Первый"), lineOf(kDasErste), 2,
         "\"П\" (U+041F), which ISO-8859-1 (the names' character set) cannot hold"},
        {"a name too long", cell(kDasErste, kCsvName, std::string(30, 'x')), lineOf(kDasErste), 2,
         "takes 30 bytes in ISO-8859-1"},
        {"a name with a tab", cell(kDasErste, kCsvName, "Das\tErste"), lineOf(kDasErste), 2,
         "the name holds U+0009, which"},
        {"a name with a NUL", cell(kDasErste, kCsvName, std::string("Das\0Erste", 9)), lineOf(kDasErste), 2,
         "a NUL character"},
        {"a transponder that does not exist", cell(kZdf, kCsvFrequency, "11837"), lineOf(kZdf), 5,
         "the transponder 11837 H 27500 does not exist on 19.2E \"Astra 1\""},
        {"a satellite that does not exist", cell(kZdf, kCsvSatellite, "19.3E"), lineOf(kZdf), 3,
         "the satellite 19.3E \"Astra 1\" does not exist"},
        {"a satellite renamed", cell(kZdf, kCsvSatelliteName, "Astra"), lineOf(kZdf), 3, "does not exist"},
        {"no orbital position", cell(kZdf, kCsvSatellite, "19,2E"), lineOf(kZdf), 3, "is no orbital position"},
        {"no polarisation", cell(kZdf, kCsvPolarisation, "X"), lineOf(kZdf), 6, "not H, V, L or R"},
        {"a repeated row", edit([](Rows& r) { r.push_back(r[1 + kZdf]); }), kTVCount + 2, 8,
         "a second row for the channel with service id 28006 on 19.2E \"Astra 1\", 11836 H 27500, already named on line 3"},
        {"a repeated row of programs sharing a key", edit([](Rows& r) { r.push_back(r[1 + kTwinB]); }), kTVCount + 2, 8,
         "a second row"},
        {"not UTF-8", latin1, lineOf(kDasErste), 2, "not UTF-8 (byte 0xC9)"},
        {"an unknown language", cell(kDasErste, kCsvAudio, "101:Klingon:stereo"), lineOf(kDasErste), 10,
         "\"Klingon\" is no language name"},
        {"an audio PID above 8191", cell(kDasErste, kCsvAudio, "8192:English:stereo"), lineOf(kDasErste), 10,
         "the PID is not a number from 0 to 8191"},
        {"an audio mode", cell(kDasErste, kCsvAudio, "101:English:mono"), lineOf(kDasErste), 10, "the mode \"mono\""},
        {"an audio entry without a mode", cell(kDasErste, kCsvAudio, "101:English"), lineOf(kDasErste), 10,
         "not PID:language:mode"},
        {"33 audio entries", cell(kDasErste, kCsvAudio, tooManyAudio), lineOf(kDasErste), 10, "more than 32 audio entries"},
        {"two default entries", cell(kDasErste, kCsvAudio, "*101:English:stereo;*102:German:left"), lineOf(kDasErste), 10,
         "a second entry marked \"*\""},
        {"scrambled maybe", cell(kZdf, kCsvScrambled, "maybe"), lineOf(kZdf), 14, "\"maybe\" is not yes or no"},
        {"locked empty", cell(kZdf, kCsvLocked, ""), lineOf(kZdf), 15, "is not yes or no"},
        {"a favourite cell", cell(kZdf, kCsvFirstFavourite, "x"), lineOf(kZdf), 16, "is not yes, no or empty"},
        {"a row longer than a short header", edit([](Rows& r) { r[0].resize(kCsvFirstFavourite + 7); }), lineOf(0), 23,
         "41 fields where the 22 columns of the header belong"},
        {"a position that is no number", cell(kZdf, kCsvPosition, "second"), lineOf(kZdf), 1, "is not a number"},
        {"text after a quote", exported + "\"8\"x" + std::string(kCsvColumnCount - 1, ',') + "\r\n", kTVCount + 2, 1,
         "after the closing quote"},
        {"an empty file", "", 0, 0, "the file is empty"},
    };
    // A checksum of the tables before the first case, compared after the last.
    const uint32_t before = testdb::TablesChecksum(*doc);
    for (const auto& c : cases) {
        const Planned p = plan(*doc, TableKind::TV, c.text);
        ASSERT_FALSE(p.accepted) << c.name;
        EXPECT_EQ(p.refusal.line, c.line) << c.name << ": " << p.refusal.Text();
        EXPECT_EQ(p.refusal.column, c.column) << c.name << ": " << p.refusal.Text();
        // The expected reason may be part of the message.
        EXPECT_NE(p.refusal.reason.find(c.reason), std::string::npos) << c.name << ": " << p.refusal.Text();
        // A refused plan holds no change and no row.
        EXPECT_TRUE(p.plan.ChangesNothing() && p.plan.rows == 0) << c.name;
    }
    EXPECT_EQ(testdb::TablesChecksum(*doc), before);
}

// A refusal's text is "line L, column C (title): reason".
TEST(ChannelCsvImport, RefusalTextNamesLineColumnAndTitle) {
    const auto doc = csvDatabase();
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    rows[1 + kZdf][kCsvAudio] = "101:English:mono";
    Planned p = plan(*doc, TableKind::TV, write(rows));
    EXPECT_EQ(p.refusal.Text(), "line 3, column 10 (Audio): audio entry 1 \"101:English:mono\": the mode \"mono\" is "
                                "not stereo, left or right");
    // A FAV column by its group's name, an unnamed group's by its title alone.
    rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    rows[1 + kZdf][kCsvFirstFavourite + 3] = "x";
    p = plan(*doc, TableKind::TV, write(rows));
    // A named group's column shows its FAV number and its name.
    EXPECT_EQ(p.refusal.Text(), "line 3, column 19 (FAV4 \"Sport, HD\"): \"x\" is not yes, no or empty");
    rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    rows[1 + kZdf][kCsvFirstFavourite + 7] = "x";
    p = plan(*doc, TableKind::TV, write(rows));
    // An unnamed group's column shows its title alone.
    EXPECT_EQ(p.refusal.Text(), "line 3, column 23 (FAV8): \"x\" is not yes, no or empty");
}

// Spreadsheets in many languages save with ";" between the fields: a file whose header is
// separated so reads as the same file with commas, edits and all.
TEST(ChannelCsvImport, ASemicolonSeparatedFileReadsAsTheSame) {
    // The same rows separated by semicolons, first unchanged, then edited, must plan as they do
    // with commas.
    auto doc = csvDatabase();
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    Planned p = plan(*doc, TableKind::TV, writeSeparated(rows, ';'));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_TRUE(p.plan.ChangesNothing());
    EXPECT_EQ(p.plan.rows, kTVCount);

    // Semicolons inside values, which writeSeparated must quote.
    rows[1 + kZdf][kCsvName] = "ZDF; HD";
    rows[1 + kZdf][kCsvAudio] = "120:200:3;*121:English:left";
    // Twin B leaves group 4.
    rows[1 + kTwinB][kCsvFirstFavourite + 3] = "";
    std::swap(rows[1 + kDasErste], rows[1 + kZdf]);
    const Planned withCommas = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(withCommas.accepted) << withCommas.refusal.Text();
    p = plan(*doc, TableKind::TV, writeSeparated(rows, ';'));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    // One rename, two changes (ZDF's audio and Twin B's group) and one move for the swapped rows.
    EXPECT_EQ(p.plan.renamed, 1);
    EXPECT_EQ(p.plan.changed, 2);
    EXPECT_EQ(p.plan.reordered, 1);
    testdb::ExpectUndoRedoExact(*doc, [&] { ApplyChannelCsvImport(*doc, p.plan); });
    const testdb::Snapshot semicolons(*doc);
    doc->History().Undo();
    // The comma file's plan, applied to the same starting tables.
    ApplyChannelCsvImport(*doc, withCommas.plan);
    EXPECT_TRUE(testdb::Snapshot(*doc) == semicolons) << "the same tables as with commas";
    // After the swap ZDF's row comes first, so its program is now at position 0.
    EXPECT_STREQ(doc->astTVProgram[0].acName, "ZDF; HD");
}

// A spreadsheet writes no trailing empty column: FAV columns missing at the end of the header,
// and so of every row, read as empty. An older export's empty titles of unnamed groups pass.
TEST(ChannelCsvImport, FavouriteColumnsMissingAtTheEndReadAsEmpty) {
    auto doc = csvDatabase();
    const Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    // 22 and 19 columns. Each still holds every group up to 4, and no program is in a later group.
    for (const size_t columns : {size_t(kCsvFirstFavourite + 7), size_t(kCsvFirstFavourite + 4)}) {
        const Planned p = plan(*doc, TableKind::TV, write(cutTo(rows, columns)));
        ASSERT_TRUE(p.accepted) << columns << ": " << p.refusal.Text();
        EXPECT_TRUE(p.plan.ChangesNothing()) << columns;
    }
    Rows older = rows;
    // Groups 8 to 26 with empty titles.
    for (int g = 7; g < kFavGroupCount; ++g) older[0][size_t(kCsvFirstFavourite + g)] = "";
    Planned p = plan(*doc, TableKind::TV, write(older));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_TRUE(p.plan.ChangesNothing());
    p = plan(*doc, TableKind::TV, writeSeparated(cutTo(older, kCsvFirstFavourite + 7), ';'));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_TRUE(p.plan.ChangesNothing());

    // Without the column of group 4, Twin B leaves it.
    p = plan(*doc, TableKind::TV, write(cutTo(rows, kCsvFirstFavourite + 3)));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_EQ(p.plan.changed, 1);
    ApplyChannelCsvImport(*doc, p.plan);
    EXPECT_EQ(uiFavMask(doc->astTVProgram[kTwinB]), 0u);
    // Group 4 has no TV member left.
    EXPECT_EQ(doc->astFavList[3].sTVFav, 0);
}

// Each pair of old and new names, and the kind of spreadsheet change it is taken for.
TEST(ChannelCsvImport, SuspectsTheNamesASpreadsheetMade) {
    using S = CsvNameSuspicion;
    const struct {
        const char* before;
        const char* after;
        S suspicion;
    } cases[] = {
        {"007", "7", S::Number},
        {"Channel 5", "5", S::Number},
        {"+1", "1", S::Number},
        {"3/4", "0.75", S::Number},
        {"1,234", "1234", S::None},   // a number as a spreadsheet writes it, in some languages
        {"123", "124", S::None},
        {"=SUM(A1)", "0", S::FormulaResult},
        {"=A1", "Position", S::FormulaResult},
        {"123456789012345678", "1.23456789012346E+017", S::ENotation},
        {"1E5", "1.00E+05", S::ENotation},
        {"2.5E+03", "2.6E+03", S::None},
        {"3/4", "03/04/25", S::Date},
        {"4.3.", "04.03.2025", S::Date},
        {"2025-3-4", "2025-03-04", S::None},
        {"50%", "50.00%", S::Percentage},
        {"50%", "50,00 %", S::Percentage},
        {"10.00%", "20.00%", S::None},
        {"Das Erste", "Das Erste HD", S::None},
        {"ZDF", "ZDF 2", S::None},
        {"Sport 1", "Sport 1.5", S::None},
        {"Kanal 0", "0.50", S::None},   // not as a spreadsheet writes a number
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuspectSpreadsheetRename(c.before, c.after), c.suspicion) << c.before << " -> " << c.after;
}

// Every rename is listed, old name -> new name, in the order of the rows; those that look like
// a spreadsheet's work are marked and told.
TEST(ChannelCsvImport, ListsEveryRenameAndWarnsOfASpreadsheetsChanges) {
    // Names that a spreadsheet is likely to change into a number or a formula result.
    auto doc = csvDatabase();
    std::strcpy(doc->astTVProgram[kComma].acName, "007");
    std::strcpy(doc->astTVProgram[kTerrestrial].acName, "=SUM(A1)");
    Rows rows = parse(BuildChannelCsv(*doc, TableKind::TV));
    rows[1 + kComma][kCsvName] = "7";
    rows[1 + kTerrestrial][kCsvName] = "0";
    rows[1 + kZdf][kCsvName] = "ZDF HD";
    std::swap(rows[1 + kComma], rows[1 + kTerrestrial]);
    const Planned p = plan(*doc, TableKind::TV, write(rows));
    ASSERT_TRUE(p.accepted) << p.refusal.Text();
    EXPECT_EQ(p.plan.renamed, 3);
    // Two of the three renames look like a spreadsheet's work.
    EXPECT_EQ(p.plan.suspicious, 2);
    std::vector<std::string> renamed, suspected;
    for (const CsvRename& rename : p.plan.renames) {
        renamed.push_back(CsvRenameText(*doc, p.plan, rename));
        if (rename.suspicion != CsvNameSuspicion::None) suspected.push_back(CsvSuspicionText(*doc, p.plan, rename));
    }
    // Renames in row order, each with its line.
    EXPECT_EQ(renamed, (std::vector<std::string>{"line 3: \"ZDF\" -> \"ZDF HD\"", "line 4: \"=SUM(A1)\" -> \"0\"",
                                                 "line 8: \"007\" -> \"7\""}));
    EXPECT_EQ(suspected,
              (std::vector<std::string>{
                  "line 4: the formula \"=SUM(A1)\" became \"0\": a spreadsheet probably took it for a formula and "
                  "wrote its result",
                  "line 8: \"007\" became \"7\", a number: a spreadsheet probably changed this name"}));
}

// The file is read whole and unchanged. A missing file is an error that says it cannot be opened.
TEST(ChannelCsvImport, ReadsFilesWhole) {
    std::string text, error;
    const std::string path = testdb::TempPath("list.csv");
    testdb::WriteBytes(path, {'a', ',', 'b'});
    ASSERT_TRUE(ReadChannelCsvFile(path, text, error)) << error;
    EXPECT_EQ(text, "a,b");
    EXPECT_FALSE(ReadChannelCsvFile(testdb::TempPath("missing.csv"), text, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
