/*
 * Copies records of another database into the transaction's document in two phases. CopyPlanner
 * first works out everything from a comparison of the two databases, and CopyFromDatabase then
 * appends the planned records and, when asked, the favourite entries. Planning expands the choice,
 * then places programs, transponders and satellites in that order, because a placed program marks
 * its transponder as needed and a placed transponder marks its satellite as needed. Every limit is
 * checked before any record is built, so a refused plan stays empty and nothing is appended. The
 * planner holds references to both documents and the choice, so they must outlive it.
 */
#include "core/compare/database_copy.h"

#include <algorithm>
#include <unordered_map>

#include "core/base/translate.h"
#include "core/compare/database_compare.h"
#include "core/document/edit_transaction.h"
#include "core/document/table_counts.h"
#include "core/document/tavrino_doc.h"
#include "core/edits/channel_edit.h"
#include "core/edits/satellite_commands.h"
#include "core/edits/transponder_commands.h"
#include "core/listing/channel_listing.h"
#include "core/names/name_bytes.h"
#include "core/records/fav_list_entries.h"

namespace {

// Flags for the positions of a table of `count` records that `chosen` names.
template <typename Positions, typename PositionOf>
std::vector<char> flagsOf(int count, const Positions& chosen, PositionOf positionOf) {
    // One flag per table position, so repeated positions in `chosen` set the same flag once.
    std::vector<char> flags(size_t(count), 0);
    for (const auto& item : chosen) {
        const int position = positionOf(item);
        // Negative positions and positions at or beyond the count are dropped here; this is how a
        // CopyChoice ignores positions beyond a table.
        if (position >= 0 && position < count) flags[size_t(position)] = 1;
    }
    return flags;
}

// What a copy adds, worked out before anything changes.
struct CopyPlan {
    // In the other database's table order, with names converted to this database's character
    // table.
    std::vector<SATELLITE_STRUCT> satellites;
    std::vector<TRANSPONDER_STRUCT> transponders;
    std::vector<PROGRAM_STRUCT> programs[2];
    // Parallel to programs[kind]. Each key is taken before the copy's transponder id changes, so
    // addToFavourites can find the program in the other database's favourite lists.
    std::vector<uint32_t> otherKeys[2];   // each copied program's key in the other database
};

class CopyPlanner {
public:
    // The comparison runs once here. The id lookup lets TransponderOfProgram turn a program's
    // transponder id into a position in the other table, or a negative value when no transponder
    // has it.
    CopyPlanner(const CTavrinoDoc& here, const CTavrinoDoc& other, const CopyChoice& choice)
        : m_here(here), m_other(other), m_choice(choice), m_match(CompareDatabases(here, other)),
          m_otherTransponderById(TransponderIndexById(other)) {}

