// A small database for the channel commands' tests, and the tables as text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/listing/channel_listing.h"
#include "db_builder.h"

namespace testdb {

inline uint32_t FavKey(uint16_t tpId, uint16_t sid) { return uint32_t(tpId) << 16 | sid; }

// Two satellites with transponders 10 (satellite 0, "Astra") and 20 (satellite 1, "Hotbird").
//   TV "A".."J": on 10, 20, 10, 20, ... with service ids 1..10; B, E and H in FAV1, whose TV
//   entries are H, B, E.
//   radio "R0", "R1", "R2" on 10, 20, 10 (service ids 50..52); R0 and R2 in FAV1, whose radio
//   entries are R2, R0.
//   Every program has PCR 100, PMT 101 and TXT 102 (radio: no video, no teletext); FAV1 and
//   FAV2 are both named "Movie".
inline std::unique_ptr<CTavrinoDoc> ChannelDatabase() {
    auto doc = NewDoc();
    AddSatellite(*doc, "Astra", 192);
    AddSatellite(*doc, "Hotbird", 130);
    AddTransponder(*doc, 0, 10, 11836, 27500);
    AddTransponder(*doc, 1, 20, 11954, 27500);
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    for (int i = 0; i < 10; ++i) {
        const bool fav = i == 1 || i == 4 || i == 7;
        PROGRAM_STRUCT& p = AddProgram(*doc, kTV, i % 2 ? 20 : 10, uint16_t(i + 1), names[i], fav ? 1u : 0);
        p.sPcrPid = 100, p.sPmtPid = 101, p.sTxtPid = 102;
    }
    const char* radioNames[] = {"R0", "R1", "R2"};
    for (int i = 0; i < 3; ++i) {
        PROGRAM_STRUCT& p = AddProgram(*doc, kRadio, i == 1 ? 20 : 10, uint16_t(50 + i), radioNames[i], i == 1 ? 0 : 1u);
        p.sPcrPid = 100, p.sPmtPid = 101;
    }
    FAV_LIST_STRUCT& list = doc->astFavList[0];
    list.auiEntry[0] = FavKey(20, 8);   // H
    list.auiEntry[1] = FavKey(20, 2);   // B
    list.auiEntry[2] = FavKey(10, 5);   // E
    list.sTVFav = 3;
    list.auiEntry[kFavListCapacity - 1] = FavKey(10, 52);   // R2
    list.auiEntry[kFavListCapacity - 2] = FavKey(10, 50);   // R0
    list.sRadioFav = 2;
    std::strcpy(doc->stBoxInfo.aucFavReName[1], "Movie");
    doc->History().Reset(true);
    return doc;
}

// The names of the programs of a table, or of a listing's rows, joined by `separator`.
inline std::string TableNames(const CTavrinoDoc& doc, TableKind kind, const char* separator = " ") {
    std::string names;
    for (int i = 0; i < ProgramCount(doc, kind); ++i) {
        if (i > 0) names += separator;
        names += ProgramTable(doc, kind)[i].acName;
    }
    return names;
}
inline std::string ListedNames(const CTavrinoDoc& doc, TableKind kind, const ChannelListing& listing,
                               const char* separator = " ") {
    std::string names;
    for (int i : ListChannels(doc, kind, listing)) {
        if (!names.empty()) names += separator;
        names += ProgramTable(doc, kind)[i].acName;
    }
    return names;
}

// The keys of a group's entries of one kind, in entry order.
inline std::vector<uint32_t> FavEntries(const CTavrinoDoc& doc, int group, TableKind kind) {
    const FAV_LIST_STRUCT& list = doc.astFavList[group];
    std::vector<uint32_t> keys;
    for (int e = 0; e < (IsRadio(kind) ? list.sRadioFav : list.sTVFav); ++e)
        keys.push_back(list.auiEntry[IsRadio(kind) ? kFavListCapacity - 1 - e : e]);
    return keys;
}

}  // namespace testdb
