#include "order_matching.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "channel_listing.h"
#include "tavrino_doc.h"

namespace {

constexpr size_t kNameBytes = sizeof(PROGRAM_STRUCT::acName) - 1;   // and the NUL

// Where a program is, as the rounds compare it.
struct Place {
    std::optional<OrbitalPosition> position;
    std::optional<uint16_t> frequency;
    uint8_t polarisation = 0;
};

// An orbital position in 14 bits: kind, East or West, angle.
uint32_t positionCode(const OrbitalPosition& p) {
    return uint32_t(p.kind) << 12 | uint32_t(p.west) << 11 | (p.angle & 0x7FFu);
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

// The candidates of each bucket as a chain in the reference's order: `head` of a bucket is
// its earliest candidate not yet taken, next[i] the candidate after i. A program always takes
// the earliest candidate of a bucket, so the taken ones are the start of each chain.
template <typename Code>
class Buckets {
public:
    explicit Buckets(size_t references) : m_next(references, -1) {}

    // Candidates go in from the last to the first, each before the ones already there.
    void AddInFront(const Code& code, int reference) {
        auto [bucket, added] = m_head.try_emplace(code, reference);
        if (!added) {
            m_next[size_t(reference)] = bucket->second;
            bucket->second = reference;
        }
    }
    void Reserve(size_t n) { m_head.reserve(n); }

    // The earliest candidate of the bucket, -1 when none is left.
    int Head(const Code& code) const {
        const auto bucket = m_head.find(code);
        return bucket == m_head.end() ? -1 : bucket->second;
    }
    void Take(const Code& code) {
        const auto bucket = m_head.find(code);
        if (bucket != m_head.end() && bucket->second >= 0) bucket->second = m_next[size_t(bucket->second)];
    }

private:
    std::unordered_map<Code, int> m_head;
    std::vector<int> m_next;
};

}  // namespace

KindMatch MatchPrograms(const CTavrinoDoc& scan, TableKind kind, const OrderReference& reference) {
    const int bRadio = IsRadio(kind);
    const PROGRAM_STRUCT* table = ProgramTable(scan, bRadio);
    const int count = std::clamp(ProgramCount(scan, bRadio), 0, kProgramCapacity);
    const std::vector<ReferenceProgram>& candidates = reference.Programs(kind);
    KindMatch match;
    match.referenceOf.assign(size_t(count), -1);
    match.how.assign(size_t(count), MatchKind::None);
    std::vector<uint8_t> taken(candidates.size(), 0);

    // Where each program of the scan is.
    const std::vector<int> transponderOf = TransponderIndexById(scan);
    std::vector<Place> places(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const PROGRAM_STRUCT& p = table[i];
        const int t = p.usTPId < kTPIdRange ? transponderOf[p.usTPId] : -1;
        if (t < 0) continue;
        const TRANSPONDER_STRUCT& transponder = scan.astTransponder[t];
        places[size_t(i)] = {TransponderPosition(scan, transponder), transponder.usFreq, uint8_t(uiPolar(transponder))};
    }

    // Round 1: by key. A bucket per exact place and service id; a program looks in the
    // buckets of the five frequencies within 2 MHz of its own.
    Buckets<uint64_t> byKey(candidates.size());
    byKey.Reserve(candidates.size());
    for (size_t r = candidates.size(); r-- > 0;) {
        const ReferenceProgram& c = candidates[r];
        if (!c.position || !c.frequency) continue;
        byKey.AddInFront(keyCode(positionCode(*c.position), c.polarisation, *c.frequency, c.serviceId), int(r));
    }
    for (int i = 0; i < count; ++i) {
        const Place& place = places[size_t(i)];
        if (!place.position || !place.frequency) continue;
        const uint32_t position = positionCode(*place.position);
        int best = -1;
        uint64_t bestCode = 0;
        const int frequency = *place.frequency;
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

    // Round 2: by name, among the programs and candidates that round 1 left.
    Buckets<std::u32string> byName(candidates.size());
    for (size_t r = candidates.size(); r-- > 0;) {
        const ReferenceProgram& c = candidates[r];
        if (taken[r] || !c.position || c.matchingName.empty()) continue;
        byName.AddInFront(nameCode(positionCode(*c.position), c.matchingName), int(r));
    }
    const int code = scan.CurrentCharTableCode();
    for (int i = 0; i < count; ++i) {
        const Place& place = places[size_t(i)];
        if (match.referenceOf[size_t(i)] >= 0 || !place.position) continue;
        const std::u32string name = MatchingName({table[i].acName, strnlen(table[i].acName, kNameBytes)}, code);
        if (name.empty()) continue;
        const std::u32string bucket = nameCode(positionCode(*place.position), name);
        const int head = byName.Head(bucket);
        if (head < 0) continue;
        byName.Take(bucket);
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
    return std::string(kind == TableKind::TV ? "TV" : "Radio") + ": " + std::to_string(match.byKey) + " by key, " +
           std::to_string(match.byName) + " by name, " + std::to_string(match.unmatched) + " unmatched";
}
