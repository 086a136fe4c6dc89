// A channel CSV file read against the small database (fuzz/small_database.h), TV or radio as
// the first input byte says. Checks: nothing reads outside the text; what an accepted file
// plans stays within the table (every row a program, the order a permutation of it); the import
// is one step that Undo takes back to the byte; and after it the export of the table reads back
// changing nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/channel_csv_import.h"
#include "core/listing/channel_listing.h"
#include "small_database.h"

namespace {

// The bytes an import may change: the program table and the favourite lists.
std::vector<uint8_t> tables(const CTavrinoDoc& doc, TableKind kind) {
    const auto* programs = reinterpret_cast<const uint8_t*>(ProgramTable(doc, kind));
    std::vector<uint8_t> bytes(programs, programs + size_t(ProgramCount(doc, kind)) * sizeof(PROGRAM_STRUCT));
    const auto* lists = reinterpret_cast<const uint8_t*>(doc.astFavList);
    bytes.insert(bytes.end(), lists, lists + sizeof doc.astFavList);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<CTavrinoDoc> doc = [] {
        auto d = std::make_unique<CTavrinoDoc>();
        d->nCharTableOverride = 1;
        fillSmallDatabase(*d);
        d->bDataLoaded = 1;
        return d;
    }();
    if (size == 0) return 0;
    const TableKind kind = data[0] & 1 ? TableKind::Radio : TableKind::TV;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    CsvImportPlan plan;
    CsvRefusal refusal;
    if (!PlanChannelCsvImport(*doc, kind, text, plan, refusal)) return 0;
    const int count = ProgramCount(*doc, kind);
    if (plan.rows + plan.missing != count) std::abort();
    for (const auto& [program, record] : plan.records)
        if (program < 0 || program >= count) std::abort();
    if (!plan.order.empty()) {
        std::vector<int> sorted = plan.order;
        std::sort(sorted.begin(), sorted.end());
        for (int p = 0; p < count; ++p)
            if (sorted[size_t(p)] != p) std::abort();
    }

    const std::vector<uint8_t> before = tables(*doc, kind);
    ApplyChannelCsvImport(*doc, plan);
    CsvImportPlan again;
    if (!PlanChannelCsvImport(*doc, kind, BuildChannelCsv(*doc, kind), again, refusal) || !again.ChangesNothing())
        std::abort();
    if (!plan.ChangesNothing()) {
        doc->History().Undo();
        if (tables(*doc, kind) != before) std::abort();
        doc->History().Reset(false);
    }
    return 0;
}
