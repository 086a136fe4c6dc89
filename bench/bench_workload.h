// The full database shared by all benchmarks: the document, its file on disk and in memory,
// its uncompressed payload, and that payload as zlib's own `compress` writes it, made once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"

struct BenchWorkload {
    std::unique_ptr<CTavrinoDoc> doc;   // the full database, loaded (bDataLoaded 1)
    std::vector<uint8_t> file;          // header and compressed payload, as a save writes it
    std::vector<uint8_t> payload;       // the uncompressed payload
    std::vector<uint8_t> zlibStream;    // the payload through zlib's compress, default level
    std::filesystem::path folder;       // a private temporary folder, removed at exit
    std::string path;                   // the database file in that folder

    BenchWorkload();
    ~BenchWorkload();
    const uint8_t* compressedData() const { return file.data() + sizeof(SDX_HEADER); }
    size_t compressedSize() const { return file.size() - sizeof(SDX_HEADER); }
};

BenchWorkload& Workload();

// A second full database for the benchmarks that load into a document or change its tables,
// so that the workload's database stays as built.
CTavrinoDoc& ScratchDoc();
