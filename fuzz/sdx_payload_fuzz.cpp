// Arbitrary payloads and header counts, wrapped into a valid file with a real zlib stream so
// that the inputs reach the payload parser (see payload_input.h for the input form).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/format/sdx_file.h"
#include "fuzz_document.h"
#include "payload_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file = WrapPayloadInput(data, size);
    if (file.empty()) return 0;
    CTavrinoDoc& doc = FuzzDocument();
    if (ReadSdxFile(doc, file, doc.strLastError) == 1 &&
        ParsePayload(doc, doc.strLastError, doc.CurrentCharTableCode()))
        FinishOpenAndSave(doc);
    return 0;
}
