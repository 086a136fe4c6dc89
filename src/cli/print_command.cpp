#include "print_command.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "channel_listing.h"
#include "cli_support.h"
#include "printing/document_listing_model.h"
#include "printing/document_tree_rows.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"
#include "tavrino_doc.h"
#include "printing/tree_print_job.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The GUI part of Qt, started for printing: fonts and images, no window. The offscreen
// platform needs no display, so the pages do not depend on one.
std::unique_ptr<QGuiApplication> startGui() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tavrino-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int CommandPrint(CTavrinoDoc& doc, const std::vector<std::string>& args) {
    const std::string& kind = args[1];
    const bool radio = args.size() == 4;
    if ((kind != "list" && kind != "tree") || (radio && args[3] != "--radio")) {
        std::cerr << "tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]\n";
        return kExitUsage;
    }
    if (!OpenForReading(doc, args[0])) return kExitFailed;

    const auto gui = startGui();
    std::unique_ptr<DocumentListingModel> listing;
    std::unique_ptr<PrintJob> job;
    if (kind == "list") {
        listing = std::make_unique<DocumentListingModel>(doc, radio ? 1 : 0, ListAllChannels(doc, radio ? 1 : 0));
        job = std::make_unique<CListPrintJob>(*listing);
    } else {
        job = std::make_unique<CTreePrintJob>(DocumentTreeRows(doc));
    }
    std::string error;
    const int pages = PrintToPdf(*job, args[2], DefaultPdfPageLayout(), error);
    if (pages < 0) {
        std::cerr << "Can not write the output!\n" << error << "\n";
        return kExitFailed;
    }
    if (pages == 0) {
        std::cerr << "There is nothing to print: the list has no rows.\n";
        return kExitFailed;
    }
    std::cout << args[2] << ": " << pages << (pages == 1 ? " page\n" : " pages\n");
    return kExitOk;
}
