// The zlib streams the editor writes and reads: zlib's own uncompress reads every stream and
// every database file the editor writes, the editor reads what zlib writes at any level, and
// the inflate never writes past the room it is given.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/format/sdx_file.h"
#include "core/format/zlib_stream.h"
#include "core/records/favourites.h"
#include "db_builder.h"

namespace {

// Steps a 32-bit linear congruential generator, wrapping modulo 2^32, and keeps the top byte of
// each new state, because the low bits of such a generator repeat with short periods. The same
// seed always gives the same bytes, so any failure repeats from run to run.
std::vector<uint8_t> pseudoRandom(size_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
    return bytes;
}

// Records of a database: the same few field values over and over, as the tables hold them.
std::vector<uint8_t> recordLike(size_t size) {
    std::vector<uint8_t> bytes(size);
    // Each 292-byte block starts with 52 bytes cycling through 0 to 6, then fills the rest with
    // the block index modulo 251. For example, i=300 gives 300%292=8, which is below 52, so the
    // byte is 300%7=6. i=400 gives 108, so the byte is 400/292=1.
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t((i % 292) < 52 ? i % 7 : (i / 292) % 251);
    return bytes;
}

// The buffer has one byte more than expected, so output that runs past the expected length changes
// the size or the status instead of passing unseen. The result is cut to the length uncompress
// reports, and the zlib status goes back through `status`.
std::vector<uint8_t> zlibUncompress(const uint8_t* stream, size_t size, size_t expectedLength, int& status) {
    std::vector<uint8_t> out(expectedLength + 1);
    uLongf length = uLongf(out.size());
    status = uncompress(out.data(), &length, stream, uLong(size));
    out.resize(length);
    return out;
}

// compressBound is zlib's worst-case size, so compress2 always has room. A failure is recorded
// with EXPECT, and the helper still returns whatever was written.
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data, int level) {
    uLongf length = compressBound(uLong(data.size()));
    std::vector<uint8_t> out(length);
    EXPECT_EQ(compress2(out.data(), &length, data.data(), uLong(data.size()), level), Z_OK);
    out.resize(length);
    return out;
}

// `name` labels each input in SCOPED_TRACE output.
struct Input {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Each call builds fresh copies: no data, a single byte, one long run, noise, and a megabyte of
// record-like bytes.
std::vector<Input> inputs() {
    return {
        {"empty", {}},
        {"one byte", {0x5A}},
        {"zeros", std::vector<uint8_t>(300000, 0)},
        {"incompressible", pseudoRandom(200000, 7)},
        {"records", recordLike(1 << 20)},
    };
}

// Three bytes are already in the buffer, which checks that AppendZlibStream appends after them
// rather than replacing them.
TEST(ZlibStream, ZlibUncompressReadsEveryStreamWritten) {
    for (const Input& input : inputs()) {
        SCOPED_TRACE(input.name);
        const std::vector<uint8_t> prefix = {1, 2, 3};
        std::vector<uint8_t> out = prefix;
        ASSERT_TRUE(AppendZlibStream(input.bytes.data(), input.bytes.size(), out));
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 3), prefix) << "appended, not overwritten";
        // The header of zlib's default level, as the receiver has always been given.
        ASSERT_GE(out.size(), 3u + 6u);
        // 0x78 0x9C is the standard zlib header for a 32K window and default compression. The
        // 6-byte minimum covers this 2-byte header and the 4-byte Adler-32 trailer.
        EXPECT_EQ(out[3], 0x78);
        EXPECT_EQ(out[4], 0x9C);
        int status = 0;
        const std::vector<uint8_t> back = zlibUncompress(out.data() + 3, out.size() - 3, input.bytes.size(), status);
        EXPECT_EQ(status, Z_OK);
        EXPECT_EQ(back, input.bytes);
    }
}

