// What every reader of an outside list gives the imports: one row type for all of them (a
// saved listing page, a scan table, satellites.xml), which one planner matches to the database
// (import_plan.h) and one apply step turns into one undoable edit (import_apply.h). A new
// format costs a reader that fills an ImportSource, a row in the tables of imports of the
// editor (src/gui/imports) and of the command-line tool (src/cli/import_command.cpp), and
// its fuzz target.
//
// The transponder lists describe satellites with their transponders, reduced to what the
// receiver can tune. The receiver is a DVB-S box. A row is kept when it is DVB-S (QPSK, or no
// modulation given) with an FEC the records know (Auto, 1/2, 2/3, 3/4, 5/6, 7/8, 8/9); DVB-S2
// rows, 8PSK and higher modulations and other FECs are left out and counted. A value in the
// other unit (a frequency below 100,000, which no kHz of a satellite transponder is, in MHz; a
// symbol rate below 100,000 in kS/s) is taken in that unit. Frequencies and symbol rates are
// rounded to the records' MHz and kS/s; a row the receiver could tune whose frequency then lies
// outside 2000 to 20,000 MHz (no satellite transmits below) or whose symbol rate lies outside
// 501 to 45,000 kS/s (what the listing-page import takes) is left out for its values, and
// listed with its line and the reason. A row that repeats an earlier one exactly (after the
// rounding) is the same transponder and counts once. (The listing page's scanners keep to
// limits of their own: html_import.h.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/translate.h"
#include "core/document/orbital_position.h"
#include "core/document/satellite_band.h"
#include "core/records/records.h"

// Transponder lists are read whole; no real one comes near this.
inline constexpr size_t kMaxTransponderSourceBytes = size_t(32) << 20;

// A list that cannot be read or is not correct refuses the whole import.
inline constexpr char kMsgTransponderListUnreadable[] = TAVRINO_TRANSLATE_NOOP("Messages", "The transponder list cannot be read: nothing was imported.");

// One transponder as the records hold it: the row every reader gives.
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
    int64_t frequency = 0;         // kHz, or MHz below 100,000
    int64_t symbolRate = 0;        // symbols per second, or kS/s below 100,000
    int polarisation = 0;          // as in SourceTransponder
    bool dvbS = true;              // the delivery system is DVB-S
    bool qpsk = true;              // QPSK, or no modulation given
    int fec = 0;                   // as in SourceTransponder; -1 an FEC the records lack
};

// A row (or a satellites.xml <sat>) left out for its values: where it stands and why, in the
// user's language, to be listed.
struct LeftOutRow {
    std::string list;              // the scan table's file name; empty for a satellites.xml
    int line = 0;
    std::string reason;
    bool operator==(const LeftOutRow&) const = default;
};
// "line 12: reason", or "Hotbird-13.0E, line 12: reason", in the user's language.
std::string LeftOutRowText(const LeftOutRow& row);

// One satellite of a list with its rows.
struct SourceSatellite {
    std::string name;              // UTF-8, as the source gives it
    OrbitalPosition position;
    // The band of every row, once MergeByPositionAndBand made the satellite; none for one
    // without any row. (A listing page gives its satellites the band of its pass: C, or Ku for
    // every row from 5000 MHz.)
    std::optional<SatelliteBand> band;
    // The record of the new satellite as the list names it itself, for a list whose satellites
    // are always new (the listing page: "C_" or "Ku_" and its file's name, ImportMode::
    // NewSatellitePerBand); none where the planner names it.
    std::optional<SATELLITE_STRUCT> record;
    std::vector<SourceTransponder> transponders;   // the rows the receiver can tune
    std::vector<SourceTransponder> leftOut;        // the others (rounded as far as they fit)
    std::vector<SourceTransponder> repeats;        // rows within 2 MHz of a kept one: no transponder
                                                   // of their own, but still listed
    std::vector<LeftOutRow> leftOutForValues;      // rows whose values cannot be taken

    // Rows left out, for the receiver or for their values.
    int LeftOut() const { return int(leftOut.size() + leftOutForValues.size()); }
};

// What one import reads, in the order of its lists. Readers of lists that describe programs
// and favourite groups (a settings pack) add them here beside the satellites, each program
// naming its transponder as the lists do: by orbital position, frequency and polarisation.
struct ImportSource {
    std::vector<SourceSatellite> satellites = {};
    std::vector<LeftOutRow> satellitesLeftOut = {};   // <sat>s of a satellites.xml that could not be read
};

// Adds a row to `satellite`: kept, left out, or left out for its values.
void AddSourceRow(SourceSatellite& satellite, const SourceRow& row);

// A whole decimal number, optionally signed: digits only, at most 18 of them.
std::optional<int64_t> ParseWholeNumber(std::string_view text, bool allowSign = false);

// Keeps the first of the rows that repeat one another, kept and left out alike.
void RemoveRepeatedRows(SourceSatellite& satellite);

// "line N: reason", in the user's language.
std::string LineError(int line, std::string_view reason);

// The satellites of several sources, one per orbital position and band, in the order each
// position first occurs (at a position, C band before Ku band before the others): a source's
// rows go to the satellite of their band (C below 5000 MHz, Ku from 10,000 to 12,999 MHz,
// other bands apart), and a source without any row makes a satellite without a band. A later
// source of a position and band adds its rows and gives no name of its own; its rows left out
// for their values join the first satellite it makes. Of the kept rows of one polarisation
// within 2 MHz of a row kept before (of the first: no chains), one transponder is made, with
// the values of the first of them whose FEC is not Auto (else the first's): the others become
// repeats. Exact repeats of the rows left out are dropped.
std::vector<SourceSatellite> MergeByPositionAndBand(std::vector<SourceSatellite> satellites);

// Reads at most kMaxTransponderSourceBytes of the file at `path` (file-system bytes). False,
// with the reason in `error`, when it cannot be read or is larger.
bool ReadTransponderSource(const std::string& path, std::string& text, std::string& error);
