// DVB-S scan tables: one file per satellite, named after it and its orbital position
// ("Hotbird-13.0E", "Intelsat-1002-1.0W", "Eutelsat5_5.0W"), holding one block per
// transponder in the key = value form of the DVB tools:
//
//   # a comment
//   [CHANNEL]
//           DELIVERY_SYSTEM = DVBS
//           FREQUENCY = 10719000        (kHz)
//           POLARIZATION = VERTICAL     (HORIZONTAL, VERTICAL, LEFT, RIGHT)
//           SYMBOL_RATE = 27500000      (symbols/s)
//           INNER_FEC = 3/4
//           MODULATION = QPSK
//
// A block may carry any name in brackets, keys and values any case; keys the records have no
// use for are passed over. A frequency written in MHz (a few tables have one), or a symbol rate
// in kS/s, is taken as such; a row whose values are out of range is left out for them
// (import_source.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/orbital_position.h"
#include "core/imports/import_source.h"

// Where Debian's dtv-scan-tables puts the DVB-S tables, and how to get them.
inline constexpr char kScanTableFolder[] = "/usr/share/dvb/dvb-s";
inline constexpr char kScanTableInstallCommand[] = "sudo apt install dtv-scan-tables";

// What a table's file name says: the satellite's name (the part before the position, which
// follows a '-' or '_') and its orbital position.
struct ScanTableName {
    std::string name;
    OrbitalPosition position;
    bool operator==(const ScanTableName&) const = default;
};
std::optional<ScanTableName> ParseScanTableName(std::string_view fileName);

// Reads the table `text` of the file named `fileName` (its last path component is used).
// False, changing `satellite` in no defined way, with "line N: reason" (or what is wrong
// with the name) in `error`, for a table that is not correct: a line that is no block
// header, comment or key = value, a number that is none, a block without frequency,
// polarisation or symbol rate, a table without any block. The rows left out for their values
// carry the file's name.
bool ReadScanTable(std::string_view fileName, std::string_view text, SourceSatellite& satellite, std::string& error);

// The tables of a folder (regular files whose names end in an orbital position), by name.
struct ScanTableEntry {
    std::string path;
    std::string fileName;
    ScanTableName name;
};
std::vector<ScanTableEntry> ListScanTables(const std::string& folder);
