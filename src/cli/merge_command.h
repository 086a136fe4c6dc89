// tavrino-cli merge: everything of another database that a database lacks, added to it and
// saved to a new file, by the rules of the editor's Copy to This Database (database_copy.h).
//
//   merge FILE OTHER OUT [--satellite=POS]... [--favourites]
//
// --satellite (repeatable) limits the merge to OTHER's satellites at those orbital positions
// ("19.2E", "30.0W") with everything on them; --favourites puts the added programs into the
// favourite groups they are in in OTHER. FILE's records stay as they are; the new ones follow
// them in OTHER's table order. A merge that a table's limit refuses writes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/document/orbital_position.h"
#include "core/format/backup_files.h"

class CTavrinoDoc;

struct MergeRequest {
    std::string file, other, out;
    std::vector<OrbitalPosition> satellites;   // empty: every satellite
    bool favourites = false;
};

// The arguments after the command's name. False, with the reason in `error`, for arguments
// that do not fit (a usage error).
bool ParseMergeArguments(const std::vector<std::string>& args, MergeRequest& request, std::string& error);

// Runs the merge and saves OUT keeping the backups `backup` asks for. Returns the tool's exit
// code.
int CommandMerge(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup);
