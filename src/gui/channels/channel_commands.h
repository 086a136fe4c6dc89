// The channel list's commands with their dialogs and messages: add, edit, delete and move a
// channel, the four sorts, and the two drops (rows on a row, rows on a favourite group). Each
// asks the user what it needs, then makes one core call, one step of the undo history; the
// list follows the step by itself. Afterwards the list shows where the work went: the new
// channel, the moved rows (still selected) or the row after the deleted ones is the current row.
//
// While the find box narrows the list, the commands take the selected rows it shows; Move
// Channel's "From" and "To" count the shown rows, a drop goes to the place of the program on
// the row it is dropped on, and the name sorts order the shown rows among their places.
#pragma once

#include <QObject>
#include <vector>

#include "core/edits/channel_edit.h"
#include "core/edits/channel_sort.h"

class CTavrinoDoc;
class ChannelSelection;
class QString;
class Prompter;

// The Move Channel dialog's line above its fields: "Move 3 channels, from 12 to:" ("1 channel"
// for one).
QString MoveSummary(int count, int from);

class CChannelCommands : public QObject {
    Q_OBJECT
public:
    CChannelCommands(CTavrinoDoc& doc, Prompter& prompter, ChannelSelection& view, QObject* parent = nullptr);

    void OnAddChannel();
    void OnEditChannel();     // also double click and Enter in the list
    void OnDeleteChannel();
    void OnMoveChannel();
    void OnSortAZ() { Sort(ChannelSort::NameAToZ); }
    void OnSortZA() { Sort(ChannelSort::NameZToA); }
    void OnSortTransponder() { Sort(ChannelSort::Transponder); }
    void OnSortSatellite() { Sort(ChannelSort::Satellite); }

    // Dragged rows dropped on row targetRow of the list (-1: below the last row).
    void MoveSelectionToDropRow(const std::vector<int>& rows, int targetRow);
    // Dragged programs of the TV or radio table dropped on the node of `group`.
    void AddSelectionToFavorite(int group, TableKind kind, const std::vector<int>& programs);

private:
    bool Ready() const;
    std::vector<int> SelectedRows() const;
    void Sort(ChannelSort sort);
    void ShowFailures(const std::vector<FavouriteFailure>& failures, bool once);
    // Runs the channel dialog on `program`; true after OK, with the edited record in it.
    bool RunChannelDialog(PROGRAM_STRUCT& program, int number);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    ChannelSelection& m_view;
};
