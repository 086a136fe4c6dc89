// The clean-up tools' core: which programs are duplicates, which meet the criteria, the
// command-line words for the criteria, and the deletions as one step that Undo takes back
// byte for byte, the favourite lists kept in step as Delete Channel keeps them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_test_data.h"
#include "core/edits/channel_cleanup.h"
#include "core/listing/channel_listing.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// One program row as the tests give it; Database passes its fields to testdb::AddProgram in this
// order.
struct Program {
    uint16_t tp;
    uint16_t sid;
    const char* name;
};

// Satellites Astra (0) and Hotbird (1); transponders 10 and 30 on Astra, 20 on Hotbird.
std::unique_ptr<CTavrinoDoc> Database(const std::vector<Program>& tv, const std::vector<Program>& radio = {}) {
    // Builds two satellites and three transponders, then appends the TV and radio programs in the
    // order given. Their indices in the tables are their positions in the vectors.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11954, 27500);
    testdb::AddTransponder(*doc, 0, 30, 12188, 27500);
    for (const Program& p : tv) testdb::AddProgram(*doc, kTV, p.tp, p.sid, p.name);
    for (const Program& p : radio) testdb::AddProgram(*doc, kRadio, p.tp, p.sid, p.name);
    // The history is reset after building, so the steps a test counts or undoes begin with its own
    // edit.
    doc->History().Reset(true);
    return doc;
}

// Each kind groups programs on the same transponder. The earliest of each group is kept, and the
// rest are returned as ascending indices.
TEST(Duplicates, AllButTheFirstOfEachSetInTableOrder) {
    const std::vector<Program> programs = {
        {10, 1, "One"},      // 0
        {20, 1, "One"},      // 1: same service id and name, another transponder
        {10, 2, "Two"},      // 2
        {10, 1, "One HD"},   // 3: service id 1 on 10 again
        {10, 3, "Two"},      // 4: the name of 2 on 10
        {10, 1, "one"},      // 5: service id 1 on 10 a third time; the name differs in case
        {10, 4, ""},         // 6
        {10, 5, ""},         // 7: no name: no duplicate by name
        {20, 6, "Two"},      // 8: the name on another transponder
        {10, 7, "Two"},      // 9: the name of 2 on 10 again
    };
    auto doc = Database(programs);
    // Service id 1 on transponder 10 occurs at 0, 3 and 5, so 3 and 5 are duplicates. Program 1
    // has id 1 too, but on transponder 20.
    EXPECT_EQ(FindDuplicateChannels(*doc, kTV, DuplicateKind::ServiceId), (std::vector<int>{3, 5}));
    // "Two" on transponder 10 occurs at 2, 4 and 9, so 4 and 9 are duplicates. "One" and "one" do
    // not match, empty names never match, and program 8 is on another transponder.
    EXPECT_EQ(FindDuplicateChannels(*doc, kTV, DuplicateKind::Name), (std::vector<int>{4, 9}));
    EXPECT_TRUE(FindDuplicateChannels(*doc, kRadio, DuplicateKind::ServiceId).empty());
    // The first of a set is the one earliest in the table, wherever the others are.
    auto reversed = Database({{10, 9, "Late"}, {10, 8, "X"}, {10, 9, "Early"}});
    // Programs 0 and 2 share service id 9, and index 2 goes whatever the names say.
    EXPECT_EQ(FindDuplicateChannels(*reversed, kTV, DuplicateKind::ServiceId), std::vector<int>{2});
}

