/*
 * Writes the TV or radio table of a database as CSV, either to standard output for "-" or to a
 * file through WriteChannelCsvFile, and returns the tool's exit code.
 */
#include "export_csv_command.h"

#include <cstdio>
#include <iostream>

#include "cli_support.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/channel_csv.h"

int CommandExportCsv(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    // A third argument may only be --radio; anything else there is a usage error, caught before
    // the database is opened. With two arguments the TV table is written.
    const bool radio = args.size() == 3;
    if (radio && args[2] != "--radio") {
        std::cerr << TavrinoTr("Cli", "tavrino-cli export-csv: FILE OUT.csv [--radio]\n");
        return kCliExitUsage;
    }
    if (!OpenForReading(doc, args[0])) return kCliExitFailed;
    const TableKind kind = radio ? TableKind::Radio : TableKind::TV;
    // Standard output is written here directly, and a failed flush is the only write failure it
    // detects.
    if (args[1] == "-") {
        const std::string text = BuildChannelCsv(doc, kind);
        std::fwrite(text.data(), 1, text.size(), stdout);
        if (std::fflush(stdout) == 0) return kCliExitOk;
        std::cerr << TavrinoTr("Cli", "Can not write the output!") << "\n" << TavrinoTr("Cli", "standard output") << "\n";
        return kCliExitFailed;
    }
    std::string error;
    if (WriteChannelCsvFile(doc, kind, args[1], error)) return kCliExitOk;
    std::cerr << TavrinoTr("Cli", "Can not write the output!") << "\n" << error << "\n";
    return kCliExitFailed;
}
