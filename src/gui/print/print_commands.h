// File > Print, Print Direct, Print Preview and Print Setup: the printer they share for the
// whole session, their dialogs, and a PDF file where there is no printer. What is printed is
// the active pane's job: the channel list or the tree.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "common/prompter.h"
#include "printing/print_job.h"

class CTavrinoDoc;
class PrintDialogs;
class Progress;
class QAbstractItemView;
class QPrinter;
class QTreeView;

class CPrintCommands : public QObject {
    Q_OBJECT
public:
    // Makes the job anew for every run of its pages (the preview may run them several times).
    using JobSource = std::function<std::unique_ptr<PrintJob>()>;

    // `listIsActive` tells whether the channel list (else the tree) is the active pane.
    CPrintCommands(const CTavrinoDoc& doc, Prompter& prompter, const QAbstractItemView& list, const QTreeView& tree,
                   std::function<bool()> listIsActive, QWidget* parent);
    ~CPrintCommands() override;

    // Tests answer the dialogs with their own; nullptr returns to the platform's.
    void SetDialogs(PrintDialogs* dialogs);
    // The printer of the whole session: the one chosen last, with the page set up last.
    QPrinter& Printer();

    // The commands print the active pane's job.
    // The print dialog, then the pages on the printer (or PDF file) chosen there. Without a
    // printer the dialog proposes a PDF file beside the database.
    void OnFilePrint();
    // The pages on the default printer, without a dialog; without a printer, a PDF file beside
    // the database, named after it, and a message that says where it is.
    void OnFilePrintDirect();
    // The preview window with two pages side by side, from which the user may print.
    void OnFilePrintPreview();
    // Paper, orientation and margins for the printouts that follow.
    void OnFilePrintSetup();

    JobSource ActivePaneJob() const;

    // A PDF file beside the database, named after it ("channels.sdx": "channels.pdf"), that
    // does not exist yet; in the documents folder while no database has a file.
    QString PdfPathBesideDatabase() const;

private:
    // Runs the job on `printer` with a progress dialog; tells the user when it cannot be
    // printed. Pages printed, or kPrintCancelled.
    int Print(const JobSource& job, QPrinter& printer);
    // Runs `work` with a progress dialog labelled `label`, which is gone when it returns.
    int WithProgress(const char* label, const std::function<int(Progress*)>& work);
    QWidget* ParentWidget() const;
    // A message with the application's caption: `text` with `where` for its %1.
    void Tell(const char* text, const QString& where, Prompter::Icon icon);

    const CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    const QAbstractItemView& m_list;
    const QTreeView& m_tree;
    std::function<bool()> m_listIsActive;
    std::unique_ptr<PrintDialogs> m_pOwnDialogs;
    PrintDialogs* m_pDialogs;
    std::unique_ptr<QPrinter> m_pPrinter;   // made by Printer()
    QString m_strProposedPdf;   // the PDF file the print dialog was last given to propose
};

// The jobs of the two panes: the channel list's rows as its model shows them, and the tree's
// visible nodes as they are expanded.
CPrintCommands::JobSource ListPrintJobSource(const QAbstractItemView& list);
CPrintCommands::JobSource TreePrintJobSource(const QTreeView& tree);

// Texts of the printing messages.
inline constexpr char kMsgPrintedToPdf[] = QT_TRANSLATE_NOOP("Messages", "There is no printer. The pages were saved as\n%1");
inline constexpr char kMsgCannotPrint[] = QT_TRANSLATE_NOOP("Messages", "Can not print!\n%1");
// Labels of the progress dialogs.
inline constexpr char kProgressPrinting[] = QT_TRANSLATE_NOOP("Messages", "Printing...");
inline constexpr char kProgressPreview[] = QT_TRANSLATE_NOOP("Messages", "Preparing the preview...");
