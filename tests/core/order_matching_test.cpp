/*
 * Tests MatchPrograms and MatchOrder, which pair each program of a scanned database with at most
 * one program of an OrderReference. The key round needs the same service id, a transponder within
 * 2 MHz with the same polarisation, and the same orbital position or the same terrestrial or cable
 * kind. The name round then pairs case-folded names at the same position among the programs the
 * key round left. OneProgram builds a one-program database from a Where and a Program, and
 * MatchOne matches two such databases to report how the single scan program matched. A KindMatch
 * per table kind holds counts by key, by name and unmatched, plus each scan program's reference
 * index and MatchKind.
 */
#include "core/exchange/order_matching.h"

#include <gtest/gtest.h>

#include "db_builder.h"
#include "order_test_data.h"

namespace {

using testdb::kRadio;
using testdb::kTV;

// Where one program is: its satellite (or pseudo-satellite) and its transponder.
struct Where {
    // Angle in tenths of a degree: 192 is the 19.2E of the written list.
    uint32_t angle = 192;
    bool west = false;
    uint16_t frequency = 11836;
    // Changing only this between scan and reference breaks the key but leaves the name round open.
    uint32_t polarisation = 0;
    uint32_t satIndex = 0;   // 0: the satellite; kSatIndexTerrestrial, kSatIndexCable
};

struct Program {
    Where where = {};
    uint16_t serviceId = 10;
    const char* name = "Das Erste";
};

// A database holding one satellite, one transponder (id `tpId`) and one program of `kind`.
std::unique_ptr<CTavrinoDoc> OneProgram(const Program& p, TableKind kind = kTV, uint16_t tpId = 7, int code = 1) {
    auto doc = testdb::NewDoc();
    // The character table decides how names fold (see NamesFoldInTheirOwnCharacterSet).
    doc->nCharTableOverride = code;
    testdb::AddSatellite(*doc, "Sat", p.where.angle, p.where.west);
    testdb::AddTransponder(*doc, p.where.satIndex, tpId, p.where.frequency, 27500, p.where.polarisation);
    testdb::AddProgram(*doc, kind, tpId, p.serviceId, p.name);
    return doc;
}

// The scan uses transponder id 7 and the reference uses 3, so a key match never rests on equal
// transponder ids.
MatchKind MatchOne(const Program& scanProgram, const Program& referenceProgram, int code = 1) {
    const auto scan = OneProgram(scanProgram, kTV, 7, code);
    const auto reference = OneProgram(referenceProgram, kTV, 3, code);
    const KindMatch match = MatchPrograms(*scan, TableKind::TV, ReferenceFromDatabase(*reference));
    // The single scan program must land in exactly one of the three counts.
    EXPECT_EQ(match.byKey + match.byName + match.unmatched, 1);
    return match.how.at(0);
}

TEST(OrderMatching, KeyNeedsServiceIdTransponderAndPositionAndNameTheRest) {
    const Where astra{};
    // Terrestrial at angle 0 on 650. A later case shows that the angle plays no part for
    // terrestrial programs.
    const Where terrestrial{.angle = 0, .frequency = 650, .satIndex = kSatIndexTerrestrial};
    const struct Case {
        const char* what;
        Program scan;
        Program reference;
        MatchKind expected;
    } cases[] = {
        {"the same program", {}, {}, MatchKind::Key},
        {"frequency 2 MHz up", {.where = {.frequency = 11838}}, {.name = "Other"}, MatchKind::Key},
        {"frequency 2 MHz down", {.where = {.frequency = 11834}}, {.name = "Other"}, MatchKind::Key},
        {"frequency 3 MHz off, the same name", {.where = {.frequency = 11839}}, {}, MatchKind::Name},
        {"frequency 3 MHz off, another name", {.where = {.frequency = 11839}}, {.name = "Other"}, MatchKind::None},
        {"other polarisation, the same name", {.where = {.polarisation = 1}}, {}, MatchKind::Name},
        {"other service id, the same name", {.serviceId = 11}, {}, MatchKind::Name},
        {"another orbital position", {.where = {.angle = 130}}, {}, MatchKind::None},
        {"the same angle West", {.where = {.west = true}}, {}, MatchKind::None},
        {"name case-folded, blanks around", {.serviceId = 11, .name = "  das ERSTE "}, {}, MatchKind::Name},
        {"blanks inside count", {.serviceId = 11, .name = "Das  Erste"}, {}, MatchKind::None},
        {"names of blanks match nothing", {.serviceId = 11, .name = "  "}, {.name = " "}, MatchKind::None},
        {"Latin-1 capitals fold", {.serviceId = 11, .name = "\xC4RD"}, {.name = "\xE4rd"}, MatchKind::Name},
        {"terrestrial with terrestrial, any angle",
         {.where = terrestrial},
         {.where = {.angle = 300, .frequency = 650, .satIndex = kSatIndexTerrestrial}},
         MatchKind::Key},
        {"terrestrial with cable",
         {.where = terrestrial},
         {.where = {.angle = 0, .frequency = 650, .satIndex = kSatIndexCable}},
         MatchKind::None},
        {"terrestrial with a satellite", {.where = terrestrial}, {.where = astra}, MatchKind::None},
    };
    // Tolerance of the frequency: 11836 ± 2 still keys, while 11839 (3 off) falls to the name
    // round or matches nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MatchOne(c.scan, c.reference), c.expected);
    }
}

