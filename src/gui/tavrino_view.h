// The channel list: the programs of the document that the tree's selection names, TV or
// radio, with 35 columns.
#pragma once

#include <QTableView>
#include <vector>

#include "channel_listing.h"

class CTavrinoDoc;
class Prompter;
class ChannelTableModel;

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

    int m_bRadio = 0;

private:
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
    struct Place {
        int top = -1, current = -1, currentColumn = 0;
        std::vector<int> selected;
    } m_place;
};
