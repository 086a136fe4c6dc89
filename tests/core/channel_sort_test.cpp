// The four sorts: the name key and its stable order either way, what a name sort reorders in
// each listing, the whole-table grouping sorts with the programs they cannot place, and Undo
// and Redo of each byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "channel_test_data.h"
#include "core/edits/channel_sort.h"
#include "core/listing/channel_listing.h"
#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// The "," separator keeps names that end in a blank, such as "Same ", visible in the expected
// strings.
std::string TableNames(const CTavrinoDoc& doc, TableKind kind) { return testdb::TableNames(doc, kind, ","); }
std::string ListedNames(const CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing) {
    return testdb::ListedNames(doc, kind, listing, ",");
}

// A TV table of the given names, all on one transponder of satellite 0.
std::unique_ptr<CTavrinoDoc> NamedPrograms(const std::vector<const char*>& names) {
    // Every program is on transponder 10 of satellite 0, so only the names decide the order.
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    uint16_t sid = 1;
    for (const char* name : names) testdb::AddProgram(*doc, kTV, 10, sid++, name);
    // The history is reset once the table is built, so the undo and redo checks start from this
    // table.
    doc->History().Reset(true);
    return doc;
}

TEST(NameSort, KeyAndStableOrderEitherWay) {
    const struct {
        const char* what;
        std::vector<const char*> names;
        std::string aToZ, zToA;
    } cases[] = {
        {"upper-cased key", {"ABD", "abc"}, "abc,ABD", "ABD,abc"},
        {"Z to A", {"ard", "Zdf"}, "ard,Zdf", "Zdf,ard"},
        {"equal names keep their order", {"B", "Same", "A", "Same "}, "A,B,Same,Same ", "Same ,Same,B,A"},
        {"equal keys keep their order", {"B", "same", "A", "SAME"}, "A,B,same,SAME", "same,SAME,B,A"},
        {"names differing in case only are equal", {"news", "NEWS", "News"}, "news,NEWS,News", "news,NEWS,News"},
        {"a prefix first", {"ABC", "AB", "A"}, "A,AB,ABC", "ABC,AB,A"},
        {"bytes from 128 after letters and digits", {"\xC4rzte", "Zoo", "9Live"}, "9Live,Zoo,\xC4rzte",
         "\xC4rzte,Zoo,9Live"},
        {"a bracket sorts after upper case, before lower case is upper-cased", {"[x]", "b", "Z"}, "b,Z,[x]",
         "[x],Z,b"},
    };
    // Traced for the bracket case: 'b' becomes 'B', before 'Z' (0x5A), and '[' is 0x5B, after
    // both; likewise 0xC4 sorts after every ASCII letter and digit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [sort, expected] : {std::pair{ChannelSort::NameAToZ, c.aToZ}, std::pair{ChannelSort::NameZToA, c.zToA}}) {
            // Each direction starts from a fresh table, so the Z-to-A case never sorts an order
            // that A to Z already changed.
            auto doc = NamedPrograms(c.names);
            testdb::ExpectUndoRedoExact(*doc, [&] { SortChannels(*doc, kTV, {ListKind::All, -1}, sort); });
            EXPECT_EQ(TableNames(*doc, kTV), expected);
        }
    }
}

// Thousands of names that share long beginnings, differ in case, repeat, hold bytes from 128
// up and keep bytes after their end: the order is the plain stable sort of the names compared
// byte by byte with ASCII letters upper-cased, in both directions.
TEST(NameSort, ALargeTableSortsAsTheKeyComparesEitherWay) {
    std::mt19937 random(7);
    // The pieces give shared beginnings, case variants, trailing blanks, bytes from 128 up, and
    // '[', which lies between the upper-case and lower-case letters.
    const std::string pieces[] = {"Sky ", "SKY ", "sky", "Sport", "sport ", "\xC4", "\xE4", "1", "HD", " ", "z", "["};
    auto doc = testdb::NewDoc();
    testdb::AddTransponder(*doc, 0, 10, 11836, 27500);
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        // At most seven pieces, and then a cut to 27 bytes, so a NUL still fits in the 28-byte
        // field.
        for (int n = int(random() % 7); n >= 0 && name.size() < 27; --n) name += pieces[random() % std::size(pieces)];
        name.resize(std::min<size_t>(name.size(), 27));
        PROGRAM_STRUCT& p = testdb::AddProgram(*doc, kTV, 10, uint16_t(i), name.c_str());
        // What the field holds after the name's end does not count.
        for (size_t b = name.size() + 1; b < sizeof p.acName; ++b) p.acName[b] = char(random());
    }
    // The reference key takes the bytes up to the first NUL, upper-cases only 'a' to 'z', and
    // compares them as unsigned bytes, so bytes from 128 sort after ASCII.
    const auto key = [&](int program) {
        std::string k(doc->astTVProgram[program].acName, strnlen(doc->astTVProgram[program].acName, 28));
        for (char& c : k)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return std::vector<unsigned char>(k.begin(), k.end());
    };
    std::vector<int> rows(3000);
    std::iota(rows.begin(), rows.end(), 0);
    for (const bool descending : {false, true}) {
        SCOPED_TRACE(descending ? "Z to A" : "A to Z");
        std::vector<int> expected = rows;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return descending ? key(b) < key(a) : key(a) < key(b); });
        EXPECT_EQ(NameSortOrder(*doc, kTV, rows, descending), expected);
    }
}

