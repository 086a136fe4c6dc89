// The rows a tree view shows, for printing: every node that is visible as the nodes are
// expanded, with its label, normal image and the place of its text on screen. Reads only the
// view and its model (DisplayRole, DecorationRole), whatever the model.
#pragma once

#include "printing/tree_print_job.h"

class QTreeView;

TreePrintRows TreeViewPrintRows(const QTreeView& view);
