/*
 * Reads one DVB scan table into one SourceSatellite. The file name gives the satellite's name and
 * orbital position, each bracketed header starts a Block, and its KEY = VALUE lines fill the
 * block's SourceRow through readValue. The next header, or the end of the text, hands the finished
 * row to AddSourceRow. Any malformed line stops the read with a "line N: reason" error. After the
 * last block, repeated rows are removed and the rows left out for their values get the file name.
 * ListScanTables finds the tables of a folder by the same name rule.
 */
#include "core/imports/scan_table.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "core/base/translate.h"

namespace {

// Newline is not in the set because lines are already split on it; a trailing '\r' is removed
// here. All-blank text gives an empty view.
std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\f\v");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\f\v");
    return text.substr(first, last - first + 1);
}

// Only ASCII letters are raised, so UTF-8 bytes pass unchanged; keys and values are matched in
// upper case.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

// A path ending in '/' gives an empty name, which ParseScanTableName then refuses.
std::string_view lastComponent(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// 0..3, or -1 for anything else.
int polarisationOf(const std::string& value) {
    // Full word or first letter, both upper case because readValue passes upper(text): "H" gives
    // 0, "RIGHT" gives 3, "HORIZ" gives -1.
    static constexpr std::array<std::array<const char*, 2>, 4> kNames{
        {{"HORIZONTAL", "H"}, {"VERTICAL", "V"}, {"LEFT", "L"}, {"RIGHT", "R"}}};
    for (size_t p = 0; p < kNames.size(); ++p)
        if (value == kNames[p][0] || value == kNames[p][1]) return int(p);
    return -1;
}

// The record's FEC (0 Auto .. 6 8/9), -1 for an FEC the records lack, nullopt for no FEC.
std::optional<int> fecOf(const std::string& value) {
    // Each name's index is the record's FEC code, so the order must stay that of
    // SourceTransponder::fec.
    static constexpr std::array<const char*, 7> kFecs{"AUTO", "1/2", "2/3", "3/4", "5/6", "7/8", "8/9"};
    for (size_t f = 0; f < kFecs.size(); ++f)
        if (value == kFecs[f]) return int(f);
    // NONE, and any digits/digits pair outside the list such as 3/5 or 9/10, is an FEC the records
    // lack (-1), which AddSourceRow leaves out; anything else is no FEC and readValue refuses the
    // table.
    if (value == "NONE") return -1;
    const size_t slash = value.find('/');
    if (slash != std::string::npos && ParseWholeNumber(std::string_view(value).substr(0, slash)) &&
        ParseWholeNumber(std::string_view(value).substr(slash + 1)))
        return -1;
    return std::nullopt;
}

// One [...] block as it is read.
struct Block {
    // The header's line, which names the block in the error for a missing key; row.line gets the
    // same value.
    int line = 0;
    SourceRow row;
    // The three keys finishBlock requires; the flags also let readValue refuse a key given twice.
    bool hasFrequency = false, hasPolarisation = false, hasSymbolRate = false;
};

bool finishBlock(const Block& block, SourceSatellite& satellite, std::string& error) {
    // The first key missing in this order is named, so a block with none of the three reports
    // FREQUENCY.
    const char* missing = !block.hasFrequency      ? "FREQUENCY"
                          : !block.hasPolarisation ? "POLARIZATION"
                          : !block.hasSymbolRate   ? "SYMBOL_RATE"
                                                   : nullptr;
    if (missing) {
        error = LineError(block.line, FillIn(TavrinoTr("TransponderLists", "the block has no %1"), {missing}));
        return false;
    }
    AddSourceRow(satellite, block.row);
    return true;
}

// Stores one key = value of a block. False with the reason in `error`.
bool readValue(Block& block, const std::string& key, std::string_view text, int line, std::string& error) {
    // Matching uses the upper-cased value, while the messages quote the text as written.
    const std::string value = upper(text);
    auto fail = [&](const std::string& reason) {
        error = LineError(line, reason);
        return false;
    };
    auto givenTwice = [&] { return fail(FillIn(TavrinoTr("TransponderLists", "%1 is given twice in the block"), {key})); };
    // A minus sign makes the value no whole number, since ParseWholeNumber is called without
    // allowSign.
    auto number = [&](int64_t& out, bool& seen) {
        if (seen) return givenTwice();
        const std::optional<int64_t> parsed = ParseWholeNumber(value);
        if (!parsed)
            return fail(FillIn(TavrinoTr("TransponderLists", "%1 is not a whole number: \"%2\""), {key, std::string(text)}));
        out = *parsed;
        seen = true;
        return true;
    };
    SourceRow& row = block.row;
    if (key == "FREQUENCY") return number(row.frequency, block.hasFrequency);
    if (key == "SYMBOL_RATE") return number(row.symbolRate, block.hasSymbolRate);
    // Both spellings are one key, so one of each in a block counts as given twice.
    if (key == "POLARIZATION" || key == "POLARISATION") {
        if (block.hasPolarisation) return givenTwice();
        row.polarisation = polarisationOf(value);
        if (row.polarisation < 0)
            return fail(FillIn(TavrinoTr("TransponderLists", "unknown polarisation \"%1\""), {std::string(text)}));
        block.hasPolarisation = true;
        return true;
    }
    // INNER_FEC, DELIVERY_SYSTEM and MODULATION are not checked for repeats: a later line
    // overwrites the earlier one.
    if (key == "INNER_FEC") {
        const std::optional<int> fec = fecOf(value);
        if (!fec) return fail(FillIn(TavrinoTr("TransponderLists", "unknown FEC \"%1\""), {std::string(text)}));
        row.fec = *fec;
        return true;
    }
    if (key == "DELIVERY_SYSTEM") {
        // Any other system, DVBS2 among them, marks the row not DVB-S; a block without this key
        // keeps the row's default of DVB-S.
        row.dvbS = value == "DVBS" || value == "DVB-S";
        return true;
    }
    if (key == "MODULATION") {
        // Auto is what a DVB-S tuner does anyway: QPSK.
        row.qpsk = value == "QPSK" || value == "QAM/AUTO" || value == "AUTO";
        return true;
    }
    return true;   // INVERSION, STREAM_ID and the like: nothing the records hold
}

}  // namespace

