// Satellites with their transponders from a satellite-listing page saved as HTML.
//
// One import makes up to two satellites: a C-band one from the rows whose frequency is the
// text of a link ("3840</A> R<"), and a Ku-band one from the rows whose frequency is plain
// text with its polarisation ("11747 H<"); in both the symbol rate comes as "27500 - 3/4".
// Pages saved from today's listing sites write their rows otherwise ("<b>11727 V</b>",
// "10719&nbsp;V</a>", "30000 3/4", "27500-3/4"): when a band's scanners find no row, the
// listing recogniser fills that band's satellite instead (C band below 5000 MHz, Ku band from
// 5000 MHz). Name and orbital position come from the file's name: "Nordsat 1A at 19.2°E.htm".
//
// The page is outside input: it is read as bytes, at most kMaxImportPageBytes of them, and
// nothing in it is taken for more than the numbers and letters of the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "translate.h"

class CTavrinoDoc;
class Progress;

// The satellite-listing site whose saved pages the import reads.
inline constexpr char kListingSiteHost[] = "www.flysat.com";
inline constexpr char kMsgCannotOpenImportFile[] = TAVRINO_TRANSLATE_NOOP("Messages", "Can't open file !");
inline constexpr char kMsgNoTransponderInPage[] = TAVRINO_TRANSLATE_NOOP("Messages", "No transponder found in this file !");
inline constexpr size_t kMaxImportPageBytes = size_t(64) << 20;

// One row of a page: MHz, kS/s, 0 horizontal (H, L) or 1 vertical (V, R), FEC 1 to 5.
struct ImportedRow {
    int frequency = 0;
    int symbolRate = 0;
    int polarisation = 0;
    int fec = 0;
    bool operator==(const ImportedRow&) const = default;
};

enum class ImportBand { C, Ku };

// The rows the band's byte scanners find, in page order.
std::vector<ImportedRow> ScanBandRows(std::string_view page, ImportBand band);
// The rows of today's listing pages, both bands, in page order.
std::vector<ImportedRow> ScanListingRows(std::string_view page);
// A band's rows: its scanners', or when they find none the listing rows of its band.
std::vector<ImportedRow> ImportRows(std::string_view page, ImportBand band, bool* fromListing = nullptr);

// What the file's name (its last path component, as file-system bytes) says.
struct ImportFileName {
    bool found = false;        // " at" occurs after the first byte
    // The text before " at", as UTF-8: bytes that are no UTF-8 were written on a Latin-1
    // system, and each of them is read as the Latin-1 character ("T\xE9l\xE9" as "Télé").
    std::string nameText;
    uint32_t angle = 0;        // tenths of a degree, low 11 bits
    bool west = false;
};
ImportFileName ParseImportFileName(std::string_view fileName);

// The band of a transponder frequency: C band below 5000 MHz, Ku band from there.
ImportBand BandOfFrequency(int mhz);
// A satellite that an import makes for a band: the name bytes (in the names' character set;
// all 16 bytes of the field when that long, then without a terminator), the position, and a
// C-band (5150) or universal (9750/10600) LNB with 22 kHz on Auto.
SATELLITE_STRUCT ImportedBandSatellite(ImportBand band, std::string_view nameBytes, uint32_t angle, bool west);

// The satellite a band's pass makes: "C_" + 14 or "Ku_" + 13 bytes of the name text (in the
// character set, a character the set cannot hold as '?'), the position, and the band's LNB.
SATELLITE_STRUCT ImportedSatelliteRecord(ImportBand band, const ImportFileName& name, int charTableCode);

struct ImportPass {
    // NoRows: the page has no row of the band, so no satellite of it is added.
    enum class Outcome { Added, SatellitesFull, CannotOpen, NoPositionInName, NoRows };
    ImportBand band = ImportBand::C;
    Outcome outcome = Outcome::Added;
    int satellite = -1;          // position of the satellite added, -1 when none was
    int rows = 0;                // rows found in the page
    int transponders = 0;        // transponders added (rows beyond 8000 transponders are not)
    bool fromListing = false;    // found by the listing recogniser
};

struct HtmlImportResult {
    ImportPass passes[2];        // C band, then Ku band
    // The passes that could run found no row at all: nothing was added.
    bool noTransponder = false;
    // The user cancelled while the page was read: nothing was added.
    bool cancelled = false;
    // The table had room, but every free transponder id is named by a program (whose
    // transponder is missing): nothing was added (kMsgNoFreeTransponderId).
    bool noFreeId = false;
    std::string error;           // why the page could not be read
    int SatellitesAdded() const;
    int TranspondersAdded() const;
};

// Reads at most kMaxImportPageBytes of the file at `path` (file-system bytes). False, with
// the reason in `error`, when it cannot be read or is larger.
bool ReadImportPage(const std::string& path, std::string& page, std::string& error);

// The import command: both passes on the page at `path`, as one undoable step. A pass adds
// nothing when 200 satellites exist, when the page cannot be read, when the file's name holds
// no " at" or when the page has no row of its band (a satellite without transponders would
// only be in the way); when the passes that could run find no row, nothing is added at all,
// and neither when fewer ids are free of programs than the rows that fit the table need.
// `progress` follows the scans of the page (a large page takes a while); when it cancels,
// nothing is added.
HtmlImportResult ImportSatellitesFromHtml(CTavrinoDoc& doc, const std::string& path, Progress* progress = nullptr);
// The same on a page already read (`page` null: it could not be read).
HtmlImportResult ImportSatellitesFromPage(CTavrinoDoc& doc, std::string_view fileName, const std::string* page,
                                          Progress* progress = nullptr);
