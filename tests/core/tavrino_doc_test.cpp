// The document: a new database's defaults, file name extensions, name cleaning, and load and
// save as a whole (nothing the user had is lost, a failed save leaves the old file alone).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/format/sdx_file.h"
#include "core/names/name_bytes.h"
#include "core/records/favourites.h"
#include "db_builder.h"
#include "locale_environment.h"
#include "ordinary_user.h"
#include "read_only_folder.h"

namespace {

namespace fs = std::filesystem;

// ------------------------------------------------------------------------------------------
// New database
// ------------------------------------------------------------------------------------------

TEST(InitNewDatabase, SetsTheDefaultsOfANewDatabase) {
    auto doc = std::make_unique<CTavrinoDoc>();
    // Every byte is set to 0xAB first, so any field InitNewDatabase leaves unset shows up as a
    // mismatch instead of passing on the zeros of a fresh object.
    std::memset(&doc->stBoxInfo, 0xAB, sizeof doc->stBoxInfo);   // a database used before
    std::memset(&doc->stSdxHeader, 0xAB, sizeof doc->stSdxHeader);
    // Only the first three program records are soiled; the third is checked at the end to show the
    // program table is cleared too.
    std::memset(doc->astTVProgram, 0xAB, sizeof(PROGRAM_STRUCT) * 3);
    doc->InitNewDatabase();

    // Value-initialised, so every field not assigned below is expected to be zero after
    // InitNewDatabase.
    BOX_INFO_STRUCT expected{};
    const char* names[] = {"Movie", "Music", "News", "Fav4", "Fav5", "Fav6", "Fav7"};
    for (int g = 0; g < 7; ++g) std::strcpy(expected.aucFavReName[g], names[g]);
    expected.auiWord0[0] = 0x2805;   // uiTrans 5 (bits 0-3), uiVolLevel 40 (bits 8-15)
    expected.ucModulatorNo = 38;
    expected.ucRFAudio = 1;
    // Four bytes with no terminating NUL, matching the four-character password comparison in the
    // next test.
    std::memcpy(expected.acPassword, "9463", 4);
    EXPECT_EQ(std::memcmp(&doc->stBoxInfo, &expected, sizeof expected), 0);

    const SDX_HEADER& h = doc->stSdxHeader;
    EXPECT_EQ(h.sSaveMark, 100);
    // The type text need not end in a NUL, so strnlen bounds the read to the field before
    // searching for SDX.
    EXPECT_NE(std::string(h.acTypeText, strnlen(h.acTypeText, sizeof h.acTypeText)).find("SDX"), std::string::npos);
    // The record sizes a new header carries, compared as plain numbers; the counts after them all
    // start at zero.
    EXPECT_EQ(h.sSatSize, 52);
    EXPECT_EQ(h.sTPSize, 88);
    EXPECT_EQ(h.sProgramSize, 292);
    EXPECT_EQ(h.sBoxInfoSize, 744);
    EXPECT_EQ(h.sWatchSize, 64);
    EXPECT_EQ(h.sFavNumber, 26);
    EXPECT_EQ(h.sFavSize, 2412);
    // One sum covers the satellite, transponder, TV and radio counts of the empty database.
    EXPECT_EQ(h.sSatNumber + h.sTPNumber + h.sTVNumber + h.sRadioNumber, 0);
    // Stays zero until a save; the full-capacity round trip shows a save setting it above one
    // mebibyte.
    EXPECT_EQ(h.uiOriginalSize, 0u);
    const PROGRAM_STRUCT zero{};
    // This record was 0xAB throughout before the call, so equality with a zero record proves the
    // program table is cleared.
    EXPECT_EQ(std::memcmp(&doc->astTVProgram[2], &zero, sizeof zero), 0);
}

TEST(InitNewDatabase, PasswordComesFromTheUsersSetting) {
    auto doc = std::make_unique<CTavrinoDoc>();
    doc->strNewDatabasePassword = "1234";
    // The user's setting replaces the four-character default the previous test expects.
    doc->InitNewDatabase();
    EXPECT_EQ(std::string(doc->stBoxInfo.acPassword, 4), "1234");
}

TEST(NewDatabase, SavesAndOpensAgainWithItsDefaults) {
    auto doc = testdb::NewDoc();
    doc->NewDatabase(testdb::TempPath("new.Sdx"));
    // NewDatabase marks the data as loaded, as an open does.
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_TRUE(doc->IsModified()) << "a new database is unsaved until its first save";
    // The given name ends in a mixed-case .Sdx, which the extension rule does not accept, so .sdx
    // is appended, as the a.Sdx row of FileExtensions also shows.
    ASSERT_TRUE(doc->strSdxPath.ends_with(".Sdx.sdx"));
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;

    auto again = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(again->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok)
        << again->strLastError;
    // The settings block reads back byte for byte in a second document, password and group names
    // included.
    EXPECT_EQ(std::memcmp(&again->stBoxInfo, &doc->stBoxInfo, sizeof doc->stBoxInfo), 0);
    EXPECT_EQ(again->stSdxHeader.sTVNumber, 0);
}

TEST(FileExtensions, NewAndSaveAsAppendSdxByTheirOwnRules) {
    // Read row by row, New appends .sdx unless the path ends in .sdx or .SDX, while Save As leaves
    // alone a path holding .sdx or .SDX anywhere, as in my.sdx.files or backup.SDX.old; a
    // mixed-case .Sdx counts for neither rule.
    const struct { const char* path; const char* afterNew; const char* afterSaveAs; } cases[] = {
        {"db", "db.sdx", "db.sdx"},
        {"test.sdx", "test.sdx", "test.sdx"},
        {"test.SDX", "test.SDX", "test.SDX"},
        {"a.Sdx", "a.Sdx.sdx", "a.Sdx.sdx"},
        {"/home/u/my.sdx.files/db", "/home/u/my.sdx.files/db.sdx", "/home/u/my.sdx.files/db"},
        {"backup.SDX.old", "backup.SDX.old.sdx", "backup.SDX.old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WithNewFileExtension(c.path), c.afterNew);
        EXPECT_EQ(WithSaveAsExtension(c.path), c.afterSaveAs);
    }
}

// ------------------------------------------------------------------------------------------
// Program names
// ------------------------------------------------------------------------------------------

struct NameCleaning {
    const char* name;
    const char* cleaned;
};
// Each row gives a stored name and what remains after cleaning: refused bytes are dropped and the
// rest close up, so A, 0x85, B becomes AB, while a name of kept bytes only comes back unchanged.
const NameCleaning kNameCleanings[] = {
    {"\x05" "AB", "AB"},
    {"Caf\xE9", "Caf\xE9"},
    {"A\x85" "B", "AB"},
    {"\x1F\x7F", "\x1F\x7F"},            // 31 and 127 are kept
    {"\x1E" "X\x80", "X"},               // 30 and 128 are not
    {"\xB0\xBF\xC0\xFE\xFF", "\xB0\xC0\xFE"},
    {"Plain name", "Plain name"},
};

TEST(CleanProgramNames, KeepsOnlyCharactersTheReceiverShows) {
    const auto& cases = kNameCleanings;
    auto doc = testdb::NewDoc();
    for (const auto& c : cases) testdb::AddProgram(*doc, testdb::kTV, 1, 1, c.name);
    for (const auto& c : cases) testdb::AddProgram(*doc, testdb::kRadio, 1, 1, c.name);
    // A soiled record placed just past the TV count must stay as it is, proving the cleaning stops
    // at sTVNumber.
    PROGRAM_STRUCT beyondCount{};
    std::strcpy(beyondCount.acName, "\x05" "Z");
    doc->astTVProgram[doc->stSdxHeader.sTVNumber] = beyondCount;

    doc->CleanProgramNames();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(doc->astTVProgram[i].acName, cases[i].cleaned);
        EXPECT_STREQ(doc->astRadioProgram[i].acName, cases[i].cleaned);
        // Removing bytes does not shorten ucNameLen: a three-byte name cleaned to AB keeps a
        // length of 3.
        EXPECT_EQ(doc->astTVProgram[i].ucNameLen, std::strlen(cases[i].name)) << "the length is kept";
    }
    EXPECT_STREQ(doc->astTVProgram[std::size(cases)].acName, "\x05" "Z") << "records beyond the count";
}

TEST(CleanProgramNames, OpenCleansTheNamesOfBothLayouts) {
    // An open cleans each name as it reads the packed layout, and the tables after reading
    // the raw one: the same names either way.
    auto doc = testdb::NewDoc();
    for (const auto& c : kNameCleanings) testdb::AddProgram(*doc, testdb::kTV, 1, 1, c.name);
    for (const auto& c : kNameCleanings) testdb::AddProgram(*doc, testdb::kRadio, 1, 1, c.name);
    const std::string packed = testdb::TempPath("packed.sdx");
    doc->strSdxPath = packed;
    ASSERT_TRUE(doc->SaveSdxFile());
    // The raw file reuses the saved header with uiOriginalSize cleared, which marks its payload as
    // the unpacked tables.
    SDX_HEADER raw = doc->stSdxHeader;
    raw.uiOriginalSize = 0;
    // The payload is the counted TV and radio records, then settings, watch record and favourite
    // lists, in the order appended below.
    std::vector<uint8_t> payload;
    auto append = [&payload](const void* data, size_t size) {
        payload.insert(payload.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    };
    append(doc->astTVProgram, sizeof(PROGRAM_STRUCT) * std::size(kNameCleanings));
    append(doc->astRadioProgram, sizeof(PROGRAM_STRUCT) * std::size(kNameCleanings));
    append(&doc->stBoxInfo, sizeof doc->stBoxInfo);
    append(&doc->stWatchProg, sizeof doc->stWatchProg);
    append(doc->astFavList, sizeof doc->astFavList);
    const std::string rawPath = testdb::TempPath("raw.sdx");
    testdb::WriteBytes(rawPath, testdb::MakeSdxFile(raw, payload));

    for (const std::string& path : {packed, rawPath}) {
        SCOPED_TRACE(path);
        auto loaded = std::make_unique<CTavrinoDoc>();
        // Table 1 is the Latin-1 rule the cleaning table was written for, whatever the system
        // language.
        loaded->nCharTableOverride = 1;
        ASSERT_EQ(loaded->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << loaded->strLastError;
        for (size_t i = 0; i < std::size(kNameCleanings); ++i) {
            SCOPED_TRACE(i);
            EXPECT_STREQ(loaded->astTVProgram[i].acName, kNameCleanings[i].cleaned);
            EXPECT_STREQ(loaded->astRadioProgram[i].acName, kNameCleanings[i].cleaned);
        }
    }
}

TEST(CleanProgramNames, RemovedCharactersComeBackAsTrailingSpaces) {
    // The packed form keeps ucNameLen bytes and reads a NUL among them as a space.
    const struct { const char* name; const char* afterLoad; const char* afterSecondLoad; } cases[] = {
        {"\x05" "AB", "AB", "AB "},
        {"A\x85" "B", "AB", "AB "},
        {"\x05\x06" "AB", "AB", "AB  "},
        {"\x05" "AB\x85", "AB", "AB  "},
        {"Clean", "Clean", "Clean"},
    };
    auto doc = testdb::NewDoc();
    for (const auto& c : cases) testdb::AddProgram(*doc, testdb::kTV, 1, 1, c.name);
    doc->strSdxPath = testdb::TempPath("names.sdx");
    ASSERT_TRUE(doc->SaveSdxFile());

    auto again = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(again->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok);
    // The first load only drops bytes, so the names are shorter than their stored length.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_STREQ(again->astTVProgram[i].acName, cases[i].afterLoad);
    // The save writes ucNameLen bytes, with a NUL where each removed character was.
    ASSERT_TRUE(again->SaveSdxFile());
    ASSERT_EQ(again->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The first load cleaned 0x05, A, B to AB but kept ucNameLen 3, so the save wrote A, B and
        // a NUL, and this load reads that NUL as a space: AB and one space. Two removed bytes give
        // two spaces.
        EXPECT_STREQ(again->astTVProgram[i].acName, cases[i].afterSecondLoad);
        // The stored length never changes across the two loads.
        EXPECT_EQ(again->astTVProgram[i].ucNameLen, std::strlen(cases[i].name));
    }
}

// Names as users of each character set have them: programs (stored as TV and radio), a
// satellite and a favourite group, with the letters that the receiver's Latin-1 rule alone
// would drop.
struct CharsetNames {
    const char* what;
    // The character table number given to Utf8ToName, NameToUtf8 and nCharTableOverride, and
    // expected from CurrentCharTableCode under the locale.
    int code;
    const char* locale;   // a system language that chooses the code
    std::vector<std::string> programs;
    std::string satellite;
    std::string group;
};

const CharsetNames kCharsetNames[] = {
    {"ISO 8859-2", 2, "pl_PL.UTF-8", {"Łódź Ślązak", "ĄŁŚŹŻ ąłśźż šťž", "TVP Polonia"}, "Hotbird Ł", "Żółć"},
    {"ISO 8859-5", 5, "ru_RU.UTF-8", {"Первый канал", "Россия 1", "НТВ", "ЁЄІЇЎЏ џ БВГДЕЖЗИЙКЛМНОП"}, "Экспресс",
     "Кино"},
    {"ISO 8859-6", 6, "ar_EG.UTF-8", {"الجزيرة؟", "قناة، العربية"}, "عربسات", "أخبار"},
    {"ISO 8859-7", 7, "el_GR.UTF-8", {"Ώρα", "ΆΈΉΊΌΎΏ", "ΕΡΤ Ειδήσεις"}, "Hellas Sat", "Ταινίες"},
    {"ISO 8859-9", 9, "tr_TR.UTF-8", {"Türkçe Şğı", "TRT Haber"}, "Türksat", "Haberler"},
    {"ISO 8859-11", 11, "th_TH.UTF-8", {"ไทยพีบีเอส", "กขฃคฅฆงจฉชซฌญฎฏ", "ฐฑฒณดตถทธนบปผฝพฟ"}, "Thaicom", "ข่าว"},
    {"ISO 8859-15", 15, "fr_FR.UTF-8", {"Šš Žž Œœ Ÿ €", "Chœur TV"}, "Eutelsat", "Cœur"},
    {"GB 2312", 16, "zh_CN.UTF-8", {"中央电视台", "湖南卫视", "CCTV-1 综合"}, "中星 6B", "新闻"},
};

// The name bytes of `text` in the set of `code`; the text must fit the set.
std::string nameBytes(const std::string& text, int code) {
    const std::string bytes = Utf8ToName(text, code);
    // Converting back must give the same text; a character outside the set would not survive, and
    // the message points at the test data rather than the code under test.
    EXPECT_EQ(NameToUtf8(bytes.c_str(), bytes.size(), code), text) << "test data outside the set";
    return bytes;
}

// A saved database holding the names of `c` in its set.
std::string savedCharsetDatabase(const CharsetNames& c) {
    auto doc = testdb::NewDoc();
    // The document works in the row's set while it is filled and saved.
    doc->nCharTableOverride = c.code;
    testdb::AddSatellite(*doc, nameBytes(c.satellite, c.code).c_str(), 192);
    testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    // Each program gets its own service id: with three names the TV programs get 1, 3 and 5 and
    // the radio programs 2, 4 and 6.
    uint16_t sid = 1;
    for (const std::string& name : c.programs) {
        testdb::AddProgram(*doc, testdb::kTV, 1, sid++, nameBytes(name, c.code).c_str());
        testdb::AddProgram(*doc, testdb::kRadio, 1, sid++, nameBytes(name, c.code).c_str());
    }
    // The sixth group slot, the one expectNamesOf checks.
    std::strcpy(doc->stBoxInfo.aucFavReName[5], nameBytes(c.group, c.code).c_str());
    doc->strSdxPath = testdb::TempPath("names.sdx");
    // EXPECT rather than ASSERT, since a gtest ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(doc->SaveSdxFile());
    return doc->strSdxPath;
}

void expectNamesOf(const CharsetNames& c, const CTavrinoDoc& doc) {
    for (size_t i = 0; i < c.programs.size(); ++i) {
        const std::string bytes = Utf8ToName(c.programs[i], c.code);
        for (const PROGRAM_STRUCT& p : {doc.astTVProgram[i], doc.astRadioProgram[i]}) {
            // std::string stops at the first NUL, so equality with the set's bytes shows no byte
            // was dropped or added.
            EXPECT_EQ(std::string(p.acName), bytes) << c.programs[i];
            // The length counts bytes, not characters; for GB 2312 names the bytes outnumber the
            // characters.
            EXPECT_EQ(p.ucNameLen, bytes.size());
            EXPECT_EQ(NameToUtf8(p.acName, sizeof p.acName, c.code), c.programs[i]);
        }
    }
    EXPECT_EQ(std::string(doc.astSatellite[0].acSatName), Utf8ToName(c.satellite, c.code));
    EXPECT_EQ(std::string(doc.stBoxInfo.aucFavReName[5]), Utf8ToName(c.group, c.code));
}

TEST(CleanProgramNames, NamesOfEveryCharacterSetSurviveOpenSaveAndReopen) {
    for (const CharsetNames& c : kCharsetNames) {
        SCOPED_TRACE(c.what);
        const std::string path = savedCharsetDatabase(c);
        // Kept to compare with the file written after the open and save below.
        const std::vector<uint8_t> firstFile = testdb::ReadBytes(path);

        // Opened under the matching system language, as the editor and the CLI open it.
        LocaleEnvironment language(c.locale, nullptr, nullptr);
        auto doc = std::make_unique<CTavrinoDoc>();
        // No override is set, so the table comes from the system language; it must match before
        // the open tests anything.
        ASSERT_EQ(doc->CurrentCharTableCode(), c.code);
        ASSERT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok);
        expectNamesOf(c, *doc);

        ASSERT_TRUE(doc->SaveSdxFile());
        // Byte equality shows the open's cleaning removed nothing from these names and the save is
        // stable.
        EXPECT_EQ(testdb::ReadBytes(path), firstFile) << "Open and Save write back the same file";
        ASSERT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok);
        expectNamesOf(c, *doc);
    }
}

TEST(CleanProgramNames, UnderLatin1TheReceiversRuleStillHolds) {
    // A Russian database read in ISO 8859-1 (chosen for a file whose names were written in
    // another set than it declares): the bytes the Latin-1 rule refuses go.
    const std::string path = savedCharsetDatabase(kCharsetNames[1]);
    LocaleEnvironment language("en_US.UTF-8", nullptr, nullptr);
    auto doc = std::make_unique<CTavrinoDoc>();
    // Forces table 1, so the open cleans with the Latin-1 rule although the bytes are set-5 text.
    doc->nCharTableOverride = 1;
    ASSERT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok);
    // Reading the kept bytes back as set 5 shows what the Latin-1 rule refused: the first letter
    // of the first name goes, the second name survives whole, and of the third only one letter
    // remains.
    EXPECT_EQ(NameToUtf8(doc->astTVProgram[0].acName, 28, 5), "ервый канал");
    EXPECT_EQ(NameToUtf8(doc->astTVProgram[1].acName, 28, 5), "Россия 1");
    EXPECT_EQ(NameToUtf8(doc->astTVProgram[2].acName, 28, 5), "Т");
}

