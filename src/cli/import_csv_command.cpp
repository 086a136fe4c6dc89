#include "import_csv_command.h"

#include <iostream>

#include "channel_csv_import.h"
#include "open_for_reading.h"
#include "tavrino_doc.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int fail(const std::string& message, const std::string& reason) {
    std::cerr << message << "\n" << reason << "\n";
    return kExitFailed;
}

}  // namespace

int CommandImportCsv(CTavrinoDoc& doc, const std::vector<std::string>& args, const BackupOptions& backup) {
    const bool radio = args.size() == 4;
    if (radio && args[3] != "--radio") {
        std::cerr << "tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio]\n";
        return kExitUsage;
    }
    if (!OpenForReading(doc, args[0])) return kExitFailed;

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
    return doc.SaveDatabase(backup) == SaveResult::Ok ? kExitOk : fail(kMsgCannotSaveFile, doc.strLastError);
}
