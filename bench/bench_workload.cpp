/*
 * Builds the shared workload once, on the first call to Workload(). The constructor generates the
 * full database and serialises it into `file`. It copies the uncompressed payload and compresses
 * that payload with zlib as the baseline stream. It then writes `file` into a temporary folder
 * named after the process, and the destructor removes that folder when the static is destroyed.
 * ScratchDoc() holds a separate database, made on its first call.
 */
#include "bench_workload.h"

#include <unistd.h>
#include <zlib.h>

#include <stdexcept>

#include "core/base/file_io.h"
#include "core/format/sdx_file.h"
#include "full_database.h"

namespace fs = std::filesystem;

BenchWorkload::BenchWorkload() : doc(MakeFullDatabase()) {
    doc->bDataLoaded = 1;
    if (!BuildSdxFile(*doc, doc->CurrentCharTableCode(), file, doc->strLastError))
        throw std::runtime_error("cannot build the database file");
    // Takes the first uiOriginalSize bytes of aucDataBuf, read right after the build.
    payload.assign(doc->aucDataBuf.begin(), doc->aucDataBuf.begin() + doc->stSdxHeader.uiOriginalSize);
    uLongf zlibLength = compressBound(uLong(payload.size()));
    zlibStream.resize(zlibLength);
    if (compress(zlibStream.data(), &zlibLength, payload.data(), uLong(payload.size())) != Z_OK)
        throw std::runtime_error("zlib cannot compress the payload");
    // compressBound only gives an upper bound, so the stream is cut to the length compress
    // actually wrote.
    zlibStream.resize(zlibLength);
    // The process id in the name keeps runs going at the same time from sharing files.
    folder = fs::temp_directory_path() / ("tavrino-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    path = (folder / "full.sdx").string();
    std::string error;
    if (!WriteFileReplacing(path, file.data(), file.size(), error)) throw std::runtime_error(error);
    doc->strSdxPath = (folder / "saved.sdx").string();
}

BenchWorkload::~BenchWorkload() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

BenchWorkload& Workload() {
    static BenchWorkload workload;
    return workload;
}

CTavrinoDoc& ScratchDoc() {
    static std::unique_ptr<CTavrinoDoc> doc = MakeFullDatabase();
    return *doc;
}
