// The transponder commands on the tables: the lowest free id, the duplicate tests of the
// tree and of the list dialog, the limit of 8000, the cascade to programs, the list dialog's
// session as one step, and Undo and Redo of each command byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/edits/channel_cleanup.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"
#include "db_builder.h"

namespace {

// Two satellites; transponders (by position): 0 id 0 on sat 0 (11747 V 27500 3/4), 1 id 1 on
// sat 0, 2 id 3 on sat 1. Programs: TV on ids 0, 1, 0, 3; radio on id 0.
std::unique_ptr<CTavrinoDoc> SmallTables() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    TRANSPONDER_STRUCT& first = testdb::AddTransponder(*doc, 0, 0, 11747, 27500, 1);
    set_uiFEC(first, 3);
    testdb::AddTransponder(*doc, 0, 1, 11954, 27500);
    testdb::AddTransponder(*doc, 1, 3, 12188, 22000);
    testdb::AddProgram(*doc, testdb::kTV, 0, 1, "A");
    testdb::AddProgram(*doc, testdb::kTV, 1, 2, "B");
    testdb::AddProgram(*doc, testdb::kTV, 0, 3, "C");
    testdb::AddProgram(*doc, testdb::kTV, 3, 4, "D");
    testdb::AddProgram(*doc, testdb::kRadio, 0, 5, "R");
    // The history is reset after the builder's additions, so the tests below start from zero steps
    // and, as NoChangeNoStep checks, from an unmodified document.
    doc->History().Reset(true);
    return doc;
}

// SmallTables with favourite groups: group 0 holds A, B, C (TV) and R (radio), group 5 holds
// C and D; keys are service id | transponder id << 16.
std::unique_ptr<CTavrinoDoc> TablesWithFavourites() {
    auto doc = SmallTables();
    // Bit g of a mask puts the program in group g: A and B in group 0, C in groups 0 and 5, D in
    // group 5; R gets bit 0 below.
    const uint32_t masks[] = {1u, 1u, 1u | 1u << 5, 1u << 5};
    for (int i = 0; i < 4; ++i) set_uiFavMask(doc->astTVProgram[i], masks[i]);
    set_uiFavMask(doc->astRadioProgram[0], 1u);
    // The groups' lists are derived from the masks, which gives group 0's TV keys {1, 2|1<<16, 3},
    // the order the later ASSERT expects.
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    return doc;
}

// The keys of a group's entries of one kind, in list order.
std::vector<uint32_t> FavKeys(const CTavrinoDoc& doc, int group, TableKind kind) {
    const FAV_LIST_STRUCT& list = doc.astFavList[group];
    std::vector<uint32_t> keys;
    // TV entries are read from the front of auiEntry and radio entries from its end backwards: the
    // first radio key is at kFavListCapacity - 1, the second at kFavListCapacity - 2.
    for (int i = 0; i < (IsRadio(kind) ? list.sRadioFav : list.sTVFav); ++i)
        keys.push_back(list.auiEntry[IsRadio(kind) ? kFavListCapacity - 1 - i : i]);
    return keys;
}

std::string TVNames(const CTavrinoDoc& doc) {
    std::string names;
    // Each name is one letter, so the string shows which TV programs remain and in what order,
    // e.g. "BD".
    for (int i = 0; i < doc.stSdxHeader.sTVNumber; ++i) names += doc.astTVProgram[i].acName;
    return names;
}

}  // namespace

TEST(TransponderIds, TheLowestIdNoTransponderCarries) {
    auto doc = testdb::NewDoc();
    // With no transponders, 0 is free.
    EXPECT_EQ(LowestFreeTPId(*doc), 0);
    for (uint32_t id : {0u, 1u, 3u}) testdb::AddTransponder(*doc, 0, id, 11000, 27500);
    // Ids 0, 1 and 3 leave 2 as the first gap.
    EXPECT_EQ(LowestFreeTPId(*doc), 2);
    for (uint32_t id : {2u, 4u, 6u, 7999u}) testdb::AddTransponder(*doc, 0, id, 11000, 27500);
    // 0 to 4 are taken now, so 5 comes before the gap above 7 and the far id 7999.
    EXPECT_EQ(LowestFreeTPId(*doc), 5);

    TransponderIds ids(*doc);
    // TakeLowestFree hands out an id and counts it as taken: 5, then 7 because 6 is held, then 8.
    EXPECT_EQ(ids.TakeLowestFree(), 5);
    EXPECT_EQ(ids.TakeLowestFree(), 7);
    EXPECT_EQ(ids.TakeLowestFree(), 8);
}

