#include "print/print_commands.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTreeView>
#include <utility>

#include "common/app_identity.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/base/progress.h"
#include "core/document/tavrino_doc.h"
#include "print/print_dialogs.h"
#include "print/tree_view_print_rows.h"
#include "printing/list_print_job.h"
#include "printing/pdf_output.h"

namespace {

// The preview window draws its pages on the session's printer, whose paint engine records
// them as pictures for showing.
bool DrawsPreview(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

}  // namespace

CPrintCommands::CPrintCommands(const CTavrinoDoc& doc, Prompter& prompter, const QAbstractItemView& list,
                               const QTreeView& tree, std::function<bool()> listIsActive, QWidget* parent)
    : QObject(parent),
      m_doc(doc),
      m_prompter(prompter),
      m_list(list),
      m_tree(tree),
      m_listIsActive(std::move(listIsActive)),
      m_pOwnDialogs(std::make_unique<QtPrintDialogs>()),
      m_pDialogs(m_pOwnDialogs.get()) {}

CPrintCommands::~CPrintCommands() = default;

QPrinter& CPrintCommands::Printer() {
    // Made when first needed: asking the system for its printers takes time the start-up
    // need not spend.
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a printer the printer is a PDF file: give it the page the PDF files get.
        if (m_pPrinter->outputFormat() == QPrinter::PdfFormat) m_pPrinter->setPageLayout(DefaultPdfPageLayout());
    }
    return *m_pPrinter;
}

void CPrintCommands::SetDialogs(PrintDialogs* dialogs) { m_pDialogs = dialogs ? dialogs : m_pOwnDialogs.get(); }

QWidget* CPrintCommands::ParentWidget() const { return qobject_cast<QWidget*>(parent()); }

QString CPrintCommands::PdfPathBesideDatabase() const {
    QString folder;
    QString name;
    if (!m_doc.strSdxPath.empty()) {
        const QFileInfo database(FromNativePath(m_doc.strSdxPath));
        folder = database.absolutePath();
        name = database.completeBaseName();
    }
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    if (name.isEmpty()) name = QString::fromLatin1(kAppTitle);
    // A file of that name is never replaced: it may not be an earlier printout.
    QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    for (int n = 2; PathExists(path); ++n) path = QDir(folder).filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(n));
    return path;
}

void CPrintCommands::Tell(const char* text, const QString& where, Prompter::Icon icon) {
    m_prompter.message(QString::fromLatin1(kAppTitle), MessageText(text).arg(ShownPath(where)), icon);
}

int CPrintCommands::WithProgress(const char* label, const std::function<int(Progress*)>& work) {
    // The dialog goes when the work ends, before any message: alive, it would show itself
    // over the message once its delay ran out.
    const std::unique_ptr<Progress> progress = m_prompter.progress(QString::fromLatin1(kAppTitle), MessageText(label));
    return work(progress.get());
}

int CPrintCommands::Print(const JobSource& job, QPrinter& printer) {
    const bool preview = DrawsPreview(printer);
    // A PDF file is written whole once its last page is drawn, under the bytes of its name:
    // a cancelled or failed printout leaves a file of that name as it was (Qt's own PDF
    // output would have begun it anew, under the UTF-8 of the name).
    const QString pdf = printer.outputFormat() == QPrinter::PdfFormat && !preview ? printer.outputFileName() : QString();
    const int printed = WithProgress(preview ? kProgressPreview : kProgressPrinting, [&](Progress* progress) {
        const std::unique_ptr<PrintJob> pages = job();
        if (pdf.isEmpty()) return RunPrintJob(*pages, printer, progress);
        std::string error;
        return PrintToPdf(*pages, ToNativePath(pdf), printer.pageLayout(), error, printer.pageRanges(), progress);
    });
    if (printed == -1) Tell(kMsgCannotPrint, pdf.isEmpty() ? printer.printerName() : pdf, Prompter::Icon::Error);
    return printed;
}

CPrintCommands::JobSource CPrintCommands::ActivePaneJob() const {
    return m_listIsActive() ? ListPrintJobSource(m_list) : TreePrintJobSource(m_tree);
}

void CPrintCommands::OnFilePrint() {
    QPrinter& printer = Printer();
    if (printer.outputFormat() == QPrinter::PdfFormat &&
        (printer.outputFileName().isEmpty() || printer.outputFileName() == m_strProposedPdf)) {
        m_strProposedPdf = PdfPathBesideDatabase();
        printer.setOutputFileName(m_strProposedPdf);
    }
    if (!m_pDialogs->print(printer, ParentWidget())) return;
    Print(ActivePaneJob(), printer);
}

void CPrintCommands::OnFilePrintDirect() {
    const JobSource job = ActivePaneJob();
    QPrinter& printer = Printer();
    // The printer chosen last, else the system's default printer.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (!defaultPrinter.isNull()) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(defaultPrinter.printerName());
        }
    }
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        Print(job, printer);
        return;
    }
    // No printer: a PDF file, on the page set up for the printer.
    const QString path = PdfPathBesideDatabase();
    const int printed = WithProgress(kProgressPrinting, [&](Progress* progress) {
        const std::unique_ptr<PrintJob> pages = job();
        std::string error;
        return PrintToPdf(*pages, ToNativePath(path), printer.pageLayout(), error, {}, progress);
    });
    if (printed == -1) Tell(kMsgCannotPrint, path, Prompter::Icon::Error);
    else if (printed > 0) Tell(kMsgPrintedToPdf, path, Prompter::Icon::Information);
}

void CPrintCommands::OnFilePrintPreview() {
    const JobSource job = ActivePaneJob();
    m_pDialogs->preview(
        Printer(), [this, &job](QPrinter& printer) { return Print(job, printer) != kPrintCancelled; }, ParentWidget());
}

void CPrintCommands::OnFilePrintSetup() { m_pDialogs->pageSetup(Printer(), ParentWidget()); }

CPrintCommands::JobSource ListPrintJobSource(const QAbstractItemView& list) {
    return [&list]() -> std::unique_ptr<PrintJob> { return std::make_unique<CListPrintJob>(*list.model()); };
}

CPrintCommands::JobSource TreePrintJobSource(const QTreeView& tree) {
    return [&tree]() -> std::unique_ptr<PrintJob> { return std::make_unique<CTreePrintJob>(TreeViewPrintRows(tree)); };
}