// Programs with one property each: the criteria's table of cases selects by name.
std::unique_ptr<CTavrinoDoc> CriteriaDatabase() {
    // Nine programs, each showing one property. Transponder 99 does not exist, which makes
    // "Orphan" the program on no transponder. Transponder 20 lies on satellite 1 and transponders
    // 10 and 30 on satellite 0.
    auto doc = Database({{10, 1, "Plain"},    {10, 2, "Scrambled"}, {10, 3, "Locked"},  {20, 4, "NoVideo"},
                         {20, 5, "NoAudio"},  {20, 6, "  "},        {30, 7, "Fav"},     {99, 8, "Orphan"},
                         {20, 9, "OnlyNull"}});
    // A pointer straight into the document's TV table, so the edits below change the stored
    // records.
    PROGRAM_STRUCT* tv = doc->astTVProgram;
    // Every program first gets one real audio entry and membership of FAV4. Only the edits below
    // then make a program match noAudio or noFavourite; the blank-named program at 5 is the one
    // left out of FAV4.
    for (int i = 0; i < doc->stSdxHeader.sTVNumber; ++i) {
        tv[i].ucAudioNumber = 1;
        tv[i].auiAudio[0] = 4000;
        set_uiFavMask(tv[i], i == 5 ? 0 : 1u << 3);   // all but the blank name in FAV4
    }
    // Any non-zero CAS value marks the program as scrambled.
    set_uiCAS(tv[1], 0x0500);
    set_bLock(tv[2], 1);
    // The null PID as video PID is what the noVideo criterion matches.
    tv[3].sVideoPid = kNoPid;
    // An audio count of 0 is one of the two forms that noAudio matches.
    tv[4].ucAudioNumber = 0;
    tv[8].auiAudio[0] = uint32_t(kNoPid);   // one entry, with the null PID only
    // "Fav" moves to another group, so it is still in a favourite group and noFavourite leaves it
    // out.
    set_uiFavMask(tv[6], 1u << 25);
    return doc;
}

// Joins the names of the selected programs with commas in the order SelectChannels returns them,
// and gives an empty string when nothing is selected.
std::string SelectedNames(const CTavrinoDoc& doc, TableKind kind, const ChannelCriteria& criteria) {
    std::string names;
    for (int i : SelectChannels(doc, kind, criteria)) {
        if (!names.empty()) names += ",";
        names += ProgramTable(doc, kind)[i].acName;
    }
    return names;
}

// Each single criterion selects its programs, and several set at once must all hold. A criteria
// object with nothing set selects nothing rather than everything.
TEST(Criteria, EachSelectsItsProgramsAndTogetherTheyMustAllHold) {
    auto doc = CriteriaDatabase();
    using S = ChannelCriteria::Scrambling;
    // Starts from default criteria and lets the case's lambda set its fields.
    const auto with = [](auto set) {
        ChannelCriteria c;
        set(c);
        return c;
    };
    const struct {
        const char* what;
        ChannelCriteria criteria;
        std::string names;
    } cases[] = {
        {"scrambled", with([](ChannelCriteria& c) { c.scrambling = S::Scrambled; }), "Scrambled"},
        {"free", with([](ChannelCriteria& c) { c.scrambling = S::Free; }),
         "Plain,Locked,NoVideo,NoAudio,  ,Fav,Orphan,OnlyNull"},
        {"locked", with([](ChannelCriteria& c) { c.locked = true; }), "Locked"},
        {"no video", with([](ChannelCriteria& c) { c.noVideo = true; }), "NoVideo"},
        {"no audio: no entry, or the null PID only", with([](ChannelCriteria& c) { c.noAudio = true; }),
         "NoAudio,OnlyNull"},
        {"empty name", with([](ChannelCriteria& c) { c.emptyName = true; }), "  "},
        {"satellite 0", with([](ChannelCriteria& c) { c.satellite = 0; }), "Plain,Scrambled,Locked,Fav"},
        {"satellite 1", with([](ChannelCriteria& c) { c.satellite = 1; }), "NoVideo,NoAudio,  ,OnlyNull"},
        {"transponder 30", with([](ChannelCriteria& c) { c.transponderId = 30; }), "Fav"},
        {"in no favourite group", with([](ChannelCriteria& c) { c.noFavourite = true; }), "  "},
        {"on no transponder", with([](ChannelCriteria& c) { c.orphan = true; }), "Orphan"},
        {"satellite 1 and no audio", with([](ChannelCriteria& c) { c.satellite = 1, c.noAudio = true; }),
         "NoAudio,OnlyNull"},
        {"free and locked on satellite 0", with([](ChannelCriteria& c) { c.scrambling = S::Free, c.locked = true, c.satellite = 0; }),
         "Locked"},
        {"scrambled and locked", with([](ChannelCriteria& c) { c.scrambling = S::Scrambled, c.locked = true; }), ""},
        {"no criterion: none", ChannelCriteria{}, ""},
        {"the radio table only", with([](ChannelCriteria& c) { c.locked = true, c.table = 1; }), ""},
    };
    // Every case selects from the TV table, so the case limited to the radio table selects
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SelectedNames(*doc, kTV, c.criteria), c.names);
    }
}

