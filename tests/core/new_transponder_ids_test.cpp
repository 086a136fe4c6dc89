// The ids that the commands adding transponders hand out: Add Transponder (from the tree and in
// the list dialog), the listing-page import, the scan-table and satellites.xml imports, Copy to
// This Database and merge. Each takes the lowest id that neither a transponder nor a program
// names, so that a program whose transponder is missing stays such a program (and the
// "orphan" criterion still finds it); when every free id is named by a program, each adds
// nothing and says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/compare/database_copy.h"
#include "core/edits/channel_cleanup.h"
#include "core/edits/transponder_commands.h"
#include "core/imports/import_apply.h"
#include "core/imports/listing_page_import.h"
#include "core/imports/satellites_xml.h"
#include "db_builder.h"

namespace {

// One adding command on a document: true when it reports that no id is free.
struct AddingCommand {
    const char* name;
    std::function<bool(CTavrinoDoc&)> run;
};

const std::string kPage = "<td>12188 H</td> 27500 - 3/4";

SourceSatellite nordsat() {
    SourceSatellite source;
    source.name = "Nordsat";
    source.position = {OrbitalPosition::Kind::Satellite, 192, false};
    source.transponders = {{12188, 27500, 0, 3}};
    return source;
}

// The other database of a copy: Nordsat at 19.2E with 12188 H and a program on it.
std::unique_ptr<CTavrinoDoc> otherDatabase() {
    auto other = testdb::NewDoc();
    testdb::AddSatellite(*other, "Nordsat", 192);
    testdb::AddTransponder(*other, 0, 0, 12188, 27500);
    testdb::AddProgram(*other, testdb::kTV, 0, 77, "Copied");
    return other;
}

std::vector<AddingCommand> addingCommands() {
    static const std::unique_ptr<CTavrinoDoc> other = otherDatabase();
    auto importSources = [](CTavrinoDoc& doc, std::vector<SourceSatellite> sources) {
        std::string error;
        return ApplyImport(doc, PlanImport(doc, {std::move(sources)}), false, "Load Satellites", error) ==
               ImportResult::NoFreeIds;
    };
    return {
        {"Add Transponder",
         [](CTavrinoDoc& doc) {
             TRANSPONDER_STRUCT record = NewTransponderRecord(0);
             record.usFreq = 12188;
             return AddTransponder(doc, record) == TransponderResult::NoFreeId;
         }},
        {"the list dialog's Add",
         [](CTavrinoDoc& doc) {
             TransponderListSession session(doc, 0);
             TRANSPONDER_STRUCT record = NewListTransponderRecord(0);
             record.usFreq = 12188;
             const TransponderResult result = session.Add(record);
             session.Finish();
             return result == TransponderResult::NoFreeId;
         }},
        {"the listing-page import",
         [](CTavrinoDoc& doc) { return ImportSatellitesFromPage(doc, "Nordsat at 19.2E.htm", &kPage).noFreeId; }},
        {"the scan-table import", [=](CTavrinoDoc& doc) { return importSources(doc, {nordsat()}); }},
        {"the satellites.xml import",
         [=](CTavrinoDoc& doc) {
             std::vector<SourceSatellite> satellites;
             std::vector<LeftOutRow> satellitesLeftOut;
             std::string error;
             EXPECT_TRUE(ReadSatellitesXml("<satellites><sat name='Nordsat' position='192'><transponder "
                                           "frequency='12188000' symbol_rate='27500000' polarization='0'/></sat>"
                                           "</satellites>",
                                           satellites, satellitesLeftOut, error))
                 << error;
             return importSources(doc, satellites);
         }},
        {"Copy to This Database",
         [](CTavrinoDoc& doc) {
             return CopyFromDatabase(doc, *other, ChooseEverything(*other, false)).refused == CopyLimit::TransponderIds;
         }},
        {"merge",
         [](CTavrinoDoc& doc) {
             return CopyFromDatabase(doc, *other, ChooseSatellitesAt(*other, {{OrbitalPosition::Kind::Satellite, 192}}, true),
                                     "Merge")
                        .refused == CopyLimit::TransponderIds;
         }},
    };
}

std::vector<int> orphans(const CTavrinoDoc& doc, TableKind kind) {
    ChannelCriteria criteria;
    criteria.orphan = true;
    return SelectChannels(doc, kind, criteria);
}

}  // namespace

