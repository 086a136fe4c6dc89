/*
 * Checks CopyFromDatabase, which copies chosen satellites, transponders or programs of another
 * database into this one. Records already here, as CompareDatabases pairs them, are counted and
 * left alone. A chosen record brings the transponder and satellite it needs, and new transponders
 * take the lowest free ids. A copy that adds something is one history step and one that adds
 * nothing makes none. A copy that would pass a table or favourite-group limit is refused whole,
 * with the limit, group and counts given in CopyResult.
 */
#include "core/compare/database_copy.h"

#include <gtest/gtest.h>

#include <unordered_map>

#include "core/compare/database_compare.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// This database and a friend's list for the same dish.
struct CopyFixture {
    std::unique_ptr<CTavrinoDoc> here = testdb::NewDoc();
    std::unique_ptr<CTavrinoDoc> other = testdb::NewDoc();

    CopyFixture() {
        testdb::AddSatellite(*here, "Astra", 192);
        testdb::AddTransponder(*here, 0, 0, 11836, 27500, 0);   // ids 0 and 2: 1 is the lowest free
        testdb::AddTransponder(*here, 0, 2, 12000, 27500, 1);
        testdb::AddProgram(*here, kTV, 0, 100, "Here One", 1u << 0);
        RebuildFavLists(*here);

        testdb::AddSatellite(*other, "Hot Bird", 130);                  // 0: not here
        testdb::AddSatellite(*other, "Astra 1", 192);                   // 1: here's 0
        testdb::AddTransponder(*other, 1, 40, 11837, 27500, 0);         // 0: here's 0
        testdb::AddTransponder(*other, 0, 41, 11034, 27500, 1);         // 1: on Hot Bird
        testdb::AddTransponder(*other, 1, 42, 11900, 27500, 0);         // 2: new on Astra
        auto& terrestrial = testdb::AddTransponder(*other, 0, 43, 650, 0);
        set_uiSatIndex(terrestrial, kSatIndexTerrestrial);              // 3
        testdb::AddTransponder(*other, 9, 44, 12100, 27500, 0);         // 4: on no satellite
        testdb::AddProgram(*other, kTV, 40, 100, "Here One", 1u << 2);  // 0: here's 0
        testdb::AddProgram(*other, kTV, 40, 101, "Astra New", 1u << 1 | 1u << 3);
        testdb::AddProgram(*other, kTV, 41, 200, "Bird One", 1u << 1);  // 2
        testdb::AddProgram(*other, kTV, 42, 300, "Astra 11900");        // 3
        testdb::AddProgram(*other, kTV, 99, 5, "Orphan", 1u << 1);      // 4: on no transponder
        testdb::AddProgram(*other, kRadio, 43, 7, "Terrestrial FM", 1u << 1);
        // Rebuilding fills FAV2 from the bits in table order, Astra New before Bird One; the swap
        // below reverses them to an order the bits alone cannot give.
        RebuildFavLists(*other);
        // The friend put Bird One first in FAV2.
        std::swap(other->astFavList[1].auiEntry[0], other->astFavList[1].auiEntry[1]);
    }
};

// The last TV record by count, so the TV table must not be empty.
const PROGRAM_STRUCT& lastTV(const CTavrinoDoc& doc) { return doc.astTVProgram[doc.stSdxHeader.sTVNumber - 1]; }

// TV members are the first sTVFav entries of auiEntry; radio members fill it from the end.
std::vector<uint32_t> tvEntries(const CTavrinoDoc& doc, int group) {
    const FAV_LIST_STRUCT& list = doc.astFavList[group];
    return {list.auiEntry, list.auiEntry + list.sTVFav};
}

