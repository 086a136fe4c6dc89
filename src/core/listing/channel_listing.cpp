// The channel list's listings, columns and cell texts.

#include "core/listing/channel_listing.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/base/translate.h"
#include "core/document/tavrino_doc.h"
#include "core/records/fav_list_entries.h"

namespace {

constexpr const char* kFixedTitles[kFirstFavColumn] = {
    TAVRINO_TRANSLATE_NOOP("Messages", "Index"),
    TAVRINO_TRANSLATE_NOOP("Messages", "Name"),
    TAVRINO_TRANSLATE_NOOP("Messages", "FTA/CAS"),
    TAVRINO_TRANSLATE_NOOP("Messages", "Lock"),
    TAVRINO_TRANSLATE_NOOP("Messages", "Video PID"),
    TAVRINO_TRANSLATE_NOOP("Messages", "Audio PID"),
    TAVRINO_TRANSLATE_NOOP("Messages", "SID"),
    TAVRINO_TRANSLATE_NOOP("Messages", "PCR PID"),
    TAVRINO_TRANSLATE_NOOP("Messages", "TXT PID"),
};

// The satellite a transponder's uiSatIndex names, or -1 when the search must go on to the
// next transponder with the same id.
int satelliteOfIndex(const CTavrinoDoc& doc, uint32_t satIndex) {
    // Indexes below kMaxSatellites name satellites directly, and the terrestrial and cable codes
    // map to the document's own positions for them.
    if (satIndex < uint32_t(kMaxSatellites)) return int(satIndex);
    if (satIndex == kSatIndexTerrestrial) return doc.ucTerrSatPos;
    if (satIndex == kSatIndexCable) return doc.ucCableSatPos;
    return -1;
}

int transponderCount(const CTavrinoDoc& doc) {
    // A negative header count gives 0 transponders, and a count over capacity is cut to
    // kTransponderCapacity.
    return std::clamp(int(doc.stSdxHeader.sTPNumber), 0, kTransponderCapacity);
}

// The table indexes of the programs of the current table that `selects` approves, in order.
template <typename Selects>
std::vector<int> listWhere(const CTavrinoDoc& doc, TableKind kind, Selects selects) {
    std::vector<int> rows;
    // An unloaded document lists no rows, whatever its tables hold.
    if (!doc.bDataLoaded) return rows;
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    const int count = ProgramCount(doc, kind);
    for (int i = 0; i < count; ++i)
        if (selects(table[i])) rows.push_back(i);
    return rows;
}

}  // namespace

void GetDefaultColumnWidths(int anWidth[kChannelColumnCount]) {
    std::copy(kDefaultColumnWidths.begin(), kDefaultColumnWidths.end(), anWidth);
}

std::string BuiltInColumnTitle(int nColumn) {
    // Columns before kFirstFavColumn take the fixed titles, and later columns are numbered from 1,
    // so kFirstFavColumn + 2 gives "FAV3".
    if (nColumn >= 0 && nColumn < kFirstFavColumn) return kFixedTitles[nColumn];
    return "FAV" + std::to_string(nColumn - kFirstFavColumn + 1);
}

std::vector<std::string> ChannelColumnTitles(const CTavrinoDoc& doc) {
    std::vector<std::string> titles;
    titles.reserve(kChannelColumnCount);
    for (int column = 0; column < kChannelColumnCount; ++column) {
        const int n = column - kFirstFavColumn;
        const char* name = n >= 0 ? doc.stBoxInfo.aucFavReName[n] : nullptr;
        // The document's group name is used only when data is loaded. strnlen bounds a name that
        // fills all kFavNameLength bytes without a terminator.
        titles.push_back(name && doc.bDataLoaded ? std::string(name, strnlen(name, kFavNameLength))
                                                 : BuiltInColumnTitle(column));
    }
    return titles;
}

const PROGRAM_STRUCT* ProgramTable(const CTavrinoDoc& doc, TableKind kind) {
    return IsRadio(kind) ? doc.astRadioProgram : doc.astTVProgram;
}

