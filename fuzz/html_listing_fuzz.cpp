// A saved listing page through the recogniser of today's listing pages and the whole import
// into a database, taken back after each input. Checks: nothing reads outside the page, every
// row lies within the import's limits, and the import adds only what it reports and Undo
// takes it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/imports/listing_page_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<CTavrinoDoc> doc = [] {
        auto d = std::make_unique<CTavrinoDoc>();
        d->NewDatabase("fuzz.sdx");
        d->nCharTableOverride = 1;
        return d;
    }();
    const std::string page(reinterpret_cast<const char*>(data), size);
    for (const SourceTransponder& row : ScanListingRows(page)) {
        if (row.frequency <= 500 || row.frequency > 20000) std::abort();
        if (row.symbolRate <= 500 || row.symbolRate > 45000) std::abort();
        if (row.polarisation < 0 || row.polarisation > 1 || row.fec < 1 || row.fec > 5) std::abort();
    }

    const SDX_HEADER before = doc->stSdxHeader;
    const HtmlImportResult result = ImportSatellitesFromPage(*doc, "Fuzzsat 1A at 19.2\xB0" "E.htm", &page);
    if (doc->stSdxHeader.sSatNumber != before.sSatNumber + result.SatellitesAdded()) std::abort();
    if (doc->stSdxHeader.sTPNumber != before.sTPNumber + result.TranspondersAdded()) std::abort();
    if (result.SatellitesAdded() > 0) {
        doc->History().Undo();
        if (doc->stSdxHeader.sSatNumber != before.sSatNumber || doc->stSdxHeader.sTPNumber != before.sTPNumber)
            std::abort();
        doc->History().Reset(false);
    }
    return 0;
}