TEST(CopyFromDatabase, NamesComeInTheSetOfThisDatabase) {
    // A friend's list written in ISO 8859-1 copied into a Cyrillic database (ISO 8859-5): the
    // letters read the same where the set has them, and without their accents where not.
    CopyFixture f;
    // Picks this database's character set; the other list keeps the 1 that NewDoc gives it.
    f.here->nCharTableOverride = 5;
    std::strcpy(f.other->astSatellite[0].acSatName, "Hot Bird \xC4");
    std::strcpy(f.other->astTVProgram[2].acName, "T\xE9l\xE9 Z\xFCrich");
    // The length is set by hand because the name was replaced after AddProgram. The copy keeps 11,
    // one byte per letter on both sides.
    f.other->astTVProgram[2].ucNameLen = 11;
    testdb::ExpectUndoRedoExact(*f.here, [&] {
        // Copying Bird One brings Hot Bird along, so the satellite name is converted although no
        // satellite was chosen.
        CopyFromDatabase(*f.here, *f.other, {.programs = {{TableKind::TV, 2}}});
    });
    EXPECT_STREQ(f.here->astSatellite[1].acSatName, "Hot Bird A");
    EXPECT_STREQ(lastTV(*f.here).acName, "Tele Zurich");
    EXPECT_EQ(lastTV(*f.here).ucNameLen, 11);
}

TEST(CopyFromDatabase, AProgramBringsItsTransponderAndSatelliteWhenThisDatabaseLacksThem) {
    CopyFixture f;
    CopyResult result;
    testdb::ExpectUndoRedoExact(*f.here, [&] {
        result = CopyFromDatabase(*f.here, *f.other, {.programs = {{TableKind::TV, 2}}});
    });
    EXPECT_EQ(f.here->History().UndoText(), kStepCopyToThisDatabase);
    // Hot Bird, transponder 11034 and Bird One are added; programs[0] counts TV and programs[1]
    // radio.
    EXPECT_EQ((std::vector<int>{result.satellites, result.transponders, result.programs[0], result.programs[1]}),
              (std::vector<int>{1, 1, 1, 0}));
    ASSERT_EQ(f.here->stSdxHeader.sSatNumber, 2);
    EXPECT_STREQ(f.here->astSatellite[1].acSatName, "Hot Bird");
    ASSERT_EQ(f.here->stSdxHeader.sTPNumber, 3);
    const TRANSPONDER_STRUCT& tp = f.here->astTransponder[2];
    EXPECT_EQ(tp.usFreq, 11034);
    EXPECT_EQ(uiTPId(tp), 1u);        // the lowest free id
    EXPECT_EQ(uiSatIndex(tp), 1u);    // the new satellite's position
    EXPECT_EQ(uiPolar(tp), 1u);
    EXPECT_STREQ(lastTV(*f.here).acName, "Bird One");
    // Bird One's transponder id is remapped from 41 to the new transponder's id.
    EXPECT_EQ(lastTV(*f.here).usTPId, 1);
    EXPECT_EQ(uiFavMask(lastTV(*f.here)), 0u);   // favourite groups not asked for
    EXPECT_EQ(f.here->astFavList[1].sTVFav, 0);
}

TEST(CopyFromDatabase, WhatThisDatabaseHasIsNeitherCopiedNorChanged) {
    CopyFixture f;
    const PROGRAM_STRUCT before = f.here->astTVProgram[0];
    // Here One is here; Astra New is on a transponder that is here under another id.
    const CopyResult result = CopyFromDatabase(*f.here, *f.other, {.programs = {{TableKind::TV, 0}, {TableKind::TV, 1}}});
    EXPECT_EQ(result.programs[TableIndex(kTV)], 1);
    EXPECT_EQ(result.programsHere[TableIndex(kTV)], 1);
    EXPECT_EQ(result.transponders + result.satellites, 0);
    ASSERT_EQ(f.here->stSdxHeader.sTVNumber, 2);
    // Byte for byte the same: the other list's FAV3 bit on Here One is not merged.
    EXPECT_EQ(std::memcmp(&f.here->astTVProgram[0], &before, sizeof before), 0);
    EXPECT_STREQ(lastTV(*f.here).acName, "Astra New");
    // Transponder 40 there pairs with id 0 here, so Astra New needs no new transponder.
    EXPECT_EQ(lastTV(*f.here).usTPId, 0);

    // Again: everything chosen is here now, and nothing becomes a step.
    f.here->History().Reset(true);
    const CopyResult again = CopyFromDatabase(*f.here, *f.other, {.programs = {{TableKind::TV, 0}, {TableKind::TV, 1}}});
    EXPECT_FALSE(again.AddedAnything());
    EXPECT_EQ(again.programsHere[TableIndex(kTV)], 2);
    EXPECT_FALSE(f.here->History().CanUndo());
}

