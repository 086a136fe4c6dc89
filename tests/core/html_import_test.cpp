// The import of saved listing pages: the byte scanners of both bands on the byte sequences
// they are made for, the recogniser of today's pages, the name and position from the file
// name, both passes with their limits as one undoable step, and the saved sample pages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/edits/transponder_commands.h"
#include "core/imports/html_import.h"
#include "core/imports/listing_page_import.h"
#include "counting_progress.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<SourceTransponder>;

// Short aliases for the two bands, so that each case in the tables below fits on one line.
constexpr ImportBand C = ImportBand::C;
constexpr ImportBand Ku = ImportBand::Ku;

// A page file in a fresh folder, its name given as file-system bytes.
std::string WritePage(const std::string& fileName, const std::string& page) {
    // Each call gets its own temporary folder from the helper. The file name is appended as raw
    // bytes, so a Latin-1 degree sign in a test name reaches the path exactly as written.
    const std::string path = testdb::TempFolder("page") + "/" + fileName;
    testdb::WriteBytes(path, std::vector<uint8_t>(page.begin(), page.end()));
    return path;
}

// The root comes from a build-time macro. TheSavedSamplePages skips itself when this folder does
// not exist.
fs::path SamplePages() { return fs::path(TAVRINO_SAMPLES_DIR) / "listing-pages"; }

// The sample page whose file name starts with `start`.
std::string SamplePage(const std::string& start) {
    // The error code absorbs a missing or unreadable folder. The loop then runs zero times and an
    // empty string comes back, which the caller's ASSERT_FALSE turns into a failure.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(SamplePages(), ignored))
        if (entry.path().filename().string().rfind(start, 0) == 0) return entry.path().string();
    return {};
}

std::string Name(const SATELLITE_STRUCT& s) { return std::string(s.acSatName, strnlen(s.acSatName, 16)); }

}  // namespace

