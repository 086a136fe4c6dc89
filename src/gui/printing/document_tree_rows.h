// The tree's rows straight from the document, every node expanded: the four roots, the
// satellites with their transponders under "Antenna" and the 26 favourite groups under
// "FAV List", labelled and imaged as the tree shows them, laid out as the tree lays out its
// rows with its default font and style. What the command-line tool prints where the editor
// prints its tree.
#pragma once

#include "printing/tree_print_job.h"

class CTavrinoDoc;

// The tree's row geometry with its defaults, in pixels.
inline constexpr int kTreeDefaultRowHeight = 18;
inline constexpr int kTreeDefaultIndentation = 20;
inline constexpr int kTreeDefaultTextOffset = 22;   // from a row's left edge to its text
inline constexpr int kTreeDefaultWidth = 180;        // the tree pane's width when the editor starts

TreePrintRows DocumentTreeRows(const CTavrinoDoc& doc);
