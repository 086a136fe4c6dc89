#include "merge_command.h"

#include <iostream>
#include <memory>

#include "cli_support.h"
#include "database_copy.h"
#include "tavrino_doc.h"

namespace {

constexpr char kSatelliteOption[] = "--satellite=";

void printCopied(const CopyResult& result, std::ostream& out) {
    out << "added " << result.satellites << " satellites, " << result.transponders << " transponders, "
        << result.programs[0] << " TV and " << result.programs[1] << " radio channels";
    if (result.favouriteEntries > 0) out << " (" << result.favouriteEntries << " favourite group entries)";
    out << "\n";
    if (result.satellitesHere + result.transpondersHere + result.programsHere[0] + result.programsHere[1] > 0)
        out << "already there: " << result.satellitesHere << " satellites, " << result.transpondersHere
            << " transponders, " << result.programsHere[0] << " TV and " << result.programsHere[1]
            << " radio channels\n";
    if (result.transpondersUnplaced + result.programsUnplaced[0] + result.programsUnplaced[1] > 0)
        out << "left out: " << result.transpondersUnplaced << " transponders on no satellite, "
            << result.programsUnplaced[0] << " TV and " << result.programsUnplaced[1]
            << " radio channels on no transponder\n";
}

}  // namespace

bool ParseMergeArguments(const std::vector<std::string>& args, MergeRequest& request, std::string& error) {
    std::vector<std::string> positional;
    for (const std::string& arg : args) {
        if (arg == "--favourites") {
            request.favourites = true;
        } else if (arg.starts_with(kSatelliteOption)) {
            const std::string text = arg.substr(sizeof kSatelliteOption - 1);
            const std::optional<OrbitalPosition> position = ParseOrbitalPosition(text);
            if (!position) {
                error = "\"" + text + "\" is no orbital position: write it like 19.2E or 30.0W";
                return false;
            }
            request.satellites.push_back(*position);
        } else if (arg.starts_with("--")) {
            error = "unknown option " + arg;
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3) {
        error = "expected FILE OTHER OUT [--satellite=POS]... [--favourites]";
        return false;
    }
    request.file = positional[0];
    request.other = positional[1];
    request.out = positional[2];
    return true;
}

int CommandMerge(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    MergeRequest request;
    std::string error;
    if (!ParseMergeArguments(args, request, error)) {
        std::cerr << "tavrino-cli merge: " << error << "\n\n"
                  << "Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]\n"
                  << "(tavrino-cli --help explains every command)\n";
        return kCliExitUsage;
    }
    auto other = std::make_unique<CTavrinoDoc>();
    if (!OpenForReading(doc, request.file) || !OpenForReading(*other, request.other)) return kCliExitFailed;

    std::vector<OrbitalPosition> missing;
    const CopyChoice choice = request.satellites.empty()
                                  ? ChooseEverything(*other, request.favourites)
                                  : ChooseSatellitesAt(*other, request.satellites, request.favourites, &missing);
    for (const OrbitalPosition& position : missing)
        std::cerr << "no satellite at " << FormatOrbitalPosition(position) << " in " << request.other << "\n";

    const CopyResult result = CopyFromDatabase(doc, *other, choice, "Merge");
    if (result.Refused()) {
        std::cerr << CopyRefusalMessage(result) << "\n" << CopyRefusalReason(result) << "\n";
        return kCliExitFailed;
    }
    printCopied(result, std::cout);
    doc.strSdxPath = request.out;
    if (doc.SaveDatabase(backup) == SaveResult::Ok) return kCliExitOk;
    std::cerr << kMsgCannotSaveFile << "\n" << doc.strLastError << "\n";
    return kCliExitFailed;
}