// Parses each case's words into one criteria object and checks whether it is accepted and which
// error it gives. A repeated word is accepted, while contradictory words are refused.
TEST(Criteria, TheCommandLineWords) {
    const struct {
        std::vector<const char*> words;
        std::string error;   // empty: accepted
    } cases[] = {
        {{"scrambled", "locked", "no-video", "no-audio", "empty-name", "no-favourite", "orphan"}, ""},
        {{"free", "satellite=1", "transponder=0", "tv"}, ""},
        {{"satellite=200", "transponder=7999", "radio", "radio"}, ""},
        {{"scrambled", "free"}, "free and scrambled together match no channel"},
        {{"radio", "tv"}, "tv and radio together match no channel"},
        {{"satellite=0"}, "satellite=N takes a satellite number from 1 to 200"},
        {{"satellite=201"}, "satellite=N takes a satellite number from 1 to 200"},
        {{"satellite=1x"}, "satellite=N takes a satellite number from 1 to 200"},
        {{"satellite="}, "satellite=N takes a satellite number from 1 to 200"},
        {{"transponder=8000"}, "transponder=ID takes a transponder id from 0 to 7999"},
        {{"transponder=-1"}, "transponder=ID takes a transponder id from 0 to 7999"},
        {{"Scrambled"}, "unknown criterion \"Scrambled\""},
        {{"locked=1"}, "unknown criterion \"locked=1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        ChannelCriteria criteria;
        std::string error;
        bool accepted = true;
        // The && stops at the first refused word, so error holds that word's message and later
        // words are not parsed.
        for (const char* word : c.words) accepted = accepted && ParseChannelCriterion(word, criteria, error);
        // A case counts as accepted exactly when its expected error is empty.
        EXPECT_EQ(accepted, c.error.empty());
        EXPECT_EQ(error, c.error);
    }
    // A set of words that are all accepted, checked field by field.
    ChannelCriteria criteria;
    std::string error;
    for (const char* word : {"free", "satellite=3", "transponder=12", "radio", "orphan"})
        ASSERT_TRUE(ParseChannelCriterion(word, criteria, error));
    EXPECT_EQ(criteria.scrambling, ChannelCriteria::Scrambling::Free);
    // The command line numbers satellites from 1 and the criteria from 0, so satellite=3 is stored
    // as 2.
    EXPECT_EQ(criteria.satellite, 2) << "numbered from 1 as in the tree";
    EXPECT_EQ(criteria.transponderId, 12);
    EXPECT_EQ(criteria.table, 1);
    EXPECT_TRUE(criteria.orphan);
    // Words not given leave their flags false.
    EXPECT_FALSE(criteria.locked || criteria.noVideo || criteria.noAudio || criteria.emptyName || criteria.noFavourite);
}

// ---- deleting ------------------------------------------------------------------------------

TEST(CleanupDeletion, DuplicatesOfBothTablesGoInOneStepWithTheirFavouriteEntries) {
    // testdb::FavKey gives the key that a favourite list stores for a transponder and service id.
    constexpr auto key = testdb::FavKey;
    // TV programs 0, 1 and 3 share service id 1 on transponder 10, and radio programs 0 and 1
    // share 50. Deleting duplicates leaves "One", "Two" and "Radio".
    auto doc = Database({{10, 1, "One"}, {10, 1, "One again"}, {20, 2, "Two"}, {10, 1, "One thrice"}},
                        {{10, 50, "Radio"}, {10, 50, "Radio copy"}});
    // FAV1 holds the key of "One" through the first copy, FAV2 through the second only.
    set_uiFavMask(doc->astTVProgram[0], 1u << 0);
    set_uiFavMask(doc->astTVProgram[1], 1u << 1);
    set_uiFavMask(doc->astRadioProgram[1], 1u << 0);
    // Builds the favourite lists from the masks, then resets the history so that the deletion is
    // the only step.
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    DeletedChannels deleted;
    // Both tables lose their duplicates in the one call checked here under undo and redo.
    testdb::ExpectUndoRedoExact(*doc, [&] { deleted = DeleteDuplicateChannels(*doc, DuplicateKind::ServiceId); });
    EXPECT_EQ(deleted.tv, 2);
    EXPECT_EQ(deleted.radio, 1);
    EXPECT_EQ(testdb::TableNames(*doc, kTV), "One Two");
    EXPECT_EQ(testdb::TableNames(*doc, kRadio), "Radio");
    // One step for both tables, under the duplicates' own name.
    EXPECT_EQ(doc->History().UndoText(), kStepDeleteDuplicates);
    // FAV1's entry stays, because program 0, which holds it, remains.
    EXPECT_EQ(testdb::FavEntries(*doc, 0, kTV), std::vector<uint32_t>{key(10, 1)}) << "the first copy keeps it";
    // FAV2 loses its entry: the only program holding it was a deleted copy.
    EXPECT_TRUE(testdb::FavEntries(*doc, 1, kTV).empty()) << "no program left holds it in FAV2";
    // The radio copy that held FAV1 is gone, and with it the radio entry.
    EXPECT_TRUE(testdb::FavEntries(*doc, 0, kRadio).empty());

    // Nothing more to delete: no step.
    const size_t steps = doc->History().StepCount();
    deleted = DeleteDuplicateChannels(*doc, DuplicateKind::ServiceId);
    EXPECT_EQ(deleted.tv + deleted.radio, 0);
    // An empty deletion adds no step to the history.
    EXPECT_EQ(doc->History().StepCount(), steps);
}

// Deletes the programs on no transponder, in both tables or in one. TV "Orphan" and radio "Lost
// radio" both sit on the missing transponder 99.
TEST(CleanupDeletion, TheChannelsThatMeetTheCriteriaOfTheTablesChosen) {
    auto doc = CriteriaDatabase();
    testdb::AddProgram(*doc, kRadio, 99, 60, "Lost radio");
    testdb::AddProgram(*doc, kRadio, 10, 61, "Kept radio");
    // The favourite lists are rebuilt and the history reset before the deletions, which must keep
    // them in step.
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    const struct {
        const char* what;
        int table;
        int tv, radio;
        std::string tvLeft, radioLeft;
    } cases[] = {
        {"both tables", -1, 1, 1, "Plain Scrambled Locked NoVideo NoAudio    Fav OnlyNull", "Kept radio"},
        {"TV only", 0, 1, 0, "Plain Scrambled Locked NoVideo NoAudio    Fav OnlyNull", "Lost radio Kept radio"},
        {"radio only", 1, 0, 1, "Plain Scrambled Locked NoVideo NoAudio    Fav Orphan OnlyNull", "Kept radio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelCriteria orphans;
        orphans.orphan = true;
        // table -1 means both tables, 0 the TV table and 1 the radio table, as the cases' results
        // show.
        orphans.table = c.table;
        DeletedChannels deleted;
        testdb::ExpectUndoRedoExact(*doc, [&] { deleted = DeleteChannelsWhere(*doc, orphans); });
        EXPECT_EQ(deleted.tv, c.tv);
        EXPECT_EQ(deleted.radio, c.radio);
        EXPECT_EQ(testdb::TableNames(*doc, kTV), c.tvLeft);
        EXPECT_EQ(testdb::TableNames(*doc, kRadio), c.radioLeft);
        EXPECT_EQ(doc->History().UndoText(), kStepDeleteWhere);
        // Undone so that each case starts from the same tables.
        doc->History().Undo();
    }
}

}  // namespace
