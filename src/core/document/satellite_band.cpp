/*
 * Sorts satellites into the C, Ku or Other band, judged from transponder frequencies or the LNB's
 * low oscillator, and builds new satellite records for a band. SatelliteBands counts each
 * satellite's transponders per band and takes the majority. A satellite with no counted
 * transponders falls back to its LNB, and the result follows the order of the satellite table.
 */
#include "core/document/satellite_band.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/document/tavrino_doc.h"

namespace {

using BandCounts = std::array<int, 3>;   // per SatelliteBand

// The strict comparison keeps the earlier band on a tie, so counts {2, 2, 1} give C; all zeros
// give none.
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

SATELLITE_STRUCT NewBandSatellite(SatelliteBand band, std::string_view nameBytes, const OrbitalPosition& position) {
    SATELLITE_STRUCT satellite;
    // Every field not set below stays zero.
    std::memset(&satellite, 0, sizeof satellite);
    const bool cBand = band == SatelliteBand::C;
    // A full-length name fills all 16 bytes, without a terminator.
    std::memcpy(satellite.acSatName, nameBytes.data(), std::min(nameBytes.size(), sizeof satellite.acSatName));
    set_uiAngle(satellite, position.angle);
    set_bWest(satellite, position.west ? 1 : 0);
    // C band gets a single LNB with both oscillators at 5150; every other band gets a dual LNB at
    // 9750 and 10600.
    set_bDualLnb(satellite, cBand ? 0 : 1);
    satellite.usLnbFreqLow = cBand ? 5150 : 9750;
    satellite.usLnbFreqHigh = cBand ? 5150 : 10600;
    set_ui22KHz(satellite, 2);
    set_uiSatFlag(satellite, 1);
    return satellite;
}

std::vector<SatelliteBand> SatelliteBands(const CTavrinoDoc& doc) {
    const int satellites = doc.stSdxHeader.sSatNumber;
    std::vector<BandCounts> counts(size_t(std::max(satellites, 0)), BandCounts{});
    for (int t = 0; t < doc.stSdxHeader.sTPNumber; ++t) {
        const TRANSPONDER_STRUCT& transponder = doc.astTransponder[t];
        const int s = int(uiSatIndex(transponder));
        // Transponders whose satellite index is not below the satellite count are skipped.
        if (s < satellites) ++counts[size_t(s)][size_t(BandOfTransponderFrequency(transponder.usFreq))];
    }
    std::vector<SatelliteBand> bands;
    bands.reserve(counts.size());
    for (int s = 0; s < satellites; ++s)
        bands.push_back(majority(counts[size_t(s)]).value_or(BandOfLnb(doc.astSatellite[s])));
    return bands;
}
