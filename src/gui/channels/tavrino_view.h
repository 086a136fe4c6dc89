// The channel list: the programs of the document that the tree's selection names, TV or
// radio, with 35 columns.
#pragma once

#include <QItemSelection>
#include <QTableView>
#include <functional>
#include <vector>

#include "channels/channel_selection.h"
#include "core/listing/channel_listing.h"

class ChannelListColumns;
class ChannelFilterModel;
class CTavrinoDoc;
class DocumentSignals;
class Prompter;
class ChannelTableModel;
class QMenu;
class QTimer;

class CTavrinoView : public QTableView, public ChannelSelection {
    Q_OBJECT
public:
    CTavrinoView(DocumentSignals& notices, Prompter& prompter, QWidget* parent = nullptr);

    // What the list shows (the tree asks for it); each listing is built afresh, with its
    // columns in their own order and widths. A favourite group's listing drops the group's
    // entries that no program answers any more.
    void ShowListing(const ChannelListing& listing);
    const ChannelListing& Listing() const override;
    TableKind ListedTable() const override { return m_bRadio; }
    void ShowAllChannels() { ShowListing({ListKind::All, -1}); }
    void ShowSatelliteChannels(int nSatellite) { ShowListing({ListKind::Satellite, nSatellite}); }
    void ShowTransponderChannels(int nTPId) { ShowListing({ListKind::Transponder, nTPId}); }
    void ShowFavoriteChannels(int nFavGroup) { ShowListing({ListKind::Favourite, nFavGroup}); }
    // Stores kind in m_bRadio and repeats the listing shown.
    void RefreshList(TableKind kind);
    // Deletes all rows; the columns stay.
    void ClearList();
    // File > Export TXT...: checks, file dialog, overwrite question, then writes the file.
    void ExportChannelList();

    // The listing's rows, whether the find box shows them or not: row r of the listing is
    // the one numbered r + 1 in the "Index" column.
    int rowCountListed() const;            // m_nRowCount
    int programAtRow(int row) const override;        // m_anRowProgram[row]; -1 outside the rows
    const std::vector<int>& rowMap() const override;  // m_anRowProgram: table index of each row

    // The find box's text: the list shows the listing's rows whose programs it finds (see
    // ChannelFilter). The text stays when the listing changes.
    void SetFilterText(const QString& text);
    QString FilterText() const;
    bool IsFiltering() const override;
    // The rows' narrowing beside the find box's text (ChannelFilterModel::SetProgramFilter).
    ChannelFilterModel& FilterModel() const { return *m_pFilter; }
    // The rows shown, and the shown row of a listing row and back (-1 for none). Without a
    // text the two are the same.
    int rowCountShown() const override;
    int ShownRow(int listingRow) const override;
    int ListingRow(int shownRow) const override;


    // The columns as the user arranged them (shown, order, widths), kept from listing to
    // listing once arranged.
    ChannelListColumns& Columns() const { return *m_pColumns; }
    // View > Reset Columns: every column back in its own order and default width, the Name
    // column fitted to the names again, and the user's arrangement forgotten.
    void ResetColumns();

    // The listing rows Cut marked for Paste (ascending), shown with a dashed frame. The mark
    // goes when rows come, go or change places, when the listing changes and on Escape.
    void SetMarkedRows(std::vector<int> rows);
    const std::vector<int>& MarkedRows() const { return m_markedRows; }
    // Makes listing row `row` the current and only selected row and scrolls to it, when it
    // is shown.
    void SelectRow(int row) override;
    void ScrollToCurrentRow() override;
    QWidget* DialogParent() override { return this; }
    // Selects the listing rows `rows` (any order), and makes the first of them the current
    // row, scrolled to; rows not shown are left out.
    void SelectRows(const std::vector<int>& rows);
    // The listing rows of the rows with a selected cell, ascending: only shown rows can be
    // selected. Read from the selection's ranges: asking the selection model row by row
    // costs it a copy of every range per row.
    std::vector<int> SelectedRows() const override;

    // Asks for the context menu at globalPos (the main window fills it with the channel
    // commands' actions; the right button and Shift+F10 ask for it).
    void ShowContextMenu(const QPoint& globalPos);
    // Runs a context menu at globalPos: the chosen action is triggered.
    void RunMenu(QMenu& menu, const QPoint& globalPos);
    // Runs a pop-up menu and returns the chosen action (nullptr when dismissed); tests
    // replace it to pick an entry without a real pop-up.
    std::function<QAction*(QMenu&, const QPoint&)> m_menuRunner;

    // The Name column's width, which every listing keeps. Until the user sets it (by dragging
    // the column's edge, or from the settings of an earlier run) it fits the longest name of
    // the first listing with rows after a database opens, from the default width up to
    // kMaxFittedNameChars average characters of the list's font.
    static constexpr int kNameColumn = 1;
    static constexpr int kMaxFittedNameChars = 32;
    int NameColumnWidth() const { return m_nNameColumnWidth; }
    bool IsNameColumnWidthChosen() const { return m_bNameColumnChosen; }
    void SetNameColumnWidth(int width);

    // The shown row a drag shows as the drop target; -1 when none.
    int DropRow() const { return m_nDropRow; }

    // The table the rows refer to: TV or radio. Only RefreshList changes it.
    TableKind m_bRadio = TableKind::TV;

signals:
    // The find box's text, or the rows it shows, changed.
    void shownRowsChanged();
    // The user asked to edit the current channel (double click, Enter).
    void editRequested();
    // The user asked for the context menu at globalPos.
    void contextMenuRequested(const QPoint& globalPos);
    // Dragged listing rows were dropped on listing row targetRow (-1: below the last row).
    void rowsDropped(const std::vector<int>& rows, int targetRow);
    // A second, slow click on the current row's name: the user asked to rename it in place.
    void renameRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl+Home and Ctrl+End go to the first and the last row in the same column, and select
    // it as Up and Down select theirs (with Shift, from the anchor on); the item view would
    // go to the first or last column too and only move the focus there.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetDropRow(int row);
    void PaintMarkedRows();
    // The 35 columns back in their own order and default widths (the user's arrangement
    // aside), scrolled to the first row and column.
    void LayOutColumns();
    int IndexColumnWidth() const;
    int FittedNameColumnWidth() const;
    // Around a reset that followed an edit: the top row, the current row and the selection
    // go with their programs.
    void RememberPlace();
    void RestorePlace();
    // The whole rows of `shownRows` (ascending), in runs.
    QItemSelection ShownRowsSelection(const std::vector<int>& shownRows) const;

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    ChannelTableModel* m_pModel;
    ChannelFilterModel* m_pFilter;   // the view's model: m_pModel as the find box narrows it
    ChannelListColumns* m_pColumns;
    std::vector<int> m_markedRows;
    QTimer* m_pSlowClick;   // a second click on the current row's name, not part of a double click
    bool m_bSlowClickArmed = false;
    int m_nDropRow = -1;
    int m_nNameColumnWidth;
    bool m_bNameColumnChosen = false;   // set by the user, not fitted
    bool m_bNameColumnFitted = false;   // fitted to the names of the open database
    bool m_bResettingColumns = false;   // the widths change by ResetColumns, not by the user
    struct Place {
        int top = -1, current = -1, currentColumn = 0;
        std::vector<int> selected;
    } m_place;
};
