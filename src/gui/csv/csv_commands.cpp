/*
 * Runs the CSV export and import commands on the open document, for the table kind the list view
 * shows. Export asks for a name until the user accepts replacing a file or cancels, then writes
 * the table. Import reads the file and plans its changes without touching the document. It applies
 * the plan only after the preview dialog is accepted. A failure at any step ends with a message
 * and leaves the document as it was.
 */
#include "csv/csv_commands.h"

#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/file_prompts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/channel_csv.h"
#include "core/exchange/channel_csv_import.h"
#include "core/listing/channel_export.h"
#include "core/listing/channel_listing.h"
#include "csv/csv_import_preview_dlg.h"

namespace {

QString csvFilter() { return CCsvCommands::tr("CSV Files (*.csv);;All Files (*.*)"); }

}  // namespace

CCsvCommands::CCsvCommands(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& list, QWidget* dialogParent,
                           QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_list(list), m_pDialogParent(dialogParent) {}

// Both file dialogs start from the open database's path, converted from native form before
// StartFolderOf takes its folder.
QString CCsvCommands::StartFolder() const { return StartFolderOf(FromNativePath(m_doc.strSdxPath)); }

void CCsvCommands::OnExportCsv() {
    if (!m_doc.bDataLoaded) return;
    const TableKind kind = m_list.m_bRadio;
    // An empty table gives no file: the user is told, and no file dialog opens.
    if (ProgramCount(m_doc, kind) == 0) {
        m_prompter.message(kAppTitle, MessageText(kMsgNoChannelToExport), Prompter::Icon::None);
        return;
    }
    // Declining to replace a file asks for another name.
    for (;;) {
        Prompter::FileRequest request;
        request.save = true;
        request.title = tr("Export CSV");
        request.filter = csvFilter();
        request.initialName = IsRadio(kind) ? tr("Radio_channels") : tr("TV_channels");
        request.folder = StartFolder();
        const QString chosen = m_prompter.fileName(request);
        if (chosen.isEmpty()) return;

        // WithCsvExtension completes the path before the replace check, so the question names the
        // file that will actually be written.
        const std::string path = WithCsvExtension(ToNativePath(chosen));
        const QString shown = FromNativePath(path);
        if (!ConfirmReplaceFile(m_prompter, shown)) continue;

        std::string error;
        if (!WriteChannelCsvFile(m_doc, kind, path, error))
            m_prompter.message(kAppTitle, tr("Can not write file!\n") + ShownPath(shown), Prompter::Icon::Error,
                               ShownText(error));
        // A write error and success both end the command; only a declined replace goes back to the
        // file dialog.
        return;
    }
}

void CCsvCommands::OnImportCsv() {
    if (!m_doc.bDataLoaded) return;
    Prompter::FileRequest request;
    request.title = tr("Import CSV");
    request.filter = csvFilter();
    request.folder = StartFolder();
    const QString chosen = m_prompter.fileName(request);
    if (chosen.isEmpty()) return;

    const std::string path = ToNativePath(chosen);
    std::string text, error;
    if (!ReadChannelCsvFile(path, text, error)) {
        m_prompter.message(kAppTitle, tr("Can not read file!\n") + ShownPath(chosen), Prompter::Icon::Error,
                           ShownText(error));
        return;
    }
    const TableKind kind = m_list.m_bRadio;
    CsvImportPlan plan;
    CsvRefusal refusal;
    // Planning only inspects the document, so a refusal changes nothing; the refusal text goes in
    // the message body and the path in its details.
    if (!PlanChannelCsvImport(m_doc, kind, text, plan, refusal)) {
        // What is wrong and where, in the message itself: the user goes back to the spreadsheet.
        m_prompter.message(kAppTitle, MessageText(kMsgCsvNotImported) + u'\n' + QString::fromStdString(refusal.Text()),
                           Prompter::Icon::Error, ShownPath(chosen));
        return;
    }
    // Only a plan with no changes and no skipped rows skips the preview; skipped rows alone still
    // open it, so the user sees which lines were dropped.
    if (plan.ChangesNothing() && plan.skipped.empty()) {
        m_prompter.message(kAppTitle, MessageText(kMsgCsvChangesNothing).arg(IsRadio(kind) ? tr("radio") : tr("TV")),
                           Prompter::Icon::Information);
        return;
    }
    CCsvImportPreviewDlg preview(m_doc, plan, ShownPath(chosen), m_pDialogParent);
    // Cancel leaves the plan unapplied; the document changes only on the next line.
    if (m_prompter.exec(preview) != QDialog::Accepted) return;
    ApplyChannelCsvImport(m_doc, plan);
}
