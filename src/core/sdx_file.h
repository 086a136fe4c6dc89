// The packed record forms of the SDX payload.
#pragma once

#include <cstddef>
#include <cstdint>

#include "records.h"

// With bUnpack 0 writes the packed form of *pRec at pBuf; with 1 fills *pRec from the packed
// form at pBuf, reading no more than nAvail bytes. Returns the number of packed bytes written
// or consumed; 0 for a null record or when the packed form would run past nAvail.
int PackTransponder(TRANSPONDER_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail = SIZE_MAX);
int PackProgram(PROGRAM_STRUCT* pRec, uint8_t* pBuf, int bUnpack, size_t nAvail = SIZE_MAX);

// Length of the packed record at pBuf without unpacking it; 0 when it would run past nAvail.
size_t PackedTransponderLength(const uint8_t* pBuf, size_t nAvail);
size_t PackedProgramLength(const uint8_t* pBuf, size_t nAvail);

// Length of the packed form of a record held in memory.
size_t PackedLength(const TRANSPONDER_STRUCT& t);
size_t PackedLength(const PROGRAM_STRUCT& p);

// The payload of a full-capacity database: every table at its capacity in its largest
// packed form. No correct file inflates to more.
inline constexpr size_t kMaxPayloadSize =
    size_t(kSatelliteCapacity) * kSatelliteSize + size_t(kTransponderCapacity) * kPackedTransponderMax +
    2 * size_t(kProgramCapacity) * kPackedProgramMax + kBoxInfoSize + kWatchSize +
    size_t(kFavGroupCount) * kFavListSize + kFavNameBlockSize;
