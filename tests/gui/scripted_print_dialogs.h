// Print dialogs answered by a test: Print prints to the PDF file the test names, the preview
// draws its pages into a PDF file, Print Setup applies the test's change. Counts what was shown.
#pragma once

#include <QPrinter>
#include <QString>
#include <functional>
#include <string>

#include "print/print_dialogs.h"

class ScriptedPrintDialogs : public PrintDialogs {
public:
    bool printAnswer = true;
    QString printToPdf;                                 // the file chosen in the dialog; empty: as proposed
    QString previewPdf;                                 // where the preview's pages are drawn
    std::function<void(QPrinter&)> pageSetupChange;     // what the user changes in Print Setup
    int printsShown = 0, previewsShown = 0, pageSetupsShown = 0;
    bool previewClosedByCancel = false;                 // the preview's drawing was cancelled
    QString proposedPdf;                                // the PDF file the print dialog proposed

    bool print(QPrinter& printer, QWidget*) override {
        ++printsShown;
        if (printer.outputFormat() == QPrinter::PdfFormat) proposedPdf = printer.outputFileName();
        if (!printToPdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printToPdf);
        }
        return printAnswer;
    }
    void preview(QPrinter& printer, const std::function<bool(QPrinter&)>& paint, QWidget*) override {
        ++previewsShown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewPdf);
        previewClosedByCancel = !paint(printer);
    }
    bool pageSetup(QPrinter& printer, QWidget*) override {
        ++pageSetupsShown;
        if (pageSetupChange) pageSetupChange(printer);
        return bool(pageSetupChange);
    }
};
