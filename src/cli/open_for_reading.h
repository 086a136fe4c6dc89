// Opening the database a tavrino-cli command reads: without the settings dump, and without
// asking for a writable file.
#pragma once

#include <iostream>
#include <string>

#include "tavrino_doc.h"

// Opens `path` into `doc`; on failure prints the program's message and the reason to standard
// error and returns false.
inline bool OpenForReading(CTavrinoDoc& doc, const std::string& path) {
    const OpenResult result = doc.OpenDatabase(path, {.writeSettingsDump = false, .requireWritable = false});
    if (result == OpenResult::Ok) return true;
    std::cerr << (result == OpenResult::CannotOpen ? kMsgCannotOpenFile : kMsgNotCorrectFile) << "\n"
              << doc.strLastError << "\n";
    return false;
}
