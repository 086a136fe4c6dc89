// A tiny database builder for tests: a new document and a few one-line appenders, so that a
// test shows only the bytes it is about.
//
//   auto doc = testdb::NewDoc();                              // defaults of File > New
//   testdb::AddSatellite(*doc, "Astra", 192);                 // satellite 0, 19.2 E
//   testdb::AddTransponder(*doc, 0, /*tpId*/ 7, 11836, 27500); // on satellite 0
//   testdb::AddProgram(*doc, testdb::kTV, 7, 28106, "First", /*favMask*/ 1u << 2);
//   doc->strSdxPath = testdb::TempPath("db.sdx");
//
// File helpers: TempPath/TempFolder (unique paths in a folder of the test process, removed at its end), OpenedDoc (a
// database as Open leaves it), ReadBytes and
// WriteBytes, MakeSdxFile (a file by hand from a header and a payload), InflatePayload (the
// payload of a packed file, to change bytes and pack it again), TablesChecksum and Snapshot
// (the tables as an edit may change them) and ExpectUndoRedoExact (a command's step, undone and
// redone byte for byte).
//
// Appenders write the record at position count and raise the count, as the editor's commands
// do; they return the record so a test can set any other byte. Favourite lists are left as
// they are: call RebuildFavLists(*doc) to fill them from the favourite bits.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/records/favourites.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

