// Reading a channel CSV file (channel_csv.h) back into the table it was written from.
//
// A row is matched to its program by the satellite (orbital position and name), the
// transponder (frequency, polarisation, symbol rate) and the service id. Where several
// programs of the table share all of these, a row is matched to the one at its Position if that
// one is among them, else to the first of them not yet matched. The rows' order becomes the
// table order; the programs that no row names keep their order after them. A row changes only
// what its cells say: name, PIDs, audio entries, scrambled, locked and the favourite groups;
// every byte that no cell shows stays as it was, and so does a value whose cell is unchanged.
//
// Checked before anything changes; a file that fails any check is refused whole, with the line,
// the column and the reason:
// - UTF-8 and RFC 4180 text (csv_reader.h), its fields separated by commas or, when the header
//   row is separated so, by semicolons (as spreadsheets save it in many languages); any other
//   separator is refused with a reason in the user's language;
// - the header row with the titles of the export, the favourite columns titled exactly with the
//   groups' names (an unnamed group's by its built-in title, "FAV8", or empty, as older exports
//   wrote it); favourite columns may be missing at the end of the header (a spreadsheet writes
//   no trailing empty column) and then read as empty; every row with the header's columns;
// - numbers: service ids 0-65535, PIDs 0-8191 (a PID cell that still holds the value stored
//   passes even outside that range), audio entries as the export writes them, at most 32;
//   yes or no (any case) for Scrambled and Locked, yes, no or empty for a favourite group;
// - a name the names' character set can hold, of at most 27 bytes in that set, without
//   characters a name may not hold (name_bytes.h);
// - every satellite and transponder named exists (a row for a program that does not exist on an
//   existing transponder is skipped, and reported);
// - no more rows for a program than the table has programs with its satellite, transponder and
//   service id (a repeated row);
// - a favourite group does not end up with more than 400 members (TV and radio together).
//
// Empty lines and rows of empty cells (what a spreadsheet writes for a cleared row) are passed
// over. Scrambled "yes" keeps a program's own scramble value and gives 0x8000 to a program that
// had none, as the channel dialog does; "no" clears it. An audio cell that changed writes the
// PID, language and mode of each entry into the entry in the same place, whose other bits stay
// (as the channel dialog keeps them). New members of a favourite group join the end of its list
// in the order of the rows; a program leaving a group leaves its list.
//
// Each rename is listed, and those that look like a spreadsheet's work are marked: a name
// that became a number, a date, a percentage or a number in E notation as a spreadsheet writes
// them where the old name was not one, or a formula ("=...") that became something else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/translate.h"
#include "core/records/records.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;
class EditTransaction;

