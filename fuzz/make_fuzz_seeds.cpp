// Writes the seed corpora of the fuzz targets: a new database, a small database with a few
// satellites, transponders, programs and favourites, the same with one favourite list only,
// and the small database in the raw layout; each as a whole file (reader target) and in the
// payload target's input form; and the zlib streams of the packed files with room for their
// payload and with too little (stream target).
//
// With a fourth folder it also writes the CSV import target's seeds: the small database's TV
// and radio export, the TV export with a row renamed and moved, and the TV export as
// spreadsheets save it: quoted only where a field must be, LF line ends, without the trailing
// empty FAV columns, and separated by ";".
//
// Usage: make_fuzz_seeds READER_DIR PAYLOAD_DIR STREAM_DIR [CSV_DIR]
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/csv_reader.h"
#include "core/format/sdx_file.h"
#include "payload_input.h"
#include "small_database.h"

namespace {

// `text` (CSV with commas) as a spreadsheet saves it: the first `columns` fields of each
// record, separated by `separator`, a field quoted only where it must be, lines ending in LF.
std::string asSpreadsheetSaves(const std::string& text, size_t columns, char separator) {
    CsvReader reader(text);
    std::vector<std::string_view> fields;
    std::string out;
    while (reader.Next(fields)) {
        for (size_t c = 0; c < std::min(columns, fields.size()); ++c) {
            if (c > 0) out += separator;
            const std::string_view field = fields[c];
            if (field.find_first_of(std::string("\"\r\n") + separator) == std::string_view::npos) {
                out += field;
                continue;
            }
            out += '"';
            for (char ch : field) out.append(ch == '"' ? 2 : 1, ch);
            out += '"';
        }
        out += '\n';
    }
    return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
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
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s READER_DIR PAYLOAD_DIR STREAM_DIR [CSV_DIR]\n", argv[0]);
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

        if (argc == 5) {
            const std::filesystem::path csv = argv[4];
            std::filesystem::create_directories(csv);
            fillSmallDatabase(*doc);
            for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
                const std::string text = BuildChannelCsv(*doc, kind);
                writeFile(csv / (kind == TableKind::TV ? "tv" : "radio"), CsvFuzzInput(kind, text));
            }
            // The second row renamed and moved to the end.
            std::string text = BuildChannelCsv(*doc, TableKind::TV);
            const size_t second = text.find("\r\n2,") + 2;
            std::string row = text.substr(second, text.find("\r\n", second) + 2 - second);
            text.erase(second, row.size());
            row.replace(row.find("\"ZDF HD\""), 8, "\"ZDF, \"\"neu\"\"\"");
            text += row;
            writeFile(csv / "tv-edited", CsvFuzzInput(TableKind::TV, text));
            // Saved by spreadsheets: with commas and the used FAV columns only, and with ";".
            const std::string exported = BuildChannelCsv(*doc, TableKind::TV);
            writeFile(csv / "tv-spreadsheet", CsvFuzzInput(TableKind::TV, asSpreadsheetSaves(exported, 18, ',')));
            writeFile(csv / "tv-semicolons", CsvFuzzInput(TableKind::TV, asSpreadsheetSaves(exported, 41, ';')));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
