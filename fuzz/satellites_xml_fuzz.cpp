// A satellites.xml through the reader, then into a database. Checks: nothing reads outside
// the input, a refusal says why, and what the reader accepts fits the records and imports as
// one step that Undo takes back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/imports/satellites_xml.h"
#include "import_source_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportSource source;
    std::string error;
    if (ReadSatellitesXml(std::string_view(reinterpret_cast<const char*>(data), size), source.satellites,
                          source.satellitesLeftOut, error))
        CheckAndImportSources(std::move(source));
    else if (error.empty()) std::abort();
    return 0;
}
