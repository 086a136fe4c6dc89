// Standard zlib streams (RFC 1950: zlib header, deflate data, Adler-32 trailer), written and
// read with libdeflate, which does both several times faster than zlib itself. The streams
// are the ones zlib's `compress` and `uncompress` write and read, so every other reader of
// SDX files, the receiver's included, reads what the editor writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// zlib's default level (Z_DEFAULT_COMPRESSION is level 6); the stream header says so too.
inline constexpr int kDeflateLevel = 6;

// Appends the zlib stream of `size` bytes at `data` to `out`. False when the stream would
// not fit the largest size a stream of that input can take (it always does) or no memory
// could be had; `out` then keeps its old length.
bool AppendZlibStream(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

enum class InflateResult {
    Ok,
    BadData,    // not a zlib stream, damaged deflate data or a wrong checksum
    TooLong,    // a correct stream whose data do not fit `capacity`
    NoMemory,
};

// Inflates the first zlib stream of `in` into `out`, writing no more than `capacity` bytes;
// `length` gets the inflated length. Bytes after the stream are ignored, as zlib's
// `uncompress` ignores them.
InflateResult InflateZlibStream(const uint8_t* in, size_t inSize, uint8_t* out, size_t capacity, size_t& length);