int ProgramCount(const CTavrinoDoc& doc, TableKind kind) {
    // The clamp turns a negative header count into 0 rows.
    return std::clamp(int(IsRadio(kind) ? doc.stSdxHeader.sRadioNumber : doc.stSdxHeader.sTVNumber), 0,
                      kProgramCapacity);
}

int GetProgramSatellite(const CTavrinoDoc& doc, TableKind kind, int nProgram) {
    if (nProgram < 0 || nProgram >= ProgramCount(doc, kind)) return -1;
    const uint32_t tpId = ProgramTable(doc, kind)[nProgram].usTPId;
    const int count = transponderCount(doc);
    // Transponders are searched in table order. One that has the id but whose satellite index
    // resolves to nothing is passed over, and the search goes on.
    for (int t = 0; t < count; ++t) {
        if (uiTPId(doc.astTransponder[t]) != tpId) continue;
        const int satellite = satelliteOfIndex(doc, uiSatIndex(doc.astTransponder[t]));
        if (satellite >= 0) return satellite;
    }
    return -1;
}

std::vector<int> TransponderIdSatellites(const CTavrinoDoc& doc) {
    std::vector<int> satellites(kTPIdRange, -1);
    const int count = transponderCount(doc);
    for (int t = 0; t < count; ++t) {
        int& satellite = satellites[uiTPId(doc.astTransponder[t])];
        // Only an id still unresolved is filled, so each id gets the first transponder whose
        // satellite resolves, the same one GetProgramSatellite picks.
        if (satellite < 0) satellite = satelliteOfIndex(doc, uiSatIndex(doc.astTransponder[t]));
    }
    return satellites;
}

std::vector<int> ListAllChannels(const CTavrinoDoc& doc, TableKind kind) {
    return listWhere(doc, kind, [](const PROGRAM_STRUCT&) { return true; });
}

std::vector<int> ListSatelliteChannels(const CTavrinoDoc& doc, TableKind kind, int nSatellite) {
    if (nSatellite < 0 || !doc.bDataLoaded) return {};
    // Built once, so each program costs one look-up instead of a walk through the transponders.
    const std::vector<int> satellites = TransponderIdSatellites(doc);
    return listWhere(doc, kind, [&](const PROGRAM_STRUCT& p) {
        // A program whose id lies beyond the table finds no satellite.
        return p.usTPId < satellites.size() && satellites[p.usTPId] == nSatellite;
    });
}

std::vector<int> ListTransponderChannels(const CTavrinoDoc& doc, TableKind kind, int nTPId) {
    return listWhere(doc, kind, [&](const PROGRAM_STRUCT& p) { return p.usTPId == nTPId; });
}

std::vector<int> ListFavoriteChannels(const CTavrinoDoc& doc, TableKind kind, int nFavGroup) {
    std::vector<int> entryOfRow;
    return ListFavoriteChannels(doc, kind, nFavGroup, entryOfRow);
}

