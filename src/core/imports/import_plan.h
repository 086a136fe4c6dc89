// The one planner of the imports: what the rows a reader gave (import_source.h) would do to
// the database, before anything changes. The preview shows the plan, the command-line tool
// prints it, and ApplyImport (import_apply.h) does it as one undoable step.
//
// ImportMode::Update (scan tables, satellites.xml): a source satellite (one orbital position
// and band: MergeByPositionAndBand) is matched with the database's satellite at its position
// and of its band (satellite_band.h: C and Ku band at one position are two satellites, and a
// row joins a satellite of its band only). When there is none, a new satellite is planned: its
// name (below), the LNB of its band (as the listing-page import gives it: 5150 MHz for C band,
// else universal), and its transponders. When there is one (of several: the one sharing the
// most transponders with the source, the first on a tie), its transponders are brought up to
// date:
// - a source transponder on the same frequency within 2 MHz and polarisation as one of the
//   satellite's is kept: its id and programs stay, and it takes the source's frequency,
//   symbol rate and FEC (an Auto FEC of the source leaves a known FEC as it is);
// - the other source transponders are added, with the lowest ids that neither a transponder
//   nor a program names;
// - the satellite's transponders that the sources of its position list nowhere (not even among
//   the rows left out, and in no band) are no longer listed: reported, and deleted with their
//   programs only when asked, and never when rows of the position were left out for their
//   values (the list may name them in a way that could not be read).
// A plan that does not fit the tables is refused whole when applied.
//
// A new satellite's name is the source's, cut to the 15 bytes of the record in the names'
// character set, and made to read well there: a position at its front is dropped (the record
// holds the position) and a band word after it ("C-band", "Ku-band") is kept short at the end
// ("139.0W C-band SES 22" -> "SES 22 C"); a C-band satellite whose name says no band ends in
// " C" as well, so that it stands apart from its Ku-band twin. When the name is cut, blanks and
// joining signs ("/", "&", "-") at the cut go.
//
// ImportMode::NewSatellitePerBand (the listing page): every source satellite with rows is a
// new one, as its list names it (SourceSatellite::record), with every row as it is: no
// matching, no rows made one. The import stops at a full table instead of refusing: a
// satellite once 200 exist is not made (nor is a later one, though it has no rows), and rows
// beyond 8000 transponders are passed over.
#pragma once

#include <string>
#include <vector>

#include "core/imports/import_source.h"
#include "core/records/records.h"

class CTavrinoDoc;

enum class ImportMode { Update, NewSatellitePerBand };

struct SatelliteImportPlan {
    SourceSatellite source;
    int satellite = -1;                 // the database's satellite, -1 for a new one
    SATELLITE_STRUCT newSatellite{};    // the record of a new one
    std::vector<SourceTransponder> added;
    struct Kept {
        int index;                      // table position of the database's transponder
        SourceTransponder values;       // what it holds after the import
        bool changed;                   // the import changes its values
    };
    std::vector<Kept> kept;
    std::vector<int> noLongerListed;    // table positions, ascending
    // Rows of its position were left out for their values: its no-longer-listed transponders
    // are only reported, never deleted.
    bool keepsNoLongerListed = false;
    // NewSatellitePerBand: the satellite table was full before it came, so it is not made; or
    // the transponder table filled up, passing over this many of its rows.
    bool satelliteTableFull = false;
    int passedOver = 0;

    bool IsNew() const { return satellite < 0; }
    // A new satellite without a transponder to add is not made (unless a full transponder
    // table passed its rows over).
    bool AddsNothing() const { return IsNew() && (satelliteTableFull || (added.empty() && passedOver == 0)); }
    int Updated() const;
    int LeftOut() const { return source.LeftOut(); }
};

struct ImportPlan {
    std::vector<SatelliteImportPlan> satellites;
    std::vector<LeftOutRow> satellitesLeftOut;   // <sat>s of a satellites.xml that could not be read
    int NewSatellites() const;
    int TranspondersAdded() const;
    // The positions of the no-longer-listed transponders that deleting them takes, ascending.
    std::vector<int> NoLongerListed() const;
    // Every row and <sat> left out for its values, in order: the <sat>s first, then each
    // satellite's rows.
    std::vector<LeftOutRow> LeftOutForValues() const;
};

// What the source would do to the database: in Update mode its satellites are merged by
// orbital position and band first.
ImportPlan PlanImport(const CTavrinoDoc& doc, ImportSource source, ImportMode mode = ImportMode::Update);
