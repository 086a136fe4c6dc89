// Where a satellite is in the sky, and when two transponders are the same one. Two databases
// (a rescan and the list it replaces, a friend's list, a transponder table) know a satellite
// by its orbital position, never by its place in the table or its name, and a transponder by
// its frequency and polarisation on that satellite, allowing for the few MHz by which lists
// of the same transponder differ.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/records.h"

class CTavrinoDoc;

struct OrbitalPosition {
    // The terrestrial and cable pseudo-satellites (transponders with satellite index 254 and
    // 253) are positions of their own, whatever angle they would have.
    enum class Kind : uint8_t { Satellite, Terrestrial, Cable };
    Kind kind = Kind::Satellite;
    uint16_t angle = 0;   // tenths of a degree
    bool west = false;
    auto operator<=>(const OrbitalPosition&) const = default;
};

OrbitalPosition SatellitePosition(const SATELLITE_STRUCT& satellite);
// The position of a transponder's satellite: its satellite's when uiSatIndex names one of the
// document's satellites, the pseudo-satellite's for 254 and 253; none otherwise.
std::optional<OrbitalPosition> TransponderPosition(const CTavrinoDoc& doc, const TRANSPONDER_STRUCT& transponder);

// "19.2E", "30.0W", "13E", "0.8w": degrees with at most one decimal, then E or W (either
// case). None for anything else, and for more than 204.7 degrees (the record's 11 bits).
std::optional<OrbitalPosition> ParseOrbitalPosition(std::string_view text);
// "19.2E", "30.0W"; "DVB-T" and "DVB-C" for the pseudo-satellites.
std::string FormatOrbitalPosition(const OrbitalPosition& position);

// Transponders of two lists are the same one when their frequencies lie within this many MHz
// of each other (the limit included) and their polarisations are the same.
inline constexpr int kSameTransponderMHz = 2;
constexpr bool SameTransponderFrequency(int mhzA, int mhzB) {
    return mhzA - mhzB <= kSameTransponderMHz && mhzB - mhzA <= kSameTransponderMHz;
}
bool SameTransponder(const TRANSPONDER_STRUCT& a, const TRANSPONDER_STRUCT& b);

// The table index of each transponder id (kTPIdRange entries; -1 for an id no transponder
// has; the first transponder of an id wins).
std::vector<int> TransponderIndexById(const CTavrinoDoc& doc);
// The table index of a program's transponder in that map; -1 when its id has none.
inline int TransponderOfProgram(const std::vector<int>& indexById, const PROGRAM_STRUCT& program) {
    return program.usTPId < indexById.size() ? indexById[program.usTPId] : -1;
}
