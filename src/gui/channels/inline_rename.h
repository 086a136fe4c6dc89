// Rename in place: F2 (or a slow second click on the name of the current row) opens an editor
// over the Name cell of the channel list. It takes a name as the channel dialog's Name field
// does (the names' character set, the record's length counted in that set); Enter stores it
// as one step that changes the name and nothing else of the record, Escape leaves it. The
// focus leaving the editor stores the name too, as item views do.
#pragma once

#include <QObject>
#include <QLineEdit>
#include <QPointer>

#include "core/records/table_kind.h"

class CTavrinoDoc;
class CTavrinoView;
class Prompter;

class CInlineRename : public QObject {
    Q_OBJECT
public:
    CInlineRename(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& view, QObject* parent = nullptr);

    // Opens the editor on the current row's name; nothing without a current row.
    void Start();
    bool IsEditing() const { return m_pEditor != nullptr; }
    QLineEdit* Editor() const { return m_pEditor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Stores the typed name (a blank one is refused with the dialog's message and the editor
    // stays, unless the focus left it); closes the editor.
    void Commit(bool focusLeft);
    void Close();
    void Place();

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    CTavrinoView& m_view;
    QPointer<QLineEdit> m_pEditor;
    int m_nProgram = -1;   // position in the table of the view's kind
    TableKind m_kind = TableKind::TV;
    bool m_bClosing = false;
};
