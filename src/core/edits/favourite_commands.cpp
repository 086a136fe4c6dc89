/*
 * Renames a favourite group in one undoable step, copying into its fixed field through the
 * transaction; a group index outside 0 to kFavGroupCount-1 changes nothing.
 */
#include "core/edits/favourite_commands.h"

#include <algorithm>
#include <cstring>

#include "core/base/translate.h"
#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"

void StoreFavGroupName(CTavrinoDoc& doc, int nGroup, std::string_view name) {
    if (nGroup < 0 || nGroup >= kFavGroupCount) return;
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Rename FAV Group Name"));
    char* field = tx.FavName(nGroup);
    // The field always keeps room for its terminator.
    const size_t length = std::min(name.find('\0'), std::min(name.size(), size_t(kFavNameLength) - 1));
    // The copy stops at an embedded NUL; with none, find gives npos and the size limits win.
    std::memcpy(field, name.data(), length);
    field[length] = 0;
    tx.Commit();
}
