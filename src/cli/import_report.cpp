/*
 * Turns the results of an import into the lines the command-line tool prints. PrintListImport
 * walks a transponder-list plan alongside the report of applying it, pairing each planned
 * satellite with the index the report gives it in the document. It prints one line per satellite
 * through describe, then that satellite's rows left out for their values. PrintListingPageImport
 * goes through the passes of a listing-page import in order: refusals go to the error stream,
 * added satellites to the output stream, and the page-wide problems are reported once after all
 * passes.
 */
#include "import_report.h"

#include <ostream>
#include <string>

#include "core/base/translate.h"
#include "core/document/orbital_position.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"
#include "core/names/name_bytes.h"

namespace {

// The name comes from the satellite's fixed-size byte field and is converted to UTF-8 with the
// document's current character table, so non-ASCII names print as readable text.
std::string satelliteName(const CTavrinoDoc& doc, int s) {
    const SATELLITE_STRUCT& satellite = doc.astSatellite[s];
    return NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, doc.CurrentCharTableCode());
}

// One line: where the satellite is, and what the import does to it. `number` is its place in
// the tree (from 1); `programs` the programs that went with the no-longer-listed transponders.
std::string describe(const SatelliteImportPlan& p, const std::string& name, int number, bool deleted, int programs) {
    using std::to_string;
    // Every line starts with the formatted position and the quoted name. The rest depends on the
    // plan: either only the left-out count, or the added and kept counts followed by the optional
    // parts.
    std::string line = FormatOrbitalPosition(p.source.position) + " \"" + name + "\": ";
    // A satellite with no DVB-S transponder to add returns early. The number and the
    // no-longer-listed part are never printed for it.
    if (p.AddsNothing())
        return line + FillIn(TavrinoTr("Cli", "not added: no DVB-S transponder (%1 left out)"), {to_string(p.LeftOut())});
    // IsNew only picks the wording. `number` is printed in both cases, so a report index of 4
    // arrives here as 5 and prints as "satellite 5".
    line += FillIn(p.IsNew() ? TavrinoTr("Cli", "new satellite %1, %2 added, %3 kept")
                             : TavrinoTr("Cli", "satellite %1, %2 added, %3 kept"),
                   {to_string(number), to_string(p.added.size()), to_string(p.kept.size())});
    // The updated count is appended only when it is above zero. The left-out count below is
    // appended even when it is zero.
    if (p.Updated() > 0) line += FillIn(TavrinoTr("Cli", " (%1 updated)"), {to_string(p.Updated())});
    line += FillIn(TavrinoTr("Cli", ", %1 left out"), {to_string(p.LeftOut())});
    if (!p.noLongerListed.empty()) {
        line += FillIn(TavrinoTr("Cli", ", %1 no longer listed"), {to_string(p.noLongerListed.size())});
        // There are three outcomes for no-longer-listed transponders. If rows were left out for
        // their values, they are reported as kept whatever `deleted` says. Otherwise they are
        // reported as deleted, with the program count in its plural form, or as kept with a hint
        // about --delete-missing.
        if (p.keepsNoLongerListed)
            line += TavrinoTr("Cli", " (kept: rows of the list were left out for their values)");
        else
            line += deleted ? TavrinoTr("Cli", " (deleted with %n program(s))", nullptr, programs)
                            : TavrinoTr("Cli", " (kept; --delete-missing deletes them)");
    }
    return line;
}

// Every band other than C prints as Ku.
const char* bandName(ImportBand band) { return band == ImportBand::C ? "C" : "Ku"; }

}  // namespace

// `plan.satellites`, `report.satellites` and `report.programsDeleted` are read with the same
// index, so the report must hold an entry for each planned satellite.
void PrintListImport(const CTavrinoDoc& doc, const ImportPlan& plan, const ImportReport& report, bool deleted,
                     std::ostream& out) {
    auto listLeftOut = [&out](const LeftOutRow& row, const char* indent) {
        out << indent << FillIn(TavrinoTr("Cli", "left out: %1"), {LeftOutRowText(row)}) << "\n";
    };
    // Rows left out at the level of the whole list print first and unindented. The rows of each
    // satellite print indented by two spaces under that satellite's line.
    for (const LeftOutRow& row : plan.satellitesLeftOut) listLeftOut(row, "");
    for (size_t i = 0; i < plan.satellites.size(); ++i) {
        const SatelliteImportPlan& p = plan.satellites[i];
        const int s = report.satellites[i];
        // A negative index means the satellite has no place in the document, so the name comes
        // from the source. The number passed on is then 0.
        const std::string name = s >= 0 ? satelliteName(doc, s) : p.source.name;
        out << describe(p, name, s + 1, deleted, report.programsDeleted[i]) << "\n";
        for (const LeftOutRow& row : p.source.leftOutForValues) listLeftOut(row, "  ");
    }
}

void PrintListingPageImport(const CTavrinoDoc& doc, const HtmlImportResult& result, std::ostream& out,
                            std::ostream& err) {
    for (const ImportPass& pass : result.passes) {
        switch (pass.outcome) {
            case ImportPass::Outcome::SatellitesFull: err << TavrinoTr("Messages", kMsgSatellitesFull) << "\n"; break;
            case ImportPass::Outcome::CannotOpen:
                err << TavrinoTr("Messages", kMsgCannotOpenImportFile) << "\n" << result.error << "\n";
                break;
            case ImportPass::Outcome::NoPositionInName:
                err << FillIn(TavrinoTr("Cli", "%1 band: the file's name has no \" at \" before the position: nothing added"),
                              {bandName(pass.band)})
                    << "\n";
                break;
            case ImportPass::Outcome::NoRows:
                // A page without any row says so once, below.
                if (!result.noTransponder)
                    out << FillIn(TavrinoTr("Cli", "no %1-band rows in the page: no satellite added"), {bandName(pass.band)})
                        << "\n";
                break;
            case ImportPass::Outcome::Added:
                // An Added pass that carries no satellite index prints nothing.
                if (pass.satellite < 0) break;
                out << FillIn(TavrinoTr("Cli", "added satellite %1 \"%2\" with %n transponder(s)", nullptr, pass.transponders),
                              {std::to_string(pass.satellite + 1), satelliteName(doc, pass.satellite)});
                // The rows the satellite's table had no room for are reported as skipped. For
                // example, 120 rows with 100 transponders added prints "20 rows skipped".
                if (pass.transponders < pass.rows)
                    out << FillIn(TavrinoTr("Cli", " (%1 rows skipped: the table is full)"),
                                  {std::to_string(pass.rows - pass.transponders)});
                out << "\n";
                break;
        }
    }
    // These two flags belong to the whole page, so each prints at most once, after every pass, and
    // to the error stream.
    if (result.noTransponder) err << TavrinoTr("Messages", kMsgNoTransponderInPage) << "\n";
    if (result.noFreeId) err << TavrinoTr("Messages", kMsgNoFreeTransponderId) << "\n";
}
