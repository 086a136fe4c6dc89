// Databases for the Apply Order tests: the list a user had and a fresh channel search of the
// same dish, small enough to read, and a generated pair of a few thousand programs.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channel_test_data.h"
#include "db_builder.h"

namespace ordertest {

using testdb::kRadio;
using testdb::kTV;

// The list the user had. Astra 19.2E with transponders 1 (11836 H) and 2 (12188 V).
//   TV: "Das Erste" (1, sid 10; FAV1 and FAV3; locked), "ZDF" (1, sid 20; FAV1), "Arte" (2, sid
//   30), "Sat 1" (2, sid 40; FAV3). FAV1 lists ZDF before Das Erste, FAV3 Sat 1 before Das
//   Erste: the user's order, not the table's. FAV1 is named "Public", FAV3 "Private".
//   Radio: "Bayern 3" (1, sid 100; FAV1).
inline std::unique_ptr<CTavrinoDoc> ReferenceDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 1, 11836, 27500, 0);
    testdb::AddTransponder(*doc, 0, 2, 12188, 27500, 1);
    set_bLock(testdb::AddProgram(*doc, kTV, 1, 10, "Das Erste", 1u << 0 | 1u << 2), 1);
    testdb::AddProgram(*doc, kTV, 1, 20, "ZDF", 1u << 0);
    testdb::AddProgram(*doc, kTV, 2, 30, "Arte");
    testdb::AddProgram(*doc, kTV, 2, 40, "Sat 1", 1u << 2);
    testdb::AddProgram(*doc, kRadio, 1, 100, "Bayern 3", 1u << 0);
    RebuildFavLists(*doc);
    FAV_LIST_STRUCT& fav1 = doc->astFavList[0];
    fav1.auiEntry[0] = testdb::FavKey(1, 20);
    fav1.auiEntry[1] = testdb::FavKey(1, 10);
    FAV_LIST_STRUCT& fav3 = doc->astFavList[2];
    fav3.auiEntry[0] = testdb::FavKey(2, 40);
    fav3.auiEntry[1] = testdb::FavKey(1, 10);
    std::strcpy(doc->stBoxInfo.aucFavReName[0], "Public");
    std::strcpy(doc->stBoxInfo.aucFavReName[2], "Private");
    doc->History().Reset(true);
    return doc;
}

// A fresh search of the same dish: new transponder ids (5: 11838 H, two MHz off; 6: 12188 V),
// the broadcasters' order and no favourites but one.
//   TV: "ARTE" (6, sid 30), "New Channel" (5, sid 99; FAV1, the user's own), "zdf " (5, sid 21:
//   a new service id, so it is found by name), "Das Erste" (5, sid 10), "Sat 1" (6, sid 40).
//   Radio: "Bayern 3" (5, sid 100).
inline std::unique_ptr<CTavrinoDoc> ScanDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra 1", 192);
    testdb::AddTransponder(*doc, 0, 5, 11838, 27500, 0);
    testdb::AddTransponder(*doc, 0, 6, 12188, 27500, 1);
    testdb::AddProgram(*doc, kTV, 6, 30, "ARTE");
    testdb::AddProgram(*doc, kTV, 5, 99, "New Channel", 1u << 0);
    testdb::AddProgram(*doc, kTV, 5, 21, "zdf ");
    testdb::AddProgram(*doc, kTV, 5, 10, "Das Erste");
    testdb::AddProgram(*doc, kTV, 6, 40, "Sat 1");
    testdb::AddProgram(*doc, kRadio, 5, 100, "Bayern 3");
    for (TableKind kind : {kTV, kRadio}) {
        PROGRAM_STRUCT* table = IsRadio(kind) ? doc->astRadioProgram : doc->astTVProgram;
        for (int i = 0; i < ProgramCount(*doc, kind); ++i) {
            table[i].sPcrPid = int16_t(200 + i);   // bytes the order must not touch
            table[i].aucKept24[3] = uint8_t(0x40 + i);
        }
    }
    RebuildFavLists(*doc);
    doc->History().Reset(true);
    return doc;
}

// The origin of a program of the generated pair: its position in the reference's table, kept
// in bytes the editor never interprets.
inline int OriginOf(const PROGRAM_STRUCT& p) {
    int origin = 0;
    std::memcpy(&origin, p.aucKept40, sizeof origin);
    return origin;
}

