// The selection of a pane without the keyboard focus looks inactive, so that a user sees
// which of the two panes the keys act on. The platform style alone shows both panes of the
// active window alike.
#pragma once

class QAbstractItemView;

// From now on `view` shows its selection in the inactive look whenever it does not have the
// focus (a pop-up menu over it does not count).
void ShowSelectionInactiveWithoutFocus(QAbstractItemView& view);
