/*
 * Tests the text order list. BuildOrderList writes a database as tab-separated group, TV and Radio
 * lines under a header line. ReadOrderList parses such text into an OrderReference, or refuses it
 * with a message naming the first broken line. The helpers split text into lines, compare two
 * references field by field, and read text that is expected to succeed. The tests check the
 * written lines, and that reading them back gives what ReferenceFromDatabase gives. They also
 * check what a hand-written list yields, each refusal message, and the limits on program count and
 * file size.
 */
#include "core/exchange/order_list.h"

#include <gtest/gtest.h>

#include <sstream>

#include "db_builder.h"
#include "order_test_data.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// Splits on '\n' only, so a '\r' stays at the end of its line. Text that ends in a newline yields
// no empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares whole lines, so a line that merely contains `line` does not count.
bool HasLine(const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Both references hold the same programs, groups and group names.
void ExpectSameReference(const OrderReference& read, const OrderReference& expected) {
    // Programs are compared index by index, so both references must hold them in the same order,
    // not just the same set.
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const auto& a = read.Programs(kind);
        const auto& b = expected.Programs(kind);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[i].position, b[i].position);
            EXPECT_EQ(a[i].frequency, b[i].frequency);
            // Polarisation is compared only for programs that have a frequency.
            if (a[i].frequency) {
                EXPECT_EQ(a[i].polarisation, b[i].polarisation);
            }
            EXPECT_EQ(a[i].serviceId, b[i].serviceId);
            EXPECT_EQ(a[i].name, b[i].name);
                        EXPECT_EQ(a[i].favMask, b[i].favMask);
            EXPECT_EQ(a[i].locked, b[i].locked);
        }
        // GroupMembers lists program indices in the group's own order, so this also compares the
        // order within each group.
        for (int g = 0; g < kFavGroupCount; ++g) EXPECT_EQ(read.GroupMembers(kind, g), expected.GroupMembers(kind, g));
    }
    // Every group name must be present after reading, since the writer emits a group line for all
    // kFavGroupCount groups. Names are compared as C strings, up to their first NUL.
    for (int g = 0; g < kFavGroupCount; ++g) {
        ASSERT_TRUE(read.groupNames[size_t(g)].has_value());
        EXPECT_STREQ(read.groupNames[size_t(g)]->data(), expected.groupNames[size_t(g)]->data());
    }
}

// Reads with character-table code `code`, which is 1 (Latin-1, per the hand-written test) by
// default. A failed read marks the test failed with the reader's message but still returns the
// reference as it was left.
OrderReference ReadOrFail(const std::string& text, int code = 1) {
    OrderReference reference;
    std::string error;
    EXPECT_TRUE(ReadOrderList(text, code, reference, error)) << error;
    return reference;
}

TEST(OrderList, WritesEveryGroupAndProgramWithItsPlaces) {
    auto doc = ordertest::ReferenceDatabase();
    // The transponder becomes terrestrial only through its satellite index, and the writer then
    // prints DVB-T where an orbital position would go.
    auto& terrestrial = testdb::AddTransponder(*doc, 0, 3, 650, 6900);
    set_uiSatIndex(terrestrial, kSatIndexTerrestrial);
    testdb::AddProgram(*doc, kTV, 3, 50, "T\xE9l\xE9 Locale");   // Latin-1 "Télé"
    testdb::AddProgram(*doc, kTV, 99, 60, "Lost");                // no transponder has id 99
    // The Latin-1 name is written as UTF-8, as the expected line with the escaped characters
    // shows.
    const std::string text = BuildOrderList(*doc);
    // The header must be the first line; the reader refuses a list without it.
    EXPECT_EQ(Lines(text).front(), "Tavrino order list 1");
    // Fields are: kind, position, name, orbital position, frequency, polarisation, service id,
    // groups, lock. Groups are given as G:P (group, place in its list) separated by spaces. Das
    // Erste is at place 2 of group 1 because the reference database lists ZDF first there.
    for (const char* line : {
             "group\t1\tPublic",
             "group\t2\tMusic",
             "group\t3\tPrivate",
             "group\t26\t",
             "TV\t1\tDas Erste\t19.2E\t11836\tH\t10\t1:2 3:2\tLock",
             "TV\t2\tZDF\t19.2E\t11836\tH\t20\t1:1\tUnlock",
             "TV\t3\tArte\t19.2E\t12188\tV\t30\t\tUnlock",
             "TV\t4\tSat 1\t19.2E\t12188\tV\t40\t3:1\tUnlock",
             "TV\t5\tT\u00E9l\u00E9 Locale\tDVB-T\t650\tH\t50\t\tUnlock",
             "TV\t6\tLost\t-\t-\t-\t60\t\tUnlock",
             "Radio\t1\tBayern 3\t19.2E\t11836\tH\t100\t1:1\tUnlock",
         })
        EXPECT_TRUE(HasLine(text, line)) << line << "\nin:\n" << text;
    // Two lines besides the records, one group line for each of the 26 groups, 6 TV lines and 1
    // Radio line. No other line is written.
    EXPECT_EQ(Lines(text).size(), 2u + 26u + 6u + 1u);
}

