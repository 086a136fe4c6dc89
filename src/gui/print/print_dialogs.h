// The print dialogs of the editor: Print, Print Preview and Print Setup go through a
// PrintDialogs, so that tests can answer them as a user would without a dialog blocking them.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    // The print dialog on `printer` (printer, pages, copies, or a PDF file); true when the user
    // chose to print, with the choices in the printer.
    virtual bool print(QPrinter& printer, QWidget* parent) = 0;
    // The preview window, two pages side by side; `paint` draws the document on the printer
    // it is given, whenever the window needs the pages (and when the user prints from it).
    // When `paint` returns false (the user cancelled it) the window closes.
    virtual void preview(QPrinter& printer, const std::function<bool(QPrinter&)>& paint, QWidget* parent) = 0;
    // Print Setup: paper, orientation and margins; true when the user accepted them.
    virtual bool pageSetup(QPrinter& printer, QWidget* parent) = 0;
};

// The platform's dialogs.
class QtPrintDialogs : public PrintDialogs {
public:
    bool print(QPrinter& printer, QWidget* parent) override;
    void preview(QPrinter& printer, const std::function<bool(QPrinter&)>& paint, QWidget* parent) override;
    bool pageSetup(QPrinter& printer, QWidget* parent) override;
};
