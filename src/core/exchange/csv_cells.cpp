/*
 * Writes the cells that the channel CSV export and import share: fields quoted as RFC 4180 asks
 * when they need it, polarisation letters, a transponder's satellite cells and the header titles.
 * The favourite titles follow the fixed ones, one per group.
 */
#include "core/exchange/csv_cells.h"

#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/names/name_bytes.h"

namespace {

// Quotes are needed for a comma, a quote or a line end, or a leading or trailing space. An empty
// field never needs them.
bool needsQuotes(std::string_view text) {
    if (text.empty()) return false;
    if (text.front() == ' ' || text.back() == ' ') return true;
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
    if (!needsQuotes(text)) {
        out.append(text);
        return;
    }
    AppendCsvTextField(out, text);
}

void AppendCsvTextField(std::string& out, std::string_view text) {
    if (text.empty()) return;
    out += '"';
    for (char c : text) {
        // Each quote is doubled, so a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

char CsvPolarisationLetter(uint32_t polar) {
    static constexpr char kLetters[4] = {'H', 'V', 'L', 'R'};
    // Only the low two bits pick the letter: a polar of 6 gives 'L'.
    return kLetters[polar & 3u];
}

std::array<std::string, 2> CsvSatelliteCells(const CTavrinoDoc& doc, uint32_t satIndex, int charTableCode) {
    std::array<std::string, 2> cells;
    TRANSPONDER_STRUCT probe{};
    set_uiSatIndex(probe, satIndex);
    // The probe carries only the satellite index. Without a position both cells stay empty, and a
    // position that is not a satellite fills only the first cell.
    if (const std::optional<OrbitalPosition> position = TransponderPosition(doc, probe)) {
        cells[0] = FormatOrbitalPosition(*position);
        if (position->kind == OrbitalPosition::Kind::Satellite) {
            const SATELLITE_STRUCT& satellite = doc.astSatellite[satIndex];
            cells[1] = NameToEditText(satellite.acSatName, sizeof satellite.acSatName, charTableCode);
        }
    }
    return cells;
}

std::vector<std::string> ChannelCsvTitles(const CTavrinoDoc& doc) {
    std::vector<std::string> titles(kCsvColumnTitles.begin(), kCsvColumnTitles.end());
    const int code = doc.CurrentCharTableCode();
    for (int g = 0; g < kFavGroupCount; ++g) {
        std::string name = NameToUtf8(doc.stBoxInfo.aucFavReName[g], kFavNameLength, code);
        // A group's name is read in the document's current character set. When it is empty, the
        // built-in title stands in its place.
        titles.push_back(name.empty() ? CsvBuiltInGroupTitle(g) : std::move(name));
    }
    return titles;
}

std::string CsvBuiltInGroupTitle(int group) { return BuiltInColumnTitle(kFirstFavColumn + group); }
