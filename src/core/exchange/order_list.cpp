/*
 * Writes and reads the order list, a tab-separated UTF-8 text of a database's program order. It
 * holds a header line with the version, a comment line, one "group" line per favourite group, and
 * one line per TV program and then per Radio program. BuildOrderList takes an OrderReference from
 * the database and writes it out. ReadOrderList runs a fresh ListReader, which checks each line on
 * its own and records the line of each group name, position and group place, so that a duplicate
 * is reported with the line that first gave it. The caller's OrderReference is filled only by
 * Finish, after the whole text has passed, so on failure it is left as it was.
 */
#include "core/exchange/order_list.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <unordered_map>
#include <optional>
#include <vector>

#include "core/base/utf8.h"
#include "core/document/tavrino_doc.h"
#include "core/names/name_bytes.h"

namespace {

// Shared by IsOrderList and ReadHeader, so a list of another version is still recognised and then
// refused with its version named.
constexpr std::string_view kHeaderStart = "Tavrino order list ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Indexed by TableIndex; also the first field of every program line.
constexpr std::string_view kKindWords[] = {"TV", "Radio"};
// A polarisation value from 0 to 3 gives its letter here, and the reader maps a letter back to its
// index.
constexpr char kPolarisations[] = {'H', 'V', 'L', 'R'};
constexpr size_t kProgramFields = 9;
constexpr size_t kNameBytes = sizeof(PROGRAM_STRUCT::acName) - 1;   // and the NUL

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

// ---- writing -----------------------------------------------------------------------------

// A name as the list shows it: the text an edit field shows, which gives back every byte
// when read again. A TAB or line end, which no cleaned name holds, would break the line and
// becomes a space.
std::string nameText(std::string_view bytes, int charTableCode) {
    std::string text = NameToEditText(bytes.data(), bytes.size(), charTableCode);
    // A TAB or line end in a name becomes a space.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string positionText(const ReferenceProgram& program) {
    return program.position ? FormatOrbitalPosition(*program.position) : "-";
}

void writePrograms(const OrderReference& reference, TableKind kind, int charTableCode, std::string& out) {
    const std::vector<ReferenceProgram>& programs = reference.Programs(kind);
    // Each program's groups with its place in them, in group order.
    std::vector<std::string> groups(programs.size());
    for (int g = 0; g < kFavGroupCount; ++g) {
        const std::vector<int>& members = reference.GroupMembers(kind, g);
        for (size_t place = 0; place < members.size(); ++place) {
            std::string& field = groups[size_t(members[place])];
            if (!field.empty()) field += ' ';
            field += std::to_string(g + 1) + ':' + std::to_string(place + 1);
        }
    }
    const std::string_view word = kKindWords[TableIndex(kind)];
    for (size_t i = 0; i < programs.size(); ++i) {
        const ReferenceProgram& p = programs[i];
        out.append(word).append("\t");
        out.append(std::to_string(i + 1)).append("\t");
        out.append(nameText(p.Name(), charTableCode)).append("\t");
        out.append(positionText(p)).append("\t");
        // Without a frequency, both the frequency and the polarisation are "-", which
        // ReadPolarisation maps back to no frequency.
        out.append(p.frequency ? std::to_string(*p.frequency) : "-").append("\t");
        out.append(p.frequency ? std::string(1, kPolarisations[p.polarisation & 3]) : "-").append("\t");
        out.append(std::to_string(p.serviceId)).append("\t");
        out.append(groups[i]).append("\t");
        // Lines end in LF alone; the reader also accepts CR LF.
        out.append(p.locked ? "Lock" : "Unlock").append("\n");
    }
}

// ---- reading -----------------------------------------------------------------------------

// A whole number from `min` to `max` in plain decimal digits.
std::optional<int> parseNumber(std::string_view text, int min, int max) {
    // Digits only, so signs, spaces and '+' are refused. At most 9 digits keeps the value below
    // 1,000,000,000, so it fits an int.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    // The result is not checked, because the text is already known to be digits that fit.
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < min || value > max) return std::nullopt;
    return value;
}

// Always gives at least one field: "" gives one empty field, and "a\t" gives "a" and "".
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // ASCII bytes are stepped over here, and only the other bytes are checked as UTF-8
        // sequences.
        if (static_cast<unsigned char>(text[i]) < 0x80) {   // most of a list is ASCII
            ++i;
            continue;
        }
        char32_t cp = 0;
        if (!ReadUtf8(text, i, cp)) return false;
    }
    return true;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One program line as read, before the programs are put in the order of their positions.