// The last '-' or '_' separates the name from the position, so "Intelsat-1002-1.0W" gives
// "Intelsat-1002" at 1.0W; no separator, or a tail that is no position, gives nullopt.
std::optional<ScanTableName> ParseScanTableName(std::string_view fileName) {
    fileName = lastComponent(fileName);
    const size_t separator = fileName.find_last_of("-_");
    if (separator == std::string_view::npos) return std::nullopt;
    const std::optional<OrbitalPosition> position = ParseOrbitalPosition(fileName.substr(separator + 1));
    if (!position) return std::nullopt;
    return ScanTableName{std::string(fileName.substr(0, separator)), *position};
}

bool ReadScanTable(std::string_view fileName, std::string_view text, SourceSatellite& satellite, std::string& error) {
    const std::optional<ScanTableName> name = ParseScanTableName(fileName);
    if (!name) {
        error = FillIn(TavrinoTr("TransponderLists", "the file's name \"%1\" does not end in an orbital position such as -19.2E"),
                       {std::string(lastComponent(fileName))});
        return false;
    }
    satellite = SourceSatellite{};
    satellite.name = name->name;
    satellite.position = name->position;
    // Without this, the first header or key of a table saved with a byte order mark would not
    // match.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);   // a UTF-8 byte order mark

    std::optional<Block> block;
    int line = 0;
    size_t start = 0;
    // Lines are split on '\n' alone, and line counts every line, blank and comment ones too, so
    // messages match the file; text ending in '\n' adds no extra line.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view content = trim(text.substr(start, end - start));
        start = end + 1;
        ++line;
        // A '#' counts as a comment only at the start of a trimmed line.
        if (content.empty() || content[0] == '#') continue;
        if (content[0] == '[') {
            // Any bracketed name is a header; only the closing ] is checked.
            if (content.back() != ']') {
                error = LineError(line, TavrinoTr("TransponderLists", "the block header has no closing ]"));
                return false;
            }
            // A block is finished when the next header arrives, so its error for a missing key
            // carries its own header's line, not this one.
            if (block && !finishBlock(*block, satellite, error)) return false;
            block = Block{};
            block->line = block->row.line = line;
            continue;
        }
        const size_t equals = content.find('=');
        // std::min keeps substr inside content when there is no '='; a line such as "= 5" gives an
        // empty key and is refused just below.
        const std::string key = upper(trim(content.substr(0, std::min(equals, content.size()))));
        if (equals == std::string_view::npos || key.empty()) {
            error = LineError(line, TavrinoTr("TransponderLists", "not a KEY = VALUE line"));
            return false;
        }
        if (!block) {
            error = LineError(line, FillIn(TavrinoTr("TransponderLists", "%1 comes before the first [CHANNEL] line"), {key}));
            return false;
        }
        if (!readValue(*block, key, trim(content.substr(equals + 1)), line, error)) return false;
    }
    if (!block) {
        error = LineError(std::max(line, 1), TavrinoTr("TransponderLists", "the table has no [CHANNEL] block"));
        return false;
    }
    // No header follows the last block, so it is finished here.
    if (!finishBlock(*block, satellite, error)) return false;
    RemoveRepeatedRows(satellite);
    for (LeftOutRow& row : satellite.leftOutForValues) row.list = std::string(lastComponent(fileName));
    return true;
}

std::vector<ScanTableEntry> ListScanTables(const std::string& folder) {
    std::vector<ScanTableEntry> tables;
    std::error_code error;
    // An error opening or advancing the iterator ends the listing with what was found so far; a
    // missing folder gives an empty list, and an entry whose type cannot be read is passed over.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        const std::string fileName = it->path().filename().string();
        if (std::optional<ScanTableName> name = ParseScanTableName(fileName))
            tables.push_back({it->path().string(), fileName, std::move(*name)});
    }
    // std::string ordering compares bytes, so names starting in upper case come before lower case.
    std::sort(tables.begin(), tables.end(),
              [](const ScanTableEntry& a, const ScanTableEntry& b) { return a.fileName < b.fileName; });
    return tables;
}
