// The channel list as plain text: one line per program, TV block, an empty line, radio
// block, each sorted by satellite position, frequency and service id.
#pragma once

#include <string>

#include "core/base/translate.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

inline constexpr char kMsgNoChannelToExport[] = TAVRINO_TRANSLATE_NOOP("Messages", "There is no channel to export!");

// Appends the sorted lines of one program table (TV or radio) to strOut.
void BuildExportText(const CTavrinoDoc& doc, const PROGRAM_STRUCT* pTable, int nCount, std::string& strOut,
                     TableKind kind);
// The whole export text of the document.
std::string BuildExportText(const CTavrinoDoc& doc);
// Creates or truncates strPath and writes the export text. False, with the reason in
// `error`, when the file cannot be written.
bool WriteExportFile(const CTavrinoDoc& doc, const std::string& strPath, std::string& error);
// Appends ".txt" unless the path contains ".txt" anywhere (exact case).
std::string WithExportExtension(const std::string& path);
