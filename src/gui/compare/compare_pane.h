// The pane of the database the edited one is compared with: its path and the comparison's
// counts, its tree and its channel list with the marks (compare_tree_model.h,
// compare_list_model.h), TV or radio, "Show only differences", "Take favourite groups" and
// the Copy to This Database button. The pane only shows and reports: the copy is the
// commands' (compare_commands.h).
#pragma once

#include <QWidget>

#include "core/compare/database_copy.h"

class ChannelTableModel;
class CompareListModel;
class CompareMarks;
class CompareTreeModel;
class CTavrinoDoc;
class NavigationTreeModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class QTreeView;

class ComparePane : public QWidget {
    Q_OBJECT
public:
    // `copy` is the Copy to This Database command, for the button and the context menus.
    ComparePane(CTavrinoDoc& there, const QString& path, const CompareMarks& marks, QAction& copy,
                QWidget* parent = nullptr);

    QTreeView& Tree() const { return *m_pTree; }
    QTableView& List() const { return *m_pList; }
    CompareTreeModel& TreeModel() const { return *m_pTreeModel; }
    CompareListModel& ListModel() const { return *m_pListModel; }
    QCheckBox& OnlyDifferences() const { return *m_pOnlyDifferences; }
    QCheckBox& TakeFavourites() const { return *m_pTakeFavourites; }

    // Lists the TV (0) or radio (1) programs of the node selected in the tree.
    void ShowKind(TableKind kind);
    // What Copy to This Database takes: the rows selected in the list when the list was the
    // last of the two views to be chosen in (focus or selection), else the satellites and
    // transponders selected in the tree; with the favourite groups as the check box says.
    CopyChoice SelectedChoice() const;
    bool HasSelection() const;

signals:
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTreeCurrentChanged();
    void UpdateSummary();

    const CTavrinoDoc& m_there;
    const CompareMarks& m_marks;
    NavigationTreeModel* m_pNavigation = nullptr;
    ChannelTableModel* m_pChannels = nullptr;
    CompareTreeModel* m_pTreeModel = nullptr;
    CompareListModel* m_pListModel = nullptr;
    QLabel* m_pSummary = nullptr;
    QComboBox* m_pKind = nullptr;
    QCheckBox* m_pOnlyDifferences = nullptr;
    QCheckBox* m_pTakeFavourites = nullptr;
    QTreeView* m_pTree = nullptr;
    QTableView* m_pList = nullptr;
    bool m_bListActive = false;
};