TEST(DuplicateTransponder, SameSatelliteFrequencySymbolRatePolarisationAndFec) {
    auto doc = SmallTables();
    const TRANSPONDER_STRUCT existing = doc->astTransponder[0];
    struct Case {
        const char* what;
        std::function<void(TRANSPONDER_STRUCT&)> change;
        bool withFec, withoutFec;
    };
    // Each case changes one field of a copy of transponder 0 and says whether it still matches
    // with the FEC compared and without it; the id and usMagic never count.
    const Case cases[] = {
        {"the same values, other id and marker",
         [](TRANSPONDER_STRUCT& t) {
             set_uiTPId(t, 77);
             t.usMagic = 0;
         },
         true, true},
        {"another FEC", [](TRANSPONDER_STRUCT& t) { set_uiFEC(t, 4); }, false, true},
        {"another satellite", [](TRANSPONDER_STRUCT& t) { set_uiSatIndex(t, 1); }, false, false},
        {"another polarisation", [](TRANSPONDER_STRUCT& t) { set_uiPolar(t, 0); }, false, false},
        {"one MHz more", [](TRANSPONDER_STRUCT& t) { ++t.usFreq; }, false, false},
        {"another symbol rate", [](TRANSPONDER_STRUCT& t) { t.usSymbolRate = 27501; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRANSPONDER_STRUCT t = existing;
        c.change(t);
        EXPECT_EQ(IsDuplicateTransponder(*doc, t, DuplicateTest::WithFec), c.withFec);
        EXPECT_EQ(IsDuplicateTransponder(*doc, t, DuplicateTest::WithoutFec), c.withoutFec);
    }
}

TEST(AddTransponder, AppendsTheDefaultsWithTheLowestFreeIdOnce) {
    auto doc = SmallTables();
    const TRANSPONDER_STRUCT fresh = NewTransponderRecord(1);
    EXPECT_EQ(fresh.usMagic, kTransponderMagic);
    EXPECT_EQ(NewListTransponderRecord(1).usMagic, 0);
    const TRANSPONDER_STRUCT listFresh = NewListTransponderRecord(1);
    // From usTextLen on, the two new records agree in every byte, so they differ only in the
    // usMagic set above.
    EXPECT_EQ(std::memcmp(&fresh.usTextLen, &listFresh.usTextLen, sizeof fresh - 2), 0);

    TRANSPONDER_STRUCT withBits = fresh;
    set_uiTPId(withBits, 4000);   // replaced; the other bits of the word stay
    set_bHasExtra(withBits, 1);
    // The defaults of satellite 1 equal transponder 0's values (11747, polarisation 1, FEC 3), but
    // another satellite does not clash; the id 4000 is replaced by the lowest free id, 2.
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_EQ(AddTransponder(*doc, withBits), TransponderResult::Ok); });
    const TRANSPONDER_STRUCT& added = doc->astTransponder[3];
    EXPECT_EQ(uiTPId(added), 2u);
    EXPECT_EQ(bHasExtra(added), 1u);
    EXPECT_EQ(uiSatIndex(added), 1u);
    EXPECT_EQ(added.usFreq, 11747);
    EXPECT_EQ(uiPolar(added), 1u);
    EXPECT_EQ(uiFEC(added), 3u);

    // The same values again on the same satellite are refused; on the other satellite not.
    const size_t steps = doc->History().StepCount();
    // fresh now equals the record just added on satellite 1, so it is refused, and no history step
    // is recorded.
    EXPECT_EQ(AddTransponder(*doc, fresh), TransponderResult::Duplicate);
    EXPECT_EQ(doc->History().StepCount(), steps);
    // Satellite 0's defaults equal transponder 0 (11747 V 27500 3/4), so they are a duplicate
    // there too.
    EXPECT_EQ(AddTransponder(*doc, NewTransponderRecord(0)), TransponderResult::Duplicate);
    TRANSPONDER_STRUCT otherFec = NewTransponderRecord(0);
    set_uiFEC(otherFec, 4);
    // Only the FEC differs, which is enough here; ids 0 to 3 are taken, so it gets 4.
    EXPECT_EQ(AddTransponder(*doc, otherFec), TransponderResult::Ok);
    EXPECT_EQ(uiTPId(doc->astTransponder[4]), 4u);
}

