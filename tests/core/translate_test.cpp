// The core's translation seam: English without a translator (counts read "1 program",
// "2 programs"), the installed translator's texts with one, and sentences filled in after
// translation.
#include <gtest/gtest.h>

#include <string>

#include "core/base/translate.h"
#include "core/edits/channel_edit.h"

namespace {

// A translator that marks what it was asked, so that a test sees the context, the text and
// the count that reached it.
std::string markingTranslator(const char* context, const char* text, const char*, int n) {
    return std::string("[") + context + "|" + text + "|" + std::to_string(n) + "]";
}

struct TranslatorGuard {
    explicit TranslatorGuard(TavrinoTranslator translator) { SetTavrinoTranslator(translator); }
    ~TranslatorGuard() { SetTavrinoTranslator(nullptr); }
};

TEST(Translate, EnglishWithoutATranslator) {
    const struct {
        const char* text;
        int n;
        const char* expected;
    } cases[] = {
        {"Out ot range", -1, "Out ot range"},
        {"%n transponder(s)", 1, "1 transponder"},
        {"%n transponder(s)", 0, "0 transponders"},
        {"%n program(s) on %n of them", 12, "12 programs on 12 of them"},
        {"no count (s)", -1, "no count (s)"},   // without a count the text stays as written
    };
    for (const auto& c : cases) EXPECT_EQ(TavrinoTr("Messages", c.text, nullptr, c.n), c.expected) << c.text;
}

TEST(Translate, TheInstalledTranslatorGivesTheTexts) {
    const TranslatorGuard guard(markingTranslator);
    EXPECT_EQ(TavrinoTr("Cli", "unknown option %1"), "[Cli|unknown option %1|-1]");
    EXPECT_EQ(TavrinoTr("Cli", "%n transponder(s)", nullptr, 3), "[Cli|%n transponder(s)|3]");
    // A refusal of the core goes through it too, its number filled in after translation.
    EXPECT_EQ(FavouriteFailureText(-2), "[Messages|Favor are full, can not store more favor|-1]");
    EXPECT_EQ(FavouriteFailureText(-1), "[Messages|Add channel to favor fail! error: -1|-1]");
}

TEST(Translate, FavouriteFailureInEnglish) {
    EXPECT_EQ(FavouriteFailureText(-2), kMsgFavFull);
    EXPECT_EQ(FavouriteFailureText(-1), "Add channel to favor fail! error: -1");
}

TEST(Translate, FillInReplacesEachPlaceOnce) {
    const struct {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"%2 of %1", {"3", "12"}, "12 of 3"},                 // a translation may reorder them
        {"%1 and %1", {"x"}, "x and x"},
        {"%1 stays", {"%2"}, "%2 stays"},                      // a value's own marks stay
        {"%1 and %3", {"a"}, "a and %3"},                      // a place without a value stays
        {"100% sure, %1", {"yes"}, "100% sure, yes"},
        {"ends with %", {"a"}, "ends with %"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillIn(c.pattern, c.values), c.expected) << c.pattern;
}

}  // namespace
