// tavrino-cli print: the channel list or the tree of a database as a PDF, the same pages the
// editor prints.
#pragma once

#include <string>
#include <vector>

class CTavrinoDoc;

// args: FILE, "list" or "tree", OUT.pdf, and optionally "--radio" (the radio list). Starts
// Qt's GUI part (offscreen unless QT_QPA_PLATFORM names another platform) for this command
// only. Returns the tool's exit code.
int CommandPrint(CTavrinoDoc& doc, const std::vector<std::string>& args);
