// The live record counts of the satellite and transponder tables, within the tables' memory
// (a loaded header may say anything; the program tables have ProgramCount in
// channel_listing.h).
#pragma once

#include <algorithm>

#include "core/document/tavrino_doc.h"

inline int SatelliteCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
}
inline int TransponderCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
}
