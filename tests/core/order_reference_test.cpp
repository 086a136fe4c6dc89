/*
 * Tests ReferenceFromDatabase and LoadOrderReference. The first test checks how a group's members
 * are ordered from a database's favourite list. The second writes a database file, an order list
 * and two broken files. It then checks that LoadOrderReference accepts either format, that it
 * reports NotCorrect with a reason or CannotOpen otherwise, and that it leaves the reference empty
 * on failure.
 */
#include "core/exchange/order_reference.h"

#include <gtest/gtest.h>

#include "channel_test_data.h"
#include "core/base/file_io.h"
#include "core/exchange/order_list.h"
#include "core/exchange/order_reference_file.h"
#include "db_builder.h"
#include "order_test_data.h"

namespace {

using testdb::FavKey;
using testdb::kRadio;
using testdb::kTV;

// A group's order is its list's: a key there stands for every member with that key, and the
// members the list misses come last; what the list holds of no member counts for nothing.
TEST(OrderReference, GroupMembersFollowTheGroupsList) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    testdb::AddProgram(*doc, kTV, 1, 10, "A", 1u);   // 0
    testdb::AddProgram(*doc, kTV, 1, 20, "B", 1u);   // 1: not in the list
    testdb::AddProgram(*doc, kTV, 1, 30, "C", 1u);   // 2
    testdb::AddProgram(*doc, kTV, 1, 10, "A again", 1u);   // 3: A's key
    testdb::AddProgram(*doc, kTV, 1, 40, "D");       // 4: listed, but without the bit
    FAV_LIST_STRUCT& list = doc->astFavList[0];
    // The list holds C twice, D (which lacks the group bit) and a key that matches no program.
    for (uint32_t key : {FavKey(1, 30), FavKey(1, 40), FavKey(1, 10), FavKey(1, 30), FavKey(9, 9)})
        list.auiEntry[list.sTVFav++] = key;
    const OrderReference reference = ReferenceFromDatabase(*doc);
    // C comes first, then both programs with A's key at A's place in table order, then B, which
    // the list misses. D and the unknown key count for nothing, and C's duplicate adds nothing.
    EXPECT_EQ(reference.GroupMembers(TableKind::TV, 0), (std::vector<int>{2, 0, 3, 1}));
    // This database's first group has no radio entries, so its radio members are empty.
    EXPECT_TRUE(reference.GroupMembers(TableKind::Radio, 0).empty());
}

TEST(OrderReference, LoadsADatabaseOrAListAndSaysWhyItCannot) {
    const auto database = ordertest::ReferenceDatabase();
    database->strSdxPath = testdb::TempPath("reference.sdx");
    ASSERT_TRUE(database->SaveSdxFile());
    const std::string list = testdb::TempPath("order.txt");
    std::string error;
    ASSERT_TRUE(WriteTextFile(list, BuildOrderList(*database), error));
    const std::string brokenList = testdb::TempPath("broken.txt");
    ASSERT_TRUE(WriteTextFile(brokenList, "Tavrino order list 1\nTV\t1\n", error));
    const std::string brokenDatabase = testdb::TempPath("broken.sdx");
    std::vector<uint8_t> bytes = testdb::ReadBytes(database->strSdxPath);
    // The rest of the file stays intact, so only the check of the type text can fail.
    std::fill(bytes.begin() + 4, bytes.begin() + 28, uint8_t('x'));   // the header's type text
    testdb::WriteBytes(brokenDatabase, bytes);

    const struct Case {
        std::string path;
        ReferenceLoadResult result;
        std::string error;   // its start
    } cases[] = {
        {database->strSdxPath, ReferenceLoadResult::Ok, ""},
        {list, ReferenceLoadResult::Ok, ""},
        {brokenList, ReferenceLoadResult::NotCorrect, "line 2: a TV line has 9 fields"},
        {brokenDatabase, ReferenceLoadResult::NotCorrect, "the header's type text does not contain \"SDX\""},
        {testdb::TempPath("missing.sdx"), ReferenceLoadResult::CannotOpen, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        OrderReference reference;
        error.clear();
        // Code 1 selects the character table used for reading names.
        EXPECT_EQ(LoadOrderReference(c.path, 1, reference, error), c.result);
        if (c.result == ReferenceLoadResult::Ok) {
            // Both formats must give the same reference: four TV programs, the first group in the
            // user's order (ZDF, index 1, before Das Erste), and the third group's name.
            ASSERT_EQ(reference.Programs(TableKind::TV).size(), 4u);
            EXPECT_EQ(reference.Programs(TableKind::TV)[3].Name(), "Sat 1");
            EXPECT_EQ(reference.GroupMembers(TableKind::TV, 0), (std::vector<int>{1, 0}));
            EXPECT_STREQ(reference.groupNames[2]->data(), "Private");
        } else {
            // A failed load leaves no programs in the reference.
            EXPECT_EQ(reference.ProgramCount(), 0u);
            EXPECT_TRUE(error.starts_with(c.error)) << error;
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