struct ProgramLine {
    int position;
    int line;
    ReferenceProgram program;
    // Its groups: (group, place), place INT_MAX for none.
    std::vector<std::pair<int, int>> groups;
};

class ListReader {
public:
    explicit ListReader(int charTableCode) : m_code(charTableCode) {}

    bool Read(std::string_view text, OrderReference& reference, std::string& error) {
        // The size is checked before anything else, and shown in MB (kMaxOrderListBytes >> 20).
        if (text.size() > kMaxOrderListBytes) {
            error = "the file is larger than an order list can be (" + std::to_string(kMaxOrderListBytes >> 20) +
                    " MB)";
            return false;
        }
        text = withoutByteOrderMark(text);
        int number = 0;
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // A last line without an LF is still read.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            ++number;
            m_line = number;
            if (number == 1 ? !ReadHeader(line) : !ReadLine(line)) {
                error = "line " + std::to_string(number) + ": " + m_error;
                return false;
            }
        }
        // Reached only when nothing is left after the byte-order mark. A text of just "\n" has one
        // empty line and fails as a wrong header instead.
        if (number == 0) {
            m_line = 1;
            error = "line 1: the file is empty; an order list begins with \"" + std::string(kOrderListHeader) + "\"";
            return false;
        }
        Finish(reference);
        return true;
    }

