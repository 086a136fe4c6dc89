#include "favourite_commands.h"

#include "display_names.h"
#include "edit_transaction.h"
#include "tavrino_doc.h"

void StoreFavGroupName(CTavrinoDoc& doc, int nGroup, const std::string& typedBytes) {
    if (nGroup < 0 || nGroup >= kFavGroupCount) return;
    EditTransaction tx(doc, "Rename FAV Group Name");
    char* field = tx.FavName(nGroup);
    size_t length = 0;
    // The field always keeps room for its terminator; the bytes after it stay as they were.
    for (unsigned char c : typedBytes)
        if (IsAcceptedNameByte(c) && length < size_t(kFavNameLength) - 1) field[length++] = char(c);
    field[length] = 0;
    tx.Commit();
}