    // False when a limit refuses the copy (noted in `result`).
    bool Plan(CopyPlan& plan, CopyResult& result) {
        Choose();
        // The order of these calls matters: PlacePrograms fills m_neededTransponders, which
        // PlaceTransponders reads, and PlaceTransponders fills m_neededSatellites, which
        // PlaceSatellites reads.
        const std::vector<int> programs[2] = {PlacePrograms(TableKind::TV, result),
                                              PlacePrograms(TableKind::Radio, result)};
        const std::vector<int> transponders = PlaceTransponders(result);
        const std::vector<int> satellites = PlaceSatellites(result);
        // Runs before anything is pushed into `plan`, so a refusal leaves the plan empty.
        if (!FitsLimits(satellites, transponders, programs, result)) return false;

        // The positions here of the satellites the copy adds, after the existing ones.
        std::vector<int> satelliteHere = m_match.satellites.thereToHere;
        const int satellitesBefore = SatelliteCount(m_here);
        for (size_t k = 0; k < satellites.size(); ++k) {
            // Unpaired satellites start at -1; each copied one gets the next position after the
            // existing ones. With 10 satellites here, copying the other's satellites 3 and 7 puts
            // them at 10 and 11.
            satelliteHere[size_t(satellites[k])] = satellitesBefore + int(k);
            plan.satellites.push_back(m_other.astSatellite[satellites[k]]);
            ConvertSatelliteName(plan.satellites.back(), m_other.CurrentCharTableCode(), m_here.CurrentCharTableCode());
        }
        // The ids here of the other database's transponders: their pairs', or new ones.
        std::vector<int> idHere(size_t(TransponderCount(m_other)), -1);
        for (size_t t = 0; t < idHere.size(); ++t)
            if (const int pair = m_match.transponders.thereToHere[t]; pair >= 0)
                idHere[t] = int(uiTPId(m_here.astTransponder[pair]));
        // FitsLimits made sure that every new one finds an id.
        TransponderIds ids(m_here);
        for (int t : transponders) {
            TRANSPONDER_STRUCT record = m_other.astTransponder[t];
            const uint32_t satellite = uiSatIndex(record);
            // For a placed transponder on a real satellite, that satellite is either paired or
            // among those copied, so the entry is not -1. Indices at or beyond the other's
            // satellite count are left unchanged.
            if (satellite < satelliteHere.size()) set_uiSatIndex(record, uint32_t(satelliteHere[satellite]));
            // Ids are taken in table order. FitsLimits already checked that enough are free.
            // Storing the id in idHere lets the programs on this new transponder point at it.
            idHere[size_t(t)] = ids.TakeLowestFree();
            set_uiTPId(record, uint32_t(idHere[size_t(t)]));
            plan.transponders.push_back(record);
        }
        for (const TableKind kind : kTableKinds) {
            for (int p : programs[TableIndex(kind)]) {
                PROGRAM_STRUCT record = ProgramTable(m_other, kind)[p];
                plan.otherKeys[TableIndex(kind)].push_back(programKey(record));
                // Every planned program has a transponder position of at least 0 (PlacePrograms
                // dropped the others). idHere holds either its pair's id or the new id from above.
                record.usTPId = uint16_t(idHere[size_t(TransponderOfProgram(m_otherTransponderById, record))]);
                // Without favourites the mask is cleared, so the copy is in no group.
                if (!m_choice.favourites) set_uiFavMask(record, 0);
                ConvertProgramName(record, m_other.CurrentCharTableCode(), m_here.CurrentCharTableCode());
                plan.programs[TableIndex(kind)].push_back(record);
            }
        }
        return true;
    }

private:
    // The records chosen, and those their choice brings: a satellite's transponders and a
    // transponder's programs.
    void Choose() {
        // The flags expand in a fixed order: chosen satellites bring their transponders, and then
        // every flagged transponder brings its programs.
        const int satellites = SatelliteCount(m_other), transponders = TransponderCount(m_other);
        const auto self = [](int position) { return position; };
        m_satellites = flagsOf(satellites, m_choice.satellites, self);
        m_transponders = flagsOf(transponders, m_choice.transponders, self);
        for (int t = 0; t < transponders; ++t) {
            const uint32_t s = uiSatIndex(m_other.astTransponder[t]);
            // The bound check skips satellite indices that name no entry of the other satellite
            // table.
            if (s < uint32_t(satellites) && m_satellites[s]) m_transponders[size_t(t)] = 1;
        }
        for (const TableKind kind : kTableKinds) {
            const int count = ProgramCount(m_other, kind);
            // References to the other program kind map to -1, which flagsOf drops.
            m_programs[TableIndex(kind)] = flagsOf(count, m_choice.programs, [kind](const ProgramRef& ref) {
                return ref.kind == kind ? ref.index : -1;
            });
            const PROGRAM_STRUCT* table = ProgramTable(m_other, kind);
            for (int p = 0; p < count; ++p) {
                const int t = TransponderOfProgram(m_otherTransponderById, table[p]);
                if (t >= 0 && m_transponders[size_t(t)]) m_programs[TableIndex(kind)][size_t(p)] = 1;
            }
        }
        // Cleared here and filled by the Place steps.
        m_neededTransponders.assign(size_t(transponders), 0);
        m_neededSatellites.assign(size_t(satellites), 0);
    }

    // A transponder of the other database can be here: it is on a satellite (or a
    // pseudo-satellite) there. Only such transponders pair with one here.
    bool Placeable(int t) const { return TransponderPosition(m_other, m_other.astTransponder[t]).has_value(); }

