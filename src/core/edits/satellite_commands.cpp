/*
 * Satellite commands that edit the satellite table, each opening a captioned EditTransaction,
 * changing records through it and committing, so one command is one undoable step. Transponders
 * refer to satellites by position through uiSatIndex, so moving, swapping or removing satellites
 * rewrites those indexes in the same transaction through renumberTransponders. The LNB helpers
 * translate between a record's dual flag and frequencies and an index into kLnbTypes. Deletion
 * first removes the satellite's transponders through the transponder commands, which take their
 * programs and favourite entries along.
 */
#include "core/edits/satellite_commands.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

#include "core/base/translate.h"
#include "core/document/edit_transaction.h"
#include "core/document/tavrino_doc.h"

namespace {

// A negative or oversized header count is held to the table capacity, so position checks never
// pass the array's end.
int satelliteCount(const CTavrinoDoc& doc) { return std::clamp<int>(doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity); }

bool isSatellitePosition(const CTavrinoDoc& doc, int s) { return s >= 0 && s < satelliteCount(doc); }

// The oscillator frequencies that each LNB entry stores (low, high), and whether it is a
// dual-oscillator LNB. The user entries keep (15, 16) or clear (17) the frequencies.
struct LnbType {
    uint32_t dual;
    int low;
    int high;
};
// ApplyLnbType returns before writing frequencies when an entry's low value is this sentinel.
constexpr int kKeep = -1;
constexpr LnbType kLnbTypes[kLnbTypeCount] = {
    {1, 9750, 10600},  {1, 9750, 10750},   {1, 5150, 5750},    {1, 5750, 5150},    {0, 9750, 10600},
    {0, 9751, 10601},  {0, 9752, 10602},   {0, 5150, 5150},    {0, 5750, 5750},    {0, 9750, 9750},
    {0, 10600, 10600}, {0, 10700, 10700},  {0, 10750, 10750},  {0, 11300, 11300},  {0, 11475, 11475},
    {0, kKeep, kKeep}, {1, kKeep, kKeep},  {0, 0, 0},
};

// Sets uiSatIndex of every transponder whose satellite index `renumber` maps elsewhere.
void renumberTransponders(EditTransaction& tx, const std::function<int(int)>& renumber) {
    CTavrinoDoc& doc = tx.Doc();
    const int count = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int t = 0; t < count; ++t) {
        const int old = int(uiSatIndex(doc.astTransponder[t]));
        const int now = renumber(old);
        // Only transponders whose index actually changes are written through the transaction; the
        // count is clamped like the satellite count.
        if (now != old) set_uiSatIndex(tx.Transponder(t), uint32_t(now));
    }
}

}  // namespace

SATELLITE_STRUCT NewSatelliteRecord() {
    SATELLITE_STRUCT s;
    std::memset(&s, 0, sizeof s);
    std::strcpy(s.acSatName, "New SAT");
    s.usLnbFreqLow = 9750;
    s.usLnbFreqHigh = 10600;
    set_bDualLnb(s, 1);
    set_ui22KHz(s, 2);
    set_uiSatFlag(s, 1);
    return s;
}

int LnbTypeFromSatellite(const SATELLITE_STRUCT& satellite) {
    const int low = satellite.usLnbFreqLow;
    const int high = satellite.usLnbFreqHigh;
    const bool dual = bDualLnb(satellite) != 0;
    // Universal, 9750/10750, 5150/5750, 5750/5150 (dual), then the three Unicable pairs (single).
    for (int type = dual ? 0 : 4; type < (dual ? 4 : 7); ++type)
        if (kLnbTypes[type].low == low && kLnbTypes[type].high == high) return type;
    // A dual LNB matching none of the first four pairs is User Dual, whatever its frequencies.
    if (dual) return kLnbUserDual;
    // A single oscillator is known by its low frequency alone.
    for (int type = 7; type <= 14; ++type)
        if (kLnbTypes[type].low == low) return type;
    // Example: single 9750/9750 misses pair entries 4 to 6 but matches entry 9 by its low value; a
    // single low of 12000 matches nothing and gives User Single.
    return kLnbUserSingle;
}

void ApplyLnbType(SATELLITE_STRUCT& satellite, int type) {
    if (type < 0 || type >= kLnbTypeCount) return;
    const LnbType& lnb = kLnbTypes[type];
    set_bDualLnb(satellite, lnb.dual);
    // Returning here keeps the stored frequencies for the two kKeep entries; the dual flag has
    // already been written.
    if (lnb.low == kKeep) return;
    satellite.usLnbFreqLow = uint16_t(lnb.low);
    satellite.usLnbFreqHigh = uint16_t(lnb.high);
}

