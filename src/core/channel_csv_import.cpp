/*
 * Turns an exported CSV back into a plan of edits for one program table, then applies that plan.
 * Planner reads and checks every row, matches each row to a program by transponder group and
 * service id, and compares the fields to build edited records. It then derives a new table order
 * from the row order and the changes to the favourite lists; the first failure fills a CsvRefusal
 * and leaves an empty plan. Planning reads the document only through const references.
 * ApplyChannelCsvImport later writes a plan through an EditTransaction, and ReadChannelCsvFile
 * caps the size of the text read.
 */
#include "channel_csv_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "channel_csv.h"
#include "channel_listing.h"
#include "csv_reader.h"
#include "display_names.h"
#include "edit_transaction.h"
#include "file_io.h"
#include "name_bytes.h"
#include "orbital_position.h"
#include "tavrino_doc.h"
#include "utf8.h"

namespace {

// acName keeps one byte for the terminating NUL, so a name holds one byte less than the array.
constexpr int kMaxNameBytes = int(sizeof(PROGRAM_STRUCT::acName)) - 1;   // and the NUL
// kNoPid, the value that stands for no PID, is also the highest PID the import accepts.
constexpr int kMaxPid = kNoPid;
// The last slot of a favourite list, from which radio entries count downwards.
constexpr int kLastEntry = kFavListCapacity - 1;

// ---- cells ----------------------------------------------------------------------------------

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only blanks are trimmed, not tabs or other white space.
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Characters go through unsigned char before std::tolower, so bytes above 0x7F are
               // passed as non-negative values.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Plain decimal digits, at most `max`.
bool parseUnsigned(std::string_view text, uint32_t max, uint32_t& value) {
    text = trimmed(text);
    // Digits only: a sign, a decimal point or an inner blank refuses the cell. With ten digits at
    // most, v fits in uint64_t, so from_chars cannot overflow and the max test decides; 65536
    // against 0xFFFF fails.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    uint64_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    if (v > max) return false;
    value = uint32_t(v);
    return true;
}

// A PID cell: decimal, a minus sign allowed (the export writes stored values as signed).
bool parsePid(std::string_view text, int& value) {
    text = trimmed(text);
    const bool negative = !text.empty() && text.front() == '-';
    uint32_t magnitude = 0;
    // The magnitude is capped at 2^20, so its negation fits an int. The 0-8191 range is checked
    // later, and only for a value that differs from the stored one, so -1 passes when the record
    // holds -1.
    if (!parseUnsigned(negative ? text.substr(1) : text, 1u << 20, magnitude)) return false;
    value = negative ? -int(magnitude) : int(magnitude);
    return true;
}

// yes or no in any case; `emptyIsNo` for the favourite columns.
bool parseYesNo(std::string_view text, bool emptyIsNo, bool& value) {
    text = trimmed(text);
    // An empty cell counts as no only where emptyIsNo is set; otherwise it is refused like any
    // other text.
    if (equalsIgnoringCase(text, kCsvYes)) value = true;
    else if (equalsIgnoringCase(text, kCsvNo) || (emptyIsNo && text.empty())) value = false;
    else return false;
    return true;
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "Д" (U+0414)
std::string describeCharacter(char32_t cp) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    // Control characters are given by their code alone, without the character itself.
    if (cp < 0x20 || cp == 0x7F) return code;
    std::string text = "\"";
    AppendUtf8(text, cp);
    return text + "\" (" + code + ")";
}

// One audio entry's PID, language and mode, compared field by field.
struct AudioEntry {
    uint32_t pid = 0, language = 0, mode = 0;
    bool operator==(const AudioEntry&) const = default;
};
// The entries in order and the index of the default one. The defaulted == lets a parsed cell be
// compared with the cell that audioOf builds from a record.
struct AudioCell {
    std::vector<AudioEntry> entries;
    int defaultEntry = 0;
    bool operator==(const AudioCell&) const = default;
};

// What the audio cell of `program` says, in the form a parsed cell takes.
AudioCell audioOf(const PROGRAM_STRUCT& program) {
    AudioCell cell;
    const int count = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    for (int i = 0; i < count; ++i) {
        const uint32_t e = program.auiAudio[i];
        cell.entries.push_back({audioPid(e), audioLanguage(e), audioMode(e)});
    }
    // A ucCurAudio past the entries reads as 0, the same default parseAudio gives a cell with no
    // mark. A one-entry record, whose cell the export writes without a mark, therefore compares
    // equal to its own unchanged cell.
    cell.defaultEntry = program.ucCurAudio < count ? program.ucCurAudio : 0;
    return cell;
}

// The audio cell as the export writes it; false with the reason.
bool parseAudio(std::string_view text, AudioCell& cell, std::string& reason) {
    cell.entries.clear();
    cell.defaultEntry = 0;
    bool marked = false;
    size_t number = 0;
    // The loop runs at least once, so an empty cell gives no entries. Empty pieces are skipped but
    // still counted in the entry numbers that messages use: in "a;;b", b is entry 3.
    while (!text.empty() || number == 0) {
        const size_t end = text.find(';');
        std::string_view entry = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (entry.empty()) {
            if (text.empty()) break;
            continue;
        }
        const std::string label = "audio entry " + std::to_string(number) + " " + inQuotes(entry);
        if (entry.front() == kCsvDefaultAudioMark) {
            if (marked) {
                reason = label + ": a second entry marked " + inQuotes(std::string(1, kCsvDefaultAudioMark)) +
                         " as the default";
                return false;
            }
            marked = true;
            // The default index is the position the entry is about to take, which is
            // entries.size() before the push.
            cell.defaultEntry = int(cell.entries.size());
            entry = trimmed(entry.substr(1));
        }
        const size_t first = entry.find(':');
        const size_t second = first == std::string_view::npos ? first : entry.find(':', first + 1);
        // An entry needs exactly two colons; one colon or three are refused.
        if (second == std::string_view::npos || entry.find(':', second + 1) != std::string_view::npos) {
            reason = label + ": not PID:language:mode (such as 101:English:stereo)";
            return false;
        }
        AudioEntry parsed;
        // kMaxPid bounds the PID to 0-8191, the 13 bits storeAudio gives it.
        if (!parseUnsigned(entry.substr(0, first), kMaxPid, parsed.pid)) {
            reason = label + ": the PID is not a number from 0 to 8191";
            return false;
        }
        const std::string_view language = trimmed(entry.substr(first + 1, second - first - 1));
        const auto* names = std::begin(g_pszLanguageNames);
        const auto* name = std::find_if(names, std::end(g_pszLanguageNames),
                                        [&](const char* n) { return equalsIgnoringCase(language, n); });
        if (name != std::end(g_pszLanguageNames)) {
            // A language name, matched in any case, maps to its index in g_pszLanguageNames.
            // Otherwise the cell must be a number up to 255, as the export writes languages beyond
            // the table.
            parsed.language = uint32_t(name - names);
        } else if (!parseUnsigned(language, bitsMask(8), parsed.language)) {
            reason = label + ": " + inQuotes(language) + " is no language name, nor a number from 0 to 255";
            return false;
        }
        const std::string_view mode = trimmed(entry.substr(second + 1));
        const auto* modeName = std::find_if(kCsvAudioModes.begin(), kCsvAudioModes.end(),
                                            [&](const char* n) { return equalsIgnoringCase(mode, n); });
        if (modeName != kCsvAudioModes.end()) {
            // A mode name maps to 0, 1 or 2. The number branch also accepts 3, the value the
            // export writes as a number.
            parsed.mode = uint32_t(modeName - kCsvAudioModes.begin());
        } else if (!parseUnsigned(mode, bitsMask(2), parsed.mode)) {
            reason = label + ": the mode " + inQuotes(mode) + " is not stereo, left or right";
            return false;
        }
        // The test runs before the push, so with kMaxAudioEntries entries already stored, the next
        // one is refused.
        if (cell.entries.size() == size_t(kMaxAudioEntries)) {
            reason = "more than " + std::to_string(kMaxAudioEntries) + " audio entries";
            return false;
        }
        cell.entries.push_back(parsed);
    }
    return true;
}

// An audio entry of the record: a PID, language and mode that an entry of the old record had
// keep that entry's other bits; a new entry has none.
void storeAudio(PROGRAM_STRUCT& program, const AudioCell& cell) {
    const int oldCount = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    std::array<uint32_t, kMaxAudioEntries> old{};
    // The old words are copied because the loop below overwrites auiAudio in place while later
    // entries still search the old words.
    std::copy(program.auiAudio, program.auiAudio + kMaxAudioEntries, old.begin());
    // Each old word may be reused by one new entry at most.
    std::array<bool, kMaxAudioEntries> used{};
    const auto find = [&](auto&& same) {
        for (int i = 0; i < oldCount; ++i)
            if (!used[size_t(i)] && same(old[size_t(i)])) return i;
        return -1;
    };
    for (size_t i = 0; i < cell.entries.size(); ++i) {
        const AudioEntry& e = cell.entries[i];
        // First an old entry equal in PID, language and mode, then one with the same PID alone. So
        // 101:English changed to 101:German still takes over the old 101 word's other bits.
        int from = find([&](uint32_t w) { return audioPid(w) == e.pid && audioLanguage(w) == e.language && audioMode(w) == e.mode; });
        if (from < 0) from = find([&](uint32_t w) { return audioPid(w) == e.pid; });
        uint32_t word = 0;
        if (from >= 0) {
            used[size_t(from)] = true;
            word = old[size_t(from)];
        }
        // PID goes in bits 0-12, mode in 14-15 and language in 18-25. All other bits come from the
        // matched old word, or are zero for a new entry.
        word = withBits(word, 0, 13, e.pid);
        word = withBits(word, 14, 2, e.mode);
        word = withBits(word, 18, 8, e.language);
        program.auiAudio[i] = word;
    }
    // Words past the new count are left as they were, and only the count shrinks.
    program.ucAudioNumber = uint8_t(cell.entries.size());
    program.ucCurAudio = uint8_t(cell.entries.empty() ? 0 : cell.defaultEntry);
}

// ---- satellites and transponders --------------------------------------------------------

// The five satellite and transponder cells joined, the key under which a row finds its
// transponder.
std::string transponderKey(const std::array<std::string, 5>& cells) {
    // A NUL follows each cell, so cells that split differently, such as "1","23" and "12","3",
    // still give different keys.
    std::string key;
    for (const std::string& cell : cells) {
        key += cell;
        key += '\0';
    }
    return key;
}

// Position and name, separated by a NUL, identify a satellite among the transponders' cells.
std::string satelliteKey(std::string_view position, std::string_view name) {
    std::string key(position);
    key += '\0';
    key += name;
    return key;
}

// The transponders of the document grouped by their cells: transponders with the same cells
// are one for a row. Programs belong to their transponder's group, or to the group of programs
// without a transponder.
struct TransponderGroups {
    // Maps the five joined cells to a group number, numbered in order of first appearance.
    std::unordered_map<std::string, int> byKey;
    std::unordered_set<std::string> satellites;   // satelliteKey of every transponder's satellite
    std::vector<int> groupOfId;                   // by transponder id; the orphan group for none
    // One past the last real group: the group of programs whose id names no transponder.
    int orphanGroup = 0;

