// What import-scan and import-satxml share: bringing the satellites read from the lists into
// the database, printing per satellite what was added, kept and left out, and saving.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "backup_files.h"
#include "transponder_source.h"

class CTavrinoDoc;

// Arguments the import commands take beyond the three they need: tables, positions, options.
inline constexpr size_t kImportExtraArguments = 1000;

// A source that could not be read: the program's message, then `reason` (which names the
// file). Returns the exit code 1.
int RefuseTransponderSource(const std::string& reason, std::ostream& err);

// Opens `file`, brings `sources` into it as one step (deleting the transponders no longer
// listed when asked), prints `satellitesLeftOut` and one line per satellite, each followed by
// its rows left out for their values, and saves to `out`, keeping the backups `backup` asks
// for. A table that would overflow refuses everything, and nothing is saved. Returns the exit
// code.
int ImportTransponderSources(CTavrinoDoc& doc, const std::string& file, std::vector<SourceSatellite> sources,
                             const std::string& out, bool deleteNoLongerListed, const BackupOptions& backup,
                             std::ostream& report, std::ostream& err, std::vector<LeftOutRow> satellitesLeftOut = {});