TEST(CopyFromDatabase, ASatelliteBringsItsTranspondersAndTheirProgramsInTheOtherTablesOrder) {
    CopyFixture f;
    // A satellite that is here already still brings its transponders and their programs, walked in
    // the other list's table order.
    const CopyResult result = CopyFromDatabase(*f.here, *f.other, {.satellites = {1}});
    EXPECT_EQ(result.satellitesHere, 1);
    EXPECT_EQ(result.transpondersHere, 1);
    EXPECT_EQ(result.programsHere[TableIndex(kTV)], 1);
    ASSERT_EQ(f.here->stSdxHeader.sSatNumber, 1);
    ASSERT_EQ(f.here->stSdxHeader.sTPNumber, 3);
    // Only 11900 is new on Astra. It is placed on here's satellite 0, Astra's partner, and takes
    // free id 1.
    EXPECT_EQ(f.here->astTransponder[2].usFreq, 11900);
    EXPECT_EQ(uiSatIndex(f.here->astTransponder[2]), 0u);
    EXPECT_EQ(uiTPId(f.here->astTransponder[2]), 1u);
    ASSERT_EQ(f.here->stSdxHeader.sTVNumber, 3);
    // Astra New comes before Astra 11900, as in the other TV table; Here One is here already and
    // not repeated.
    EXPECT_STREQ(f.here->astTVProgram[1].acName, "Astra New");
    EXPECT_EQ(f.here->astTVProgram[1].usTPId, 0);
    EXPECT_STREQ(f.here->astTVProgram[2].acName, "Astra 11900");
    EXPECT_EQ(f.here->astTVProgram[2].usTPId, 1);
}

