/*
 * Sorts satellites into C band, Ku band or other. Each transponder frequency in MHz counts as one
 * vote for a band, and a satellite takes the band with the most votes. A satellite with no counted
 * transponders falls back on its usLnbFreqLow value. BandOfFrequencies runs the same vote over a
 * plain list of frequencies.
 */
#include "satellite_band.h"

#include <algorithm>
#include <array>

#include "tavrino_doc.h"

namespace {

using BandCounts = std::array<int, 3>;   // per SatelliteBand

// Only a strictly larger count replaces best, so a tie goes to the lower band index. When every
// count is zero the result is nullopt.
std::optional<SatelliteBand> majority(const BandCounts& counts) {
    int best = 0;
    for (int band = 1; band < int(counts.size()); ++band)
        if (counts[size_t(band)] > counts[size_t(best)]) best = band;
    if (counts[size_t(best)] == 0) return std::nullopt;
    return SatelliteBand(best);
}

}  // namespace

SatelliteBand BandOfTransponderFrequency(int mhz) {
    if (mhz < 5000) return SatelliteBand::C;
    if (mhz >= 10000 && mhz < 13000) return SatelliteBand::Ku;
    return SatelliteBand::Other;
}

SatelliteBand BandOfLnb(const SATELLITE_STRUCT& satellite) {
    const int low = satellite.usLnbFreqLow;
    if (low >= 5000 && low < 7000) return SatelliteBand::C;
    if (low >= 9000 && low < 12000) return SatelliteBand::Ku;
    return SatelliteBand::Other;
}

std::optional<SatelliteBand> BandOfFrequencies(const std::vector<int>& frequencies) {
    BandCounts counts{};
    for (const int mhz : frequencies) ++counts[size_t(BandOfTransponderFrequency(mhz))];
    return majority(counts);
}

std::vector<SatelliteBand> SatelliteBands(const CTavrinoDoc& doc) {
    const int satellites = doc.stSdxHeader.sSatNumber;
    std::vector<BandCounts> counts(size_t(std::max(satellites, 0)), BandCounts{});
    for (int t = 0; t < doc.stSdxHeader.sTPNumber; ++t) {
        const TRANSPONDER_STRUCT& transponder = doc.astTransponder[t];
        const int s = int(uiSatIndex(transponder));
        // Transponders whose satellite index is not below the header's satellite count are left
        // out of the vote.
        if (s < satellites) ++counts[size_t(s)][size_t(BandOfTransponderFrequency(transponder.usFreq))];
    }
    std::vector<SatelliteBand> bands;
    bands.reserve(counts.size());
    for (int s = 0; s < satellites; ++s)
        bands.push_back(majority(counts[size_t(s)]).value_or(BandOfLnb(doc.astSatellite[s])));
    return bands;
}
