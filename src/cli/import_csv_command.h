// tavrino-cli import-csv: a CSV file of the editor's export, edited or not, read back into a
// database as File > Import CSV does, and the result saved.
#pragma once

#include <string>
#include <vector>

#include "core/format/backup_files.h"

class CTavrinoDoc;

// args: FILE, IN.csv, OUT.sdx, and optionally "--radio" and "--list", in any order. Prints
// what the import changed and each row skipped, with --list each rename (old name -> new
// name), and on standard error the renames a spreadsheet probably made, without stopping; a
// refused file prints its line, column and reason and saves nothing. Returns the tool's exit
// code.
int CommandImportCsv(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup);
