/*
 * Writes the CSV rows of one program table into buffers the caller provides, with no bounds
 * checks, so the size constants and MaxRowSize are what the caller must size each buffer by. The
 * constructor does the work that depends only on the document, once: the header row, the five
 * satellite and transponder cells of each transponder id (joined into m_cellText and found by a
 * Span), and, for a single-byte character table, the escaped text of every byte a name can hold.
 * WriteRowHead writes the position and name cells, and WriteRowTail appends the cached transponder
 * cells, pids, audio, flags and favourite cells. WriteRow chains the two.
 */
#include "core/exchange/csv_row_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/csv_cells.h"
#include "core/listing/channel_listing.h"
#include "core/names/display_names.h"
#include "core/names/name_bytes.h"

namespace {

// The longest cells: a name of 28 bytes, each becoming up to three bytes of UTF-8 and each of
// those doubled by quoting; an audio entry "*8191:Ltzeburgesch:stereo;"; the numbers, flags
// and the audio cell's quotes.
constexpr size_t kNameCellMax = 2 + 28 * 3 * 2;
constexpr size_t kAudioEntryMax = 32;
constexpr size_t kOtherCellsMax = 8 + 6 * 7 + 2 * 4 + kFavGroupCount * 4 + 2;
// With names of 28 bytes, kNameCellMax is 2 + 168 = 170 and 8 + 170 + 1 = 179, exactly
// kMaxHeadSize, so the two constants must change together.
static_assert(CsvRowWriter::kMaxHeadSize >= 8 + kNameCellMax + 1, "position, comma, name, comma");
// kMaxAudioCellSize is 1024, so this holds only while kMaxAudioEntries entries of 32 bytes each
// fit, that is at most 32 of them.
static_assert(CsvRowWriter::kMaxAudioCellSize >= kMaxAudioEntries * kAudioEntryMax);

// Copies no terminator and returns the byte after the copy, so writes can be chained.
char* put(char* w, std::string_view text) {
    std::memcpy(w, text.data(), text.size());
    return w + text.size();
}
template <typename T>
char* putNumber(char* w, T value) {
    // The 16-byte window holds the longest 16- or 32-bit value written here, 11 characters with
    // its sign.
    return std::to_chars(w, w + 16, value).ptr;
}
// A text cell: in quotes, unless empty.
char* putTextField(char* w, std::string_view text) {
    // An empty text writes nothing, so its cell is empty rather than a pair of quotes.
    if (text.empty()) return w;
    *w++ = '"';
    for (char c : text) {
        // Each quote is doubled: the 3 bytes a"b become the 6 bytes "a""b".
        if (c == '"') *w++ = '"';
        *w++ = c;
    }
    *w++ = '"';
    return w;
}

// The audio cell, in quotes unless empty (no language name holds a quote).
char* putAudio(char* w, const PROGRAM_STRUCT& program) {
    // The count is capped as WriteAudioEntries caps it, so a program with no entries gets an empty
    // cell instead of a pair of quotes.
    if (std::min<int>(program.ucAudioNumber, kMaxAudioEntries) == 0) return w;
    *w++ = '"';
    w = CsvRowWriter::WriteAudioEntries(w, program);
    *w++ = '"';
    return w;
}

// Four commas make the five empty cells (satellite, satellite name, frequency, polarisation,
// symbol rate) of a program whose transponder id has no transponder.
constexpr std::string_view kNoTransponderCells = ",,,,";

// The language names with their lengths.
const std::array<std::string_view, std::size(g_pszLanguageNames)> kLanguageNames = [] {
    std::array<std::string_view, std::size(g_pszLanguageNames)> names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = g_pszLanguageNames[i];
    return names;
}();

}  // namespace

