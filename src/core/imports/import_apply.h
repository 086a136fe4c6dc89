// The one apply step of the imports: a plan (import_plan.h) made into one undoable step of the
// history, and the report of what it did. The tables' limits are checked before anything
// changes: a plan they cannot take changes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/base/translate.h"
#include "core/imports/import_plan.h"

class CTavrinoDoc;

// The step of the imports of transponder lists in the history.
inline constexpr char kStepLoadSatellites[] = TAVRINO_TRANSLATE_NOOP("Messages", "Load Satellites");

// NoFreeIds: the transponder table has room, but too few ids are free of the programs whose
// transponder is missing.
enum class ImportResult { Ok, SatellitesFull, TranspondersFull, NoFreeIds };
// The program's message for a refused import.
const char* ImportRefusalMessage(ImportResult result);

// Whether the tables have room for the plan (with the no-longer-listed transponders deleted,
// when asked): 200 satellites, 8000 transponders, and an id for each new transponder that no
// program names. `error` tells the numbers when not.
ImportResult CheckImport(const CTavrinoDoc& doc, const ImportPlan& plan, bool deleteNoLongerListed, std::string& error);

// What an applied plan did, per satellite of the plan.
struct ImportReport {
    std::vector<int> satellites;        // its place in the table afterwards; -1 where none was made
    std::vector<int> programsDeleted;   // the programs deleted with its no-longer-listed transponders
};

// Does the plan as one step named `stepName`, after the check; a full table changes nothing.
// New transponders take the lowest ids that neither a transponder nor a program names, in the
// plan's order. The plan must have been made from the document as it is. `report`, when given,
// gets what was done.
ImportResult ApplyImport(CTavrinoDoc& doc, const ImportPlan& plan, bool deleteNoLongerListed,
                         const std::string& stepName, std::string& error, ImportReport* report = nullptr);
