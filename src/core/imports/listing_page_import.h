// Load Satellite from html file: a saved listing page (html_import.h reads it) into the
// database, through the one planner in its mode for the page (ImportMode::NewSatellitePerBand:
// a new satellite for each band with rows, "C_" and "Ku_", stopping at a full table) and the
// one apply step, as one undoable step. The result tells per band what became of it, as the
// editor and the command-line tool report it.
#pragma once

#include <string>
#include <string_view>

#include "core/imports/html_import.h"
#include "core/imports/import_plan.h"

class CTavrinoDoc;
class Progress;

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

// The name of the import's step in the history.
inline constexpr char kStepLoadSatelliteHtml[] = TAVRINO_TRANSLATE_NOOP("Messages", "Load Satellite from html file");

// The import of a page as read. A pass adds nothing when 200 satellites exist, when the page
// could not be read, when the file's name holds no " at" or when the page has no row of its
// band (a satellite without transponders would only be in the way); when the passes that could
// run find no row, nothing is added at all, and neither when fewer ids are free of programs
// than the rows that fit the table need. A page whose reading was cancelled adds nothing.
HtmlImportResult ImportListingPage(CTavrinoDoc& doc, ListingPage page);

// The import command on the page at `path` (file-system bytes), read with ReadImportPage.
// `progress` follows the scans of the page; when it cancels, nothing is added.
HtmlImportResult ImportSatellitesFromHtml(CTavrinoDoc& doc, const std::string& path, Progress* progress = nullptr);
// The same on a page already read (`page` null: it could not be read).
HtmlImportResult ImportSatellitesFromPage(CTavrinoDoc& doc, std::string_view fileName, const std::string* page,
                                          Progress* progress = nullptr);
