// The input form of the payload fuzz target: the parts of an SDX file that steer the parser,
// without the compression that random bytes would never get through.
//
//   byte 0        bit 0 set: raw layout (uiOriginalSize 0), else the packed layout
//   bytes 1-24    header bytes 32-55: the counts and record sizes
//   the rest      the uncompressed payload
//
// The fuzz target wraps the payload into a real file (header and zlib stream); the seed
// generator writes seeds in this form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "core/records/records.h"

inline constexpr size_t kPayloadInputFieldsOffset = 32;   // first header byte the input carries
inline constexpr size_t kPayloadInputFieldsLength = 24;   // through sSaveMark
inline constexpr size_t kPayloadInputPrefix = 1 + kPayloadInputFieldsLength;
inline constexpr uint8_t kPayloadInputRaw = 0x01;

// The file for an input in that form; empty when the input is too short or does not compress.
inline std::vector<uint8_t> WrapPayloadInput(const uint8_t* data, size_t size) {
    if (size < kPayloadInputPrefix) return {};
    const bool raw = (data[0] & kPayloadInputRaw) != 0;
    const uint8_t* payload = data + kPayloadInputPrefix;
    const size_t payloadSize = size - kPayloadInputPrefix;

    SDX_HEADER header{};
    std::memcpy(header.aucTag, "CDX", 3);
    std::memcpy(header.acTypeText, "SDX", 3);
    std::memcpy(reinterpret_cast<uint8_t*>(&header) + kPayloadInputFieldsOffset, data + 1, kPayloadInputFieldsLength);
    header.uiOriginalSize = raw ? 0 : uint32_t(payloadSize);

    uLongf compressed = compressBound(uLong(payloadSize));
    std::vector<uint8_t> file(sizeof header + compressed);
    if (compress(file.data() + sizeof header, &compressed, payload, uLong(payloadSize)) != Z_OK) return {};
    file.resize(sizeof header + compressed);
    header.uiCompressedSize = uint32_t(compressed);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

// The input form of a file's header and its uncompressed payload.
inline std::vector<uint8_t> MakePayloadInput(const SDX_HEADER& header, const uint8_t* payload, size_t size) {
    std::vector<uint8_t> input(kPayloadInputPrefix);
    input[0] = header.uiOriginalSize == 0 ? kPayloadInputRaw : 0;
    std::memcpy(input.data() + 1, reinterpret_cast<const uint8_t*>(&header) + kPayloadInputFieldsOffset,
                kPayloadInputFieldsLength);
    input.insert(input.end(), payload, payload + size);
    return input;
}
