/*
 * Builds the CSV export of one program table: a header row of fixed titles and favourite-group
 * names, then one row per program in table order. The satellite and transponder cells are
 * formatted once per transponder id up front and reused by every row that names that id. The
 * field, polarisation, audio and transponder-cell helpers are also used by the import, so both
 * sides format cells identically. The file is written through WriteFileReplacing.
 */
#include "channel_csv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include "channel_listing.h"
#include "display_names.h"
#include "file_io.h"
#include "name_bytes.h"
#include "orbital_position.h"
#include "tavrino_doc.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCsvExtension = ".csv";

template <typename T>
void appendNumber(std::string& out, T value) {
    // std::to_chars adds no terminator, so only the digits up to result.ptr are appended.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

bool needsQuotes(std::string_view text) {
    // An empty text is written as an empty field. Quotes are added for a blank at either end, and
    // for any comma, quote, CR or LF inside.
    if (text.empty()) return false;
    if (text.front() == ' ' || text.back() == ' ') return true;
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

// The five satellite and transponder cells of every transponder id, joined by commas and
// quoted as fields, ready to append: a table holds thousands of programs per few transponders.
std::vector<std::string> transponderFieldsById(const CTavrinoDoc& doc) {
    // indexById gives each transponder id its index in the document, or a negative value when no
    // transponder has that id. Such an id keeps an empty string, which BuildChannelCsv replaces
    // with empty cells.
    const std::vector<int> indexById = TransponderIndexById(doc);
    std::vector<std::string> fields(kTPIdRange);
    for (int id = 0; id < kTPIdRange; ++id) {
        if (indexById[size_t(id)] < 0) continue;
        // Each cell is quoted on its own, so the joined string is five finished fields, such as
        // 19.2E,Sat A,11836,H,27500.
        const std::array<std::string, 5> cells = CsvTransponderCells(doc, indexById[size_t(id)]);
        std::string& joined = fields[size_t(id)];
        for (size_t c = 0; c < cells.size(); ++c) {
            if (c > 0) joined += ',';
            AppendCsvField(joined, cells[c]);
        }
    }
    return fields;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
    if (!needsQuotes(text)) {
        out.append(text);
        return;
    }
    out += '"';
    for (char c : text) {
        // A quote inside a quoted field is doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

char CsvPolarisationLetter(uint32_t polar) {
    static constexpr char kLetters[4] = {'H', 'V', 'L', 'R'};
    // Only the low two bits choose the letter, so every value maps to one of the four: 0 H, 1 V, 2
    // L, 3 R.
    return kLetters[polar & 3u];
}

void AppendCsvAudioCell(std::string& out, const PROGRAM_STRUCT& program) {
    // ucAudioNumber is clamped to the size of auiAudio, so a larger stored count writes at most
    // kMaxAudioEntries entries.
    const int count = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    for (int i = 0; i < count; ++i) {
        const uint32_t entry = program.auiAudio[i];
        if (i > 0) out += ';';
        // The mark is written only with two entries or more. A ucCurAudio at or beyond count marks
        // no entry.
        if (count > 1 && i == program.ucCurAudio) out += kCsvDefaultAudioMark;
        appendNumber(out, audioPid(entry));
        out += ':';
        const uint32_t language = audioLanguage(entry);
        // A language past the name table, like a mode past the three mode names, is written as its
        // number, which the import reads back.
        if (language < std::size(g_pszLanguageNames)) out += g_pszLanguageNames[language];
        else appendNumber(out, language);
        out += ':';
        const uint32_t mode = audioMode(entry);
        if (mode < kCsvAudioModes.size()) out += kCsvAudioModes[mode];
        else appendNumber(out, mode);
    }
}

std::array<std::string, 5> CsvTransponderCells(const CTavrinoDoc& doc, int index) {
    std::array<std::string, 5> cells;
    // An index of -1 returns five empty cells.
    if (index < 0) return cells;
    const TRANSPONDER_STRUCT& transponder = doc.astTransponder[index];
    // Without a position, Satellite and Satellite Name stay empty. Only a real satellite, not the
    // terrestrial or cable pseudo-position, gets a name.
    if (const std::optional<OrbitalPosition> position = TransponderPosition(doc, transponder)) {
        cells[0] = FormatOrbitalPosition(*position);
        if (position->kind == OrbitalPosition::Kind::Satellite) {
            const SATELLITE_STRUCT& satellite = doc.astSatellite[uiSatIndex(transponder)];
            cells[1] = NameToEditText(satellite.acSatName, sizeof satellite.acSatName, doc.CurrentCharTableCode());
        }
    }
    cells[2] = std::to_string(transponder.usFreq);
    cells[3] = std::string(1, CsvPolarisationLetter(uiPolar(transponder)));
    cells[4] = std::to_string(transponder.usSymbolRate);
    return cells;
}

std::vector<std::string> ChannelCsvTitles(const CTavrinoDoc& doc) {
    std::vector<std::string> titles(kCsvColumnTitles.begin(), kCsvColumnTitles.end());
    for (int g = 0; g < kFavGroupCount; ++g)
        titles.push_back(NameToUtf8(doc.stBoxInfo.aucFavReName[g], kFavNameLength, doc.CurrentCharTableCode()));
    return titles;
}

std::string BuildChannelCsv(const CTavrinoDoc& doc, TableKind kind) {
    const int bRadio = IsRadio(kind);
    const PROGRAM_STRUCT* table = ProgramTable(doc, bRadio);
    const int count = ProgramCount(doc, bRadio);
    const int code = doc.CurrentCharTableCode();
    // Built once per export, so each row appends a prepared string instead of formatting five
    // cells.
    const std::vector<std::string> transponderFields = transponderFieldsById(doc);
    // Four commas stand for five empty cells.
    static const std::string kNoTransponder(4, ',');

    std::string out;
    // The reservation (about 160 bytes a row plus room for the header) is only a size hint.
    out.reserve(size_t(count) * 160 + 1024);
    const std::vector<std::string> titles = ChannelCsvTitles(doc);
    for (size_t c = 0; c < titles.size(); ++c) {
        if (c > 0) out += ',';
        AppendCsvField(out, titles[c]);
    }
    out += kLineEnd;

    std::string name;
    for (int i = 0; i < count; ++i) {
        const PROGRAM_STRUCT& p = table[i];
        // Positions are 1-based: table index 0 is written as 1.
        appendNumber(out, i + 1);
        out += ',';
        name = NameToEditText(p.acName, sizeof p.acName, code);
        AppendCsvField(out, name);
        out += ',';
        // An id outside the range reads slot 0 only to keep the index valid. The test on the next
        // line then writes the empty cells instead.
        const std::string& transponder = transponderFields[p.usTPId < kTPIdRange ? p.usTPId : 0];
        out += p.usTPId < kTPIdRange && !transponder.empty() ? transponder : kNoTransponder;
        out += ',';
        appendNumber(out, p.usServiceId);
        out += ',';
        appendNumber(out, p.sVideoPid);
        out += ',';
        AppendCsvAudioCell(out, p);
        out += ',';
        appendNumber(out, p.sPcrPid);
        out += ',';
        appendNumber(out, p.sPmtPid);
        out += ',';
        appendNumber(out, p.sTxtPid);
        out += ',';
        out += uiCAS(p) != 0 ? kCsvYes : kCsvNo;
        out += ',';
        out += bLock(p) != 0 ? kCsvYes : kCsvNo;
        const uint32_t favourites = uiFavMask(p);
        for (int g = 0; g < kFavGroupCount; ++g) {
            out += ',';
            // A group the program is not in leaves the cell empty, not "no".
            if (favourites >> g & 1u) out += kCsvYes;
        }
        out += kLineEnd;
    }
    return out;
}

bool WriteChannelCsvFile(const CTavrinoDoc& doc, TableKind kind, const std::string& path, std::string& error) {
    const std::string text = BuildChannelCsv(doc, kind);
    // The text is built completely in memory before any byte is written.
    return WriteFileReplacing(path, text.data(), text.size(), error);
}

std::string WithCsvExtension(const std::string& path) {
    if (path.size() >= kCsvExtension.size()) {
        const std::string_view end = std::string_view(path).substr(path.size() - kCsvExtension.size());
        // Only the path's characters are lowered, because kCsvExtension is already lower case;
        // ".CSV" and ".Csv" both count as present.
        if (std::equal(end.begin(), end.end(), kCsvExtension.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return path;
    }
    // A path shorter than the extension always gets it appended.
    return path + std::string(kCsvExtension);
}
