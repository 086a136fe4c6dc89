// The character-table code in front of the favourite-group names: which code the system
// language gives, where a save writes it and how a load removes it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/compare/database_compare.h"
#include "core/document/tavrino_doc.h"
#include "core/format/sdx_file.h"
#include "core/names/char_table.h"
#include "core/names/name_bytes.h"
#include "db_builder.h"
#include "locale_environment.h"

namespace {

// Each locale string goes through LocaleToLangId and then LangIdToCharTable. Anything unrecognised
// or neutral, the empty string included, ends at 1. The territory can decide: fr_MC gives 1 while
// the other French territories give 15, and zh_CN gives 16 while zh_TW and zh_HK give 1. A
// modifier can decide too: sr_RS gives 5 but sr_RS@latin gives 1.
TEST(CharTable, LocaleGivesTheCodeOfItsLanguage) {
    const struct { const char* locale; int code; } cases[] = {
        {"ru_RU.UTF-8", 5}, {"C", 1}, {"C.UTF-8", 1},          {"", 1},          {"POSIX", 1},      {"en_US.UTF-8", 1},
        {"fr_CA", 15},      {"fr_FR.UTF-8", 15}, {"fr_BE", 15},   {"fr_CH", 15},     {"fr_LU", 15},
        {"fr_MC", 1},       {"sr_RS@latin", 1}, {"sr_RS", 5},     {"uk_UA.UTF-8", 5}, {"bg_BG", 5},
        {"mk_MK", 5},       {"zh_CN.GB18030", 16}, {"zh_TW", 1},  {"zh_HK", 1},      {"ar_EG", 6},
        {"ar_SA.UTF-8", 6}, {"ar", 6},          {"fa_IR", 6},     {"tr_TR", 9},      {"th_TH", 11},
        {"el_GR", 7},       {"pl_PL", 2},       {"cs_CZ", 2},     {"hu_HU", 2},      {"hr_HR", 2},
        {"sk_SK", 2},       {"sl_SI", 2},       {"de_DE@euro", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(LangIdToCharTable(LocaleToLangId(c.locale)), c.code);
    }
}

// Language identifiers are grouped by the code they must give. The last group holds identifiers
// that fall to the default 1, including the extremes 0x0000 and 0xFFFF.
TEST(CharTable, LanguageIdentifierTable) {
    const struct { std::vector<uint16_t> ids; int code; } cases[] = {
        {{0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01, 0x3001,
          0x3401, 0x3801, 0x3C01, 0x4001, 0x0429}, 6},
        {{0x0402, 0x0419, 0x0422, 0x042F, 0x0C1A}, 5},
        {{0x0405, 0x040E, 0x0415, 0x041A, 0x041B, 0x0424}, 2},
        {{0x0408}, 7},
        {{0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C}, 15},
        {{0x041E}, 11},
        {{0x041F}, 9},
        {{0x0804}, 16},
        {{0x0000, 0x0409, 0x0404, 0x081A, 0x180C, 0x4401, 0xFFFF}, 1},
    };
    for (const auto& c : cases)
        for (uint16_t id : c.ids) {
            // The identifier is printed in hex so that a failure names it as the table writes it.
            SCOPED_TRACE(testing::Message() << std::hex << id);
            EXPECT_EQ(LangIdToCharTable(id), c.code);
        }
}

// SystemLangId takes LC_ALL first, then LC_MESSAGES, then LANG, and a variable set to "" is passed
// over. With all three unset the result is 1. A set LC_ALL of "C" still wins over Russian in the
// other two, giving 1 rather than 5.
TEST(CharTable, LcAllOverLcMessagesOverLang) {
    const struct { const char* lcAll; const char* lcMessages; const char* lang; int code; } cases[] = {
        {"ru_RU.UTF-8", "fr_FR.UTF-8", "tr_TR.UTF-8", 5},
        {nullptr, "fr_FR.UTF-8", "tr_TR.UTF-8", 15},
        {"", "fr_FR.UTF-8", "tr_TR.UTF-8", 15},   // an empty variable counts as unset
        {nullptr, nullptr, "tr_TR.UTF-8", 9},
        {nullptr, "", "el_GR", 7},
        {nullptr, nullptr, nullptr, 1},
        {"C", "ru_RU", "ru_RU", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-")
                                        << " " << (c.lang ? c.lang : "-"));
        // A null pointer stands for an unset variable, shown as "-" in the trace above.
        LocaleEnvironment env(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(LangIdToCharTable(SystemLangId()), c.code);
    }
}

// The boundary checks fix the valid codes as 1 through 31: 0, 32 and -1 are all refused.
TEST(CharTable, IsCharTableCode) {
    EXPECT_FALSE(IsCharTableCode(0));
    EXPECT_TRUE(IsCharTableCode(1));
    EXPECT_TRUE(IsCharTableCode(31));
    EXPECT_FALSE(IsCharTableCode(32));
    EXPECT_FALSE(IsCharTableCode(-1));
}

// Only one leading byte in the code range is removed, and the rest of the name moves left. A space
// is not a code, so " X" is untouched. A lone code leaves an empty name, and "\x01\x05A" loses
// only its first byte.
TEST(StripCharTablePrefix, RemovesOneLeadingCode) {
    const struct { const char* name; const char* stripped; } cases[] = {
        {"\x05News", "News"}, {"News", "News"}, {"", ""}, {"\x1F" "X", "X"}, {" X", " X"},
        {"\x01", ""}, {"\x01\x05" "A", "\x05" "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The zeroed 16-byte field keeps every case NUL-terminated after strcpy, and sizeof field
        // passes 16 as the limit.
        char field[16] = {};
        std::strcpy(field, c.name);
        StripCharTablePrefix(field, sizeof field);
        EXPECT_STREQ(field, c.stripped);
    }
}

// The field is filled to all 16 bytes with no NUL. After the code is stripped, the 15 letters move
// left and a NUL fills the last byte. The guard bytes on both sides must still hold '#', so
// nothing is written outside the 16 bytes.
TEST(StripCharTablePrefix, FullFieldWithoutNulStaysWithinTheField) {
    char memory[18];
    std::memset(memory, '#', sizeof memory);
    char* field = memory + 1;   // 16 bytes with guards on both sides
    std::memcpy(field, "\x05" "ABCDEFGHIJKLMNO", 16);
    StripCharTablePrefix(field, 16);
    // This means 15 letters followed by one NUL, compared over exactly 16 bytes.
    EXPECT_EQ(std::string(field, 16), std::string("ABCDEFGHIJKLMNO\0", 16));
    EXPECT_EQ(memory[0], '#');
    EXPECT_EQ(memory[17], '#');

    // Without a leading code the full field is left as it is, and no NUL is added.
    std::memcpy(field, "ABCDEFGHIJKLMNOP", 16);   // no code: untouched
    StripCharTablePrefix(field, 16);
    EXPECT_EQ(std::string(field, 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(memory[17], '#');
}

// ------------------------------------------------------------------------------------------
// The code on save
// ------------------------------------------------------------------------------------------

// The 16 stored bytes of group `group`'s name in the settings record and in the name block
// of an empty database's payload.
struct StoredNames {
    // Raw bytes at the group's slot of aucFavReName in the box-info record, which opens the
    // payload.
    std::string inSettings;
    std::string inBlock;
};

// Builds the file in memory with the document's current code, inflates its payload and copies 16
// bytes from each of two places. The settings slot lies at offsetof(BOX_INFO_STRUCT, aucFavReName)
// + 16 × group because the record is first in the payload.
StoredNames storedNames(CTavrinoDoc& doc, int group) {
    std::vector<uint8_t> file;
    EXPECT_TRUE(BuildSdxFile(doc, doc.CurrentCharTableCode(), file, doc.strLastError));
    SDX_HEADER h;
    const std::vector<uint8_t> payload = testdb::InflatePayload(file, h);
    const size_t settings = offsetof(BOX_INFO_STRUCT, aucFavReName) + 16u * size_t(group);
    const size_t listsEnd = kBoxInfoSize + kWatchSize + kFavGroupCount * kFavListSize;
    // The expression starts the block kFavNameBlockLead bytes before the end of the lists and then
    // steps past that lead. It reduces to listsEnd + 16 × group, so group 2 lies at listsEnd + 32.
    const size_t block = (listsEnd - kFavNameBlockLead) + kFavNameBlockLead + 16u * size_t(group);   // block byte 7 + 16n
    return {std::string(reinterpret_cast<const char*>(payload.data()) + settings, 16),
            std::string(reinterpret_cast<const char*>(payload.data()) + block, 16)};
}

// A new database has no file code to follow. With override 0 the code comes from LANG (ru 5, en 1,
// ar 6); a nonzero override wins, so Russian with 9 gives 9. Both stored copies get the code,
// while memory keeps the bare name.
TEST(CharTableOnSave, ANewDatabaseTakesTheOverrideOrTheSystemLanguage) {
    const struct { const char* lang; int override; char code; } cases[] = {
        {"ru_RU.UTF-8", 0, 5}, {"en_GB.UTF-8", 0, 1}, {"ar_EG", 0, 6}, {"ru_RU.UTF-8", 9, 9}, {"C", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lang << " override " << c.override);
        LocaleEnvironment env(nullptr, nullptr, c.lang);
        auto doc = std::make_unique<CTavrinoDoc>();
        doc->NewDatabase(testdb::TempPath("new.sdx"));
        doc->nCharTableOverride = c.override;
        const StoredNames names = storedNames(*doc, 2);
        // Sixteen bytes: the code, the four letters of group 2's name "News", and eleven NULs.
        const std::string expected = std::string(1, c.code) + std::string("News\0\0\0\0\0\0\0\0\0\0\0", 15);
        EXPECT_EQ(names.inSettings, expected);
        EXPECT_EQ(names.inBlock, expected);
        EXPECT_STREQ(doc->stBoxInfo.aucFavReName[2], "News") << "the names in memory carry no code";
    }
}

// The code takes one of the 16 stored bytes, and the last is kept for a NUL. A 15-letter name is
// therefore stored as its first 14 letters. Reloading strips the code and gives back those 14.
TEST(CharTableOnSave, FifteenCharacterNameKeepsItsFirstFourteen) {
    auto doc = testdb::NewDoc();
    doc->nCharTableOverride = 5;
    std::strcpy(doc->stBoxInfo.aucFavReName[4], "ABCDEFGHIJKLMNO");
    const StoredNames names = storedNames(*doc, 4);
    EXPECT_EQ(names.inSettings, std::string("\x05" "ABCDEFGHIJKLMN\0", 16));
    EXPECT_EQ(names.inBlock, names.inSettings);

    doc->strSdxPath = testdb::TempPath("long-name.sdx");
    ASSERT_TRUE(doc->SaveSdxFile());
    auto loaded = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(loaded->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok);
    EXPECT_STREQ(loaded->stBoxInfo.aucFavReName[4], "ABCDEFGHIJKLMN");
}

// ------------------------------------------------------------------------------------------
// The set the file declares
// ------------------------------------------------------------------------------------------

// A database written on an English system: its names in ISO 8859-1, code 1 before its group
// names.
std::string latin1Database() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra 19.2\xB0" "E", 192);
    testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    testdb::AddProgram(*doc, testdb::kTV, 1, 10, "Kinowelt S\xFC" "d");
    testdb::AddProgram(*doc, testdb::kTV, 1, 11, "M\xE4rchenkanal");
    testdb::AddProgram(*doc, testdb::kRadio, 1, 12, "Radio \xC9t\xE9");
    std::strcpy(doc->stBoxInfo.aucFavReName[0], "Spielfilme \xC4");
    doc->strSdxPath = testdb::TempPath("latin1.sdx");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot return from a function that
    // returns a string.
    EXPECT_TRUE(doc->SaveSdxFile());
    return doc->strSdxPath;
}

using testdb::OpenedDoc;

// The file declares code 1. That code holds under Arabic, Persian, Russian and C alike. The raw
// bytes stay as stored and decode as ISO 8859-1, two opens compare equal, and a save reproduces
// the file exactly.
TEST(CharTableOfTheFile, ACode1FileUnderArabicKeepsItsNamesAndComparesEqualToItself) {
    const std::string path = latin1Database();
    const std::vector<uint8_t> file = testdb::ReadBytes(path);
    for (const char* language : {"ar_EG.UTF-8", "fa_IR.UTF-8", "ru_RU.UTF-8", "C"}) {
        SCOPED_TRACE(language);
        LocaleEnvironment env(nullptr, nullptr, language);
        auto doc = OpenedDoc(path);
        EXPECT_EQ(doc->nDeclaredCharTable, 1);
        EXPECT_EQ(doc->CurrentCharTableCode(), 1);
        const int code = doc->CurrentCharTableCode();
        EXPECT_STREQ(doc->astTVProgram[0].acName, "Kinowelt S\xFC" "d");
        EXPECT_STREQ(doc->astTVProgram[1].acName, "M\xE4rchenkanal");
        // NameToUtf8 takes each field's own length, 28 for program names and 16 for satellite and
        // group names, plus the code to decode with.
        EXPECT_EQ(NameToUtf8(doc->astTVProgram[0].acName, 28, code), "Kinowelt Süd");
        EXPECT_EQ(NameToUtf8(doc->astSatellite[0].acSatName, 16, code), "Astra 19.2°E");
        EXPECT_EQ(NameToUtf8(doc->stBoxInfo.aucFavReName[0], 16, code), "Spielfilme Ä");

        auto again = OpenedDoc(path);
        const DatabaseComparison comparison = CompareDatabases(*doc, *again);
        // All four tables must show no rows on one side only and no differing rows.
        for (const TableMatch* table : {&comparison.satellites, &comparison.transponders, &comparison.programs[0],
                                        &comparison.programs[1]})
            EXPECT_EQ(table->onlyHere + table->onlyThere + table->different, 0);

        doc->strSdxPath = testdb::TempPath("saved.sdx");
        ASSERT_TRUE(doc->SaveSdxFile());
        // Identical bytes show the save wrote the declared code 1, not the code of the current
        // language.
        EXPECT_EQ(testdb::ReadBytes(doc->strSdxPath), file) << "saved with its code 1, byte for byte";
    }
}

// The payload of an empty database saved with `code` before each group name, and where its
// names lie: the settings record first in the payload; the name block starts 7 bytes before
// the end of the favourite lists, and the payload ends 424 bytes after that end.
struct EmptyPayload {
    SDX_HEADER header;
    std::vector<uint8_t> payload;
    // The payload ends with the name block of kFavNameBlockSize bytes, so subtracting that size
    // gives the end of the favourite lists.
    size_t listsEnd() const { return payload.size() - kFavNameBlockSize; }
    size_t settingsName(int group) const { return offsetof(BOX_INFO_STRUCT, aucFavReName) + 16u * size_t(group); }
    // Group n's name in the block lies at listsEnd + 16n, the same place storedNames reads.
    size_t blockName(int group) const { return listsEnd() + 16u * size_t(group); }
};

// The code is set both as the override and as the argument to BuildSdxFile, so every stored group
// name starts with it.
EmptyPayload emptyPayload(int code) {
    auto doc = testdb::NewDoc();
    doc->nCharTableOverride = code;
    std::vector<uint8_t> file;
    EXPECT_TRUE(BuildSdxFile(*doc, code, file, doc->strLastError));
    EmptyPayload empty;
    empty.payload = testdb::InflatePayload(file, empty.header);
    return empty;
}

// Every case starts from a payload written with code 7 and rewrites the leading bytes. The
// declared code comes from the name block when its names carry a code, otherwise from the settings
// record, otherwise it is 0. At 0 the current code falls back to the language, and Turkish gives
// 9.
TEST(CharTableOfTheFile, TheNameBlockDeclaresElseTheSettingsElseNothing) {
    const struct {
        const char* what;
        int blockCode;      // in front of the block's names; 0: their codes taken off
        int settingsCode;   // the same for the settings record's names
        bool block;         // the payload keeps its name block
        int declared;
    } cases[] = {
        {"the block's code", 7, 5, true, 7},
        {"a block without codes: the settings' code", 0, 5, true, 5},
        {"no block", 0, 9, false, 9},
        {"no code anywhere", 0, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPayload empty = emptyPayload(7);
        for (int g = 0; g < kFavGroupCount; ++g) {
            // Both copies of every group's name are rewritten. A nonzero code replaces the first
            // byte. Zero moves the remaining 15 bytes left, and the 16th keeps its old byte, a NUL
            // for these short names.
            for (const auto& [at, code] : {std::pair{empty.blockName(g), c.blockCode}, {empty.settingsName(g), c.settingsCode}}) {
                uint8_t* name = empty.payload.data() + at;
                if (code != 0) name[0] = uint8_t(code);
                else std::memmove(name, name + 1, 15);   // "News" in place of "\x07News"
            }
        }
        // The payload is cut at the end of the lists, and uiOriginalSize is lowered with it, so
        // the header matches the shorter payload.
        if (!c.block) {
            empty.payload.resize(empty.listsEnd());
            empty.header.uiOriginalSize = uint32_t(empty.payload.size());
        }
        const std::string path = testdb::TempPath("codes.sdx");
        testdb::WriteBytes(path, testdb::MakeSdxFile(empty.header, empty.payload));
        LocaleEnvironment env(nullptr, nullptr, "tr_TR.UTF-8");
        auto doc = OpenedDoc(path);
        EXPECT_EQ(doc->nDeclaredCharTable, c.declared);
        // A nonzero declared code is used as it is; 0 leaves the choice to the language, Turkish 9
        // here.
        EXPECT_EQ(doc->CurrentCharTableCode(), c.declared != 0 ? c.declared : 9) << "else the language's";
        // Whatever the codes, the name loads as "News" with no code in front.
        EXPECT_STREQ(doc->stBoxInfo.aucFavReName[2], "News");
    }
}

// The name is saved in ISO 8859-5 under code 5. Opened plainly, the file's code 5 keeps all six
// bytes. Opened with override 1, the name is cleaned under the Latin-1 rule and loses its first
// byte. The declared code still reads 5.
TEST(CharTableOfTheFile, ProgramNamesAreCleanedInTheDeclaredOrTheChosenSet) {
    // "Первый" in ISO 8859-5: its "П" is byte 0xBF, which the Latin-1 rule refuses.
    auto doc = testdb::NewDoc();
    doc->nCharTableOverride = 5;
    testdb::AddSatellite(*doc, "Express", 400);
    testdb::AddTransponder(*doc, 0, 1, 11665, 28000);
    testdb::AddProgram(*doc, testdb::kTV, 1, 1, "\xBF\xD5\xE0\xD2\xEB\xD9");
    doc->strSdxPath = testdb::TempPath("cyrillic.sdx");
    ASSERT_TRUE(doc->SaveSdxFile());

    LocaleEnvironment env(nullptr, nullptr, "en_US.UTF-8");
    EXPECT_STREQ(OpenedDoc(doc->strSdxPath)->astTVProgram[0].acName, "\xBF\xD5\xE0\xD2\xEB\xD9");
    auto chosen = std::make_unique<CTavrinoDoc>();
    // The override is set before OpenDatabase, so the cleaning during the load already uses it.
    chosen->nCharTableOverride = 1;
    ASSERT_EQ(chosen->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok);
    EXPECT_STREQ(chosen->astTVProgram[0].acName, "\xD5\xE0\xD2\xEB\xD9") << "cleaned as Latin-1";
    EXPECT_EQ(chosen->nDeclaredCharTable, 5);
    // A save writes the chosen set's code: the file then declares the set its names are in.
    chosen->strSdxPath = testdb::TempPath("chosen.sdx");
    ASSERT_TRUE(chosen->SaveSdxFile());
    EXPECT_EQ(OpenedDoc(chosen->strSdxPath)->nDeclaredCharTable, 1);
}

}  // namespace