private:
    bool Fail(std::string reason) {
        m_error = std::move(reason);
        return false;
    }

    bool ReadHeader(std::string_view line) {
        // Only an exact match is accepted.
        if (line == kOrderListHeader) return true;
        if (line.starts_with(kHeaderStart))
            return Fail("this is version " + quoted(line.substr(kHeaderStart.size())) +
                        " of the order list, which this program cannot read; it reads \"" +
                        std::string(kOrderListHeader) + "\"");
        return Fail("an order list begins with \"" + std::string(kOrderListHeader) + "\"");
    }

    bool ReadLine(std::string_view line) {
        // Blank lines and lines starting with '#' are skipped, which includes the comment line
        // BuildOrderList writes.
        if (line.empty() || line.front() == '#') return true;
        if (!isUtf8(line)) return Fail("the line is not UTF-8 text");
        const std::vector<std::string_view> fields = splitFields(line);
        // splitFields always gives fields[0], even for a line that holds no tab.
        if (fields[0] == "group") return ReadGroup(fields);
        for (int k = 0; k < 2; ++k)
            if (fields[0] == kKindWords[k]) return ReadProgram(fields, TableKindOf(k));
        return Fail(quoted(fields[0]) + " begins no record of an order list (group, TV or Radio)");
    }

    bool ReadGroup(const std::vector<std::string_view>& fields) {
        if (fields.size() != 3)
            return Fail("a group line has 3 fields separated by tabs, this one has " + std::to_string(fields.size()));
        const std::optional<int> group = parseNumber(fields[1], 1, kFavGroupCount);
        if (!group) return Fail("the group " + quoted(fields[1]) + " is not a number from 1 to 26");
        // 0 means not named yet; line numbers start at 1, so 0 is never a real line.
        int& first = m_groupLine[size_t(*group - 1)];
        if (first != 0)
            return Fail("group " + std::to_string(*group) + " is named twice (first on line " + std::to_string(first) +
                        ")");
        first = m_line;
        m_groupNames[size_t(*group - 1)] = FavGroupNameField(fields[2], m_code);
        return true;
    }

    bool ReadProgram(const std::vector<std::string_view>& fields, TableKind kind) {
        const std::string word(kKindWords[TableIndex(kind)]);
        if (fields.size() != kProgramFields)
            return Fail("a " + word + " line has " + std::to_string(kProgramFields) +
                        " fields separated by tabs, this one has " + std::to_string(fields.size()));
        std::vector<ProgramLine>& lines = m_lines[size_t(IsRadio(kind))];
        // Checked before parsing, so the line that would exceed kProgramCapacity is refused.
        if (int(lines.size()) == kProgramCapacity)
            return Fail("more than " + std::to_string(kProgramCapacity) + " " + word + " programs");

        // The position 0 is a placeholder until fields[1] has been parsed.
        ProgramLine read{0, m_line, {}, {}};
        const std::optional<int> position = parseNumber(fields[1], 1, kProgramCapacity);
        if (!position)
            return Fail("the position " + quoted(fields[1]) + " is not a number from 1 to " +
                        std::to_string(kProgramCapacity));
        read.position = *position;
        ReferenceProgram& p = read.program;
        // The name's text becomes at most kNameBytes bytes in the table's character set.
        p.SetName(NameBytesFromText(fields[2], kNameBytes, m_code));
        if (!ReadPosition(fields[3], p)) return false;
        // "-" leaves the frequency unset.
        if (fields[4] != "-") {
            const std::optional<int> frequency = parseNumber(fields[4], 0, 0xFFFF);
            if (!frequency) return Fail("the frequency " + quoted(fields[4]) + " is not a number from 0 to 65535 or -");
            p.frequency = uint16_t(*frequency);
        }
        // A polarisation of "-" clears a frequency that was given.
        if (!ReadPolarisation(fields[5], p)) return false;
        const std::optional<int> serviceId = parseNumber(fields[6], 0, 0xFFFF);
        if (!serviceId) return Fail("the service id " + quoted(fields[6]) + " is not a number from 0 to 65535");
        p.serviceId = uint16_t(*serviceId);
        if (!ReadGroups(fields[7], read)) return false;
        if (fields[8] != "Lock" && fields[8] != "Unlock")
            return Fail("the lock " + quoted(fields[8]) + " is neither Lock nor Unlock");
        p.locked = fields[8] == "Lock";

        std::vector<int>& positionLine = m_positionLine[size_t(IsRadio(kind))];
        // Filled on first use with kProgramCapacity + 1 entries, so positions 1 to
        // kProgramCapacity index it directly.
        if (positionLine.empty()) positionLine.assign(size_t(kProgramCapacity) + 1, 0);
        int& first = positionLine[size_t(read.position)];
        if (first != 0)
            return Fail(word + " position " + std::to_string(read.position) + " is given twice (first on line " +
                        std::to_string(first) + ")");
        first = m_line;
        // Places are unique per kind and per group. Entries without a place (INT_MAX) are skipped,
        // so several programs may be in a group without one.
        for (const auto& [group, place] : read.groups) {
            if (place == INT_MAX) continue;
            // try_emplace keeps the first line; free is false when the place was already taken.
            const auto [taken, free] = m_placeLine[size_t(IsRadio(kind))][size_t(group)].try_emplace(place, m_line);
            if (!free)
                return Fail("place " + std::to_string(place) + " of group " + std::to_string(group + 1) + " among the " +
                            word + " programs is given twice (first on line " + std::to_string(taken->second) + ")");
        }
        // The line is kept only after every check has passed, including the duplicate checks.
        lines.push_back(std::move(read));
        return true;
    }

    bool ReadPosition(std::string_view text, ReferenceProgram& p) {
        if (text == "-") return true;
        if (text == "DVB-T") p.position = OrbitalPosition{OrbitalPosition::Kind::Terrestrial};
        else if (text == "DVB-C") p.position = OrbitalPosition{OrbitalPosition::Kind::Cable};
        else p.position = ParseOrbitalPosition(text);
        if (!p.position)
            return Fail("the orbital position " + quoted(text) + " is not like 19.2E or 30.0W, DVB-T, DVB-C or -");
        return true;
    }

    bool ReadPolarisation(std::string_view text, ReferenceProgram& p) {
        if (text == "-") {
            // Without a polarisation the transponder is not known.
            p.frequency.reset();
            return true;
        }
        // Only a single letter matches; "HH" and "h" are refused.
        for (int v = 0; v < 4; ++v) {
            if (text.size() == 1 && text[0] == kPolarisations[v]) {
                p.polarisation = uint8_t(v);
                return true;
            }
        }
        return Fail("the polarisation " + quoted(text) + " is not H, V, L, R or -");
    }

    bool ReadGroups(std::string_view text, ProgramLine& read) {
        // Items are separated by single spaces, so a double space gives an empty item, which is
        // refused. "3" puts the program in group 3 with no place, and "3:2" puts it at place 2.
        while (!text.empty()) {
            const size_t space = text.find(' ');
            const std::string_view item = text.substr(0, space);
            text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
            const size_t colon = item.find(':');
            const std::optional<int> group = parseNumber(item.substr(0, colon), 1, kFavGroupCount);
            // "3:" has an empty place, which parseNumber refuses.
            const std::optional<int> place = colon == std::string_view::npos
                                                 ? std::optional<int>(INT_MAX)
                                                 : parseNumber(item.substr(colon + 1), 1, kProgramCapacity);
            if (!group || !place)
                return Fail("the favourite group " + quoted(item) +
                            " is not G or G:P with a group G from 1 to 26 and a place P from 1 to " +
                            std::to_string(kProgramCapacity));
            // Groups from 1 to 26 keep the shift within 32 bits.
            const uint32_t bit = 1u << (*group - 1);
            // A group may appear only once per line, even with a different place.
            if (read.program.favMask & bit) return Fail("group " + std::to_string(*group) + " is given twice");
            read.program.favMask |= bit;
            read.groups.emplace_back(*group - 1, *place);
        }
        return true;
    }

    // The programs in the order of their positions, and each group's members in the order of
    // their places. A place given twice in a group is refused here, with its line.
    void Finish(OrderReference& reference) {
        // Built in a local and moved into reference at the end, so no part of the caller's
        // reference is filled before Finish completes.
        OrderReference read;
        for (int k = 0; k < 2; ++k) {
            std::vector<ProgramLine>& lines = m_lines[size_t(k)];
            // Positions are unique (ReadProgram checks this), so the order is fully determined.
            std::sort(lines.begin(), lines.end(),
                      [](const ProgramLine& a, const ProgramLine& b) { return a.position < b.position; });
            std::array<std::vector<std::pair<int, int>>, kFavGroupCount> members;   // (place, index)
            std::vector<ReferenceProgram>& programs = read.programs[size_t(k)];
            programs.reserve(lines.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                // The index is the program's place after the sort, which is its place in programs.
                for (const auto& [group, place] : lines[i].groups) members[size_t(group)].emplace_back(place, int(i));
                programs.push_back(std::move(lines[i].program));
            }
            for (int g = 0; g < kFavGroupCount; ++g) {
                // Pairs sort by place, then by index. Members without a place (INT_MAX) come after
                // every placed member, in position order: places 2 and 1 and two unplaced programs
                // at positions 5 and 9 give place 1, place 2, position 5, position 9.
                std::sort(members[size_t(g)].begin(), members[size_t(g)].end());
                std::vector<int>& order = read.groupMembers[size_t(k)][size_t(g)];
                for (const auto& member : members[size_t(g)]) order.push_back(member.second);
            }
        }
        read.groupNames = m_groupNames;
        // Replaces the whole reference, so nothing from an earlier read is left in it.
        reference = std::move(read);
    }

    int m_code;
    int m_line = 0;
    std::string m_error;
    std::array<std::vector<ProgramLine>, 2> m_lines;
    std::array<std::vector<int>, 2> m_positionLine;   // by position: its line, 0 for none yet
    std::array<std::array<std::unordered_map<int, int>, kFavGroupCount>, 2> m_placeLine;   // place in a group: its line
    std::array<int, kFavGroupCount> m_groupLine{};
    std::array<std::optional<std::array<char, kFavNameLength>>, kFavGroupCount> m_groupNames;
};

}  // namespace

