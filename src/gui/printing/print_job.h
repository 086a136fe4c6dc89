// A print job as a page loop runs it: the page count first, then one call per page. The
// editor's Print, Print Direct and Print Preview and the command-line tool run the same jobs,
// on a printer or on a PDF file.
#pragma once

#include <QSize>

class Progress;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The pages are laid out in 1/600 inch ("print units"), the device units of the printers the
// layouts were made for, so that a page looks the same on every printer and in a PDF.
inline constexpr int kPrintUnitsPerInch = 600;

class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Measures the job for the device (its printable area) and returns its number of pages;
    // 0 prints nothing.
    virtual int BeginPrinting(const QPaintDevice& device) = 0;
    // Draws page `page` (from 1) with `painter`, open on the device.
    virtual void PrintPage(QPainter& painter, int page) = 0;
};

// The device's printable area in print units.
QSize PrintableSizeInUnits(const QPaintDevice& device);
// Maps print units, times `scale`, onto the painter's device.
void MapPrintUnits(QPainter& painter, qreal scale = 1);

// Pages needed for `rows` rows, `rowsPerPage` to a page; no rows, no page.
int PageCount(int rows, int rowsPerPage);
// The rows first .. end - 1 of page `page` (from 1).
struct PageRows {
    int first = 0;
    int end = 0;
};
PageRows RowsOfPage(int page, int rowsPerPage, int rows);

// What RunPrintJob and PrintToPdf return when the user cancelled.
inline constexpr int kPrintCancelled = -2;

// Runs `job` on `device`: BeginPrinting, then every page the device's page ranges select (all
// of them when it names none), each on a sheet of its own. Returns the number of pages
// printed; 0 when the job has none (the device is then not opened, so nothing is printed or
// written), -1 when the device cannot be opened or refuses a new sheet. `progress` counts the
// pages, asked before each page and once after the last: when it cancels, no further page is
// drawn and kPrintCancelled is returned (the device has been ended; what a device made of
// the pages drawn until then is the caller's to throw away).
int RunPrintJob(PrintJob& job, QPagedPaintDevice& device, Progress* progress = nullptr);