// Round trip for three databases: the small reference, the reference of the generated 2000/500
// pair, and one with an ISO 8859-5 name and group name.
TEST(OrderList, ReadsBackWhatItWrites) {
    const auto small = ordertest::ReferenceDatabase();
    const ordertest::GeneratedPair large = ordertest::GenerateRescan(2000, 500);
    auto cyrillic = testdb::NewDoc();
    cyrillic->nCharTableOverride = 5;   // ISO 8859-5
    testdb::AddSatellite(*cyrillic, "Sat", 360);
    testdb::AddTransponder(*cyrillic, 0, 1, 11766, 27500);
    testdb::AddProgram(*cyrillic, kTV, 1, 1, "\xBF\xD5\xE0\xD2\xEB\xD9 \xDA\xD0\xDD\xD0\xDB", 1u);   // "Первый канал"
    std::strcpy(cyrillic->stBoxInfo.aucFavReName[0], "\xBA\xD8\xDD\xDE");   // "Кино"
    // Rebuilds the favourite lists from the programs' masks, so the group has a list order to
    // write.
    RebuildFavLists(*cyrillic);
    for (const CTavrinoDoc* doc : {small.get(), large.reference.get(), cyrillic.get()}) {
        // Each database's own character table is passed to the reader so that the names come back
        // in the same bytes.
        const int code = doc->CurrentCharTableCode();
        ExpectSameReference(ReadOrFail(BuildOrderList(*doc), code), ReferenceFromDatabase(*doc));
    }
}

TEST(OrderList, TakesWhatAHandWrittenListHolds) {
    // Exercises a UTF-8 byte order mark, CRLF endings, a comment line, a blank line, positions
    // that are out of order and have gaps, a group line after the programs, and a group given
    // without a place.
    const std::string text =
        "\xEF\xBB\xBFTavrino order list 1\r\n"
        "# my order\r\n"
        "\r\n"
        "TV\t20\tSecond\t13E\t11054\tV\t2\t5 2:7\tUnlock\r\n"
        "TV\t3\tFirst\t30.0W\t10847\tL\t1\t5:1 2\tLock\r\n"
        "Radio\t1\tRadio \xC3\xA9t\xC3\xA9 \xE2\x82\xAC\t19.2E\t11836\t-\t3\t\tUnlock\r\n"
        "group\t5\tA very long group name\r\n";
    const OrderReference reference = ReadOrFail(text);
    const auto& tv = reference.Programs(TableKind::TV);
    ASSERT_EQ(tv.size(), 2u);
    EXPECT_EQ(tv[0].Name(), "First") << "the order of the positions, not of the lines";
    // "30.0W" reads as angle 300 in tenths of a degree, with the west flag set.
    EXPECT_EQ(tv[0].position, (OrbitalPosition{OrbitalPosition::Kind::Satellite, 300, true}));
    EXPECT_EQ(tv[0].frequency, 10847);
    // The polarisation letter "L" reads as 2.
    EXPECT_EQ(tv[0].polarisation, 2);
    EXPECT_TRUE(tv[0].locked);
    // The groups field "5:1 2" sets bits 4 and 1: group G is bit G-1.
    EXPECT_EQ(tv[0].favMask, 1u << 4 | 1u << 1);
    // "13E" reads as angle 130, east.
    EXPECT_EQ(tv[1].position, (OrbitalPosition{OrbitalPosition::Kind::Satellite, 130, false}));
    // In group 5, First has place 1 and Second has none, so First comes first. In group 2, Second
    // has place 7 and First has none, so Second comes first.
    EXPECT_EQ(reference.GroupMembers(TableKind::TV, 4), (std::vector<int>{0, 1})) << "placed ones first";
    EXPECT_EQ(reference.GroupMembers(TableKind::TV, 1), (std::vector<int>{1, 0}));
    const ReferenceProgram& radio = reference.Programs(TableKind::Radio).at(0);
    EXPECT_EQ(radio.Name(), "Radio \xE9t\xE9 ") << "Latin-1 has no euro sign: it is left out";
    // MatchingName folds case and trims the trailing blank that the dropped character left.
    EXPECT_EQ(MatchingName(radio.Name(), 1), U"radio \u00E9t\u00E9");
    EXPECT_FALSE(radio.frequency) << "a transponder without polarisation is not known";
    ASSERT_TRUE(reference.groupNames[4]);
    // The group name is cut to its first 14 characters.
    EXPECT_STREQ(reference.groupNames[4]->data(), "A very long gr");
    EXPECT_FALSE(reference.groupNames[0]) << "a group without a line keeps its name";
}

