// The channel dialog's fields and a program's record: what FromRecord reads, and that ApplyTo
// writes exactly the fields and keeps every other byte.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "core/edits/channel_fields.h"

namespace {

// Character-set codes handed to FromRecord, ApplyTo and IsBlankName; the tests use kLatin for
// plain ASCII names and kCyrillic where the stored name bytes must come out as the Cyrillic text
// checked below.
constexpr int kLatin = 1, kCyrillic = 5;

// "News" on transponder 11, PIDs 512-515, SID 99, FAV3 and a bit above the groups, two
// audio entries (the second the default, mode left, bits 13 and 30 set), scrambled 0x0500,
// and bytes the dialog never shows filled with a pattern.
PROGRAM_STRUCT Program() {
    PROGRAM_STRUCT p;
    // Filling every byte, padding included, with a pattern lets the memcmp in the round-trip test
    // catch any byte ApplyTo writes that is not a dialog field; a zeroed record would hide stray
    // writes of zero.
    std::memset(&p, 0xA5, sizeof p);
    // ApplyTo writes NULs after the name, so the field is cleared first; otherwise the pattern
    // after "News" would differ from what a round trip leaves.
    std::memset(p.acName, 0, sizeof p.acName);
    std::strcpy(p.acName, "News");
    p.ucNameLen = 4;
    p.sVideoPid = 512, p.sPcrPid = 513, p.sTxtPid = 514, p.sPmtPid = 515;
    p.usServiceId = 99;
    p.usTPId = 11;
    // Only bit 2 of the group mask is set, so favourites[2], FAV3, is the one group read as true;
    // the bits above the groups keep the fill pattern.
    set_uiFavMask(p, 1u << 2);
    set_bLock(p, 0);
    set_uiCAS(p, 0x0500);
    set_bNoVideo(p, 0);
    p.ucAudioNumber = 2;
    // Entry 0 has PID 700 in the low bits and language 18 from bit 18 up; FromRecord reads it back
    // as {700, 18}.
    p.auiAudio[0] = 700 | (18u << 18);
    // Entry 1 has PID 701, mode 1 in bits 14 and 15, language 3, and bits 13 and 30, which the
    // dialog never shows and ApplyTo must keep.
    p.auiAudio[1] = 701 | (1u << 14) | (3u << 18) | (1u << 13) | (1u << 30);
    // Entry 1 is the default, so audioMode is read from its bits 14 and 15 and comes out as 1.
    p.ucCurAudio = 1;
    return p;
}

TEST(ChannelFields, FromRecordReadsWhatTheDialogShows) {
    const ChannelFields f = ChannelFields::FromRecord(Program(), kLatin);
    EXPECT_EQ(f.name, "News");
    EXPECT_EQ(std::tuple(f.videoPid, f.pcrPid, f.txtPid, f.pmtPid, f.sid), std::tuple(512, 513, 514, 515, 99));
    EXPECT_TRUE(f.scramble);
    EXPECT_FALSE(f.lock);
    // audioMode is 1 because it comes from entry 1, the default, and not from entry 0.
    EXPECT_EQ(f.audioMode, 1) << "the default entry's mode";
    const std::vector<ChannelFields::Audio> audio{{700, 18}, {701, 3}};
    EXPECT_EQ(f.audio, audio);
    EXPECT_EQ(f.defaultAudio, 1);
    EXPECT_EQ(f.transponderId, 11);
    // Only index 2 matches, from the mask 1u << 2.
    for (int n = 0; n < kFavGroupCount; ++n) EXPECT_EQ(f.favourites[size_t(n)], n == 2) << n;

    // A record that claims more entries than it holds, and a default beyond the table.
    PROGRAM_STRUCT odd = Program();
    // A claimed count of 200 is capped, so the audio list stops at kMaxAudioEntries.
    odd.ucAudioNumber = 200;
    // A default index past the table names no entry, so the mode is not read from any slot.
    odd.ucCurAudio = 40;
    const ChannelFields g = ChannelFields::FromRecord(odd, kLatin);
    EXPECT_EQ(g.audio.size(), size_t(kMaxAudioEntries));
    EXPECT_EQ(g.audioMode, 0) << "no entry named: stereo";
}

TEST(ChannelFields, ApplyingTheUnchangedFieldsKeepsEveryByteButTheScrambleValue) {
    const PROGRAM_STRUCT before = Program();
    PROGRAM_STRUCT after = before;
    // Round trip: the fields read from the record are written back unchanged.
    ChannelFields::FromRecord(before, kLatin).ApplyTo(after, kLatin);
    EXPECT_EQ(uiCAS(after), ChannelFields::kScrambledCas) << "any scramble value becomes 0x8000";
    // Putting the old CAS value back leaves the memcmp to show whether any other byte, padding
    // included, was changed.
    set_uiCAS(after, uiCAS(before));
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0);
}