// Satellites 0 and 1; transponders 10 and 30 on satellite 0, 20 on satellite 1, 40 terrestrial
// (254), 50 on index 230; no transponder with id 60.
std::unique_ptr<CTavrinoDoc> GroupingDatabase(const std::vector<std::pair<const char*, uint16_t>>& programs) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hotbird", 130);
    testdb::AddTransponder(*doc, 0, 30, 11000, 27500);
    testdb::AddTransponder(*doc, 1, 20, 11100, 27500);
    testdb::AddTransponder(*doc, 0, 10, 11200, 27500);
    testdb::AddTransponder(*doc, kSatIndexTerrestrial, 40, 474, 6900);
    testdb::AddTransponder(*doc, 230, 50, 11300, 27500);
    // The first transponder with id 50 is on index 230, so g50 has no satellite.
    testdb::AddTransponder(*doc, 1, 50, 11400, 27500);   // not the first with id 50
    // ucTerrSatPos is set, yet the satellite sort still puts e40 (index 254) among the unplaced.
    // That sort goes by the transponder's own index, and 200 and up count as none.
    doc->ucTerrSatPos = 1;
    uint16_t sid = 1;
    for (const auto& [name, tp] : programs) testdb::AddProgram(*doc, kTV, tp, sid++, name);
    // The radio programs must stay as they are while the TV table is sorted.
    testdb::AddProgram(*doc, kRadio, 20, 99, "r20");
    testdb::AddProgram(*doc, kRadio, 10, 98, "r10");
    doc->History().Reset(true);
    return doc;
}

TEST(GroupingSorts, WholeTableInStableGroupsWithTheUnplacedLast) {
    const std::vector<std::pair<const char*, uint16_t>> programs = {
        {"a30", 30}, {"b8191", 8191}, {"c20", 20}, {"d10", 10}, {"e40", 40}, {"f8000", 8000},
        {"g50", 50}, {"h30", 30}, {"i60", 60}, {"j10", 10}, {"k20", 20}};
    const struct {
        const char* what;
        ChannelSort sort;
        ChannelListing listing;
        std::string after;
    } cases[] = {
        {"by transponder: ids 8000 and up last, in table order", ChannelSort::Transponder, {ListKind::All, -1},
         "d10,j10,c20,k20,a30,h30,e40,g50,i60,b8191,f8000"},
        {"by satellite: index, not transponder; no satellite and 200 up last", ChannelSort::Satellite,
         {ListKind::All, -1}, "a30,d10,h30,j10,c20,k20,b8191,e40,f8000,g50,i60"},
        {"a grouping sort ignores the listing", ChannelSort::Transponder, {ListKind::Favourite, 0},
         "d10,j10,c20,k20,a30,h30,e40,g50,i60,b8191,f8000"},
    };
    // Traced for the transponder sort: ids go up from 10 to 60, and i60 is placed by its id even
    // without a transponder; 8000 and above go last, in table order, so b8191 comes before f8000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = GroupingDatabase(programs);
        testdb::ExpectUndoRedoExact(*doc, [&] { SortChannels(*doc, kTV, c.listing, c.sort); });
        EXPECT_EQ(TableNames(*doc, kTV), c.after);
        EXPECT_EQ(TableNames(*doc, kRadio), "r20,r10") << "the other table stays";
    }
    auto doc = GroupingDatabase(programs);
    SortChannels(*doc, kRadio, {ListKind::All, -1}, ChannelSort::Satellite);
    // Sorted by satellite, r10 on satellite 0 comes before r20 on satellite 1.
    EXPECT_EQ(TableNames(*doc, kRadio), "r10,r20");
}

// TV Zulu (transponder 20), Echo (10), Yank (30), Alfa (20), Delta (10); FAV1 lists Yank, Zulu,
// Delta in this order.
std::unique_ptr<CTavrinoDoc> FavouriteOrderDatabase() {
    auto doc = GroupingDatabase({{"Zulu", 20}, {"Echo", 10}, {"Yank", 30}, {"Alfa", 20}, {"Delta", 10}});
    // Zulu, Yank and Delta (rows 0, 2, 4) get bit 0, which makes them members of FAV1.
    for (int i : {0, 2, 4}) set_uiFavMask(doc->astTVProgram[i], 1u);
    FAV_LIST_STRUCT& list = doc->astFavList[0];
    // The entries list Yank, Zulu and Delta, in that order, by their program keys.
    list.auiEntry[0] = programKey(doc->astTVProgram[2]);
    list.auiEntry[1] = programKey(doc->astTVProgram[0]);
    list.auiEntry[2] = programKey(doc->astTVProgram[4]);
    list.sTVFav = 3;
    doc->History().Reset(true);
    return doc;
}