TEST(CopyFromDatabase, EverythingWithFavouritesFollowsTheOtherListsOrderAndLeavesOutWhatCannotBePlaced) {
    CopyFixture f;
    CopyResult result;
    // The true asks for favourite groups too, as favourites = true does in the limit test.
    testdb::ExpectUndoRedoExact(*f.here, [&] { result = CopyFromDatabase(*f.here, *f.other, ChooseEverything(*f.other, true)); });
    EXPECT_EQ((std::vector<int>{result.satellites, result.transponders, result.programs[0], result.programs[1]}),
              (std::vector<int>{1, 3, 3, 1}));
    // Transponder 4 sits on satellite position 9 and Orphan on transponder id 99, and the other
    // list has neither. Both are counted as unplaced, not copied.
    EXPECT_EQ(result.transpondersUnplaced, 1);
    EXPECT_EQ(result.programsUnplaced[TableIndex(kTV)], 1);

    // Transponders 1, 2 and 3 of the other list, with ids 1, 3 and 4; the terrestrial one keeps 254.
    const CTavrinoDoc& here = *f.here;
    // New ids are the lowest free, taken in table order: here holds 0 and 2, so the new ones get
    // 1, then 3, then 4.
    EXPECT_EQ((std::vector<uint32_t>{uiTPId(here.astTransponder[2]), uiTPId(here.astTransponder[3]),
                                     uiTPId(here.astTransponder[4])}),
              (std::vector<uint32_t>{1, 3, 4}));
    EXPECT_EQ(uiSatIndex(here.astTransponder[4]), kSatIndexTerrestrial);
    // Only Hot Bird is new, because Astra pairs with Astra 1.
    EXPECT_EQ(here.stSdxHeader.sSatNumber, 2);

    // Astra New (key 0:101), Bird One (1:200): FAV2 as the friend ordered it, FAV4, and the
    // radio side of FAV2. FAV1 as it was: Here One keeps its own groups.
    EXPECT_EQ(tvEntries(here, 1), (std::vector<uint32_t>{1u << 16 | 200, 0u << 16 | 101}));
    EXPECT_EQ(tvEntries(here, 3), (std::vector<uint32_t>{101}));
    EXPECT_EQ(here.astFavList[1].sRadioFav, 1);
    // The one radio member sits in the last slot, under the terrestrial transponder's new id 4.
    EXPECT_EQ(here.astFavList[1].auiEntry[kFavListCapacity - 1], 4u << 16 | 7);
    EXPECT_EQ(tvEntries(here, 0), (std::vector<uint32_t>{100}));
    EXPECT_EQ(uiFavMask(here.astTVProgram[0]), 1u << 0);
    // Four members are copied: two TV in FAV2, one in FAV4 and one radio in FAV2. Orphan's FAV2
    // bit brings nothing.
    EXPECT_EQ(result.favouriteEntries, 4);

    // Now the other list has nothing this one lacks but what could not be placed; this one
    // keeps its own 12000 V, and Here One its own groups.
    const DatabaseComparison c = CompareDatabases(here, *f.other);
    EXPECT_EQ(c.satellites.onlyHere + c.satellites.onlyThere, 0);
    // onlyHere is here's own 12000 V, and onlyThere is the unplaced transponder 4.
    EXPECT_EQ(c.transponders.onlyHere, 1);
    EXPECT_EQ(c.transponders.onlyThere, 1);
    EXPECT_EQ(c.Programs(kTV).onlyThere, 1);
    // Here One differs only in favourites: it stays in FAV1 here while it is in FAV3 there.
    EXPECT_EQ(c.Programs(kTV).different, 1);
    EXPECT_EQ(c.Programs(kTV).differences[0], kFieldFavourites);
}

