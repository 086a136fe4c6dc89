// tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]: the satellites of DVB-S
// scan tables into a database, saved to OUT. A table that cannot be read refuses the whole
// command: nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "transponder_import_report.h"

class CTavrinoDoc;

int CommandImportScan(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup);
