/*
 * Turns outside satellite lists into a plan and then into one undoable step. PlanTransponderImport
 * groups the document's transponders by satellite index, merges the sources by orbital position
 * and, for each source, either plans a new satellite or uses planUpdate to sort its rows into kept
 * and added transponders and to find the database's transponders no longer listed.
 * CheckTransponderImport counts the room the plan needs. ApplyTransponderImport repeats that
 * check, then works in a single EditTransaction: it updates the kept transponders, deletes the
 * unlisted ones when asked, appends new satellites and then appends new transponders. The plan
 * stores table positions, so it only fits the document state it was made from.
 */
#include "transponder_import.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "counted_text.h"
#include "edit_transaction.h"
#include "html_import.h"
#include "name_bytes.h"
#include "orbital_position.h"
#include "satellite_commands.h"
#include "tavrino_doc.h"
#include "transponder_commands.h"

namespace {

// The header counts are clamped to zero and to the table capacity, so a damaged count never
// indexes past the arrays and never gives a negative vector size.
int satelliteCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sSatNumber, 0, kSatelliteCapacity);
}
int transponderCount(const CTavrinoDoc& doc) {
    return std::clamp<int>(doc.stSdxHeader.sTPNumber, 0, kTransponderCapacity);
}

// The transponders of one database satellite, to be found by polarisation and frequency.
class SatelliteTransponders {
public:
    // The entries sort by polarisation, then frequency, then position, so Match can binary-search
    // to the first candidate and walk forward from there.
    SatelliteTransponders(const CTavrinoDoc& doc, const std::vector<int>& positions) : m_doc(doc) {
        for (int t : positions) {
            const TRANSPONDER_STRUCT& record = doc.astTransponder[t];
            m_entries.push_back({int(uiPolar(record)), int(record.usFreq), t});
        }
        std::sort(m_entries.begin(), m_entries.end());
    }

    // The table position of the transponder that is the same as `row` (same polarisation,
    // frequency within 2 MHz) and not yet `taken`: the nearest frequency first, then the same
    // symbol rate, then table order. -1 when there is none.
    int Match(const SourceTransponder& row, const std::vector<bool>* taken) const {
        // The walk starts at the first entry of the row's polarisation at frequency minus
        // kSameTransponderMHz. It stops at the first entry that leaves that polarisation or falls
        // outside the same-transponder window.
        int best = -1;
        std::tuple<int, bool, int> bestKey{};
        for (auto it = lowerBound(row.polarisation, row.frequency - kSameTransponderMHz);
             it != m_entries.end() && it->polarisation == row.polarisation &&
             SameTransponderFrequency(it->frequency, row.frequency);
             ++it) {
            if (taken && (*taken)[size_t(it->position)]) continue;
            const TRANSPONDER_STRUCT& record = m_doc.astTransponder[it->position];
            // Example: for a row at 11720 with symbol rate 27500, an entry at 11719 with rate
            // 22000 gives (1, true, …) and one at 11721 with rate 27500 gives (1, false, …). The
            // second wins; a full tie goes to the lower position.
            const std::tuple<int, bool, int> key{std::abs(it->frequency - row.frequency),
                                                 record.usSymbolRate != row.symbolRate, it->position};
            // The best < 0 test is needed because the default bestKey (0, false, 0) could
            // otherwise beat every real key.
            if (best < 0 || key < bestKey) {
                best = it->position;
                bestKey = key;
            }
        }
        return best;
    }

    // How many of `rows` have a transponder of the satellite that is the same.
    int Shared(const std::vector<SourceTransponder>& rows) const {
        // Passing nullptr reserves nothing, so two source rows may both count the same database
        // transponder.
        return int(std::count_if(rows.begin(), rows.end(), [this](const SourceTransponder& row) {
            return Match(row, nullptr) >= 0;
        }));
    }

private:
    struct Entry {
        int polarisation;
        int frequency;
        int position;
        auto operator<=>(const Entry&) const = default;
    };

    // The probe uses position -1, which sorts before every real entry with the same polarisation
    // and frequency, so no such entry is skipped.
    std::vector<Entry>::const_iterator lowerBound(int polarisation, int frequency) const {
        return std::lower_bound(m_entries.begin(), m_entries.end(), Entry{polarisation, frequency, -1});
    }

    const CTavrinoDoc& m_doc;
    std::vector<Entry> m_entries;
};

// The satellite of a new source satellite: its name cut to the record, the LNB of its band.
SATELLITE_STRUCT newSatelliteRecord(const SourceSatellite& source, const std::vector<SourceTransponder>& rows,
                                    int charTableCode) {
    const auto cBand = std::count_if(rows.begin(), rows.end(), [](const SourceTransponder& row) {
        return BandOfFrequency(row.frequency) == ImportBand::C;
    });
    // The comparison is strict, so a tie goes to Ku. For example, 3 C-band rows and 3 Ku-band rows
    // give Ku.
    const ImportBand band = cBand > std::ptrdiff_t(rows.size()) - cBand ? ImportBand::C : ImportBand::Ku;
    // The name is cut to one byte less than acSatName. When no bytes survive in the character set,
    // the formatted orbital position names the satellite instead.
    std::string name = NameBytesFromText(source.name, sizeof(SATELLITE_STRUCT::acSatName) - 1, charTableCode);
    if (name.empty()) name = FormatOrbitalPosition(source.position);
    return ImportedBandSatellite(band, name, source.position.angle, source.position.west);
}