TEST(BandScanners, TheByteSequencesTheyAreMadeFor) {
    struct Case {
        const char* what;
        std::string page;
        ImportBand band;
        Rows rows;
    };
    // Each expected row is {frequency, symbol rate, polarisation, FEC}. H and L give 0, V and R
    // give 1. The FECs 1/2, 2/3, 3/4, 5/6 and 7/8 give 1 to 5. For example, "11747 H" followed by
    // "27500 -5/6" becomes {11747, 27500, 0, 4}. Frequencies from 501 to 20000 are kept. A symbol
    // rate over 45000 is skipped and the next number is used instead.
    const Case cases[] = {
        {"a C-band row", "<TD><A HREF=x>3840</A> R</TD><TD>27500 - 3/4</TD>", C, {{3840, 27500, 1, 3}}},
        {"a Ku-band row", "<td>11747 H</td><td>27500 -5/6</td>", Ku, {{11747, 27500, 0, 4}}},
        {"L and V", "<td>10800 L</td>x 22000 - 1/2 <td>12000 V</td> 27500 - 7/8", Ku,
         {{10800, 22000, 0, 1}, {12000, 27500, 1, 5}}},
        {"the bytes skipped before the letter: blanks, zeros, high bytes", "3840</A>\xB0 0\tH<x 5000 - 2/3", C,
         {{3840, 5000, 0, 2}}},
        {"a lower-case anchor is no C-band row", "3840</a> R<x 27500 - 3/4", C, {}},
        {"Auto is no FEC: the row goes when the next one comes first",
         "11747 H<x 27500 - Auto 12000 V< 27500 - 3/4", Ku, {{12000, 27500, 1, 3}}},
        {"8/9 neither", "3840</A> R< 27500 - 8/9 3900</A> H< 6000 - 1/2", C, {{3900, 6000, 0, 1}}},
        {"a frequency of 500 or 20001 is no row", "500 H< 27500 - 3/4 20001 V< 27500 - 3/4", Ku, {}},
        {"501 and 20000 are", "501 H< 27500 - 3/4 20000 V< 27500 - 3/4", Ku,
         {{501, 27500, 0, 3}, {20000, 27500, 1, 3}}},
        {"a symbol rate of 45000 is accepted, 45001 passed over", "11747 H< 45001 - 3/4 45000 - 3/4", Ku,
         {{11747, 45000, 0, 3}}},
        {"a leading 0 is passed over", "011747 H< 27500 - 3/4", Ku, {{11747, 27500, 0, 3}}},
        {"a row cut off by the end", "11747 H< 27500 - 3/", Ku, {}},
        {"a huge number", "99999999999999999999 H< 27500 - 3/4", Ku, {}},
        {"today's markup is not theirs", "<b>11727 V</b><br></td><td>30000 3/4</td>", Ku, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole vector is compared, so an extra row, a missing row or a change of order each
        // fails the case.
        EXPECT_EQ(ScanBandRows(c.page, c.band), c.rows);
    }
}

TEST(ListingRecogniser, TheCellsOfTodaysListingPages) {
    struct Case {
        const char* what;
        std::string page;
        Rows rows;
    };
    // The recogniser takes no band and returns the rows of both bands in page order. Between rate
    // and FEC it accepts a blank or a dash, and it reads "&nbsp;" as the blank before the letter.
    // A row keeps the first FEC in its cell that maps to a stored code, so "3/5" is passed over in
    // favour of "2/3". With no separator at all, as in "300003/4", there is no FEC and so no row.
    const Case cases[] = {
        {"bold cell, blank between rate and FEC", "<td><b>11727 V</b><br>DVB-S2/8PSK</td><td>30000 3/4</td>",
         {{11727, 30000, 1, 3}}},
        {"link with a non-breaking space, dash", "<a href=x>10719&nbsp;V</a></td><td>27500-3/4</td>",
         {{10719, 27500, 1, 3}}},
        {"C band, L and R", "<b>3646 R</b> 16128 5/6 <b>3649 L</b> 1500 - 7/8", {{3646, 16128, 1, 4}, {3649, 1500, 0, 5}}},
        {"a row without a symbol rate goes", "<b>3759 L</b><td>&nbsp;</td><b>3760 L</b>833 5/6", {{3760, 833, 0, 4}}},
        {"an FEC it does not store goes", "<b>11843 V</b>27500 3/5 <b>11900 H</b>27500 9/10", {}},
        {"the first usable FEC of a cell", "<b>11263 H</b>33000 3/5<br>33000 2/3", {{11263, 33000, 0, 2}}},
        {"limits as the scanners'", "<b>500 V</b>27500 3/4<b>20000 V</b>45001 3/4 45000 3/4", {{20000, 45000, 1, 3}}},
        {"no separator, no FEC", "<b>11727 V</b>300003/4", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScanListingRows(c.page), c.rows);
    }
}

// ImportRows tries the band's own scanner first. Only when that finds nothing does it fall back to
// the listing recogniser, keeping the rows of the requested band. The split runs at 5000: 4999
// goes to C and 5000 to Ku. fromListing reports which path produced the rows.
TEST(ImportRows, TheListingRecogniserFillsABandItsScannersFindNothingIn) {
    const std::string page = "<b>3646 R</b>16128 5/6 <b>4999 H</b>3000 1/2 <b>5000 V</b>27500 3/4 <b>11747 H</b>27500 2/3";
    bool fromListing = false;
    EXPECT_EQ(ImportRows(page, C, &fromListing), (Rows{{3646, 16128, 1, 4}, {4999, 3000, 0, 1}}));
    EXPECT_TRUE(fromListing);
    EXPECT_EQ(ImportRows(page, Ku, &fromListing), (Rows{{5000, 27500, 1, 3}, {11747, 27500, 0, 2}}));
    EXPECT_TRUE(fromListing);
    // A band its scanners find rows in keeps to them.
    const std::string older = page + " 12000 V< 27500 - 3/4";
    EXPECT_EQ(ImportRows(older, Ku, &fromListing), (Rows{{12000, 27500, 1, 3}}));
    EXPECT_FALSE(fromListing);
}

TEST(ImportFileName, NameTextPositionAndDirection) {
    struct Case {
        std::string fileName;
        bool found;
        std::string nameText;
        uint32_t angle;
        bool west;
    };
    // The angle is in tenths of a degree, built from the digits after " at", so "19.2" gives 192.
    // In "0.8W.htm5" the digits 0, 8 and 5 are all collected, giving 85. 3000 is cut to its low 11
    // bits: 3000 & 0x7FF = 952. A direction is read only after a degree sign, either the single
    // Latin-1 byte or the two-byte UTF-8 form, and then the first W or E decides.
    const Case cases[] = {
        {"Nordsat 1A - 1B - 1C at 19.2\xB0" "E.htm", true, "Nordsat 1A - 1B - 1C", 192, false},
        {"Hispasat at 30.0\xC2\xB0W.htm", true, "Hispasat", 300, true},   // a UTF-8 degree sign
        // A name that is no UTF-8 is Latin-1; one that is UTF-8 stays as it is, whatever
        // the degree sign.
        {"T\xE9l\xE9 at 13.0\xB0W.htm", true, "T\u00E9l\u00E9", 130, true},
        {"T\xC3\xA9l\xC3\xA9 at 13.0\xB0W.htm", true, "T\u00E9l\u00E9", 130, true},
        {"Astra at 19.2E.htm", true, "Astra", 192, false},                 // no degree sign: no direction
        {"Thor at 0.8W.htm5", true, "Thor", 85, false},                    // the extension's digits count
        {"Big at 3000\xB0W.htm", true, "Big", 3000 & 0x7FF, true},         // low 11 bits
        {"Sat at 5\xB0 West or East.htm", true, "Sat", 5, true},          // whichever comes first
        {"Eutelsat 9B.htm", false, "", 0, false},
        {" at 19.2\xB0" "E.htm", false, "", 0, false},                     // " at" at the very start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        // Every field is checked even when nothing is found: the name is then empty, the angle 0
        // and the direction east.
        const ImportFileName name = ParseImportFileName(c.fileName);
        EXPECT_EQ(name.found, c.found);
        EXPECT_EQ(name.nameText, c.nameText);
        EXPECT_EQ(name.angle, c.angle);
        EXPECT_EQ(name.west, c.west);
    }
}

TEST(ImportedSatellite, NamesFillTheFieldAndKeepTheirLetters) {
    const ImportFileName nordsat = ParseImportFileName("Nordsat 1A - 1B - 1C at 19.2\xB0" "E.htm");
    // The record is built from the band, the parsed name and a code-page number. The band's prefix
    // counts toward the 16 bytes, so the Ku name keeps one letter fewer.
    const SATELLITE_STRUCT c = ImportedSatelliteRecord(C, nordsat, 1);
    const SATELLITE_STRUCT ku = ImportedSatelliteRecord(Ku, nordsat, 1);
    EXPECT_EQ(std::string(c.acSatName, 16), "C_Nordsat 1A - 1");   // 16 bytes, no terminator
    EXPECT_EQ(std::string(ku.acSatName, 16), "Ku_Nordsat 1A - ");
    EXPECT_EQ(uiAngle(c), 192u);
    EXPECT_EQ(bWest(ku), 0u);
    EXPECT_EQ(bDualLnb(c), 0u);
    // The C band gets a single LNB, with low and high both 5150.
    EXPECT_EQ(c.usLnbFreqLow, 5150);
    EXPECT_EQ(c.usLnbFreqHigh, 5150);
    // The Ku band gets a dual LNB with 9750 low and 10600 high.
    EXPECT_EQ(bDualLnb(ku), 1u);
    EXPECT_EQ(ku.usLnbFreqLow, 9750);
    EXPECT_EQ(ku.usLnbFreqHigh, 10600);
    for (const SATELLITE_STRUCT& s : {c, ku}) {
        // Fields the two bands share: 22 kHz mode 2 and flag 1. OR-ing DiSEqC, motor, tuner and
        // current transponder checks that all four are zero at once.
        EXPECT_EQ(ui22KHz(s), 2u);
        EXPECT_EQ(uiSatFlag(s), 1u);
        EXPECT_EQ(uiDiseqc(s) | uiMotor(s) | uiTuner(s) | uiCurTP(s), 0u);
    }

    struct Case {
        const char* fileName;
        int code;
        std::string name;
    };
    // The int is the code page of the name. The case comments give 1 as Latin-1, 2 as ISO 8859-2
    // and 5 as ISO 8859-5. The expected name is the prefix followed by the name's bytes in that
    // page. Letters the page cannot hold are dropped, and accented Latin letters lose their
    // accents in page 5, so "\xC4\xE9" becomes "Ae".
    const Case cases[] = {
        {"Экспресс АМ at 14.0\xB0W.htm", 5, "C_\xCD\xDA\xE1\xDF\xE0\xD5\xE1\xE1 \xB0\xBC"},   // ISO 8859-5
        {"Экспресс at 14.0\xB0W.htm", 1, "C_"},           // letters Latin-1 cannot hold are left out
        {"Sat\xB0One at 1E.htm", 1, "C_Sat\xB0One"},       // a name that is no UTF-8 is Latin-1
        {"T\xE9l\xE9 at 13.0\xB0W.htm", 2, "C_T\xE9l\xE9"},   // ... also for ISO 8859-2
        {"\xC4\xE9 at 1E.htm", 5, "C_Ae"},                 // ISO 8859-5 has them without accents
        {"Tür at 1E.htm", 1, "C_T\xFCr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(Name(ImportedSatelliteRecord(C, ParseImportFileName(c.fileName), c.code)), c.name);
    }
}

TEST(HtmlImport, BothPassesAreOneStepAndTransponderStartFromTheDefaults) {
    auto doc = testdb::NewDoc();
    // One existing satellite with transponders in slots 0 and 1, holding ids 0 and 2, leaves id 1
    // free.
    testdb::AddSatellite(*doc, "Old", 0);
    testdb::AddTransponder(*doc, 0, 0, 11000, 27500);
    testdb::AddTransponder(*doc, 0, 2, 11100, 27500);
    // Stale bytes in the free slots, as after deletions: the imported records do not show them.
    std::memset(&doc->astTransponder[2], 0x5A, 3 * sizeof(TRANSPONDER_STRUCT));
    // The history is reset after setup, so the import's step is the one that undo and redo are
    // checked against.
    doc->History().Reset(true);
    const std::string path = WritePage("Nordsat 1A at 19.2\xB0" "E.htm",
                                       "<A>3840</A> R< 27500 - 3/4 <td>11747 H</td> 22000 - 5/6 <td>12000 V</td> 27500 - 1/2");
    HtmlImportResult result;
    testdb::ExpectUndoRedoExact(*doc, [&] { result = ImportSatellitesFromHtml(*doc, path); });
    EXPECT_EQ(result.SatellitesAdded(), 2);
    EXPECT_EQ(result.TranspondersAdded(), 3);
    EXPECT_EQ(result.passes[0].satellite, 1);
    EXPECT_EQ(result.passes[1].satellite, 2);
    EXPECT_FALSE(result.passes[1].fromListing);
    EXPECT_EQ(Name(doc->astSatellite[1]), "C_Nordsat 1A");
    EXPECT_EQ(Name(doc->astSatellite[2]), "Ku_Nordsat 1A");

    // The expected record starts from NewTransponderRecord with only the page's fields set.
    // Comparing the whole record with memcmp shows that none of the 0x5A bytes written above
    // survive in the imported slot.
    TRANSPONDER_STRUCT expected = NewTransponderRecord(1);
    expected.usFreq = 3840;
    expected.usSymbolRate = 27500;
    set_uiPolar(expected, 1);
    set_uiFEC(expected, 3);
    set_uiTPId(expected, 1);   // the lowest free ids: 1, 3, 4
    EXPECT_EQ(std::memcmp(&doc->astTransponder[2], &expected, sizeof expected), 0);
    // The Ku records follow in slots 3 and 4 with ids 3 and 4, and point at satellite 2.
    EXPECT_EQ(uiTPId(doc->astTransponder[3]), 3u);
    EXPECT_EQ(uiSatIndex(doc->astTransponder[3]), 2u);
    EXPECT_EQ(uiTPId(doc->astTransponder[4]), 4u);
    EXPECT_EQ(doc->History().UndoText(), "Load Satellite from html file");

    // Again: two more satellites and every transponder once more (no duplicate test).
    result = ImportSatellitesFromHtml(*doc, path);
    // 1 old + 2 + 2 = 5 satellites, and 2 old + 3 + 3 = 8 transponders.
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, 5);
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 8);
}

