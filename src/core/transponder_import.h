// Satellites and their transponders from outside lists (scan tables, satellites.xml), into
// the database: first a plan that says what would change, then one undoable step that does it.
//
// A source satellite is matched with the database's satellite at its orbital position. When
// there is none, a new satellite is planned: the source's name cut to the record in the
// names' character set, the LNB of its band (as the listing-page import gives it: C band when
// most of its transponders lie below 5000 MHz, else Ku band), and its transponders. When there
// is one (of several at that position: the one sharing the most transponders with the source,
// the first on a tie), its transponders are brought up to date:
// - a source transponder on the same frequency within 2 MHz and polarisation as one of the
//   satellite's is kept: its id and programs stay, and it takes the source's frequency,
//   symbol rate and FEC (an Auto FEC of the source leaves a known FEC as it is);
// - the other source transponders are added, with the lowest free ids;
// - the satellite's transponders that the source lists nowhere (not even among the rows left
//   out) are no longer listed: reported, and deleted with their programs only when asked.
#pragma once

#include <string>
#include <vector>

#include "records.h"
#include "translate.h"
#include "transponder_source.h"

class CTavrinoDoc;

// A source that cannot be read or is not correct refuses the whole import.
inline constexpr char kMsgTransponderListUnreadable[] = TAVRINO_TRANSLATE_NOOP("Messages", "The transponder list cannot be read: nothing was imported.");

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

    bool IsNew() const { return satellite < 0; }
    // A new satellite without a transponder to add is not made.
    bool AddsNothing() const { return IsNew() && added.empty(); }
    int Updated() const;
    int LeftOut() const { return int(source.leftOut.size()); }
};

struct TransponderImportPlan {
    std::vector<SatelliteImportPlan> satellites;
    int NewSatellites() const;
    int TranspondersAdded() const;
    // The positions of every no-longer-listed transponder, ascending.
    std::vector<int> NoLongerListed() const;
};

// What the sources would do to the database (merged by orbital position first).
TransponderImportPlan PlanTransponderImport(const CTavrinoDoc& doc, std::vector<SourceSatellite> sources);

// NoFreeIds: the transponder table has room, but too few ids are free of the programs whose
// transponder is missing.
enum class TransponderImportResult { Ok, SatellitesFull, TranspondersFull, NoFreeIds };
// The program's message for a refused import.
const char* TransponderImportRefusalMessage(TransponderImportResult result);

// Whether the tables have room for the plan (with the no-longer-listed transponders deleted,
// when asked): 200 satellites, 8000 transponders, and an id for each new transponder that no
// program names. `error` tells the numbers when not.
TransponderImportResult CheckTransponderImport(const CTavrinoDoc& doc, const TransponderImportPlan& plan,
                                               bool deleteNoLongerListed, std::string& error);

// Does the plan as one step named `stepName`, after the check; a full table changes nothing.
// The plan must have been made from the document as it is.
TransponderImportResult ApplyTransponderImport(CTavrinoDoc& doc, const TransponderImportPlan& plan,
                                               bool deleteNoLongerListed, const std::string& stepName,
                                               std::string& error);