TEST(ZlibStream, ReadsWhatZlibWritesAtEveryLevel) {
    std::vector<uint8_t> mixed = recordLike(200000);
    const std::vector<uint8_t> noise = pseudoRandom(50000, 3);
    // A noisy stretch goes into the middle, so one stream holds both repetitive and random data.
    mixed.insert(mixed.begin() + 100000, noise.begin(), noise.end());
    for (int level : {0, 1, 6, 9}) {   // stored blocks, fastest, default, best
        SCOPED_TRACE(level);
        const std::vector<uint8_t> stream = zlibCompress(mixed, level);
        std::vector<uint8_t> out(mixed.size());
        size_t length = 0;
        // The room is exactly the data size, so a correct inflate fills it to the last byte.
        ASSERT_EQ(InflateZlibStream(stream.data(), stream.size(), out.data(), out.size(), length), InflateResult::Ok);
        EXPECT_EQ(length, mixed.size());
        EXPECT_EQ(out, mixed);
    }
}

TEST(ZlibStream, InflateKeepsWithinItsRoomAndRefusesDamagedStreams) {
    const std::vector<uint8_t> data = recordLike(100000);
    const std::vector<uint8_t> stream = zlibCompress(data, 6);
    // Guard bytes lie beyond the stated capacity. Any write past the room shows up as a changed
    // guard.
    constexpr uint8_t kGuard = 0xCC;

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> change;
        size_t capacity;
        InflateResult expected;   // BadData: any refusal (a stream cut short may also read as too long)
        size_t length;
    };
    // 0xBB after 0x78 keeps the header check valid, since 0x78BB is a multiple of 31. It also sets
    // the preset-dictionary flag, so that request is the only fault. The "checksum damaged" case
    // flips a bit of the Adler-32 trailer's last byte.
    const Case cases[] = {
        {"room for exactly the data", nullptr, data.size(), InflateResult::Ok, data.size()},
        {"more room than the data", nullptr, data.size() + 10, InflateResult::Ok, data.size()},
        {"bytes after the stream", [](auto& s) { s.insert(s.end(), {0, 1, 2}); }, data.size(), InflateResult::Ok,
         data.size()},
        {"one byte short of room", nullptr, data.size() - 1, InflateResult::TooLong, 0},
        {"no room", nullptr, 0, InflateResult::TooLong, 0},
        {"checksum damaged", [](auto& s) { s.back() ^= 0x01; }, data.size(), InflateResult::BadData, 0},
        {"header check damaged", [](auto& s) { s[1] ^= 0x01; }, data.size(), InflateResult::BadData, 0},
        {"preset dictionary asked for", [](auto& s) { s[1] = 0xBB; }, data.size(), InflateResult::BadData, 0},
        {"cut short", [](auto& s) { s.resize(s.size() - 1); }, data.size(), InflateResult::BadData, 0},
        {"empty", [](auto& s) { s.clear(); }, data.size(), InflateResult::BadData, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> in = stream;
        if (c.change) c.change(in);
        // There are 64 guard bytes past the capacity even when the capacity is zero.
        std::vector<uint8_t> out(c.capacity + 64, kGuard);
        // `length` is preset to a value no case expects, so the test proves InflateZlibStream
        // writes it, as 0 on every refusal.
        size_t length = 12345;
        const InflateResult result = InflateZlibStream(in.data(), in.size(), out.data(), c.capacity, length);
        // For damaged streams, any non-Ok result passes. Some damage may surface as TooLong.
        if (c.expected == InflateResult::BadData) {
            EXPECT_NE(result, InflateResult::Ok);
        } else {
            EXPECT_EQ(result, c.expected);
        }
        EXPECT_EQ(length, c.length);
        for (size_t i = c.capacity; i < out.size(); ++i) ASSERT_EQ(out[i], kGuard) << "written past the room at " << i;
        if (c.expected == InflateResult::Ok) {
            // Only the first data.size() bytes are compared. The extra room in the larger case is
            // checked only through the guard loop.
            EXPECT_TRUE(std::equal(data.begin(), data.end(), out.begin()));
        }
    }
}

// ------------------------------------------------------------------------------------------
// Database files
// ------------------------------------------------------------------------------------------

struct Database {
    const char* name;
    std::function<void(CTavrinoDoc&)> fill;
};

