// File > Compare With..., File > Close Comparison and Edit > Copy to This Database: a second
// database opened read-only (its own document, without the settings dump, a read-only file
// will do) in a pane beside the list, the differences marked on both sides, and copies from
// it into the edited database, each one step of its history. A copy is also dropped: rows or
// nodes dragged from the pane onto the editor's own list or tree.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "core/compare/database_copy.h"

class CLeftView;
class CompareMarks;
class ComparePane;
class CTavrinoDoc;
class DocumentSignals;
class CTavrinoView;
class Prompter;
class QAction;
class QDockWidget;
class QMainWindow;
class QMimeData;
class QAbstractItemDelegate;

class CompareCommands : public QObject {
    Q_OBJECT
public:
    // `list` and `tree` are the editor's own views: they get the marks, the list the "only
    // differences" filter, and both take the drops.
    CompareCommands(DocumentSignals& notices, Prompter& prompter, QMainWindow& window, CTavrinoView& list,
                    CLeftView& tree, QObject* parent = nullptr);
    ~CompareCommands() override;

    // The commands' actions; the main window puts them in its menus.
    QAction& CompareWithAction() const { return *m_pCompareWith; }
    QAction& CloseComparisonAction() const { return *m_pClose; }
    QAction& CopyAction() const { return *m_pCopy; }

    // File > Compare With...: asks for the file and opens it.
    void OnCompareWith();
    // Opens the database at `path` beside the list (a comparison open before is closed). True
    // when it opened; otherwise the user was told why.
    bool OpenComparison(const QString& path);
    void OnCloseComparison();
    // Copy to This Database: what is selected in the pane.
    void OnCopyToThisDatabase();
    // A drop of rows or nodes dragged from the pane. True when the data came from it (whether
    // or not the copy added anything).
    bool DropCopy(const QMimeData* data);

    bool IsComparing() const { return m_pOther != nullptr; }
    const CTavrinoDoc* OtherDocument() const { return m_pOther.get(); }
    ComparePane* Pane() const { return m_pPane; }
    CompareMarks* Marks() const { return m_pMarks.get(); }
    // Enabling of the actions, from the comparison and the pane's selection.
    void UpdateActions();

signals:
    // A line for the status bar: what a copy added.
    void statusMessage(const QString& text);
    // A comparison was opened or closed.
    void comparisonChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Copy(CopyChoice choice);
    void MarkOwnViews(bool on);
    // "Show only differences" on the editor's own list too.
    void FilterOwnList(bool onlyDifferences);

    CTavrinoDoc& m_doc;
    DocumentSignals& m_notices;   // the edited database's change notices
    Prompter& m_prompter;
    QMainWindow& m_window;
    CTavrinoView& m_list;
    CLeftView& m_tree;
    QAction* m_pCompareWith = nullptr;
    QAction* m_pClose = nullptr;
    QAction* m_pCopy = nullptr;
    std::unique_ptr<CTavrinoDoc> m_pOther;
    std::unique_ptr<CompareMarks> m_pMarks;
    QPointer<QDockWidget> m_pDock;
    ComparePane* m_pPane = nullptr;
    QAbstractItemDelegate* m_pListDelegate = nullptr;   // the views' own, while the marks' show
    QAbstractItemDelegate* m_pTreeDelegate = nullptr;
};
