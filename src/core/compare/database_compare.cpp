/*
 * Compares two documents, "here" and "there", table by table: each record here is paired with at
 * most one record there, and each pair gets a bit mask of the fields that differ. Satellites pair
 * by orbital position. Transponders pair within the same position and polarisation, taking the
 * nearest frequency up to kSameTransponderMHz away. Programs pair by transponder and service id.
 * Programs lean on the transponder match to turn there's transponders into here's, so
 * CompareDatabases matches transponders before any program table.
 */
#include "core/compare/database_compare.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <tuple>

#include "core/document/orbital_position.h"
#include "core/document/table_counts.h"
#include "core/document/tavrino_doc.h"
#include "core/listing/channel_listing.h"

namespace {

// The names of the RecordField bits, bit 0 first.
constexpr const char* kFieldNames[] = {"name",      "lnb",         "22khz", "12v",  "diseqc",
                                       "motor",     "tuner",       "frequency", "symbol-rate", "fec",
                                       "pids",      "audio",       "scrambling", "lock", "favourites"};

// An orbital position as one number, for sorting: kind, direction, angle.
uint32_t positionKey(const OrbitalPosition& p) {
    // Kind sits from bit 12 up, west at bit 11 and the angle below it, so keys sort by kind, then
    // direction, then angle while the angle fits in eleven bits; e.g. kind 1, west, angle 192
    // gives 4096 + 2048 + 192 = 6336.
    return uint32_t(p.kind) << 12 | uint32_t(p.west) << 11 | uint32_t(p.angle);
}

// -1 in either map marks an unpaired record; differences has one mask per record here, all
// starting at zero.
TableMatch emptyMatch(int hereCount, int thereCount) {
    TableMatch match;
    match.hereToThere.assign(size_t(hereCount), -1);
    match.thereToHere.assign(size_t(thereCount), -1);
    match.differences.assign(size_t(hereCount), 0);
    return match;
}

// Both maps are set together so they stay inverse; every caller pairs only records that are still
// unpaired on both sides.
void makePair(TableMatch& match, int here, int there) {
    match.hereToThere[size_t(here)] = there;
    match.thereToHere[size_t(there)] = here;
}

// Pairs records with equal keys, the k-th of a key here with the k-th there (both in table
// order). Each entry is (key, table position).
using KeyedRecord = std::pair<uint64_t, int>;
// The vectors come by value because they are sorted in place; pairs sort by key, then position, so
// equal keys keep table order. In a merge walk, keys here [5,5,7] against there [5,7,7] pair 5
// with 5 and 7 with the first 7, leaving the second 5 here and the second 7 there unpaired.
void pairEqualKeysInOrder(std::vector<KeyedRecord> here, std::vector<KeyedRecord> there, TableMatch& match) {
    std::sort(here.begin(), here.end());
    std::sort(there.begin(), there.end());
    for (size_t h = 0, t = 0; h < here.size() && t < there.size();) {
        if (here[h].first < there[t].first) ++h;
        else if (there[t].first < here[h].first) ++t;
        else makePair(match, here[h++].second, there[t++].second);
    }
}

// Bytes of a fixed name field up to its NUL.
bool sameName(const char* a, const char* b, size_t size) {
    // strnlen stops at the field size, so a name filling its field with no NUL is compared on all
    // its bytes; bytes after a NUL never count.
    const size_t lengthA = strnlen(a, size);
    return lengthA == strnlen(b, size) && std::memcmp(a, b, lengthA) == 0;
}

uint32_t satelliteDifferences(const SATELLITE_STRUCT& a, const SATELLITE_STRUCT& b) {
    uint32_t fields = 0;
    if (!sameName(a.acSatName, b.acSatName, sizeof a.acSatName)) fields |= kFieldName;
    // Both LNB frequencies and the dual flag report as the one LNB field.
    if (a.usLnbFreqLow != b.usLnbFreqLow || a.usLnbFreqHigh != b.usLnbFreqHigh || bDualLnb(a) != bDualLnb(b))
        fields |= kFieldLnb;
    if (ui22KHz(a) != ui22KHz(b)) fields |= kField22KHz;
    if (b12V(a) != b12V(b)) fields |= kField12V;
    if (uiDiseqc(a) != uiDiseqc(b)) fields |= kFieldDiseqc;
    if (uiMotor(a) != uiMotor(b)) fields |= kFieldMotor;
    if (uiTuner(a) != uiTuner(b)) fields |= kFieldTuner;
    return fields;
}

uint32_t transponderDifferences(const TRANSPONDER_STRUCT& a, const TRANSPONDER_STRUCT& b) {
    uint32_t fields = 0;
    if (a.usFreq != b.usFreq) fields |= kFieldFrequency;
    if (a.usSymbolRate != b.usSymbolRate) fields |= kFieldSymbolRate;
    if (uiFEC(a) != uiFEC(b)) fields |= kFieldFec;
    return fields;
}

uint32_t programDifferences(const PROGRAM_STRUCT& a, const PROGRAM_STRUCT& b) {
    uint32_t fields = 0;
    if (!sameName(a.acName, b.acName, sizeof a.acName)) fields |= kFieldName;
    if (a.sVideoPid != b.sVideoPid || a.sPcrPid != b.sPcrPid || a.sPmtPid != b.sPmtPid || a.sTxtPid != b.sTxtPid)
        fields |= kFieldPids;
    // Only the audio entries in use are compared, capped at the array size; a different count
    // already marks audio by itself.
    const size_t audio = std::min<size_t>(a.ucAudioNumber, kMaxAudioEntries);
    if (a.ucAudioNumber != b.ucAudioNumber || a.ucCurAudio != b.ucCurAudio ||
        std::memcmp(a.auiAudio, b.auiAudio, audio * sizeof a.auiAudio[0]) != 0)
        fields |= kFieldAudio;
    if (uiCAS(a) != uiCAS(b)) fields |= kFieldScrambling;
    if (bLock(a) != bLock(b)) fields |= kFieldLock;
    if (uiFavMask(a) != uiFavMask(b)) fields |= kFieldFavourites;
    return fields;
}

// Unpaired records here add to onlyHere; paired ones store their mask and add to different when it
// is non-zero; onlyThere counts the records there that nothing here took.
template <typename Differences>
void noteDifferences(TableMatch& match, Differences&& differencesOf) {
    for (size_t h = 0; h < match.hereToThere.size(); ++h) {
        const int t = match.hereToThere[h];
        if (t < 0) {
            ++match.onlyHere;
            continue;
        }
        match.differences[h] = differencesOf(int(h), t);
        if (match.differences[h] != 0) ++match.different;
    }
    match.onlyThere = int(std::count(match.thereToHere.begin(), match.thereToHere.end(), -1));
}

// Two satellites at one position pair in table order with the two at that position there.
TableMatch matchSatellites(const CTavrinoDoc& here, const CTavrinoDoc& there) {
    auto keyed = [](const CTavrinoDoc& doc) {
        std::vector<KeyedRecord> records;
        for (int s = 0, n = SatelliteCount(doc); s < n; ++s)
            records.emplace_back(positionKey(SatellitePosition(doc.astSatellite[s])), s);
        return records;
    };
    TableMatch match = emptyMatch(SatelliteCount(here), SatelliteCount(there));
    pairEqualKeysInOrder(keyed(here), keyed(there), match);
    noteDifferences(match, [&](int h, int t) { return satelliteDifferences(here.astSatellite[h], there.astSatellite[t]); });
    return match;
}

// A transponder's position and polarisation as one number; none when it is on no satellite.
std::optional<uint32_t> transponderGroup(const CTavrinoDoc& doc, const TRANSPONDER_STRUCT& t) {
    const std::optional<OrbitalPosition> position = TransponderPosition(doc, t);
    if (!position) return std::nullopt;
    // Polarisation takes the low two bits below the shifted position key. Transponders without a
    // group are never paired.
    return positionKey(*position) << 2 | uiPolar(t);
}

TableMatch matchTransponders(const CTavrinoDoc& here, const CTavrinoDoc& there) {
    TableMatch match = emptyMatch(TransponderCount(here), TransponderCount(there));
    // The other table by group, frequency and position: the transponders of one group on one
    // frequency stand together, in table order.
    struct Entry {
        uint32_t group;
        int freq;
        int index;
        // The index breaks ties, so each (group, frequency) run stays in table order.
        bool operator<(const Entry& o) const { return std::tie(group, freq, index) < std::tie(o.group, o.freq, o.index); }
    };
    std::vector<Entry> sorted;
    for (int t = 0, n = TransponderCount(there); t < n; ++t)
        if (const auto group = transponderGroup(there, there.astTransponder[t]))
            sorted.push_back({*group, there.astTransponder[t].usFreq, t});
    std::sort(sorted.begin(), sorted.end());
    // For the first entry of each (group, frequency): where its first unpaired entry is.
    std::vector<size_t> firstFree(sorted.size());
    // Only the slot of a run's first entry is used: it points at that run's earliest unpaired
    // entry and moves forward as entries are taken.
    for (size_t i = 0; i < sorted.size(); ++i) firstFree[i] = i;
    // The first unpaired transponder of `group` on `freq` (its place in `sorted` and the place
    // of its run's first entry); none when all are paired.
    auto unpaired = [&](uint32_t group, int freq) -> std::optional<std::pair<size_t, size_t>> {
        // Index -1 sorts before every table position, so this lands on the run's first entry.
        const auto run = std::lower_bound(sorted.begin(), sorted.end(), Entry{group, freq, -1});
        if (run == sorted.end() || run->group != group || run->freq != freq) return std::nullopt;
        const size_t first = size_t(run - sorted.begin()), next = firstFree[first];
        // A free pointer past the end of its run means every transponder of that run is paired.
        if (next == sorted.size() || sorted[next].group != group || sorted[next].freq != freq) return std::nullopt;
        return std::pair{next, first};
    };

    std::vector<std::optional<uint32_t>> groups(size_t(TransponderCount(here)));
    for (size_t h = 0; h < groups.size(); ++h) groups[h] = transponderGroup(here, here.astTransponder[h]);
    // Nearer frequencies first; at each distance this table in order, each taking the earliest
    // unpaired transponder there at that distance.
    for (int distance = 0; distance <= kSameTransponderMHz; ++distance) {
        for (size_t h = 0; h < groups.size(); ++h) {
            if (!groups[h] || match.hereToThere[h] >= 0) continue;
            const int freq = here.astTransponder[h].usFreq;
            auto best = unpaired(*groups[h], freq - distance);
            // At distance 0 both directions name the same frequency, so only one lookup is needed.
            if (distance > 0)
                if (const auto above = unpaired(*groups[h], freq + distance);
                    above && (!best || sorted[above->first].index < sorted[best->first].index))
                    best = above;
            if (!best) continue;
            makePair(match, int(h), sorted[best->first].index);
            // Entries in a run are taken in order, so the run's free pointer steps to the entry
            // just after the one taken.
            firstFree[best->second] = best->first + 1;
        }
    }

    noteDifferences(match, [&](int h, int t) {
        return transponderDifferences(here.astTransponder[h], there.astTransponder[t]);
    });
    return match;
}

TableMatch matchPrograms(const CTavrinoDoc& here, const CTavrinoDoc& there, TableKind kind,
                         const TableMatch& transponders, const std::vector<int>& hereTransponder,
                         const std::vector<int>& thereTransponder) {
    const PROGRAM_STRUCT* hereTable = ProgramTable(here, kind);
    const PROGRAM_STRUCT* thereTable = ProgramTable(there, kind);
    // The key of a program: the transponder here (its own, or the pair of its own there) and
    // the service id.
    auto key = [](int transponderHere, const PROGRAM_STRUCT& p) {
        // The transponder index fills the bits from 16 up and the service id the low sixteen bits,
        // so equal keys mean the same transponder here and the same service.
        return uint64_t(uint32_t(transponderHere)) << 16 | p.usServiceId;
    };
    std::vector<KeyedRecord> hereKeys, thereKeys;
    for (int p = 0, n = ProgramCount(here, kind); p < n; ++p) {
        const int tp = TransponderOfProgram(hereTransponder, hereTable[p]);
        // A program with no transponder here gets no key and stays unpaired.
        if (tp >= 0) hereKeys.emplace_back(key(tp, hereTable[p]), p);
    }
    for (int p = 0, n = ProgramCount(there, kind); p < n; ++p) {
        const int tp = TransponderOfProgram(thereTransponder, thereTable[p]);
        // There's transponder becomes its partner here, so both sides key on the same index; a
        // program whose transponder has no partner is left out.
        const int tpHere = tp >= 0 ? transponders.thereToHere[size_t(tp)] : -1;
        if (tpHere >= 0) thereKeys.emplace_back(key(tpHere, thereTable[p]), p);
    }
    TableMatch match = emptyMatch(ProgramCount(here, kind), ProgramCount(there, kind));
    pairEqualKeysInOrder(std::move(hereKeys), std::move(thereKeys), match);
    noteDifferences(match, [&](int h, int t) { return programDifferences(hereTable[h], thereTable[t]); });
    return match;
}

}  // namespace

// Names follow bit order, joined by commas; bits beyond the named fifteen are skipped. E.g. fields
// 0b101 gives "name,22khz".
std::string RecordFieldNames(uint32_t fields) {
    std::string names;
    for (size_t bit = 0; bit < std::size(kFieldNames); ++bit) {
        if (!(fields >> bit & 1u)) continue;
        if (!names.empty()) names += ',';
        names += kFieldNames[bit];
    }
    return names;
}

DatabaseComparison CompareDatabases(const CTavrinoDoc& here, const CTavrinoDoc& there) {
    DatabaseComparison comparison;
    comparison.satellites = matchSatellites(here, there);
    // Must come before the program loop, which reads comparison.transponders.thereToHere.
    comparison.transponders = matchTransponders(here, there);
    const std::vector<int> hereTransponder = TransponderIndexById(here);
    const std::vector<int> thereTransponder = TransponderIndexById(there);
    for (const TableKind kind : kTableKinds)
        comparison.programs[TableIndex(kind)] =
            matchPrograms(here, there, kind, comparison.transponders, hereTransponder, thereTransponder);
    return comparison;
}
