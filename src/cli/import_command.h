// tavrino-cli's imports of outside lists: import-html (a saved listing page), import-scan
// (DVB-S scan tables) and import-satxml (a satellites.xml). One runner reads the arguments
// and the lists (a list that cannot be read refuses the command: nothing is saved), opens the
// database, plans, applies as one step, prints what it did and saves to OUT; each format is a
// row of the table of CliImports() (a new format: its reader, a row, and its lines in the help).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/document/orbital_position.h"
#include "core/format/backup_files.h"
#include "core/imports/import_plan.h"

class CTavrinoDoc;

// What an import command is asked, from its arguments.
struct CliImportRequest {
    std::string file, out;
    std::vector<std::string> lists;          // between FILE and OUT
    bool deleteMissing = false;              // --delete-missing
    std::vector<OrbitalPosition> positions;  // --position=
};

struct CliImport {
    const char* name;                // "import-scan"
    // Its usage line, and what a usage error says the arguments must be (translatable); none
    // for a command without options, whose count of arguments tavrino-cli checks alone.
    const char* usage;
    const char* expected;
    size_t minLists, maxLists;       // lists between FILE and OUT (SIZE_MAX: any number)
    bool options;                    // takes --delete-missing; none: every argument is a path
    bool positions;                  // takes --position=
    bool saves;                      // takes --backup
    ImportMode mode;
    // Reads the lists of the request into `source`: false, with the refusal printed to `err`,
    // when one cannot be read. None for a listing page, which is read once the database is
    // open (its satellites are named in the database's character set).
    bool (*read)(const CliImportRequest& request, ImportSource& source, std::ostream& err);
};
// The import commands.
const std::vector<CliImport>& CliImports();

// Arguments an import command with options may take beyond FILE, one list and OUT: lists and
// options.
inline constexpr size_t kImportExtraArguments = 1000;

// Runs `command` on `args` (FILE, the lists, OUT and the options), saving with the backups
// `backup` asks for. Returns the exit code.
int RunImportCommand(const CliImport& command, CTavrinoDoc& doc, const std::vector<std::string>& args,
                     const BackupOptions& backup);
