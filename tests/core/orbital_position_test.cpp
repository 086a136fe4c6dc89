/*
 * Checks how orbital positions are read from and written as text, how a transponder gets its
 * position, when two transponder records count as the same transponder, and how ids map to table
 * rows. A position is held in tenths of a degree with a west flag, so "19.2E" is 192 east and
 * "30.0W" is 300 west. The last three tests build a document with the testdb helpers, where the
 * second argument of AddTransponder is the satellite index.
 */
#include "core/document/orbital_position.h"

#include <gtest/gtest.h>

#include "db_builder.h"

namespace {

using Kind = OrbitalPosition::Kind;

// The text must be digits, optionally one dot with exactly one digit after it, then E or W in
// either case. A missing decimal is read as zero, so "13E" gives 130 and is written back as
// "13.0E".
TEST(OrbitalPosition, ParsesAndFormatsWhatUsersWrite) {
    struct Case {
        const char* text;
        std::optional<OrbitalPosition> parsed;
        const char* formatted;
    } cases[] = {
        {"19.2E", OrbitalPosition{Kind::Satellite, 192, false}, "19.2E"},
        {"30.0W", OrbitalPosition{Kind::Satellite, 300, true}, "30.0W"},
        {"13E", OrbitalPosition{Kind::Satellite, 130, false}, "13.0E"},
        {"0.8w", OrbitalPosition{Kind::Satellite, 8, true}, "0.8W"},
        {"204.7E", OrbitalPosition{Kind::Satellite, 2047, false}, "204.7E"},
        {"204.8E", std::nullopt, nullptr},   // beyond the record's 11 bits
        {"19.25E", std::nullopt, nullptr},
        {"19.E", std::nullopt, nullptr},
        {".5E", std::nullopt, nullptr},
        {"19.2", std::nullopt, nullptr},
        {"E", std::nullopt, nullptr},
        {"-5.0E", std::nullopt, nullptr},
        {"1x.0E", std::nullopt, nullptr},
        {"", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An invalid text must give an empty optional rather than a zero position, and only valid
        // cases also check the written form.
        EXPECT_EQ(ParseOrbitalPosition(c.text), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(FormatOrbitalPosition(*c.parsed), c.formatted);
        }
    }
}

// The two satellites sit at indexes 0 and 1. The terrestrial and cable records are first added
// under satellite 0 and then moved to the pseudo indexes. Index 7 names no satellite, since only
// two were added.
TEST(OrbitalPosition, TransponderTakesItsSatellitesPositionOrItsPseudoSatellite) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddSatellite(*doc, "Hispasat", 300, /*west*/ true);
    const auto& onAstra = testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
    const auto& onHispasat = testdb::AddTransponder(*doc, 1, 2, 12000, 27500);
    auto& terrestrial = testdb::AddTransponder(*doc, 0, 3, 650, 0);
    set_uiSatIndex(terrestrial, kSatIndexTerrestrial);
    auto& cable = testdb::AddTransponder(*doc, 0, 4, 346, 6900);
    set_uiSatIndex(cable, kSatIndexCable);
    auto& nowhere = testdb::AddTransponder(*doc, 0, 5, 10700, 22000);
    set_uiSatIndex(nowhere, 7);

    EXPECT_EQ(TransponderPosition(*doc, onAstra), (OrbitalPosition{Kind::Satellite, 192, false}));
    EXPECT_EQ(TransponderPosition(*doc, onHispasat), (OrbitalPosition{Kind::Satellite, 300, true}));
    EXPECT_EQ(TransponderPosition(*doc, terrestrial), OrbitalPosition{Kind::Terrestrial});
    EXPECT_EQ(TransponderPosition(*doc, cable), OrbitalPosition{Kind::Cable});
    // A satellite index that neither names a satellite nor is a pseudo index gives no position at
    // all, rather than a default one.
    EXPECT_EQ(TransponderPosition(*doc, nowhere), std::nullopt);
    // The two pseudo kinds carry no degrees, yet they must still compare unequal.
    EXPECT_NE(OrbitalPosition{Kind::Terrestrial}, OrbitalPosition{Kind::Cable});
}

// With a at 11836, frequencies from 11834 to 11838 match because they are at most 2 apart. 11833
// and 11839 are 3 apart and do not match. Both records start value-initialised, so their
// polarisation is 0 until b's is set to 1.
TEST(OrbitalPosition, SameTransponderWithinTwoMHzAndTheSamePolarisation) {
    TRANSPONDER_STRUCT a{}, b{};
    a.usFreq = 11836;
    for (int freq : {11834, 11835, 11836, 11837, 11838}) {
        b.usFreq = uint16_t(freq);
        EXPECT_TRUE(SameTransponder(a, b)) << freq;
    }
    for (int freq : {11833, 11839}) {
        b.usFreq = uint16_t(freq);
        EXPECT_FALSE(SameTransponder(a, b)) << freq;
    }
    b.usFreq = 11836;
    set_uiPolar(b, 1);
    EXPECT_FALSE(SameTransponder(a, b));
}

// The result has one entry for each possible id, holding a table row or -1. Id 7 is on rows 0 and
// 2, and the first row wins. Id 0 is used by no record, so it gives -1.
TEST(OrbitalPosition, TransponderIndexByIdFindsTheFirstOfEachId) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 7, 11836, 27500);
    testdb::AddTransponder(*doc, 0, 3, 11720, 27500);
    testdb::AddTransponder(*doc, 0, 7, 12000, 27500);
    const std::vector<int> index = TransponderIndexById(*doc);
    ASSERT_EQ(index.size(), size_t(kTPIdRange));
    EXPECT_EQ(index[7], 0);
    EXPECT_EQ(index[3], 1);
    EXPECT_EQ(index[0], -1);
}

}  // namespace
