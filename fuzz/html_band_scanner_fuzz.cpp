// A saved listing page through the byte scanners of both bands, and a file name through the
// name and position reading. Checks: nothing reads outside the page, the scanners end, and
// every row they give lies within the import's limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/imports/html_import.h"

namespace {

void checkRows(const std::vector<SourceTransponder>& rows) {
    for (const SourceTransponder& row : rows) {
        if (row.frequency <= 500 || row.frequency > 20000) std::abort();
        if (row.symbolRate <= 500 || row.symbolRate > 45000) std::abort();
        if (row.polarisation < 0 || row.polarisation > 1 || row.fec < 1 || row.fec > 5) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    checkRows(ScanBandRows(page, ImportBand::C));
    checkRows(ScanBandRows(page, ImportBand::Ku));
    // The first line as a file name.
    const ImportFileName name = ParseImportFileName(page.substr(0, page.find('\n')));
    if (name.angle > 0x7FF || (name.found && name.nameText.empty())) std::abort();
    for (const ImportBand band : {ImportBand::C, ImportBand::Ku})
        for (const int code : {1, 5, 16}) ImportedSatelliteRecord(band, name, code);
    return 0;
}
