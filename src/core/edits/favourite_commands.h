// Commands on the favourite groups that change the document, each one step of its history.
#pragma once

#include <string_view>

class CTavrinoDoc;

// Renames group nGroup (0-25): `name` (the bytes the rename keeps, see FavGroupNameField;
// at most 15 are stored) and a NUL over the start of the group's 16-byte field. The bytes
// after the NUL stay as they were. One undoable step.
void StoreFavGroupName(CTavrinoDoc& doc, int nGroup, std::string_view name);
