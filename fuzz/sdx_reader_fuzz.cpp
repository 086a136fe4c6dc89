// Arbitrary bytes as a whole SDX file: the header checks, the inflate and the payload parser.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/format/sdx_file.h"
#include "fuzz_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CTavrinoDoc& doc = FuzzDocument();
    const std::vector<uint8_t> file(data, data + size);
    if (ReadSdxFile(doc, file, doc.strLastError) == 1 &&
        ParsePayload(doc, doc.strLastError, doc.CurrentCharTableCode()))
        FinishOpenAndSave(doc);
    return 0;
}
