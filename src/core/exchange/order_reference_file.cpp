/*
 * Loads an Apply Order reference from a file. The whole file is read first; if its text starts as
 * an order list it is read as one, otherwise as an SDX database whose reference is then built.
 * `reference` is assigned only on success.
 */
#include "core/exchange/order_reference_file.h"

#include <memory>
#include <string_view>
#include <vector>

#include "core/base/file_io.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/order_list.h"
#include "core/format/sdx_file.h"

ReferenceLoadResult LoadOrderReference(const std::string& path, int charTableCode, OrderReference& reference,
                                       std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, false, error)) return ReferenceLoadResult::CannotOpen;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (IsOrderList(text)) {
        OrderReference read;
        // Read into a local, so a refused list leaves `reference` as it was.
        if (!ReadOrderList(text, charTableCode, read, error)) return ReferenceLoadResult::NotCorrect;
        reference = std::move(read);
        return ReferenceLoadResult::Ok;
    }
    // A second database, read-only: the document is large, and lives only while it is read.
    auto doc = std::make_unique<CTavrinoDoc>();
    // The override makes the second database's names read in the requested set.
    doc->nCharTableOverride = charTableCode;
    if (ReadSdxFile(*doc, bytes, error) == 0 || !ParsePayload(*doc, error, charTableCode))
        return ReferenceLoadResult::NotCorrect;
    reference = ReferenceFromDatabase(*doc);
    return ReferenceLoadResult::Ok;
}
