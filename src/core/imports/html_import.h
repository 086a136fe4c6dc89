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
// nothing in it is taken for more than the numbers and letters of the rows. This is its
// reader; listing_page_import.h brings what it read into the database.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/translate.h"
#include "core/imports/import_source.h"
#include "core/records/records.h"

class Progress;

// The satellite-listing site whose saved pages the import reads.
inline constexpr char kListingSiteHost[] = "www.flysat.com";
inline constexpr char kMsgCannotOpenImportFile[] = TAVRINO_TRANSLATE_NOOP("Messages", "Can't open file !");
inline constexpr char kMsgNoTransponderInPage[] = TAVRINO_TRANSLATE_NOOP("Messages", "No transponder found in this file !");
inline constexpr size_t kMaxImportPageBytes = size_t(64) << 20;

// A row of a page is a SourceTransponder: MHz, kS/s, 0 horizontal (H, L) or 1 vertical (V,
// R), FEC 1 to 5.
enum class ImportBand { C, Ku };

// The rows the band's byte scanners find, in page order.
std::vector<SourceTransponder> ScanBandRows(std::string_view page, ImportBand band);
// The rows of today's listing pages, both bands, in page order.
std::vector<SourceTransponder> ScanListingRows(std::string_view page);
// A band's rows: its scanners', or when they find none the listing rows of its band.
std::vector<SourceTransponder> ImportRows(std::string_view page, ImportBand band, bool* fromListing = nullptr);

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

// The satellite a band's pass makes: "C_" + 14 or "Ku_" + 13 bytes of the name text (in the
// character set, a character the set cannot hold as '?'), the position, and the band's LNB.
SATELLITE_STRUCT ImportedSatelliteRecord(ImportBand band, const ImportFileName& name, int charTableCode);

// Reads at most kMaxImportPageBytes of the file at `path` (file-system bytes). False, with
// the reason in `error`, when it cannot be read or is larger.
bool ReadImportPage(const std::string& path, std::string& page, std::string& error);

// What a page gives the import (listing_page_import.h): both bands' rows, the satellites they
// make, or why there are none.
struct ListingPage {
    // CannotOpen: the page could not be read; NoPositionInName: the file's name holds no " at";
    // Cancelled: the user cancelled while the page was scanned.
    enum class Status { Read, CannotOpen, NoPositionInName, Cancelled };
    Status status = Status::Read;
    // Once read: a satellite for each band, C then Ku (ImportedSatelliteRecord in the names'
    // set `charTableCode`), with the band's rows, which may be none.
    ImportSource source;
    bool fromListing[2] = {};    // a band's rows were found by the listing recogniser
};

// The page `page` (null: it could not be read) of the file named `fileName`. `progress`
// follows the scans of the page (a large page takes a while).
ListingPage ReadListingPage(std::string_view fileName, const std::string* page, int charTableCode,
                            Progress* progress = nullptr);