struct GeneratedPair {
    std::unique_ptr<CTavrinoDoc> reference;
    std::unique_ptr<CTavrinoDoc> scan;
    // By kind: the origins of the scan's programs, in the reference's order.
    std::vector<int> survivors[2];
};

// A reference of `tv` TV and `radio` radio programs ("Program 7", "Radio 3") on 20 satellites
// with 10 transponders each; every 7th program in a favourite group, each group's list in
// the reverse of table order; every 11th program locked. The scan holds the same programs in
// another order, without every 10th (thinned), on transponders with new ids, half of them
// with a frequency one MHz off; every 13th renamed in capitals (found by key), every 17th with
// a new service id (found by name); no favourites, no locks.
inline GeneratedPair GenerateRescan(int tv, int radio) {
    GeneratedPair pair{testdb::NewDoc(), testdb::NewDoc(), {}};
    CTavrinoDoc& reference = *pair.reference;
    CTavrinoDoc& scan = *pair.scan;
    constexpr int kSatellites = 20;
    constexpr int kPerSatellite = 10;
    for (int s = 0; s < kSatellites; ++s) {
        const uint32_t angle = uint32_t(50 + 73 * s);
        testdb::AddSatellite(reference, "Sat", angle, s % 5 == 4);
        testdb::AddSatellite(scan, "Sat", angle, s % 5 == 4);
    }
    for (int t = 0; t < kSatellites * kPerSatellite; ++t) {
        const auto frequency = uint16_t(10700 + 40 * (t % kPerSatellite));
        testdb::AddTransponder(reference, uint32_t(t / kPerSatellite), uint32_t(t), frequency, 27500, uint32_t(t % 2));
        testdb::AddTransponder(scan, uint32_t(t / kPerSatellite), uint32_t(1000 + t), uint16_t(frequency + t % 2),
                               27500, uint32_t(t % 2));
    }
    for (TableKind kind : {kTV, kRadio}) {
        const int count = IsRadio(kind) ? radio : tv;
        for (int i = 0; i < count; ++i) {
            char name[28];
            std::snprintf(name, sizeof name, IsRadio(kind) ? "Radio %d" : "Program %d", i);
            const auto tp = uint16_t((i * 37) % (kSatellites * kPerSatellite));
            const auto sid = uint16_t(i + 1);
            const uint32_t fav = i % 7 == 0 ? 1u << (i / 7 % kFavGroupCount) : 0;
            PROGRAM_STRUCT& p = testdb::AddProgram(reference, kind, tp, sid, name, fav);
            set_bLock(p, i % 11 == 0 ? 1 : 0);
            std::memcpy(p.aucKept40, &i, sizeof i);
        }
        // The scan's order: a stride through the table, as a search finds them transponder by
        // transponder.
        for (int k = 0; k < count; ++k) {
            const int i = int((int64_t(k) * 7919) % count);
            if (i % 10 == 9) continue;
            PROGRAM_STRUCT p = (IsRadio(kind) ? reference.astRadioProgram : reference.astTVProgram)[i];
            p.usTPId = uint16_t(p.usTPId + 1000);
            set_uiFavMask(p, 0);
            set_bLock(p, 0);
            if (i % 13 == 0)
                for (char* c = p.acName; *c; ++c) *c = char(std::toupper(static_cast<unsigned char>(*c)));
            if (i % 17 == 0) p.usServiceId = uint16_t(p.usServiceId + 30000);
            (IsRadio(kind) ? scan.astRadioProgram : scan.astTVProgram)[(IsRadio(kind) ? scan.stSdxHeader.sRadioNumber
                                                                        : scan.stSdxHeader.sTVNumber)++] = p;
        }
        for (int i = 0; i < count; ++i)
            if (i % 10 != 9) pair.survivors[TableIndex(kind)].push_back(i);
    }
    RebuildFavLists(reference);
    // Each group's lists in the reverse of table order.
    for (FAV_LIST_STRUCT& list : reference.astFavList) {
        std::reverse(list.auiEntry, list.auiEntry + list.sTVFav);
        std::reverse(list.auiEntry + kFavListCapacity - list.sRadioFav, list.auiEntry + kFavListCapacity);
    }
    reference.History().Reset(true);
    RebuildFavLists(scan);
    scan.History().Reset(true);
    return pair;
}

}  // namespace ordertest
