/*
 * Builds the reference that a database is, and gives names the form the matching compares.
 * ReferenceFromDatabase works out each transponder's orbital position once, then copies every
 * program's place, service id, name, groups and lock into the reference, kind by kind. Only after
 * a kind's programs are filled does fillGroupMembers read their favMask bits and sort each group's
 * members by their places in the group's favourite list. Group names come last, one per group.
 */
#include "core/exchange/order_reference.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"
#include "core/names/case_fold.h"
#include "core/names/name_bytes.h"
#include "core/records/fav_list_entries.h"

namespace {

// The members of each group of one kind in the order of the group's list: a key of the list
// stands for every program of the kind with the key and the group's bit, in table order;
// members the list misses follow in table order.
void fillGroupMembers(const CTavrinoDoc& doc, TableKind kind, const PROGRAM_STRUCT* table,
                      const std::vector<ReferenceProgram>& programs,
                      std::array<std::vector<int>, kFavGroupCount>& groupMembers) {
    // The members of each group in table order.
    std::array<std::vector<int>, kFavGroupCount> members;
    // mask &= mask - 1 clears the lowest set bit and countr_zero gives its group, so favMask 0b101
    // adds the program to groups 0 and 2; programs go in by index, so each group's members are in
    // table order.
    for (size_t i = 0; i < programs.size(); ++i)
        for (uint32_t mask = programs[i].favMask; mask != 0; mask &= mask - 1)
            members[size_t(std::countr_zero(mask))].push_back(int(i));
    // Kept outside the loop so its storage is reused from group to group.
    std::vector<int> placeOf;
    for (int g = 0; g < kFavGroupCount; ++g) {
        const std::vector<int>& inTableOrder = members[size_t(g)];
        std::vector<int>& order = groupMembers[size_t(g)];
        order.assign(inTableOrder.size(), 0);
        if (inTableOrder.empty()) continue;
        // A counting sort by place keeps the table order of the members of one place.
        const FavListPositions places(doc.astFavList[g], kind);
        // One counter per place up to kFavListCapacity, which is the bucket of the members the
        // list misses, plus one for the shift of the prefix sum.
        std::array<int, kFavListCapacity + 2> start{};
        placeOf.resize(inTableOrder.size());
        for (size_t k = 0; k < inTableOrder.size(); ++k) {
            const int place = places.Find(programKey(table[inTableOrder[k]]));
            placeOf[k] = place >= 0 ? place : kFavListCapacity;   // a member the list misses comes last
            // Counting at place + 1 makes the prefix sum below turn start[p] into the first slot
            // of place p: places 2, 0, 2 give start 0, 1, 1, 3, so the place-0 member goes to slot
            // 0 and the two place-2 members to slots 1 and 2.
            ++start[size_t(placeOf[k]) + 1];
        }
        for (size_t p = 1; p < start.size(); ++p) start[p] += start[p - 1];
        // k runs in table order, so members of one place keep their table order.
        for (size_t k = 0; k < inTableOrder.size(); ++k) order[size_t(start[size_t(placeOf[k])]++)] = inTableOrder[k];
    }
}

}  // namespace

void ReferenceProgram::SetName(std::string_view bytes) {
    // Clearing first NUL-pads the field, and copying at most size - 1 bytes keeps the last byte a
    // NUL: a 30-byte name keeps its first 27.
    name.fill(0);
    std::memcpy(name.data(), bytes.data(), std::min(bytes.size(), name.size() - 1));
}

std::u32string MatchingName(std::string_view nameBytes, int charTableCode) {
    std::u32string characters;
    characters.reserve(nameBytes.size());
    AppendNameCharacters(nameBytes.data(), nameBytes.size(), charTableCode, characters);
    const size_t first = characters.find_first_not_of(U' ');
    // An empty or all-space name gives an empty string, which the matching treats as matching
    // nothing.
    if (first == std::u32string::npos) return {};
    const size_t last = characters.find_last_not_of(U' ');
    // The tail goes first, so that `first` still points at the right character when the front is
    // cut.
    characters.erase(last + 1);
    characters.erase(0, first);
    for (char32_t& c : characters) c = FoldCase(c);
    return characters;
}

OrderReference ReferenceFromDatabase(const CTavrinoDoc& doc) {
    OrderReference reference;
    const std::vector<int> transponderOf = TransponderIndexById(doc);
    // Each transponder's position, worked out once.
    const int transponders = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    std::vector<std::optional<OrbitalPosition>> positionOf(static_cast<size_t>(transponders));
    for (size_t t = 0; t < positionOf.size(); ++t) positionOf[t] = TransponderPosition(doc, doc.astTransponder[t]);
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
        const int count = std::clamp(ProgramCount(doc, kind), 0, kProgramCapacity);
        std::vector<ReferenceProgram>& programs = reference.Programs(kind);
        programs.resize(size_t(count));
        for (int i = 0; i < count; ++i) {
            const PROGRAM_STRUCT& p = table[i];
            ReferenceProgram& r = programs[size_t(i)];
            // A program whose transponder is not found keeps no position and no frequency, and a
            // polarisation of 0.
            const int t = TransponderOfProgram(transponderOf, p);
            if (t >= 0) {
                const TRANSPONDER_STRUCT& transponder = doc.astTransponder[t];
                r.position = positionOf[size_t(t)];
                r.frequency = transponder.usFreq;
                r.polarisation = uint8_t(uiPolar(transponder));
            }
            r.serviceId = p.usServiceId;
            // The bound keeps strnlen within 27 bytes even when acName has no NUL.
            r.SetName({p.acName, strnlen(p.acName, r.name.size() - 1)});
            r.favMask = uiFavMask(p);
            r.locked = bLock(p) != 0;
        }
        fillGroupMembers(doc, kind, table, programs, reference.groupMembers[size_t(kind)]);
    }
    for (int g = 0; g < kFavGroupCount; ++g) {
        std::array<char, kFavNameLength> name;
        // The whole field is copied, bytes after its terminator included, and every group gets a
        // name.
        std::memcpy(name.data(), doc.stBoxInfo.aucFavReName[g], kFavNameLength);
        reference.groupNames[size_t(g)] = name;
    }
    return reference;
}
