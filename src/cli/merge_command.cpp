/*
 * Runs merge. ParseMergeArguments fills a MergeRequest from the arguments, then CommandMerge opens
 * FILE into the given document and OTHER into a second one. It chooses what of OTHER to copy,
 * either everything or the satellites at the given positions, and copies it into FILE with
 * CopyFromDatabase. It then prints the counts and saves to OUT. A failed open or a refused copy
 * returns before the save, so OUT is not written.
 */
#include "merge_command.h"

#include <iostream>
#include <memory>

#include "cli_support.h"
#include "core/base/translate.h"
#include "core/compare/database_copy.h"
#include "core/document/tavrino_doc.h"

namespace {

constexpr char kSatelliteOption[] = "--satellite=";

// Index 0 of each program count is TV and index 1 is radio. The "already there" and "left out"
// lines print only when one of their counts is above zero.
void printCopied(const CopyResult& result, std::ostream& out) {
    using std::to_string;
    out << FillIn(TavrinoTr("Cli", "added %1 satellites, %2 transponders, %3 TV and %4 radio channels"),
                  {to_string(result.satellites), to_string(result.transponders), to_string(result.programs[0]),
                   to_string(result.programs[1])});
    if (result.favouriteEntries > 0)
        out << FillIn(TavrinoTr("Cli", " (%1 favourite group entries)"), {to_string(result.favouriteEntries)});
    out << "\n";
    if (result.satellitesHere + result.transpondersHere + result.programsHere[0] + result.programsHere[1] > 0)
        out << FillIn(TavrinoTr("Cli", "already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels"),
                      {to_string(result.satellitesHere), to_string(result.transpondersHere),
                       to_string(result.programsHere[0]), to_string(result.programsHere[1])})
            << "\n";
    if (result.transpondersUnplaced + result.programsUnplaced[0] + result.programsUnplaced[1] > 0)
        out << FillIn(TavrinoTr("Cli", "left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no "
                                       "transponder"),
                      {to_string(result.transpondersUnplaced), to_string(result.programsUnplaced[0]),
                       to_string(result.programsUnplaced[1])})
            << "\n";
}

}  // namespace

bool ParseMergeArguments(const std::vector<std::string>& args, MergeRequest& request, std::string& error) {
    std::vector<std::string> positional;
    for (const std::string& arg : args) {
        if (arg == "--favourites") {
            request.favourites = true;
        } else if (arg.starts_with(kSatelliteOption)) {
            // `sizeof kSatelliteOption - 1` is the option's length without its null, so `text` is
            // just the position.
            const std::string text = arg.substr(sizeof kSatelliteOption - 1);
            const std::optional<OrbitalPosition> position = ParseOrbitalPosition(text);
            if (!position) {
                error = FillIn(TavrinoTr("Cli", "\"%1\" is no orbital position: write it like 19.2E or 30.0W"), {text});
                return false;
            }
            request.satellites.push_back(*position);
        } else if (arg.starts_with("--")) {
            error = FillIn(TavrinoTr("Cli", "unknown option %1"), {arg});
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    // Exactly three positionals are taken: FILE, OTHER and OUT. With fewer or more, the request is
    // left partly filled and false is returned.
    if (positional.size() != 3) {
        error = TavrinoTr("Cli", "expected FILE OTHER OUT [--satellite=POS]... [--favourites]");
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
                  << TavrinoTr("Cli", "Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] "
                                      "[--backup=...]\n(tavrino-cli --help explains every command)\n");
        return kCliExitUsage;
    }
    // OTHER gets a document of its own, while `doc` holds FILE and receives what is copied.
    auto other = std::make_unique<CTavrinoDoc>();
    // OTHER is opened only after FILE opened. Either failure returns exit code 1, with the
    // opening's own message already printed.
    if (!OpenForReading(doc, request.file) || !OpenForReading(*other, request.other)) return kCliExitFailed;

    std::vector<OrbitalPosition> missing;
    // Only ChooseSatellitesAt fills `missing`. The positions it lists are reported but do not stop
    // the merge, which goes on with the satellites found.
    const CopyChoice choice = request.satellites.empty()
                                  ? ChooseEverything(*other, request.favourites)
                                  : ChooseSatellitesAt(*other, request.satellites, request.favourites, &missing);
    for (const OrbitalPosition& position : missing)
        std::cerr << FillIn(TavrinoTr("Cli", "no satellite at %1 in %2"), {FormatOrbitalPosition(position), request.other}) << "\n";

    // The label is passed untranslated, only marked for translation.
    const CopyResult result = CopyFromDatabase(doc, *other, choice, TAVRINO_TRANSLATE_NOOP("Messages", "Merge"));
    // A refused copy prints its message and reason and returns before the save.
    if (result.Refused()) {
        std::cerr << CopyRefusalMessage(result) << "\n" << CopyRefusalReason(result) << "\n";
        return kCliExitFailed;
    }
    printCopied(result, std::cout);
    // Setting the document's path to OUT sends the save there, and FILE is left as it was.
    doc.strSdxPath = request.out;
    if (doc.SaveDatabase(backup) == SaveResult::Ok) return kCliExitOk;
    std::cerr << TavrinoTr("Messages", kMsgCannotSaveFile) << "\n" << doc.strLastError << "\n";
    return kCliExitFailed;
}
