// Satellite and transponder labels and the option names beyond their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/names/display_names.h"

namespace {

// The record is zeroed first, so a name shorter than acSatName keeps a terminator, while a name as
// long as the field is copied without one, as the 16-byte case needs.
SATELLITE_STRUCT makeSatellite(const char* name, bool dualLnb, int low, int high, int diseqc, int motor) {
    SATELLITE_STRUCT s{};
    std::memcpy(s.acSatName, name, std::min(std::strlen(name), sizeof s.acSatName));
    s.usLnbFreqLow = uint16_t(low);
    s.usLnbFreqHigh = uint16_t(high);
    // The DiSEqC, motor and dual-LNB values go through the set_ helpers rather than named fields.
    set_bDualLnb(s, dualLnb ? 1 : 0);
    set_uiDiseqc(s, uint32_t(diseqc));
    set_uiMotor(s, uint32_t(motor));
    return s;
}

// Only frequency, symbol rate, polarisation and FEC are set; the rest of the transponder stays
// zero.
TRANSPONDER_STRUCT makeTransponder(int freq, int polar, int symbolRate, int fec) {
    TRANSPONDER_STRUCT t{};
    t.usFreq = uint16_t(freq);
    t.usSymbolRate = uint16_t(symbolRate);
    set_uiPolar(t, uint32_t(polar));
    set_uiFEC(t, uint32_t(fec));
    return t;
}

// `index` is zero-based, and the label shows it plus one: index 11 gives "| 12 |".
struct SatelliteCase {
    const char* what;
    SATELLITE_STRUCT satellite;
    int index;
    bool allowShortForm;
    const char* label;
};

// A dual LNB at 9750/10600 shows as "Universal", and any other dual pair shows as 9750 slash the
// high value, so the stored low of 5150 does not appear. A single LNB shows its low frequency as
// five digits, for example 09750. DiSEqC 0, 2, 5 and 7 show as None, LNB2, Burst A and Auto; motor
// 1 and 2 add "Motor" or "Usal" with a trailing " | ", and motor 3 adds nothing. The short form
// applies only when allowShortForm is set and the name is exactly DVB-C or DVB-T.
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

// The number is padded to two digits, and 100 prints as three. Polarisation 0 to 3 gives HOR, VER,
// L and R; FEC 0 gives Auto, 1 to 3 give 1/2, 2/3 and 3/4, 6 gives 8/9, and 7 prints as the bare
// number.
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
    // Every provider name is padded with spaces to exactly 17 characters, as the " Others" entry
    // shows.
    for (const char* provider : g_pszProviderNames) EXPECT_EQ(std::strlen(provider), 17u) << provider;
    EXPECT_STREQ(g_pszProviderNames[26], " Others          ");
    EXPECT_STREQ(g_pszMotorNames[2], "UASAL");
}

}  // namespace