// ------------------------------------------------------------------------------------------
// Round trip
// ------------------------------------------------------------------------------------------

void fillPattern(void* data, size_t size, uint8_t seed) {
    auto* bytes = static_cast<uint8_t*>(data);
    // Byte i is seed + 7i mod 256; as 7 and 256 share no factor, any 256 bytes in a row all
    // differ, e.g. seed 0x05 gives 0x05, 0x0C, 0x13.
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(seed + i * 7);
}

// A text field as the packed form brings it back: `text`, its NUL, kept bytes up to the
// stored length (a multiple of 4), zeros after.
void setStoredText(char* field, size_t fieldSize, const char* text, uint8_t seed) {
    const size_t length = std::strlen(text);
    // The length rounded up to a multiple of 4: 9 gives 12, 8 stays 8.
    const size_t stored = (length + 3) & ~size_t(3);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, text, length);
    // Filler runs from the byte after the NUL to the stored length: for Channel a (9 bytes) bytes
    // 10 and 11 get seed+10 and seed+11; for length 8 nothing is filled and byte 8 stays NUL.
    for (size_t i = length + 1; i < stored; ++i) field[i] = char(seed + i);
}

// Every kind of record with every kept byte set: satellites, transponders of each packed
// form, TV and radio programs in favourite groups, settings with coded group names, watch
// record, favourite lists.
std::unique_ptr<CTavrinoDoc> patternedDatabase() {
    auto doc = testdb::NewDoc();
    std::memcpy(doc->stSdxHeader.acTypeText, "SDX patterned", 14);
    doc->stSdxHeader.aucTag[3] = 0x7E;
    // Header bytes beside the counts and sizes are patterned so the round trip shows they are
    // kept.
    fillPattern(doc->stSdxHeader.aucReserved, 4, 0x31);

    for (int s = 0; s < 3; ++s) {
        SATELLITE_STRUCT& sat = testdb::AddSatellite(*doc, "", 0);
        fillPattern(&sat, sizeof sat, uint8_t(0x10 * s + 1));   // satellites are stored whole
    }

    struct Tp { uint16_t textLen; uint32_t texts; uint32_t extra; uint32_t sat; };
    // The rows cover an all-zero and an all-ones text word, text counts from 0 to 6, with and
    // without extra data, and satellites below and at or above 200.
    const Tp tps[] = {{0x0000, 0, 0, 0}, {0x0F51, 3, 1, 1}, {0xFFFF, 6, 1, 254}, {0x0D00, 2, 1, 200}, {0x0004, 1, 1, 2}};
    for (int i = 0; i < int(std::size(tps)); ++i) {
        TRANSPONDER_STRUCT& t = testdb::AddTransponder(*doc, tps[i].sat, uint32_t(100 + i), uint16_t(10700 + i), 27500);
        t.usMagic = uint16_t(0xAAAA - i);
        t.usTextLen = tps[i].textLen;
        set_uiTextNumber(t, tps[i].texts);
        set_bHasExtra(t, tps[i].extra);
        set_uiFEC(t, uint32_t(i));
        set_uiPolar(t, uint32_t(i % 4));
        // At most four texts are filled, so the row declaring six fills four.
        for (uint32_t n = 0; n < std::min<uint32_t>(tps[i].texts, 4); ++n) {
            // Each text is as long as transponderTextLength gives for its slot, so it matches the
            // stored form.
            const std::string text(transponderTextLength(t, int(n)), char('A' + n));
            setStoredText(t.aacText[n], 16, text.c_str(), uint8_t(0x60 + n));
        }
        // Extra bytes are patterned only for rows with extra data on a satellite below 200, here
        // the rows on satellites 1 and 2.
        if (tps[i].extra && tps[i].sat < 200) fillPattern(t.aucExtra, 4, uint8_t(0x21 + i));
    }

    for (int i = 0; i < 6; ++i) {
        const bool radio = i >= 4;
        // i + 1 copies of one letter, from Channel a to Channel ffffff, so each name has its own
        // length.
        const std::string name = "Channel " + std::string(size_t(i + 1), char('a' + i));
        PROGRAM_STRUCT& p = testdb::AddProgram(*doc, TableKindOf(radio), uint16_t(100 + i % 5), uint16_t(3000 + i), "");
        fillPattern(&p, 52, uint8_t(0x40 + i));   // bytes 0-51, the kept ones with them
        // The pattern overwrote counts and ids, so they are set again to consistent values.
        p.ucNameLen = uint8_t(name.size());
        p.ucAudioNumber = uint8_t(i * 6);         // 0 to 30 entries
        p.ucExtNumber = uint8_t(i * 2);           // 0 to 10 entries
        p.usServiceId = uint16_t(3000 + i);
        p.usTPId = uint16_t(100 + i % 5);
        // TV program 1 gets 0x5 << 1 = 0xA, groups 1 and 3; radio program 4 gets 0x3 << 4 = 0x30,
        // groups 4 and 5.
        set_uiFavMask(p, (radio ? 0x3u : 0x5u) << i);   // groups i and i+1 or i+2
        setStoredText(p.acName, sizeof p.acName, name.c_str(), uint8_t(0x70 + i));
        // 4 bytes per audio entry and 8 per extension entry; a count of zero fills nothing.
        fillPattern(p.auiAudio, 4u * p.ucAudioNumber, uint8_t(0x80 + i));
        fillPattern(p.aucExt, 8u * p.ucExtNumber, uint8_t(0x90 + i));
    }

    fillPattern(&doc->stBoxInfo, sizeof doc->stBoxInfo, 0x05);
    // The name slots are cleared after the pattern, so unassigned slots end all zero and the
    // others hold exactly the names below.
    std::memset(doc->stBoxInfo.aucFavReName, 0, sizeof doc->stBoxInfo.aucFavReName);
    // Names of several forms: a 14-character one, one starting with a control byte, and an empty
    // one.
    const char* names[] = {"Movie", "14 characters!", "\x03Kids", "", "Sport"};
    for (int g = 0; g < 5; ++g) std::strcpy(doc->stBoxInfo.aucFavReName[g], names[g]);
    fillPattern(&doc->stWatchProg, sizeof doc->stWatchProg, 0x77);

    for (int g = 0; g < kFavGroupCount; ++g) {
        FAV_LIST_STRUCT& list = doc->astFavList[g];
        // The pattern reaches the kept bytes and the entries beyond the counts; the counts are
        // zeroed next so the rebuild starts from empty lists.
        fillPattern(&list, sizeof list, uint8_t(g));   // kept bytes and unused entries
        list.sTVFav = list.sRadioFav = list.sFavReserved = 0;
    }
    // Fills each list from the favourite masks of the programs.
    RebuildFavLists(*doc);
    // The change flag is cleared, as the round trip compares whole list records with those an open
    // reads.
    for (auto& list : doc->astFavList) list.bFavChanged = 0;
    return doc;
}

