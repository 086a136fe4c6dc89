// A channel database filled to the document's capacity with realistic, deterministic data:
// the workload of the benchmarks.
#pragma once

#include <memory>

#include "core/document/tavrino_doc.h"

inline constexpr int kFullSatellites = 200;
inline constexpr int kFullTransponders = 8000;
inline constexpr int kFullTVPrograms = 15000;
inline constexpr int kFullRadioPrograms = 5000;
inline constexpr int kFullTVPerGroup = 300;      // TV entries of every favourite list
inline constexpr int kFullRadioPerGroup = 100;   // radio entries; 300 + 100 fill a list

// Fills `doc` as a new database, then every table to the sizes above. Every favourite
// group holds 300 TV and 100 radio programs whose favourite bits agree with the lists.
void FillFullDatabase(CTavrinoDoc& doc);

std::unique_ptr<CTavrinoDoc> MakeFullDatabase();
