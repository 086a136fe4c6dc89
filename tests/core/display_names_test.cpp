// Satellite and transponder labels, the option names beyond their tables, the accepted name
// bytes and the conversion of name bytes to and from UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "display_names.h"

namespace {

SATELLITE_STRUCT makeSatellite(const char* name, bool dualLnb, int low, int high, int diseqc, int motor) {
    SATELLITE_STRUCT s{};
    std::memcpy(s.acSatName, name, std::min(std::strlen(name), sizeof s.acSatName));
    s.usLnbFreqLow = uint16_t(low);
    s.usLnbFreqHigh = uint16_t(high);
    set_bDualLnb(s, dualLnb ? 1 : 0);
    set_uiDiseqc(s, uint32_t(diseqc));
    set_uiMotor(s, uint32_t(motor));
    return s;
}

TRANSPONDER_STRUCT makeTransponder(int freq, int polar, int symbolRate, int fec) {
    TRANSPONDER_STRUCT t{};
    t.usFreq = uint16_t(freq);
    t.usSymbolRate = uint16_t(symbolRate);
    set_uiPolar(t, uint32_t(polar));
    set_uiFEC(t, uint32_t(fec));
    return t;
}

struct SatelliteCase {
    const char* what;
    SATELLITE_STRUCT satellite;
    int index;
    bool allowShortForm;
    const char* label;
};

TEST(SatelliteLabel, Table) {
    const SatelliteCase cases[] = {
        {"universal LNB, no DiSEqC", makeSatellite("Nordsat", true, 9750, 10600, 0, 0), 0, true,
         "| 1 | Nordsat | Universal | None |"},
        {"single LNB on port 2 with a motor", makeSatellite("Eastsat", false, 9750, 0, 2, 1), 11, true,
         "| 12 | Eastsat | 09750 | LNB2 | Motor | "},
        {"DVB-C short form in a whole build", makeSatellite("DVB-C", false, 9750, 0, 0, 0), 2, true, "| 3 | DVB-C |"},
        {"DVB-T short form in a whole build", makeSatellite("DVB-T", false, 9750, 0, 0, 0), 0, true, "| 1 | DVB-T |"},
        {"DVB-C long form after add or edit", makeSatellite("DVB-C", false, 9750, 0, 0, 0), 2, false,
         "| 3 | DVB-C | 09750 | None |"},
        {"a name only starting with DVB-T gets the long form", makeSatellite("DVB-T2", false, 9750, 0, 0, 0), 0, true,
         "| 1 | DVB-T2 | 09750 | None |"},
        {"dual LNB with another high frequency", makeSatellite("Dual", true, 5150, 10750, 0, 0), 0, true,
         "| 1 | Dual | 9750/10750 | None |"},
        {"single LNB at 5150", makeSatellite("C-Band", false, 5150, 0, 7, 0), 0, true,
         "| 1 | C-Band | 05150 | Auto |"},
        {"USALS positioner", makeSatellite("Usat", true, 9750, 10600, 5, 2), 4, true,
         "| 5 | Usat | Universal | Burst A | Usal | "},
        {"motor value 3 adds nothing", makeSatellite("Smatv", true, 9750, 10600, 0, 3), 0, true,
         "| 1 | Smatv | Universal | None |"},
        {"a 16-byte name without terminator", makeSatellite("ABCDEFGHIJKLMNOP", true, 9750, 10600, 0, 0), 0, true,
         "| 1 | ABCDEFGHIJKLMNOP | Universal | None |"},
    };
    for (const SatelliteCase& c : cases)
        EXPECT_EQ(FormatSatelliteLabel(c.satellite, c.index, c.allowShortForm), c.label) << c.what;
}

struct TransponderCase {
    const char* what;
    TRANSPONDER_STRUCT transponder;
    int number;
    const char* label;
};

TEST(TransponderLabel, Table) {
    const TransponderCase cases[] = {
        {"vertical, FEC 3/4", makeTransponder(11747, 1, 27500, 3), 1, "01 | 11747 | VER | 27500 | 3/4"},
        {"horizontal, FEC auto", makeTransponder(10714, 0, 22000, 0), 2, "02 | 10714 | HOR | 22000 | Auto"},
        {"three-digit number", makeTransponder(12000, 0, 30000, 6), 100, "100 | 12000 | HOR | 30000 | 8/9"},
        {"polarisation 2 beyond the table", makeTransponder(11000, 2, 27500, 1), 3, "03 | 11000 | L | 27500 | 1/2"},
        {"polarisation 3 beyond the table", makeTransponder(11000, 3, 27500, 2), 3, "03 | 11000 | R | 27500 | 2/3"},
        {"FEC 7 beyond the table", makeTransponder(11000, 1, 27500, 7), 10, "10 | 11000 | VER | 27500 | 7"},
    };
    for (const TransponderCase& c : cases)
        EXPECT_EQ(FormatTransponderLabel(c.transponder, c.number), c.label) << c.what;
}

TEST(DisplayNames, TablesHoldTheirEntries) {
    EXPECT_STREQ(g_pszTreeRootNames[3], "FAV List");
    EXPECT_STREQ(g_pszLnbTypeNames[17], "User define");
    EXPECT_STREQ(g_pszDiseqcNames[7], "Auto");
    EXPECT_STREQ(g_pszLanguageNames[0], "Undefined");
    EXPECT_STREQ(g_pszLanguageNames[61], "Kongo");
    EXPECT_STREQ(g_pszLanguageNames[38], "Ltzeburgesch");
    for (const char* provider : g_pszProviderNames) EXPECT_EQ(std::strlen(provider), 17u) << provider;
    EXPECT_STREQ(g_pszProviderNames[26], " Others          ");
    EXPECT_STREQ(g_pszMotorNames[2], "UASAL");
}

TEST(DisplayNames, AcceptedNameBytes) {
    for (int c = 0; c < 256; ++c) {
        const bool expected = (c >= 31 && c <= 127) || c == 176 || (c >= 192 && c <= 254);
        EXPECT_EQ(IsAcceptedNameByte(static_cast<unsigned char>(c)), expected) << c;
    }
}

TEST(DisplayNames, CharsetOfEachCode) {
    EXPECT_STREQ(CharsetOfCharTable(1), "ISO-8859-1");
    EXPECT_STREQ(CharsetOfCharTable(5), "ISO-8859-5");
    EXPECT_STREQ(CharsetOfCharTable(11), "ISO-8859-11");
    EXPECT_STREQ(CharsetOfCharTable(16), "GB2312");
    EXPECT_STREQ(CharsetOfCharTable(0), "ISO-8859-1");
    EXPECT_STREQ(CharsetOfCharTable(3), "ISO-8859-1");
}

struct NameCase {
    const char* what;
    int code;
    std::string bytes;
    std::string utf8;
};

TEST(NameConversion, BytesToUtf8AndBack) {
    const NameCase cases[] = {
        {"ASCII with any code", 0, "BBC One", "BBC One"},
        {"Cyrillic, code 5", 5, "\xBF\xD5\xE0\xD2\xEB\xD9", "Первый"},
        {"Latin-1, code 1", 1, "Caf\xE9 T\xD6N", "Café TÖN"},
        {"Latin-2, code 2", 2, "\xA3\xF3" "d\xBC", "Łódź"},
        {"Greek, code 7", 7, "\xC5\xD1\xD4", "ΕΡΤ"},
        {"Latin-9 euro, code 15", 15, "\xA4", "€"},
        {"GB2312, code 16", 16, "CCTV \xD6\xD0\xCE\xC4", "CCTV 中文"},
        {"unknown code as Latin-1", 42, "\xE9", "é"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(NameToUtf8(c.bytes.c_str(), 28, c.code), c.utf8) << c.what;
        EXPECT_EQ(Utf8ToName(c.utf8, c.code), c.bytes) << c.what;
    }
}

TEST(NameConversion, StopsAtNulAndAtTheFieldEnd) {
    const char field[4] = {'A', 'B', 'C', 'D'};   // no terminator
    EXPECT_EQ(NameToUtf8(field, sizeof field, 1), "ABCD");
    EXPECT_EQ(NameToUtf8("AB\0CD", 5, 1), "AB");
    EXPECT_EQ(NameToUtf8("ABCDEF", 3, 16), "ABC");
    EXPECT_EQ(NameToUtf8("", 28, 5), "");
}

TEST(NameConversion, UndefinedBytesShowTheReplacementCharacter) {
    // 0xDB is not defined in ISO 8859-11, nor 0xA1 in ISO 8859-6.
    EXPECT_EQ(NameToUtf8("A\xDB" "B", 28, 11), "A\xEF\xBF\xBD" "B");
    EXPECT_EQ(NameToUtf8("\xA1", 28, 6), "\xEF\xBF\xBD");
    // A lone GB2312 lead byte before ASCII, and one at the end.
    EXPECT_EQ(NameToUtf8("\xD6" "A\xD6", 28, 16), "\xEF\xBF\xBD" "A\xEF\xBF\xBD");
    // A byte pair outside the GB2312 rows: one replacement character per byte.
    EXPECT_EQ(NameToUtf8("\xA1\xA1\xAA\xA1x", 28, 16), "\xE3\x80\x80\xEF\xBF\xBD\xEF\xBF\xBDx");
}

TEST(NameConversion, CharactersTheSetCannotHoldAreDropped) {
    EXPECT_EQ(Utf8ToName("Привет TV", 1), " TV");
    EXPECT_EQ(Utf8ToName("Café Ж", 5), "Caf \xB6");
    EXPECT_EQ(Utf8ToName("中文 €", 16), "\xD6\xD0\xCE\xC4 ");
    EXPECT_EQ(Utf8ToName("a€b", 1), "ab");
    // Malformed UTF-8 is dropped too.
    EXPECT_EQ(Utf8ToName("a\xC3" "b\xFF" "c", 1), "abc");
    EXPECT_EQ(Utf8ToName("a\xE4\xB8", 16), "a");
}

TEST(NameConversion, EveryDefinedLatin1ByteRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        const char bytes[2] = {char(b), 0};
        EXPECT_EQ(Utf8ToName(NameToUtf8(bytes, 1, 1), 1), std::string(1, char(b))) << b;
    }
}

}  // namespace