    explicit TransponderGroups(const CTavrinoDoc& doc) : groupOfId(kTPIdRange) {
        const std::vector<int> indexById = TransponderIndexById(doc);
        // sTPNumber is clamped to 0..kTransponderCapacity, so a negative or oversized count reads
        // no record past the array.
        std::vector<int> groupOfIndex(size_t(std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity)));
        for (size_t i = 0; i < groupOfIndex.size(); ++i) {
            const std::array<std::string, 5> cells = CsvTransponderCells(doc, int(i));
            // emplace keeps the existing group for a repeated key, so transponders with identical
            // cells share one group. A new key takes byKey.size() as it was before the insertion,
            // because the argument is evaluated first.
            groupOfIndex[i] = byKey.emplace(transponderKey(cells), int(byKey.size())).first->second;
            satellites.insert(satelliteKey(cells[0], cells[1]));
        }
        orphanGroup = int(byKey.size());
        for (int id = 0; id < kTPIdRange; ++id)
            groupOfId[size_t(id)] = indexById[size_t(id)] >= 0 ? groupOfIndex[size_t(indexById[size_t(id)])] : orphanGroup;
    }

    int GroupOf(const PROGRAM_STRUCT& program) const {
        // An id beyond the range falls into the orphan group, like an id with no transponder.
        return program.usTPId < kTPIdRange ? groupOfId[program.usTPId] : orphanGroup;
    }
};