TEST(AddTransponder, RefusedWhenTheTableHoldsEightThousand) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "S", 0);
    // The ids stay below 8000, so 1000 + id % 9000 gives every transponder its own frequency and
    // none is refused as a duplicate.
    for (uint32_t id = 0; id < kTransponderCapacity; ++id) testdb::AddTransponder(*doc, 0, id, uint16_t(1000 + id % 9000), 27500);
    const uint32_t tables = testdb::TablesChecksum(*doc);
    EXPECT_EQ(AddTransponder(*doc, NewTransponderRecord(0)), TransponderResult::Full);
    TransponderListSession session(*doc, 0);
    EXPECT_EQ(session.Add(NewListTransponderRecord(0)), TransponderResult::Full);
    session.Finish();
    // Neither refusal nor the unchanged session's Finish touched the tables or added a step.
    EXPECT_EQ(testdb::TablesChecksum(*doc), tables);
    EXPECT_EQ(doc->History().StepCount(), 0u);
}

TEST(EditTransponder, RefusesAnUnchangedRecordAndStoresAChangedOne) {
    auto doc = SmallTables();
    TRANSPONDER_STRUCT copy = doc->astTransponder[1];
    // A record equal to the one it replaces counts as a duplicate of itself and makes no step.
    EXPECT_EQ(StoreEditedTransponder(*doc, 1, copy), TransponderResult::Duplicate);
    EXPECT_EQ(doc->History().StepCount(), 0u);

    set_uiFEC(copy, 5);
    testdb::ExpectUndoRedoExact(*doc, [&] { EXPECT_EQ(StoreEditedTransponder(*doc, 1, copy), TransponderResult::Ok); });
    EXPECT_EQ(std::memcmp(&doc->astTransponder[1], &copy, sizeof copy), 0);
    // The stored record keeps id 1.
    EXPECT_EQ(uiTPId(doc->astTransponder[1]), 1u);

    // Into the values of another transponder of the satellite: refused.
    TRANSPONDER_STRUCT clash = doc->astTransponder[1];
    // These are transponder 0's values on the same satellite, so the edit is refused.
    clash.usFreq = 11747;
    clash.usSymbolRate = 27500;
    set_uiPolar(clash, 1);
    set_uiFEC(clash, 3);
    EXPECT_EQ(StoreEditedTransponder(*doc, 1, clash), TransponderResult::Duplicate);
}

TEST(DeleteTransponder, TakesTheProgramsOnItOnly) {
    auto doc = SmallTables();
    // Id 0 carries TV programs A and C and radio program R.
    const DeletionCascade cascade = TransponderDeletionCascade(*doc, {0});
    EXPECT_EQ(cascade.tvPrograms, 2);
    EXPECT_EQ(cascade.radioPrograms, 1);
    testdb::ExpectUndoRedoExact(*doc, [&] { DeleteTransponder(*doc, 0); });
    // The table closes up: position 0 now holds id 1, and D, on id 3, moves to position 1.
    EXPECT_EQ(TVNames(*doc), "BD");
    EXPECT_EQ(doc->stSdxHeader.sRadioNumber, 0);
    EXPECT_EQ(doc->stSdxHeader.sTPNumber, 2);
    EXPECT_EQ(uiTPId(doc->astTransponder[0]), 1u);
    EXPECT_EQ(doc->astTVProgram[1].usTPId, 3);
}

