// The satellite dialog's fields and a satellite's record: the list entries FromRecord
// chooses, and that ApplyTo writes the dialog's fields and keeps the other bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "core/edits/satellite_commands.h"
#include "core/edits/satellite_fields.h"

namespace {

constexpr int kLatin = 1;

// The name field is filled with 'z' before "Astra" is copied in, so the bytes after its NUL are
// not zero and a test can see whether ApplyTo keeps them.
SATELLITE_STRUCT Satellite() {
    SATELLITE_STRUCT s = NewSatelliteRecord();
    std::memset(s.acSatName, 'z', sizeof s.acSatName);
    std::strcpy(s.acSatName, "Astra");
    set_uiCurTP(s, 2);
    set_ui22KHz(s, 1);
    set_b12V(s, 1);
    set_uiDiseqc(s, 5);
    set_uiMotor(s, 2);
    set_uiAngle(s, 192);
    set_bWest(s, 0);
    set_uiTuner(s, 2);
    set_uiSatFlag(s, 1);
    return s;
}

// With four transponder lines the stored current transponder 2 is in range. The angle is held in
// tenths, so 192 gives 19.2 degrees. Tuner 2 comes back as list entry 1, while the other settings
// come back as stored.
TEST(SatelliteFields, FromRecordChoosesTheListEntries) {
    const SatelliteFields f = SatelliteFields::FromRecord(Satellite(), kLatin, 4);
    EXPECT_EQ(f.name, "Astra");
    EXPECT_EQ(f.transponder, 2);
    EXPECT_EQ(f.lnbType, 0) << "universal";
    EXPECT_EQ(std::tuple(f.tone22KHz, f.output12V, f.diseqc, f.motor, f.direction, f.tuner),
              std::tuple(1, 1, 5, 2, 0, 1));
    EXPECT_DOUBLE_EQ(f.angle, 19.2);

    // Values the lists have no entry for.
    const struct {
        const char* what;
        void (*set)(SATELLITE_STRUCT&);
        int transponderLines;
        // A pointer to the one member of SatelliteFields that the case checks, read with .* in the
        // loop below.
        int SatelliteFields::*field;
        int expected;
    } cases[] = {
        {"current transponder beyond the lines: the first", [](SATELLITE_STRUCT&) {}, 2, &SatelliteFields::transponder, 0},
        {"no transponder lines: none", [](SATELLITE_STRUCT&) {}, 0, &SatelliteFields::transponder, -1},
        {"22 kHz 3: none", [](SATELLITE_STRUCT& s) { set_ui22KHz(s, 3); }, 4, &SatelliteFields::tone22KHz, -1},
        {"motor 3: the first", [](SATELLITE_STRUCT& s) { set_uiMotor(s, 3); }, 4, &SatelliteFields::motor, 0},
        {"tuner 0: none", [](SATELLITE_STRUCT& s) { set_uiTuner(s, 0); }, 4, &SatelliteFields::tuner, -1},
        {"tuner 3: the first", [](SATELLITE_STRUCT& s) { set_uiTuner(s, 3); }, 4, &SatelliteFields::tuner, 0},
        {"dual LNB of unknown frequencies: user dual", [](SATELLITE_STRUCT& s) {
             set_bDualLnb(s, 1);
             s.usLnbFreqLow = 1234;
         },
         4, &SatelliteFields::lnbType, kLnbUserDual},
    };
    // Each case starts from the same record, makes its one change and reads back a single field. A
    // stored transponder of 2 with only two lines falls back to entry 0, and with no lines to -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SATELLITE_STRUCT s = Satellite();
        c.set(s);
        EXPECT_EQ(SatelliteFields::FromRecord(s, kLatin, c.transponderLines).*c.field, c.expected);
    }
}

TEST(SatelliteFields, ApplyingTheUnchangedFieldsKeepsTheRecord) {
    const SATELLITE_STRUCT before = Satellite();
    SATELLITE_STRUCT after = before;
    SatelliteFields::FromRecord(before, kLatin, 4).ApplyTo(after, kLatin);
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
}

TEST(SatelliteFields, ApplyToWritesTheFieldsAndTheLnb) {
    SATELLITE_STRUCT s = Satellite();
    SatelliteFields f = SatelliteFields::FromRecord(s, kLatin, 4);
    f.name = "Hot";
    f.transponder = -1;
    f.lnbType = kLnbUserDefine;
    f.tone22KHz = -1;
    f.angle = 13.06;
    f.direction = 1;
    f.tuner = -1;
    f.ApplyTo(s, kLatin);
    EXPECT_STREQ(s.acSatName, "Hot");
    const SATELLITE_STRUCT before = Satellite();
    // Only "Hot" and its NUL, four bytes, are written; the 'z' filler after them must survive.
    EXPECT_EQ(std::memcmp(s.acSatName + 4, before.acSatName + 4, sizeof s.acSatName - 4), 0)
        << "the bytes after the NUL stay";
    EXPECT_EQ(uiCurTP(s), 0xFFu) << "none chosen: -1 cut to 8 bits";
    EXPECT_EQ(s.usLnbFreqLow + s.usLnbFreqHigh, 0) << "user define";
    EXPECT_EQ(ui22KHz(s), 0u);
    EXPECT_EQ(uiAngle(s), 130u) << "tenths, cut";
    EXPECT_EQ(bWest(s), 1u);
    EXPECT_EQ(uiTuner(s), 0u);
    EXPECT_EQ(uiSatFlag(s), 1u);
}

}  // namespace