inline constexpr char kStepImportCsv[] = TAVRINO_TRANSLATE_NOOP("Messages", "Import CSV");
// Refusals of a file whose fields are separated by something else than commas or semicolons.
inline constexpr char kMsgCsvTabSeparated[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators");
inline constexpr char kMsgCsvOtherSeparator[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "the fields are separated by \"%1\": save the file with commas (,) or semicolons (;) as separators");
// A rename, and the renames that a spreadsheet probably made: the line, the old name, the new.
inline constexpr char kMsgCsvRenamed[] = TAVRINO_TRANSLATE_NOOP("Messages", "line %1: \"%2\" -> \"%3\"");
inline constexpr char kMsgCsvBecameNumber[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "line %1: \"%2\" became \"%3\", a number: a spreadsheet probably changed this name");
inline constexpr char kMsgCsvBecameDate[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "line %1: \"%2\" became \"%3\", a date: a spreadsheet probably changed this name");
inline constexpr char kMsgCsvBecamePercentage[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "line %1: \"%2\" became \"%3\", a percentage: a spreadsheet probably changed this name");
inline constexpr char kMsgCsvBecameENotation[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "line %1: \"%2\" became \"%3\", a number in E notation: a spreadsheet probably changed this name");
inline constexpr char kMsgCsvBecameFormulaResult[] = TAVRINO_TRANSLATE_NOOP(
    "Messages", "line %1: the formula \"%2\" became \"%3\": a spreadsheet probably took it for a formula and wrote its result");
// The largest file the import reads: far beyond a full table's (about 5 MB).
inline constexpr size_t kMaxChannelCsvBytes = 64u << 20;

// Why a file is refused: line and column 0 when the reason concerns the whole file.
struct CsvRefusal {
    int line = 0;
    int column = 0;
    std::string columnTitle;
    std::string reason;
    // "line 12, column 10 (Audio): the PID 9000 is outside 0-8191"
    std::string Text() const;
};

// A row for a program that does not exist on an existing transponder.
struct CsvSkippedRow {
    int line = 0;
    std::string what;   // "service id 28106 on 19.2E "Astra 1" 11836 H 27500"
};

// What a spreadsheet probably made of a name (see the top of this file).
enum class CsvNameSuspicion : uint8_t { None, Number, Date, Percentage, ENotation, FormulaResult };
// The suspicion about a rename from `oldName` to `newName` (name bytes; the forms looked for
// are ASCII, the same in every character set).
CsvNameSuspicion SuspectSpreadsheetRename(std::string_view oldName, std::string_view newName);

// A row that renames its program.
struct CsvRename {
    int line = 0;
    int record = 0;   // its program and new record in CsvImportPlan::records
    CsvNameSuspicion suspicion = CsvNameSuspicion::None;
};

// What an import will do, worked out without changing anything; ApplyChannelCsvImport does it.
struct CsvImportPlan {
    TableKind kind = TableKind::TV;
    int rows = 0;        // rows matched to a program
    int renamed = 0;     // programs whose name changes
    int suspicious = 0;  // of them, those whose rename a spreadsheet probably made
    int changed = 0;     // programs whose PIDs, audio, flags or favourite groups change
    int reordered = 0;   // the fewest rows that changed places among the others
    int missing = 0;     // programs no row names: they follow the listed ones
    std::vector<CsvSkippedRow> skipped;
    std::vector<CsvRename> renames;   // in the order of the rows

    // The program (old position) for each new position; empty when the order stays.
    std::vector<int> order;
    // Programs (old position) with their new records.
    std::vector<std::pair<int, PROGRAM_STRUCT>> records;
    // Per favourite group, the keys leaving its list of the table's kind and the keys joining it.
    struct GroupChange {
        int group = 0;
        std::vector<uint32_t> leaving;
        std::vector<uint32_t> joining;
    };
    std::vector<GroupChange> groups;

    // Nothing in the tables would change.
    bool ChangesNothing() const { return order.empty() && records.empty() && groups.empty(); }
};

// Reads `text` (the whole file) against the table `kind` of `doc`. False, with the reason in
// `refusal`, when the file is refused.
bool PlanChannelCsvImport(const CTavrinoDoc& doc, TableKind kind, std::string_view text, CsvImportPlan& plan,
                          CsvRefusal& refusal);

// A rename as the user reads it, in the user's language, with the names of `doc` before the
// import and in the plan: kMsgCsvRenamed, and for a suspect one the kMsgCsvBecame... of its kind.
std::string CsvRenameText(const CTavrinoDoc& doc, const CsvImportPlan& plan, const CsvRename& rename);
std::string CsvSuspicionText(const CTavrinoDoc& doc, const CsvImportPlan& plan, const CsvRename& rename);

// Does what the plan says, within `tx`, on the document it was made from (unchanged since).
void ApplyChannelCsvImport(EditTransaction& tx, const CsvImportPlan& plan);
// The same as one step of the history ("Import CSV"); none when the plan changes nothing.
void ApplyChannelCsvImport(CTavrinoDoc& doc, const CsvImportPlan& plan);

// Reads a CSV file whole (at most kMaxChannelCsvBytes). False, with the reason in `error`.
bool ReadChannelCsvFile(const std::string& path, std::string& text, std::string& error);
