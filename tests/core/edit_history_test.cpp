// The edit layer: steps that are done, taken back and done again byte for byte, the changes
// the observers hear, the saved state, and the bounded memory of the history.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "core/document/edit_transaction.h"
#include "core/document/table_change.h"
#include "core/edits/favourite_commands.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

using testdb::Snapshot;

// Keeps only the change list of the latest step, because assign replaces the earlier one, and
// counts steps, resets and history notifications.
class RecordingObserver : public DocumentObserver {
public:
    std::vector<TableChange> changes;
    int steps = 0, resets = 0, historyChanges = 0;
    void TablesChanged(std::span<const TableChange> c) override {
        ++steps;
        changes.assign(c.begin(), c.end());
    }
    void DocumentReset() override { ++resets; }
    void HistoryChanged() override { ++historyChanges; }
};

// Six TV programs 'A'..'F' on two transponders, three satellites, and a favourite group.
std::unique_ptr<CTavrinoDoc> SampleDoc() {
    // TV programs alternate between transponders 5 and 6 (i % 2), so A, C and E sit on 5 and B, D
    // and F on 6. Their service ids run from 100 to 105, and each has mask 1, which puts it in
    // group 0.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "One", 192);
    testdb::AddSatellite(*doc, "Two", 130);
    testdb::AddSatellite(*doc, "Three", 235);
    testdb::AddTransponder(*doc, 0, 5, 11836, 27500);
    testdb::AddTransponder(*doc, 1, 6, 11954, 27500);
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) testdb::AddProgram(*doc, testdb::kTV, uint16_t(5 + i % 2), uint16_t(100 + i), names[i], 1u);
    testdb::AddProgram(*doc, testdb::kRadio, 5, 900, "R");
    // The lists are rebuilt to agree with the bits before the history is cleared, so the sample
    // begins with no undo steps and reports unmodified, as the modified-flag test expects at its
    // start.
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    return doc;
}

// Concatenates the one-letter TV names, so the table order reads as a string such as "ABCDEF".
std::string Names(const CTavrinoDoc& doc) {
    std::string names;
    for (int i = 0; i < doc.stSdxHeader.sTVNumber; ++i) names += doc.astTVProgram[i].acName;
    return names;
}

// Does `edit` in one step, then checks that Undo and Redo give the tables back exactly.
void ExpectUndoRedoExact(CTavrinoDoc& doc, const std::function<void(EditTransaction&)>& edit) {
    // Wraps the edit in one committed transaction named "Edit", so testdb's checker sees it as a
    // single undo step.
    testdb::ExpectUndoRedoExact(doc, [&] {
        EditTransaction tx(doc, "Edit");
        edit(tx);
        tx.Commit();
    });
}

}  // namespace

