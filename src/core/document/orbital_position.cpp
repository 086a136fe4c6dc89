/*
 * Converts satellite and transponder records into OrbitalPosition values, parses and formats
 * position text, and maps transponder ids to table indices. A transponder's position comes from
 * its satellite index. The two pseudo-satellite values give Terrestrial or Cable, and an index
 * below both the header's satellite count and the table's capacity gives that satellite's
 * position. Any other index gives none.
 */
#include "core/document/orbital_position.h"

#include <algorithm>
#include <charconv>

#include "core/document/tavrino_doc.h"

OrbitalPosition SatellitePosition(const SATELLITE_STRUCT& satellite) {
    return {OrbitalPosition::Kind::Satellite, uint16_t(uiAngle(satellite)), bWest(satellite) != 0};
}

std::optional<OrbitalPosition> TransponderPosition(const CTavrinoDoc& doc, const TRANSPONDER_STRUCT& transponder) {
    const uint32_t s = uiSatIndex(transponder);
    if (s == kSatIndexTerrestrial) return OrbitalPosition{OrbitalPosition::Kind::Terrestrial};
    if (s == kSatIndexCable) return OrbitalPosition{OrbitalPosition::Kind::Cable};
    // A negative header count is treated as zero, so no index passes.
    if (s < uint32_t(std::max<int>(doc.stSdxHeader.sSatNumber, 0)) && s < uint32_t(kSatelliteCapacity))
        return SatellitePosition(doc.astSatellite[s]);
    return std::nullopt;
}

std::optional<OrbitalPosition> ParseOrbitalPosition(std::string_view text) {
    // At least one digit and the side letter are needed.
    if (text.size() < 2) return std::nullopt;
    const char side = text.back();
    OrbitalPosition position;
    if (side == 'E' || side == 'e') position.west = false;
    else if (side == 'W' || side == 'w') position.west = true;
    else return std::nullopt;
    text.remove_suffix(1);

    const size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view tenth = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    // The whole part must have one to three digits, and a dot must be followed by exactly one
    // digit, so "19.E" and "19.25E" are refused.
    if (whole.empty() || whole.size() > 3 || (dot != std::string_view::npos && tenth.size() != 1)) return std::nullopt;
    unsigned degrees = 0;
    // from_chars takes no sign or spaces, and the end check refuses trailing characters such as
    // the "x" in "1x.5E".
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), degrees);
    if (error != std::errc{} || end != whole.data() + whole.size()) return std::nullopt;
    unsigned tenths = 0;
    if (!tenth.empty()) {
        if (tenth[0] < '0' || tenth[0] > '9') return std::nullopt;
        tenths = unsigned(tenth[0] - '0');
    }
    // Example: "19.2E" gives 19 * 10 + 2 = 192 tenths with west false; anything beyond the 11-bit
    // mask is refused.
    const unsigned angle = degrees * 10 + tenths;
    if (angle > bitsMask(11)) return std::nullopt;
    position.angle = uint16_t(angle);
    return position;
}

std::string FormatOrbitalPosition(const OrbitalPosition& position) {
    switch (position.kind) {
    case OrbitalPosition::Kind::Terrestrial: return "DVB-T";
    case OrbitalPosition::Kind::Cable: return "DVB-C";
    case OrbitalPosition::Kind::Satellite: break;
    }
    // Example: angle 192 east gives "19.2E", and angle 5 gives "0.5E".
    return std::to_string(position.angle / 10) + "." + std::to_string(position.angle % 10) +
           (position.west ? "W" : "E");
}

bool SameTransponder(const TRANSPONDER_STRUCT& a, const TRANSPONDER_STRUCT& b) {
    return uiPolar(a) == uiPolar(b) && SameTransponderFrequency(a.usFreq, b.usFreq);
}

std::vector<int> TransponderIndexById(const CTavrinoDoc& doc) {
    std::vector<int> index(kTPIdRange, -1);
    // The count is clamped to the table's capacity, so a header count out of range reads no record
    // outside the table.
    const int count = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int i = 0; i < count; ++i) {
        int& slot = index[uiTPId(doc.astTransponder[i])];
        // Each uiTPId must be below kTPIdRange; only the first transponder with a given id keeps
        // the slot.
        if (slot < 0) slot = i;
    }
    return index;
}
