#include "rescan_database.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/records/table_kind.h"
#include "full_database.h"

namespace {

// A new id for every id: a permutation of 0..7999.
uint16_t newTransponderId(uint32_t id) { return uint16_t((id * 7 + 3) % kFullTransponders); }

// The programs of one table in the order of a stride through it, as a search that walks the
// transponders in another order finds them.
void reorder(PROGRAM_STRUCT* table, int count) {
    std::vector<PROGRAM_STRUCT> old(table, table + count);
    for (int i = 0; i < count; ++i) table[i] = old[size_t((int64_t(i) * 7919) % count)];
}

}  // namespace

void FillRescanOfFullDatabase(CTavrinoDoc& doc) {
    FillFullDatabase(doc);
    SDX_HEADER& h = doc.stSdxHeader;
    for (int t = 0; t < h.sTPNumber; ++t) {
        TRANSPONDER_STRUCT& transponder = doc.astTransponder[t];
        set_uiTPId(transponder, newTransponderId(uiTPId(transponder)));
        if (t % 2) ++transponder.usFreq;
    }
    for (const TableKind kind : kTableKinds) {
        PROGRAM_STRUCT* table = IsRadio(kind) ? doc.astRadioProgram : doc.astTVProgram;
        const int count = IsRadio(kind) ? h.sRadioNumber : h.sTVNumber;
        for (int i = 0; i < count; ++i) {
            PROGRAM_STRUCT& p = table[i];
            p.usTPId = newTransponderId(p.usTPId);
            set_uiFavMask(p, 0);
            set_bLock(p, 0);
            if (i % 50 == 7)
                for (char* c = p.acName; *c; ++c) *c = char(std::toupper(static_cast<unsigned char>(*c)));
            if (i % 50 == 21) p.usServiceId = uint16_t(p.usServiceId ^ 0x8000);
        }
        reorder(table, count);
    }
    for (FAV_LIST_STRUCT& list : doc.astFavList) {
        list.sTVFav = 0;
        list.sRadioFav = 0;
    }
}
