// Which programs each listing of the channel list shows and in which order, the satellite of
// a program, the column titles and the cell texts.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/listing/channel_listing.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;
using Rows = std::vector<int>;

// Three satellites and transponders that exercise the first-match rule:
//   id 10: satellite 0 (a later transponder with id 10 on satellite 1 does not count)
//   id 20: satellite 1;  id 30: terrestrial (254);  id 40: cable (253)
//   id 50: first on index 230 (no satellite, the search goes on), then on satellite 2
//   id 60: no transponder at all
std::unique_ptr<CTavrinoDoc> SatelliteDatabase() {
    // The order of the AddTransponder calls matters, because GetProgramSatellite takes the first
    // transponder in the table with a program's id.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Zero", 192);
    testdb::AddSatellite(*doc, "One", 130);
    testdb::AddSatellite(*doc, "Two", 282);
    // This id 10 transponder on satellite 0 comes before the second id 10 transponder on satellite
    // 1, added last, so satellite 0 wins.
    testdb::AddTransponder(*doc, 0, 10, 11000, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11100, 27500);
    // Terrestrial and cable transponders do not name a satellite by their own index; they map
    // through ucTerrSatPos and ucCableSatPos, set below.
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 30, 474, 6900);
    testdb::AddTransponder(*doc, kSatIndexCable, 40, 346, 6900);
    // Index 230 is no satellite, so the search for id 50 goes on to the next transponder with that
    // id, on satellite 2.
    testdb::AddTransponder(*doc, 230, 50, 11200, 27500);
    testdb::AddTransponder(*doc, 2, 50, 11300, 27500);
    testdb::AddTransponder(*doc, 1, 10, 11400, 27500);
    // Terrestrial maps to satellite 2 and cable to satellite 1, so program 2 (id 30) gives 2 and
    // program 3 (id 40) gives 1.
    doc->ucTerrSatPos = 2;
    doc->ucCableSatPos = 1;
    // Seven TV programs: id 10 appears twice, as rows 0 and 6, and id 60 has no transponder.
    const uint16_t tvTransponders[] = {10, 20, 30, 40, 50, 60, 10};
    // Service ids count up from 100 over both tables, so every program differs; the radio programs
    // get 107 to 109.
    uint16_t sid = 100;
    for (uint16_t tp : tvTransponders) testdb::AddProgram(*doc, kTV, tp, sid++, "TV");
    const uint16_t radioTransponders[] = {20, 10, 60};
    for (uint16_t tp : radioTransponders) testdb::AddProgram(*doc, kRadio, tp, sid++, "Radio");
    return doc;
}

TEST(GetProgramSatellite, FirstTransponderWithTheIdDecides) {
    auto doc = SatelliteDatabase();
    // Traced: 10 gives 0, 20 gives 1, 30 (terrestrial) gives 2, 40 (cable) gives 1, 50 skips index
    // 230 and gives 2, 60 gives -1, and 10 again gives 0.
    const int expectedTV[] = {0, 1, 2, 1, 2, -1, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(GetProgramSatellite(*doc, kTV, i), expectedTV[i]) << "TV program " << i;
    const int expectedRadio[] = {1, 0, -1};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetProgramSatellite(*doc, kRadio, i), expectedRadio[i]) << "radio program " << i;
    // Row 7 is one past the seven TV programs, so it gives -1; so does -1.
    EXPECT_EQ(GetProgramSatellite(*doc, kTV, 7), -1) << "beyond the table";
    EXPECT_EQ(GetProgramSatellite(*doc, kTV, -1), -1);
}

TEST(GetProgramSatellite, TerrestrialAndCableBeforeTheirPositionsAreSet) {
    auto doc = SatelliteDatabase();
    doc->ucTerrSatPos = 255;   // as a new document has them
    doc->ucCableSatPos = 255;
    // With the positions at 255, the terrestrial and cable programs give 255 itself, not -1.
    EXPECT_EQ(GetProgramSatellite(*doc, kTV, 2), 255);
    EXPECT_EQ(GetProgramSatellite(*doc, kTV, 3), 255);
    // With the cable position at 255, satellite 1 no longer picks up program 3, and only program 1
    // on id 20 is left.
    EXPECT_TRUE(ListSatelliteChannels(*doc, kTV, 1).size() == 1u);   // only the program on id 20
}

// kind chooses which listing function runs; argument is a satellite index for kind 1 and a
// transponder id for kind 2.
struct ListingCase {
    const char* what;
    TableKind table;
    int kind;   // 0 all, 1 satellite, 2 transponder
    int argument;
    Rows rows;
};

