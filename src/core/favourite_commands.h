// Commands on the favourite groups that change the document, each one step of its history.
#pragma once

#include <string>

class CTavrinoDoc;

// Renames group nGroup (0-25): the typed name's bytes that a name may hold, at most 15 of
// them, NUL-terminated, over the start of the group's 16-byte field. One undoable step.
void StoreFavGroupName(CTavrinoDoc& doc, int nGroup, const std::string& typedBytes);
