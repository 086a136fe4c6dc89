// The editor's zlib streams against zlib itself, on arbitrary bytes:
// - as a stream: whatever zlib's uncompress reads, the editor's inflate reads to the same
//   bytes, and the inflate never writes past the room it is given (guard bytes after it);
// - as data: zlib's uncompress reads back every stream the editor writes.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/format/zlib_stream.h"

namespace {

constexpr size_t kMaxRoom = 1 << 20;
constexpr size_t kGuardBytes = 64;
constexpr uint8_t kGuard = 0xCC;

void check(bool condition) {
    if (!condition) std::abort();
}

// The room of the inflate comes from the first two bytes, so that the fuzzer tries streams
// longer and shorter than their room.
void inflateLikeZlib(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const size_t room = (size_t(data[0]) << 8 | data[1]) * 16 % kMaxRoom;
    const uint8_t* stream = data + 2;
    const size_t streamSize = size - 2;

    std::vector<uint8_t> ours(room + kGuardBytes, kGuard);
    size_t length = 0;
    const InflateResult result = InflateZlibStream(stream, streamSize, ours.data(), room, length);
    for (size_t i = room; i < ours.size(); ++i) check(ours[i] == kGuard);

    std::vector<uint8_t> theirs(room + 1);
    uLongf theirLength = uLongf(room);
    const int status = uncompress(theirs.data(), &theirLength, stream, uLong(streamSize));
    if (status == Z_OK) {
        check(result == InflateResult::Ok);
        check(length == theirLength);
        check(std::memcmp(ours.data(), theirs.data(), length) == 0);
    }
    if (result == InflateResult::Ok) check(length <= room);
}

void zlibReadsWhatWeWrite(const uint8_t* data, size_t size) {
    std::vector<uint8_t> stream;
    check(AppendZlibStream(data, size, stream));
    std::vector<uint8_t> back(size + 1);
    uLongf length = uLongf(back.size());
    check(uncompress(back.data(), &length, stream.data(), uLong(stream.size())) == Z_OK);
    check(length == size);
    check(size == 0 || std::memcmp(back.data(), data, size) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    inflateLikeZlib(data, size);
    zlibReadsWhatWeWrite(data, size);
    return 0;
}