TEST(Listings, SatelliteDatabaseTable) {
    auto doc = SatelliteDatabase();
    const ListingCase cases[] = {
        {"all TV in table order", kTV, 0, 0, {0, 1, 2, 3, 4, 5, 6}},
        {"all radio", kRadio, 0, 0, {0, 1, 2}},
        {"satellite 0: id 10 only through its first transponder", kTV, 1, 0, {0, 6}},
        {"satellite 1 with the cable transponder", kTV, 1, 1, {1, 3}},
        {"satellite 2 with terrestrial and the continued search", kTV, 1, 2, {2, 4}},
        {"a satellite without programs", kTV, 1, 3, {}},
        {"satellite -1 lists nothing, not the orphans", kTV, 1, -1, {}},
        {"radio of satellite 0", kRadio, 1, 0, {1}},
        {"transponder 10", kTV, 2, 10, {0, 6}},
        {"transponder without a record", kTV, 2, 60, {5}},
        {"transponder nobody uses", kTV, 2, 99, {}},
        {"radio of transponder 20", kRadio, 2, 20, {0}},
    };
    // Each case is checked against the listing function that its kind selects.
    for (const ListingCase& c : cases) {
        Rows rows;
        switch (c.kind) {
            case 0: rows = ListAllChannels(*doc, c.table); break;
            case 1: rows = ListSatelliteChannels(*doc, c.table, c.argument); break;
            default: rows = ListTransponderChannels(*doc, c.table, c.argument); break;
        }
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

TEST(Listings, NothingWhileNoDatabaseIsLoaded) {
    auto doc = SatelliteDatabase();
    // Once bDataLoaded is cleared, every listing is empty even though the tables still hold their
    // programs.
    doc->bDataLoaded = 0;
    EXPECT_TRUE(ListAllChannels(*doc, kTV).empty());
    EXPECT_TRUE(ListSatelliteChannels(*doc, kTV, 0).empty());
    EXPECT_TRUE(ListTransponderChannels(*doc, kTV, 10).empty());
    EXPECT_TRUE(ListFavoriteChannels(*doc, kRadio, 0).empty());
}

TEST(Listings, EmptyTable) {
    // A new document holds no programs, so both tables list nothing.
    auto doc = testdb::NewDoc();
    EXPECT_TRUE(ListAllChannels(*doc, kTV).empty());
    EXPECT_TRUE(ListAllChannels(*doc, kRadio).empty());
}

// The satellite listing maps ids once; its outcome must equal asking GetProgramSatellite for
// every program, whatever the transponder table holds.
TEST(Listings, SatelliteListingEqualsTheFirstMatchRule) {
    auto doc = testdb::NewDoc();
    // A fixed seed makes the random tables the same on every run.
    std::mt19937 random(7);
    // The satellite indexes cover real satellites, the range from 199 up, index 230, and the
    // terrestrial, cable and 255 values.
    const uint32_t satIndexes[] = {0, 1, 2, 3, 199, 200, 230, 253, 254, 255};
    // 400 transponders with ids below 120 repeat many ids, so the first-match rule decides often;
    // programs take ids below 130, so some have no transponder.
    for (int t = 0; t < 400; ++t)
        testdb::AddTransponder(*doc, satIndexes[random() % 10], random() % 120, 11000, 27500);
    doc->ucTerrSatPos = 3;
    doc->ucCableSatPos = 0;
    // The table is filled up to kProgramCapacity, which also checks that ListAllChannels has no
    // row limit.
    for (int i = 0; i < kProgramCapacity; ++i) testdb::AddProgram(*doc, kTV, uint16_t(random() % 130), uint16_t(i), "P");
    std::vector<int> satelliteOf(kProgramCapacity);
    // The expected rows come from asking GetProgramSatellite about each program one at a time; the
    // listing must match that result.
    for (int i = 0; i < kProgramCapacity; ++i) satelliteOf[size_t(i)] = GetProgramSatellite(*doc, kTV, i);
    for (int satellite : {0, 1, 2, 3, 199, 255}) {
        Rows expected;
        for (int i = 0; i < kProgramCapacity; ++i)
            if (satelliteOf[size_t(i)] == satellite) expected.push_back(i);
        EXPECT_EQ(ListSatelliteChannels(*doc, kTV, satellite), expected) << "satellite " << satellite;
    }
    // Every one of the 20,000 programs is listed: no row limit.
    EXPECT_EQ(ListAllChannels(*doc, kTV).size(), size_t(kProgramCapacity));
}

// Group 2 of a small database:
//   TV 0: key (10, 1), in the group      TV 3: key (10, 1) again, in the group
//   TV 1: key (10, 2), in the group      TV 4: key (10, 4), in the group, but no entry
//   TV 2: key (10, 3), not in the group
//   TV entries: (10, 2), (10, 1), (10, 3), (10, 2), (10, 99)
std::unique_ptr<CTavrinoDoc> FavouriteDatabase() {
    auto doc = testdb::NewDoc();
    // Bit 2 marks a program as a member of group index 2, the one whose entries are filled below.
    const uint32_t bit = 1u << 2;
    testdb::AddProgram(*doc, kTV, 10, 1, "P0", bit);
    testdb::AddProgram(*doc, kTV, 10, 2, "P1", bit);
    testdb::AddProgram(*doc, kTV, 10, 3, "P2", 1u << 3);
    // P3 has the same key as P0 and is also a member of group 0, which has no entries; the TV
    // listing of group 0 still shows nothing.
    testdb::AddProgram(*doc, kTV, 10, 1, "P3", bit | 1u);
    testdb::AddProgram(*doc, kTV, 10, 4, "P4", bit);
    FAV_LIST_STRUCT& list = doc->astFavList[2];
    // Each entry key holds the transponder id in the upper 16 bits and the service id in the lower
    // 16.
    const uint32_t keys[] = {10u << 16 | 2, 10u << 16 | 1, 10u << 16 | 3, 10u << 16 | 2, 10u << 16 | 99};
    for (int e = 0; e < 5; ++e) list.auiEntry[e] = keys[e];
    // sTVFav counts the TV entries from the start of auiEntry.
    list.sTVFav = 5;

    testdb::AddProgram(*doc, kRadio, 20, 1, "R0", bit);
    testdb::AddProgram(*doc, kRadio, 20, 2, "R1");
    testdb::AddProgram(*doc, kRadio, 20, 3, "R2", bit);
    // Radio entries in another order than the table, and a stale one; R0 has no entry.
    list.auiEntry[kFavListCapacity - 1] = 20u << 16 | 3;
    list.auiEntry[kFavListCapacity - 2] = 20u << 16 | 2;
    list.sRadioFav = 2;
    return doc;
}

TEST(Listings, FavouriteTable) {
    auto doc = FavouriteDatabase();
    const struct {
        const char* what;
        TableKind kind;
        int group;
        Rows rows;
    } cases[] = {
        {"TV: entry order, shared keys list both, repeated keys twice, stale entries nothing", kTV, 2, {1, 0, 3, 1}},
        {"radio: entry order, then the members without an entry in table order", kRadio, 2, {2, 0}},
        {"TV group without entries lists nothing, even with members", kTV, 0, {}},
        {"radio group 0", kRadio, 0, {}},
        {"group 25", kTV, 25, {}},
        {"group out of range", kTV, 26, {}},
        {"negative group", kTV, -1, {}},
    };
    // Traced for TV: (10,2) gives row 1; (10,1) gives both 0 and 3; (10,3) gives nothing, since P2
    // is not a member; (10,2) gives 1 again; (10,99) matches no program; and P4, which has no
    // entry, is not added.
    for (const auto& c : cases) EXPECT_EQ(ListFavoriteChannels(*doc, c.kind, c.group), c.rows) << c.what;
    // The listing itself changes nothing; the view validates the group afterwards.
    EXPECT_EQ(doc->astFavList[2].sTVFav, 5);
    EXPECT_EQ(doc->astFavList[2].sRadioFav, 2);
}

TEST(Columns, TitlesWithAndWithoutADatabase) {
    auto doc = testdb::NewDoc();
    std::memset(doc->stBoxInfo.aucFavReName[0], 0, kFavNameLength);
    std::strcpy(doc->stBoxInfo.aucFavReName[0], "News");
    // The 16 letters fill the name with no NUL after them; the title must still come out as
    // exactly these letters.
    std::memcpy(doc->stBoxInfo.aucFavReName[25], "ABCDEFGHIJKLMNOP", kFavNameLength);   // no terminator

    std::vector<std::string> titles = ChannelColumnTitles(*doc);
    ASSERT_EQ(titles.size(), size_t(kChannelColumnCount));
    const char* fixed[] = {"Index", "Name", "FTA/CAS", "Lock", "Video PID", "Audio PID", "SID", "PCR PID", "TXT PID"};
    // Columns 0 to 8 have fixed titles; columns 9 to 34 are the 26 favourite groups.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(titles[size_t(c)], fixed[c]);
    EXPECT_EQ(titles[9], "News");
    // Column 10 shows whatever group name 1 holds.
    EXPECT_EQ(titles[10], doc->stBoxInfo.aucFavReName[1]);
    EXPECT_EQ(titles[34], "ABCDEFGHIJKLMNOP");

    // Without a loaded database, the group titles fall back to FAV1 to FAV26.
    doc->bDataLoaded = 0;
    titles = ChannelColumnTitles(*doc);
    EXPECT_EQ(titles[1], "Name");
    EXPECT_EQ(titles[9], "FAV1");
    EXPECT_EQ(titles[34], "FAV26");
}

TEST(Columns, DefaultWidths) {
    int widths[kChannelColumnCount] = {};
    GetDefaultColumnWidths(widths);
    const int fixed[] = {45, 100, 55, 50, 70, 70, 60, 60, 60};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(widths[c], fixed[c]) << c;
    // Every group column defaults to 80.
    for (int c = 9; c < kChannelColumnCount; ++c) EXPECT_EQ(widths[c], 80) << c;
}

TEST(Cells, Texts) {
    PROGRAM_STRUCT p{};
    std::strcpy(p.acName, "Das Erste");
    // 8191 is printed as a plain number, not as a blank.
    p.sVideoPid = 8191;
    // sPcrPid is signed, so -1 prints as "-1".
    p.sPcrPid = -1;
    p.sTxtPid = 104;
    p.usServiceId = 65535;
    p.ucAudioNumber = 3;
    p.ucCurAudio = 2;
    p.auiAudio[0] = 0x100;
    // The low 13 bits hold 0x1FF2, which is 8178; the language and mode bits above them must not
    // change the shown PID.
    p.auiAudio[2] = (5u << 18) | (2u << 14) | (1u << 13) | 0x1FF2;   // language and mode bits around the PID
    // Groups 1 and 26 are set, so columns 9 and 34 show "Yes".
    set_uiFavMask(p, 1u | 1u << 25);

    PROGRAM_STRUCT scrambled = p;
    set_uiCAS(scrambled, 0x0B00);
    set_bLock(scrambled, 1);
    PROGRAM_STRUCT noAudio{};
    // The entries keep their PIDs, but a count of 0 hides them all.
    PROGRAM_STRUCT audioGone = p;   // its entries still hold PIDs
    audioGone.ucAudioNumber = 0;
    PROGRAM_STRUCT badAudioIndex = p;
    // An index of 40 is past the audio table, so no PID is shown.
    badAudioIndex.ucCurAudio = 40;

    const struct {
        const char* what;
        const PROGRAM_STRUCT& program;
        int column;
        const char* text;
    } cases[] = {
        {"name", p, 1, "Das Erste"},
        {"free to air", p, 2, "FTA"},
        {"scrambled", scrambled, 2, "CAS"},
        {"unlocked", p, 3, "Unlock"},
        {"locked", scrambled, 3, "Lock"},
        {"video PID 8191", p, 4, "8191"},
        {"audio PID of ucCurAudio, PID bits only", p, 5, "8178"},
        {"no audio entries: no audio PID", noAudio, 5, ""},
        {"no audio entries, a PID left in the one ucCurAudio names", audioGone, 5, ""},
        {"audio index beyond the table", badAudioIndex, 5, ""},
        {"service id unsigned", p, 6, "65535"},
        {"PCR PID signed", p, 7, "-1"},
        {"TXT PID", p, 8, "104"},
        {"FAV1 set", p, 9, "Yes"},
        {"FAV2 clear", p, 10, " "},
        {"FAV26 set", p, 34, "Yes"},
        {"no audio: video 0", noAudio, 4, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatCell(c.column, c.program), c.text) << c.what;
}

TEST(Cells, ColumnsOutsideOneToThirtyFourLeaveTheTextAlone) {
    PROGRAM_STRUCT p{};
    // The 28 digits fill acName with no NUL; FormatCell must stop at the end of the field.
    std::memcpy(p.acName, "0123456789012345678901234567", sizeof p.acName);   // fills the field
    // Columns outside 1 to 34 return false and leave the caller's text as it was.
    for (int column : {0, 35, -1, 100}) {
        std::string text = "kept";
        EXPECT_FALSE(FormatCell(column, p, text)) << column;
        EXPECT_EQ(text, "kept") << column;
    }
    std::string name;
    EXPECT_TRUE(FormatCell(1, p, name));
    EXPECT_EQ(name, "0123456789012345678901234567");
}

}  // namespace
