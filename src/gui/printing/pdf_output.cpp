/*
 * Supplies the default A4 page for PDFs and runs a print job into a PDF held in memory. The file
 * is written only once the job has finished, so a cancelled or failed job leaves any existing file
 * as it was.
 */
#include "printing/pdf_output.h"

#include <QBuffer>
#include <QPdfWriter>

#include "core/base/file_io.h"
#include "printing/print_job.h"

namespace {
// Room for the PDF of a full channel list, so that the file grows without being copied.
constexpr qsizetype kPdfReserve = 4 << 20;
}  // namespace

QPageLayout DefaultPdfPageLayout() {
    // The margins are left, top, right and bottom, in points.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(7, 10, 7, 10), QPageLayout::Point);
}

int PrintToPdf(PrintJob& job, const std::string& path, const QPageLayout& layout, std::string& error,
               const QPageRanges& ranges, Progress* progress) {
    QByteArray pdf;
    pdf.reserve(kPdfReserve);
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Tavrino"));
        // At 600 dots per inch, one device pixel is one print unit.
        writer.setResolution(kPrintUnitsPerInch);
        writer.setPageLayout(layout);
        writer.setPageRanges(ranges);
        pages = RunPrintJob(job, writer, progress);
    }
    if (pages == kPrintCancelled) return kPrintCancelled;
    if (pages < 0) {
        error = "the PDF could not be made";
        return -1;
    }
    // A job with no pages writes no file.
    if (pages == 0) return 0;
    return WriteFileReplacing(path, pdf.constData(), size_t(pdf.size()), error) ? pages : -1;
}