// Group in the bits above 16, service id in the low 16: group 3 with service id 28006 gives 3<<16
// | 28006 = 224614.
uint64_t rowKey(int group, uint32_t serviceId) { return uint64_t(uint32_t(group)) << 16 | serviceId; }

// ---- rows -------------------------------------------------------------------------------

struct Row {
    // The reader's line for this row, used in refusals and skip notes.
    int line = 0;
    uint32_t position = 0;   // the Position cell; 0 when empty
    int group = 0;
    uint32_t serviceId = 0;
    std::string where;       // the satellite and transponder as the messages name them
    std::string name;        // name bytes
    int pids[4] = {};        // video, PCR, PMT, teletext
    AudioCell audio;
    bool scrambled = false;
    bool locked = false;
    uint32_t favourites = 0;
    // Stays -1 until MatchRows assigns a program, and remains -1 for a skipped row.
    int program = -1;        // the program matched
};

// Parallel to kPidFields: entry k pairs a PID's column with the PROGRAM_STRUCT member it is
// compared with and written to.
constexpr CsvColumn kPidColumns[4] = {kCsvVideoPid, kCsvPcrPid, kCsvPmtPid, kCsvTeletextPid};
int16_t PROGRAM_STRUCT::*const kPidFields[4] = {&PROGRAM_STRUCT::sVideoPid, &PROGRAM_STRUCT::sPcrPid,
                                                &PROGRAM_STRUCT::sPmtPid, &PROGRAM_STRUCT::sTxtPid};

// The number of elements of `values` outside its longest increasing run (not necessarily
// contiguous): the fewest that must change places to give the rest's order.
int elementsOutOfOrder(const std::vector<int>& values) {
    // tails[k] holds the smallest last value of an increasing run of length k+1, and lower_bound
    // keeps runs strictly increasing. For 0 2 1 3, tails goes 0, 0 2, 0 1, 0 1 3, so one element
    // is out of order.
    std::vector<int> tails;
    for (int v : values) {
        const auto it = std::lower_bound(tails.begin(), tails.end(), v);
        if (it == tails.end()) tails.push_back(v);
        else *it = v;
    }
    return int(values.size() - tails.size());
}

// Position `position` among a favourite list's entries of one kind.
uint32_t& entryAt(FAV_LIST_STRUCT& list, int position, int bRadio) {
    // TV entries fill the list from the front and radio entries from the back: radio position 0 is
    // auiEntry[kLastEntry].
    return list.auiEntry[bRadio ? kLastEntry - position : position];
}
int entryCount(const FAV_LIST_STRUCT& list, int bRadio) {
    // The stored count is clamped to the list's capacity before it is used as a loop bound.
    return std::clamp<int>(bRadio ? list.sRadioFav : list.sTVFav, 0, kFavListCapacity);
}

// Plans one import in five steps, each building on the state the earlier ones leave in the member
// vectors. Only a Planner that refused writes the refusal; the plan is filled as the steps go.
class Planner {
public:
    Planner(const CTavrinoDoc& doc, TableKind kind, CsvImportPlan& plan, CsvRefusal& refusal)
        : m_doc(doc),
          m_bRadio(IsRadio(kind)),
          m_table(ProgramTable(doc, m_bRadio)),
          m_count(ProgramCount(doc, m_bRadio)),
          m_code(doc.CurrentCharTableCode()),
          m_titles(ChannelCsvTitles(doc)),
          m_groups(doc),
          m_plan(plan),
          m_refusal(refusal) {
        // The caller's plan is cleared before any step adds to it.
        m_plan = CsvImportPlan{};
        m_plan.kind = kind;
    }