void planUpdate(const CTavrinoDoc& doc, const std::vector<int>& positions, SatelliteImportPlan& plan) {
    const SatelliteTransponders existing(doc, positions);
    // The vector is indexed by table position, so it covers the whole transponder table rather
    // than only this satellite's transponders.
    std::vector<bool> taken(size_t(transponderCount(doc)), false);
    for (const SourceTransponder& row : plan.source.transponders) {
        // Source rows claim matches in their own order. Each database transponder can be kept for
        // at most one row; a later row that only matches a claimed transponder is added as new.
        const int t = existing.Match(row, &taken);
        if (t < 0) {
            plan.added.push_back(row);
            continue;
        }
        taken[size_t(t)] = true;
        const TRANSPONDER_STRUCT& record = doc.astTransponder[t];
        SourceTransponder values = row;
        if (row.fec == 0) values.fec = int(uiFEC(record));   // Auto says nothing new
        // Polarisation is not compared because Match only pairs rows of the same polarisation.
        const bool changed = record.usFreq != values.frequency || record.usSymbolRate != values.symbolRate ||
                             int(uiFEC(record)) != values.fec;
        plan.kept.push_back({t, values, changed});
    }
    // Transponders the source still lists, if only among the rows the receiver cannot tune,
    // are not among the no-longer-listed ones.
    std::vector<bool>& stillListed = taken;
    for (const SourceTransponder& row : plan.source.leftOut)
        for (int t; (t = existing.Match(row, &stillListed)) >= 0;) stillListed[size_t(t)] = true;
    // The positions come in ascending order, because PlanTransponderImport fills them by ascending
    // t, so noLongerListed stays ascending.
    for (int t : positions)
        if (!stillListed[size_t(t)]) plan.noLongerListed.push_back(t);
}

}  // namespace

int SatelliteImportPlan::Updated() const {
    return int(std::count_if(kept.begin(), kept.end(), [](const Kept& k) { return k.changed; }));
}

int TransponderImportPlan::NewSatellites() const {
    return int(std::count_if(satellites.begin(), satellites.end(),
                             [](const SatelliteImportPlan& p) { return p.IsNew() && !p.AddsNothing(); }));
}

int TransponderImportPlan::TranspondersAdded() const {
    int added = 0;
    for (const SatelliteImportPlan& p : satellites) added += int(p.added.size());
    return added;
}

std::vector<int> TransponderImportPlan::NoLongerListed() const {
    std::vector<int> positions;
    for (const SatelliteImportPlan& p : satellites)
        positions.insert(positions.end(), p.noLongerListed.begin(), p.noLongerListed.end());
    std::sort(positions.begin(), positions.end());
    return positions;
}

TransponderImportPlan PlanTransponderImport(const CTavrinoDoc& doc, std::vector<SourceSatellite> sources) {
    const int satellites = satelliteCount(doc);
    std::vector<std::vector<int>> transpondersOf(static_cast<size_t>(satellites));
    for (int t = 0; t < transponderCount(doc); ++t) {
        const uint32_t s = uiSatIndex(doc.astTransponder[t]);
        // A transponder whose satellite index is out of range belongs to no satellite. It is never
        // matched, kept or reported as no longer listed.
        if (s < uint32_t(satellites)) transpondersOf[s].push_back(t);
    }

    TransponderImportPlan plan;
    for (SourceSatellite& source : MergeByPosition(std::move(sources))) {
        SatelliteImportPlan& p = plan.satellites.emplace_back();
        p.source = std::move(source);
        // Starting at -1 means the first satellite at the position is chosen even when it shares
        // nothing. The strict comparison keeps the first one on a tie.
        int bestShared = -1;
        for (int s = 0; s < satellites; ++s) {
            if (SatellitePosition(doc.astSatellite[s]) != p.source.position) continue;
            const int shared = SatelliteTransponders(doc, transpondersOf[size_t(s)]).Shared(p.source.transponders);
            if (shared > bestShared) {
                bestShared = shared;
                p.satellite = s;
            }
        }
        if (p.IsNew()) {
            // A new satellite takes every listed row as added; its left-out rows are not used.
            p.added = p.source.transponders;
            p.newSatellite = newSatelliteRecord(p.source, p.added, doc.CurrentCharTableCode());
        } else {
            planUpdate(doc, transpondersOf[size_t(p.satellite)], p);
        }
    }
    return plan;
}

