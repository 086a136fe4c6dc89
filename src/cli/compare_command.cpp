/*
 * Builds the tab-separated comparison of two databases and prints it for the compare command.
 * CompareDatabases pairs the records of each table into a TableMatch. appendSection writes one
 * bracketed section per match and gets each record's columns from a lambda for that table. A
 * summary line then closes the text with the counts of every match. Names from both databases are
 * converted with A's character table.
 */
#include "compare_command.h"

#include <iostream>
#include <memory>

#include "cli_support.h"
#include "core/compare/database_compare.h"
#include "core/document/orbital_position.h"
#include "core/document/table_counts.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/names/display_names.h"

namespace {

// A name as UTF-8 in the names' set, without the bytes that would break a line or a column.
std::string nameText(const char* bytes, size_t size, int charTableCode) {
    std::string text = NameToUtf8(bytes, size, charTableCode);
    // Control bytes and DEL become '?', so a name can never end a line early or add a tab column.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

// Indexes start at 0 but print from 1, so index 4 prints 5; a negative index, for the side that
// has no record, prints "-".
std::string positionText(int index) { return index < 0 ? "-" : std::to_string(index + 1); }
std::string fieldsText(uint32_t fields) { return fields == 0 ? "-" : RecordFieldNames(fields); }

// Where a transponder is: its orbital position, frequency and polarisation.
std::string transponderPlace(const CTavrinoDoc& doc, const TRANSPONDER_STRUCT& t) {
    // A transponder without a known position still fills its column, with "-", so every line keeps
    // the same columns.
    const std::optional<OrbitalPosition> position = TransponderPosition(doc, t);
    return (position ? FormatOrbitalPosition(*position) : "-") + "\t" + std::to_string(t.usFreq) + "\t" +
           PolarisationName(uiPolar(t));
}

// Writes the lines of one table: only in A, only in B, then the pairs that differ. `item`
// gives the columns after the positions for a record of a document, with its fields.
template <typename Item>
void appendSection(std::string& out, const char* title, const TableMatch& match, Item&& item) {
    out += "[" + std::string(title) + "]\n";
    auto line = [&](const char* mark, int a, int b, const std::string& columns) {
        out += std::string(mark) + "\t" + positionText(a) + "\t" + positionText(b) + "\t" + columns + "\n";
    };
    // hereToThere maps each A index to its B partner, or to a negative value for none, and
    // thereToHere does the same for B, so these loops list the unpaired records of each side.
    for (size_t a = 0; a < match.hereToThere.size(); ++a)
        if (match.hereToThere[a] < 0) line("only-a", int(a), -1, item(true, int(a), 0));
    for (size_t b = 0; b < match.thereToHere.size(); ++b)
        if (match.thereToHere[b] < 0) line("only-b", -1, int(b), item(false, int(b), 0));
    // A nonzero entry of differences, indexed by A's record, gives the field bits of that pair;
    // the line takes B's index from hereToThere and passes the bits to `item` for the fields
    // column.
    for (size_t a = 0; a < match.hereToThere.size(); ++a)
        if (match.differences[a] != 0) line("differs", int(a), match.hereToThere[a], item(true, int(a), match.differences[a]));
}

std::string counts(const char* table, const TableMatch& match) {
    const std::string t(table);
    return "\t" + t + "-only-a=" + std::to_string(match.onlyHere) + "\t" + t + "-only-b=" +
           std::to_string(match.onlyThere) + "\t" + t + "-differ=" + std::to_string(match.different);
}

}  // namespace

std::string BuildComparisonText(const CTavrinoDoc& a, const CTavrinoDoc& b) {
    const DatabaseComparison comparison = CompareDatabases(a, b);
    // A's character table is used to convert the names of both databases.
    const int code = a.CurrentCharTableCode();
    auto docOf = [&](bool inA) -> const CTavrinoDoc& { return inA ? a : b; };
    std::string out;

    appendSection(out, "satellites", comparison.satellites, [&](bool inA, int s, uint32_t fields) {
        const SATELLITE_STRUCT& satellite = docOf(inA).astSatellite[s];
        return FormatOrbitalPosition(SatellitePosition(satellite)) + "\t" + fieldsText(fields) + "\t" +
               nameText(satellite.acSatName, sizeof satellite.acSatName, code);
    });
    appendSection(out, "transponders", comparison.transponders, [&](bool inA, int t, uint32_t fields) {
        const TRANSPONDER_STRUCT& transponder = docOf(inA).astTransponder[t];
        return transponderPlace(docOf(inA), transponder) + "\t" + std::to_string(transponder.usSymbolRate) + "\t" +
               FecName(uiFEC(transponder)) + "\t" + fieldsText(fields);
    });
    // The id lookup is built once per database, slot 0 for A and slot 1 for B, and each program
    // line picks its slot.
    const std::vector<int> transponderById[2] = {TransponderIndexById(a), TransponderIndexById(b)};
    for (const TableKind kind : kTableKinds) {
        appendSection(out, IsRadio(kind) ? "radio" : "tv", comparison.Programs(kind),
                      [&](bool inA, int p, uint32_t fields) {
                          const CTavrinoDoc& doc = docOf(inA);
                          const PROGRAM_STRUCT& program = ProgramTable(doc, kind)[p];
                          // A negative index means the program has no transponder, and its three
                          // place columns print "-".
                          const int t = TransponderOfProgram(transponderById[inA ? 0 : 1], program);
                          return (t >= 0 ? transponderPlace(doc, doc.astTransponder[t]) : "-\t-\t-") + "\t" +
                                 std::to_string(program.usServiceId) + "\t" + fieldsText(fields) + "\t" +
                                 nameText(program.acName, sizeof program.acName, code);
                      });
    }
    // After satellites and transponders, the summary takes the tv counts from programs[0] and the
    // radio counts from programs[1].
    out += "summary" + counts("satellites", comparison.satellites) + counts("transponders", comparison.transponders) +
           counts("tv", comparison.programs[0]) + counts("radio", comparison.programs[1]) + "\n";
    return out;
}

int CommandCompare(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    auto other = std::make_unique<CTavrinoDoc>();
    // `doc` holds A and the new document holds B. If either fails to open, the command stops
    // before any output, and OpenForReading has already printed why.
    if (!OpenForReading(doc, args[0]) || !OpenForReading(*other, args[1])) return kCliExitFailed;
    const std::string text = BuildComparisonText(doc, *other);
    std::cout << text << std::flush;
    // Only the state of the stream decides the exit code; whether the databases differ does not.
    return std::cout ? kCliExitOk : kCliExitFailed;
}