TEST(DeleteTransponder, EveryDeleteThatTakesProgramsTakesTheirFavouriteEntriesInTheSameStep) {
    using Keys = std::vector<uint32_t>;
    // Keys are service id | transponder id << 16: B is service 2 on id 1, D is service 4 on id 3.
    const uint32_t B = 2 | 1u << 16, D = 4 | 3u << 16;
    const struct {
        const char* what;
        std::function<void(CTavrinoDoc&)> command;
        Keys group0TV, group0Radio, group5TV;
    } cases[] = {
        {"Delete Transponder (id 0: A, C, R)", [](CTavrinoDoc& d) { DeleteTransponder(d, 0); }, {B}, {}, {D}},
        {"the transponder list's Delete",
         [](CTavrinoDoc& d) {
             TransponderListSession session(d, 0);
             session.Delete({0});
             session.Finish();
         },
         {B}, {}, {D}},
        {"Delete Antenna (ids 0 and 1)", [](CTavrinoDoc& d) { DeleteSatellite(d, 0); }, {}, {}, {D}},
        {"the clean-up's delete (transponder=0)",
         [](CTavrinoDoc& d) {
             ChannelCriteria criteria;
             criteria.transponderId = 0;
             DeleteChannelsWhere(d, criteria);
         },
         {B}, {}, {D}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = TablesWithFavourites();
        // The starting state every case relies on: A, B and C in group 0's TV list.
        ASSERT_EQ(FavKeys(*doc, 0, testdb::kTV), (Keys{1, B, 3}));
        // One step: Undo brings back the programs with their entries, byte for byte.
        testdb::ExpectUndoRedoExact(*doc, [&] { c.command(*doc); });
        EXPECT_EQ(FavKeys(*doc, 0, testdb::kTV), c.group0TV);
        EXPECT_EQ(FavKeys(*doc, 0, testdb::kRadio), c.group0Radio);
        EXPECT_EQ(FavKeys(*doc, 5, testdb::kTV), c.group5TV);
        // No stale entry is left for anything else to repair.
        for (int g = 0; g < kFavGroupCount; ++g)
            for (const TableKind kind : kTableKinds)
                EXPECT_EQ(ValidateFav(*doc, g, kind), 0) << g << " " << IsRadio(kind);
    }
}

TEST(TransponderListSession, AllItsChangesAreOneStep) {
    auto doc = SmallTables();
    testdb::ExpectUndoRedoExact(*doc, [&] {
        // The session works on satellite 0, whose transponders are at positions 0 and 1.
        TransponderListSession session(*doc, 0);
        EXPECT_EQ(session.Transponders(), (std::vector<int>{0, 1}));
        // Add: the FEC does not tell transponders apart here.
        TRANSPONDER_STRUCT record = NewListTransponderRecord(0);
        set_uiFEC(record, 1);
        // The list record on satellite 0 has 11747 V 27500; with the FEC ignored, FEC 1 still
        // matches transponder 0.
        EXPECT_EQ(session.Add(record), TransponderResult::Duplicate);
        record.usFreq = 12500;
        int added = -1;
        EXPECT_EQ(session.Add(record, &added), TransponderResult::Ok);
        // Appended at position 3 with the lowest free id, 2, and with the list record's zero
        // usMagic.
        EXPECT_EQ(added, 3);
        EXPECT_EQ(uiTPId(doc->astTransponder[3]), 2u);
        EXPECT_EQ(doc->astTransponder[3].usMagic, 0);
        // Edit: an unchanged record is refused, a changed one stored.
        TRANSPONDER_STRUCT edited = doc->astTransponder[1];
        EXPECT_EQ(session.Edit(1, edited), TransponderResult::Duplicate);
        edited.usSymbolRate = 30000;
        EXPECT_EQ(session.Edit(1, edited), TransponderResult::Ok);
        // Delete two lines: the transponders and their programs.
        session.Delete({3, 0});
        EXPECT_EQ(session.Transponders(), (std::vector<int>{0}));
        EXPECT_EQ(TVNames(*doc), "BD");
        EXPECT_EQ(doc->History().StepCount(), 0u);   // nothing is a step before the end
        session.Finish();
    });
    // The transponder edited at position 1 moved to position 0 when position 0 was deleted.
    EXPECT_EQ(doc->astTransponder[0].usSymbolRate, 30000);
    EXPECT_EQ(doc->History().UndoText(), "Modify Transponders");
}

TEST(TransponderListSession, NoChangeNoStep) {
    auto doc = SmallTables();
    const uint32_t tables = testdb::TablesChecksum(*doc);
    {
        TransponderListSession session(*doc, 0);
        EXPECT_EQ(session.Edit(0, doc->astTransponder[0]), TransponderResult::Duplicate);
        session.Delete({});
        // A refused edit and an empty delete leave the session unchanged, so Finish records
        // nothing.
        EXPECT_FALSE(session.Changed());
        session.Finish();
    }
    EXPECT_EQ(doc->History().StepCount(), 0u);
    // Besides no step, the document is not marked modified and its tables' checksum is unchanged.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(testdb::TablesChecksum(*doc), tables);
}
