// The demo database: a correct database that saves and opens again unchanged, with favourite
// lists in step with the bits, every reference resolved, and names that show in their own
// script wherever the character set holds it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "core/document/tavrino_doc.h"
#include "core/edits/demo_database.h"
#include "core/names/name_bytes.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

// Builds the demo database into a fresh document with the character table forced to `code`, using
// a path from testdb::TempPath, and returns it unsaved.
std::unique_ptr<CTavrinoDoc> demo(int code) {
    auto doc = std::make_unique<CTavrinoDoc>();
    // Set before BuildDemoDatabase runs, in the same way that the reopening document in
    // SavesAndOpensAgainUnchanged sets it before OpenDatabase.
    doc->nCharTableOverride = code;
    BuildDemoDatabase(*doc, testdb::TempPath("demo"));
    return doc;
}

// Collects the UTF-8 names of the TV and radio programs in use into a set, so duplicate names
// collapse and table order is lost; only the first sTVNumber and sRadioNumber records are read.
std::set<std::string> programNames(const CTavrinoDoc& doc, int code) {
    std::set<std::string> names;
    for (int i = 0; i < doc.stSdxHeader.sTVNumber; ++i)
        names.insert(NameToUtf8(doc.astTVProgram[i].acName, sizeof doc.astTVProgram[i].acName, code));
    for (int i = 0; i < doc.stSdxHeader.sRadioNumber; ++i)
        names.insert(NameToUtf8(doc.astRadioProgram[i].acName, sizeof doc.astRadioProgram[i].acName, code));
    return names;
}

