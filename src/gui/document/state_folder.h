// Where the editor keeps what it writes for itself, apart from the user's files: its folder
// in the user's state folder ($XDG_STATE_HOME/tavrino, or ~/.local/state/tavrino when that
// variable is unset or not an absolute path).
#pragma once

#include <string>

// The folder, as file-system bytes for the core.
std::string StateFolder();
// The path of the settings dump that each Open writes there ("log.txt"), the folder made
// (for the user alone) when it is missing. Empty when it cannot be made: then no dump is
// written, and nothing else is affected.
std::string SettingsDumpPath();
