/*
 * Checks CompareDatabases, which pairs the satellites, transponders and TV and radio programs of
 * two databases. For each table it returns a TableMatch holding index maps both ways (-1 where a
 * record has no partner), the counts of records on one side only and of pairs that differ, and a
 * mask per pair of the fields that differ. The tests build small lists so that table place,
 * transponder id and nearby frequencies can be told apart. The last test compares a full database
 * with itself.
 */
#include "core/compare/database_compare.h"

#include <gtest/gtest.h>

#include "db_builder.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// Two lists of the same dish, made years apart: other table positions, other transponder ids,
// frequencies a MHz off, and some records in one list only.
struct TwoLists {
    std::unique_ptr<CTavrinoDoc> a = testdb::NewDoc();
    std::unique_ptr<CTavrinoDoc> b = testdb::NewDoc();

    TwoLists() {
        // Satellites pair by angle and side, not by name or table place. A's 0 pairs with B's 1
        // and A's 2 with B's 0, while B's 2 has Thor's angle on the other side and stays unpaired.
        testdb::AddSatellite(*a, "Astra", 192);                 // 0: 19.2E, in both
        testdb::AddSatellite(*a, "Hispasat", 300, true);        // 1: 30.0W, in A only
        testdb::AddSatellite(*a, "Thor", 8, true);              // 2: 0.8W, in both
        testdb::AddTransponder(*a, 0, 10, 11836, 27500, 0);     // 0: B's 11837 H (1 MHz off)
        testdb::AddTransponder(*a, 0, 11, 11836, 27500, 1);     // 1: vertical: B has none
        testdb::AddTransponder(*a, 2, 12, 10778, 30000, 1);     // 2: B's 10778 V on 0.8W
        // The terrestrial and cable markers stand in uiSatIndex where a satellite position would
        // be. A's terrestrial 650 pairs with B's terrestrial 651, not with B's cable 651.
        auto& terrestrial = testdb::AddTransponder(*a, 0, 13, 650, 0);
        set_uiSatIndex(terrestrial, kSatIndexTerrestrial);      // 3: B's DVB-T 651
        // Every TV program shares service id 28106, so its partner is decided by the transponder
        // it sits on, through the transponder pairing. Its usTPId (10 here, 5 there) does not
        // decide it.
        testdb::AddProgram(*a, kTV, 10, 28106, "Das Erste");    // 0: in both
        testdb::AddProgram(*a, kTV, 11, 28106, "Vertical");     // 1: its transponder is A's only
        testdb::AddProgram(*a, kTV, 12, 28106, "Thor One");     // 2: the same sid, on 0.8W
        testdb::AddProgram(*a, kTV, 99, 28106, "Orphan");       // 3: on no transponder
        testdb::AddProgram(*a, kRadio, 13, 5, "Antenne");       // 0: in both
        testdb::AddProgram(*a, kRadio, 10, 28106, "Radio TV");  // 1: TV's key, but radio

        testdb::AddSatellite(*b, "Thor 5", 8, true);            // 0: 0.8W
        testdb::AddSatellite(*b, "Astra 1", 192);               // 1: 19.2E
        testdb::AddSatellite(*b, "Thor West", 8, false);        // 2: 0.8E, not 0.8W
        testdb::AddTransponder(*b, 0, 2, 10778, 30000, 1);      // 0
        auto& cable = testdb::AddTransponder(*b, 0, 3, 651, 0);
        set_uiSatIndex(cable, kSatIndexCable);                  // 1: cable is not terrestrial
        auto& terrestrialB = testdb::AddTransponder(*b, 0, 4, 651, 0);
        set_uiSatIndex(terrestrialB, kSatIndexTerrestrial);     // 2
        testdb::AddTransponder(*b, 1, 5, 11837, 27500, 0);      // 3
        testdb::AddTransponder(*b, 2, 6, 10778, 30000, 1);      // 4: on 0.8E
        testdb::AddProgram(*b, kTV, 2, 28106, "Thor One");      // 0
        testdb::AddProgram(*b, kTV, 5, 28106, "Das Erste");     // 1
        testdb::AddProgram(*b, kTV, 6, 28106, "Thor East");     // 2: on 0.8E
        testdb::AddProgram(*b, kRadio, 4, 5, "Antenne");        // 0
    }
};