TEST(OrderList, RefusesABrokenLineNamingItAndWhy) {
    const std::string head = "Tavrino order list 1\n";
    const std::string tv = "TV\t1\tName\t19.2E\t11836\tH\t10\t\tUnlock\n";
    const struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 1: the file is empty; an order list begins with \"Tavrino order list 1\""},
        {"Tavrino order list 2\nTV\n", "line 1: this is version \"2\" of the order list, which this program "
                                       "cannot read; it reads \"Tavrino order list 1\""},
        {"channel list\n", "line 1: an order list begins with \"Tavrino order list 1\""},
        {head + "Tv\t1\n", "line 2: \"Tv\" begins no record of an order list (group, TV or Radio)"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t10\tUnlock\n",
         "line 2: a TV line has 9 fields separated by tabs, this one has 8"},
        {head + "TV\t0\tName\t19.2E\t11836\tH\t10\t\tUnlock\n",
         "line 2: the position \"0\" is not a number from 1 to 20000"},
        {head + "Radio\t20001\tName\t19.2E\t11836\tH\t10\t\tUnlock\n",
         "line 2: the position \"20001\" is not a number from 1 to 20000"},
        {head + tv + "\n" + tv, "line 4: TV position 1 is given twice (first on line 2)"},
        {head + "TV\t1\tName\t19.25E\t11836\tH\t10\t\tUnlock\n",
         "line 2: the orbital position \"19.25E\" is not like 19.2E or 30.0W, DVB-T, DVB-C or -"},
        {head + "TV\t1\tName\t19.2E\t70000\tH\t10\t\tUnlock\n",
         "line 2: the frequency \"70000\" is not a number from 0 to 65535 or -"},
        {head + "TV\t1\tName\t19.2E\t11836\th\t10\t\tUnlock\n",
         "line 2: the polarisation \"h\" is not H, V, L, R or -"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t-1\t\tUnlock\n",
         "line 2: the service id \"-1\" is not a number from 0 to 65535"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t10\t27\tUnlock\n",
         "line 2: the favourite group \"27\" is not G or G:P with a group G from 1 to 26 and a place P from 1 to 20000"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t10\t3:0\tUnlock\n",
         "line 2: the favourite group \"3:0\" is not G or G:P with a group G from 1 to 26 and a place P from 1 to 20000"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t10\t3  4\tUnlock\n",
         "line 2: the favourite group \"\" is not G or G:P with a group G from 1 to 26 and a place P from 1 to 20000"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t10\t3:1 3:2\tUnlock\n", "line 2: group 3 is given twice"},
        {head + "TV\t1\tA\t19.2E\t11836\tH\t10\t3:1\tUnlock\nTV\t2\tB\t19.2E\t11836\tH\t11\t3:1\tUnlock\n",
         "line 3: place 1 of group 3 among the TV programs is given twice (first on line 2)"},
        {head + "TV\t1\tName\t19.2E\t11836\tH\t10\t\tlocked\n", "line 2: the lock \"locked\" is neither Lock nor Unlock"},
        {head + "TV\t1\tN\xE9me\t19.2E\t11836\tH\t10\t\tUnlock\n", "line 2: the line is not UTF-8 text"},
        {head + "group\t0\tName\n", "line 2: the group \"0\" is not a number from 1 to 26"},
        {head + "group\t2\tA\ngroup\t2\tB\n", "line 3: group 2 is named twice (first on line 2)"},
        {head + "group\t2\n", "line 2: a group line has 3 fields separated by tabs, this one has 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OrderReference reference;
        // Seeds one program so the test can see that a refused read leaves the reference as it
        // was.
        reference.programs[0].resize(1);
        std::string error;
        EXPECT_FALSE(ReadOrderList(c.text, 1, reference, error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(reference.programs[0].size(), 1u) << "a refused list changes nothing";
    }
}

TEST(OrderList, RefusesMoreThanADatabaseHolds) {
    std::string text = "Tavrino order list 1\n";
    for (int i = 1; i <= kProgramCapacity + 1; ++i) text += "Radio\t" + std::to_string(i) + "\tR\t-\t-\t-\t1\t\tUnlock\n";
    OrderReference reference;
    std::string error;
    EXPECT_FALSE(ReadOrderList(text, 1, reference, error));
    EXPECT_EQ(error, "line 20002: more than 20000 Radio programs");

    // Pads the text past kMaxOrderListBytes with '#' characters. The refusal names no line, since
    // the size is checked on the whole text.
    text.resize(kMaxOrderListBytes + 1, '#');
    EXPECT_FALSE(ReadOrderList(text, 1, reference, error));
    EXPECT_EQ(error, "the file is larger than an order list can be (32 MB)");
}

}  // namespace
