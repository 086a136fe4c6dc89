/*
 * Runs a menu through a runner and triggers the chosen action only if the menu did not already do
 * so.
 */
#include "common/context_menu.h"

#include <QAction>
#include <QMenu>

MenuRunner PopUpMenuRunner() {
    return [](QMenu& menu, const QPoint& pos) { return menu.exec(pos); };
}

void RunContextMenu(QMenu& menu, const QPoint& globalPos, const MenuRunner& runner) {
    bool triggered = false;
    // Records a trigger by the real menu, so its action does not fire twice.
    QObject::connect(&menu, &QMenu::triggered, &menu, [&triggered] { triggered = true; });
    QAction* chosen = runner(menu, globalPos);
    if (chosen && !triggered && chosen->isEnabled()) chosen->trigger();
}