    bool Run(std::string_view text) {
        // The steps run in this order and stop at the first refusal. Matching needs every row
        // read, comparing needs the matched programs, and favourites need the edited records and
        // the new order.
        return ReadRows(text) && MatchRows() && CompareRows() && PlanOrder() && PlanFavourites();
    }

private:
    // Takes a zero-based column and stores it one-based, so -1 is stored as 0, which Text leaves
    // out. Favourite columns are named as FAVn with the group's title, so kCsvFirstFavourite reads
    // as FAV1. Always returns false, so callers can return its result directly.
    bool Refuse(int line, int column, std::string reason) {
        m_refusal.line = line;
        m_refusal.column = column + 1;
        m_refusal.columnTitle = column >= 0 && column < int(m_titles.size()) ? m_titles[size_t(column)] : std::string();
        if (column >= kCsvFirstFavourite && column < kCsvColumnCount)
            m_refusal.columnTitle = "FAV" + std::to_string(column - kCsvFirstFavourite + 1) + " " + inQuotes(m_titles[size_t(column)]);
        m_refusal.reason = std::move(reason);
        return false;
    }

    bool RefuseReader(const CsvReader& reader) {
        const CsvError& error = reader.Error();
        // Subtracting one cancels Refuse's +1, so the reader's own column is stored unchanged.
        return Refuse(error.line, error.column - 1, error.reason);
    }

    // ---- reading ----

    bool ReadRows(std::string_view text) {
        CsvReader reader(text);
        std::vector<std::string> fields;
        // There is no first record: either the reader failed on it, or the text holds none.
        if (!reader.Next(fields)) {
            if (reader.Failed()) return RefuseReader(reader);
            return Refuse(0, -1, "the file is empty: not even the header row is there");
        }
        if (!CheckHeader(reader.Line(), fields)) return false;
        while (reader.Next(fields)) {
            // A row whose fields are all empty, such as a blank line or one of only commas, is
            // passed over before its field count is checked.
            if (std::all_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) continue;
            if (!ReadRow(reader.Line(), fields)) return false;
        }
        // Next returns false both at the end and on an error, and Failed tells the two apart.
        return !reader.Failed() || RefuseReader(reader);
    }

    bool CheckFieldCount(int line, const std::vector<std::string>& fields) {
        if (fields.size() == size_t(kCsvColumnCount)) return true;
        std::string reason = std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                             " where the " + std::to_string(kCsvColumnCount) + " columns of the export belong";
        // A single field holding ';' gets a hint that semicolons separate the fields.
        if (fields.size() == 1 && fields[0].find(';') != std::string::npos)
            reason += ": the fields are separated by \";\", and only commas separate them";
        // The column reported is the first missing one: 10 fields report zero-based column 10.
        // With too many fields, min gives the column just past the last expected one.
        return Refuse(line, int(std::min(fields.size(), size_t(kCsvColumnCount))), reason);
    }

    bool CheckHeader(int line, const std::vector<std::string>& fields) {
        if (!CheckFieldCount(line, fields)) return false;
        for (int c = 0; c < kCsvColumnCount; ++c) {
            // Titles must match exactly, case and blanks included. The group titles come from the
            // document's current names, so a group renamed since the export refuses the file.
            if (fields[size_t(c)] == m_titles[size_t(c)]) continue;
            if (c < kCsvFirstFavourite)
                return Refuse(line, c, "the title is " + inQuotes(fields[size_t(c)]) + " where " +
                                           inQuotes(m_titles[size_t(c)]) + " belongs");
            return Refuse(line, c, "the title is " + inQuotes(fields[size_t(c)]) + " where the name of FAV group " +
                                       std::to_string(c - kCsvFirstFavourite + 1) + ", " +
                                       inQuotes(m_titles[size_t(c)]) + ", belongs");
        }
        return true;
    }

    bool ReadRow(int line, const std::vector<std::string>& f) {
        if (!CheckFieldCount(line, f)) return false;
        Row row;
        row.line = line;
        // An empty Position is allowed and stays 0, which matches no program by position.
        if (!trimmed(f[kCsvPosition]).empty() && !parseUnsigned(f[kCsvPosition], 1u << 20, row.position))
            return Refuse(line, kCsvPosition, inQuotes(f[kCsvPosition]) + " is not a number");
        if (!ReadName(line, f[kCsvName], row.name)) return false;
        if (!FindTransponder(line, f, row)) return false;
        if (!parseUnsigned(f[kCsvServiceId], 0xFFFF, row.serviceId))
            return Refuse(line, kCsvServiceId, inQuotes(f[kCsvServiceId]) + " is not a service id from 0 to 65535");
        for (int k = 0; k < 4; ++k)
            if (!parsePid(f[size_t(kPidColumns[k])], row.pids[k]))
                return Refuse(line, kPidColumns[k], inQuotes(f[size_t(kPidColumns[k])]) + " is not a PID");
        std::string reason;
        if (!parseAudio(f[kCsvAudio], row.audio, reason)) return Refuse(line, kCsvAudio, reason);
        if (!parseYesNo(f[kCsvScrambled], false, row.scrambled))
            return Refuse(line, kCsvScrambled, inQuotes(f[kCsvScrambled]) + " is not yes or no");
        if (!parseYesNo(f[kCsvLocked], false, row.locked))
            return Refuse(line, kCsvLocked, inQuotes(f[kCsvLocked]) + " is not yes or no");
        for (int g = 0; g < kFavGroupCount; ++g) {
            bool member = false;
            const std::string& cell = f[size_t(kCsvFirstFavourite + g)];
            if (!parseYesNo(cell, true, member))
                return Refuse(line, kCsvFirstFavourite + g, inQuotes(cell) + " is not yes, no or empty");
            if (member) row.favourites |= 1u << g;
        }
        row.program = -1;
        m_rows.push_back(std::move(row));
        return true;
    }

