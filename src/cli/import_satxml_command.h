// tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]:
// the satellites of a satellites.xml file (those at the positions given, or all of them)
// into a database, saved to OUT. A file that is not correct, or a position it does not
// hold, refuses the command: nothing is saved.
#pragma once

#include <string>
#include <vector>

#include "transponder_import_report.h"

class CTavrinoDoc;

int CommandImportSatXml(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup);