TEST(EditStep, EachKindOfEditIsTakenBackAndDoneAgainByteForByte) {
    // Each entry runs on a fresh SampleDoc, so one edit never sees another's result.
    const std::vector<std::pair<const char*, std::function<void(EditTransaction&)>>> edits = {
        {"replace a program", [](EditTransaction& tx) { std::strcpy(tx.Program(TableKind::TV, 2).acName, "Changed"); }},
        {"replace a satellite and a transponder",
         [](EditTransaction& tx) {
             set_uiAngle(tx.Satellite(1), 600);
             tx.Transponder(0).usFreq = 12000;
         }},
        {"append two programs",
         [](EditTransaction& tx) {
             PROGRAM_STRUCT two[2] = {};
             std::strcpy(two[0].acName, "X");
             std::strcpy(two[1].acName, "Y");
             EXPECT_TRUE(tx.Append(TableId::TVPrograms, two, 2));
         }},
        {"insert between programs",
         [](EditTransaction& tx) {
             PROGRAM_STRUCT two[2] = {};
             std::strcpy(two[0].acName, "X");
             std::strcpy(two[1].acName, "Y");
             // Insert positions refer to the table after the insert: X lands at 0 and Y at 3, so
             // A, B, C, D, E, F shift around them to give XABYCDEF.
             EXPECT_TRUE(tx.Insert(TableId::TVPrograms, {0, 3}, two));
             EXPECT_EQ(Names(tx.Doc()), "XABYCDEF");
         }},
        {"remove scattered programs",
         [](EditTransaction& tx) {
             // Removes A, C, D and F by their old indexes, leaving BE.
             tx.Remove(TableId::TVPrograms, {0, 2, 3, 5});
             EXPECT_EQ(Names(tx.Doc()), "BE");
         }},
        {"permute programs",
         [](EditTransaction& tx) {
             // Each place in the first list takes the record from the matching old place in the
             // second: 1←4 gives E, 2←1 gives B, and 4←2 gives C, so the result is AEBDCF.
             tx.Permute(TableId::TVPrograms, {1, 2, 4}, {4, 1, 2});
             EXPECT_EQ(Names(tx.Doc()), "AEBDCF");
         }},
        {"favourite lists", [](EditTransaction& tx) {
             // B is in group 0 through its mask of 1, so removing its key finds it and returns 1;
             // it is then added to group 3.
             EXPECT_EQ(tx.RemoveFromFav(0, programKey(tx.Doc().astTVProgram[1]), TableKind::TV), 1);
             EXPECT_EQ(tx.AddToFav(3, programKey(tx.Doc().astTVProgram[1]), TableKind::TV), 1);
         }},
        {"a cascade: programs of a transponder, the transponder, the satellites after it",
         [](EditTransaction& tx) {
             CTavrinoDoc& doc = tx.Doc();
             tx.Transponder(1).usSymbolRate = 1;   // changed in place before the table moves
             // B, D and F are the programs on transponder 6.
             tx.Remove(TableId::TVPrograms, {1, 3, 5});
             tx.Remove(TableId::Transponders, {0});
             // Its satellite index goes from 1 to 0 because removing satellite 0 moves "Two" down
             // to index 0.
             set_uiSatIndex(tx.Transponder(0), 0);
             tx.Remove(TableId::Satellites, {0});
             EXPECT_EQ(doc.stSdxHeader.sTPNumber, 1);
             EXPECT_EQ(doc.astTransponder[0].usSymbolRate, 1);
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        auto doc = SampleDoc();
        ExpectUndoRedoExact(*doc, edit);
    }
}

TEST(EditStep, ObserversHearEachChangeInThePositionsOfItsMoment) {
    auto doc = SampleDoc();
    RecordingObserver observer;
    doc->History().AddObserver(&observer);
    {
        EditTransaction tx(*doc, "Delete Channel");
        // Indexes 0, 1 and 4 form two runs, {0,1} and {4}, so the step reports two Removed
        // changes.
        tx.Remove(TableId::TVPrograms, {0, 1, 4});
        tx.Commit();
    }
    ASSERT_EQ(observer.steps, 1);
    ASSERT_EQ(observer.changes.size(), 2u);
    // The higher run first, so that the lower one is still where it was.
    EXPECT_EQ(observer.changes[0].kind, ChangeKind::Removed);
    EXPECT_EQ(observer.changes[0].first, 4);
    EXPECT_EQ(observer.changes[0].count, 1);
    EXPECT_EQ(observer.changes[1].first, 0);
    EXPECT_EQ(observer.changes[1].count, 2);

    doc->History().Undo();
    ASSERT_EQ(observer.changes.size(), 2u);
    // Undo reports the inserts lowest first, so the run at 0 is back before the record at 4 is
    // placed, and 4 means the same place it did before the removal.
    EXPECT_EQ(observer.changes[0].kind, ChangeKind::Inserted);
    EXPECT_EQ(observer.changes[0].first, 0);
    EXPECT_EQ(observer.changes[0].count, 2);
    EXPECT_EQ(observer.changes[1].first, 4);
    doc->History().RemoveObserver(&observer);
}

TEST(EditStep, RemapFollowsRecordsThroughEveryKindOfChange) {
    auto doc = SampleDoc();
    RecordingObserver observer;
    doc->History().AddObserver(&observer);
    // Each case commits one edit, checks RemapIndexes against the observer's last change list,
    // then undoes it.
    struct Case {
        const char* name;
        std::function<void(EditTransaction&)> edit;
        std::vector<int> expected;   // new place of programs A..F
    };
    const std::vector<Case> cases = {
        {"replace", [](EditTransaction& tx) { tx.Program(TableKind::TV, 3).usServiceId = 7; }, {0, 1, 2, 3, 4, 5}},
        {"remove", [](EditTransaction& tx) { tx.Remove(TableId::TVPrograms, {1, 2, 5}); }, {0, -1, -1, 1, 2, -1}},
        {"insert",
         [](EditTransaction& tx) {
             PROGRAM_STRUCT two[2] = {};
             // Inserting two records at final places 1 and 4 moves A to 0, B and C to 2 and 3, and
             // D, E, F to 5, 6 and 7.
             tx.Insert(TableId::TVPrograms, {1, 4}, two);
         },
         {0, 2, 3, 5, 6, 7}},
        {"permute", [](EditTransaction& tx) { tx.Permute(TableId::TVPrograms, {0, 5}, {5, 0}); }, {5, 1, 2, 3, 4, 0}},
        {"remove, then move",
         [](EditTransaction& tx) {
             tx.Remove(TableId::TVPrograms, {0});
             tx.Permute(TableId::TVPrograms, {0, 1, 2}, {2, 0, 1});
         },
         {-1, 1, 2, 0, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            EditTransaction tx(*doc, c.name);
            c.edit(tx);
            tx.Commit();
        }
        // RemapIndexes maps each of the six old TV indexes to its new place, or to -1 when the
        // record was removed, using only this step's changes.
        EXPECT_EQ(RemapIndexes(TableId::TVPrograms, 6, observer.changes), c.expected);
        // Other tables do not move.
        EXPECT_EQ(RemapIndexes(TableId::RadioPrograms, 1, observer.changes), std::vector<int>{0});
        // The undo restores ABCDEF for the next case; its own notification replaces
        // observer.changes, which the next commit overwrites again.
        doc->History().Undo();
        EXPECT_EQ(Names(*doc), "ABCDEF");
    }
    doc->History().RemoveObserver(&observer);
}

TEST(EditHistory, ModifiedFlagIsTheDistanceFromTheSavedState) {
    auto doc = SampleDoc();
    // Each StoreFavGroupName call is one undoable step.
    auto rename = [&](const char* name) { StoreFavGroupName(*doc, 2, name); };
    EXPECT_FALSE(doc->IsModified());
    rename("First");
    EXPECT_TRUE(doc->IsModified());
    doc->History().Undo();
    EXPECT_FALSE(doc->IsModified()) << "undone back to the opened state";
    doc->History().Redo();
    // Marks the current step as the saved one.
    doc->SetModifiedFlag(false);   // saved here
    rename("Second");
    EXPECT_TRUE(doc->IsModified());
    doc->History().Undo();
    EXPECT_FALSE(doc->IsModified());
    // Two undos go back before the saved step, so the document differs from what was saved.
    doc->History().Undo();
    EXPECT_TRUE(doc->IsModified()) << "before the saved state";
    rename("Third");   // the saved state was among the steps to redo: it is gone
    EXPECT_TRUE(doc->IsModified());
    doc->History().Undo();
    // With the saved step discarded along with the redo list, no position in the history counts as
    // unmodified.
    EXPECT_TRUE(doc->IsModified());

    // A new database has no saved state until it is saved.
    doc->NewDatabase(testdb::TempPath("new.sdx"));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->History().CanUndo());
}

TEST(EditHistory, RenamingAGroupIsOneStepThatRestoresTheNameBytes) {
    auto doc = SampleDoc();
    // Bytes after the terminator belong to the field too: they must come back.
    std::memcpy(doc->stBoxInfo.aucFavReName[4], "Old\0\x7f\x01rest\0\0\0\0\0\0", kFavNameLength);
    const Snapshot before(*doc);
    StoreFavGroupName(*doc, 4, "TV");
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[4], "TV");
    // Writing "TV" sets bytes 0 to 2; byte 3 was already 0 and byte 4 keeps 0x7f, so only the name
    // and its terminator are written.
    EXPECT_EQ(doc->stBoxInfo.aucFavReName[4][4], '\x7f') << "the bytes after the name stay";
    EXPECT_EQ(doc->History().UndoText(), "Rename FAV Group Name");
    const Snapshot after(*doc);
    doc->History().Undo();
    EXPECT_TRUE(Snapshot(*doc) == before);
    EXPECT_EQ(doc->History().RedoText(), "Rename FAV Group Name");
    doc->History().Redo();
    EXPECT_TRUE(Snapshot(*doc) == after);
}

TEST(EditHistory, UncommittedTransactionTakesEverythingBack) {
    auto doc = SampleDoc();
    const Snapshot before(*doc);
    RecordingObserver observer;
    doc->History().AddObserver(&observer);
    {
        // The transaction is destroyed without Commit at the end of the block, which must undo the
        // replace, the removal, the second replace and the favourite add in one go.
        EditTransaction tx(*doc, "Abandoned");
        tx.Program(TableKind::TV, 0).usServiceId = 1;
        tx.Remove(TableId::TVPrograms, {2, 3});
        tx.Program(TableKind::TV, 0).usTPId = 77;
        tx.AddToFav(1, 1234, TableKind::TV);
    }
    EXPECT_TRUE(Snapshot(*doc) == before);
    EXPECT_EQ(observer.steps, 0);
    EXPECT_FALSE(doc->History().CanUndo());
    doc->History().RemoveObserver(&observer);
}

TEST(EditHistory, AStepThatChangedNothingStillCountsAsAChange) {
    auto doc = SampleDoc();
    {
        EditTransaction tx(*doc, "Sort Channels");
        // An identity permute and a touched but unchanged program leave the transaction empty, yet
        // Commit still records a step and marks the document modified.
        tx.Permute(TableId::TVPrograms, {0, 1}, {0, 1});
        tx.Program(TableKind::TV, 1);   // touched, left as it was
        EXPECT_TRUE(tx.Empty());
        tx.Commit();
    }
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->History().CanUndo());
}

