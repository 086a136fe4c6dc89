/*
 * Runs the print command: checks the arguments, opens the database without needing write access,
 * starts Qt's GUI part, builds a list or tree print job and writes it to a PDF, then reports the
 * page count. The GUI application, the listing model and the job are declared in that order, so
 * they are destroyed in reverse and each outlives what is built on it.
 */
#include "print_command.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "cli_support.h"
#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "printing/document_listing_model.h"
#include "printing/document_tree_rows.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"
#include "printing/tree_print_job.h"
#ifdef TAVRINO_CLI_TRANSLATIONS
#include "translation_files.h"
#endif

namespace {

// Exit codes: 2 for a usage error, 1 for any other failure.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The GUI part of Qt, started for printing: fonts and images, no window. The offscreen
// platform needs no display, so the pages do not depend on one.
std::unique_ptr<QGuiApplication> startGui() {
    // The offscreen platform is set only when the environment names none, so a platform the user
    // chose still wins.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Static because Qt needs argc and argv to stay valid for the whole life of the application
    // object.
    static int argc = 1;
    static char name[] = "tavrino-cli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
#ifdef TAVRINO_CLI_TRANSLATIONS
    // The pages' titles in the language of the tool's messages.
    InstallCoreTranslatorInApplication();
#endif
    return app;
}

}  // namespace

int CommandPrint(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    const std::string& kind = args[1];
    // A fourth argument may only be --radio; with three arguments the TV list is printed.
    const bool radio = args.size() == 4;
    if ((kind != "list" && kind != "tree") || (radio && args[3] != "--radio")) {
        std::cerr << TavrinoTr("Cli", "tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]\n");
        return kExitUsage;
    }
    if (!OpenForReading(doc, args[0])) return kExitFailed;

    const auto gui = startGui();
    std::unique_ptr<DocumentListingModel> listing;
    std::unique_ptr<PrintJob> job;
    if (kind == "list") {
        const TableKind table = TableKindOf(radio);
        listing = std::make_unique<DocumentListingModel>(doc, table, ListAllChannels(doc, table));
        job = std::make_unique<CListPrintJob>(*listing);
    } else {
        job = std::make_unique<CTreePrintJob>(DocumentTreeRows(doc));
    }
    std::string error;
    // Negative means the PDF could not be written; zero means there were no rows.
    const int pages = PrintToPdf(*job, args[2], DefaultPdfPageLayout(), error);
    if (pages < 0) {
        std::cerr << TavrinoTr("Cli", "Can not write the output!") << "\n" << error << "\n";
        return kExitFailed;
    }
    if (pages == 0) {
        std::cerr << TavrinoTr("Cli", "There is nothing to print: the list has no rows.\n");
        return kExitFailed;
    }
    std::cout << FillIn(TavrinoTr("Cli", "%1: %n page(s)", nullptr, pages), {args[2]}) << "\n";
    return kExitOk;
}