TEST(CopyFromDatabase, ACopyBeyondALimitSaysWhichAndChangesNothing) {
    auto full = testdb::NewDoc();
    testdb::FillFullCapacity(*full);   // 200 satellites (the first at 0.0E), 8000 transponders, 20,000 programs
    auto small = testdb::NewDoc();
    testdb::AddSatellite(*small, "Small", 192);
    small->astFavList[3].sTVFav = 250;   // FAV4 full: 400 entries
    small->astFavList[3].sRadioFav = 150;

    auto other = testdb::NewDoc();
    // 1234 is no multiple of 9, the step between full's satellite angles.
    testdb::AddSatellite(*other, "New", 1234);                     // 0: no satellite of `full`
    testdb::AddSatellite(*other, "Zero", 0);                       // 1: full's first
    testdb::AddTransponder(*other, 0, 0, 11000, 27500);            // 0: on New
    // 11000 is far from the 10700 of every transponder full has on Zero, so this one is new there.
    testdb::AddTransponder(*other, 1, 1, 11000, 27500);            // 1: new on Zero
    testdb::AddTransponder(*other, 1, 2, 10700, 22000);            // 2: full's first transponder
    testdb::AddProgram(*other, kTV, 2, 60000, "New", 1u << 3);     // 0: new on it

    struct Case {
        const char* what;
        CTavrinoDoc* here;
        CopyChoice choice;
        CopyLimit limit;
        // group is the refused favourite group's index, or -1 when a table is short; needed and
        // room count records. Small has room for the program's satellite and transponder, so only
        // FAV4's full slots can refuse it.
        int group, needed, room;
        const char* message;
    } cases[] = {
        {"satellites", full.get(), {.satellites = {0}}, CopyLimit::Satellites, -1, 1, 0, "Satellites are full,can't append the satellite"},
        {"transponders", full.get(), {.transponders = {1}}, CopyLimit::Transponders, -1, 1, 0, "Transponder are full"},
        {"programs", full.get(), {.programs = {{TableKind::TV, 0}}}, CopyLimit::Programs, -1, 1, 0,
         "Channels are full,can't append"},
        {"favourite group", small.get(), {.programs = {{TableKind::TV, 0}}, .favourites = true},
         CopyLimit::FavouriteGroup, 3, 1, 0, "Favor are full, can not store more favor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refusal must leave the tables and header equal to this and add no history step, so the
        // check comes before any change.
        const testdb::Snapshot before(*c.here);
        const CopyResult result = CopyFromDatabase(*c.here, *other, c.choice);
        EXPECT_EQ(result.refused, c.limit);
        EXPECT_EQ((std::vector<int>{result.group, result.needed, result.room}),
                  (std::vector<int>{c.group, c.needed, c.room}));
        EXPECT_EQ(CopyRefusalMessage(result), c.message);
        EXPECT_FALSE(result.AddedAnything());
        EXPECT_TRUE(testdb::Snapshot(*c.here) == before);
        EXPECT_FALSE(c.here->History().CanUndo());
    }
    // Without its favourite groups the program fits.
    EXPECT_EQ(CopyFromDatabase(*small, *other, {.programs = {{TableKind::TV, 0}}}).programs[TableIndex(kTV)], 1);
}

TEST(CopyFromDatabase, EverythingIntoAnEmptyDatabaseGivesTheSameRecordsAndIntoItselfNothing) {
    auto other = testdb::NewDoc();
    testdb::FillFullCapacity(*other);
    auto here = testdb::NewDoc();
    // Every record and favourite group is copied into an empty database as one step.
    testdb::ExpectUndoRedoExact(*here, [&] { CopyFromDatabase(*here, *other, ChooseEverything(*other, true)); });

    const DatabaseComparison c = CompareDatabases(*here, *other);
    for (const TableMatch* m : {&c.satellites, &c.transponders, &c.Programs(kTV), &c.Programs(kRadio)})
        EXPECT_EQ(m->onlyHere + m->onlyThere + m->different, 0);
    // Every favourite list holds the same programs in the same order, under their new keys.
    for (const TableKind kind : kTableKinds) {
        const PROGRAM_STRUCT* table = IsRadio(kind) ? here->astRadioProgram : here->astTVProgram;
        const PROGRAM_STRUCT* otherTable = IsRadio(kind) ? other->astRadioProgram : other->astTVProgram;
        // Built from the program pairing: the key of each program here maps to the key of its
        // partner there.
        std::unordered_map<uint32_t, uint32_t> otherKeyOf;   // key here -> key there
        const TableMatch& programs = c.programs[TableIndex(kind)];
        for (size_t p = 0; p < programs.hereToThere.size(); ++p)
            otherKeyOf[programKey(table[p])] = programKey(otherTable[programs.hereToThere[p]]);
        for (int g = 0; g < kFavGroupCount; ++g) {
            const FAV_LIST_STRUCT& list = here->astFavList[g];
            const FAV_LIST_STRUCT& otherList = other->astFavList[g];
            ASSERT_EQ(list.sTVFav, otherList.sTVFav);
            ASSERT_EQ(list.sRadioFav, otherList.sRadioFav);
            const int count = IsRadio(kind) ? list.sRadioFav : list.sTVFav;
            for (int i = 0; i < count; ++i) {
                // Radio members are read from the end of auiEntry and TV ones from the front.
                const int at = IsRadio(kind) ? kFavListCapacity - 1 - i : i;
                ASSERT_EQ(otherKeyOf[list.auiEntry[at]], otherList.auiEntry[at]) << "group " << g << " entry " << i;
            }
        }
    }

    // Into itself every record pairs with itself, so nothing is added and no step is made.
    const CopyResult itself = CopyFromDatabase(*other, *other, ChooseEverything(*other, true));
    EXPECT_FALSE(itself.AddedAnything());
    // programsHere covers every TV and radio record of the full database.
    EXPECT_EQ(itself.programsHere[TableIndex(kTV)] + itself.programsHere[TableIndex(kRadio)], kMaxPrograms);
    EXPECT_FALSE(other->History().CanUndo());
}

}  // namespace