TEST(EditHistory, InsertBeyondTheTableRoomChangesNothing) {
    auto doc = SampleDoc();
    // Leaves room for exactly one more satellite record.
    doc->stSdxHeader.sSatNumber = kSatelliteCapacity - 1;
    EditTransaction tx(*doc, "Add Antenna");
    SATELLITE_STRUCT two[2] = {};
    // An append that does not fit is refused whole, and the count stays where it was.
    EXPECT_FALSE(tx.Append(TableId::Satellites, two, 2));
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, kSatelliteCapacity - 1);
    EXPECT_TRUE(tx.Append(TableId::Satellites, two, 1));
    EXPECT_EQ(doc->stSdxHeader.sSatNumber, kSatelliteCapacity);
}

TEST(EditHistory, MemoryStaysWithinItsLimitOldestStepsFirst) {
    auto doc = testdb::NewDoc();
    doc->History().Reset(true);
    // 4 << 20 is a limit of 4194304 bytes, below the size of one large step.
    doc->History().SetMemoryLimit(4u << 20);
    // Each step removes and puts back a full table of programs: about 5.8 MB per step.
    std::vector<PROGRAM_STRUCT> programs(kProgramCapacity);
    for (int round = 0; round < 6; ++round) {
        EditTransaction tx(*doc, "Large");
        if (round % 2 == 0) {
            // Rounds alternate between filling the whole TV table and emptying it, so each step
            // holds a full table of records.
            ASSERT_TRUE(tx.Append(TableId::TVPrograms, programs.data(), kProgramCapacity));
        } else {
            std::vector<int> all(kProgramCapacity);
            std::iota(all.begin(), all.end(), 0);
            tx.Remove(TableId::TVPrograms, all);
        }
        tx.Commit();
        // The step just done always stays; nothing older is kept beyond the limit.
        EXPECT_EQ(doc->History().StepCount(), 1u);
    }
    doc->History().SetMemoryLimit(EditHistory::kDefaultMemoryLimit);
    for (int round = 0; round < 50; ++round) StoreFavGroupName(*doc, 0, "Name" + std::to_string(round));
    // The last large step and the 50 renames are all kept, 51 steps within the default limit.
    EXPECT_EQ(doc->History().StepCount(), 51u);
    EXPECT_LE(doc->History().MemoryBytes(), EditHistory::kDefaultMemoryLimit);
    // The saved state went with the dropped steps.
    EXPECT_TRUE(doc->IsModified());
}

TEST(EditHistory, ResetForgetsTheStepsAndTellsTheObservers) {
    auto doc = SampleDoc();
    RecordingObserver observer;
    doc->History().AddObserver(&observer);
    // One recorded step exists before closing, so the reset has a step to forget.
    StoreFavGroupName(*doc, 0, "X");
    // CloseDatabase resets the history: observers hear exactly one reset, no undo is left, and the
    // document reports unmodified.
    doc->CloseDatabase();
    EXPECT_EQ(observer.resets, 1);
    EXPECT_FALSE(doc->History().CanUndo());
    EXPECT_FALSE(doc->IsModified());
    doc->History().RemoveObserver(&observer);
}
