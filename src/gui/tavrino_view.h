// The channel list: the programs of the document that the tree's selection names, TV or
// radio, with 35 columns.
#pragma once

#include <QTableView>
#include <functional>
#include <vector>

#include "channel_listing.h"

class CChannelCommands;
class CTavrinoDoc;
class Prompter;
class ChannelTableModel;
class QMenu;

class CTavrinoView : public QTableView {
    Q_OBJECT
public:
    CTavrinoView(CTavrinoDoc& doc, Prompter& prompter, QWidget* parent = nullptr);

    // What the list shows (the tree asks for it); each listing is built afresh, with its
    // columns in their own order and widths. A favourite group's listing drops the group's
    // entries that no program answers any more.
    void ShowListing(const ChannelListing& listing);
    const ChannelListing& Listing() const;
    void ShowAllChannels() { ShowListing({ListKind::All, -1}); }
    void ShowSatelliteChannels(int nSatellite) { ShowListing({ListKind::Satellite, nSatellite}); }
    void ShowTransponderChannels(int nTPId) { ShowListing({ListKind::Transponder, nTPId}); }
    void ShowFavoriteChannels(int nFavGroup) { ShowListing({ListKind::Favourite, nFavGroup}); }
    // Stores bRadio in m_bRadio and repeats the listing shown.
    void RefreshList(int bRadio);
    // Deletes all rows; the columns stay.
    void ClearList();
    // File > Export TXT...: checks, file dialog, overwrite question, then writes the file.
    void ExportChannelList();

    int rowCountListed() const;            // m_nRowCount
    int programAtRow(int row) const;       // m_anRowProgram[row]; -1 outside the rows
    const std::vector<int>& rowMap() const; // m_anRowProgram: table index of each row

    // The channel commands on this list (add, edit, delete, move, sorts, drops).
    CChannelCommands& Commands() const { return *m_pCommands; }
    // Makes `row` the current and only selected row and scrolls to it.
    void SelectRow(int row);
    // The rows with a selected cell, ascending. Read from the selection's ranges: asking the
    // selection model row by row costs it a copy of every range per row.
    std::vector<int> SelectedRows() const;

    // The context menu: "Add Channel", "Edit Channel", "Delete Channel", "Move Channel", then
    // the "Sort Channel" pop-up. Entries carry their command numbers; none is ever greyed.
    void ShowContextMenu(const QPoint& globalPos);
    // Runs a pop-up menu and returns the chosen action (nullptr when dismissed); tests
    // replace it to pick an entry without a real pop-up.
    std::function<QAction*(QMenu&, const QPoint&)> m_menuRunner;
    // The command of a context-menu entry's number; false for none.
    bool RunCommand(int commandId);

    // The row a drag shows as the drop target; -1 when none.
    int DropRow() const { return m_nDropRow; }

    int m_bRadio = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetDropRow(int row);
    // The 35 columns back in their own order and default widths, scrolled to the first row
    // and column.
    void ResetColumns();
    int IndexColumnWidth() const;
    // Around a reset that followed an edit: the top row, the current row and the selection
    // go with their programs.
    void RememberPlace();
    void RestorePlace();

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    ChannelTableModel* m_pModel;
    CChannelCommands* m_pCommands;
    int m_nDropRow = -1;
    struct Place {
        int top = -1, current = -1, currentColumn = 0;
        std::vector<int> selected;
    } m_place;
};
