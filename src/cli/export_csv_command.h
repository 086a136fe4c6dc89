// tavrino-cli export-csv: the TV or radio programs of a database as the CSV file that the
// editor's File > Export CSV writes.
#pragma once

#include <string>
#include <vector>

class CTavrinoDoc;

// args: FILE, OUT.csv (- for standard output), and optionally "--radio". Returns the tool's
// exit code.
int CommandExportCsv(CTavrinoDoc& doc, const std::vector<std::string>& args);