    bool ReadName(int line, const std::string& text, std::string& name) {
        char32_t unmappable = 0;
        // Utf8ToNameExactly leaves unmappable at 0 only for a NUL, so 0 here selects the NUL
        // message.
        if (Utf8ToNameExactly(text, m_code, name, unmappable)) return true;
        if (unmappable == 0) return Refuse(line, kCsvName, "the name holds a NUL character");
        return Refuse(line, kCsvName, "the name holds " + describeCharacter(unmappable) + ", which " +
                                          CharsetOfCharTable(m_code) + " (the names' character set) cannot hold");
    }

    // The transponder group of the row's satellite and transponder cells; a satellite or
    // transponder that does not exist refuses the file.
    bool FindTransponder(int line, const std::vector<std::string>& f, Row& row) {
        // The raw cells are kept untrimmed, so the cache below compares exact text.
        const std::string_view cells[5] = {f[kCsvSatellite], f[kCsvSatelliteName], f[kCsvFrequency],
                                           f[kCsvPolarisation], f[kCsvSymbolRate]};
        // Rows of one transponder mostly follow each other.
        if (m_lastTransponderGroup >= 0 && std::equal(std::begin(cells), std::end(cells), m_lastCells.begin())) {
            row.group = m_lastTransponderGroup;
            row.where = m_lastWhere;
            return true;
        }
        // All five cells empty: the row belongs to programs without a transponder.
        if (std::all_of(std::begin(cells), std::end(cells), [](std::string_view c) { return c.empty(); })) {
            row.group = m_groups.orphanGroup;
            row.where = "no transponder";
        } else {
            std::array<std::string, 5> canonical;
            const std::string_view position = trimmed(cells[0]);
            // DVB-T and DVB-C are accepted in any case and rewritten in the form
            // FormatOrbitalPosition gives them, as the export writes them.
            if (equalsIgnoringCase(position, "DVB-T") || equalsIgnoringCase(position, "DVB-C")) {
                canonical[0] = FormatOrbitalPosition(
                    {equalsIgnoringCase(position, "DVB-T") ? OrbitalPosition::Kind::Terrestrial : OrbitalPosition::Kind::Cable});
            } else if (!position.empty()) {
                // The position is parsed and formatted again, so any spelling ParseOrbitalPosition
                // accepts becomes the exported form before the key lookup.
                const std::optional<OrbitalPosition> parsed = ParseOrbitalPosition(position);
                if (!parsed)
                    return Refuse(line, kCsvSatellite, inQuotes(cells[0]) + " is no orbital position (such as 19.2E), nor DVB-T or DVB-C");
                canonical[0] = FormatOrbitalPosition(*parsed);
            }
            // The satellite name is compared verbatim, neither trimmed nor case-folded.
            canonical[1] = std::string(cells[1]);
            uint32_t frequency = 0, symbolRate = 0;
            if (!parseUnsigned(cells[2], 0xFFFF, frequency))
                return Refuse(line, kCsvFrequency, inQuotes(cells[2]) + " is not a frequency in MHz");
            // Rewriting the number normalises it, so "011836" becomes "11836", as
            // CsvTransponderCells writes it.
            canonical[2] = std::to_string(frequency);
            const std::string_view polarisation = trimmed(cells[3]);
            // Polarisation is one letter in any case; anything else gives 0 and is refused.
            const char letter = polarisation.size() == 1 ? char(std::toupper(static_cast<unsigned char>(polarisation[0]))) : 0;
            if (letter != 'H' && letter != 'V' && letter != 'L' && letter != 'R')
                return Refuse(line, kCsvPolarisation, inQuotes(cells[3]) + " is not H, V, L or R");
            canonical[3] = std::string(1, letter);
            if (!parseUnsigned(cells[4], 0xFFFF, symbolRate))
                return Refuse(line, kCsvSymbolRate, inQuotes(cells[4]) + " is not a symbol rate in kS/s");
            canonical[4] = std::to_string(symbolRate);

            const std::string satellite = canonical[0].empty() ? std::string("no satellite")
                                                               : canonical[0] + (canonical[1].empty() ? "" : " " + inQuotes(canonical[1]));
            const std::string transponder = canonical[2] + " " + canonical[3] + " " + canonical[4];
            row.where = satellite + ", " + transponder;
            const auto found = m_groups.byKey.find(transponderKey(canonical));
            if (found == m_groups.byKey.end()) {
                // With no matching transponder, the message names the satellite when no
                // transponder has that position and name, and the transponder otherwise.
                if (!m_groups.satellites.contains(satelliteKey(canonical[0], canonical[1])))
                    return Refuse(line, kCsvSatellite,
                                  canonical[0].empty() ? "no transponder of the database is without a satellite"
                                                       : "the satellite " + satellite + " does not exist");
                return Refuse(line, kCsvFrequency, "the transponder " + transponder + " does not exist on " +
                                                       (canonical[0].empty() ? std::string("no satellite") : satellite));
            }
            row.group = found->second;
        }
        // The cache is updated only once the cells have been accepted, orphan rows included.
        for (size_t c = 0; c < 5; ++c) m_lastCells[c] = cells[c];
        m_lastTransponderGroup = row.group;
        m_lastWhere = row.where;
        return true;
    }

    // ---- matching ----

