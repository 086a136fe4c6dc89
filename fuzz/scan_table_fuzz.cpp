// A scan table through the reader (the first line as the file's name, the rest as the table),
// then into a database. Checks: nothing reads outside the input, and what the reader accepts
// fits the records and imports as one step that Undo takes back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/imports/scan_table.h"
#include "import_source_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string_view fileName = input.substr(0, newline);
    const std::string_view table = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    SourceSatellite satellite;
    std::string error;
    if (ReadScanTable(fileName, table, satellite, error)) CheckAndImportSources({{satellite}});
    else if (error.empty()) std::abort();
    return 0;
}