template <typename T>
void expectSameRecords(const T* a, const T* b, int count, const char* what) {
    // Compares whole records byte for byte and names the kind and index of each one that differs.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(T)), 0) << what << " " << i;
}

TEST(RoundTrip, EveryTableAndKeptByteSurvivesAndTheFileIsStable) {
    auto source = patternedDatabase();
    // The masks put TV program 1 in group 1 and radio programs 4 and 5 in group 5, so both lists
    // are non-empty.
    ASSERT_GT(source->astFavList[1].sTVFav, 0);
    ASSERT_GT(source->astFavList[5].sRadioFav, 0);
    source->strSdxPath = testdb::TempPath("first.sdx");
    ASSERT_TRUE(source->SaveSdxFile()) << source->strLastError;

    auto loaded = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(loaded->OpenDatabase(source->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok)
        << loaded->strLastError;
    // The whole header matches, including what the save wrote into it.
    EXPECT_EQ(std::memcmp(&loaded->stSdxHeader, &source->stSdxHeader, sizeof(SDX_HEADER)), 0);
    const SDX_HEADER& h = source->stSdxHeader;
    expectSameRecords(loaded->astSatellite, source->astSatellite, h.sSatNumber, "satellite");
    expectSameRecords(loaded->astTransponder, source->astTransponder, h.sTPNumber, "transponder");
    expectSameRecords(loaded->astTVProgram, source->astTVProgram, h.sTVNumber, "TV program");
    expectSameRecords(loaded->astRadioProgram, source->astRadioProgram, h.sRadioNumber, "radio program");
    expectSameRecords(&loaded->stBoxInfo, &source->stBoxInfo, 1, "settings");
    expectSameRecords(&loaded->stWatchProg, &source->stWatchProg, 1, "watch record");
    expectSameRecords(loaded->astFavList, source->astFavList, kFavGroupCount, "favourite list");
    EXPECT_EQ(std::memcmp(loaded->aucFavNameBlock, source->aucFavNameBlock, kFavNameBlockSize), 0);
    EXPECT_STREQ(loaded->stBoxInfo.aucFavReName[2], "\x03Kids") << "only the code the editor added goes";

    loaded->strSdxPath = testdb::TempPath("second.sdx");
    ASSERT_TRUE(loaded->SaveSdxFile());
    // A second save of what was loaded gives the same bytes, so the format is stable.
    EXPECT_EQ(testdb::ReadBytes(loaded->strSdxPath), testdb::ReadBytes(source->strSdxPath));
}

TEST(RoundTrip, FullCapacityDatabase) {
    auto doc = testdb::NewDoc();
    testdb::FillFullCapacity(*doc);
    for (const auto& list : doc->astFavList) ASSERT_EQ(list.sTVFav + list.sRadioFav, 400);

    doc->strSdxPath = testdb::TempPath("full.sdx");
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    // More than 1 << 20 = 1048576 bytes before packing.
    EXPECT_GT(doc->stSdxHeader.uiOriginalSize, 1u << 20);

    auto loaded = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(loaded->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok)
        << loaded->strLastError;
    EXPECT_EQ(loaded->stSdxHeader.sSatNumber, 200);
    EXPECT_EQ(loaded->stSdxHeader.sTPNumber, 8000);
    EXPECT_EQ(loaded->stSdxHeader.sTVNumber, 15000);
    EXPECT_EQ(loaded->stSdxHeader.sRadioNumber, 5000);
    expectSameRecords(loaded->astSatellite, doc->astSatellite, 200, "satellite");
    expectSameRecords(loaded->astTransponder, doc->astTransponder, 8000, "transponder");
    expectSameRecords(loaded->astTVProgram, doc->astTVProgram, 15000, "TV program");
    expectSameRecords(loaded->astRadioProgram, doc->astRadioProgram, 5000, "radio program");
    expectSameRecords(loaded->astFavList, doc->astFavList, kFavGroupCount, "favourite list");
}

// ------------------------------------------------------------------------------------------
// Saving never destroys the existing file
// ------------------------------------------------------------------------------------------

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    // Only the names directly in the folder; the save tests compare them with a lone db.sdx to
    // show no temporary file is left.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// A database whose file is larger than the old one of the same folder.
std::unique_ptr<CTavrinoDoc> databaseToSave(const std::string& path) {
    // The patterned database, whose file is larger than the empty one writeOldFile saves.
    auto doc = patternedDatabase();
    doc->strSdxPath = path;
    return doc;
}

// Writes an old database file and returns its bytes.
std::vector<uint8_t> writeOldFile(const std::string& path) {
    auto old = testdb::NewDoc();
    old->strSdxPath = path;
    EXPECT_TRUE(old->SaveSdxFile());
    return testdb::ReadBytes(path);
}

TEST(SaveSdxFile, FolderThatIsARegularFileFailsAndCreatesNothing) {
    // A regular file stands where the folder should be, so nothing can be created under it.
    const std::string notAFolder = testdb::TempPath("plain-file");
    testdb::WriteBytes(notAFolder, {1, 2, 3});
    auto doc = databaseToSave(notAFolder + "/db.sdx");
    EXPECT_FALSE(doc->SaveSdxFile());
    EXPECT_FALSE(doc->strLastError.empty());
    EXPECT_EQ(testdb::ReadBytes(notAFolder), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SaveSdxFile, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    // A file-size limit makes the write fail for every user, root included.
    const std::string folder = testdb::TempFolder("save-fails");
    const std::string path = folder + "/db.sdx";
    const std::vector<uint8_t> oldBytes = writeOldFile(path);
    auto doc = databaseToSave(path);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, to 100 bytes, far below the database's size.
    small.rlim_cur = 100;
    // Ignoring SIGXFSZ makes the oversized write fail with an error instead of ending the test
    // process.
    auto* previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = doc->SaveSdxFile();
    // The limit and the handler are restored straight after the save, before any check, so a
    // failing check cannot leave them in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    // The old file is intact and no temporary file stays beside it.
    EXPECT_EQ(testdb::ReadBytes(path), oldBytes);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
}

// A save in a child process that runs as an ordinary user: whether it saved, and
// strLastError.
testdb::ChildRun saveAsOrdinaryUser(CTavrinoDoc& doc, rlim_t fileSizeLimit = RLIM_INFINITY) {
    // The child reports whether the save succeeded and copies strLastError back; RLIM_INFINITY
    // sets no size limit.
    return testdb::RunAsOrdinaryUser(
        [&doc](std::string& error) {
            const bool saved = doc.SaveSdxFile();
            error = doc.strLastError;
            return saved;
        },
        fileSizeLimit);
}

// A database file that its user may change, in a folder they may not add files to.
struct ReadOnlyFolderSave : testing::Test {
    // Members initialise in order before SetUp, so the old file is written while the folder is
    // still writable.
    std::string folder = testdb::TempFolder("read-only");
    std::string path = folder + "/db.sdx";
    std::vector<uint8_t> oldBytes = writeOldFile(path);
    std::unique_ptr<CTavrinoDoc> doc = databaseToSave(path);

    void SetUp() override {
        ASSERT_EQ(chmod(path.c_str(), 0666), 0);
        // Without write permission on the folder an ordinary user cannot create a temporary file
        // there.
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    }
    // Write access comes back so the folder can be removed afterwards.
    void TearDown() override { chmod(folder.c_str(), 0755); }
};

TEST_F(ReadOnlyFolderSave, WritesTheFileInPlace) {
    const testdb::ChildRun result = saveAsOrdinaryUser(*doc);
    if (!result.started) GTEST_SKIP() << "cannot run as an ordinary user";
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Writing in place keeps the file and its mode of 0666.
    EXPECT_EQ(info.st_mode & 07777, 0666u);
    // The same bytes as a save where files can be created.
    auto reference = databaseToSave(testdb::TempPath("reference.sdx"));
    ASSERT_TRUE(reference->SaveSdxFile()) << reference->strLastError;
    // The file written in place matches a normal save of the same database.
    EXPECT_EQ(testdb::ReadBytes(path), testdb::ReadBytes(reference->strSdxPath));

    // A smaller database after a larger one leaves no bytes of the larger behind.
    auto smaller = testdb::NewDoc();
    smaller->strSdxPath = path;
    ASSERT_TRUE(saveAsOrdinaryUser(*smaller).ok);
    // The smaller save writes the same empty database as the old file, so matching bytes show the
    // file was cut to the new length.
    EXPECT_EQ(testdb::ReadBytes(path), oldBytes);
}

TEST_F(ReadOnlyFolderSave, AFailedWriteInPlacePutsTheOldBytesBack) {
    // The new file is larger than the old one: the write stops at the old file's size.
    const testdb::ChildRun result = saveAsOrdinaryUser(*doc, rlim_t(oldBytes.size()));
    if (!result.started) GTEST_SKIP() << "cannot run as an ordinary user";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(testdb::ReadBytes(path), oldBytes);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
    EXPECT_NE(result.error.find("cannot create a file in"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("in place"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("its old contents were put back"), std::string::npos) << result.error;
}

TEST_F(ReadOnlyFolderSave, AFileTheUserMayNotChangeIsLeftAlone) {
    // Only the file's owner may now write it, so the ordinary user can neither create a file nor
    // write in place.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    const testdb::ChildRun result = saveAsOrdinaryUser(*doc);
    if (!result.started) GTEST_SKIP() << "cannot run as an ordinary user";
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(testdb::ReadBytes(path), oldBytes);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
    EXPECT_NE(result.error.find("in place"), std::string::npos) << result.error;
}

TEST(ReadOnlyMedia, ADatabaseOpensAndASaveSaysItCannotWriteThere) {
    const std::string folder = testdb::TempFolder("media");
    const std::string path = folder + "/db.sdx";
    const std::vector<uint8_t> oldBytes = writeOldFile(path);
    testdb::ReadOnlyFolder readOnly(folder);
    ASSERT_TRUE(readOnly.Ok()) << readOnly.Error();

    auto doc = std::make_unique<CTavrinoDoc>();
    // An open that asks for a writable file is refused on this media, while default options open
    // it for reading.
    EXPECT_EQ(doc->OpenDatabase(path, {.requireWritable = true}), OpenResult::CannotOpen) << "as asked";
    ASSERT_EQ(doc->OpenDatabase(path), OpenResult::Ok) << doc->strLastError;
    // Marks the document as changed so the save has something to write.
    doc->SetModifiedFlag(true);
    // The backup cannot be made either; what the user needs to hear is that the file cannot.
    for (const BackupOptions backup : {BackupOptions{BackupMode::One}, BackupOptions{BackupMode::Off}}) {
        EXPECT_EQ(doc->SaveDatabase(backup), SaveResult::CannotWrite);
        // The message begins with the folder that refused the new file.
        EXPECT_EQ(doc->strLastError.find("cannot create a file in " + folder), 0u) << doc->strLastError;
        // A failed save leaves the document marked as modified.
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(testdb::ReadBytes(path), oldBytes);
        EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
    }
}

TEST(SaveSdxFile, ReplacesTheFileAndKeepsItsPermissions) {
    const std::string folder = testdb::TempFolder("permissions");
    const std::string path = folder + "/db.sdx";
    writeOldFile(path);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    auto doc = databaseToSave(path);
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;

    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The replaced file keeps the 0640 set before the save, and no temporary file remains.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string>{"db.sdx"});
    auto again = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(again->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok);
    EXPECT_EQ(again->stSdxHeader.sTVNumber, doc->stSdxHeader.sTVNumber);
}

TEST(CTavrinoDoc, EveryTableStartsOnAFourByteBoundary) {
    // The favourite upkeep binds references to the u32 fields of the packed records: a table
    // off its alignment is undefined behaviour (clang's sanitizer stops on it).
    auto doc = std::make_unique<CTavrinoDoc>();
    const void* tables[] = {doc->astSatellite, doc->astTransponder, doc->astTVProgram, doc->astRadioProgram,
                            &doc->stBoxInfo,   &doc->stWatchProg,   doc->astFavList};
    // Each table's address modulo the alignment of a u32 must be zero.
    for (const void* table : tables) EXPECT_EQ(reinterpret_cast<uintptr_t>(table) % alignof(uint32_t), 0u);
}

TEST(OpenDatabase, MissingFileCannotBeOpened) {
    auto doc = std::make_unique<CTavrinoDoc>();
    const std::string path = testdb::TempPath("missing.sdx");
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::CannotOpen);
    // A failed open loads nothing, yet the path is remembered.
    EXPECT_EQ(doc->bDataLoaded, 0);
    EXPECT_EQ(doc->strSdxPath, path);
}

}  // namespace
