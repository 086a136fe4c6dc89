// The document the fuzz targets load into: made once, as the editor keeps its one document
// for the whole run, so every input also meets the tables the inputs before it left.
#pragma once

#include <memory>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/format/sdx_file.h"

inline CTavrinoDoc& FuzzDocument() {
    static std::unique_ptr<CTavrinoDoc> doc = std::make_unique<CTavrinoDoc>();
    return *doc;
}

// After a successful parse (with the names cleaned, as an open parses): a save in memory, so
// that whatever the reader accepted also goes through the writer.
inline void FinishOpenAndSave(CTavrinoDoc& doc) {
    std::vector<uint8_t> file;
    BuildSdxFile(doc, doc.CurrentCharTableCode(), file, doc.strLastError);
}
