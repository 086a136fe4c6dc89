// The tree's command on a favourite group: renaming it. The dialog shows the stored name;
// the name typed is stored as one undoable step, and the group's node and the list's column
// title follow the change by themselves.
#pragma once

#include <QObject>

class CTavrinoDoc;
class Prompter;
class TreeSelection;

class CFavGroupCommands : public QObject {
    Q_OBJECT
public:
    CFavGroupCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent = nullptr);

    // Renames group nGroup through the dialog. 1 after OK, 0 after Cancel.
    int RenameFAVGroup(int nGroup);
    // Renames the selected group.
    void OnRenameFavGroup();

private:
    CTavrinoDoc& m_doc;
    Prompter& m_prompter;
    TreeSelection& m_tree;
};