TransponderImportResult CheckTransponderImport(const CTavrinoDoc& doc, const TransponderImportPlan& plan,
                                               bool deleteNoLongerListed, std::string& error) {
    const int satellites = std::max<int>(doc.stSdxHeader.sSatNumber, 0);
    if (satellites + plan.NewSatellites() > kMaxSatellites) {
        error = "the import adds " + CountedText(plan.NewSatellites(), "satellite") + " to the " +
                std::to_string(satellites) + " there are; the table holds " + std::to_string(kMaxSatellites);
        return TransponderImportResult::SatellitesFull;
    }
    // Example: 7990 transponders, 15 to delete and 30 to add give 7990 - 15 + 30 = 8005, which is
    // over 8000, so the import is refused. Without deletion the 15 are not subtracted.
    const int deleted = deleteNoLongerListed ? int(plan.NoLongerListed().size()) : 0;
    const int transponders = std::max<int>(doc.stSdxHeader.sTPNumber, 0);
    if (transponders - deleted + plan.TranspondersAdded() > kTransponderCapacity) {
        error = "the import adds " + CountedText(plan.TranspondersAdded(), "transponder") + " to the " +
                std::to_string(transponders - deleted) + " there are; the table holds " +
                std::to_string(kTransponderCapacity);
        return TransponderImportResult::TranspondersFull;
    }
    // The free-id count is taken with the to-be-deleted positions set aside whenever deletion is
    // asked.
    const int freeIds = TransponderIds(doc, deleteNoLongerListed ? plan.NoLongerListed() : std::vector<int>{}).Free();
    if (plan.TranspondersAdded() > freeIds) {
        error = "the import adds " + CountedText(plan.TranspondersAdded(), "transponder") + "; " +
                std::to_string(freeIds) + " free ids are named by no channel";
        return TransponderImportResult::NoFreeIds;
    }
    return TransponderImportResult::Ok;
}

const char* TransponderImportRefusalMessage(TransponderImportResult result) {
    switch (result) {
        case TransponderImportResult::SatellitesFull: return kMsgSatellitesFull;
        case TransponderImportResult::TranspondersFull: return kMsgTransponderFull;
        case TransponderImportResult::NoFreeIds: return kMsgNoFreeTransponderId;
        case TransponderImportResult::Ok: break;
    }
    // Ok, and any value the switch does not name, yields the empty string.
    return "";
}

TransponderImportResult ApplyTransponderImport(CTavrinoDoc& doc, const TransponderImportPlan& plan,
                                               bool deleteNoLongerListed, const std::string& stepName,
                                               std::string& error) {
    const TransponderImportResult room = CheckTransponderImport(doc, plan, deleteNoLongerListed, error);
    if (room != TransponderImportResult::Ok) return room;

    // Every refusal returns before this point, so a refused import opens no transaction and
    // changes nothing.
    EditTransaction tx(doc, stepName);
    for (const SatelliteImportPlan& p : plan.satellites)
        for (const SatelliteImportPlan::Kept& kept : p.kept) {
            if (!kept.changed) continue;
            // Kept transponders are written before the deletion, while kept.index still holds the
            // positions the plan was made with.
            TRANSPONDER_STRUCT& t = tx.Transponder(kept.index);
            t.usFreq = uint16_t(kept.values.frequency);
            t.usSymbolRate = uint16_t(kept.values.symbolRate);
            set_uiFEC(t, uint32_t(kept.values.fec));
        }
    // Deleting transponders moves no satellite: the plan's satellite positions stay right.
    if (deleteNoLongerListed) DeleteTransponders(tx, plan.NoLongerListed());

    std::vector<std::pair<int, const SatelliteImportPlan*>> targets;
    for (const SatelliteImportPlan& p : plan.satellites) {
        if (p.AddsNothing()) continue;
        int s = p.satellite;
        if (p.IsNew()) {
            // The count is read before the append, so s is the slot the new satellite takes at the
            // table's end. The added transponders refer to it by that index.
            s = doc.stSdxHeader.sSatNumber;
            tx.Append(TableId::Satellites, &p.newSatellite);
        }
        targets.emplace_back(s, &p);
    }
    // The ids are gathered after the deletion, so the new transponders draw the lowest free ids in
    // satellite order, then row order.
    TransponderIds ids(doc);
    std::vector<TRANSPONDER_STRUCT> added;
    for (const auto& [s, p] : targets)
        for (const SourceTransponder& row : p->added) {
            TRANSPONDER_STRUCT t = NewTransponderRecord(s);
            t.usFreq = uint16_t(row.frequency);
            t.usSymbolRate = uint16_t(row.symbolRate);
            set_uiPolar(t, uint32_t(row.polarisation));
            set_uiFEC(t, uint32_t(row.fec));
            set_uiTPId(t, uint32_t(ids.TakeLowestFree()));
            added.push_back(t);
        }
    if (!added.empty()) tx.Append(TableId::Transponders, added.data(), int(added.size()));
    tx.Commit();
    return TransponderImportResult::Ok;
}
