// The tables of one channel database, laid out as the receiver keeps them: the file header
// (whose four counts are the live record counts), the record tables at their fixed
// capacities, the receiver settings, the watch record, the 26 favourite lists and the
// favourite-name block.
//
// Everything else works on them from above: the SDX reader and writer (sdx_file.h) fill and
// read them, the shared table operations (favourites.h) keep them consistent, the edit layer
// changes them step by step, and the document (CTavrinoDoc) is a set of tables with a file
// and an undo history.
//
// The tables are tens of MB: they live on the heap, inside a document, and are never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records/records.h"

struct DatabaseTables {
    // Cleared tables, so that nothing undefined is ever read or saved.
    DatabaseTables();
    DatabaseTables(const DatabaseTables&) = delete;
    DatabaseTables& operator=(const DatabaseTables&) = delete;

    // Work buffer for the uncompressed payload while loading and saving; it grows to the
    // payload of the database at hand (a full database needs about 6.5 MB) and is kept, so
    // that each load or save reuses the memory of the one before.
    std::vector<uint8_t> aucDataBuf;
    size_t nPayloadLength = 0;   // bytes of aucDataBuf that hold the payload read

    SDX_HEADER stSdxHeader{};
    uint8_t ucTerrSatPos = 255;
    uint8_t ucCableSatPos = 255;
    // The records are packed images; each table starts on an 8-byte boundary so that their
    // 16- and 32-bit fields (every record size is a multiple of 4) are read where they lie.
    alignas(8) SATELLITE_STRUCT astSatellite[kSatelliteCapacity];
    alignas(8) TRANSPONDER_STRUCT astTransponder[kTransponderCapacity];
    alignas(8) PROGRAM_STRUCT astTVProgram[kProgramCapacity];
    alignas(8) PROGRAM_STRUCT astRadioProgram[kProgramCapacity];
    alignas(8) BOX_INFO_STRUCT stBoxInfo;
    alignas(8) WATCH_PROG_STRUCT stWatchProg;
    alignas(8) FAV_LIST_STRUCT astFavList[kFavGroupCount];
    uint8_t aucFavNameBlock[kFavNameBlockSize];
    // The character-table code that the file's group names carry, the set its names are
    // written in (ParsePayload); 0 for a file whose names carry none and a new database.
    int nDeclaredCharTable = 0;

    bool IsPackedLayout() const { return stSdxHeader.uiOriginalSize != 0; }
};
