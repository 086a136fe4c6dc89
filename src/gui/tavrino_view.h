// The channel list: the programs of the document that the tree's selection names, TV or
// radio, with 35 columns.
#pragma once

#include <QTableView>
#include <vector>

class CTavrinoDoc;
class Prompter;
class ChannelTableModel;

class CTavrinoView : public QTableView {
    Q_OBJECT
public:
    enum ListKind { kListNone = -1, kListAll = 0, kListSatellite = 1, kListTransponder = 2, kListFavourite = 3 };

    CTavrinoView(CTavrinoDoc& doc, Prompter& prompter, QWidget* parent = nullptr);

    // Listings (each rebuilds the columns and all rows from the document).
    void ShowAllChannels();
    void ShowSatelliteChannels(int nSatellite);
    void ShowTransponderChannels(int nTPId);
    void ShowFavoriteChannels(int nFavGroup);
    // Stores bRadio in m_bRadio and repeats the listing that m_nListKind names.
    void RefreshList(int bRadio);
    // Deletes all rows; the columns stay.
    void ClearList();
    // File > Export TXT...: checks, file dialog, overwrite question, then writes the file.
    void ExportChannelList();

    int rowCountListed() const;            // m_nRowCount
    int programAtRow(int row) const;       // m_anRowProgram[row]; -1 outside the rows
    const std::vector<int>& rowMap() const; // m_anRowProgram: table index of each row

    int m_nListKind = kListNone;           // written by the tree after each Show... call
    int m_bRadio = 0;

private:
    // Rebuilds the 35 columns (titles, default widths, their own order), then shows the rows
    // (table indexes of the current table); the listings give no rows while no database is
    // loaded.
    void ShowRows(std::vector<int> rows);
    int IndexColumnWidth() const;

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    ChannelTableModel* m_pModel;
};
