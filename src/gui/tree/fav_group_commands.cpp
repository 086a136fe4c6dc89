/*
 * Runs the rename dialog on a favourite group's stored name bytes in the document's current
 * character table, and on OK stores the typed name. The menu command takes its group from the
 * tree's selected node.
 */
#include "tree/fav_group_commands.h"

#include <cstring>
#include <string>

#include "core/document/tavrino_doc.h"
#include "core/edits/favourite_commands.h"
#include "tree/rename_fav_name_dlg.h"
#include "tree/tree_selection.h"

CFavGroupCommands::CFavGroupCommands(CTavrinoDoc& doc, Prompter& prompter, TreeSelection& tree, QObject* parent)
    : QObject(parent), m_doc(doc), m_prompter(prompter), m_tree(tree) {}

int CFavGroupCommands::RenameFAVGroup(int nGroup) {
    const auto field = CRenameFAVNameDlg::Run(m_tree.DialogParent(), m_prompter, m_doc.stBoxInfo.aucFavReName[nGroup],
                                              m_doc.CurrentCharTableCode());
    if (!field) return 0;
    // The field need not end in a zero byte: strnlen stops at its size, so the name ends at the
    // first zero or at the field's end.
    StoreFavGroupName(m_doc, nGroup, std::string(field->data(), strnlen(field->data(), field->size())));
    return 1;
}

void CFavGroupCommands::OnRenameFavGroup() {
    const TreeSelection::Node node = m_tree.SelectedNode();
    if (node.kind == NavigationTreeModel::kNodeFavGroup) RenameFAVGroup(node.index);
}
