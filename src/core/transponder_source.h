// Transponder lists from outside the database: the satellites that a scan table or a
// satellites.xml file describes, reduced to what the receiver can tune.
//
// The receiver is a DVB-S box. A row is kept when it is DVB-S (QPSK, or no modulation given)
// with an FEC the records know (Auto, 1/2, 2/3, 3/4, 5/6, 7/8, 8/9); DVB-S2 rows, 8PSK and
// higher modulations and other FECs are left out and counted. Frequencies and symbol rates
// are rounded to the records' MHz and kS/s. A row that repeats an earlier one exactly (after
// the rounding) is the same transponder and counts once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orbital_position.h"

// Transponder lists are read whole; no real one comes near this.
inline constexpr size_t kMaxTransponderSourceBytes = size_t(32) << 20;

// One transponder as the records hold it.
struct SourceTransponder {
    int frequency = 0;      // MHz
    int symbolRate = 0;     // kS/s
    int polarisation = 0;   // 0 horizontal, 1 vertical, 2 left, 3 right (circular)
    int fec = 0;            // index into g_pszFecNames: 0 Auto .. 6 8/9
    bool operator==(const SourceTransponder&) const = default;
};

// A row as a reader found it, before the receiver's rules are applied.
struct SourceRow {
    int line = 0;                  // where the row starts, for messages
    int64_t frequencyKHz = 0;
    int64_t symbolRate = 0;        // symbols per second
    int polarisation = 0;          // as in SourceTransponder
    bool dvbS = true;              // the delivery system is DVB-S
    bool qpsk = true;              // QPSK, or no modulation given
    int fec = 0;                   // as in SourceTransponder; -1 an FEC the records lack
};

struct SourceSatellite {
    std::string name;              // UTF-8, as the source gives it
    OrbitalPosition position;
    std::vector<SourceTransponder> transponders;   // the rows the receiver can tune
    std::vector<SourceTransponder> leftOut;        // the others (rounded as far as they fit)
};

// Adds a row to `satellite`, kept or left out (RemoveRepeatedRows then drops repeats).
// False, with "line N: reason" in `error`, when a row the receiver could tune does not fit
// the records (a frequency or symbol rate that rounds to 0 or beyond 65535).
bool AddSourceRow(SourceSatellite& satellite, const SourceRow& row, std::string& error);

// A whole decimal number, optionally signed: digits only, at most 18 of them.
std::optional<int64_t> ParseWholeNumber(std::string_view text, bool allowSign = false);

// Keeps the first of the rows that repeat one another, kept and left out alike.
void RemoveRepeatedRows(SourceSatellite& satellite);

// "line N: reason".
std::string LineError(int line, std::string_view reason);

// The satellites of several sources, one per orbital position, in the order each position
// first occurs: a later source of a position adds the rows the earlier ones lack and gives
// no name of its own. Repeated rows are dropped.
std::vector<SourceSatellite> MergeByPosition(std::vector<SourceSatellite> satellites);

// Reads at most kMaxTransponderSourceBytes of the file at `path` (file-system bytes). False,
// with the reason in `error`, when it cannot be read or is larger.
bool ReadTransponderSource(const std::string& path, std::string& text, std::string& error);