namespace testdb {

inline constexpr TableKind kTV = TableKind::TV;
inline constexpr TableKind kRadio = TableKind::Radio;

// A document holding a new, empty database (as File > New leaves it), bDataLoaded 1. The
// document is tens of MB: always on the heap.
inline std::unique_ptr<CTavrinoDoc> NewDoc() {
    auto doc = std::make_unique<CTavrinoDoc>();
    doc->InitNewDatabase();
    doc->bDataLoaded = 1;
    doc->nCharTableOverride = 1;   // saved names do not depend on the machine's language
    return doc;
}

// Satellite at position sSatNumber; angle in tenths of a degree.
inline SATELLITE_STRUCT& AddSatellite(CTavrinoDoc& doc, const char* name, uint32_t angle, bool west = false) {
    SATELLITE_STRUCT& s = doc.astSatellite[doc.stSdxHeader.sSatNumber++];
    std::memset(&s, 0, sizeof s);
    std::memcpy(s.acSatName, name, strnlen(name, sizeof s.acSatName - 1));
    s.usLnbFreqLow = 9750;
    s.usLnbFreqHigh = 10600;
    set_uiAngle(s, angle);
    set_bWest(s, west ? 1 : 0);
    set_uiSatFlag(s, 1);
    return s;
}

// Transponder at position sTPNumber on satellite position satIndex, no texts, no extra block.
inline TRANSPONDER_STRUCT& AddTransponder(CTavrinoDoc& doc, uint32_t satIndex, uint32_t tpId, uint16_t freq,
                                          uint16_t symbolRate, uint32_t polar = 0) {
    TRANSPONDER_STRUCT& t = doc.astTransponder[doc.stSdxHeader.sTPNumber++];
    std::memset(&t, 0, sizeof t);
    t.usMagic = kTransponderMagic;
    t.usFreq = freq;
    t.usSymbolRate = symbolRate;
    set_uiPolar(t, polar);
    set_uiSatIndex(t, satIndex);
    set_uiTPId(t, tpId);
    return t;
}

// Program appended to the TV (kTV) or radio (kRadio) table; ucNameLen is the name's length.
inline PROGRAM_STRUCT& AddProgram(CTavrinoDoc& doc, TableKind kind, uint16_t tpId, uint16_t sid, const char* name,
                                  uint32_t favMask = 0) {
    int16_t& count = IsRadio(kind) ? doc.stSdxHeader.sRadioNumber : doc.stSdxHeader.sTVNumber;
    PROGRAM_STRUCT& p = (IsRadio(kind) ? doc.astRadioProgram : doc.astTVProgram)[count++];
    std::memset(&p, 0, sizeof p);
    p.uiMagic = kProgramMagic;
    p.usTPId = tpId;
    p.usServiceId = sid;
    p.sVideoPid = IsRadio(kind) ? kNoPid : 512;
    p.sTxtPid = kNoPid;
    std::memcpy(p.acName, name, strnlen(name, sizeof p.acName - 1));   // the record was cleared
    p.ucNameLen = uint8_t(std::strlen(p.acName));
    set_uiFavMask(p, favMask);
    return p;
}

// Every table at the editor's limits: 200 satellites, 8000 transponders with a text each,
// 15,000 TV and 5,000 radio programs, and every favourite group full (300 TV and 100 radio
// members each).
inline void FillFullCapacity(CTavrinoDoc& doc) {
    for (int s = 0; s < kMaxSatellites; ++s) AddSatellite(doc, "Sat", uint32_t(s * 9));
    for (int t = 0; t < kTransponderCapacity; ++t) {
        TRANSPONDER_STRUCT& tp = AddTransponder(doc, uint32_t(t % kMaxSatellites), uint32_t(t), 10700, 22000);
        tp.usTextLen = 0x0007;
        set_uiTextNumber(tp, 1);
        std::strcpy(tp.aacText[0], "Transp\xC1");
    }
    for (int i = 0; i < 15000; ++i) {
        PROGRAM_STRUCT& p = AddProgram(doc, kTV, uint16_t(i % 8000), uint16_t(i), "TV program",
                                       i < 7800 ? 1u << (i / 300) : 0);
        p.ucAudioNumber = 2;
    }
    for (int i = 0; i < 5000; ++i)
        AddProgram(doc, kRadio, uint16_t(i % 8000), uint16_t(20000 + i), "Radio", i < 2600 ? 1u << (i / 100) : 0);
    RebuildFavLists(doc);
    for (auto& list : doc.astFavList) list.bFavChanged = 0;
}

// The folder of this test process under testing::TempDir(); removed with everything in it
// when the process ends, unless TAVRINO_KEEP_TEST_FILES is set (to look at them).
inline const std::string& TempRoot() {
    struct Root {
        std::string path;
        ~Root() {
            std::error_code ignored;
            if (std::getenv("TAVRINO_KEEP_TEST_FILES") == nullptr) std::filesystem::remove_all(path, ignored);
        }
    };
    static const Root root{[] {
        const auto path = std::filesystem::path(testing::TempDir()) / ("tavrino_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }()};
    return root.path;
}

// A path that no other test uses, in TempRoot(); nothing is created.
inline std::string TempPath(const std::string& name) {
    static std::atomic<int> counter{0};
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = std::to_string(counter++);
    if (test != nullptr) unique += std::string("_") + test->test_suite_name() + "_" + test->name();
    std::replace(unique.begin(), unique.end(), '/', '_');
    return (std::filesystem::path(TempRoot()) / (unique + "_" + name)).string();
}

// A fresh, empty folder in the test temporary folder.
inline std::string TempFolder(const std::string& name) {
    const std::string path = TempPath(name);
    std::filesystem::create_directories(path);
    return path;
}

// The database at `path` as Open leaves it (no settings dump); a refused file fails the test.
inline std::unique_ptr<CTavrinoDoc> OpenedDoc(const std::string& path) {
    auto doc = std::make_unique<CTavrinoDoc>();
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;
    return doc;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// CRC-32 over every table, the settings, the watch record, the favourite lists and the name
// block: equal before and after an operation that must not touch the tables.
inline uint32_t TablesChecksum(const CTavrinoDoc& doc) {
    uLong crc = crc32(0, nullptr, 0);
    auto add = [&crc](const void* data, size_t size) {
        crc = crc32_z(crc, static_cast<const Bytef*>(data), size);
    };
    add(doc.astSatellite, sizeof doc.astSatellite);
    add(doc.astTransponder, sizeof doc.astTransponder);
    add(doc.astTVProgram, sizeof doc.astTVProgram);
    add(doc.astRadioProgram, sizeof doc.astRadioProgram);
    add(&doc.stBoxInfo, sizeof doc.stBoxInfo);
    add(&doc.stWatchProg, sizeof doc.stWatchProg);
    add(doc.astFavList, sizeof doc.astFavList);
    add(doc.aucFavNameBlock, sizeof doc.aucFavNameBlock);
    return uint32_t(crc);
}

// Everything an edit may change: the tables and the header with their counts.
struct Snapshot {
    uint32_t tables;
    SDX_HEADER header;
    explicit Snapshot(const CTavrinoDoc& doc) : tables(TablesChecksum(doc)), header(doc.stSdxHeader) {}
    bool operator==(const Snapshot& other) const {
        return tables == other.tables && std::memcmp(&header, &other.header, sizeof header) == 0;
    }
};

// Runs `command`, which must make one step of the history, then checks that one Undo brings
// back the tables as they were (so the command was one step) and Redo the tables as the
// command left them, twice over.
inline void ExpectUndoRedoExact(CTavrinoDoc& doc, const std::function<void()>& command) {
    const Snapshot before(doc);
    command();
    ASSERT_TRUE(doc.History().CanUndo() && !doc.History().CanRedo()) << "the command made a step";
    const Snapshot after(doc);
    for (int round = 0; round < 2; ++round) {
        doc.History().Undo();
        EXPECT_TRUE(Snapshot(doc) == before) << "undo, round " << round;
        doc.History().Redo();
        EXPECT_TRUE(Snapshot(doc) == after) << "redo, round " << round;
    }
}

// An SDX file made by hand: `header` as given (uiOriginalSize 0 makes it a raw-layout file)
// with uiCompressedSize set, then compress() of `payload`.
inline std::vector<uint8_t> MakeSdxFile(SDX_HEADER header, const std::vector<uint8_t>& payload) {
    uLongf compressed = compressBound(uLong(payload.size()));
    std::vector<uint8_t> file(sizeof header + compressed);
    EXPECT_EQ(compress(file.data() + sizeof header, &compressed, payload.data(), uLong(payload.size())), Z_OK);
    file.resize(sizeof header + compressed);
    header.uiCompressedSize = uint32_t(compressed);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

// The header and the inflated payload of a packed file.
inline std::vector<uint8_t> InflatePayload(const std::vector<uint8_t>& file, SDX_HEADER& header) {
    std::memcpy(&header, file.data(), sizeof header);
    std::vector<uint8_t> payload(header.uiOriginalSize);
    uLongf length = uLongf(payload.size());
    EXPECT_EQ(uncompress(payload.data(), &length, file.data() + sizeof header, uLong(file.size() - sizeof header)),
              Z_OK);
    payload.resize(length);
    return payload;
}

}  // namespace testdb
