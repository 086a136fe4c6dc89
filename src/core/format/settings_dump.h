// The settings dump: the receiver settings as readable lines, written to "log.txt" after a
// packed file is opened so that the editor's view of the settings can be compared with the
// receiver's. Where the file goes is the front end's choice (the editor: its state folder;
// the user: File > Export Settings Dump...); tavrino-cli dump writes the same text.
#pragma once

#include <string>

#include "core/records/records.h"

// The dump's file name.
inline constexpr char kSettingsDumpFile[] = "log.txt";

// The text of the dump file, one line per setting.
std::string BuildBoxInfoDump(const BOX_INFO_STRUCT& box);
// The hexadecimal lines for the trace output: group names, kept bytes and address fields.
// The parental-control password is not part of them.
std::string BuildBoxInfoTrace(const BOX_INFO_STRUCT& box);

// Writes the dump to `path` and the hexadecimal lines to the trace. A file that cannot be
// created leaves "OPEN FILE ERROR" in the trace and changes nothing else.
void DumpBoxInfo(const BOX_INFO_STRUCT& box, const std::string& path);