    bool MatchRows() {
        m_keyOf.resize(size_t(m_count));
        // Each pair holds a program's key and its index. After sorting, the programs of one key
        // lie together in table order.
        std::vector<std::pair<uint64_t, int>> byKey(static_cast<size_t>(m_count));
        for (int p = 0; p < m_count; ++p) {
            m_keyOf[size_t(p)] = rowKey(m_groups.GroupOf(m_table[p]), m_table[p].usServiceId);
            byKey[size_t(p)] = {m_keyOf[size_t(p)], p};
        }
        std::sort(byKey.begin(), byKey.end());
        m_matched.assign(size_t(m_count), 0);

        // A row at the Position of a program with its key takes that program.
        for (Row& row : m_rows) {
            const uint64_t key = rowKey(row.group, row.serviceId);
            const int p = int(row.position) - 1;
            // Position matches come first, so rows for a key that several programs share stay tied
            // to their own programs. Rows with Positions 9 and 4, for a key that programs 4 and 9
            // share, take 9 and 4.
            if (p >= 0 && p < m_count && m_keyOf[size_t(p)] == key && !m_matched[size_t(p)]) {
                m_matched[size_t(p)] = 1;
                row.program = p;
            }
        }
        // Any other row the first program with its key that no row took; `next` skips the
        // programs taken, so that many rows of one key cost no more than one pass.
        std::vector<int> next(size_t(m_count), 0);
        for (Row& row : m_rows) {
            if (row.program >= 0) continue;
            const uint64_t key = rowKey(row.group, row.serviceId);
            // The -1 sorts before every index, so lower_bound finds the first program of the key.
            const auto first = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(key, -1));
            if (first == byKey.end() || first->first != key) {
                // A row whose key no program has is only recorded as skipped, not refused.
                m_plan.skipped.push_back({row.line, "service id " + std::to_string(row.serviceId) + " on " + row.where});
                continue;
            }
            // The cursor for a key is kept at the slot of its first program and holds how many of
            // its programs have already been passed as taken.
            int& cursor = next[size_t(first - byKey.begin())];
            auto candidate = first + cursor;
            while (candidate != byKey.end() && candidate->first == key && m_matched[size_t(candidate->second)])
                ++candidate;
            cursor = int(candidate - first);
            // Every program of the key is already taken, so there are more rows than programs;
            // this is refused.
            if (candidate == byKey.end() || candidate->first != key) return RefuseRepeatedRow(row, key);
            m_matched[size_t(candidate->second)] = 1;
            row.program = candidate->second;
        }
        return true;
    }

    bool RefuseRepeatedRow(const Row& row, uint64_t key) {
        // Finds another row that holds a program of the same key, so the message can name its
        // line.
        const auto same = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& other) {
            return &other != &row && other.program >= 0 && rowKey(other.group, other.serviceId) == key;
        });
        return Refuse(row.line, kCsvServiceId,
                      "a second row for the channel with service id " + std::to_string(row.serviceId) + " on " +
                          row.where + (same != m_rows.end() ? ", already named on line " + std::to_string(same->line) : ""));
    }

    // ---- what each row changes ----

    bool CompareRows() {
        for (const Row& row : m_rows) {
            if (row.program < 0) continue;
            // Counts every matched row, changed or not.
            ++m_plan.rows;
            const PROGRAM_STRUCT& stored = m_table[row.program];
            PROGRAM_STRUCT edited = stored;
            bool renamed = false, changed = false;

            // The stored name is compared up to its first NUL, or the full array without one.
            if (row.name != std::string_view(stored.acName, strnlen(stored.acName, sizeof stored.acName))) {
                // Only a changed name is checked, so an unchanged stored name is never refused.
                if (!CheckName(row)) return false;
                std::memset(edited.acName, 0, sizeof edited.acName);
                std::memcpy(edited.acName, row.name.data(), row.name.size());
                edited.ucNameLen = uint8_t(row.name.size());
                renamed = true;
            }
            for (int k = 0; k < 4; ++k) {
                const int value = row.pids[k];
                // An unchanged PID is accepted even outside 0-8191, since the export writes stored
                // values as they are. Only a changed PID is range-checked.
                if (value == stored.*kPidFields[k]) continue;
                if (value < 0 || value > kMaxPid)
                    return Refuse(row.line, kPidColumns[k], "the PID " + std::to_string(value) + " is outside 0-8191");
                edited.*kPidFields[k] = int16_t(value);
                // Only when the video PID changes is bNoVideo set to match it: 1 for kNoPid, 0 for
                // any other value.
                if (k == 0) set_bNoVideo(edited, value == kNoPid ? 1 : 0);
                changed = true;
            }
            // The whole audio cell is compared, including which entry is the default.
            if (row.audio != audioOf(stored)) {
                storeAudio(edited, row.audio);
                changed = true;
            }
            if (row.scrambled != (uiCAS(stored) != 0)) {
                // A flag that did not change keeps the stored uiCAS value; only a change writes
                // 0x8000 or 0.
                set_uiCAS(edited, row.scrambled ? 0x8000 : 0);
                changed = true;
            }
            if (row.locked != (bLock(stored) != 0)) {
                set_bLock(edited, row.locked ? 1 : 0);
                changed = true;
            }
            if (row.favourites != uiFavMask(stored)) {
                set_uiFavMask(edited, row.favourites);
                changed = true;
            }
            // Renames and other changes are counted separately, so a row with both counts in each.
            m_plan.renamed += renamed;
            m_plan.changed += changed;
            // Records are kept, by old program index, only for rows that differ.
            if (renamed || changed) m_plan.records.emplace_back(row.program, edited);
        }
        return true;
    }

    bool CheckName(const Row& row) {
        // The limit is on bytes in the names' character set, not on characters.
        if (row.name.size() > size_t(kMaxNameBytes))
            return Refuse(row.line, kCsvName, "the name takes " + std::to_string(row.name.size()) + " bytes in " +
                                                  CharsetOfCharTable(m_code) + " (the names' character set), and a name holds at most " +
                                                  std::to_string(kMaxNameBytes));
        // FilterNameBytes leaves an allowed name unchanged. Otherwise the loop below finds the
        // character it alters, in order to name it.
        if (FilterNameBytes(row.name, m_code) == row.name) return true;
        // The character that the name rule refuses, to name it.
        const std::string text = NameToEditText(row.name.c_str(), row.name.size(), m_code);
        // Each character is converted back on its own and filtered, and the first one the filter
        // changes is named. ReadUtf8 always advances i, so the loop ends.
        for (size_t i = 0; i < text.size();) {
            const size_t start = i;
            char32_t cp = 0;
            ReadUtf8(text, i, cp);
            const std::string bytes = Utf8ToName(std::string_view(text).substr(start, i - start), m_code);
            if (FilterNameBytes(bytes, m_code) != bytes)
                return Refuse(row.line, kCsvName, "the name holds " + describeCharacter(cp) + ", which a name may not hold");
        }
        // Reached when no single character is changed alone but the whole name is.
        return Refuse(row.line, kCsvName, "the name holds characters that a name may not hold");
    }

    // ---- order ----

    bool PlanOrder() {
        std::vector<int> order;
        order.reserve(size_t(m_count));
        // Matched programs in row order, the new order of the table's head.
        for (const Row& row : m_rows)
            if (row.program >= 0) order.push_back(row.program);
        // Rows out of place are counted before the unmatched programs are appended, using the
        // longest increasing run.
        m_plan.reordered = elementsOutOfOrder(order);
        m_plan.missing = m_count - int(order.size());
        for (int p = 0; p < m_count; ++p)
            if (!m_matched[size_t(p)]) order.push_back(p);
        bool same = true;
        for (int p = 0; p < m_count && same; ++p) same = order[size_t(p)] == p;
        // The order stays empty when it is the identity, so applying the plan skips the
        // permutation.
        if (!same) m_plan.order = std::move(order);
        return true;
    }

    // ---- favourite groups ----

    // The groups' lists follow the members: a key whose programs all leave a group leaves its
    // list, a key that none of its programs had in a group joins the list's end, in row order.
    bool PlanFavourites() {
        std::vector<int> recordOf(size_t(m_count), -1);
        // Keyed by programKey, so programs that share a key are judged together.
        std::unordered_map<uint32_t, std::pair<uint32_t, uint32_t>> masks;   // key -> groups before, after
        for (size_t r = 0; r < m_plan.records.size(); ++r) {
            const auto& [program, record] = m_plan.records[r];
            recordOf[size_t(program)] = int(r);
            // Only keys of records whose favourite mask changes need list changes.
            if (uiFavMask(record) != uiFavMask(m_table[program])) masks[programKey(record)] = {0, 0};
        }
        if (masks.empty()) return true;
        // before ORs the stored masks of every program with the key, and after does the same with
        // the edited records where there are any. A key stays in a group while any of its programs
        // is in it.
        for (int p = 0; p < m_count; ++p) {
            const auto it = masks.find(programKey(m_table[p]));
            if (it == masks.end()) continue;
            it->second.first |= uiFavMask(m_table[p]);
            const int r = recordOf[size_t(p)];
            it->second.second |= uiFavMask(r >= 0 ? m_plan.records[size_t(r)].second : m_table[p]);
        }
        // The programs whose key joins some group, in the new table order, with their rows' lines
        // for a refusal.
        std::vector<int> lineOf(size_t(m_count), 0);
        // The row line of each matched program, 0 for an unmatched one.
        for (const Row& row : m_rows)
            if (row.program >= 0) lineOf[size_t(row.program)] = row.line;
        std::vector<std::pair<uint32_t, int>> joiners;   // key, line
        const auto consider = [&](int p) {
            const auto it = masks.find(programKey(m_table[p]));
            // A key joins when after holds a group bit that before lacked. A key shared by several
            // programs may be added more than once; the listed set drops the repeats.
            if (it != masks.end() && (it->second.second & ~it->second.first) != 0)
                joiners.emplace_back(it->first, lineOf[size_t(p)]);
        };
        // Joiners follow the new table order when there is one, so they are appended in row order.
        if (m_plan.order.empty()) {
            for (int p = 0; p < m_count; ++p) consider(p);
        } else {
            for (int p : m_plan.order) consider(p);
        }

        for (int g = 0; g < kFavGroupCount; ++g) {
            const uint32_t bit = 1u << g;
            // A key leaves a group when some of its programs were in it and none are after the
            // edit.
            const auto leaves = [&](uint32_t key) {
                const auto it = masks.find(key);
                return it != masks.end() && (it->second.first & bit) && !(it->second.second & bit);
            };
            const FAV_LIST_STRUCT& list = m_doc.astFavList[g];
            const int entries = entryCount(list, m_bRadio);
            std::unordered_set<uint32_t> listed;
            CsvImportPlan::GroupChange change{g, {}, {}};
            int leavingEntries = 0;
            for (int e = 0; e < entries; ++e) {
                // Only the entries of this table's kind are read, in that kind's direction.
                const uint32_t key = m_bRadio ? list.auiEntry[kLastEntry - e] : list.auiEntry[e];
                // listed collects the keys already in the list, then the joiners added, so no key
                // enters twice.
                listed.insert(key);
                if (!leaves(key)) continue;
                ++leavingEntries;
                change.leaving.push_back(key);
            }
            // Sorted and without repeats, for the binary_search that applying the plan uses.
            std::sort(change.leaving.begin(), change.leaving.end());
            change.leaving.erase(std::unique(change.leaving.begin(), change.leaving.end()), change.leaving.end());

            // TV and radio entries share the list's kFavListCapacity slots, so the free room
            // counts both kinds, less the entries that leave.
            const int room = kFavListCapacity - (std::clamp<int>(list.sTVFav, 0, kFavListCapacity) +
                                                 std::clamp<int>(list.sRadioFav, 0, kFavListCapacity) - leavingEntries);
            for (const auto& [key, line] : joiners) {
                const auto& [before, after] = masks.at(key);
                // Skips a key that was in the group before, is not in it after, or is already
                // listed.
                if ((before & bit) || !(after & bit) || !listed.insert(key).second) continue;
                // The refusal points at the row of the first joiner that does not fit.
                if (int(change.joining.size()) >= room)
                    return Refuse(line, kCsvFirstFavourite + g,
                                  "the FAV group would hold more than " + std::to_string(kFavListCapacity) +
                                      " channels, TV and radio together");
                change.joining.push_back(key);
            }
            // Only groups with something leaving or joining are kept in the plan.
            if (!change.leaving.empty() || !change.joining.empty()) m_plan.groups.push_back(std::move(change));
        }
        return true;
    }

    const CTavrinoDoc& m_doc;
    const int m_bRadio;
    const PROGRAM_STRUCT* m_table;
    const int m_count;
    const int m_code;
    const std::vector<std::string> m_titles;
    // Built once in the constructor from the document's transponders; ReadRows looks rows up in
    // it.
    const TransponderGroups m_groups;
    CsvImportPlan& m_plan;
    CsvRefusal& m_refusal;

    std::vector<Row> m_rows;
    // The key of each program by table index.
    std::vector<uint64_t> m_keyOf;
    // One flag per program, set when a row takes it.
    std::vector<char> m_matched;
    // The cells of the last row's transponder, and what they gave.
    std::array<std::string, 5> m_lastCells;
    // -1 while no row has filled the cache.
    int m_lastTransponderGroup = -1;
    std::string m_lastWhere;
};

}  // namespace

