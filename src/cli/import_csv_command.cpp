#include "import_csv_command.h"

#include <iostream>

#include "channel_csv_import.h"
#include "cli_support.h"
#include "tavrino_doc.h"

namespace {

int fail(const std::string& message, const std::string& reason) {
    std::cerr << message << "\n" << reason << "\n";
    return kCliExitFailed;
}

}  // namespace

int CommandImportCsv(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    const bool radio = args.size() == 4;
    if (radio && args[3] != "--radio") {
        std::cerr << "tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio]\n";
        return kCliExitUsage;
    }
    if (!OpenForReading(doc, args[0])) return kCliExitFailed;

    std::string text, error;
    if (!ReadChannelCsvFile(args[1], text, error)) return fail("Can not read the CSV file!", error);
    CsvImportPlan plan;
    CsvRefusal refusal;
    if (!PlanChannelCsvImport(doc, radio ? TableKind::Radio : TableKind::TV, text, plan, refusal))
        return fail("The CSV file was not imported: nothing changed.", refusal.Text());

    std::cout << plan.rows << " rows: " << plan.renamed << " renamed, " << plan.reordered << " moved, " << plan.changed
              << " changed, " << plan.missing << " channels not in the file (kept after the others), "
              << plan.skipped.size() << " rows skipped\n";
    for (const CsvSkippedRow& row : plan.skipped)
        std::cout << "line " << row.line << " skipped: no channel with " << row.what << "\n";
    ApplyChannelCsvImport(doc, plan);

    doc.strSdxPath = args[2];
    return doc.SaveDatabase(backup) == SaveResult::Ok ? kCliExitOk : fail(kMsgCannotSaveFile, doc.strLastError);
}