    // The chosen programs that are not here and can come, in table order.
    std::vector<int> PlacePrograms(TableKind kind, CopyResult& result) {
        std::vector<int> copied;
        const PROGRAM_STRUCT* table = ProgramTable(m_other, kind);
        for (size_t p = 0; p < m_programs[TableIndex(kind)].size(); ++p) {
            if (!m_programs[TableIndex(kind)][p]) continue;
            // A program already here is counted and not copied, and it does not mark its
            // transponder as needed.
            if (m_match.Programs(kind).thereToHere[p] >= 0) {
                ++result.programsHere[TableIndex(kind)];
                continue;
            }
            const int t = TransponderOfProgram(m_otherTransponderById, table[p]);
            // A negative t means no transponder has the program's id. A transponder on no
            // satellite cannot be placed either. Both are counted as unplaced programs.
            if (t < 0 || !Placeable(t)) {
                ++result.programsUnplaced[TableIndex(kind)];
                continue;
            }
            // This is marked even when the transponder is paired; PlaceTransponders skips paired
            // ones.
            m_neededTransponders[size_t(t)] = 1;
            copied.push_back(int(p));
        }
        return copied;
    }

    // The transponders chosen or needed that are not here and can come, in table order.
    std::vector<int> PlaceTransponders(CopyResult& result) {
        std::vector<int> copied;
        const uint32_t satellites = uint32_t(SatelliteCount(m_other));
        for (size_t t = 0; t < m_transponders.size(); ++t) {
            if (!m_transponders[t] && !m_neededTransponders[t]) continue;
            if (m_match.transponders.thereToHere[t] >= 0) {
                // Only chosen or brought transponders count as here, not those merely needed by a
                // program.
                if (m_transponders[t]) ++result.transpondersHere;
                continue;
            }
            if (!Placeable(int(t))) {
                ++result.transpondersUnplaced;
                continue;
            }
            const uint32_t s = uiSatIndex(m_other.astTransponder[t]);
            // Only an unpaired satellite inside the table is needed; a paired one already has a
            // position here.
            if (s < satellites && m_match.satellites.thereToHere[s] < 0) m_neededSatellites[s] = 1;
            copied.push_back(int(t));
        }
        return copied;
    }

    // Satellites that are chosen or needed, in table order. Paired ones are counted as here and
    // the rest are copied. No satellite is unplaced, since every index below the count names a
    // record.
    std::vector<int> PlaceSatellites(CopyResult& result) {
        std::vector<int> copied;
        for (size_t s = 0; s < m_satellites.size(); ++s) {
            if (!m_satellites[s] && !m_neededSatellites[s]) continue;
            if (m_match.satellites.thereToHere[s] >= 0) ++result.satellitesHere;
            else copied.push_back(int(s));
        }
        return copied;
    }

    // Always returns false, so a check can return its result directly.
    static bool Refuse(CopyLimit limit, size_t needed, size_t room, CopyResult& result, int group = -1) {
        result.refused = limit;
        result.needed = int(needed);
        result.room = int(room);
        result.group = group;
        return false;
    }

    // The checks run in a fixed order (satellites, transponder rows, free ids, programs, favourite
    // groups), and the first one that fails is the one reported.
    bool FitsLimits(const std::vector<int>& satellites, const std::vector<int>& transponders,
                    const std::vector<int> (&programs)[2], CopyResult& result) const {
        // Clamped at zero, so a table already beyond its limit has no room: 205 satellites against
        // a limit of 200 give 0, not -5.
        auto room = [](int count, int limit) { return size_t(std::max(limit - count, 0)); };
        const size_t satelliteRoom = room(SatelliteCount(m_here), kMaxSatellites);
        if (satellites.size() > satelliteRoom)
            return Refuse(CopyLimit::Satellites, satellites.size(), satelliteRoom, result);
        const size_t transponderRoom = room(TransponderCount(m_here), kTransponderCapacity);
        if (transponders.size() > transponderRoom)
            return Refuse(CopyLimit::Transponders, transponders.size(), transponderRoom, result);
        // The free ids are a separate limit from the transponder rows; both must cover the new
        // transponders.
        const size_t freeIds = size_t(TransponderIds(m_here).Free());
        if (transponders.size() > freeIds) return Refuse(CopyLimit::TransponderIds, transponders.size(), freeIds, result);
        // The TV and radio tables share one limit.
        const size_t programRoom =
            room(ProgramCount(m_here, TableKind::TV) + ProgramCount(m_here, TableKind::Radio), kMaxPrograms);
        if (programs[0].size() + programs[1].size() > programRoom)
            return Refuse(CopyLimit::Programs, programs[0].size() + programs[1].size(), programRoom, result);
        // Without favourites the copies' masks are cleared, so no group grows.
        if (!m_choice.favourites) return true;
        int members[kFavGroupCount] = {};
        for (const TableKind kind : kTableKinds)
            for (int p : programs[TableIndex(kind)]) {
                const uint32_t mask = uiFavMask(ProgramTable(m_other, kind)[p]);
                // Each copied program adds one to every group whose bit is set in its mask.
                for (int g = 0; g < kFavGroupCount; ++g) members[g] += int(mask >> g & 1u);
            }
        for (int g = 0; g < kFavGroupCount; ++g) {
            const FAV_LIST_STRUCT& list = m_here.astFavList[g];
            // Negative counts are taken as zero. With a capacity of 400, 390 TV and 5 radio
            // entries leave room for 5.
            const size_t groupRoom = room(std::max<int>(list.sTVFav, 0) + std::max<int>(list.sRadioFav, 0), kFavListCapacity);
            if (size_t(members[g]) > groupRoom)
                return Refuse(CopyLimit::FavouriteGroup, size_t(members[g]), groupRoom, result, g);
        }
        return true;
    }

