#include "cli_support.h"

#include <iostream>

#include "tavrino_doc.h"
#include "translate.h"

bool OpenForReading(CTavrinoDoc& doc, const std::string& path) {
    const OpenResult result = doc.OpenDatabase(path, {.writeSettingsDump = false, .requireWritable = false});
    if (result == OpenResult::Ok) return true;
    std::cerr << TavrinoTr("Messages", result == OpenResult::CannotOpen ? kMsgCannotOpenFile : kMsgNotCorrectFile) << "\n"
              << doc.strLastError << "\n";
    return false;
}
