#include "core/exchange/channel_csv_import.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "core/base/file_io.h"
#include "core/base/utf8.h"
#include "core/document/edit_transaction.h"
#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_fields.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/csv_reader.h"
#include "core/exchange/csv_row_writer.h"
#include "core/exchange/csv_transponder_groups.h"
#include "core/listing/channel_listing.h"
#include "core/names/name_bytes.h"
#include "core/records/fav_list_entries.h"

namespace {

constexpr size_t kMaxNameBytes = sizeof(PROGRAM_STRUCT::acName) - 1;   // and the NUL
constexpr int kMaxPid = kNoPid;

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "Д" (U+0414); a control character by its number alone.
std::string describeCharacter(char32_t cp) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(cp));
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return code;
    std::string text = "\"";
    AppendUtf8(text, cp);
    return text + "\" (" + code + ")";
}

// The audio entries of a record as its cell shows them: the first ucAudioNumber (at most 32),
// the default the one ucCurAudio names, or the first when it names none.
bool sameAudio(const PROGRAM_STRUCT& program, const CsvAudioEntry* entries, int count, int defaultEntry) {
    const int stored = std::min<int>(program.ucAudioNumber, kMaxAudioEntries);
    if (stored != count || (program.ucCurAudio < stored ? program.ucCurAudio : 0) != defaultEntry) return false;
    for (int i = 0; i < count; ++i) {
        const uint32_t e = program.auiAudio[i];
        if (entries[i] != CsvAudioEntry{audioPid(e), audioLanguage(e), audioMode(e)}) return false;
    }
    return true;
}

// New audio entries for a record, as the channel dialog writes them: each entry's PID,
// language and mode go into the word in its place, whose other bits stay (also a word past the
// old count); the words past the new count stay as they are.
void storeAudio(PROGRAM_STRUCT& program, const CsvAudioEntry* entries, int count, int defaultEntry) {
    for (int i = 0; i < count; ++i) {
        uint32_t& word = program.auiAudio[i];
        SetAudioPid(word, int(entries[i].pid));
        SetAudioMode(word, int(entries[i].mode));
        SetAudioLanguage(word, int(entries[i].language));
    }
    program.ucAudioNumber = uint8_t(count);
    program.ucCurAudio = uint8_t(count > 0 ? defaultEntry : 0);
}

// The number of elements of `values` outside their longest increasing run (not necessarily
// contiguous): the fewest that must change places to give the others' order.
int elementsOutOfOrder(const std::vector<int>& values) {
    std::vector<int> tails;
    for (int v : values) {
        const auto it = std::lower_bound(tails.begin(), tails.end(), v);
        if (it == tails.end()) tails.push_back(v);
        else *it = v;
    }
    return int(values.size() - tails.size());
}

uint64_t rowKey(int group, uint32_t serviceId) { return uint64_t(uint32_t(group)) << 16 | serviceId; }

std::array<bool, kFavGroupCount> unnamedGroups(const CTavrinoDoc& doc) {
    std::array<bool, kFavGroupCount> unnamed{};
    for (int g = 0; g < kFavGroupCount; ++g) unnamed[size_t(g)] = doc.stBoxInfo.aucFavReName[g][0] == 0;
    return unnamed;
}

// The separator that the header row uses: the character after its first title, "Position"
// (quoted or not). A comma when the first title is something else (the header check refuses
// it); 0 for a separator that is neither a comma nor a semicolon, which `bad` then holds.
char headerSeparator(std::string_view text, char& bad) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const bool quoted = text.starts_with('"');
    if (quoted) text.remove_prefix(1);
    const std::string_view first = kCsvColumnTitles[kCsvPosition];
    if (!text.starts_with(first)) return ',';
    text.remove_prefix(first.size());
    if (quoted) {
        if (!text.starts_with('"')) return ',';
        text.remove_prefix(1);
    }
    if (text.empty()) return ',';
    const char c = text.front();
    if (c == ',' || c == ';' || c == '\r' || c == '\n') return c == ';' ? ';' : ',';
    // A letter or digit continues the title ("Positions"), which the header check refuses.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '"' ||
        static_cast<unsigned char>(c) >= 0x80)
        return ',';
    bad = c;
    return 0;
}

// What one row says, read and checked as far as it can be without its program.
struct Row {
    int line = 0;
    uint32_t position = 0;   // the Position cell; 0 when empty
    int group = 0;           // of CsvTransponderGroups
    uint32_t serviceId = 0;
    uint8_t nameLength = 0;
    char name[kMaxNameBytes + 1] = {};   // name bytes: at most one more than a name holds
    int pids[4] = {};                    // video, PCR, PMT, teletext
    uint32_t audioFirst = 0;             // entries in Planner::m_audio
    int audioCount = 0;
    int audioDefault = 0;
    bool audioAsStored = false;          // the cell is the export's of the program matched
    bool compared = false;               // CompareRow has taken it
    bool scrambled = false;
    bool locked = false;
    uint32_t favourites = 0;
    int program = -1;        // the program matched
    bool unchanged = false;  // the row is the export's row of its program, to the byte
};