std::string BuildOrderList(const CTavrinoDoc& doc) {
    const int code = doc.CurrentCharTableCode();
    const OrderReference reference = ReferenceFromDatabase(doc);
    std::string out;
    // Reserves about 80 bytes per program plus 4096 for the header and group lines, as an
    // estimate.
    out.reserve(reference.ProgramCount() * 80 + 4096);
    out.append(kOrderListHeader).append("\n");
    out.append("# kind, position, name, orbital position, frequency (MHz), polarisation, service id, "
               "favourite groups (group:place), lock\n");
    // Every group gets a line, named or not. strnlen stops at kFavNameLength, so a name needs no
    // NUL.
    for (int g = 0; g < kFavGroupCount; ++g)
        out.append("group\t")
            .append(std::to_string(g + 1))
            .append("\t")
            .append(nameText(std::string_view(doc.stBoxInfo.aucFavReName[g],
                                              strnlen(doc.stBoxInfo.aucFavReName[g], kFavNameLength)),
                             code))
            .append("\n");
    // TV lines come before Radio lines; ListReader accepts them in any order and sorts by
    // position.
    writePrograms(reference, TableKind::TV, code, out);
    writePrograms(reference, TableKind::Radio, code, out);
    return out;
}

// Tests only the common prefix, so a list of another version is recognised here and then refused
// by ReadHeader with its version named.
bool IsOrderList(std::string_view text) { return withoutByteOrderMark(text).starts_with(kHeaderStart); }

bool ReadOrderList(std::string_view text, int charTableCode, OrderReference& reference, std::string& error) {
    // A fresh reader for each call, so no state carries over from one read to the next.
    return ListReader(charTableCode).Read(text, reference, error);
}