TEST(NameSort, ReordersOnlyWhatTheListingShows) {
    auto doc = FavouriteOrderDatabase();
    const struct {
        const char* what;
        ChannelListing listing;
        ChannelSort sort;
        std::string listed, table;
    } cases[] = {
        {"one satellite: its programs among their own positions", {ListKind::Satellite, 0}, ChannelSort::NameAToZ,
         "Delta,Echo,Yank", "Zulu,Delta,Echo,Alfa,Yank"},
        {"a favourite group: its entries, no record", {ListKind::Favourite, 0}, ChannelSort::NameAToZ,
         "Delta,Yank,Zulu", "Zulu,Echo,Yank,Alfa,Delta"},
        {"a favourite group Z to A", {ListKind::Favourite, 0}, ChannelSort::NameZToA, "Zulu,Yank,Delta",
         "Zulu,Echo,Yank,Alfa,Delta"},
        {"nothing listed: nothing moves, still a step", {}, ChannelSort::NameAToZ, "", "Zulu,Echo,Yank,Alfa,Delta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Traced for satellite 0: Echo, Yank and Delta sit at rows 1, 2 and 4; sorted, they go
        // back into those rows as Delta, Echo, Yank, and rows 0 and 3 stay.
        testdb::ExpectUndoRedoExact(*doc, [&] { SortChannels(*doc, kTV, c.listing, c.sort); });
        EXPECT_EQ(ListedNames(*doc, kTV, c.listing), c.listed);
        EXPECT_EQ(TableNames(*doc, kTV), c.table);
        // The document counts as modified even when nothing moved.
        EXPECT_TRUE(doc->IsModified());
        // Undo before the next case, so each case starts from the original order.
        doc->History().Undo();
    }
}

// The find box shows some rows of a listing: the name sorts order those among the places
// they hold, the grouping sorts still order the whole table.
TEST(NameSort, OrdersTheShownRowsAmongTheirPlaces) {
    auto doc = FavouriteOrderDatabase();
    const struct {
        const char* what;
        ChannelListing listing;
        ChannelSort sort;
        std::vector<int> shown;
        std::string listed, table;
    } cases[] = {
        {"all, rows 1, 3, 5", {ListKind::All, -1}, ChannelSort::NameAToZ, {0, 2, 4}, "Delta,Echo,Yank,Alfa,Zulu",
         "Delta,Echo,Yank,Alfa,Zulu"},
        {"all, Z to A", {ListKind::All, -1}, ChannelSort::NameZToA, {1, 3, 4}, "Zulu,Echo,Yank,Delta,Alfa",
         "Zulu,Echo,Yank,Delta,Alfa"},
        {"a satellite's rows 1 and 2", {ListKind::Satellite, 0}, ChannelSort::NameZToA, {0, 1}, "Yank,Echo,Delta",
         "Zulu,Yank,Echo,Alfa,Delta"},
        {"a favourite group's rows 1 and 3: its entries", {ListKind::Favourite, 0}, ChannelSort::NameAToZ, {0, 2},
         "Delta,Zulu,Yank", "Zulu,Echo,Yank,Alfa,Delta"},
        {"no row shown", {ListKind::All, -1}, ChannelSort::NameAToZ, {}, "Zulu,Echo,Yank,Alfa,Delta",
         "Zulu,Echo,Yank,Alfa,Delta"},
        {"by transponder: the whole table", {ListKind::All, -1}, ChannelSort::Transponder, {0}, "Echo,Delta,Zulu,Alfa,Yank",
         "Echo,Delta,Zulu,Alfa,Yank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // shown holds indexes into the listing's rows; only those are sorted, among the places
        // they hold.
        testdb::ExpectUndoRedoExact(*doc, [&] { SortChannels(*doc, kTV, c.listing, c.sort, &c.shown); });
        EXPECT_EQ(ListedNames(*doc, kTV, c.listing), c.listed);
        EXPECT_EQ(TableNames(*doc, kTV), c.table);
        // Traced for the first case: Zulu, Yank and Delta, at rows 0, 2 and 4, become Delta, Yank,
        // Zulu in those rows, and Echo and Alfa stay.
        doc->History().Undo();
    }
}

TEST(GroupingSorts, AnEmptyTableIsStillAStep) {
    auto doc = NamedPrograms({});
    for (ChannelSort sort : {ChannelSort::Transponder, ChannelSort::Satellite, ChannelSort::NameZToA}) {
        // The same document is used for all three sorts; each one on the empty table must still
        // add a step with its own undo text.
        testdb::ExpectUndoRedoExact(*doc, [&] { SortChannels(*doc, kTV, {ListKind::All, -1}, sort); });
        EXPECT_EQ(doc->History().UndoText(), ChannelSortStepText(sort));
    }
    EXPECT_TRUE(doc->IsModified());
}

}  // namespace