constexpr CsvColumn kPidColumns[4] = {kCsvVideoPid, kCsvPcrPid, kCsvPmtPid, kCsvTeletextPid};
int16_t PROGRAM_STRUCT::*const kPidFields[4] = {&PROGRAM_STRUCT::sVideoPid, &PROGRAM_STRUCT::sPcrPid,
                                                &PROGRAM_STRUCT::sPmtPid, &PROGRAM_STRUCT::sTxtPid};

class Planner {
public:
    Planner(const CTavrinoDoc& doc, TableKind kind, CsvImportPlan& plan, CsvRefusal& refusal)
        : m_doc(doc),
          m_kind(kind),
          m_table(ProgramTable(doc, m_kind)),
          m_count(ProgramCount(doc, m_kind)),
          m_code(doc.CurrentCharTableCode()),
          m_titles(ChannelCsvTitles(doc)),
          m_unnamed(unnamedGroups(doc)),
          m_groups(doc, m_code),
          m_plan(plan),
          m_refusal(refusal) {
        m_plan = CsvImportPlan{};
        m_plan.kind = kind;
        m_keyOf.resize(size_t(m_count));
        for (int p = 0; p < m_count; ++p) m_keyOf[size_t(p)] = rowKey(m_groups.GroupOf(m_table[p]), m_table[p].usServiceId);
        m_matched.assign(size_t(m_count), 0);
    }

    bool Run(std::string_view text) {
        return ReadRows(text) && MatchRows() && CompareRows() && PlanOrder() && PlanFavourites();
    }

private:
    bool Refuse(int line, int column, std::string reason) {
        m_refusal.line = line;
        m_refusal.column = column + 1;
        if (column >= kCsvFirstFavourite && column < kCsvColumnCount) {
            const int group = column - kCsvFirstFavourite;
            m_refusal.columnTitle = CsvBuiltInGroupTitle(group);
            if (!m_unnamed[size_t(group)]) m_refusal.columnTitle += " " + inQuotes(m_titles[size_t(column)]);
        }
        else if (column >= 0 && column < kCsvFirstFavourite)
            m_refusal.columnTitle = m_titles[size_t(column)];
        m_refusal.reason = std::move(reason);
        return false;
    }

    bool RefuseReader(const CsvReader& reader) {
        const CsvError& error = reader.Error();
        return Refuse(error.line, error.column - 1, error.reason);
    }

    // ---- reading ----