TEST(NewTransponderIds, TheLowestIdThatNeitherATransponderNorAProgramNames) {
    auto doc = testdb::NewDoc();
    testdb::AddTransponder(*doc, 0, 1, 11000, 27500);
    testdb::AddProgram(*doc, testdb::kTV, 0, 1, "Orphan");
    testdb::AddProgram(*doc, testdb::kRadio, 3, 2, "Orphan radio");
    testdb::AddProgram(*doc, testdb::kTV, 1, 3, "On id 1");
    testdb::AddProgram(*doc, testdb::kTV, 9000, 4, "Beyond the ids");
    EXPECT_EQ(LowestFreeTPId(*doc), 2);
    TransponderIds ids(*doc);
    EXPECT_EQ(ids.Free(), kTransponderCapacity - 3);
    EXPECT_EQ(ids.TakeLowestFree(), 2);
    EXPECT_EQ(ids.TakeLowestFree(), 4);
    EXPECT_EQ(ids.Free(), kTransponderCapacity - 5);
    // A transponder that leaves takes the programs on its id along: its id is free again.
    EXPECT_EQ(TransponderIds(*doc, {0}).TakeLowestFree(), 1);
}

TEST(NewTransponderIds, AProgramWithoutItsTransponderStaysOneAfterEachAddingCommand) {
    for (const AddingCommand& command : addingCommands()) {
        SCOPED_TRACE(command.name);
        // Eastsat at 19.2E with 11747 V (id 1); a TV program on the missing id 0, a radio program
        // on the missing id 2, a TV program on id 1.
        auto doc = testdb::NewDoc();
        testdb::AddSatellite(*doc, "Eastsat", 192);
        testdb::AddTransponder(*doc, 0, 1, 11747, 27500, 1);
        testdb::AddProgram(*doc, testdb::kTV, 0, 10, "Orphan");
        testdb::AddProgram(*doc, testdb::kRadio, 2, 11, "Orphan radio");
        testdb::AddProgram(*doc, testdb::kTV, 1, 12, "Kept");
        doc->History().Reset(true);

        testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_FALSE(command.run(*doc)); });
        ASSERT_EQ(doc->stSdxHeader.sTPNumber, 2);
        EXPECT_EQ(uiTPId(doc->astTransponder[1]), 3u);
        EXPECT_EQ(orphans(*doc, testdb::kTV), (std::vector<int>{0}));
        EXPECT_EQ(orphans(*doc, testdb::kRadio), (std::vector<int>{0}));
    }
}

TEST(NewTransponderIds, WhenEveryFreeIdIsNamedByAProgramNothingIsAdded) {
    // 7990 transponders (ids 0-7989) on Eastsat at 19.2E, and programs on the missing ids
    // 7990-7999: the table has room for ten, but no id is free.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Eastsat", 192);
    for (uint32_t id = 0; id < 7990; ++id) testdb::AddTransponder(*doc, 0, id, uint16_t(3000 + id), 27500);
    for (uint16_t id = 7990; id < 8000; ++id) testdb::AddProgram(*doc, testdb::kTV, id, id, "Orphan");
    doc->History().Reset(true);
    const testdb::Snapshot before(*doc);
    for (const AddingCommand& command : addingCommands()) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(command.run(*doc));
        EXPECT_TRUE(testdb::Snapshot(*doc) == before);
        EXPECT_FALSE(doc->History().CanUndo());
    }
    EXPECT_STREQ(TransponderRefusalMessage(TransponderResult::NoFreeId), kMsgNoFreeTransponderId);
    EXPECT_STREQ(ImportRefusalMessage(ImportResult::NoFreeIds), kMsgNoFreeTransponderId);
    CopyResult refused;
    refused.refused = CopyLimit::TransponderIds;
    refused.needed = 1;
    EXPECT_EQ(CopyRefusalMessage(refused), kMsgNoFreeTransponderId);
    EXPECT_EQ(CopyRefusalReason(refused), "the copy adds 1 transponders; 0 free ids are named by no channel");
}
