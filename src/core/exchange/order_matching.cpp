#include "core/exchange/order_matching.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_map>

#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"

namespace {

constexpr size_t kNameBytes = sizeof(PROGRAM_STRUCT::acName) - 1;   // and the NUL

// An orbital position in 14 bits: kind, East or West, angle.
uint32_t positionCode(const OrbitalPosition& p) {
    return uint32_t(p.kind) << 12 | uint32_t(p.west) << 11 | (p.angle & 0x7FFu);
}

// Where a program of the scan is, as the rounds compare it: its transponder's, worked out
// once per transponder.
struct Place {
    int32_t position = -1;   // positionCode; -1 for none
    uint16_t frequency = 0;
    uint8_t polarisation = 0;
};

// The place of each transponder of the scan, by table position.
std::vector<Place> transponderPlaces(const CTavrinoDoc& scan) {
    const int count = std::clamp<int>(scan.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    std::vector<Place> places(static_cast<size_t>(count));
    for (int t = 0; t < count; ++t) {
        const TRANSPONDER_STRUCT& transponder = scan.astTransponder[t];
        const std::optional<OrbitalPosition> position = TransponderPosition(scan, transponder);
        if (position)
            places[size_t(t)] = {int32_t(positionCode(*position)), transponder.usFreq, uint8_t(uiPolar(transponder))};
    }
    return places;
}

uint64_t keyCode(uint32_t position, uint8_t polarisation, uint16_t frequency, uint16_t serviceId) {
    return uint64_t(position) << 34 | uint64_t(polarisation & 3u) << 32 | uint64_t(frequency) << 16 | serviceId;
}

std::u32string nameCode(uint32_t position, const std::u32string& name) {
    std::u32string code;
    code.reserve(name.size() + 1);
    code += char32_t(position);
    code += name;
    return code;
}

// The candidates of each bucket as a chain in the reference's order: the head of a bucket is
// its earliest candidate not yet taken, next[i] the candidate after i. A program always takes
// the earliest candidate of a bucket, so the taken ones are the start of each chain.
//
// The buckets by key live in one open-addressing table: a full database looks up five
// frequencies for each of its 20,000 programs. A slot is one word (the code and the bucket's
// head), and the codes that differ only in the last three bits of the frequency start in
// neighbouring slots, so that the five look-ups of a program read one or two cache lines.
class KeyBuckets {
public:
    explicit KeyBuckets(size_t candidates)
        : m_mask(std::bit_ceil(std::max<size_t>(candidates * 2, 64)) - 1), m_slots(m_mask + 1, 0), m_next(candidates, -1) {}

    // Candidates go in from the last to the first, each before the ones already there.
    void AddInFront(uint64_t code, int candidate) {
        uint64_t& slot = m_slots[Slot(code)];
        if (slot != 0) m_next[size_t(candidate)] = headOf(slot);
        slot = slotOf(code, candidate);
    }
    // The earliest candidate of the bucket, -1 when none is left.
    int Head(uint64_t code) const {
        const uint64_t slot = m_slots[Slot(code)];
        return slot == 0 ? -1 : headOf(slot);
    }
    void Take(uint64_t code) {
        uint64_t& slot = m_slots[Slot(code)];
        if (slot != 0 && headOf(slot) >= 0) slot = slotOf(codeOf(slot), m_next[size_t(headOf(slot))]);
    }

private:
    // A used slot: the 48-bit code above, the head plus 2 in the low 16 bits (1 for a bucket
    // whose candidates are all taken); 0 is a free slot.
    static constexpr uint64_t kHeadMask = 0xFFFF;
    static_assert(kProgramCapacity + 2 <= int(kHeadMask), "a head fits the low 16 bits");
    static int headOf(uint64_t slot) { return int(slot & kHeadMask) - 2; }
    static uint64_t slotOf(uint64_t code, int head) { return code << 16 | uint64_t(head + 2); }
    static uint64_t codeOf(uint64_t slot) { return slot >> 16; }

    // The slot that holds `code`, or the free one where it would go.
    size_t Slot(uint64_t code) const {
        const uint64_t block = (code >> 19) << 16 | (code & 0xFFFF);   // all but the frequency's last 3 bits
        size_t slot = ((size_t((block * 0x9E3779B97F4A7C15u) >> 32) & ~size_t(7)) | size_t(code >> 16 & 7)) & m_mask;
        while (m_slots[slot] != 0 && codeOf(m_slots[slot]) != code) slot = (slot + 1) & m_mask;
        return slot;
    }

    size_t m_mask;
    std::vector<uint64_t> m_slots;
    std::vector<int> m_next;
};

// The same by name, for the programs the keys leave: usually few.
class NameBuckets {
public:
    explicit NameBuckets(size_t candidates) : m_next(candidates, -1) {}

    void AddInFront(const std::u32string& code, int candidate) {
        auto [bucket, added] = m_head.try_emplace(code, candidate);
        if (!added) {
            m_next[size_t(candidate)] = bucket->second;
            bucket->second = candidate;
        }
    }
    // Takes the earliest candidate of the bucket; -1 when none is left.
    int Take(const std::u32string& code) {
        const auto bucket = m_head.find(code);
        if (bucket == m_head.end() || bucket->second < 0) return -1;
        const int head = bucket->second;
        bucket->second = m_next[size_t(head)];
        return head;
    }
    bool Empty() const { return m_head.empty(); }

private:
    std::unordered_map<std::u32string, int> m_head;
    std::vector<int> m_next;
};

}  // namespace

KindMatch MatchPrograms(const CTavrinoDoc& scan, TableKind kind, const OrderReference& reference) {
    const PROGRAM_STRUCT* table = ProgramTable(scan, kind);
    const int count = std::clamp(ProgramCount(scan, kind), 0, kProgramCapacity);
    const std::vector<ReferenceProgram>& candidates = reference.Programs(kind);
    KindMatch match;
    match.referenceOf.assign(size_t(count), -1);
    match.how.assign(size_t(count), MatchKind::None);
    std::vector<uint8_t> taken(candidates.size(), 0);

    // Where each program of the scan is.
    const std::vector<int> transponderOf = TransponderIndexById(scan);
    const std::vector<Place> transponders = transponderPlaces(scan);
    const Place nowhere;
    auto placeOf = [&](const PROGRAM_STRUCT& p) -> const Place& {
        const int t = TransponderOfProgram(transponderOf, p);
        return t >= 0 ? transponders[size_t(t)] : nowhere;
    };

    // Round 1: by key. A bucket per exact place and service id; a program looks in the
    // buckets of the five frequencies within 2 MHz of its own.
    KeyBuckets byKey(candidates.size());
    for (size_t r = candidates.size(); r-- > 0;) {
        const ReferenceProgram& c = candidates[r];
        if (!c.position || !c.frequency) continue;
        byKey.AddInFront(keyCode(positionCode(*c.position), c.polarisation, *c.frequency, c.serviceId), int(r));
    }
    for (int i = 0; i < count; ++i) {
        const Place& place = placeOf(table[i]);
        if (place.position < 0) continue;
        const auto position = uint32_t(place.position);
        int best = -1;
        uint64_t bestCode = 0;
        const int frequency = place.frequency;
        for (int f = std::max(frequency - kSameTransponderMHz, 0); f <= std::min(frequency + kSameTransponderMHz, 0xFFFF);
             ++f) {
            const uint64_t code = keyCode(position, place.polarisation, uint16_t(f), table[i].usServiceId);
            const int head = byKey.Head(code);
            if (head >= 0 && (best < 0 || head < best)) {
                best = head;
                bestCode = code;
            }
        }
        if (best < 0) continue;
        byKey.Take(bestCode);
        taken[size_t(best)] = 1;
        match.referenceOf[size_t(i)] = best;
        match.how[size_t(i)] = MatchKind::Key;
        ++match.byKey;
    }

    // Round 2: by name, among the programs and candidates that round 1 left. The names of the
    // reference are in the names' set, as the scan's are.
    const int code = scan.CurrentCharTableCode();
    NameBuckets byName(candidates.size());
    for (size_t r = candidates.size(); r-- > 0;) {
        const ReferenceProgram& c = candidates[r];
        if (taken[r] || !c.position) continue;
        const std::u32string name = MatchingName(c.Name(), code);
        if (!name.empty()) byName.AddInFront(nameCode(positionCode(*c.position), name), int(r));
    }
    for (int i = 0; i < count && !byName.Empty(); ++i) {
        const Place& place = placeOf(table[i]);
        if (match.referenceOf[size_t(i)] >= 0 || place.position < 0) continue;
        const std::u32string name = MatchingName({table[i].acName, strnlen(table[i].acName, kNameBytes)}, code);
        if (name.empty()) continue;
        const int head = byName.Take(nameCode(uint32_t(place.position), name));
        if (head < 0) continue;
        match.referenceOf[size_t(i)] = head;
        match.how[size_t(i)] = MatchKind::Name;
        ++match.byName;
    }
    match.unmatched = count - match.byKey - match.byName;
    return match;
}

OrderMatch MatchOrder(const CTavrinoDoc& scan, const OrderReference& reference) {
    OrderMatch match;
    for (const TableKind kind : {TableKind::TV, TableKind::Radio})
        match.kinds[size_t(IsRadio(kind))] = MatchPrograms(scan, kind, reference);
    return match;
}

std::string MatchSummary(TableKind kind, const KindMatch& match) {
    return FillIn(kind == TableKind::TV ? TavrinoTr("Messages", "TV: %1 by key, %2 by name, %3 unmatched")
                                        : TavrinoTr("Messages", "Radio: %1 by key, %2 by name, %3 unmatched"),
                  {std::to_string(match.byKey), std::to_string(match.byName), std::to_string(match.unmatched)});
}
