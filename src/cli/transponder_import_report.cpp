/*
 * Carries out a transponder import for the command-line tool and reports on it. The database is
 * opened, a plan is made from the sources, the programs each satellite would lose are counted, and
 * the plan is applied as one step. Only after that succeeds is one line per satellite printed and
 * the result saved to the output path, so a refused import prints its reason and writes nothing.
 */
#include "transponder_import_report.h"

#include <ostream>

#include "cli_support.h"
#include "name_bytes.h"
#include "orbital_position.h"
#include "satellite_commands.h"
#include "tavrino_doc.h"
#include "translate.h"
#include "transponder_commands.h"
#include "transponder_import.h"

namespace {

std::string satelliteName(const SATELLITE_STRUCT& satellite, int charTableCode) {
    // The name field is a fixed-size byte array, converted with the database's current character
    // table.
    return NameToUtf8(satellite.acSatName, sizeof satellite.acSatName, charTableCode);
}

// One line: where the satellite is, and what the import does to it. `number` is its place in
// the tree (from 1); `programs` the programs that go with the no-longer-listed transponders.
std::string describe(const SatelliteImportPlan& p, const std::string& name, int number, bool deleted, int programs) {
    using std::to_string;
    std::string line = FormatOrbitalPosition(p.source.position) + " \"" + name + "\": ";
    // A satellite with nothing to add gets only this short line, without its number.
    if (p.AddsNothing())
        return line + FillIn(TavrinoTr("Cli", "not added: no DVB-S transponder (%1 left out)"), {to_string(p.LeftOut())});
    line += FillIn(p.IsNew() ? TavrinoTr("Cli", "new satellite %1, %2 added, %3 kept")
                             : TavrinoTr("Cli", "satellite %1, %2 added, %3 kept"),
                   {to_string(number), to_string(p.added.size()), to_string(p.kept.size())});
    if (p.Updated() > 0) line += FillIn(TavrinoTr("Cli", " (%1 updated)"), {to_string(p.Updated())});
    line += FillIn(TavrinoTr("Cli", ", %1 left out"), {to_string(p.LeftOut())});
    if (!p.noLongerListed.empty()) {
        line += FillIn(TavrinoTr("Cli", ", %1 no longer listed"), {to_string(p.noLongerListed.size())});
        // These are kept whatever --delete-missing asks, so `deleted` is not looked at here.
        if (p.keepsNoLongerListed)
            line += TavrinoTr("Cli", " (kept: rows of the list were left out for their values)");
        else
            line += deleted ? TavrinoTr("Cli", " (deleted with %n program(s))", nullptr, programs)
                            : TavrinoTr("Cli", " (kept; --delete-missing deletes them)");
    }
    return line;
}

}  // namespace

int RefuseTransponderSource(const std::string& reason, std::ostream& err) {
    err << TavrinoTr("Messages", kMsgTransponderListUnreadable) << "\n" << reason << "\n";
    return kCliExitFailed;
}

int ImportTransponderSources(CTavrinoDoc& doc, const std::string& file, std::vector<SourceSatellite> sources,
                             const std::string& out, bool deleteNoLongerListed, const BackupOptions& backup,
                             std::ostream& report, std::ostream& err, std::vector<LeftOutRow> satellitesLeftOut) {
    if (!OpenForReading(doc, file)) return kCliExitFailed;
    const TransponderImportPlan plan = PlanTransponderImport(doc, std::move(sources), std::move(satellitesLeftOut));
    // Counted before the apply, while the no-longer-listed transponders and their programs are
    // still in the document; programs[i] belongs to plan.satellites[i].
    std::vector<int> programs;
    for (const SatelliteImportPlan& p : plan.satellites)
        programs.push_back(TransponderDeletionCascade(doc, p.noLongerListed).Programs());
    // New satellites are numbered from the old count, so it must be read before the apply adds
    // any.
    const int satellitesBefore = doc.stSdxHeader.sSatNumber;

    std::string error;
    const TransponderImportResult result =
        ApplyTransponderImport(doc, plan, deleteNoLongerListed, TAVRINO_TRANSLATE_NOOP("Messages", "Load Satellites"), error);
    if (result != TransponderImportResult::Ok) {
        err << TavrinoTr("Messages", TransponderImportRefusalMessage(result)) << "\n"
            << error << "\n";
        return kCliExitFailed;
    }
    auto listLeftOut = [&report](const LeftOutRow& row, const char* indent) {
        report << indent << FillIn(TavrinoTr("Cli", "left out: %1"), {LeftOutRowText(row)}) << "\n";
    };
    for (const LeftOutRow& row : plan.satellitesLeftOut) listLeftOut(row, "");
    const int code = doc.CurrentCharTableCode();
    int newSatellite = satellitesBefore;
    for (size_t i = 0; i < plan.satellites.size(); ++i) {
        const SatelliteImportPlan& p = plan.satellites[i];
        int s = p.satellite;
        // A new satellite that adds something takes the next place after the old ones, in plan
        // order: with 5 satellites before, two such plans get places 5 and 6 and are shown as 6
        // and 7. One that adds nothing keeps p.satellite, and when that is negative the source's
        // own name is shown.
        if (p.IsNew() && !p.AddsNothing()) s = newSatellite++;
        const std::string name = s >= 0 ? satelliteName(doc.astSatellite[s], code) : p.source.name;
        report << describe(p, name, s + 1, deleteNoLongerListed, programs[i]) << "\n";
        for (const LeftOutRow& row : p.source.leftOutForValues) listLeftOut(row, "  ");
    }
    // The save goes to OUT, so FILE stays as it was.
    doc.strSdxPath = out;
    if (doc.SaveDatabase(backup) == SaveResult::Ok) return kCliExitOk;
    err << TavrinoTr("Messages", kMsgCannotSaveFile) << "\n" << doc.strLastError << "\n";
    return kCliExitFailed;
}
