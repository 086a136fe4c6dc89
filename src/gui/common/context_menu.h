// Running a view's context menu: the real pop-up, or in tests a runner that names the entry it
// picks without a pop-up.
#pragma once

#include <functional>

class QAction;
class QMenu;
class QPoint;

// Shows a pop-up menu at a global position and returns the chosen action (nullptr when it was
// dismissed).
using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

// The real pop-up.
MenuRunner PopUpMenuRunner();

// Runs `menu` at globalPos through `runner`, and triggers the chosen action unless the menu
// did (the real menu triggers it itself; a test's runner only names it). A greyed action does
// nothing.
void RunContextMenu(QMenu& menu, const QPoint& globalPos, const MenuRunner& runner);
