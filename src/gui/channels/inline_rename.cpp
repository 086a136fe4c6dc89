/*
 * Puts a one-line editor over the Name cell of the view's current row and turns what is typed into
 * a channel rename. Start builds the editor, fills it from the program record through the
 * document's character table and filters its events. Place keeps the editor over the cell while
 * the view scrolls. The filter sends Enter to Commit, Escape to Close and loss of focus to a
 * Commit that gives up quietly on a refused name. Commit checks the text, closes the editor and
 * only then calls RenameChannel with the table kind and program number taken at Start. A reset,
 * layout change, insertion or removal in the view's model closes the editor first.
 */
#include "channels/inline_rename.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "channels/channel_properties_dlg.h"
#include "channels/tavrino_view.h"
#include "common/app_identity.h"
#include "common/dialog_parts.h"
#include "common/message_text.h"
#include "common/prompter.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_edit.h"
#include "core/names/name_bytes.h"

CInlineRename::CInlineRename(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& view, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_view(view) {
    // The rows the editor stands on may go or change places: the editor goes with them.
    QAbstractItemModel* model = view.model();
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &CInlineRename::Close);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, &CInlineRename::Close);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CInlineRename::Close);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &CInlineRename::Close);
    connect(view.verticalScrollBar(), &QScrollBar::valueChanged, this, &CInlineRename::Place);
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, &CInlineRename::Place);
}

void CInlineRename::Start() {
    // A second Start while an editor is open does nothing, and neither does one before data is
    // loaded.
    if (m_pEditor || !m_doc.bDataLoaded) return;
    const QModelIndex current = m_view.currentIndex();
    if (!current.isValid()) return;
    // Kind and program are captured now, so the rename goes to the record the editor opened on.
    m_kind = m_view.m_bRadio;
    m_nProgram = m_view.programAtRow(m_view.ListingRow(current.row()));
    // programAtRow gives -1 for a row outside the listing.
    if (m_nProgram < 0) return;
    // Scrolling first brings the Name cell into sight, so Place gets a visible rectangle for it.
    m_view.scrollTo(m_view.model()->index(current.row(), CTavrinoView::kNameColumn));
    const PROGRAM_STRUCT& program = ProgramTable(m_doc, m_kind)[m_nProgram];
    auto* editor = new QLineEdit(m_view.viewport());
    editor->setObjectName(QStringLiteral("channelNameEditor"));
    editor->setAccessibleName(tr("Name"));
    editor->setFrame(false);
    // This limit counts characters of the text; the name is cut to bytes of the character table
    // later, in NameBytesFromText.
    editor->setMaxLength(CChannelPropertiesDlg::kMaxNameBytes);
    editor->setText(QString::fromStdString(
        NameToEditText(program.acName, sizeof program.acName, m_doc.CurrentCharTableCode())));
    editor->selectAll();
    editor->installEventFilter(this);
    // m_pEditor must be set before Place, which returns early while it is null.
    m_pEditor = editor;
    Place();
    editor->show();
    editor->setFocus();
}

void CInlineRename::Place() {
    if (!m_pEditor) return;
    const QModelIndex current = m_view.currentIndex();
    if (!current.isValid()) return;
    m_pEditor->setGeometry(m_view.visualRect(m_view.model()->index(current.row(), CTavrinoView::kNameColumn)));
}

bool CInlineRename::eventFilter(QObject* watched, QEvent* event) {
    // Only events of the open editor are handled; everything else passes on untouched.
    if (watched != m_pEditor) return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Commit(false);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Enter and Escape belong to the editor, not to a shortcut of the window.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes the key reach the editor as a KeyPress instead of firing a
        // window shortcut.
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !m_bClosing) {
        // Close and the refusal message both set m_bClosing, so focus lost in those moments does
        // not commit.
        Commit(true);
    }
    return false;
}

void CInlineRename::Commit(bool focusLeft) {
    if (!m_pEditor || m_bClosing) return;
    const int code = m_doc.CurrentCharTableCode();
    const std::string name =
        NameBytesFromText(m_pEditor->text().toStdString(), size_t(CChannelPropertiesDlg::kMaxNameBytes), code);
    // A character the set has no place for is refused, as the channel dialog refuses it; a
    // channel without a name cannot be told from the others.
    QString refusal = dialogfields::NameRefusal(m_pEditor->text(), code);
    // A name of spaces alone counts as empty: for "   ", find_first_not_of(' ') gives npos.
    if (refusal.isEmpty() && name.find_first_not_of(' ') == std::string::npos)
        refusal = MessageText(CChannelPropertiesDlg::kMsgEnterName);
    if (!refusal.isEmpty()) {
        // Leaving the editor keeps the name it had.
        if (focusLeft) {
            Close();
            return;
        }
        // Without the flag, the message box taking focus would raise FocusOut and a nested
        // Commit(true) would close the editor under the message.
        m_bClosing = true;   // the message takes the focus for a while
        m_prompter.message(kAppTitle, tr("Name") + QStringLiteral(": ") + refusal, Prompter::Icon::Information);
        m_bClosing = false;
        // m_pEditor is null if something closed the editor while the message was shown.
        if (m_pEditor) m_pEditor->setFocus();
        return;
    }
    const TableKind kind = m_kind;
    const int program = m_nProgram;
    // The editor is closed before the document changes; kind and program are copied into locals
    // first.
    Close();
    // The same name again is no change and no step.
    const PROGRAM_STRUCT* table = ProgramTable(m_doc, kind);
    // The table may have fewer programs than when editing began, and then the rename is dropped.
    if (program >= ProgramCount(m_doc, kind)) return;
    // The stored name is read up to its first NUL or the whole field; if it equals the new bytes,
    // no edit step is recorded.
    if (std::string(table[program].acName, strnlen(table[program].acName, sizeof table[program].acName)) == name)
        return;
    RenameChannel(m_doc, kind, program, name);
}

void CInlineRename::Close() {
    if (!m_pEditor) return;
    m_bClosing = true;
    QLineEdit* editor = m_pEditor;
    m_pEditor = nullptr;
    // Focus is read before hiding, since hiding the focused editor moves the focus away.
    const bool hadFocus = editor->hasFocus();
    editor->hide();
    // deleteLater, because Close can run from within the editor's own event, as with Escape in
    // eventFilter.
    editor->deleteLater();
    if (hadFocus) m_view.setFocus();
    m_bClosing = false;
}
