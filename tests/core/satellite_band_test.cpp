// The band of a satellite: C-band and Ku-band twins at one position must never be mistaken
// for one another.
#include "core/document/satellite_band.h"

#include <gtest/gtest.h>

#include "db_builder.h"

namespace {

// Each pair of cases straddles an edge: 4999 MHz is C and 5000 is not, 9999 is Other and 10000 is
// Ku, 12749 is Ku and 13000 is not.
TEST(SatelliteBand, FrequenciesAndLnbsFallIntoTheirBands) {
    struct Case {
        int mhz;
        SatelliteBand band;
    };
    for (const Case& c : {Case{3400, SatelliteBand::C}, Case{4999, SatelliteBand::C}, Case{5000, SatelliteBand::Other},
                          Case{9999, SatelliteBand::Other}, Case{10000, SatelliteBand::Ku},
                          Case{12749, SatelliteBand::Ku}, Case{13000, SatelliteBand::Other},
                          Case{19700, SatelliteBand::Other}})
        EXPECT_EQ(BandOfTransponderFrequency(c.mhz), c.band) << c.mhz;

    // Only usLnbFreqLow is set on a zeroed record, so here an LNB is judged by its low oscillator:
    // 5150 and 5750 give C, 9750 to 11300 give Ku, and 0 and 18250 give Other.
    SATELLITE_STRUCT satellite{};
    for (const Case& c : {Case{5150, SatelliteBand::C}, Case{5750, SatelliteBand::C}, Case{9750, SatelliteBand::Ku},
                          Case{10600, SatelliteBand::Ku}, Case{11300, SatelliteBand::Ku},
                          Case{0, SatelliteBand::Other}, Case{18250, SatelliteBand::Other}}) {
        satellite.usLnbFreqLow = uint16_t(c.mhz);
        EXPECT_EQ(BandOfLnb(satellite), c.band) << c.mhz;
    }
}

// Satellite 0 has two C-band transponders and one Ku-band one, so it is C whatever its LNB. The
// two empty satellites have no transponders and fall back on their LNB, 5150 giving C.
TEST(SatelliteBand, ASatelliteIsTheBandOfMostOfItsTranspondersElseOfItsLnb) {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "C twin", 400);       // universal LNB, but C-band transponders
    testdb::AddSatellite(*doc, "Ku twin", 400);
    testdb::AddSatellite(*doc, "Empty C", 400).usLnbFreqLow = 5150;
    testdb::AddSatellite(*doc, "Empty Ku", 400);
    testdb::AddTransponder(*doc, 0, 1, 3840, 27500);
    testdb::AddTransponder(*doc, 0, 2, 4000, 27500);
    testdb::AddTransponder(*doc, 0, 3, 11000, 27500);
    testdb::AddTransponder(*doc, 1, 4, 11727, 27500);
    testdb::AddTransponder(*doc, 7, 5, 3840, 27500);  // names no satellite: counts for none

    EXPECT_EQ(SatelliteBands(*doc), (std::vector<SatelliteBand>{SatelliteBand::C, SatelliteBand::Ku, SatelliteBand::C,
                                                                  SatelliteBand::Ku}));
    EXPECT_EQ(BandOfFrequencies({}), std::nullopt);
    EXPECT_EQ(BandOfFrequencies({11000, 3840}), SatelliteBand::C);   // a tie goes to C
}

}  // namespace
