// tavrino-cli apply-order: a database put into the order of a reference, an SDX database or an
// order list, as the editor's File > Apply Order From... does.
//
//   apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
#pragma once

#include <string>
#include <vector>

#include "core/format/backup_files.h"

class CTavrinoDoc;

// args: the arguments after the command's name. Prints a line of counts per kind applied
// ("TV: 14212 by key, 301 by name, 487 unmatched") and saves OUT keeping the backups `backup`
// asks for; returns the tool's exit code. A reference that cannot be read is reported and
// nothing is written.
int CommandApplyOrder(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup);