    bool ReadRows(std::string_view text) {
        char bad = 0;
        m_separator = headerSeparator(text, bad);
        if (m_separator == 0) {
            if (bad == '\t') return Refuse(1, -1, TavrinoTr("Messages", kMsgCsvTabSeparated));
            const std::string shown = static_cast<unsigned char>(bad) < 0x20 ? describeCharacter(char32_t(bad))
                                                                            : std::string(1, bad);
            return Refuse(1, -1, FillIn(TavrinoTr("Messages", kMsgCsvOtherSeparator), {shown}));
        }
        CsvReader reader(text, m_separator);
        std::vector<std::string_view> fields;
        if (!reader.Next(fields)) {
            if (reader.Failed()) return RefuseReader(reader);
            return Refuse(0, -1, "the file is empty: not even the header row is there");
        }
        if (!CheckHeader(reader.Line(), fields)) return false;
        m_rows.reserve(text.size() / 128 + 16);
        m_plan.records.reserve(m_rows.capacity());   // memory only: its pages are touched as records come
        const CsvRowWriter writer(m_doc, m_plan.kind, m_code);
        // Rows as the export wrote them can only be there with its separator and columns.
        const bool asExported = m_separator == ',' && m_columns == kCsvColumnCount;
        for (;;) {
            if (asExported && TakeUnchangedRow(reader, writer)) continue;
            if (!reader.Next(fields)) break;
            if (std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); })) continue;
            if (!ReadRow(reader.Line(), fields)) return false;
        }
        return !reader.Failed() || RefuseReader(reader);
    }

    // Most rows of an edited file are as the export wrote them: a row that is, to the byte, the
    // export's row of the program at its Position (not yet taken) is that program unchanged,
    // without reading its cells.
    bool TakeUnchangedRow(CsvReader& reader, const CsvRowWriter& writer) {
        const std::string_view rest = reader.Rest();
        int position = 0;
        size_t digits = 0;
        for (; digits < rest.size() && digits < 6 && rest[digits] >= '0' && rest[digits] <= '9'; ++digits)
            position = position * 10 + (rest[digits] - '0');
        const int p = position - 1;
        if (digits == 0 || digits >= rest.size() || rest[digits] != ',' || p < 0 || p >= m_count || m_matched[size_t(p)])
            return false;
        // The head first: a row that changed mostly changed its name.
        char head[CsvRowWriter::kMaxHeadSize];
        const size_t headSize = size_t(writer.WriteRowHead(head, p) - head);
        if (rest.size() < headSize || std::memcmp(rest.data(), head, headSize) != 0) return false;
        m_expected.resize(std::max(m_expected.size(), writer.MaxRowSize(p)));
        std::memcpy(m_expected.data(), head, headSize);
        char* const end = writer.WriteRowTail(m_expected.data() + headSize, p);
        if (!reader.SkipRecord({m_expected.data(), size_t(end - m_expected.data())})) return false;
        m_matched[size_t(p)] = 1;
        Row& row = m_rows.emplace_back();
        row.line = reader.Line();
        row.program = p;
        row.unchanged = true;
        return true;
    }

    static std::string FieldCount(size_t count) {
        return std::to_string(count) + (count == 1 ? " field" : " fields");
    }

    // A row has the header's columns.
    bool CheckFieldCount(int line, const std::vector<std::string_view>& fields) {
        if (fields.size() == size_t(m_columns)) return true;
        return Refuse(line, int(std::min(fields.size(), size_t(m_columns))),
                      FieldCount(fields.size()) + " where the " + std::to_string(m_columns) + " columns of the " +
                          (m_columns == kCsvColumnCount ? "export" : "header") + " belong");
    }

    // The header: the export's titles, of which only favourite columns may be missing at the end.
    bool CheckHeader(int line, const std::vector<std::string_view>& fields) {
        if (fields.size() > size_t(kCsvColumnCount))
            return Refuse(line, kCsvColumnCount,
                          FieldCount(fields.size()) + " where the " + std::to_string(kCsvColumnCount) +
                              " columns of the export belong");
        if (fields.size() < size_t(kCsvFirstFavourite))
            return Refuse(line, int(fields.size()),
                          FieldCount(fields.size()) + " where the " + std::to_string(kCsvColumnCount) +
                              " columns of the export belong (only FAV group columns may be missing at the end)");
        m_columns = int(fields.size());
        for (int c = 0; c < m_columns; ++c) {
            if (fields[size_t(c)] == m_titles[size_t(c)]) continue;
            // An older export titled an unnamed group's column with its empty name.
            if (c >= kCsvFirstFavourite && m_unnamed[size_t(c - kCsvFirstFavourite)] && fields[size_t(c)].empty())
                continue;
            if (c < kCsvFirstFavourite)
                return Refuse(line, c, "the title is " + inQuotes(fields[size_t(c)]) + " where " +
                                           inQuotes(m_titles[size_t(c)]) + " belongs");
            const int group = c - kCsvFirstFavourite;
            if (m_unnamed[size_t(group)])
                return Refuse(line, c, "the title is " + inQuotes(fields[size_t(c)]) + " where " +
                                           inQuotes(m_titles[size_t(c)]) + " (the unnamed FAV group " +
                                           std::to_string(group + 1) + ") belongs");
            return Refuse(line, c, "the title is " + inQuotes(fields[size_t(c)]) + " where the name of FAV group " +
                                       std::to_string(group + 1) + ", " + inQuotes(m_titles[size_t(c)]) + ", belongs");
        }
        return true;
    }

    bool ReadRow(int line, const std::vector<std::string_view>& f) {
        if (!CheckFieldCount(line, f)) return false;
        Row& row = m_rows.emplace_back();
        row.line = line;
        if (!TrimCsvBlanks(f[kCsvPosition]).empty() && !ParseCsvNumber(f[kCsvPosition], 1u << 20, row.position))
            return Refuse(line, kCsvPosition, inQuotes(f[kCsvPosition]) + " is not a number");
        if (!ReadName(line, f[kCsvName], row)) return false;
        if (!FindTransponder(line, f, row)) return false;
        if (!ParseCsvNumber(f[kCsvServiceId], 0xFFFF, row.serviceId))
            return Refuse(line, kCsvServiceId, inQuotes(f[kCsvServiceId]) + " is not a service id from 0 to 65535");
        // The program at the row's Position, when it has the row's key, is the row's (rows
        // claim in file order).
        const int p = int(row.position) - 1;
        if (p >= 0 && p < m_count && !m_matched[size_t(p)] && m_keyOf[size_t(p)] == rowKey(row.group, row.serviceId)) {
            m_matched[size_t(p)] = 1;
            row.program = p;
        }
        for (int k = 0; k < 4; ++k)
            if (!ParseCsvPid(f[size_t(kPidColumns[k])], row.pids[k]))
                return Refuse(line, kPidColumns[k], inQuotes(f[size_t(kPidColumns[k])]) + " is not a PID");
        // An audio cell as the export wrote it for the program is its entries unchanged.
        if (row.program >= 0) {
            char expected[CsvRowWriter::kMaxAudioCellSize];
            const std::string_view written(expected, size_t(CsvRowWriter::WriteAudioEntries(expected, m_table[row.program]) - expected));
            row.audioAsStored = f[kCsvAudio] == written;
        }
        if (!row.audioAsStored) {
            std::string reason;
            row.audioFirst = uint32_t(m_audio.size());
            if (!ParseCsvAudioCell(f[kCsvAudio], m_audio, row.audioDefault, reason)) return Refuse(line, kCsvAudio, reason);
            row.audioCount = int(m_audio.size() - row.audioFirst);
        }
        if (!ParseCsvYesNo(f[kCsvScrambled], false, row.scrambled))
            return Refuse(line, kCsvScrambled, inQuotes(f[kCsvScrambled]) + " is not yes or no");
        if (!ParseCsvYesNo(f[kCsvLocked], false, row.locked))
            return Refuse(line, kCsvLocked, inQuotes(f[kCsvLocked]) + " is not yes or no");
        for (int g = 0; g < m_columns - kCsvFirstFavourite; ++g) {
            const std::string_view cell = f[size_t(kCsvFirstFavourite + g)];
            if (cell.empty()) continue;
            bool member = false;
            if (!ParseCsvYesNo(cell, true, member))
                return Refuse(line, kCsvFirstFavourite + g, inQuotes(cell) + " is not yes, no or empty");
            if (member) row.favourites |= 1u << g;
        }
        // A row whose program is known is compared at once, while the program's record is at hand.
        return row.program < 0 || CompareRow(row);
    }

    // A name that cannot be stored is refused here when no stored name can be the same: it
    // holds a character the set cannot hold, or more bytes than the record has room for.
    bool ReadName(int line, std::string_view text, Row& row) {
        // Printable ASCII is the same in every set.
        if (text.size() <= sizeof row.name &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && static_cast<unsigned char>(c) < 0x80; })) {
            std::memcpy(row.name, text.data(), text.size());
            row.nameLength = uint8_t(text.size());
            return true;
        }
        char32_t unmappable = 0;
        if (!Utf8ToNameExactly(text, m_code, m_name, unmappable)) {
            if (unmappable == 0) return Refuse(line, kCsvName, "the name holds a NUL character");
            return Refuse(line, kCsvName, "the name holds " + describeCharacter(unmappable) + ", which " +
                                              CharsetOfCharTable(m_code) + " (the names' character set) cannot hold");
        }
        if (m_name.size() > sizeof row.name) return RefuseLongName(line, m_name.size());
        std::memcpy(row.name, m_name.data(), m_name.size());
        row.nameLength = uint8_t(m_name.size());
        return true;
    }

    bool RefuseLongName(int line, size_t bytes) {
        return Refuse(line, kCsvName, "the name takes " + std::to_string(bytes) + " bytes in " + CharsetOfCharTable(m_code) +
                                          " (the names' character set), and a name holds at most " +
                                          std::to_string(kMaxNameBytes));
    }

    // The transponder group of the row's five satellite and transponder cells; a satellite or
    // transponder that does not exist refuses the file.
    bool FindTransponder(int line, const std::vector<std::string_view>& f, Row& row) {
        const std::string_view position = f[kCsvSatellite], name = f[kCsvSatelliteName], frequency = f[kCsvFrequency],
                               polarisation = f[kCsvPolarisation], symbolRate = f[kCsvSymbolRate];
        if (position.empty() && name.empty() && frequency.empty() && polarisation.empty() && symbolRate.empty()) {
            row.group = m_groups.OrphanGroup();
            return true;
        }
        // Rows of one satellite mostly follow each other.
        if (m_lastSatellite < 0 || position != m_lastPosition || name != m_lastName) {
            const std::string_view written = TrimCsvBlanks(position);
            std::string lower(written);
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            std::string canonical;
            if (lower == "dvb-t" || lower == "dvb-c") {
                canonical = FormatOrbitalPosition(
                    {lower == "dvb-t" ? OrbitalPosition::Kind::Terrestrial : OrbitalPosition::Kind::Cable});
            } else if (!written.empty()) {
                const std::optional<OrbitalPosition> parsed = ParseOrbitalPosition(written);
                if (!parsed)
                    return Refuse(line, kCsvSatellite,
                                  inQuotes(position) + " is no orbital position (such as 19.2E), nor DVB-T or DVB-C");
                canonical = FormatOrbitalPosition(*parsed);
            }
            const int satellite = m_groups.FindSatellite(canonical, name);
            if (satellite < 0) {
                const std::string named = canonical.empty() ? inQuotes(name) + " without a position"
                                                            : canonical + (name.empty() ? "" : " " + inQuotes(name));
                return Refuse(line, kCsvSatellite, "the satellite " + named + " does not exist");
            }
            m_lastSatellite = satellite;
            m_lastPosition.assign(position);
            m_lastName.assign(name);
        }
        uint32_t mhz = 0, rate = 0;
        if (!ParseCsvNumber(frequency, 0xFFFF, mhz))
            return Refuse(line, kCsvFrequency, inQuotes(frequency) + " is not a frequency in MHz");
        const std::string_view letter = TrimCsvBlanks(polarisation);
        static constexpr std::string_view kLetters = "HVLRhvlr";
        const size_t polar = letter.size() == 1 ? kLetters.find(letter[0]) : std::string_view::npos;
        if (polar == std::string_view::npos)
            return Refuse(line, kCsvPolarisation, inQuotes(polarisation) + " is not H, V, L or R");
        if (!ParseCsvNumber(symbolRate, 0xFFFF, rate))
            return Refuse(line, kCsvSymbolRate, inQuotes(symbolRate) + " is not a symbol rate in kS/s");
        const std::array<uint32_t, 4> transponder = {uint32_t(m_lastSatellite), mhz, uint32_t(polar % 4), rate};
        if (transponder != m_lastTransponder || m_lastGroup < 0) {
            m_lastTransponder = transponder;
            m_lastGroup = m_groups.FindTransponder(m_lastSatellite, mhz, uint32_t(polar % 4), rate);
        }
        row.group = m_lastGroup;
        if (row.group < 0)
            return Refuse(line, kCsvFrequency,
                          "the transponder " + std::to_string(mhz) + " " + CsvPolarisationLetter(uint32_t(polar % 4)) +
                              " " + std::to_string(rate) + " does not exist on " + m_groups.DescribeSatellite(m_lastSatellite));
        return true;
    }

    // ---- matching ----

    bool MatchRows() {
        if (std::all_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.program >= 0; })) return true;
        // Any other row the first program with its key that no row took; `next` skips the
        // programs taken, so that many rows of one key cost no more than one pass.
        std::vector<std::pair<uint64_t, int>> byKey(static_cast<size_t>(m_count));
        for (int p = 0; p < m_count; ++p) byKey[size_t(p)] = {m_keyOf[size_t(p)], p};
        std::sort(byKey.begin(), byKey.end());
        std::vector<int> next(size_t(m_count), 0);
        for (Row& row : m_rows) {
            if (row.program >= 0) continue;
            const uint64_t key = rowKey(row.group, row.serviceId);
            const auto first = std::lower_bound(byKey.begin(), byKey.end(), std::make_pair(key, -1));
            if (first == byKey.end() || first->first != key) {
                m_plan.skipped.push_back(
                    {row.line, "service id " + std::to_string(row.serviceId) + " on " + m_groups.DescribeGroup(row.group)});
                continue;
            }
            int& cursor = next[size_t(first - byKey.begin())];
            auto candidate = first + cursor;
            while (candidate != byKey.end() && candidate->first == key && m_matched[size_t(candidate->second)])
                ++candidate;
            cursor = int(candidate - first);
            if (candidate == byKey.end() || candidate->first != key) return RefuseRepeatedRow(row);
            m_matched[size_t(candidate->second)] = 1;
            row.program = candidate->second;
        }
        return true;
    }

    bool RefuseRepeatedRow(const Row& row) {
        const auto same = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& other) {
            return &other != &row && other.program >= 0 && m_keyOf[size_t(other.program)] == rowKey(row.group, row.serviceId);
        });
        return Refuse(row.line, kCsvServiceId,
                      "a second row for the channel with service id " + std::to_string(row.serviceId) + " on " +
                          m_groups.DescribeGroup(row.group) +
                          (same != m_rows.end() ? ", already named on line " + std::to_string(same->line) : ""));
    }

    // ---- what each row changes ----

    // The rows matched after reading (the others were compared as they were read); the renames
    // then in the order of the rows.
    bool CompareRows() {
        bool late = false;
        for (Row& row : m_rows) {
            if (row.program < 0) continue;
            ++m_plan.rows;
            if (row.unchanged || row.compared) continue;
            if (!CompareRow(row)) return false;
            late = true;
        }
        if (late)
            std::sort(m_plan.renames.begin(), m_plan.renames.end(),
                      [](const CsvRename& a, const CsvRename& b) { return a.line < b.line; });
        return true;
    }

    // What the row changes in its program: its new record in the plan, the rename listed.
    bool CompareRow(Row& row) {
        row.compared = true;
        const PROGRAM_STRUCT& stored = m_table[row.program];
        bool renamed = false, changed = false;
        // The new record, made in the plan at the first change.
        const auto edit = [&]() -> PROGRAM_STRUCT& {
            if (!renamed && !changed) m_plan.records.emplace_back(row.program, stored);
            return m_plan.records.back().second;
        };

        const std::string_view name(row.name, row.nameLength);
        const bool sameName = std::memcmp(stored.acName, name.data(), name.size()) == 0 &&
                              (name.size() == sizeof stored.acName || stored.acName[name.size()] == 0);
        if (!sameName) {
            if (!CheckName(row.line, name)) return false;
            const CsvNameSuspicion suspicion =
                SuspectSpreadsheetRename(std::string_view(stored.acName, strnlen(stored.acName, sizeof stored.acName)), name);
            m_plan.renames.push_back({row.line, int(m_plan.records.size()), suspicion});
            m_plan.suspicious += suspicion != CsvNameSuspicion::None;
            PROGRAM_STRUCT& p = edit();
            std::memset(p.acName, 0, sizeof p.acName);
            std::memcpy(p.acName, name.data(), name.size());
            p.ucNameLen = uint8_t(name.size());
            renamed = true;
        }
        for (int k = 0; k < 4; ++k) {
            const int value = row.pids[k];
            if (value == stored.*kPidFields[k]) continue;
            if (value < 0 || value > kMaxPid)
                return Refuse(row.line, kPidColumns[k], "the PID " + std::to_string(value) + " is outside 0-8191");
            PROGRAM_STRUCT& p = edit();
            p.*kPidFields[k] = int16_t(value);
            if (k == 0) set_bNoVideo(p, value == kNoPid ? 1 : 0);
            changed = true;
        }
        const CsvAudioEntry* audio = m_audio.data() + row.audioFirst;
        if (!row.audioAsStored && !sameAudio(stored, audio, row.audioCount, row.audioDefault)) {
            storeAudio(edit(), audio, row.audioCount, row.audioDefault);
            changed = true;
        }
        if (row.scrambled != (uiCAS(stored) != 0)) {
            set_uiCAS(edit(), row.scrambled ? 0x8000 : 0);
            changed = true;
        }
        if (row.locked != (bLock(stored) != 0)) {
            set_bLock(edit(), row.locked ? 1 : 0);
            changed = true;
        }
        if (row.favourites != uiFavMask(stored)) {
            set_uiFavMask(edit(), row.favourites);
            changed = true;
        }
        m_plan.renamed += renamed;
        m_plan.changed += changed;
        return true;
    }

    bool CheckName(int line, std::string_view name) {
        if (name.size() > kMaxNameBytes) return RefuseLongName(line, name.size());
        char filtered[kMaxNameBytes];
        std::memcpy(filtered, name.data(), name.size());
        if (FilterNameBytesInPlace(filtered, name.size(), m_code) == name.size() &&
            std::memcmp(filtered, name.data(), name.size()) == 0)
            return true;
        // The character that the name rule refuses, to name it.
        const std::string text = NameToEditText(name.data(), name.size(), m_code);
        for (size_t i = 0; i < text.size();) {
            const size_t start = i;
            char32_t cp = 0;
            ReadUtf8(text, i, cp);
            const std::string bytes = Utf8ToName(std::string_view(text).substr(start, i - start), m_code);
            if (FilterNameBytes(bytes, m_code) != bytes)
                return Refuse(line, kCsvName, "the name holds " + describeCharacter(cp) + ", which a name may not hold");
        }
        return Refuse(line, kCsvName, "the name holds characters that a name may not hold");
    }

    // ---- order ----

    bool PlanOrder() {
        std::vector<int> order;
        order.reserve(size_t(m_count));
        for (const Row& row : m_rows)
            if (row.program >= 0) order.push_back(row.program);
        m_plan.reordered = elementsOutOfOrder(order);
        m_plan.missing = m_count - int(order.size());
        for (int p = 0; p < m_count; ++p)
            if (!m_matched[size_t(p)]) order.push_back(p);
        bool same = true;
        for (int p = 0; p < m_count && same; ++p) same = order[size_t(p)] == p;
        if (!same) m_plan.order = std::move(order);
        return true;
    }

    // ---- favourite groups ----

    // The groups' lists follow the members: a key whose programs all leave a group leaves its
    // list, a key that none of its programs had in a group joins the list's end, in the order
    // of the rows (the programs' new order).
    bool PlanFavourites() {
        std::vector<int> recordOf(size_t(m_count), -1);
        std::unordered_map<uint32_t, std::pair<uint32_t, uint32_t>> masks;   // key -> groups before, after
        for (size_t r = 0; r < m_plan.records.size(); ++r) {
            const auto& [program, record] = m_plan.records[r];
            recordOf[size_t(program)] = int(r);
            if (uiFavMask(record) != uiFavMask(m_table[program])) masks[programKey(record)] = {0, 0};
        }
        if (masks.empty()) return true;
        for (int p = 0; p < m_count; ++p) {
            const auto it = masks.find(programKey(m_table[p]));
            if (it == masks.end()) continue;
            it->second.first |= uiFavMask(m_table[p]);
            const int r = recordOf[size_t(p)];
            it->second.second |= uiFavMask(r >= 0 ? m_plan.records[size_t(r)].second : m_table[p]);
        }
        // The programs whose rows gave them a group, in the new order, with their rows' lines.
        std::vector<int> lineOf(size_t(m_count), 0);
        for (const Row& row : m_rows)
            if (row.program >= 0) lineOf[size_t(row.program)] = row.line;
        std::vector<std::pair<uint32_t, int>> joiners;   // key, line
        const auto consider = [&](int p) {
            const int r = recordOf[size_t(p)];
            if (r >= 0 && (uiFavMask(m_plan.records[size_t(r)].second) & ~uiFavMask(m_table[p])) != 0)
                joiners.emplace_back(programKey(m_table[p]), lineOf[size_t(p)]);
        };
        if (m_plan.order.empty()) {
            for (int p = 0; p < m_count; ++p) consider(p);
        } else {
            for (int p : m_plan.order) consider(p);
        }

        for (int g = 0; g < kFavGroupCount; ++g) {
            const uint32_t bit = 1u << g;
            const FAV_LIST_STRUCT& list = m_doc.astFavList[g];
            const int entries = FavEntryCount(list, m_kind);
            std::unordered_set<uint32_t> listed;
            CsvImportPlan::GroupChange change{g, {}, {}};
            int leavingEntries = 0;
            for (int e = 0; e < entries; ++e) {
                const uint32_t key = FavEntryAt(list, e, m_kind);
                listed.insert(key);
                const auto it = masks.find(key);
                if (it == masks.end() || !(it->second.first & bit) || (it->second.second & bit)) continue;
                ++leavingEntries;
                change.leaving.push_back(key);
            }
            std::sort(change.leaving.begin(), change.leaving.end());
            change.leaving.erase(std::unique(change.leaving.begin(), change.leaving.end()), change.leaving.end());

            const int room = kFavListCapacity - (std::clamp<int>(list.sTVFav, 0, kFavListCapacity) +
                                                 std::clamp<int>(list.sRadioFav, 0, kFavListCapacity) - leavingEntries);
            for (const auto& [key, line] : joiners) {
                const auto& [before, after] = masks.at(key);
                if ((before & bit) || !(after & bit) || !listed.insert(key).second) continue;
                if (int(change.joining.size()) >= room)
                    return Refuse(line, kCsvFirstFavourite + g,
                                  "the FAV group would hold more than " + std::to_string(kFavListCapacity) +
                                      " channels, TV and radio together");
                change.joining.push_back(key);
            }
            if (!change.leaving.empty() || !change.joining.empty()) m_plan.groups.push_back(std::move(change));
        }
        return true;
    }

    const CTavrinoDoc& m_doc;
    const TableKind m_kind;
    const PROGRAM_STRUCT* m_table;
    const int m_count;
    const int m_code;
    const std::vector<std::string> m_titles;
    const std::array<bool, kFavGroupCount> m_unnamed;   // the groups titled by their built-in title
    const CsvTransponderGroups m_groups;
    CsvImportPlan& m_plan;
    CsvRefusal& m_refusal;

    char m_separator = ',';
    int m_columns = kCsvColumnCount;   // of the header, and so of every row
    std::vector<uint64_t> m_keyOf;   // of each program: transponder group and service id
    std::vector<char> m_matched;     // each program: taken by a row
    std::vector<Row> m_rows;
    std::vector<CsvAudioEntry> m_audio;
    std::vector<char> m_expected;    // the export's row of a program, to compare a row with
    std::string m_name;   // the name of the row being read, converted
    // The satellite cells of the last row with a transponder, and the satellite they named.
    std::string m_lastPosition, m_lastName;
    int m_lastSatellite = -1;
    // The last transponder looked up (satellite, frequency, polarisation, symbol rate), and its group.
    std::array<uint32_t, 4> m_lastTransponder{};
    int m_lastGroup = -1;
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
    refusal = CsvRefusal{};
    Planner planner(doc, kind, plan, refusal);
    if (planner.Run(text)) return true;
    plan = CsvImportPlan{};
    plan.kind = kind;
    return false;
}