// Each case edits one group of fields on a fresh Program() record (see the loop), so the edits
// never pile up.
TEST(ChannelFields, ApplyToWritesEachField) {
    const struct Case {
        const char* what;
        void (*edit)(ChannelFields&);
        void (*check)(const PROGRAM_STRUCT&);
    } cases[] = {
        {"scramble off", [](ChannelFields& f) { f.scramble = false; },
         [](const PROGRAM_STRUCT& p) { EXPECT_EQ(uiCAS(p), 0u); }},
        {"video PID 8191 is no video", [](ChannelFields& f) { f.videoPid = kNoPid; },
         [](const PROGRAM_STRUCT& p) {
             // Setting the video PID to kNoPid also sets the no-video flag.
             EXPECT_EQ(p.sVideoPid, kNoPid);
             EXPECT_EQ(bNoVideo(p), 1u);
         }},
        {"lock and favourites", [](ChannelFields& f) {
             f.lock = true;
             // Clearing every group and then setting index 25 must give a mask with only bit 25
             // set.
             f.favourites = {};
             f.favourites[25] = true;
         },
         [](const PROGRAM_STRUCT& p) {
             EXPECT_EQ(bLock(p), 1u);
             EXPECT_EQ(uiFavMask(p), 1u << 25);
             // Shifting by 26 leaves only the bits above the 26 group bits, which must still hold
             // the fill pattern.
             EXPECT_EQ(p.uiFavBits >> 26, Program().uiFavBits >> 26) << "bits above the groups stay";
         }},
        {"mode goes to the old default before the new default", [](ChannelFields& f) {
             // The mode is written into entry 1, the default when the record was read, before the
             // default moves to entry 0; so entry 1 gets mode 2 and entry 0 keeps every bit.
             f.audioMode = 2;
             f.defaultAudio = 0;
         },
         [](const PROGRAM_STRUCT& p) {
             EXPECT_EQ(audioMode(p.auiAudio[1]), 2u);
             EXPECT_EQ(p.auiAudio[0], Program().auiAudio[0]);
             EXPECT_EQ(p.ucCurAudio, 0);
         }},
        {"audio entries keep their other bits", [](ChannelFields& f) { f.audio[1] = {4000, 61}; },
         [](const PROGRAM_STRUCT& p) {
             EXPECT_EQ(audioPid(p.auiAudio[1]), 4000u);
             EXPECT_EQ(audioLanguage(p.auiAudio[1]), 61u);
             // Only the PID and the language were edited, so mode 1 (bit 14) and bits 13 and 30
             // must be left as they were.
             EXPECT_EQ(p.auiAudio[1] & (1u << 13 | 1u << 30 | 3u << 14), 1u << 13 | 1u << 30 | 1u << 14);
         }},
        {"a deleted entry: the count drops, the entries past it stay", [](ChannelFields& f) { f.audio.erase(f.audio.begin()); },
         [](const PROGRAM_STRUCT& p) {
             // Removing entry 0 moves 701 into slot 0 and the count drops from 2 to 1; the old
             // default index 1 is now past the entries.
             EXPECT_EQ(p.ucAudioNumber, 1);
             EXPECT_EQ(p.ucCurAudio, 0) << "a default past the entries becomes the first";
             EXPECT_EQ(audioPid(p.auiAudio[0]), 701u);
             // Slot 1 is not cleared; it keeps its old bytes.
             EXPECT_EQ(p.auiAudio[1], Program().auiAudio[1]);
         }},
        {"an added entry", [](ChannelFields& f) { f.audio.push_back({33, 5}); },
         [](const PROGRAM_STRUCT& p) {
             // The new entry goes into slot 2, which held only the fill pattern, and the count
             // goes from 2 to 3.
             EXPECT_EQ(p.ucAudioNumber, 3);
             EXPECT_EQ(audioPid(p.auiAudio[2]), 33u);
             EXPECT_EQ(audioLanguage(p.auiAudio[2]), 5u);
         }},
        {"numbers and transponder", [](ChannelFields& f) {
             // 8190 and 65535 test the top of the PID and service-id ranges; 65535 fits only
             // because usServiceId is unsigned.
             f.pcrPid = 8190, f.txtPid = 1, f.pmtPid = 2, f.sid = 65535, f.transponderId = 10;
         },
         [](const PROGRAM_STRUCT& p) {
             EXPECT_EQ(p.sPcrPid, 8190);
             EXPECT_EQ(p.sTxtPid, 1);
             EXPECT_EQ(p.sPmtPid, 2);
             EXPECT_EQ(p.usServiceId, 65535);
             EXPECT_EQ(p.usTPId, 10);
         }},
        {"the name: bytes of the set, NULs after, its length", [](ChannelFields& f) { f.name = "Sport\x01 1"; },
         [](const PROGRAM_STRUCT& p) {
             EXPECT_STREQ(p.acName, "Sport 1") << "control bytes go";
             // "Sport\x01 1" is 8 bytes; once the control byte is dropped, 7 are stored and
             // counted.
             EXPECT_EQ(p.ucNameLen, 7);
             // The last byte of the field stays NUL.
             EXPECT_EQ(p.acName[sizeof p.acName - 1], 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PROGRAM_STRUCT p = Program();
        ChannelFields f = ChannelFields::FromRecord(p, kLatin);
        c.edit(f);
        f.ApplyTo(p, kLatin);
        c.check(p);
    }
}

TEST(ChannelFields, NamesInTheCharacterSetAndBlankNames) {
    PROGRAM_STRUCT p = Program();
    std::memset(p.acName, 0, sizeof p.acName);
    // Six bytes in the Cyrillic set; FromRecord converts them to UTF-8 for the dialog.
    std::strcpy(p.acName, "\xBF\xD5\xE0\xD2\xEB\xD9");
    ChannelFields f = ChannelFields::FromRecord(p, kCyrillic);
    EXPECT_EQ(f.name, "Первый");
    // 40 single-byte letters are more than kMaxNameBytes, so ApplyTo must cut the name short.
    f.name = std::string(40, 'A');
    f.ApplyTo(p, kCyrillic);
    EXPECT_EQ(std::string(p.acName), std::string(ChannelFields::kMaxNameBytes, 'A')) << "cut to the field";

    // A name made only of blanks or control bytes counts as blank, and so does the empty name.
    for (const char* blank : {"", "   ", "\x01\x02"}) EXPECT_TRUE(ChannelFields::IsBlankName(blank, kLatin)) << blank;
    // A single letter between blanks is enough to make the name not blank.
    EXPECT_FALSE(ChannelFields::IsBlankName(" A ", kLatin));
}

}  // namespace
