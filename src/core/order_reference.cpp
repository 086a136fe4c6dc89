/*
 * Builds a reference order of programs and favourite group members, per kind, from either an
 * order-list text or a second channel database. LoadOrderReference reads the file and tells the
 * two forms apart with IsOrderList. A database is parsed into a temporary document and handed to
 * ReferenceFromDatabase. That function copies each program's tuning data, name and favourite bits
 * and indexes the programs by key. groupMembersOf then uses that index to order each group's
 * members.
 */
#include "order_reference.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "case_fold.h"
#include "channel_listing.h"
#include "file_io.h"
#include "name_bytes.h"
#include "order_list.h"
#include "tavrino_doc.h"

namespace {

// With a 28-byte acName this is 27, so a name that fills the field without a terminator is read as
// its first 27 bytes.
constexpr size_t kNameBytes = sizeof(PROGRAM_STRUCT::acName) - 1;   // and the NUL

// The members of `group` among `programs` in the order of the group's list of that kind:
// each key of the list stands for every program with the key and the group's bit, in table
// order; members the list misses follow in table order.
std::vector<int> groupMembersOf(const FAV_LIST_STRUCT& list, int group, int bRadio,
                                const std::vector<ReferenceProgram>& programs,
                                const std::unordered_map<uint32_t, int>& firstWithKey, const std::vector<int>& nextWithKey,
                                std::vector<uint8_t>& placed) {
    const uint32_t bit = 1u << group;
    // placed is shared by every group of a kind, so it is zeroed on each call; it is sized to the
    // table's program count.
    std::fill(placed.begin(), placed.end(), 0);
    std::vector<int> members;
    // A stored count outside 0..400 reads as the nearest bound.
    const int entries = std::clamp<int>(bRadio ? list.sRadioFav : list.sTVFav, 0, kFavListCapacity);
    for (int i = 0; i < entries; ++i) {
        // Radio position i lies at auiEntry[399 - i], counting from the back.
        const uint32_t key = list.auiEntry[bRadio ? kFavListCapacity - 1 - i : i];
        const auto first = firstWithKey.find(key);
        if (first == firstWithKey.end()) continue;
        // The chain built by ReferenceFromDatabase runs in ascending table order and ends at -1.
        for (int p = first->second; p >= 0; p = nextWithKey[size_t(p)]) {
            // placed stops a key that the list repeats from adding its programs twice. Example:
            // list K2, K1, K2 with programs 0 (K1, bit set), 1 (K2, set), 2 (K2, not set) and 3
            // (K3, set) gives members 1, 0, 3.
            if (placed[size_t(p)] || !(programs[size_t(p)].favMask & bit)) continue;
            placed[size_t(p)] = 1;
            members.push_back(p);
        }
    }
    for (size_t p = 0; p < programs.size(); ++p) {
        if (placed[p] || !(programs[p].favMask & bit)) continue;
        members.push_back(int(p));
    }
    return members;
}

}  // namespace

// Decodes the bytes with the given character table, folds each character's case and trims spaces
// at both ends; an empty or all-space name gives an empty string.
std::u32string MatchingName(std::string_view nameBytes, int charTableCode) {
    std::u32string characters;
    AppendNameCharacters(nameBytes.data(), nameBytes.size(), charTableCode, characters);
    for (char32_t& c : characters) c = FoldCase(c);
    const size_t first = characters.find_first_not_of(U' ');
    if (first == std::u32string::npos) return {};
    const size_t last = characters.find_last_not_of(U' ');
    return characters.substr(first, last - first + 1);
}

