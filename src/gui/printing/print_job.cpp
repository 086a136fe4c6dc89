/*
 * Runs a PrintJob's page loop on a paged device. It also holds the helpers the jobs share: the
 * device's size in print units, the painter's mapping onto it, and page and row arithmetic.
 */
#include "printing/print_job.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "core/base/progress.h"

QSize PrintableSizeInUnits(const QPaintDevice& device) {
    // Scales by the device's logical resolution: 595 pixels at 72 dpi gives 595 x 600 / 72 = 4958
    // units. A resolution of 0 is treated as 1.
    return {device.width() * kPrintUnitsPerInch / qMax(1, device.logicalDpiX()),
            device.height() * kPrintUnitsPerInch / qMax(1, device.logicalDpiY())};
}

void MapPrintUnits(QPainter& painter, qreal scale) {
    const QPaintDevice* device = painter.device();
    // Reset first so that calling this on every page does not compound the scaling.
    painter.resetTransform();
    painter.scale(scale * device->logicalDpiX() / kPrintUnitsPerInch, scale * device->logicalDpiY() / kPrintUnitsPerInch);
}

int PageCount(int rows, int rowsPerPage) {
    if (rows <= 0) return 0;
    rowsPerPage = std::max(rowsPerPage, 1);
    // Ceiling division: 250 rows at 97 a page gives 3 pages; a per-page count below 1 counts as 1.
    return (rows + rowsPerPage - 1) / rowsPerPage;
}

PageRows RowsOfPage(int page, int rowsPerPage, int rows) {
    rowsPerPage = std::max(rowsPerPage, 1);
    // Page 3 at 97 a page of 250 rows gives rows 194 .. 249. A page past the end clamps to an
    // empty range at the row count.
    const int first = std::clamp((page - 1) * rowsPerPage, 0, std::max(rows, 0));
    return {first, std::min(first + rowsPerPage, std::max(rows, 0))};
}

int RunPrintJob(PrintJob& job, QPagedPaintDevice& device, Progress* progress) {
    const int pages = job.BeginPrinting(device);
    const QPageRanges ranges = device.pageRanges();
    // The selected pages are counted first so that progress has a total before any page is drawn.
    int selected = 0;
    for (int page = 1; page <= pages; ++page)
        if (ranges.isEmpty() || ranges.contains(page)) ++selected;
    int printed = 0;
    QPainter painter;
    const auto cancel = [&painter] {
        if (painter.isActive()) painter.end();
        return kPrintCancelled;
    };
    for (int page = 1; page <= pages; ++page) {
        if (!ranges.isEmpty() && !ranges.contains(page)) continue;
        if (!KeepGoing(progress, printed, selected)) return cancel();
        // The painter opens on the first printed page only, so a job without pages never opens the
        // device. begin starts the first sheet; each later page needs newPage.
        if (printed == 0) {
            if (!painter.begin(&device)) return -1;
            // The pages read left to right in every language of the window: a right-to-left
            // layout would mirror the columns and move the rules' blanks and bars.
            painter.setLayoutDirection(Qt::LeftToRight);
        } else if (!device.newPage()) {
            painter.end();
            return -1;
        }
        // Saved and restored so that one page's transform, pen and font do not carry into the
        // next.
        painter.save();
        job.PrintPage(painter, page);
        painter.restore();
        ++printed;
    }
    // One more progress check after the last page, so a cancel during the final page is still
    // reported.
    if (printed > 0 && !KeepGoing(progress, printed, selected)) return cancel();
    if (painter.isActive()) painter.end();
    return printed;
}