TEST(HtmlImport, LimitsAndRefusals) {
    const std::string rows = "<td>11747 H</td> 22000 - 5/6 <td>12000 V</td> 27500 - 1/2";
    const std::string named = "Sat at 1E.htm";
    using Outcome = ImportPass::Outcome;
    {
        // These cases probe the limits the shown results imply: 200 satellites and 8000
        // transponders.
        SCOPED_TRACE("199 satellites: the C-band pass makes the 200th, the Ku-band pass finds them full");
        auto doc = testdb::NewDoc();
        for (int s = 0; s < 199; ++s) testdb::AddSatellite(*doc, "S", 0);
        const std::string bothBands = "<A>3840</A> R< 27500 - 3/4 " + rows;
        const HtmlImportResult result = ImportSatellitesFromPage(*doc, named, &bothBands);
        EXPECT_EQ(result.passes[0].outcome, Outcome::Added);
        EXPECT_EQ(result.passes[1].outcome, Outcome::SatellitesFull);
        EXPECT_EQ(doc->stSdxHeader.sSatNumber, 200);
        // Only the C row is stored; the Ku pass got no satellite, so its two rows add nothing.
        EXPECT_EQ(result.TranspondersAdded(), 1);
    }
    {
        SCOPED_TRACE("a band without rows beside one with rows adds no satellite");
        auto doc = testdb::NewDoc();
        const HtmlImportResult result = ImportSatellitesFromPage(*doc, named, &rows);
        EXPECT_EQ(result.passes[0].outcome, Outcome::NoRows);
        // A pass that added no satellite reports -1. noTransponder stays false because the Ku band
        // had rows.
        EXPECT_EQ(result.passes[0].satellite, -1);
        EXPECT_EQ(result.passes[1].satellite, 0);
        EXPECT_EQ(result.SatellitesAdded(), 1);
        EXPECT_FALSE(result.noTransponder);
        ASSERT_EQ(doc->stSdxHeader.sSatNumber, 1);
        EXPECT_EQ(Name(doc->astSatellite[0]), "Ku_Sat");
        // Both Ku rows fill slots 0 and 1 and point at satellite 0, the only one.
        EXPECT_EQ(uiSatIndex(doc->astTransponder[1]), 0u);
    }
    {
        SCOPED_TRACE("199 satellites and a Ku-only page: the Ku-band satellite is the 200th");
        auto doc = testdb::NewDoc();
        for (int s = 0; s < 199; ++s) testdb::AddSatellite(*doc, "S", 0);
        const HtmlImportResult result = ImportSatellitesFromPage(*doc, named, &rows);
        EXPECT_EQ(result.passes[0].outcome, Outcome::NoRows);
        EXPECT_EQ(result.passes[1].outcome, Outcome::Added);
        EXPECT_EQ(result.passes[1].satellite, 199);
        EXPECT_EQ(doc->stSdxHeader.sSatNumber, 200);
    }
    {
        SCOPED_TRACE("7999 transponders: one row fits, the next is passed over");
        auto doc = testdb::NewDoc();
        testdb::AddSatellite(*doc, "S", 0);
        // Ids 0 to 7998 are taken, so the single row that fits gets 7999 and the table reaches
        // 8000.
        for (uint32_t id = 0; id < 7999; ++id) testdb::AddTransponder(*doc, 0, id, 11000, 27500);
        const HtmlImportResult result = ImportSatellitesFromPage(*doc, named, &rows);
        // rows counts what the scan found; transponders counts what was stored.
        EXPECT_EQ(result.passes[1].rows, 2);
        EXPECT_EQ(result.passes[1].transponders, 1);
        EXPECT_EQ(doc->stSdxHeader.sTPNumber, 8000);
        EXPECT_EQ(uiTPId(doc->astTransponder[7999]), 7999u);
    }
    struct Refusal {
        const char* what;
        std::string fileName;
        const std::string* page;
        Outcome outcome;
        bool noTransponder;
    };
    // The numbers here lack both the markup and the FEC that every scanner needs, so no scanner
    // yields a row.
    const std::string noRows = "<html>nothing here 11747 H 27500</html>";
    const Refusal refusals[] = {
        {"no \" at\" in the name", "Sat.htm", &rows, Outcome::NoPositionInName, false},
        {"an unreadable page", named, nullptr, Outcome::CannotOpen, false},
        {"a page without rows", named, &noRows, Outcome::NoRows, true},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        auto doc = testdb::NewDoc();
        // The checksum and the step count taken before and after show that a refusal leaves tables
        // and history untouched.
        const uint32_t tables = testdb::TablesChecksum(*doc);
        const HtmlImportResult result = ImportSatellitesFromPage(*doc, r.fileName, r.page);
        EXPECT_EQ(result.passes[0].outcome, r.outcome);
        EXPECT_EQ(result.passes[1].outcome, r.outcome);
        // noTransponder is true only in the case where the page was named and read but held no
        // rows.
        EXPECT_EQ(result.noTransponder, r.noTransponder);
        EXPECT_EQ(result.SatellitesAdded(), 0);
        EXPECT_EQ(testdb::TablesChecksum(*doc), tables);
        EXPECT_EQ(doc->History().StepCount(), 0u);
    }
}

