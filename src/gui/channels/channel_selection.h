// What the channel commands see of the channel list: the listing shown (TV or radio), its rows
// and the program on each, the rows the find box shows and the selected ones, and selecting
// the rows the list is to show after a command. The list view implements it, so that the
// commands neither hold nor steer the view itself.
#pragma once

#include <vector>

#include "core/listing/channel_listing.h"

class QWidget;

class ChannelSelection {
public:
    virtual const ChannelListing& Listing() const = 0;
    // The table listed: TV or radio.
    virtual TableKind ListedTable() const = 0;
    // The listing's rows: the table index of each row's program, and one row's (-1 outside).
    virtual const std::vector<int>& rowMap() const = 0;
    virtual int programAtRow(int row) const = 0;
    // The rows the find box shows, and the shown row of a listing row and back (-1 for none).
    virtual bool IsFiltering() const = 0;
    virtual int rowCountShown() const = 0;
    virtual int ShownRow(int listingRow) const = 0;
    virtual int ListingRow(int shownRow) const = 0;
    // The selected listing rows, ascending.
    virtual std::vector<int> SelectedRows() const = 0;
    // The programs of listing rows `rows`, and of the selected rows, in row order.
    std::vector<int> ProgramsAtRows(const std::vector<int>& rows) const {
        std::vector<int> programs;
        programs.reserve(rows.size());
        for (int row : rows) programs.push_back(programAtRow(row));
        return programs;
    }
    std::vector<int> SelectedPrograms() const { return ProgramsAtRows(SelectedRows()); }
    // Makes listing row `row` the current and only selected row, scrolled to.
    virtual void SelectRow(int row) = 0;
    // Scrolls the current row into view (after a sort or a move it went with its program).
    virtual void ScrollToCurrentRow() = 0;
    // The widget over which the commands' dialogs open.
    virtual QWidget* DialogParent() = 0;

protected:
    ~ChannelSelection() = default;
};
