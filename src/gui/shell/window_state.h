// The main window's size and maximised state, and the widths the user gave the tree pane and
// the channel list's Name column, kept in the user's settings from one run to the next.
#pragma once

class QMainWindow;

// Widths in pixels that the user set by dragging; 0 where the editor fits the width itself.
struct ChosenWidths {
    int treePane = 0;
    int nameColumn = 0;
};

// Before the window is first shown: the size and state of the last run, when there is one.
void RestoreWindowGeometry(QMainWindow& window);
ChosenWidths LoadChosenWidths();
// When the window closes.
void SaveWindowState(const QMainWindow& window, const ChosenWidths& widths);