// Entries are joined by ';' with none after the last. With ucAudioNumber 2 and ucCurAudio 1, the
// text is "101:English:stereo;*102:...". The default mark is written only when there is more than
// one entry.
char* CsvRowWriter::WriteAudioEntries(char* w, const PROGRAM_STRUCT& program) {
    const int count = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    for (int i = 0; i < count; ++i) {
        const uint32_t entry = program.auiAudio[i];
        if (i > 0) *w++ = ';';
        if (count > 1 && i == program.ucCurAudio) *w++ = kCsvDefaultAudioMark;
        w = putNumber(w, audioPid(entry));
        *w++ = ':';
        const uint32_t language = audioLanguage(entry);
        // A language or mode index past its table is written as its number, so no entry is
        // dropped.
        w = language < kLanguageNames.size() ? put(w, kLanguageNames[language]) : putNumber(w, language);
        *w++ = ':';
        const uint32_t mode = audioMode(entry);
        w = mode < kCsvAudioModes.size() ? put(w, kCsvAudioModes[mode]) : putNumber(w, mode);
    }
    return w;
}

CsvRowWriter::CsvRowWriter(const CTavrinoDoc& doc, TableKind kind, int charTableCode)
    : m_table(ProgramTable(doc, kind)),
      m_count(ProgramCount(doc, kind)),
      m_code(charTableCode),
      m_transponderCells(kTPIdRange) {
    // The groups' titles are names: text cells.
    const std::vector<std::string> titles = ChannelCsvTitles(doc);
    for (size_t c = 0; c < titles.size(); ++c) {
        if (c > 0) m_header += ',';
        // Columns before kCsvFirstFavourite are written as AppendCsvField gives them, and the
        // favourite group titles as quoted text fields.
        if (c < size_t(kCsvFirstFavourite)) AppendCsvField(m_header, titles[c]);
        else AppendCsvTextField(m_header, titles[c]);
    }
    m_header += "\r\n";

    // A satellite's two cells are built the first time one of its transponders needs them, then
    // reused for its other transponders. There is one slot for each of the 256 satellite index
    // values.
    std::vector<std::string> satelliteCells(256);
    std::vector<bool> satelliteDone(256, false);
    const std::vector<int> indexById = TransponderIndexById(doc);
    // Reserves about 48 bytes per transponder, as an estimate; a negative count reserves nothing.
    m_cellText.reserve(size_t(std::max<int>(doc.stSdxHeader.sTPNumber, 0)) * 48);
    char number[16];
    const auto appendNumber = [&](uint32_t value) { m_cellText.append(number, putNumber(number, value)); };
    // Walks ids rather than table indexes, so m_transponderCells is indexed by the usTPId that
    // programs carry. An id without a transponder keeps a Span of size 0.
    for (int id = 0; id < kTPIdRange; ++id) {
        if (indexById[size_t(id)] < 0) continue;
        const TRANSPONDER_STRUCT& transponder = doc.astTransponder[indexById[size_t(id)]];
        const uint32_t s = uiSatIndex(transponder);
        if (!satelliteDone[s]) {
            const std::array<std::string, 2> cells = CsvSatelliteCells(doc, s, charTableCode);
            AppendCsvField(satelliteCells[s], cells[0]);
            satelliteCells[s] += ',';
            AppendCsvTextField(satelliteCells[s], cells[1]);
            satelliteDone[s] = true;
        }
        const size_t start = m_cellText.size();
        m_cellText += satelliteCells[s];
        m_cellText += ',';
        appendNumber(transponder.usFreq);
        m_cellText += ',';
        m_cellText += CsvPolarisationLetter(uiPolar(transponder));
        m_cellText += ',';
        appendNumber(transponder.usSymbolRate);
        // A start and size are kept rather than a view, because later appends may move
        // m_cellText's buffer.
        m_transponderCells[size_t(id)] = {uint32_t(start), uint32_t(m_cellText.size() - start)};
    }

    // GB2312 names cannot be turned into text one byte at a time, so WriteName converts them
    // whole. Only single-byte tables fill the per-byte table.
    m_singleByte = std::string_view(CharsetOfCharTable(charTableCode)) != "GB2312";
    if (!m_singleByte) return;
    // Byte 0 is skipped: WriteName stops a name at its first NUL.
    for (int b = 1; b < 256; ++b) {
        const char byte = char(b);
        const std::string text = NameToEditText(&byte, 1, charTableCode);
        std::string escaped;
        for (char c : text) escaped.append(c == '"' ? 2 : 1, c);
        // Each byte's text, with a quote doubled, goes into a slot of four bytes, and its real
        // length is kept beside it.
        std::memcpy(m_byteText[size_t(b)].data(), escaped.data(), escaped.size());
        m_byteTextLength[size_t(b)] = uint8_t(escaped.size());
    }
}

