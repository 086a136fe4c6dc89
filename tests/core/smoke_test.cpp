/*
 * Checks end to end that a new database in the test's temporary folder saves, reopens in a fresh
 * document, and keeps its first favourite group name.
 */
#include <gtest/gtest.h>
#include <memory>
#include "tavrino_doc.h"
TEST(Smoke, NewSavesAndReopens) {
    auto doc = std::make_unique<CTavrinoDoc>();
    doc->NewDatabase(testing::TempDir() + "/smoke");
    ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
    auto again = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(again->OpenDatabase(doc->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok) << again->strLastError;
    EXPECT_STREQ(again->stBoxInfo.aucFavReName[0], "Movie");
}
