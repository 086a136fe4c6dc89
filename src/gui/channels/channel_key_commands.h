// The channel list's keyboard commands: moves by key (Alt+Up, Alt+Down, Alt+Page Up, Alt+Page
// Down, Alt+Home, Alt+End), Cut and Paste to move, Copy as text, Move To Position, and the
// selected programs into or out of FAV1 to FAV9 (Ctrl+digit, Ctrl+Shift+digit).
//
// Every move is Move Channel with a target row (MoveChannels), so a key does in each listing
// what Move does there, favourite listings and the find box included: one step of the undo
// history, after which the moved rows are still selected and the current one is scrolled to.
// Adding to a group is a drop on the group's node, with its messages.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "core/edits/channel_key_moves.h"

class CChannelCommands;
class CTavrinoDoc;
class CTavrinoView;
class Prompter;

class CChannelKeyCommands : public QObject {
    Q_OBJECT
public:
    // `commands`: the channel commands whose move and drop on a group the keys share.
    CChannelKeyCommands(CTavrinoDoc& doc, Prompter& prompter, CTavrinoView& view, CChannelCommands& commands,
                        QObject* parent = nullptr);

    // The selected rows by one place, a page, or to either end of the listing.
    void OnMoveSelection(KeyMove move);
    // Edit > Cut: the selected rows are marked (nothing is removed). Edit > Paste: the marked
    // rows go directly before the current row. Escape drops the mark.
    void OnCut();
    void OnPaste();
    // Edit > Copy: the selected rows to the clipboard as tab-separated text, the titles of the
    // shown columns first, in the order they are shown.
    void OnCopy();
    // Edit > Move To Position...: asks a row number, then moves the selected rows there.
    void OnMoveToPosition();
    // Ctrl+1..9 and Ctrl+Shift+1..9: the selected programs into or out of group 0..8.
    void OnAddToGroup(int group);
    void OnRemoveFromGroup(int group);

    // The selected rows as Copy puts them on the clipboard.
    QString SelectionText() const;

private:
    bool Ready() const;
    // Moves the selected listing rows `rows` to the shown row `shownTarget`.
    void MoveRowsTo(const std::vector<int>& rows, int shownTarget);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    CTavrinoView& m_view;
    CChannelCommands& m_commands;
};