TEST(CompareDatabases, PairsByPositionFrequencyAndServiceIdNotByTablePlaceOrId) {
    TwoLists lists;
    const DatabaseComparison c = CompareDatabases(*lists.a, *lists.b);
    // Hispasat is A's only unpaired satellite, and the 0.8E one is B's.
    EXPECT_EQ(c.satellites.hereToThere, (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(c.satellites.thereToHere, (std::vector<int>{2, 0, -1}));
    // A0 (11836 H) goes to B3 (11837 H), 1 MHz off but paired, and A2 goes to B0 on 0.8W rather
    // than B4 on 0.8E. A1 has no vertical partner, and B1 (cable) and B4 stay unmatched.
    EXPECT_EQ(c.transponders.hereToThere, (std::vector<int>{3, -1, 0, 2}));
    EXPECT_EQ(c.transponders.thereToHere, (std::vector<int>{2, -1, 3, 0, -1}));
    // Programs follow their transponders: Das Erste goes to B1 and Thor One to B0. Vertical's
    // transponder has no partner and Orphan has no transponder, so both stay unpaired.
    EXPECT_EQ(c.Programs(kTV).hereToThere, (std::vector<int>{1, -1, 0, -1}));
    EXPECT_EQ(c.Programs(kTV).thereToHere, (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(c.Programs(kRadio).hereToThere, (std::vector<int>{0, -1}));
    EXPECT_EQ(c.Programs(kRadio).thereToHere, (std::vector<int>{0}));

    // Returns onlyHere, onlyThere and different in that order. Paired records with unequal fields
    // count as different, so renamed satellites and transponders a MHz off are not unmatched.
    const auto counts = [](const TableMatch& m) { return std::vector<int>{m.onlyHere, m.onlyThere, m.different}; };
    EXPECT_EQ(counts(c.satellites), (std::vector<int>{1, 1, 2}));     // both paired ones renamed
    EXPECT_EQ(counts(c.transponders), (std::vector<int>{1, 2, 2}));   // 11836/11837, 650/651
    EXPECT_EQ(counts(c.programs[TableIndex(kTV)]), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(counts(c.programs[TableIndex(kRadio)]), (std::vector<int>{1, 0, 0}));
}

TEST(CompareDatabases, NearerFrequenciesPairFirstAndDuplicatesPairInTableOrder) {
    auto a = testdb::NewDoc(), b = testdb::NewDoc();
    testdb::AddSatellite(*a, "Astra", 192);
    testdb::AddSatellite(*a, "Astra again", 192);   // two satellites at one position
    testdb::AddSatellite(*b, "Astra B", 192);
    testdb::AddSatellite(*b, "Astra B again", 192);
    // A: 11836, 11838, 11900, 11900. B: 11838, 11835, 11900, 11902, 11905.
    for (int freq : {11836, 11838, 11900, 11900}) testdb::AddTransponder(*a, 0, uint32_t(freq - 11800), uint16_t(freq), 27500);
    // A's transponders sit on A's satellite 0 and B's on B's satellite 1, which is paired with A's
    // satellite 1. They still pair, because both satellites are at 19.2E.
    for (int freq : {11838, 11835, 11900, 11902, 11905}) testdb::AddTransponder(*b, 1, uint32_t(freq - 11800), uint16_t(freq), 27500);

    const DatabaseComparison c = CompareDatabases(*a, *b);
    // Two satellites at one position pair in table order.
    EXPECT_EQ(c.satellites.hereToThere, (std::vector<int>{0, 1}));
    // 11838 pairs with 11838 (0 MHz) before 11836 could take it (2 MHz); 11836 then takes 11835;
    // the two 11900 take 11900 and then 11902; 11905 is more than 2 MHz from both.
    EXPECT_EQ(c.transponders.hereToThere, (std::vector<int>{1, 0, 2, 3}));
    // The pairs 11836/11835 and 11900/11902 differ in frequency, and the exact pairs differ in
    // nothing.
    EXPECT_EQ(c.transponders.differences, (std::vector<uint32_t>{kFieldFrequency, 0, 0, kFieldFrequency}));
    EXPECT_EQ(c.transponders.onlyThere, 1);
}

TEST(CompareDatabases, NotesEachFieldInWhichPairedRecordsDiffer) {
    // One satellite, transponder and program in each; B's record is A's with one change.
    auto a = testdb::NewDoc(), b = testdb::NewDoc();
    for (CTavrinoDoc* doc : {a.get(), b.get()}) {
        testdb::AddSatellite(*doc, "Astra", 192);
        testdb::AddTransponder(*doc, 0, 1, 11836, 27500);
        testdb::AddProgram(*doc, kTV, 1, 7, "Arte").ucAudioNumber = 2;
    }
    // Compares afresh and returns the masks of the first satellite, transponder and TV program
    // pairs, in that order.
    auto differences = [&] {
        const DatabaseComparison c = CompareDatabases(*a, *b);
        return std::vector<uint32_t>{c.satellites.differences[0], c.transponders.differences[0],
                                     c.Programs(kTV).differences[0]};
    };
    struct Case {
        const char* what;
        void (*change)(SATELLITE_STRUCT&, TRANSPONDER_STRUCT&, PROGRAM_STRUCT&);
        // Names compare only up to their end. Writing over the terminator (byte 5 of Astra, byte 4
        // of Arte) lengthens the name and counts, but bytes past it do not. Audio entries past
        // ucAudioNumber, kept bytes and texts are not compared either.
        std::vector<uint32_t> fields;   // satellite, transponder, program
    } cases[] = {
        {"name", [](auto& s, auto&, auto& p) { s.acSatName[0] = 'X'; p.acName[3] = 'X'; }, {kFieldName, 0, kFieldName}},
        {"longer name", [](auto& s, auto&, auto& p) { s.acSatName[5] = 'X'; p.acName[4] = 'X'; },
         {kFieldName, 0, kFieldName}},
        {"bytes after the names", [](auto& s, auto&, auto& p) { s.acSatName[14] = 'X'; p.acName[20] = 'X'; }, {0, 0, 0}},
        {"LNB high", [](auto& s, auto&, auto&) { s.usLnbFreqHigh = 10750; }, {kFieldLnb, 0, 0}},
        {"dual LNB", [](auto& s, auto&, auto&) { set_bDualLnb(s, 1); }, {kFieldLnb, 0, 0}},
        {"22 kHz", [](auto& s, auto&, auto&) { set_ui22KHz(s, 1); }, {kField22KHz, 0, 0}},
        {"12 V", [](auto& s, auto&, auto&) { set_b12V(s, 1); }, {kField12V, 0, 0}},
        {"DiSEqC", [](auto& s, auto&, auto&) { set_uiDiseqc(s, 2); }, {kFieldDiseqc, 0, 0}},
        {"motor and tuner", [](auto& s, auto&, auto&) { set_uiMotor(s, 2); set_uiTuner(s, 2); },
         {kFieldMotor | kFieldTuner, 0, 0}},
        {"frequency", [](auto&, auto& t, auto&) { t.usFreq += 2; }, {0, kFieldFrequency, 0}},
        {"symbol rate and FEC", [](auto&, auto& t, auto&) { t.usSymbolRate = 22000; set_uiFEC(t, 2); },
         {0, kFieldSymbolRate | kFieldFec, 0}},
        {"PCR PID", [](auto&, auto&, auto& p) { p.sPcrPid = 300; }, {0, 0, kFieldPids}},
        {"teletext PID", [](auto&, auto&, auto& p) { p.sTxtPid = 301; }, {0, 0, kFieldPids}},
        {"audio entry", [](auto&, auto&, auto& p) { p.auiAudio[1] = 0x30001; }, {0, 0, kFieldAudio}},
        {"audio count", [](auto&, auto&, auto& p) { p.ucAudioNumber = 1; }, {0, 0, kFieldAudio}},
        {"audio beyond the count", [](auto&, auto&, auto& p) { p.auiAudio[5] = 7; }, {0, 0, 0}},
        {"scrambled", [](auto&, auto&, auto& p) { set_uiCAS(p, 0x8000); }, {0, 0, kFieldScrambling}},
        {"lock and favourites", [](auto&, auto&, auto& p) { set_bLock(p, 1); set_uiFavMask(p, 1u << 25); },
         {0, 0, kFieldLock | kFieldFavourites}},
        {"kept bytes and texts",
         [](auto& s, auto& t, auto& p) {
             s.aucKept32[3] = 7;
             t.aacText[0][0] = 'X';
             p.aucKept24[0] = 1;
             p.aucExt[0][0] = 1;
         },
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // B's records are reset from A's before each change, so each case sees its own change
        // only.
        b->astSatellite[0] = a->astSatellite[0];
        b->astTransponder[0] = a->astTransponder[0];
        b->astTVProgram[0] = a->astTVProgram[0];
        c.change(b->astSatellite[0], b->astTransponder[0], b->astTVProgram[0]);
        EXPECT_EQ(differences(), c.fields);
    }
    // The names of the set bits, joined by commas without spaces.
    EXPECT_EQ(RecordFieldNames(kFieldName | kFieldSymbolRate | kFieldFavourites), "name,symbol-rate,favourites");
}

TEST(CompareDatabases, AFullDatabaseWithItsDuplicatesPairsEveryRecordWithItself) {
    // 40 transponders of each satellite on the same frequency: duplicates everywhere.
    auto doc = testdb::NewDoc();
    // With 40 transponders per satellite, all at 10700 MHz, each transponder has 39 equal
    // candidates. Pairing them in table order is what yields the identity map checked below.
    testdb::FillFullCapacity(*doc);
    const DatabaseComparison c = CompareDatabases(*doc, *doc);
    for (const TableMatch* m : {&c.satellites, &c.transponders, &c.Programs(kTV), &c.Programs(kRadio)}) {
        // ASSERT stops at the first index that pairs elsewhere.
        for (size_t i = 0; i < m->hereToThere.size(); ++i) ASSERT_EQ(m->hereToThere[i], int(i));
        EXPECT_EQ(m->onlyHere + m->onlyThere + m->different, 0);
    }
}

}  // namespace