std::vector<int> ListFavoriteChannels(const CTavrinoDoc& doc, TableKind kind, int nFavGroup,
                                      std::vector<int>& entryOfRow) {
    entryOfRow.clear();
    if (nFavGroup < 0 || nFavGroup >= kFavGroupCount) return {};
    const uint32_t bit = 1u << nFavGroup;
    const auto inGroup = [bit](const PROGRAM_STRUCT& p) { return (uiFavMask(p) & bit) != 0; };

    // The members of the group whose key has an entry, sorted by key (table order within a
    // key), then for each entry in entry order its members.
    const FAV_LIST_STRUCT& list = doc.astFavList[nFavGroup];
    const int entryCount = FavEntryCount(list, kind);
    const auto entryAt = [&](int e) { return FavEntryAt(list, e, kind); };
    std::vector<uint32_t> entryKeys(static_cast<size_t>(entryCount));
    for (int e = 0; e < entryCount; ++e) entryKeys[size_t(e)] = entryAt(e);
    // A sorted copy lets each member's key be checked by binary search.
    std::sort(entryKeys.begin(), entryKeys.end());
    const PROGRAM_STRUCT* table = ProgramTable(doc, kind);
    std::vector<std::pair<uint32_t, int>> members;
    std::vector<int> withoutEntry;
    for (int i : listWhere(doc, kind, inGroup)) {
        const uint32_t key = programKey(table[i]);
        // A TV member with no entry for its key is left out, while a radio member is appended
        // after the listed ones.
        if (std::binary_search(entryKeys.begin(), entryKeys.end(), key)) members.emplace_back(key, i);
        else if (kind == TableKind::Radio) withoutEntry.push_back(i);
    }
    // Pairs sort by key and then by table index, so members sharing a key keep their table order.
    std::sort(members.begin(), members.end());

    std::vector<int> rows;
    // Example: entries with keys [K2, K1] and members (K1,0), (K1,5), (K2,3) give rows 3, 0, 5 and
    // entryOfRow 0, 1, 1. A key repeated in the entries lists its members again.
    for (int e = 0; e < entryCount; ++e) {
        const uint32_t key = entryAt(e);
        // (key, 0) sorts before every pair with that key, because table indexes are never
        // negative.
        auto it = std::lower_bound(members.begin(), members.end(), std::make_pair(key, 0));
        for (; it != members.end() && it->first == key; ++it) {
            rows.push_back(it->second);
            entryOfRow.push_back(e);
        }
    }
    rows.insert(rows.end(), withoutEntry.begin(), withoutEntry.end());
    // Rows appended without an entry get -1 in entryOfRow.
    entryOfRow.resize(rows.size(), -1);
    return rows;
}

std::vector<int> ListChannels(const CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing) {
    switch (listing.kind) {
        case ListKind::All: return ListAllChannels(doc, kind);
        case ListKind::Satellite: return ListSatelliteChannels(doc, kind, listing.index);
        case ListKind::Transponder: return ListTransponderChannels(doc, kind, listing.index);
        case ListKind::Favourite: return ListFavoriteChannels(doc, kind, listing.index);
        case ListKind::None: break;
    }
    return {};
}

bool FormatCell(int nColumn, const PROGRAM_STRUCT& program, std::string& strText) {
    if (nColumn >= kFirstFavColumn && nColumn < kChannelColumnCount) {
        // Bit n of the mask, where n = column - kFirstFavColumn, shows "Yes", and a clear bit
        // shows a single space.
        strText = (uiFavMask(program) >> (nColumn - kFirstFavColumn) & 1u) ? "Yes" : " ";
        return true;
    }
    switch (nColumn) {
        case 1: strText.assign(program.acName, strnlen(program.acName, sizeof program.acName)); return true;
        case 2: strText = uiCAS(program) == 0 ? "FTA" : "CAS"; return true;
        case 3: strText = bLock(program) == 1 ? "Lock" : "Unlock"; return true;
        case 4: strText = std::to_string(program.sVideoPid); return true;
        case 5:
            // A program without audio entries has no audio PID, whatever its entry 0 holds; an
            // index beyond the audio table names no entry. The cell stays empty for both.
            strText = program.ucAudioNumber > 0 && program.ucCurAudio < kMaxAudioEntries
                          ? std::to_string(audioPid(program.auiAudio[program.ucCurAudio]))
                          : std::string();
            return true;
        case 6: strText = std::to_string(program.usServiceId); return true;
        case 7: strText = std::to_string(program.sPcrPid); return true;
        case 8: strText = std::to_string(program.sTxtPid); return true;
        // Column 0 and unknown columns return false and leave strText as it was.
        default: return false;
    }
}

std::string FormatCell(int nColumn, const PROGRAM_STRUCT& program) {
    std::string text;
    // The result is ignored, so columns this overload cannot format yield an empty string.
    FormatCell(nColumn, program, text);
    return text;
}
