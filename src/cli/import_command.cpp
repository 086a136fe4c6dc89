/*
 * Runs the import commands from one table: CliImports() holds a row per command, and
 * RunImportCommand drives any row. The arguments become a CliImportRequest first. A listing page
 * is then imported straight into the open database. The other formats read all their lists into an
 * ImportSource through the row's reader before the database is opened, and are then planned,
 * applied and saved. A failure before the save returns the failed exit code, and OUT is not
 * written.
 */
#include "import_command.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <optional>

#include "cli_support.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/imports/import_apply.h"
#include "core/imports/listing_page_import.h"
#include "core/imports/satellites_xml.h"
#include "core/imports/scan_table.h"
#include "import_report.h"

namespace {

// Its size less the terminating zero is the length cut off in front of the position, so
// "--position=19.2E" leaves "19.2E".
constexpr char kPositionOption[] = "--position=";

// A list that could not be read: the program's message, then `reason` (which names the file).
bool refuse(const std::string& reason, std::ostream& err) {
    err << TavrinoTr("Messages", kMsgTransponderListUnreadable) << "\n" << reason << "\n";
    return false;
}

// Every table is read before anything changes: one that is not correct stops them all.
bool readScanTables(const CliImportRequest& request, ImportSource& source, std::ostream& err) {
    for (const std::string& path : request.lists) {
        std::string text, error;
        if (!ReadTransponderSource(path, text, error)) return refuse(error, err);
        // emplace_back adds the entry before the table is read into it, so source.satellites holds
        // one entry per list, in the order of the arguments.
        if (!ReadScanTable(path, text, source.satellites.emplace_back(), error))
            return refuse(path + ": " + error, err);
    }
    return true;
}

bool readSatellitesXml(const CliImportRequest& request, ImportSource& source, std::ostream& err) {
    const std::string& path = request.lists.front();
    std::string text, error;
    if (!ReadTransponderSource(path, text, error)) return refuse(error, err);
    if (!ReadSatellitesXml(text, source.satellites, source.satellitesLeftOut, error))
        return refuse(path + ": " + error, err);
    // Without --position every satellite in the file is imported, and the ones the reader left out
    // stay listed.
    if (request.positions.empty()) return true;
    // The positions chosen come first: what else the file holds is neither checked nor listed.
    source.satellitesLeftOut.clear();
    // Each position asked for must be in the file; one that is missing refuses the command before
    // any satellite is dropped.
    for (const OrbitalPosition& position : request.positions)
        if (std::none_of(source.satellites.begin(), source.satellites.end(),
                         [&](const SourceSatellite& s) { return s.position == position; })) {
            err << FillIn(TavrinoTr("Cli", "No satellite at %1 in %2: nothing was imported."),
                          {FormatOrbitalPosition(position), path})
                << "\n";
            return false;
        }
    // Only the satellites at a position that was asked for stay in the source.
    std::erase_if(source.satellites, [&](const SourceSatellite& s) {
        return std::find(request.positions.begin(), request.positions.end(), s.position) == request.positions.end();
    });
    return true;
}

// The request the arguments make, or the exit code of a usage error (printed).
std::optional<int> parseArguments(const CliImport& command, const std::vector<std::string>& args,
                                  CliImportRequest& request) {
    auto usageError = [&command](const std::string& problem) {
        std::cerr << "tavrino-cli " << command.name << ": " << problem << "\n" << TavrinoTr("Cli", command.usage);
        return kCliExitUsage;
    };
    std::vector<std::string> paths;
    for (const std::string& arg : args) {
        // For a command without options every argument is a path, even one that starts with "--".
        if (!command.options || !arg.starts_with("--")) {
            paths.push_back(arg);
        } else if (arg == "--delete-missing") {
            request.deleteMissing = true;
        } else if (command.positions && arg.starts_with(kPositionOption)) {
            const std::optional<OrbitalPosition> position =
                ParseOrbitalPosition(arg.substr(sizeof kPositionOption - 1));
            if (!position)
                return usageError(FillIn(TavrinoTr("Cli", "--position takes a position such as 19.2E or 30.0W, not %1"), {arg}));
            request.positions.push_back(*position);
        } else {
            return usageError(FillIn(TavrinoTr("Cli", "unknown option %1"), {arg}));
        }
    }
    // paths holds FILE and OUT around the lists, so import-satxml with 3 paths has 1 list, within
    // its 1..1. Because minLists is at least 1 in every row, a count under 2 fails the first test,
    // and the subtraction in the second can never wrap.
    if (paths.size() < 2 + command.minLists || paths.size() - 2 > command.maxLists)
        return usageError(TavrinoTr("Cli", command.expected));
    request.file = paths.front();
    request.out = paths.back();
    // Every path between the first and the last is a list.
    request.lists.assign(paths.begin() + 1, paths.end() - 1);
    return std::nullopt;
}

int save(CTavrinoDoc& doc, const std::string& out, const BackupOptions& backup) {
    // SaveDatabase writes to strSdxPath, so the path is set to OUT first.
    doc.strSdxPath = out;
    if (doc.SaveDatabase(backup) == SaveResult::Ok) return kCliExitOk;
    std::cerr << TavrinoTr("Messages", kMsgCannotSaveFile) << "\n" << doc.strLastError << "\n";
    return kCliExitFailed;
}

// The listing page: read into the database's character set, imported in the page's own way,
// and saved only when it added a satellite.
int importListingPage(CTavrinoDoc& doc, const CliImportRequest& request, const BackupOptions& backup) {
    if (!OpenForReading(doc, request.file)) return kCliExitFailed;
    const HtmlImportResult result = ImportSatellitesFromHtml(doc, request.lists.front());
    PrintListingPageImport(doc, result, std::cout, std::cerr);
    // A page that added no satellite counts as a failure, and nothing is saved; its outcome has
    // already been printed.
    if (result.SatellitesAdded() == 0) return kCliExitFailed;
    return save(doc, request.out, backup);
}

// Transponder lists: a table that would overflow refuses everything, and nothing is saved.
int importLists(CTavrinoDoc& doc, const CliImportRequest& request, ImportSource source, const BackupOptions& backup) {
    if (!OpenForReading(doc, request.file)) return kCliExitFailed;
    // Every list format is planned in Update mode; the row's mode is only used to pick out the
    // listing page.
    const ImportPlan plan = PlanImport(doc, std::move(source), ImportMode::Update);
    std::string error;
    ImportReport report;
    // The plan is applied as one step under kStepLoadSatellites. A refusal returns before the
    // report is printed or the database saved.
    const ImportResult result = ApplyImport(doc, plan, request.deleteMissing, kStepLoadSatellites, error, &report);
    if (result != ImportResult::Ok) {
        std::cerr << TavrinoTr("Messages", ImportRefusalMessage(result)) << "\n" << error << "\n";
        return kCliExitFailed;
    }
    PrintListImport(doc, plan, report, request.deleteMissing, std::cout);
    return save(doc, request.out, backup);
}

}  // namespace

