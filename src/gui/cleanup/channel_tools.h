// The Tools menu: clean-up tools that select channels for the channel commands to act on.
// Each shows every channel of the current kind (TV or radio) in the list ("Channel List" in
// the tree, the find box emptied), selects the channels it finds and says how many; Delete
// Channel, Move Channel or a drop on a favourite group then takes them, as one step.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "core/edits/channel_cleanup.h"

class CLeftView;
class CTavrinoDoc;
class CTavrinoView;
class Prompter;

// The tools' messages.
// %1: "12 duplicate channels", "1 channel".
inline constexpr char kMsgDuplicatesSelected[] =
    QT_TRANSLATE_NOOP("Messages", "%1 selected: the same service id on the same transponder as an earlier channel. The first "
    "channel of each set is not selected.");
inline constexpr char kMsgDuplicateNamesSelected[] =
    QT_TRANSLATE_NOOP("Messages", "%1 selected: the same name on the same transponder as an earlier channel. The first channel "
    "of each set is not selected.");
inline constexpr char kMsgChannelsSelected[] = QT_TRANSLATE_NOOP("Messages", "%1 selected.");
inline constexpr char kMsgSelectionHint[] =
    QT_TRANSLATE_NOOP("Messages", "Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.");
inline constexpr char kMsgNoDuplicates[] = QT_TRANSLATE_NOOP("Messages", "No duplicate channels found.");
inline constexpr char kMsgNoChannelMeetsCriteria[] = QT_TRANSLATE_NOOP("Messages", "No channel meets the criteria.");

class CChannelTools : public QObject {
    Q_OBJECT
public:
    CChannelTools(CTavrinoDoc& doc, Prompter& prompter, CLeftView& tree, CTavrinoView& list, QObject* parent = nullptr);

    // Tools > Select Duplicates (Same Service ID) and (Same Name).
    void OnSelectDuplicates(DuplicateKind kind);
    // Tools > Select by Criteria...: the criteria dialog, then the channels that meet them.
    void OnSelectByCriteria();

private:
    // Every channel of the current table listed, with `programs` (table positions) selected.
    void SelectInWholeTable(const std::vector<int>& programs);
    void Tell(const QString& text);

    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    CLeftView& m_tree;
    CTavrinoView& m_list;
};
