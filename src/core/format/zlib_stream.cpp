/*
 * Wraps libdeflate's one-shot zlib compression and decompression. Each call allocates its own
 * compressor or decompressor and frees it through the deleters on every return, so no state is
 * shared between calls.
 */
#include "core/format/zlib_stream.h"

#include <libdeflate.h>

#include <memory>

namespace {

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

bool AppendZlibStream(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(kDeflateLevel));
    if (!compressor) return false;
    const size_t start = out.size();
    // Grows `out` to the worst-case stream size before taking out.data(), because the resize may
    // move the buffer.
    out.resize(start + libdeflate_zlib_compress_bound(compressor.get(), size));
    const size_t written = libdeflate_zlib_compress(compressor.get(), data, size, out.data() + start, out.size() - start);
    // Shrinks `out` back to the bytes actually written; when compression writes nothing, `out`
    // returns to its old length.
    out.resize(start + written);
    return written != 0;
}

InflateResult InflateZlibStream(const uint8_t* in, size_t inSize, uint8_t* out, size_t capacity, size_t& length) {
    // Cleared first, so every result except Ok reports a length of 0.
    length = 0;
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor) return InflateResult::NoMemory;
    // With a length to report, libdeflate stops at `capacity` and says the data ran longer.
    size_t inflated = 0;
    switch (libdeflate_zlib_decompress(decompressor.get(), in, inSize, out, capacity, &inflated)) {
        case LIBDEFLATE_SUCCESS: length = inflated; return InflateResult::Ok;
        case LIBDEFLATE_INSUFFICIENT_SPACE: return InflateResult::TooLong;
        // Any other libdeflate result, including bad data, is reported as BadData.
        default: return InflateResult::BadData;
    }
}
