/*
 * Registers with the document's history for its whole lifetime and re-emits each observer notice
 * as the matching Qt signal.
 */
#include "common/document_signals.h"

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"

DocumentSignals::DocumentSignals(CTavrinoDoc& doc, QObject* parent) : QObject(parent), m_doc(doc) {
    m_doc.History().AddObserver(this);
}

DocumentSignals::~DocumentSignals() { m_doc.History().RemoveObserver(this); }

void DocumentSignals::TablesChanged(std::span<const TableChange> changes) {
    // The span owns nothing, so the signal carries a copy of the changes.
    emit tablesChanged(std::vector<TableChange>(changes.begin(), changes.end()));
}

void DocumentSignals::DocumentReset() { emit documentReset(); }

void DocumentSignals::HistoryChanged() { emit historyChanged(); }
