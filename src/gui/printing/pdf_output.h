// Printing to a PDF file without a printer: the page the editor and the command-line tool
// give a PDF, and a print job written to a file.
#pragma once

#include <QPageLayout>
#include <QPageRanges>
#include <string>

class PrintJob;
class Progress;

// A4 portrait with 7 points at the sides, so that the widest line of the channel list (about
// 579 points) fits across the page, and 10 points at the top and bottom.
QPageLayout DefaultPdfPageLayout();

// Runs `job` into a PDF laid out as `layout` and writes it to `path` (file-system bytes) once
// it is complete (an existing file is replaced only then). `ranges` selects pages as a
// printer's do (none: every page). Returns the number of pages; 0 when the job has none (no
// file is written), -1 when the file cannot be written, with the reason in `error`, and
// kPrintCancelled when `progress` cancelled (nothing is written: a file at `path` stays as
// it was).
int PrintToPdf(PrintJob& job, const std::string& path, const QPageLayout& layout, std::string& error,
               const QPageRanges& ranges = {}, Progress* progress = nullptr);