const std::vector<CliImport>& CliImports() {
    // The fields follow CliImport's order: name, usage, expected, min and max lists, options,
    // positions, saves, mode, reader. import-html has no usage text and no reader because its mode
    // routes it to importListingPage.
    static const std::vector<CliImport> imports = {
        {"import-html", nullptr, nullptr, 1, 1, false, false, false, ImportMode::NewSatellitePerBand, nullptr},
        {"import-scan", TAVRINO_TRANSLATE_NOOP("Cli", "Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]\n"),
         TAVRINO_TRANSLATE_NOOP("Cli", "expected FILE, at least one SCANFILE and OUT"), 1, SIZE_MAX, true,
         false, true, ImportMode::Update, readScanTables},
        {"import-satxml",
         TAVRINO_TRANSLATE_NOOP("Cli", "Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]\n"),
         TAVRINO_TRANSLATE_NOOP("Cli", "expected FILE, satellites.xml and OUT"), 1, 1, true, true, true, ImportMode::Update,
         readSatellitesXml},
    };
    return imports;
}

int RunImportCommand(const CliImport& command, CTavrinoDoc& doc, const std::vector<std::string>& args,
                     const BackupOptions& backup) {
    CliImportRequest request;
    if (const std::optional<int> usage = parseArguments(command, args, request)) return *usage;
    // The listing page can only be read once the database is open, so it is routed by its mode and
    // never reaches a reader.
    if (command.mode == ImportMode::NewSatellitePerBand) return importListingPage(doc, request, backup);
    ImportSource source;
    // All lists are read before the database is opened, and one unreadable list stops the command.
    if (!command.read(request, source, std::cerr)) return kCliExitFailed;
    return importLists(doc, request, std::move(source), backup);
}
