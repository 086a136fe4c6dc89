/*
 * Runs import-scan: the first path is FILE, the last is OUT, and each path in between is a scan
 * table. Each table is read into one SourceSatellite, and all of them are passed to
 * ImportTransponderSources at once, so a failing table stops the command before anything is
 * imported.
 */
#include "import_scan_command.h"

#include <iostream>

#include "cli_support.h"
#include "scan_table.h"
#include "translate.h"

namespace {

constexpr char kUsage[] = TAVRINO_TRANSLATE_NOOP("Cli", "Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]\n");

}  // namespace

int CommandImportScan(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    std::vector<std::string> paths;
    bool deleteMissing = false;
    for (const std::string& arg : args) {
        if (arg == "--delete-missing") {
            deleteMissing = true;
        } else if (arg.starts_with("--")) {
            std::cerr << FillIn(TavrinoTr("Cli", "tavrino-cli import-scan: unknown option %1"), {arg}) << "\n" << TavrinoTr("Cli", kUsage);
            return kCliExitUsage;
        } else {
            paths.push_back(arg);
        }
    }
    // Fewer than three paths leaves no room for a scan table between FILE and OUT.
    if (paths.size() < 3) {
        std::cerr << TavrinoTr("Cli", "tavrino-cli import-scan: expected FILE, at least one SCANFILE and OUT\n") << TavrinoTr("Cli", kUsage);
        return kCliExitUsage;
    }

    // Every table is read before anything changes: one that is not correct stops them all.
    std::vector<SourceSatellite> satellites;
    // The index runs from 1 to size minus 2, skipping FILE and OUT.
    for (size_t i = 1; i + 1 < paths.size(); ++i) {
        std::string text, error;
        if (!ReadTransponderSource(paths[i], text, error)) return RefuseTransponderSource(error, std::cerr);
        // The entry is added before it is read so that ReadScanTable fills it in place. A failure
        // returns at once, so the half-filled entry is never used.
        SourceSatellite& satellite = satellites.emplace_back();
        if (!ReadScanTable(paths[i], text, satellite, error))
            return RefuseTransponderSource(paths[i] + ": " + error, std::cerr);
    }
    return ImportTransponderSources(doc, paths.front(), std::move(satellites), paths.back(), deleteMissing, backup,
                                    std::cout, std::cerr);
}
