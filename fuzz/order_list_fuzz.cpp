// An order list through its reader, and what it reads through the matching and Apply Order
// on a small database, taken back after each input. Checks: nothing reads outside the text,
// what the reader accepts is consistent (every group member a program with the group's bit,
// once; names within a record's field), matching pairs each program once, and Undo gives the
// tables back byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/edit_history.h"
#include "core/document/tavrino_doc.h"
#include "core/exchange/apply_order.h"
#include "core/exchange/order_list.h"
#include "core/records/favourites.h"

namespace {

// Two satellites, a terrestrial transponder, and programs of both kinds, some in groups.
std::unique_ptr<CTavrinoDoc> smallDatabase() {
    auto doc = std::make_unique<CTavrinoDoc>();
    doc->NewDatabase("fuzz.sdx");
    doc->nCharTableOverride = 1;
    SDX_HEADER& h = doc->stSdxHeader;
    const int angles[] = {192, 300};
    for (int s = 0; s < 2; ++s) {
        SATELLITE_STRUCT& satellite = doc->astSatellite[h.sSatNumber++];
        set_uiAngle(satellite, uint32_t(angles[s]));
        set_bWest(satellite, uint32_t(s));
    }
    for (int t = 0; t < 3; ++t) {
        TRANSPONDER_STRUCT& transponder = doc->astTransponder[h.sTPNumber++];
        transponder.usFreq = uint16_t(11836 + t);
        set_uiPolar(transponder, uint32_t(t % 2));
        set_uiSatIndex(transponder, t == 2 ? kSatIndexTerrestrial : uint32_t(t));
        set_uiTPId(transponder, uint32_t(t + 1));
    }
    const char* names[] = {"Name", "name ", "Other", "", "N\xE4me"};
    for (int i = 0; i < 12; ++i) {
        const bool radio = i % 3 == 2;
        PROGRAM_STRUCT& p =
            (radio ? doc->astRadioProgram : doc->astTVProgram)[radio ? h.sRadioNumber++ : h.sTVNumber++];
        p.usServiceId = uint16_t(1 + i % 4);
        p.usTPId = uint16_t(1 + i % 4);   // 4: no transponder
        std::strcpy(p.acName, names[i % 5]);
        p.ucNameLen = uint8_t(std::strlen(p.acName));
        set_uiFavMask(p, i % 2 ? 1u << (i % 26) : 0);
    }
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    return doc;
}

std::vector<uint8_t> tablesOf(const CTavrinoDoc& a) {
    std::vector<uint8_t> bytes;
    const auto add = [&bytes](const void* data, size_t size) {
        const auto* b = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), b, b + size);
    };
    add(&a.stSdxHeader, sizeof a.stSdxHeader);
    add(a.astTVProgram, sizeof(PROGRAM_STRUCT) * 20);
    add(a.astRadioProgram, sizeof(PROGRAM_STRUCT) * 20);
    add(a.astFavList, sizeof a.astFavList);
    add(a.stBoxInfo.aucFavReName, sizeof a.stBoxInfo.aucFavReName);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::unique_ptr<CTavrinoDoc> doc = smallDatabase();
    static const std::vector<uint8_t> original = tablesOf(*doc);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    OrderReference reference;
    std::string error;
    if (!ReadOrderList(text, 1, reference, error)) {
        if (error.empty() || reference.ProgramCount() != 0) std::abort();
        return 0;
    }
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const auto& programs = reference.Programs(kind);
        for (const ReferenceProgram& p : programs)
            if (p.Name().size() > sizeof(PROGRAM_STRUCT::acName) - 1 || p.name.back() != 0) std::abort();
        for (int g = 0; g < kFavGroupCount; ++g) {
            std::vector<uint8_t> seen(programs.size(), 0);
            for (int member : reference.GroupMembers(kind, g)) {
                if (member < 0 || size_t(member) >= programs.size() || seen[size_t(member)]++) std::abort();
                if (!(programs[size_t(member)].favMask >> g & 1)) std::abort();
            }
        }
    }

    const OrderMatch match = MatchOrder(*doc, reference);
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const KindMatch& m = match.Of(kind);
        std::vector<uint8_t> taken(reference.Programs(kind).size(), 0);
        for (int r : m.referenceOf)
            if (r >= 0 && taken.at(size_t(r))++) std::abort();
    }
    ApplyOrder(*doc, reference, match, {.takeNames = size % 2 == 0});
    doc->History().Undo();
    if (tablesOf(*doc) != original) std::abort();
    doc->History().Reset(true);
    return 0;
}