// Each database is filled into a fresh document, then saved and read back.
const Database kDatabases[] = {
    {"empty", [](CTavrinoDoc&) {}},
    {"one of each",
     [](CTavrinoDoc& doc) {
         testdb::AddSatellite(doc, "Astra", 192);
         testdb::AddTransponder(doc, 0, 7, 11836, 27500);
         testdb::AddProgram(doc, testdb::kTV, 7, 28106, "First", 1u << 2);
         testdb::AddProgram(doc, testdb::kRadio, 7, 10, "Radio One", 1u << 3);
         RebuildFavLists(doc);
     }},
    {"names with every byte",
     [](CTavrinoDoc& doc) {
         testdb::AddSatellite(doc, "\xC1\xE9\xFE", 100);
         testdb::AddTransponder(doc, 0, 1, 10700, 22000);
         // The loop runs for i = 1, 10, …, 253, giving 29 programs. No name byte is ever zero,
         // because i is never 0 or 255. Since the step is 9, the parity of i alternates, so
         // TableKindOf alternates between two kinds.
         for (int i = 1; i < 256; i += 9) {
             const char name[] = {char(i), char(255 - i), char(i | 0x80), 0};
             testdb::AddProgram(doc, TableKindOf(i % 2), 1, uint16_t(i), name);
         }
     }},
    {"full capacity", testdb::FillFullCapacity},
};

TEST(SavedFile, ZlibUncompressReadsEveryDatabaseTheEditorWrites) {
    for (const Database& database : kDatabases) {
        SCOPED_TRACE(database.name);
        auto doc = testdb::NewDoc();
        database.fill(*doc);
        doc->strSdxPath = testdb::TempPath("saved.sdx");
        ASSERT_TRUE(doc->SaveSdxFile()) << doc->strLastError;
        const std::vector<uint8_t> file = testdb::ReadBytes(doc->strSdxPath);
        const SDX_HEADER& h = doc->stSdxHeader;
        // A saved file is exactly the header followed by uiCompressedSize bytes of stream.
        ASSERT_EQ(file.size(), sizeof(SDX_HEADER) + h.uiCompressedSize);
        // After saving, the first uiOriginalSize bytes of aucDataBuf are the uncompressed payload
        // that was written.
        const std::vector<uint8_t> built(doc->aucDataBuf.begin(), doc->aucDataBuf.begin() + h.uiOriginalSize);

        int status = 0;
        EXPECT_EQ(zlibUncompress(file.data() + sizeof(SDX_HEADER), h.uiCompressedSize, h.uiOriginalSize, status), built);
        EXPECT_EQ(status, Z_OK);

        // And the editor's own reader to the same payload.
        auto loaded = std::make_unique<CTavrinoDoc>();
        // ReadSdxFile must return 1 here. The payload it loads must match the built one byte for
        // byte.
        ASSERT_EQ(ReadSdxFile(*loaded, file, loaded->strLastError), 1) << loaded->strLastError;
        EXPECT_EQ(std::vector<uint8_t>(loaded->aucDataBuf.begin(), loaded->aucDataBuf.begin() + loaded->nPayloadLength),
                  built);
    }
}

TEST(SavedFile, FullDatabaseIsNoMoreThanOnePercentLargerThanZlibMakesIt) {
    auto doc = testdb::NewDoc();
    testdb::FillFullCapacity(*doc);
    std::vector<uint8_t> file;
    // BuildSdxFile produces the file in memory, so no disk file is involved.
    ASSERT_TRUE(BuildSdxFile(*doc, doc->CurrentCharTableCode(), file, doc->strLastError));
    const std::vector<uint8_t> payload(doc->aucDataBuf.begin(), doc->aucDataBuf.begin() + doc->stSdxHeader.uiOriginalSize);
    const size_t zlibSize = zlibCompress(payload, Z_DEFAULT_COMPRESSION).size();
    // The allowance is 1%: if zlib's default level gives 100000 bytes, the editor's stream may be
    // at most 101000.
    EXPECT_LE(double(file.size() - sizeof(SDX_HEADER)), 1.01 * double(zlibSize));
}

}  // namespace
