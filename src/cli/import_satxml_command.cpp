/*
 * Runs import-satxml: it parses the arguments, then reads and parses the satellites.xml file. When
 * positions are given, it narrows the file's satellites to those positions, then hands them to
 * ImportTransponderSources together with FILE, OUT, the delete flag and the backup options. Every
 * refusal returns before that call, so nothing is imported or saved. When positions are given, the
 * file-level rows left out are dropped, so only the chosen satellites are reported.
 */
#include "import_satxml_command.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "cli_support.h"
#include "orbital_position.h"
#include "satellites_xml.h"
#include "translate.h"

namespace {

constexpr char kUsage[] =
    TAVRINO_TRANSLATE_NOOP("Cli", "Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]\n");
// `sizeof kPositionOption - 1` is the option's length without its terminating null, which is where
// the value starts.
constexpr char kPositionOption[] = "--position=";

int usageError(const std::string& problem) {
    std::cerr << "tavrino-cli import-satxml: " << problem << "\n" << TavrinoTr("Cli", kUsage);
    return kCliExitUsage;
}

}  // namespace

int CommandImportSatXml(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    std::vector<std::string> paths;
    std::vector<OrbitalPosition> positions;
    bool deleteMissing = false;
    // Options may stand anywhere among the paths, and --position may repeat. Everything not
    // starting with "--" counts as a path.
    for (const std::string& arg : args) {
        if (arg == "--delete-missing") {
            deleteMissing = true;
        } else if (arg.starts_with(kPositionOption)) {
            // The value after "--position=" must parse as a position such as 19.2E. The first bad
            // one ends the command with a usage error.
            const std::optional<OrbitalPosition> position = ParseOrbitalPosition(arg.substr(sizeof kPositionOption - 1));
            if (!position) return usageError(FillIn(TavrinoTr("Cli", "--position takes a position such as 19.2E or 30.0W, not %1"), {arg}));
            positions.push_back(*position);
        } else if (arg.starts_with("--")) {
            return usageError(FillIn(TavrinoTr("Cli", "unknown option %1"), {arg}));
        } else {
            paths.push_back(arg);
        }
    }
    // Exactly three paths are taken, in the order FILE, satellites.xml, OUT.
    if (paths.size() != 3) return usageError(TavrinoTr("Cli", "expected FILE, satellites.xml and OUT"));

    std::string text, error;
    std::vector<SourceSatellite> satellites;
    std::vector<LeftOutRow> satellitesLeftOut;
    // A file that cannot be read and a file that cannot be parsed are both refused through
    // RefuseTransponderSource. Only the parse error is prefixed with the file's path.
    if (!ReadTransponderSource(paths[1], text, error)) return RefuseTransponderSource(error, std::cerr);
    if (!ReadSatellitesXml(text, satellites, satellitesLeftOut, error))
        return RefuseTransponderSource(paths[1] + ": " + error, std::cerr);
    // The positions chosen come first: what else the file holds is neither checked nor listed.
    if (!positions.empty()) {
        // With positions chosen, the file's other satellites are neither checked nor reported, so
        // their left-out rows are dropped.
        satellitesLeftOut.clear();
        // Each requested position must match a satellite in the file. The first one with no match
        // stops the command with kCliExitFailed before any import.
        for (const OrbitalPosition& position : positions)
            if (std::none_of(satellites.begin(), satellites.end(),
                             [&](const SourceSatellite& s) { return s.position == position; }))
            {
                std::cerr << FillIn(TavrinoTr("Cli", "No satellite at %1 in %2: nothing was imported."),
                                    {FormatOrbitalPosition(position), paths[1]})
                          << "\n";
                return kCliExitFailed;
            }
        // Only satellites at a requested position remain. A position given twice keeps the same
        // satellites, since the check is only membership.
        std::erase_if(satellites, [&](const SourceSatellite& s) {
            return std::find(positions.begin(), positions.end(), s.position) == positions.end();
        });
    }
    return ImportTransponderSources(doc, paths[0], std::move(satellites), paths[2], deleteMissing, backup, std::cout,
                                    std::cerr, std::move(satellitesLeftOut));
}
