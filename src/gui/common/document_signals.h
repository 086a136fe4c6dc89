// The document's change notices as Qt signals: the item models and the main frame connect
// to them instead of each other. One per document, made by whoever shows the document (the
// main window for the edited one, the comparison pane for the other) and handed to its
// models, so that each edit reaches them once and in one order; it listens for as long as it
// lives.
#pragma once

#include <QObject>
#include <vector>

#include "core/document/table_change.h"

class CTavrinoDoc;

class DocumentSignals : public QObject, public DocumentObserver {
    Q_OBJECT
public:
    explicit DocumentSignals(CTavrinoDoc& doc, QObject* parent = nullptr);
    ~DocumentSignals() override;

    CTavrinoDoc& Document() const { return m_doc; }

    void TablesChanged(std::span<const TableChange> changes) override;
    void DocumentReset() override;
    void HistoryChanged() override;

signals:
    // An edit step was done, undone or redone, with every change it made.
    void tablesChanged(const std::vector<TableChange>& changes);
    // New, Open or Close.
    void documentReset();
    // Undo, Redo or the saved state changed.
    void historyChanged();

private:
    CTavrinoDoc& m_doc;
};
