/*
 * Runs import-csv. It checks the options, opens the database, reads the CSV and plans the import.
 * It then prints the plan, applies it and saves to OUT.sdx. Planning comes before any change, so a
 * refused file leaves the database as it was opened.
 */
#include "import_csv_command.h"

#include <iostream>

#include "cli_support.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/channel_csv_import.h"

namespace {

int fail(const std::string& message, const std::string& reason) {
    std::cerr << message << "\n" << reason << "\n";
    return kCliExitFailed;
}

}  // namespace

int CommandImportCsv(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    bool radio = false, list = false;
    // Options start after FILE, IN.csv and OUT.sdx, and each may appear once; "--list --list"
    // fails on the second one because its flag is already set. An unknown word binds `option` to
    // list but is rejected before that flag is set.
    for (size_t i = 3; i < args.size(); ++i) {
        bool& option = args[i] == "--radio" ? radio : list;
        if ((args[i] != "--radio" && args[i] != "--list") || option) {
            std::cerr << TavrinoTr("Cli", "tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]\n");
            return kCliExitUsage;
        }
        option = true;
    }
    if (!OpenForReading(doc, args[0])) return kCliExitFailed;

    std::string text, error;
    if (!ReadChannelCsvFile(args[1], text, error)) return fail(TavrinoTr("Cli", "Can not read the CSV file!"), error);
    CsvImportPlan plan;
    CsvRefusal refusal;
    // A refusal comes before ApplyChannelCsvImport, so nothing in the database has changed.
    if (!PlanChannelCsvImport(doc, radio ? TableKind::Radio : TableKind::TV, text, plan, refusal))
        return fail(TavrinoTr("Cli", "The CSV file was not imported: nothing changed."), refusal.Text());

    using std::to_string;
    std::cout << FillIn(TavrinoTr("Cli", "%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept "
                                         "after the others), %6 rows skipped"),
                        {to_string(plan.rows), to_string(plan.renamed), to_string(plan.reordered), to_string(plan.changed),
                         to_string(plan.missing), to_string(plan.skipped.size())})
              << "\n";
    for (const CsvSkippedRow& row : plan.skipped)
        std::cout << FillIn(TavrinoTr("Cli", "line %1 skipped: no channel with %2"), {std::to_string(row.line), row.what}) << "\n";
    if (list)
        for (const CsvRename& rename : plan.renames) std::cout << CsvRenameText(doc, plan, rename) << "\n";
    // The renames a spreadsheet probably made are told whatever was asked; the import goes on.
    for (const CsvRename& rename : plan.renames)
        if (rename.suspicion != CsvNameSuspicion::None) std::cerr << CsvSuspicionText(doc, plan, rename) << "\n";
    ApplyChannelCsvImport(doc, plan);

    // SaveDatabase writes to strSdxPath, so it is pointed at OUT.sdx before saving.
    doc.strSdxPath = args[2];
    return doc.SaveDatabase(backup) == SaveResult::Ok ? kCliExitOk : fail(kMsgCannotSaveFile, doc.strLastError);
}