// The bytes of the records in use, the settings and the favourite lists and names.
std::string liveRecords(const CTavrinoDoc& doc) {
    // Only the used part of each table is appended, so bytes past the counts never take part in a
    // comparison.
    std::string bytes;
    const auto add = [&bytes](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    const SDX_HEADER& h = doc.stSdxHeader;
    add(doc.astSatellite, sizeof(SATELLITE_STRUCT) * size_t(h.sSatNumber));
    add(doc.astTransponder, sizeof(TRANSPONDER_STRUCT) * size_t(h.sTPNumber));
    add(doc.astTVProgram, sizeof(PROGRAM_STRUCT) * size_t(h.sTVNumber));
    add(doc.astRadioProgram, sizeof(PROGRAM_STRUCT) * size_t(h.sRadioNumber));
    // The settings record and the whole favourite list array follow the tables; the group names
    // live in stBoxInfo, so they are covered too.
    add(&doc.stBoxInfo, sizeof doc.stBoxInfo);
    add(&doc.stWatchProg, sizeof doc.stWatchProg);
    add(doc.astFavList, sizeof doc.astFavList);
    return bytes;
}

// The same five character-table codes that the cases in
// NamesShowInTheirOwnScriptWhereTheSetHoldsIt cover.
constexpr int kCodes[] = {1, 2, 5, 7, 16};

// For each code: save the built demo, reopen it and compare the live records, save the reopened
// document elsewhere and compare the files, then build a second demo and compare its file with the
// first.
TEST(DemoDatabase, SavesAndOpensAgainUnchanged) {
    for (int code : kCodes) {
        SCOPED_TRACE(code);
        auto built = demo(code);
        EXPECT_EQ(built->strSdxPath.substr(built->strSdxPath.size() - 4), ".sdx") << "named as New names a file";
        // A freshly built demo reports modified until SaveSdxFile has written it.
        EXPECT_TRUE(built->IsModified()) << "not saved yet";
        ASSERT_TRUE(built->SaveSdxFile()) << built->strLastError;

        auto reopened = std::make_unique<CTavrinoDoc>();
        // The reopened document uses the same table, so names are read back under the set they
        // were written in.
        reopened->nCharTableOverride = code;
        ASSERT_EQ(reopened->OpenDatabase(built->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok)
            << reopened->strLastError;
        // Opening cleans the names and rebuilds the favourite lists: nothing of that applies.
        EXPECT_TRUE(liveRecords(*reopened) == liveRecords(*built));

        // The second save goes to its own path so the first file is still there to compare
        // against.
        const std::string again = testdb::TempPath("again.sdx");
        reopened->strSdxPath = again;
        ASSERT_TRUE(reopened->SaveSdxFile());
        // Whole files are compared, so a difference outside the live records also fails the test.
        EXPECT_EQ(testdb::ReadBytes(again), testdb::ReadBytes(built->strSdxPath));
        // The same on every run.
        auto second = demo(code);
        ASSERT_TRUE(second->SaveSdxFile());
        // A second build with the same code must give the same file bytes.
        EXPECT_EQ(testdb::ReadBytes(second->strSdxPath), testdb::ReadBytes(built->strSdxPath));
    }
}

TEST(DemoDatabase, ReferencesResolveAndFavouritesAgreeWithTheBits) {
    // Uses character table 1 only; the counts and references checked below come from the build
    // itself.
    auto doc = demo(1);
    const SDX_HEADER& h = doc->stSdxHeader;
    EXPECT_EQ(h.sSatNumber, 8);
    EXPECT_GE(h.sTVNumber, 200);
    EXPECT_GE(h.sRadioNumber, 40);

    // Transponder ids are gathered here so that each program's usTPId can be checked against them
    // below.
    std::set<int> ids;
    for (int t = 0; t < h.sTPNumber; ++t) {
        const TRANSPONDER_STRUCT& tp = doc->astTransponder[t];
        // The satellite index must fall inside the used satellite table.
        EXPECT_LT(int(uiSatIndex(tp)), h.sSatNumber) << "transponder " << t;
        EXPECT_TRUE(ids.insert(int(uiTPId(tp))).second) << "transponder ids are unique";
        // Every transponder has a frequency from 10700 to 12750 and a symbol rate of at least
        // 22000.
        EXPECT_TRUE(tp.usFreq >= 10700 && tp.usFreq <= 12750 && tp.usSymbolRate >= 22000) << tp.usFreq;
    }
    for (const TableKind kind : kTableKinds) {
        // kTableKinds visits both kinds, and IsRadio picks the radio table or the TV table and its
        // matching count.
        const PROGRAM_STRUCT* table = IsRadio(kind) ? doc->astRadioProgram : doc->astTVProgram;
        std::set<uint32_t> keys;
        for (int i = 0; i < (IsRadio(kind) ? h.sRadioNumber : h.sTVNumber); ++i) {
            const PROGRAM_STRUCT& p = table[i];
            EXPECT_TRUE(ids.count(p.usTPId)) << "program " << i << " names a transponder that exists";
            // Keys must be unique within one table; the same key in the TV and radio tables is not
            // checked.
            EXPECT_TRUE(keys.insert(programKey(p)).second) << "keys are unique";
            // A program has no video PID exactly when it sits in the radio table.
            EXPECT_EQ(p.sVideoPid == kNoPid, kind == TableKind::Radio);
            // ucNameLen must equal strlen, so each acName holds a terminator within its field.
            EXPECT_EQ(p.ucNameLen, std::strlen(p.acName));
            // FilterNameBytes with code 1 must give back the name unchanged.
            EXPECT_EQ(FilterNameBytes(p.acName, 1), p.acName) << "the name holds only bytes a name may hold";
        }
    }

    // RebuildFavLists leaves the checksum unchanged only if every list already matches the
    // favourite bits.
    const uint32_t before = testdb::TablesChecksum(*doc);
    RebuildFavLists(*doc);
    EXPECT_EQ(testdb::TablesChecksum(*doc), before) << "the lists hold exactly the programs whose bits are set";
    int filled = 0;
    for (int g = 0; g < kFavGroupCount; ++g) {
        const FAV_LIST_STRUCT& list = doc->astFavList[g];
        // Groups whose TV and radio counts are both zero are skipped; at least five must hold
        // entries.
        if (list.sTVFav + list.sRadioFav == 0) continue;
        ++filled;
        EXPECT_NE(doc->stBoxInfo.aucFavReName[g][0], 0) << "filled group " << g << " has a name";
    }
    EXPECT_GE(filled, 5);
    // Group 3 of the demo is named "Sport".
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[3], "Sport");
}

TEST(DemoDatabase, NamesShowInTheirOwnScriptWhereTheSetHoldsIt) {
    const struct {
        int code;
        std::set<std::string> shown;    // names as the editor shows them in that set
        // `absent` holds the other spelling of a name, the one that must not appear under this
        // code.
        std::set<std::string> absent;
    } cases[] = {
        {1, {"Kinowelt Süd", "Télé Lumière", "Música Ñandú", "Kanal Øresund", "Novosti Dnya", "Aigaio TV",
             "Telewizja Lodka", "Qingshan TV"},
         {"Новости Дня", "Telewizja Łódka"}},
        {2, {"Telewizja Łódka", "Český Dvůr", "Kinowelt Süd", "Kinodom"}, {"Telewizja Lodka"}},
        {5, {"Новости Дня", "Київ Вечірній", "Kinowelt Sued", "Aigaio TV"}, {"Novosti Dnya"}},
        {7, {"Αιγαίο TV", "Ειδήσεις 24", "Novosti Dnya"}, {"Aigaio TV"}},
        {16, {"青山电视", "青山电视 HD", "Новости Дня", "Aigaio TV"}, {"Qingshan TV"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The document returned by demo is a temporary; programNames copies the names out before
        // it is destroyed.
        const std::set<std::string> names = programNames(*demo(c.code), c.code);
        for (const std::string& name : c.shown) EXPECT_TRUE(names.count(name)) << name;
        for (const std::string& name : c.absent) EXPECT_FALSE(names.count(name)) << name;
        // No decoded name may contain this byte sequence or a question mark, so no character was
        // replaced on the way into or out of the set.
        for (const std::string& name : names) EXPECT_EQ(name.find("\xEF\xBF\xBD"), std::string::npos) << name;
        for (const std::string& name : names) EXPECT_EQ(name.find('?'), std::string::npos) << name;
    }
}

}  // namespace
