// Arbitrary databases (in the payload target's input form, see payload_input.h) compared with
// the demo database both ways and merged into it and it into them, each merge taken back:
// whatever a reader accepts, satellite indexes, transponder ids and counts included, must
// compare and copy within the tables.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/compare/database_compare.h"
#include "core/compare/database_copy.h"
#include "core/document/edit_history.h"
#include "core/edits/demo_database.h"
#include "core/format/sdx_file.h"
#include "fuzz_document.h"
#include "payload_input.h"

namespace {

CTavrinoDoc& DemoDocument() {
    static std::unique_ptr<CTavrinoDoc> doc = [] {
        auto d = std::make_unique<CTavrinoDoc>();
        BuildDemoDatabase(*d, "demo.sdx");
        return d;
    }();
    return *doc;
}

// Copies everything of `from` into `into` and takes it back.
void MergeAndUndo(CTavrinoDoc& into, const CTavrinoDoc& from, bool favourites) {
    into.History().Reset(true);
    const CopyResult result = CopyFromDatabase(into, from, ChooseEverything(from, favourites));
    if (!result.Refused() && result.AddedAnything()) into.History().Undo();
    into.History().Reset(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file = WrapPayloadInput(data, size);
    if (file.empty()) return 0;
    CTavrinoDoc& doc = FuzzDocument();
    if (ReadSdxFile(doc, file, doc.strLastError) != 1 ||
        !ParsePayload(doc, doc.strLastError, doc.CurrentCharTableCode()))
        return 0;
    CTavrinoDoc& demo = DemoDocument();
    CompareDatabases(doc, demo);
    CompareDatabases(demo, doc);
    const bool favourites = size % 2 == 0;
    MergeAndUndo(demo, doc, favourites);
    MergeAndUndo(doc, demo, !favourites);
    MergeAndUndo(doc, doc, favourites);
    return 0;
}