OrderReference ReferenceFromDatabase(const CTavrinoDoc& doc, int charTableCode) {
    OrderReference reference;
    const std::vector<int> transponderOf = TransponderIndexById(doc);
    for (const TableKind kind : {TableKind::TV, TableKind::Radio}) {
        const int bRadio = IsRadio(kind);
        const PROGRAM_STRUCT* table = ProgramTable(doc, bRadio);
        const int count = std::clamp(ProgramCount(doc, bRadio), 0, kProgramCapacity);
        std::vector<ReferenceProgram>& programs = reference.Programs(kind);
        programs.resize(size_t(count));
        // Programs by key, for the favourite lists: the first of each key, and the next one.
        std::unordered_map<uint32_t, int> firstWithKey;
        firstWithKey.reserve(size_t(count));
        std::vector<int> nextWithKey(size_t(count), -1);
        std::vector<int> lastWithKey(size_t(count), -1);
        for (int i = 0; i < count; ++i) {
            const PROGRAM_STRUCT& p = table[i];
            ReferenceProgram& r = programs[size_t(i)];
            // Ids from kTPIdRange up are not looked up; a program with no transponder keeps the
            // default position, frequency and polarisation.
            const int t = p.usTPId < kTPIdRange ? transponderOf[p.usTPId] : -1;
            if (t >= 0) {
                const TRANSPONDER_STRUCT& transponder = doc.astTransponder[t];
                r.position = TransponderPosition(doc, transponder);
                r.frequency = transponder.usFreq;
                r.polarisation = uint8_t(uiPolar(transponder));
            }
            r.serviceId = p.usServiceId;
            r.name.assign(p.acName, strnlen(p.acName, kNameBytes));
            r.matchingName = MatchingName(r.name, charTableCode);
            r.favMask = uiFavMask(p);
            r.locked = bLock(p) != 0;

            // lastWithKey is kept at the chain's first index, so each append needs no walk.
            // Example: keys A, B, A for programs 0..2 give firstWithKey {A:0, B:1}; at i = 2,
            // nextWithKey[0] and lastWithKey[0] both become 2.
            const auto [first, inserted] = firstWithKey.try_emplace(programKey(p), i);
            if (!inserted) nextWithKey[size_t(lastWithKey[size_t(first->second)])] = i;
            lastWithKey[size_t(first->second)] = i;
        }
        // One placed buffer per kind, reused by every group.
        std::vector<uint8_t> placed(static_cast<size_t>(count));
        // groupMembers is indexed by kind, TV 0 and radio 1, then by group.
        for (int g = 0; g < kFavGroupCount; ++g)
            reference.groupMembers[size_t(bRadio)][size_t(g)] =
                groupMembersOf(doc.astFavList[g], g, bRadio, programs, firstWithKey, nextWithKey, placed);
    }
    for (int g = 0; g < kFavGroupCount; ++g) {
        std::array<char, kFavNameLength> name;
        // The 16 bytes are copied as they are, so a name that fills the field carries no
        // terminator.
        std::memcpy(name.data(), doc.stBoxInfo.aucFavReName[g], kFavNameLength);
        reference.groupNames[size_t(g)] = name;
    }
    return reference;
}

ReferenceLoadResult LoadOrderReference(const std::string& path, int charTableCode, OrderReference& reference,
                                       std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, false, error)) return ReferenceLoadResult::CannotOpen;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (IsOrderList(text)) {
        // Parsed into a local, so a failed read leaves the caller's reference unchanged.
        OrderReference read;
        if (!ReadOrderList(text, charTableCode, read, error)) return ReferenceLoadResult::NotCorrect;
        reference = std::move(read);
        return ReferenceLoadResult::Ok;
    }
    // A second database, read-only: the document is large, and lives only while it is read.
    auto doc = std::make_unique<CTavrinoDoc>();
    // The document reads names with the caller's character table, the same one passed on to
    // ReferenceFromDatabase.
    doc->nCharTableOverride = charTableCode;
    if (doc->ReadSdxFile(bytes) == 0 || !doc->ParsePayload(true)) {
        // A failure of either step reports the document's last error text.
        error = doc->strLastError;
        return ReferenceLoadResult::NotCorrect;
    }
    reference = ReferenceFromDatabase(*doc, charTableCode);
    return ReferenceLoadResult::Ok;
}