    const CTavrinoDoc& m_here;
    const CTavrinoDoc& m_other;
    const CopyChoice& m_choice;
    const DatabaseComparison m_match;
    const std::vector<int> m_otherTransponderById;
    std::vector<char> m_satellites, m_transponders, m_programs[2];   // chosen, or brought by a choice
    std::vector<char> m_neededTransponders, m_neededSatellites;      // needed by what is copied
};

// Adds the copied programs to the groups they are in: in the order of the other database's
// lists first, then the members those lists lack, in table order.
int addToFavourites(EditTransaction& tx, const CTavrinoDoc& other, const CopyPlan& plan) {
    int added = 0;
    for (const TableKind kind : kTableKinds) {
        const std::vector<PROGRAM_STRUCT>& programs = plan.programs[TableIndex(kind)];
        // Starts as each copy's mask; a bit is cleared once the program has joined that group.
        std::vector<uint32_t> pending(programs.size());   // per program: the groups still to join
        std::unordered_map<uint32_t, std::vector<size_t>> byOtherKey;
        for (size_t i = 0; i < programs.size(); ++i) {
            pending[i] = uiFavMask(programs[i]);
            // Several copies can share an old key, so each key maps to all of them; programs in no
            // group are not indexed.
            if (pending[i] != 0) byOtherKey[plan.otherKeys[TableIndex(kind)][i]].push_back(i);
        }
        if (byOtherKey.empty()) continue;
        // Clearing the bit first means a program joins each group at most once across both passes.
        auto join = [&](int g, size_t i) {
            pending[i] &= ~(1u << g);
            tx.AddToFav(g, programKey(programs[i]), kind);
            ++added;
        };
        for (int g = 0; g < kFavGroupCount; ++g) {
            // The first pass follows the other database's list order. Each list entry gives its
            // group to the first copy with that key still pending.
            for (uint32_t key : FavListEntries(other.astFavList[g], kind)) {
                const auto found = byOtherKey.find(key);
                if (found == byOtherKey.end()) continue;
                const auto member = std::find_if(found->second.begin(), found->second.end(),
                                                 [&](size_t i) { return pending[i] >> g & 1u; });
                if (member != found->second.end()) join(g, *member);
            }
            // The second pass adds, in table order, the copies whose mask names this group but
            // whose key the other list lacks.
            for (size_t i = 0; i < programs.size(); ++i)
                if (pending[i] >> g & 1u) join(g, i);
        }
    }
    return added;
}

}  // namespace

// Every position of every table, TV before radio. Transponders and programs on no satellite are
// chosen as well, so the copy counts them as unplaced.
CopyChoice ChooseEverything(const CTavrinoDoc& other, bool favourites) {
    CopyChoice choice;
    choice.favourites = favourites;
    for (int s = 0, n = SatelliteCount(other); s < n; ++s) choice.satellites.push_back(s);
    for (int t = 0, n = TransponderCount(other); t < n; ++t) choice.transponders.push_back(t);
    for (TableKind kind : {TableKind::TV, TableKind::Radio})
        for (int p = 0, n = ProgramCount(other, kind); p < n; ++p) choice.programs.push_back({kind, p});
    return choice;
}