TEST(OrderMatching, NamesFoldInTheirOwnCharacterSet) {
    // ISO 8859-5: "ПЕРВЫЙ" and "первый".
    const Program capitals{.serviceId = 11, .name = "\xBF\xB5\xC0\xB2\xCB\xB9"};
    // The reference keeps the default service id 10 while the scan has 11, so only the name round
    // can pair these two.
    const Program small{.name = "\xDF\xD5\xE0\xD2\xEB\xD9"};
    EXPECT_EQ(MatchOne(capitals, small, 5), MatchKind::Name);
    // The same bytes read as Latin-1 are other letters altogether.
    EXPECT_EQ(MatchOne(capitals, small, 1), MatchKind::None);
}

TEST(OrderMatching, ProgramOnAnUnknownTransponderMatchesNothing) {
    auto scan = OneProgram({});
    scan->astTVProgram[0].usTPId = 99;   // no transponder has this id
    const auto reference = OneProgram({}, kTV, 3);
    // Even with the same name and service id as the reference program, the program stays
    // unmatched.
    const KindMatch match = MatchPrograms(*scan, TableKind::TV, ReferenceFromDatabase(*reference));
    EXPECT_EQ(match.unmatched, 1);
}

TEST(OrderMatching, TvMatchesTvAndRadioRadio) {
    const auto scan = OneProgram({}, kRadio);
    const auto reference = OneProgram({}, kTV, 3);
    // The Radio scan program is not tried against the TV reference program, because each kind is
    // matched separately.
    const OrderMatch match = MatchOrder(*scan, ReferenceFromDatabase(*reference));
    EXPECT_EQ(match.Of(TableKind::Radio).unmatched, 1);
    EXPECT_EQ(match.Of(TableKind::TV).unmatched, 0);   // the scan has no TV program
}

// Several programs of the same service id on the same transponder, in both databases.
TEST(OrderMatching, EachReferenceProgramIsTakenOnceEarliestFirst) {
    auto scan = testdb::NewDoc();
    testdb::AddSatellite(*scan, "Astra", 192);
    testdb::AddTransponder(*scan, 0, 7, 11838, 27500);
    // All four scan programs share one key: service id 10 on an 11838 transponder.
    for (const char* name : {"A", "B", "C", "D"}) testdb::AddProgram(*scan, kTV, 7, 10, name);
    auto reference = testdb::NewDoc();
    testdb::AddSatellite(*reference, "Astra", 192);
    testdb::AddTransponder(*reference, 0, 1, 11840, 27500);   // within 2 MHz of 11838
    testdb::AddTransponder(*reference, 0, 2, 11836, 27500);   // within 2 MHz too
    testdb::AddProgram(*reference, kTV, 2, 10, "X");
    testdb::AddProgram(*reference, kTV, 1, 10, "Y");
    testdb::AddProgram(*reference, kTV, 2, 10, "Z");
    const KindMatch match = MatchPrograms(*scan, TableKind::TV, ReferenceFromDatabase(*reference));
    // Reference programs are taken once each, in table order (X, Y, Z), whichever of the two
    // transponders they sit on. The fourth scan program finds none left.
    EXPECT_EQ(match.referenceOf, (std::vector<int>{0, 1, 2, -1}));
    EXPECT_EQ(MatchSummary(TableKind::TV, match), "TV: 3 by key, 0 by name, 1 unmatched");
}

// The name round only takes what the key round left, whatever the order of the programs.
TEST(OrderMatching, NamesMatchAfterEveryKey) {
    auto scan = testdb::NewDoc();
    testdb::AddSatellite(*scan, "Astra", 192);
    testdb::AddTransponder(*scan, 0, 7, 11836, 27500);
    testdb::AddProgram(*scan, kTV, 7, 55, "News");   // its name is the first reference program's
    testdb::AddProgram(*scan, kTV, 7, 10, "Renamed");
    testdb::AddProgram(*scan, kTV, 7, 56, "news");
    auto reference = testdb::NewDoc();
    testdb::AddSatellite(*reference, "Astra", 192);
    testdb::AddTransponder(*reference, 0, 1, 11836, 27500);
    testdb::AddProgram(*reference, kTV, 1, 10, "News");
    testdb::AddProgram(*reference, kTV, 1, 20, "NEWS");
    const KindMatch match = MatchPrograms(*scan, TableKind::TV, ReferenceFromDatabase(*reference));
    // News (sid 55) has no key match. It takes NEWS by name because News itself went to Renamed by
    // key, a round that runs over every program first. "news" then finds no name left.
    EXPECT_EQ(match.referenceOf, (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(match.how, (std::vector<MatchKind>{MatchKind::Name, MatchKind::Key, MatchKind::None}));
    EXPECT_EQ(MatchSummary(TableKind::TV, match), "TV: 1 by key, 1 by name, 1 unmatched");
}

TEST(OrderMatching, EmptyReferenceLeavesEveryProgramUnmatched) {
    const auto scan = ordertest::ScanDatabase();
    // With an empty reference every program is unmatched. ScanDatabase holds 5 TV programs and 1
    // radio program.
    const OrderMatch match = MatchOrder(*scan, OrderReference{});
    EXPECT_EQ(MatchSummary(TableKind::TV, match.Of(TableKind::TV)), "TV: 0 by key, 0 by name, 5 unmatched");
    EXPECT_EQ(MatchSummary(TableKind::Radio, match.Of(TableKind::Radio)), "Radio: 0 by key, 0 by name, 1 unmatched");
}

}  // namespace