void ApplyChannelCsvImport(EditTransaction& tx, const CsvImportPlan& plan) {
    const TableKind kind = plan.kind;
    // In table order, as the transaction keeps records.
    std::vector<int> recordOf(size_t(ProgramCount(tx.Doc(), kind)), -1);
    for (size_t r = 0; r < plan.records.size(); ++r) recordOf[size_t(plan.records[r].first)] = int(r);
    tx.ReserveTouches(ProgramTableId(kind), int(plan.records.size()));
    for (size_t p = 0; p < recordOf.size(); ++p)
        if (recordOf[p] >= 0) tx.Program(kind, int(p)) = plan.records[size_t(recordOf[p])].second;
    for (const CsvImportPlan::GroupChange& change : plan.groups) {
        if (!change.leaving.empty()) {
            FAV_LIST_STRUCT& list = tx.FavList(change.group);
            const int entries = FavEntryCount(list, kind);
            int kept = 0;
            for (int e = 0; e < entries; ++e) {
                const uint32_t key = FavEntryAt(list, e, kind);
                if (!std::binary_search(change.leaving.begin(), change.leaving.end(), key))
                    FavEntryAt(list, kept++, kind) = key;
            }
            for (int e = kept; e < entries; ++e) FavEntryAt(list, e, kind) = kEmptyFavEntry;
            (IsRadio(kind) ? list.sRadioFav : list.sTVFav) = int16_t(kept);
            list.bFavChanged = 1;
        }
        for (uint32_t key : change.joining) tx.AddToFav(change.group, key, kind);
    }
    if (!plan.order.empty()) {
        std::vector<int> positions, from;
        for (size_t p = 0; p < plan.order.size(); ++p) {
            if (plan.order[p] == int(p)) continue;
            positions.push_back(int(p));
            from.push_back(plan.order[p]);
        }
        tx.Permute(ProgramTableId(kind), std::move(positions), std::move(from));
    }
}

