// Writes the seed corpora of the fuzz targets: a new database, a small database with a few
// satellites, transponders, programs and favourites, the same with one favourite list only,
// and the small database in the raw layout; each as a whole file (reader target) and in the
// payload target's input form; and the zlib streams of the packed files with room for their
// payload and with too little (stream target).
//
// Usage: make_fuzz_seeds READER_DIR PAYLOAD_DIR STREAM_DIR
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "favourites.h"
#include "payload_input.h"
#include "sdx_file.h"
#include "tavrino_doc.h"

namespace {

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void setName(char* field, size_t size, const char* name) {
    std::memset(field, 0, size);
    std::strncpy(field, name, size - 1);
}

// Two satellites, three transponders (texts, an extra block, a terrestrial one), three TV and
// two radio programs, some of them in favourite groups 0 and 2.
void fillSmallDatabase(CTavrinoDoc& doc) {
    doc.InitNewDatabase();
    SDX_HEADER& h = doc.stSdxHeader;
    const char* satellites[] = {"Astra 19.2E", "Hotbird 13E"};
    const int angles[] = {192, 130};
    for (int i = 0; i < 2; ++i) {
        SATELLITE_STRUCT& s = doc.astSatellite[i];
        setName(s.acSatName, sizeof s.acSatName, satellites[i]);
        s.usLnbFreqLow = 9750;
        s.usLnbFreqHigh = 10600;
        set_uiAngle(s, uint32_t(angles[i]));
        set_bDualLnb(s, 1);
        set_uiSatFlag(s, 1);
    }
    for (int i = 0; i < 3; ++i) {
        TRANSPONDER_STRUCT& t = doc.astTransponder[i];
        t.usMagic = kTransponderMagic;
        t.usFreq = uint16_t(11000 + 100 * i);
        t.usSymbolRate = 27500;
        set_uiPolar(t, uint32_t(i % 2));
        set_uiFEC(t, 3);
        set_uiSatIndex(t, i == 2 ? kSatIndexTerrestrial : uint32_t(i));
        set_uiTPId(t, uint32_t(10 + i));
    }
    setName(doc.astTransponder[0].aacText[0], 16, "Mux A");
    setName(doc.astTransponder[0].aacText[1], 16, "Provider");
    doc.astTransponder[0].usTextLen = 5 | (8 << 4);
    set_uiTextNumber(doc.astTransponder[0], 2);
    set_bHasExtra(doc.astTransponder[1], 1);
    std::memcpy(doc.astTransponder[1].aucExtra, "\x01\x02\x03\x04", 4);

    const char* names[] = {"Das Erste", "ZDF HD", "Arte", "Radio One", "Jazz FM"};
    for (int i = 0; i < 5; ++i) {
        const bool radio = i >= 3;
        PROGRAM_STRUCT& p = radio ? doc.astRadioProgram[i - 3] : doc.astTVProgram[i];
        p.uiMagic = kProgramMagic;
        setName(p.acName, sizeof p.acName, names[i]);
        p.ucNameLen = uint8_t(std::strlen(names[i]));
        p.ucAudioNumber = uint8_t(1 + i % 2);
        p.ucExtNumber = i == 1 ? 1 : 0;
        p.sVideoPid = radio ? kNoPid : int16_t(101 + i);
        p.sPcrPid = int16_t(101 + i);
        p.sPmtPid = int16_t(40 + i);
        p.sTxtPid = kNoPid;
        p.usServiceId = uint16_t(28000 + i);
        p.usTPId = uint16_t(10 + i % 3);
        for (int a = 0; a < p.ucAudioNumber; ++a) p.auiAudio[a] = uint32_t(201 + a) | (uint32_t(a) << 18);
        set_uiFavMask(p, i % 2 == 0 ? 0x1 : 0x5);
        if (radio) set_bNoVideo(p, 1);
    }
    h.sSatNumber = 2;
    h.sTPNumber = 3;
    h.sTVNumber = 3;
    h.sRadioNumber = 2;
    RebuildFavLists(doc);
}

// The tables as one block each, as the raw layout stores them.
std::vector<uint8_t> rawPayload(const CTavrinoDoc& doc) {
    const SDX_HEADER& h = doc.stSdxHeader;
    std::vector<uint8_t> payload;
    auto append = [&](const void* p, size_t n) {
        const auto* bytes = static_cast<const uint8_t*>(p);
        payload.insert(payload.end(), bytes, bytes + n);
    };
    append(doc.astSatellite, size_t(h.sSatNumber) * kSatelliteSize);
    append(doc.astTransponder, size_t(h.sTPNumber) * kTransponderSize);
    append(doc.astTVProgram, size_t(h.sTVNumber) * kProgramSize);
    append(doc.astRadioProgram, size_t(h.sRadioNumber) * kProgramSize);
    append(&doc.stBoxInfo, kBoxInfoSize);
    append(&doc.stWatchProg, kWatchSize);
    append(doc.astFavList, size_t(kFavGroupCount) * kFavListSize);
    return payload;
}

std::vector<uint8_t> rawFile(SDX_HEADER header, const std::vector<uint8_t>& payload) {
    header.uiOriginalSize = 0;
    uLongf compressed = compressBound(uLong(payload.size()));
    std::vector<uint8_t> file(sizeof header + compressed);
    if (compress(file.data() + sizeof header, &compressed, payload.data(), uLong(payload.size())) != Z_OK)
        throw std::runtime_error("compress failed");
    file.resize(sizeof header + compressed);
    header.uiCompressedSize = uint32_t(compressed);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

struct SeedDirs {
    std::filesystem::path reader, payload, stream;
};

// The stream target's input: two bytes of room (in units of 16 bytes), then the stream.
std::vector<uint8_t> streamInput(const std::vector<uint8_t>& file, size_t room) {
    const size_t units = std::min<size_t>((room + 15) / 16, 0xFFFF);
    std::vector<uint8_t> input = {uint8_t(units >> 8), uint8_t(units)};
    input.insert(input.end(), file.begin() + sizeof(SDX_HEADER), file.end());
    return input;
}

// Writes the packed file of the document, its payload input and its stream inputs.
void writePackedSeeds(CTavrinoDoc& doc, const std::string& name, const SeedDirs& dirs) {
    std::vector<uint8_t> file;
    if (!BuildSdxFile(doc, doc.CurrentCharTableCode(), file, doc.strLastError))
        throw std::runtime_error("cannot build " + name);
    const size_t payload = doc.stSdxHeader.uiOriginalSize;
    writeFile(dirs.reader / (name + ".sdx"), file);
    writeFile(dirs.payload / name, MakePayloadInput(doc.stSdxHeader, doc.aucDataBuf.data(), payload));
    writeFile(dirs.stream / (name + "-room"), streamInput(file, payload));
    writeFile(dirs.stream / (name + "-short"), streamInput(file, payload / 2));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s READER_DIR PAYLOAD_DIR STREAM_DIR\n", argv[0]);
        return 2;
    }
    try {
        const SeedDirs dirs{argv[1], argv[2], argv[3]};
        for (const auto& dir : {dirs.reader, dirs.payload, dirs.stream}) std::filesystem::create_directories(dir);
        auto doc = std::make_unique<CTavrinoDoc>();
        doc->nCharTableOverride = 1;   // the seeds do not depend on the machine's language

        doc->InitNewDatabase();
        writePackedSeeds(*doc, "new", dirs);

        fillSmallDatabase(*doc);
        writePackedSeeds(*doc, "small", dirs);

        // Only the first favourite list stored: a payload small enough for quick mutations.
        fillSmallDatabase(*doc);
        doc->stSdxHeader.sFavNumber = 1;
        writePackedSeeds(*doc, "small-one-list", dirs);

        fillSmallDatabase(*doc);
        const std::vector<uint8_t> raw = rawPayload(*doc);
        SDX_HEADER header = doc->stSdxHeader;
        header.uiOriginalSize = 0;
        writeFile(dirs.reader / "small-raw.sdx", rawFile(header, raw));
        writeFile(dirs.payload / "small-raw", MakePayloadInput(header, raw.data(), raw.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