TEST(HtmlImport, ProgressFollowsTheScansAndCancelAddsNothing) {
    // Today's markup between megabytes of other numbers: both band scans find nothing, so the
    // listing scan runs as well, each reporting every so many bytes.
    std::string filler;
    while (filler.size() < (size_t(1) << 20)) filler += "<i>7</i> ";
    const std::string page = filler + "<td><b>3840 H</b></td><td>27500 3/4</td>" + filler +
                             "<td><b>11727 V</b></td><td>30000 5/6</td>" + filler;
    const std::string named = "Sat at 1E.htm";
    // A fresh document for each run, with one satellite and a reset history, so every run starts
    // from equal tables.
    const auto withOneSatellite = [] {
        auto doc = testdb::NewDoc();
        testdb::AddSatellite(*doc, "Old", 0);
        testdb::AddTransponder(*doc, 0, 0, 11000, 27500);
        doc->History().Reset(true);
        return doc;
    };

    auto plain = withOneSatellite();
    const HtmlImportResult unwatched = ImportSatellitesFromPage(*plain, named, &page);
    // An unwatched run gives the reference tables for the watched run.
    ASSERT_EQ(unwatched.TranspondersAdded(), 2);

    auto watched = withOneSatellite();
    CountingProgress all;
    const HtmlImportResult result = ImportSatellitesFromPage(*watched, named, &page, &all);
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(all.RanToTheEnd());
    EXPECT_GT(all.steps.size(), 9u) << "several steps in each of the three scans";
    // Reporting progress must not change what is imported: the tables match the unwatched run.
    EXPECT_EQ(testdb::TablesChecksum(*watched), testdb::TablesChecksum(*plain));

    // Cancel at the first step, in the middle, and at the last one, once the whole page was
    // scanned: each time the tables are as before and there is no step to undo.
    const int steps = int(all.steps.size());
    // Cancelling at the last step, after the whole page has been scanned, must still add nothing.
    // So the rows are stored only after the final progress step has been answered.
    for (const int cancelAt : {1, steps / 2, steps}) {
        SCOPED_TRACE(cancelAt);
        auto doc = withOneSatellite();
        const testdb::Snapshot before(*doc);
        CountingProgress cancelling(cancelAt);
        const HtmlImportResult cancelled = ImportSatellitesFromPage(*doc, named, &page, &cancelling);
        EXPECT_TRUE(cancelled.cancelled);
        EXPECT_EQ(cancelled.SatellitesAdded(), 0);
        EXPECT_EQ(cancelled.TranspondersAdded(), 0);
        EXPECT_EQ(int(cancelling.steps.size()), cancelAt) << "no step is asked after a Cancel";
        EXPECT_TRUE(testdb::Snapshot(*doc) == before);
        EXPECT_EQ(doc->History().StepCount(), 0u);
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST(HtmlImport, ReadsAtMostTheLimitOfAPage) {
    std::string page, error;
    // A missing file fails, and the error text names the file.
    EXPECT_FALSE(ReadImportPage(testdb::TempPath("missing.htm"), page, error));
    EXPECT_NE(error.find("missing.htm"), std::string::npos);
    // A sparse file one byte over the limit.
    const std::string large = testdb::TempPath("large.htm");
    // An empty file grown to one byte over kMaxImportPageBytes. The reader refuses it and leaves
    // the page empty.
    testdb::WriteBytes(large, {});
    fs::resize_file(large, kMaxImportPageBytes + 1);
    EXPECT_FALSE(ReadImportPage(large, page, error));
    EXPECT_TRUE(page.empty());
    EXPECT_NE(error.find("larger than"), std::string::npos);
}

TEST(HtmlImport, TheSavedSamplePages) {
    // The sample folder is optional, so its absence skips the test instead of failing it.
    if (!fs::is_directory(SamplePages())) GTEST_SKIP() << "no sample pages at " << SamplePages();
    struct Case {
        const char* start;
        std::vector<std::string> names;   // the satellites added
        uint32_t angle;
        int cRows, kuRows;
        SourceTransponder firstKu;
    };
    const Case cases[] = {
        // All Ku band, one row with an FEC of 3/5: no C-band satellite.
        {"Eutelsat 9B", {"Ku_Eutelsat 9B"}, 90, 0, 34, {11727, 30000, 1, 3}},
        // Both bands; rows without a symbol rate, or with 8/9, 4/5, 3/5, 9/10, go.
        {"Eutelsat 10A", {"C_Eutelsat 10A", "Ku_Eutelsat 10A"}, 100, 39, 37, {10732, 2025, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const std::string path = SamplePage(c.start);
        ASSERT_FALSE(path.empty());
        // The degree byte in the name takes the parser's Latin-1 path, and the E that follows
        // makes every satellite east.
        EXPECT_NE(path.find("\xB0"), std::string::npos) << "the sample's name holds the Latin-1 degree sign";
        auto doc = testdb::NewDoc();
        HtmlImportResult result;
        testdb::ExpectUndoRedoExact(*doc, [&] { result = ImportSatellitesFromHtml(*doc, path); });
        ASSERT_EQ(doc->stSdxHeader.sSatNumber, int(c.names.size()));
        for (size_t s = 0; s < c.names.size(); ++s) {
            EXPECT_EQ(Name(doc->astSatellite[s]), c.names[s]);
            EXPECT_EQ(uiAngle(doc->astSatellite[s]), c.angle);
            EXPECT_EQ(bWest(doc->astSatellite[s]), 0u);
        }
        EXPECT_EQ(result.passes[0].transponders, c.cRows);
        EXPECT_EQ(result.passes[1].transponders, c.kuRows);
        // The samples use today's markup, so the Ku rows come from the listing recogniser.
        EXPECT_TRUE(result.passes[1].fromListing);
        const uint32_t kuSatellite = uint32_t(result.passes[1].satellite);
        // The Ku pass runs second, so its satellite is the last one added.
        EXPECT_EQ(kuSatellite, c.names.size() - 1);
        // In an empty document the C rows fill slots from 0, so the first Ku row sits at index
        // cRows.
        const TRANSPONDER_STRUCT& firstKu = doc->astTransponder[c.cRows];
        EXPECT_EQ((SourceTransponder{firstKu.usFreq, firstKu.usSymbolRate, int(uiPolar(firstKu)), int(uiFEC(firstKu))}),
                  c.firstKu);
        for (int t = 0; t < doc->stSdxHeader.sTPNumber; ++t) {
            const TRANSPONDER_STRUCT& tp = doc->astTransponder[t];
            // Rows below 5000 belong to satellite 0, the C satellite when there is one. In the
            // Ku-only sample, kuSatellite is 0 as well.
            EXPECT_EQ(uiSatIndex(tp), tp.usFreq < 5000 ? 0u : kuSatellite);
            // All ids are free in a new document, so each transponder's id equals its slot.
            EXPECT_EQ(uiTPId(tp), uint32_t(t));
        }
    }
}
