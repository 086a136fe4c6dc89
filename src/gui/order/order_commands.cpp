/*
 * Implements the two order commands of the File menu for one document. Apply Order From asks for a
 * reference file, loads it with the document's character table, matches it against the document,
 * shows the result in CApplyOrderDlg and, on OK, hands the same match and the chosen options to
 * ApplyOrder. Export Order writes the document's order list to a file chosen by the user. Both
 * commands do nothing while no data is loaded.
 */
#include "order/order_commands.h"

#include <QFileInfo>
#include <QStringList>

#include "common/app_identity.h"
#include "common/file_prompts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/base/file_io.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/apply_order.h"
#include "core/exchange/order_list.h"
#include "core/exchange/order_reference_file.h"
#include "core/listing/channel_export.h"
#include "order/apply_order_dlg.h"

namespace {

// The first filter, which the file dialog selects by default, shows both database files and order
// lists.
QString referenceFilter() {
    return COrderCommands::tr(
        "SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)");
}
QString orderListFilter() { return COrderCommands::tr("Order Lists (*.txt);;All Files (*.*)"); }

}  // namespace

COrderCommands::COrderCommands(CTavrinoDoc& doc, Prompter& prompter, QWidget* window, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_pWindow(window) {}

void COrderCommands::OnApplyOrderFrom() {
    if (!m_doc.bDataLoaded) return;
    const QString path = m_prompter.fileName({false, tr("Apply Order From"), referenceFilter(), QString(),
                                              StartFolderOf(FromNativePath(m_doc.strSdxPath))});
    if (path.isEmpty()) return;

    OrderReference reference;
    std::string error;
    // The current character table code is passed so that names in the reference are decoded the
    // way the document's own names are; each failure shows its message with the loader's error
    // text and stops.
    switch (LoadOrderReference(ToNativePath(path), m_doc.CurrentCharTableCode(), reference, error)) {
        case ReferenceLoadResult::CannotOpen:
            m_prompter.message(kAppTitle, MessageText(kMsgCannotOpenFile), Prompter::Icon::Error,
                               ShownText(error));
            return;
        case ReferenceLoadResult::NotCorrect:
            m_prompter.message(kAppTitle, MessageText(kMsgNotCorrectFile), Prompter::Icon::Error,
                               ShownText(error));
            return;
        case ReferenceLoadResult::Ok: break;
    }

    // The match is computed once and used both for the dialog's counts and for ApplyOrder, so what
    // is applied is what was shown.
    const OrderMatch match = MatchOrder(m_doc, reference);
    const auto options =
        CApplyOrderDlg::Run(m_pWindow, m_prompter, m_doc, reference, match, ShownPath(QFileInfo(path).fileName()));
    if (!options) return;
    const ApplyOrderResult result = ApplyOrder(m_doc, reference, match, *options);

    // A message appears only when some favourite members found no entry in their group; otherwise
    // the command ends silently.
    if (result.EntriesLeftOut() == 0) return;
    QStringList groups;
    for (int g = 0; g < kFavGroupCount; ++g)
        if (result.entriesLeftOut[size_t(g)] > 0) groups << QStringLiteral("FAV%1").arg(g + 1);
    m_prompter.message(kAppTitle,
                       MessageText(kMsgFavouriteEntriesLeftOut).arg(result.EntriesLeftOut()).arg(groups.join(", ")),
                       Prompter::Icon::Information);
}

void COrderCommands::OnExportOrder() {
    if (!m_doc.bDataLoaded) return;
    const QString database = FromNativePath(m_doc.strSdxPath);
    // Declining to replace a file asks for another name.
    for (;;) {
        // The proposed name is the database's base name with "_order" added.
        const QString chosen = m_prompter.fileName({true, tr("Export Order"), orderListFilter(),
                                                    QFileInfo(database).completeBaseName() + QStringLiteral("_order"),
                                                    StartFolderOf(database)});
        if (chosen.isEmpty()) return;
        // The extension is added before the replace check, so the question concerns the file that
        // will actually be written.
        const std::string path = WithExportExtension(ToNativePath(chosen));
        const QString shown = FromNativePath(path);
        if (!ConfirmReplaceFile(m_prompter, shown)) continue;

        const std::string text = BuildOrderList(m_doc);
        std::string error;
        // On success nothing is shown; either way the loop ends after one write attempt.
        if (!WriteFileReplacing(path, text.data(), text.size(), error))
            m_prompter.message(kAppTitle, tr("Can not write file!\n") + ShownPath(shown),
                               Prompter::Icon::Error, ShownText(error));
        return;
    }
}