void ApplyChannelCsvImport(CTavrinoDoc& doc, const CsvImportPlan& plan) {
    if (plan.ChangesNothing()) return;
    EditTransaction tx(doc, kStepImportCsv);
    ApplyChannelCsvImport(tx, plan);
    tx.Commit();
}

bool ReadChannelCsvFile(const std::string& path, std::string& text, std::string& error) {
    const std::string tooLarge =
        "the file is larger than " + std::to_string(kMaxChannelCsvBytes >> 20) + " MB: no channel list is that long";
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > kMaxChannelCsvBytes && !ec) {
        error = tooLarge;
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, false, error)) return false;
    if (bytes.size() > kMaxChannelCsvBytes) {
        error = tooLarge;
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// ---- renames ----------------------------------------------------------------------------

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The digits from `i` on; their count.
size_t digitsAt(std::string_view text, size_t& i) {
    const size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
}

// A number as a spreadsheet writes it: an optional minus, no leading zero (but "0" itself), and
// a fraction after "." or "," that ends in a digit other than 0.
bool isSpreadsheetNumber(std::string_view text) {
    size_t i = text.starts_with('-') ? 1 : 0;
    const size_t start = i;
    const size_t digits = digitsAt(text, i);
    if (digits == 0 || (digits > 1 && text[start] == '0')) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' && text[i] != ',') return false;
    ++i;
    return digitsAt(text, i) > 0 && i == text.size() && text.back() != '0';
}

// "1.23456789012346E+017", "1,5E-05": a mantissa, E, a sign and digits.
bool isENotation(std::string_view text) {
    size_t i = text.starts_with('-') ? 1 : 0;
    if (digitsAt(text, i) == 0) return false;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        if (digitsAt(text, i) == 0) return false;
    }
    if (i + 1 >= text.size() || (text[i] != 'E' && text[i] != 'e') || (text[i + 1] != '+' && text[i + 1] != '-'))
        return false;
    i += 2;
    return digitsAt(text, i) > 0 && i == text.size();
}

