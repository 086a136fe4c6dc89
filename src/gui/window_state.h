// The main window's size, its maximised state and where the splitter divides the panes, kept
// in the user's settings from one run to the next.
#pragma once

class QMainWindow;
class QSplitter;

// Before the window is first shown: the state of the last run, when there is one.
void RestoreWindowState(QMainWindow& window, QSplitter& splitter);
// When the window closes.
void SaveWindowState(const QMainWindow& window, const QSplitter& splitter);
