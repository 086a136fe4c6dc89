// The tool bar's 16x16 button images, drawn by the program itself.
#pragma once

#include <QIcon>

// The image of the command with this number (command_ids.h); a null icon for commands that
// have no button.
QIcon CommandIcon(int commandId);