// "50.00%", "50,00 %": a number with two decimals and a percent sign.
bool isPercentage(std::string_view text) {
    size_t i = text.starts_with('-') ? 1 : 0;
    if (digitsAt(text, i) == 0 || i >= text.size() || (text[i] != '.' && text[i] != ',')) return false;
    ++i;
    if (digitsAt(text, i) != 2) return false;
    if (i < text.size() && text[i] == ' ') ++i;
    return i + 1 == text.size() && text[i] == '%';
}

// "03/04/25", "04.03.2025", "2025-03-04": three numbers with one separator between them.
bool isDate(std::string_view text) {
    size_t i = 0;
    const size_t first = digitsAt(text, i);
    if (first == 0 || first > 4 || i >= text.size()) return false;
    const char separator = text[i];
    if (separator != '/' && separator != '.' && separator != '-') return false;
    ++i;
    const size_t second = digitsAt(text, i);
    if (second == 0 || second > 2 || i >= text.size() || text[i] != separator) return false;
    ++i;
    const size_t third = digitsAt(text, i);
    return third > 0 && third <= 4 && i == text.size();
}

std::string nameText(const PROGRAM_STRUCT& program, int code) {
    return NameToEditText(program.acName, sizeof program.acName, code);
}

}  // namespace

CsvNameSuspicion SuspectSpreadsheetRename(std::string_view oldName, std::string_view newName) {
    if (oldName == newName) return CsvNameSuspicion::None;
    if (oldName.starts_with('=')) return CsvNameSuspicion::FormulaResult;
    const struct {
        bool (*is)(std::string_view);
        CsvNameSuspicion suspicion;
    } kinds[] = {{isENotation, CsvNameSuspicion::ENotation},
                 {isPercentage, CsvNameSuspicion::Percentage},
                 {isDate, CsvNameSuspicion::Date},
                 {isSpreadsheetNumber, CsvNameSuspicion::Number}};
    for (const auto& kind : kinds)
        if (kind.is(newName)) return kind.is(oldName) ? CsvNameSuspicion::None : kind.suspicion;
    return CsvNameSuspicion::None;
}

