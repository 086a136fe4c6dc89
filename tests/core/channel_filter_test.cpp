// The find box's rule: a name contains the typed text without regard to case, in the set the
// names are shown in; a typed number is also a service id or a PID. The folding of every
// character of every set is compared with Qt's in the editor's tests.
#include <gtest/gtest.h>

#include <string>

#include "core/listing/channel_filter.h"
#include "core/names/case_fold.h"
#include "db_builder.h"

namespace {

TEST(CaseFold, CapitalsOfEveryScriptFoldToTheirSmallLetters) {
    const struct {
        char32_t from, to;
    } cases[] = {
        {U'A', U'a'},   {U'z', U'z'},   {U'@', U'@'},   {U'\u00C0', U'\u00E0'}, {U'\u00D7', U'\u00D7'},
        {U'\u00DF', U'\u00DF'},         {U'\u00B5', U'\u03BC'},                 {U'\u0178', U'\u00FF'},
        {U'\u0141', U'\u0142'},         {U'\u0160', U'\u0161'},                 {U'\u0131', U'\u0131'},
        {U'\u0386', U'\u03AC'},         {U'\u038F', U'\u03CE'},                 {U'\u03A3', U'\u03C3'},
        {U'\u03C2', U'\u03C3'},         {U'\u03AA', U'\u03CA'},                 {U'\u0401', U'\u0451'},
        {U'\u042F', U'\u044F'},         {U'\u0451', U'\u0451'},                 {U'\u2162', U'\u2172'},
        {U'\uFF21', U'\uFF41'},         {U'\u4E2D', U'\u4E2D'},                 {U'\u0E01', U'\u0E01'},
    };
    for (const auto& c : cases) EXPECT_EQ(uint32_t(FoldCase(c.from)), uint32_t(c.to)) << std::hex << uint32_t(c.from);
    EXPECT_EQ(FoldedCharacters("Ab\xC3\x89\xFF"), (std::u32string{U'a', U'b', U'\u00E9', U'\uFFFD'}));
}

PROGRAM_STRUCT program(const char* nameBytes) {
    PROGRAM_STRUCT p{};
    std::strncpy(p.acName, nameBytes, sizeof p.acName - 1);
    p.usServiceId = 28106;
    p.sVideoPid = 511;
    p.sPcrPid = 512;
    p.sPmtPid = 100;
    p.sTxtPid = kNoPid;
    p.ucAudioNumber = 2;
    p.auiAudio[0] = withBits(0, 0, 13, 4120);
    p.auiAudio[1] = withBits(withBits(0, 18, 8, 5), 0, 13, 4121);   // a language above the PID
    p.auiAudio[5] = 4125;   // beyond the entries listed: the "Audio PID" column shows it if chosen
    return p;
}

TEST(ChannelFilter, NamesContainTheTextInTheirOwnSetWithoutRegardToCase) {
    const struct {
        const char* what;
        int code;
        const char* name;   // stored bytes
        const char* typed;  // UTF-8
        bool found;
    } cases[] = {
        {"nothing typed", 1, "Das Erste", "", true},
        {"lower case", 1, "Das Erste", "erste", true},
        {"upper case", 1, "Das Erste", "DAS E", true},
        {"inside a word", 1, "Das Erste", "rst", true},
        {"not there", 1, "Das Erste", "zdf", false},
        {"blanks count", 1, "Das Erste", "s  E", false},
        {"Latin-1 accent", 1, "Caf\xE9 TV", "CAF\xC3\x89", true},
        {"Latin-1 accent is not the plain letter", 1, "Caf\xE9 TV", "cafe", false},
        {"Latin-2", 2, "\xA3\xF3\x64\xBC", "\xC5\x82\xC3\x93\x44\xC5\xBA", true},   // "Łódź" typed "łÓDź"
        {"Cyrillic", 5, "\xBF\xD5\xE0\xD2\xEB\xD9", "\xD0\xBF\xD0\x95\xD0\xA0\xD0\x92", true},   // "Первый", "пЕРВ"
        {"Cyrillic bytes read under Latin-1", 1, "\xBF\xD5\xE0\xD2\xEB\xD9", "\xD0\xBF\xD0\xB5", false},
        {"Greek final sigma", 7, "\xCA\xDC\xF3\xEC\xEF\xF2", "\xCE\x9A\xCE\x86\xCE\xA3\xCE\x9C\xCE\x9F\xCE\xA3",
         true},   // "Κάσμος" typed "ΚΆΣΜΟΣ"
        {"Turkish dotted capital I stays itself", 9, "\xDDstanbul", "istanbul", false},
        {"GB 2312 characters", 16, "\xD6\xD0\xD1\xEB\xB5\xE7\xCA\xD3", "\xE7\x94\xB5\xE8\xA7\x86", true},   // 中央电视, 电视
        {"GB 2312 full-width Latin", 16, "\xA3\xC3\xA3\xC3\xA3\xD4\xA3\xD6", "\xEF\xBD\x83\xEF\xBD\x94", true},   // ＣＣＴＶ, ｃｔ
        {"a name of the whole field", 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0", "z0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ChannelFilter filter(c.typed, c.code);
        EXPECT_EQ(filter.Matches(program(c.name)), c.found);
    }
}

TEST(ChannelFilter, ANumberIsAlsoTheServiceIdOrAPid) {
    const struct {
        const char* typed;
        bool found;
    } cases[] = {
        {"28106", true},    // service id
        {" 511 ", true},    // video, blanks around
        {"512", true},      // PCR
        {"100", true},      // PMT
        {"8191", true},     // teletext: none, as the column shows it
        {"4120", true},     // the first audio entry
        {"4121", true},     // the second, whatever its language
        {"4125", false},    // beyond the entries listed and not the one shown
        {"0100", true},     // leading zeros
        {"51", false},      // part of a PID only
        {"1 00", false},    // not a number, not in the name
        {"65536", false},   // no service id or PID is that large
        {"0x1FF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ChannelFilter(c.typed, 1).Matches(program("News")), c.found);
    }
    // The entry the "Audio PID" column shows counts, also beyond the entries listed; a
    // program without audio entries shows none, and is found by none.
    PROGRAM_STRUCT chosen = program("News");
    chosen.ucCurAudio = 5;
    EXPECT_TRUE(ChannelFilter("4125", 1).Matches(chosen));
    chosen.ucAudioNumber = 0;
    EXPECT_FALSE(ChannelFilter("4125", 1).Matches(chosen));
    EXPECT_FALSE(ChannelFilter("4120", 1).Matches(chosen));
    // A name with the digits is found by them too.
    EXPECT_TRUE(ChannelFilter("24", 1).Matches(program("News 24")));
}

}  // namespace
