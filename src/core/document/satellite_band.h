// Which band a satellite's dish looks at. One orbital position often carries two satellites
// of one spacecraft: a C-band one (transponders below 5 GHz, an LNB oscillator of 5150 MHz)
// and a Ku-band one (transponders above 10 GHz, a 9750/10600 universal LNB). Imports,
// comparisons, copies and merges tell them apart by this band before anything else, so that
// a transponder never lands on a satellite whose LNB cannot receive it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/document/orbital_position.h"
#include "core/records/records.h"

class CTavrinoDoc;

// Ka and whatever else a list brings are one band of their own: never C, never Ku.
enum class SatelliteBand { C, Ku, Other };

// C below 5000 MHz, Ku from 10,000 to 12,999 MHz, Other elsewhere.
SatelliteBand BandOfTransponderFrequency(int mhz);
// The band an LNB receives, from its low oscillator: C for 5000 to 6999 MHz (5150, 5750,
// 5950), Ku for 9000 to 11,999 MHz (9750, 10600, 10750, 11300), Other for the rest.
SatelliteBand BandOfLnb(const SATELLITE_STRUCT& satellite);
// The band most of `frequencies` (MHz) lie in (on a tie the one listed first of C, Ku,
// Other); none for an empty list.
std::optional<SatelliteBand> BandOfFrequencies(const std::vector<int>& frequencies);

// A satellite that an import makes for a band: the name bytes (in the names' character set;
// all 16 bytes of the field when that long, then without a terminator), the position, and the
// band's LNB with 22 kHz on Auto: 5150 MHz for C band, else universal (9750/10600).
SATELLITE_STRUCT NewBandSatellite(SatelliteBand band, std::string_view nameBytes, const OrbitalPosition& position);

// The band of every satellite of the document, by position: the band most of its
// transponders lie in, or, for a satellite without transponders, its LNB's.
std::vector<SatelliteBand> SatelliteBands(const CTavrinoDoc& doc);
