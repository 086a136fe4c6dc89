/*
 * Runs the command line's apply-order: the arguments become a Request, the database FILE is
 * opened, the REFERENCE order list is loaded in that database's character table, matched and
 * applied, and the result is saved under OUT. A match summary is printed for each table the
 * options apply to, and a line for each favourite group that could not list all its members. Bad
 * arguments exit with kCliExitUsage after the usage text; open, load and save failures exit with
 * kCliExitFailed.
 */
#include "apply_order_command.h"

#include <iostream>

#include "cli_support.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/apply_order.h"
#include "core/exchange/order_reference_file.h"

namespace {

// Marked for translation only; it is translated where it is printed, in the "Cli" context.
constexpr char kUsage[] = TAVRINO_TRANSLATE_NOOP(
    "Cli", "Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]\n");

struct Request {
    std::string file;
    std::string reference;
    std::string out;
    // Starts from ApplyOrderOptions' defaults; only the flags below change takeNames,
    // takeFavourites and takeLocks.
    ApplyOrderOptions options;
};

// False, with the reason in `error`, for arguments that do not fit.
bool parseArguments(const std::vector<std::string>& args, Request& request, std::string& error) {
    std::vector<std::string> positional;
    bool tvOnly = false;
    bool radioOnly = false;
    for (const std::string& arg : args) {
        if (arg == "--names") request.options.takeNames = true;
        else if (arg == "--no-favourites") request.options.takeFavourites = false;
        else if (arg == "--no-locks") request.options.takeLocks = false;
        else if (arg == "--tv") tvOnly = true;
        else if (arg == "--radio") radioOnly = true;
        else if (arg.starts_with("--")) {
            error = FillIn(TavrinoTr("Cli", "unknown option %1"), {arg});
            return false;
        } else {
            positional.push_back(arg);
        }
    }
    if (tvOnly && radioOnly) {
        error = TavrinoTr("Cli", "--tv and --radio exclude each other: without either, both are applied");
        return false;
    }
    if (positional.size() != 3) {
        error = TavrinoTr("Cli", "expected FILE REFERENCE OUT");
        return false;
    }
    // The two flags narrow the tables: "--tv" gives tv true and radio false, and neither flag
    // gives both true.
    request.options.tv = !radioOnly;
    request.options.radio = !tvOnly;
    request.file = positional[0];
    request.reference = positional[1];
    request.out = positional[2];
    return true;
}

}  // namespace

int CommandApplyOrder(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    Request request;
    std::string error;
    if (!parseArguments(args, request, error)) {
        std::cerr << "tavrino-cli apply-order: " << error << "\n\n" << TavrinoTr("Cli", kUsage);
        return kCliExitUsage;
    }
    if (!OpenForReading(doc, request.file)) return kCliExitFailed;
    OrderReference reference;
    // Needs the open database, because the reference's names are read in its character table code.
    switch (LoadOrderReference(request.reference, doc.CurrentCharTableCode(), reference, error)) {
        case ReferenceLoadResult::CannotOpen:
            std::cerr << TavrinoTr("Messages", kMsgCannotOpenFile) << "\n" << error << "\n";
            return kCliExitFailed;
        case ReferenceLoadResult::NotCorrect:
            std::cerr << TavrinoTr("Messages", kMsgNotCorrectFile) << "\n" << request.reference << ": " << error << "\n";
            return kCliExitFailed;
        case ReferenceLoadResult::Ok: break;
    }

    const OrderMatch match = MatchOrder(doc, reference);
    const ApplyOrderResult result = ApplyOrder(doc, reference, match, request.options);
    for (const TableKind kind : {TableKind::TV, TableKind::Radio})
        if (request.options.Applies(kind)) std::cout << MatchSummary(kind, match.Of(kind)) << "\n";
    for (int g = 0; g < kFavGroupCount; ++g) {
        const int leftOut = result.entriesLeftOut[size_t(g)];
        // Groups with nothing left out print nothing; the printed group number starts at 1, so
        // group 0 shows as FAV1.
        if (leftOut > 0)
            std::cout << "FAV" << g + 1 << ": "
                      << (leftOut == 1 ? TavrinoTr("Cli", "%n member has no entry: a group lists at most 400 programs, "
                                                          "TV and radio together", nullptr, leftOut)
                                       : TavrinoTr("Cli", "%n members have no entry: a group lists at most 400 programs, "
                                                          "TV and radio together", nullptr, leftOut))
                      << "\n";
    }
    // The output path replaces the document's path, so SaveDatabase writes the result, with the
    // backup options, to OUT.
    doc.strSdxPath = request.out;
    if (doc.SaveDatabase(backup) == SaveResult::Ok) return kCliExitOk;
    std::cerr << TavrinoTr("Messages", kMsgCannotSaveFile) << "\n" << doc.strLastError << "\n";
    return kCliExitFailed;
}