CopyChoice ChooseSatellitesAt(const CTavrinoDoc& other, const std::vector<OrbitalPosition>& positions, bool favourites,
                              std::vector<OrbitalPosition>* missing) {
    CopyChoice choice;
    choice.favourites = favourites;
    std::vector<char> found(positions.size(), 0);
    // Each satellite is chosen when its position is anywhere in `positions`; several satellites at
    // one position are all chosen.
    for (int s = 0, n = SatelliteCount(other); s < n; ++s) {
        const OrbitalPosition position = SatellitePosition(other.astSatellite[s]);
        const auto at = std::find(positions.begin(), positions.end(), position);
        if (at == positions.end()) continue;
        choice.satellites.push_back(s);
        // Every entry of that position counts as found, also when it was given twice.
        for (size_t i = 0; i < positions.size(); ++i) found[i] |= positions[i] == position;
    }
    // `missing` is appended to, not cleared, and a position given twice and not found appears
    // twice.
    if (missing)
        for (size_t i = 0; i < positions.size(); ++i)
            if (!found[i]) missing->push_back(positions[i]);
    return choice;
}

CopyResult CopyFromDatabase(EditTransaction& tx, const CTavrinoDoc& other, const CopyChoice& choice) {
    CopyResult result;
    CopyPlan plan;
    // A refusal returns before anything joins the transaction.
    if (!CopyPlanner(tx.Doc(), other, choice).Plan(plan, result)) return result;
    // Appending at the end matches the positions and ids worked out in Plan, which assume the new
    // satellites follow the existing ones.
    tx.Append(TableId::Satellites, plan.satellites.data(), int(plan.satellites.size()));
    tx.Append(TableId::Transponders, plan.transponders.data(), int(plan.transponders.size()));
    for (const TableKind kind : kTableKinds)
        tx.Append(ProgramTableId(kind), plan.programs[TableIndex(kind)].data(),
                  int(plan.programs[TableIndex(kind)].size()));
    // Runs after the programs are appended and adds their new keys to the groups.
    if (choice.favourites) result.favouriteEntries = addToFavourites(tx, other, plan);
    // The counts come from the plan, since each planned record was appended.
    result.satellites = int(plan.satellites.size());
    result.transponders = int(plan.transponders.size());
    for (const TableKind kind : kTableKinds)
        result.programs[TableIndex(kind)] = int(plan.programs[TableIndex(kind)].size());
    return result;
}

CopyResult CopyFromDatabase(CTavrinoDoc& doc, const CTavrinoDoc& other, const CopyChoice& choice,
                            const char* stepText) {
    EditTransaction tx(doc, stepText);
    const CopyResult result = CopyFromDatabase(tx, other, choice);
    // Without Commit no step is made, both for a refusal and for a copy that adds nothing.
    if (!result.Refused() && result.AddedAnything()) tx.Commit();
    return result;
}

std::string CopyRefusalMessage(const CopyResult& result) {
    // Each limit maps to the translated message of the matching command; None gives an empty
    // string.
    switch (result.refused) {
        case CopyLimit::Satellites: return TavrinoTr("Messages", kMsgSatellitesFull);
        case CopyLimit::Transponders: return TavrinoTr("Messages", kMsgTransponderFull);
        case CopyLimit::TransponderIds: return TavrinoTr("Messages", kMsgNoFreeTransponderId);
        case CopyLimit::Programs: return TavrinoTr("Messages", kMsgChannelsFull);
        case CopyLimit::FavouriteGroup: return TavrinoTr("Messages", kMsgFavFull);
        case CopyLimit::None: break;
    }
    return {};
}

std::string CopyRefusalReason(const CopyResult& result) {
    // The text is built in English, not translated. Every case except the ids shares the "more
    // fit" part.
    const std::string counts = std::to_string(result.needed);
    const std::string room = "; " + std::to_string(result.room) + " more fit";
    switch (result.refused) {
        case CopyLimit::Satellites:
            return "the copy adds " + counts + " satellites" + room + " (" + std::to_string(kMaxSatellites) + " at most)";
        case CopyLimit::Transponders:
            return "the copy adds " + counts + " transponders" + room + " (" + std::to_string(kTransponderCapacity) +
                   " at most)";
        case CopyLimit::TransponderIds:
            return "the copy adds " + counts + " transponders; " + std::to_string(result.room) +
                   " free ids are named by no channel";
        case CopyLimit::Programs:
            return "the copy adds " + counts + " channels" + room + " (" + std::to_string(kMaxPrograms) +
                   " TV and radio channels at most)";
        case CopyLimit::FavouriteGroup:
            // The group is stored from 0, so group 2 is named FAV3.
            return "the copy adds " + counts + " channels to FAV" + std::to_string(result.group + 1) + room + " (" +
                   std::to_string(kFavListCapacity) + " at most)";
        case CopyLimit::None: break;
    }
    return {};
}