DeletionCascade SatelliteDeletionCascade(const CTavrinoDoc& doc, int s) {
    std::vector<int> positions;
    const int count = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int t = 0; t < count; ++t)
        if (int(uiSatIndex(doc.astTransponder[t])) == s) positions.push_back(t);
    // Only counts: the satellite's transponder positions go to the transponder cascade, which adds
    // the programs on their ids.
    return TransponderDeletionCascade(doc, positions);
}

// Limited by kMaxSatellites, not the table capacity, and the header count is read unclamped.
bool CanAddSatellite(const CTavrinoDoc& doc) { return doc.stSdxHeader.sSatNumber < kMaxSatellites; }

bool AddSatellite(CTavrinoDoc& doc, const SATELLITE_STRUCT& satellite) {
    if (!CanAddSatellite(doc)) return false;
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Add Antenna"));
    // A refused append returns false without committing.
    if (!tx.Append(TableId::Satellites, &satellite)) return false;
    tx.Commit();
    return true;
}

void StoreSatellite(CTavrinoDoc& doc, int s, const SATELLITE_STRUCT& satellite) {
    if (!isSatellitePosition(doc, s)) return;
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Edit Antenna"));
    // The position is unchanged, so no transponder needs renumbering.
    tx.Satellite(s) = satellite;
    tx.Commit();
}

bool MoveSatellite(CTavrinoDoc& doc, int from, int to) {
    if (!isSatellitePosition(doc, from) || !isSatellitePosition(doc, to)) return false;
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Move Antenna"));
    // Positions first..last: the moved satellite lands on `to`, the others close up.
    const int first = std::min(from, to);
    const int last = std::max(from, to);
    std::vector<int> positions(size_t(last - first + 1));
    std::iota(positions.begin(), positions.end(), first);
    std::vector<int> sources = positions;
    // Example, 2 to 5: positions 2,3,4,5 pair with sources 3,4,5,2; 5 to 2 pairs them with
    // 5,2,3,4. A move onto itself pairs one position with itself.
    if (to > from) std::rotate(sources.begin(), sources.begin() + 1, sources.end());
    else std::rotate(sources.rbegin(), sources.rbegin() + 1, sources.rend());
    tx.Permute(TableId::Satellites, positions, sources);
    // For 2 to 5, index 2 becomes 5 and 3 to 5 become 2 to 4; indexes outside first..last are
    // untouched.
    renumberTransponders(tx, [&](int c) {
        if (c < first || c > last) return c;
        if (c == from) return to;
        return to > from ? c - 1 : c + 1;
    });
    tx.Commit();
    return true;
}

bool SwapSatellites(CTavrinoDoc& doc, int a, int b) {
    if (!isSatellitePosition(doc, a) || !isSatellitePosition(doc, b)) return false;
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Swap Antenna"));
    if (a != b) {
        // Positions go in ascending order, each paired with the other one as its source.
        tx.Permute(TableId::Satellites, {std::min(a, b), std::max(a, b)}, {std::max(a, b), std::min(a, b)});
        renumberTransponders(tx, [&](int c) { return c == a ? b : c == b ? a : c; });
    }
    tx.Commit();
    return true;
}

void DeleteSatellite(EditTransaction& tx, int s) {
    CTavrinoDoc& doc = tx.Doc();
    if (!isSatellitePosition(doc, s)) return;
    std::vector<int> transponders;
    const int count = std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
    for (int t = 0; t < count; ++t)
        if (int(uiSatIndex(doc.astTransponder[t])) == s) transponders.push_back(t);
    // Deleting the satellite's transponders first, with their programs and favourite entries,
    // means none still points at s when later indexes shift down.
    DeleteTransponders(tx, transponders);
    // The satellites after it move down; the slot freed at the end keeps its bytes.
    tx.Remove(TableId::Satellites, {s});
    // Example with s = 3: index 4 becomes 3 and 7 becomes 6; indexes at or above kMaxSatellites,
    // such as the markers, keep their value.
    renumberTransponders(tx, [&](int c) { return c > s && c < kMaxSatellites ? c - 1 : c; });
}

void DeleteSatellite(CTavrinoDoc& doc, int s) {
    if (!isSatellitePosition(doc, s)) return;
    EditTransaction tx(doc, TAVRINO_TRANSLATE_NOOP("Messages", "Delete Antenna"));
    // The transaction overload does the work without committing; here it becomes its own Delete
    // Antenna step.
    DeleteSatellite(tx, s);
    tx.Commit();
}