namespace {

std::string renameText(const CTavrinoDoc& doc, const CsvImportPlan& plan, const CsvRename& rename, const char* message) {
    const auto& [program, record] = plan.records[size_t(rename.record)];
    const int code = doc.CurrentCharTableCode();
    return FillIn(TavrinoTr("Messages", message), {std::to_string(rename.line),
                                                   nameText(ProgramTable(doc, plan.kind)[program], code),
                                                   nameText(record, code)});
}

}  // namespace

std::string CsvRenameText(const CTavrinoDoc& doc, const CsvImportPlan& plan, const CsvRename& rename) {
    return renameText(doc, plan, rename, kMsgCsvRenamed);
}

std::string CsvSuspicionText(const CTavrinoDoc& doc, const CsvImportPlan& plan, const CsvRename& rename) {
    switch (rename.suspicion) {
        case CsvNameSuspicion::None: break;
        case CsvNameSuspicion::Number: return renameText(doc, plan, rename, kMsgCsvBecameNumber);
        case CsvNameSuspicion::Date: return renameText(doc, plan, rename, kMsgCsvBecameDate);
        case CsvNameSuspicion::Percentage: return renameText(doc, plan, rename, kMsgCsvBecamePercentage);
        case CsvNameSuspicion::ENotation: return renameText(doc, plan, rename, kMsgCsvBecameENotation);
        case CsvNameSuspicion::FormulaResult: return renameText(doc, plan, rename, kMsgCsvBecameFormulaResult);
    }
    return {};
}