std::string CsvRefusal::Text() const {
    if (line <= 0) return reason;
    std::string text = "line " + std::to_string(line);
    if (column > 0) {
        text += ", column " + std::to_string(column);
        if (!columnTitle.empty()) text += " (" + columnTitle + ")";
    }
    return text + ": " + reason;
}

bool PlanChannelCsvImport(const CTavrinoDoc& doc, TableKind kind, std::string_view text, CsvImportPlan& plan,
                          CsvRefusal& refusal) {
    // The refusal is reset so a success leaves no earlier reason behind.
    refusal = CsvRefusal{};
    Planner planner(doc, kind, plan, refusal);
    if (planner.Run(text)) return true;
    // A refused plan keeps only its kind, so applying it changes nothing.
    plan = CsvImportPlan{};
    plan.kind = kind;
    return false;
}

void ApplyChannelCsvImport(EditTransaction& tx, const CsvImportPlan& plan) {
    const int bRadio = IsRadio(plan.kind);
    // Records are indexed by old program position, so they are written before the permutation
    // moves the programs.
    for (const auto& [program, record] : plan.records) tx.Program(bRadio, program) = record;
    for (const CsvImportPlan::GroupChange& change : plan.groups) {
        if (!change.leaving.empty()) {
            // Leaving keys are removed by compacting this kind's entries in place, keeping the
            // order of the rest.
            FAV_LIST_STRUCT& list = tx.FavList(change.group);
            const int entries = entryCount(list, bRadio);
            int kept = 0;
            for (int e = 0; e < entries; ++e) {
                const uint32_t key = entryAt(list, e, bRadio);
                // binary_search relies on the sorted, unique leaving list built during planning.
                if (!std::binary_search(change.leaving.begin(), change.leaving.end(), key))
                    entryAt(list, kept++, bRadio) = key;
            }
            // The freed slots at the end of this kind's run are set to kEmptyFavEntry.
            for (int e = kept; e < entries; ++e) entryAt(list, e, bRadio) = kEmptyFavEntry;
            (bRadio ? list.sRadioFav : list.sTVFav) = int16_t(kept);
            list.bFavChanged = 1;
        }
        // Joiners are added after the removals, so they get the room that planning counted.
        for (uint32_t key : change.joining) tx.AddToFav(change.group, key, bRadio);
    }
    if (!plan.order.empty()) {
        std::vector<int> positions, from;
        for (size_t p = 0; p < plan.order.size(); ++p) {
            // Only moved positions are passed, each with the old index that lands there: order 2 0
            // 1 gives positions 0 1 2 from 2 0 1.
            if (plan.order[p] == int(p)) continue;
            positions.push_back(int(p));
            from.push_back(plan.order[p]);
        }
        tx.Permute(ProgramTableId(bRadio), std::move(positions), std::move(from));
    }
}

void ApplyChannelCsvImport(CTavrinoDoc& doc, const CsvImportPlan& plan) {
    // A plan that changes nothing opens no transaction.
    if (plan.ChangesNothing()) return;
    EditTransaction tx(doc, kStepImportCsv);
    ApplyChannelCsvImport(tx, plan);
    tx.Commit();
}

bool ReadChannelCsvFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before reading when the file system reports it. When file_size fails, ec
    // is set and the test after the read catches an oversized file instead.
    if (!ec && size > kMaxChannelCsvBytes) {
        // The limit is shown in megabytes: kMaxChannelCsvBytes shifted right by 20.
        error = "the file is larger than " + std::to_string(kMaxChannelCsvBytes >> 20) + " MB: no channel list is that long";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, false, error)) return false;
    if (bytes.size() > kMaxChannelCsvBytes) {
        error = "the file is larger than " + std::to_string(kMaxChannelCsvBytes >> 20) + " MB: no channel list is that long";
        return false;
    }
    // The bytes are copied as they are; their UTF-8 is checked later, field by field, while rows
    // are read.
    text.assign(bytes.begin(), bytes.end());
    return true;
}