std::string_view CsvRowWriter::TransponderCells(const PROGRAM_STRUCT& program) const {
    // An id past the range, or one no transponder has, gives the five empty cells.
    if (program.usTPId >= kTPIdRange || m_transponderCells[program.usTPId].size == 0) return kNoTransponderCells;
    const Span cells = m_transponderCells[program.usTPId];
    return std::string_view(m_cellText).substr(cells.start, cells.size);
}

// The sum of upper bounds: the name at its longest, the cached transponder cells at their exact
// size, 32 bytes for each audio entry, and the fixed cells.
size_t CsvRowWriter::MaxRowSize(int index) const {
    const PROGRAM_STRUCT& p = m_table[index];
    return kNameCellMax + TransponderCells(p).size() + std::min<size_t>(p.ucAudioNumber, kMaxAudioEntries) * kAudioEntryMax +
           kOtherCellsMax;
}

// The name as NameToEditText gives it, a text cell.
char* CsvRowWriter::WriteName(char* w, const PROGRAM_STRUCT& program) const {
    // Multi-byte set: the whole name is converted first, then quoted.
    if (!m_singleByte) return putTextField(w, NameToEditText(program.acName, sizeof program.acName, m_code));
    // A name ends at its first NUL or at the end of its field.
    const size_t length = strnlen(program.acName, sizeof program.acName);
    if (length == 0) return w;
    const auto* bytes = reinterpret_cast<const unsigned char*>(program.acName);
    *w++ = '"';
    for (size_t i = 0; i < length; ++i) {
        // Copies all four bytes of the slot and advances by the real length; the unused bytes are
        // overwritten by the next byte's text or by the closing quote.
        std::memcpy(w, m_byteText[bytes[i]].data(), 4);
        w += m_byteTextLength[bytes[i]];
    }
    *w++ = '"';
    return w;
}

char* CsvRowWriter::WriteRowHead(char* w, int index) const {
    // Positions are written 1-based.
    w = putNumber(w, index + 1);
    *w++ = ',';
    w = WriteName(w, m_table[index]);
    *w++ = ',';
    return w;
}

char* CsvRowWriter::WriteRowTail(char* w, int index) const {
    const PROGRAM_STRUCT& p = m_table[index];
    w = put(w, TransponderCells(p));
    *w++ = ',';
    w = putNumber(w, p.usServiceId);
    *w++ = ',';
    w = putNumber(w, p.sVideoPid);
    *w++ = ',';
    w = putAudio(w, p);
    *w++ = ',';
    w = putNumber(w, p.sPcrPid);
    *w++ = ',';
    w = putNumber(w, p.sPmtPid);
    *w++ = ',';
    w = putNumber(w, p.sTxtPid);
    *w++ = ',';
    w = put(w, uiCAS(p) != 0 ? std::string_view(kCsvYes) : std::string_view(kCsvNo));
    *w++ = ',';
    w = put(w, bLock(p) != 0 ? std::string_view(kCsvYes) : std::string_view(kCsvNo));
    const uint32_t favourites = uiFavMask(p);
    // One cell per favourite group, kCsvYes when bit g of the mask is set and empty otherwise.
    for (int g = 0; g < kFavGroupCount; ++g) {
        *w++ = ',';
        if (favourites >> g & 1u) w = put(w, kCsvYes);
    }
    return w;
}
