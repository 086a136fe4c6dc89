// The SDX file format: bit positions of the record words, the packed record forms, the
// header checks of the reader, both payload layouts, the favourite-name block, and the
// refusal of files that do not fit the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/document/tavrino_doc.h"
#include "core/format/sdx_file.h"
#include "core/records/favourites.h"
#include "core/records/records.h"
#include "db_builder.h"

namespace {

// ------------------------------------------------------------------------------------------
// Bit fields: a wrong position silently corrupts every record of a file.
// ------------------------------------------------------------------------------------------

struct BitFieldCase {
    // Shown by SCOPED_TRACE. It also gives the field's bit span, which the mask must match.
    const char* name;
    // The set bits must form one unbroken run. The loop shifts the mask down by its trailing zeros
    // to get the field's largest value, so a gap in the mask would give a wrong maximum.
    uint32_t mask;                                   // the field's bits in its word
    // Works on a bare 32-bit word, so a single loop can test satellite, transponder and program
    // fields alike.
    std::function<void(uint32_t& word, uint32_t)> set;
    std::function<uint32_t(uint32_t word)> get;
};

// Turns a record's setter and getter into functions on one word. The pointer-to-member Word picks
// which 32-bit word of Rec holds the field. Each call copies the word into a value-initialised
// record, applies the accessor, and for the setter copies the same word back out. Other words of
// the record never reach the result.
template <typename Rec, uint32_t Rec::*Word>
BitFieldCase field(const char* name, uint32_t mask, void (*setter)(Rec&, uint32_t), uint32_t (*getter)(const Rec&)) {
    return {name, mask,
            [setter](uint32_t& word, uint32_t v) { Rec r{}; r.*Word = word; setter(r, v); word = r.*Word; },
            [getter](uint32_t word) { Rec r{}; r.*Word = word; return getter(r); }};
}

// For each field, writing all ones into an empty word must give exactly the mask, and writing zero
// into an all-ones word must clear exactly the mask. A field placed one bit off, or overlapping a
// neighbour, fails one of the two.
TEST(RecordBits, EachFieldOwnsExactlyItsBits) {
    using S = SATELLITE_STRUCT;
    using T = TRANSPONDER_STRUCT;
    using P = PROGRAM_STRUCT;
    // Each mask restates the span in its name. For example, bits 22-29 give 0xFF << 22 =
    // 0x3FC00000. Bits that no mask covers, such as 7-15 of uiLnbBits or bit 2 of uiFlagBits, are
    // checked only by the rule that a setter keeps the other bits.
    const BitFieldCase cases[] = {
        field<S, &S::uiPositionBits>("uiAngle 0-10", 0x000007FF, set_uiAngle, uiAngle),
        field<S, &S::uiPositionBits>("uiTuner 21-22", 0x00600000, set_uiTuner, uiTuner),
        field<S, &S::uiLnbBits>("bDualLnb 0", 0x00000001, set_bDualLnb, bDualLnb),
        field<S, &S::uiLnbBits>("ui22KHz 1-2", 0x00000006, set_ui22KHz, ui22KHz),
        field<S, &S::uiLnbBits>("b12V 3", 0x00000008, set_b12V, b12V),
        field<S, &S::uiLnbBits>("uiDiseqc 4-6", 0x00000070, set_uiDiseqc, uiDiseqc),
        field<S, &S::uiLnbBits>("uiMotor 16-17", 0x00030000, set_uiMotor, uiMotor),
        field<S, &S::uiLnbBits>("bWest 18", 0x00040000, set_bWest, bWest),
        field<S, &S::uiLnbBits>("uiSatFlag 19-21", 0x00380000, set_uiSatFlag, uiSatFlag),
        field<S, &S::uiLnbBits>("uiCurTP 22-29", 0x3FC00000, set_uiCurTP, uiCurTP),
        field<T, &T::uiBits>("uiPolar 0-1", 0x00000003, set_uiPolar, uiPolar),
        field<T, &T::uiBits>("uiFEC 2-4", 0x0000001C, set_uiFEC, uiFEC),
        field<T, &T::uiBits>("bHasExtra 5", 0x00000020, set_bHasExtra, bHasExtra),
        field<T, &T::uiBits>("uiSatIndex 6-13", 0x00003FC0, set_uiSatIndex, uiSatIndex),
        field<T, &T::uiBits>("uiTextNumber 14-18", 0x0007C000, set_uiTextNumber, uiTextNumber),
        field<T, &T::uiBits>("uiTPId 19-31", 0xFFF80000, set_uiTPId, uiTPId),
        field<P, &P::uiFlagBits>("bLock 0", 0x00000001, set_bLock, bLock),
        field<P, &P::uiFlagBits>("bNoVideo 1", 0x00000002, set_bNoVideo, bNoVideo),
        field<P, &P::uiFlagBits>("uiCAS 3-18", 0x0007FFF8, set_uiCAS, uiCAS),
        field<P, &P::uiFavBits>("uiFavMask 0-25", 0x03FFFFFF, set_uiFavMask, uiFavMask),
    };
    for (const BitFieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The field's shift. For uiCurTP's mask 0x3FC00000 it is 22.
        const int lowest = std::countr_zero(c.mask);
        // The field's largest value: 0x3FC00000 >> 22 = 0xFF.
        const uint32_t all = c.mask >> lowest;
        uint32_t word = 0;
        // Setting the maximum into zero shows the setter shifts to the right place and truncates
        // none of the field.
        c.set(word, all);
        EXPECT_EQ(word, c.mask);
        EXPECT_EQ(c.get(word), all);
        // Starting from all ones catches a setter that ORs without first clearing. Such a setter
        // would leave the field's bits set when given 0.
        word = 0xFFFFFFFFu;
        c.set(word, 0);
        EXPECT_EQ(word, ~c.mask) << "the other bits are kept";
        // The getter must mask away every bit outside the field, not just shift.
        EXPECT_EQ(c.get(~c.mask), 0u);
    }
    // Audio entries: PID 0-12, mode 14-15, language 18-25.
    EXPECT_EQ(audioPid(0x00001FFF), 0x1FFFu);
    // Bits 13-31 all set must not leak into the 13-bit PID.
    EXPECT_EQ(audioPid(0xFFFFE000), 0u);
    // 0xC000 is 3 << 14, the largest two-bit mode.
    EXPECT_EQ(audioMode(0x0000C000), 3u);
    // All bits but 14-15 are set, so the mode must read 0.
    EXPECT_EQ(audioMode(0xFFFF3FFF), 0u);
    // 0x03FC0000 is 0xFF << 18, the whole language byte.
    EXPECT_EQ(audioLanguage(0x03FC0000), 0xFFu);
    // The complement of the language bits, so every neighbour is set and the result must be 0.
    EXPECT_EQ(audioLanguage(0xFC03FFFF), 0u);
}

// ------------------------------------------------------------------------------------------
// Packed transponder
// ------------------------------------------------------------------------------------------

TRANSPONDER_STRUCT makeTransponder(uint16_t textLen, uint32_t textNumber, uint32_t hasExtra, uint32_t satIndex) {
    // Value-initialised, so every byte the helper leaves alone is zero. The byte-wise memcmp after
    // a round trip then compares only what packing should carry.
    TRANSPONDER_STRUCT t{};
    t.usMagic = kTransponderMagic;
    // One length nibble per text, low nibble first. 0x0052 gives text 0 two letters and text 1
    // five letters, the "aa" and "bbbbb" the byte test expects.
    t.usTextLen = textLen;
    t.usFreq = 11836;
    t.usSymbolRate = 27500;
    set_uiPolar(t, 1);
    set_uiFEC(t, 3);
    set_bHasExtra(t, hasExtra);
    set_uiSatIndex(t, satIndex);
    set_uiTextNumber(t, textNumber);
    set_uiTPId(t, 4321);
    for (int i = 0; i < kMaxTransponderTexts; ++i)   // text i: its length in letters, then NULs
        std::memset(t.aacText[i], 'a' + i, transponderTextLength(t, i));
    // Distinct bytes, so an extra block that is dropped, shifted or reordered shows in the byte
    // comparison.
    const uint8_t extra[4] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(t.aucExtra, extra, 4);
    return t;
}

TEST(PackTransponder, WritesTheDocumentedBytes) {
    TRANSPONDER_STRUCT t = makeTransponder(0x0052, 2, 1, 3);   // texts "aa" and "bbbbb", extra block
    // A marker fill in the tail shows whether the tail leaks into the packed form.
    std::memset(t.aucTail, 0xEE, sizeof t.aucTail);
    // The 0xCD fill marks every byte the packer does not touch, so the first byte past the packed
    // form can be checked.
    uint8_t buf[128];
    std::memset(buf, 0xCD, sizeof buf);

    // The third argument picks the direction: 0 packs the record into buf, 1 unpacks buf into the
    // record. The 28 bytes are 12 fixed, plus 2 letters rounded to 4, plus 5 letters rounded to 8,
    // plus the 4-byte extra block for bHasExtra on satellite 3.
    ASSERT_EQ(PackTransponder(&t, buf, 0), 28);
    EXPECT_EQ(std::memcmp(buf, &t, 12), 0) << "bytes 0-11 as in the record";
    // Each text is padded with NULs up to the next multiple of 4, and the extra block follows the
    // last text.
    const uint8_t rest[] = {'a', 'a', 0, 0, 'b', 'b', 'b', 'b', 'b', 0, 0, 0, 0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(std::memcmp(buf + 12, rest, sizeof rest), 0);
    EXPECT_EQ(buf[28], 0xCD) << "nothing written after the packed form";

    // The 0x77 prefill shows any byte unpacking fails to restore or zero. The whole-record memcmp
    // below would catch it.
    TRANSPONDER_STRUCT back;
    std::memset(&back, 0x77, sizeof back);
    // The fourth argument bounds the bytes unpacking may read. Here it is exactly the packed
    // length.
    ASSERT_EQ(PackTransponder(&back, buf, 1, 28), 28);
    std::memset(t.aucTail, 0, sizeof t.aucTail);   // never stored: zero after unpacking
    EXPECT_EQ(std::memcmp(&back, &t, sizeof t), 0);
}

// packed is the length that packing must return, that PackedLength must give, and that unpacking
// must consume.
struct TransponderCase {
    const char* what;
    uint16_t textLen;
    uint32_t textNumber;
    uint32_t hasExtra;
    uint32_t satIndex;
    int packed;
};

// Text lengths round up to 4. At most four texts are stored, and a count of 6 with every length 15
// gives 12 + 4 x 16 = 76. The extra block's 4 bytes come only with bHasExtra and a satellite index
// below 200. The largest form is 12 + 64 + 4 = 80.
TEST(PackTransponder, LengthFollowsTextsAndExtraBlock) {
    const TransponderCase cases[] = {
        {"no texts", 0x0000, 0, 0, 0, 12},
        {"text of 1 takes 4", 0x0001, 1, 0, 0, 16},
        {"text of 4 takes 4", 0x0004, 1, 0, 0, 16},
        {"text of 5 takes 8", 0x0005, 1, 0, 0, 20},
        {"text of 13 takes 16", 0x000D, 1, 0, 0, 28},
        {"text of 15 takes 16", 0x000F, 1, 0, 0, 28},
        {"empty text takes nothing", 0x0030, 2, 0, 0, 16},
        {"lengths beyond uiTextNumber are ignored", 0xFF21, 2, 0, 0, 20},
        {"uiTextNumber 6 stores 4 texts", 0xFFFF, 6, 0, 0, 76},
        {"extra block on satellite 0", 0x0000, 0, 1, 0, 16},
        {"extra block on satellite 199", 0x0000, 0, 1, 199, 16},
        {"no extra block on satellite 200", 0x0000, 0, 1, 200, 12},
        {"no extra block on cable 253", 0x0000, 0, 1, 253, 12},
        {"no extra block on terrestrial 254", 0x0000, 0, 1, 254, 12},
        {"no extra block without bHasExtra", 0x0000, 0, 0, 5, 12},
        {"largest form", 0xFFFF, 4, 1, 5, 80},
    };
    for (const TransponderCase& c : cases) {
        SCOPED_TRACE(c.what);
        TRANSPONDER_STRUCT t = makeTransponder(c.textLen, c.textNumber, c.hasExtra, c.satIndex);
        if (c.textNumber < 4)   // texts that are not stored do not come back
            for (uint32_t i = c.textNumber; i < 4; ++i) std::memset(t.aacText[i], 0, 16);
        // Mirrors the rule that stores the extra block, so the expected record has zero where
        // nothing was stored.
        if (!(c.hasExtra && c.satIndex < 200)) std::memset(t.aucExtra, 0, 4);

        // 96 bytes hold the largest form of 80 with room to spare.
        uint8_t buf[96] = {};
        ASSERT_EQ(PackTransponder(&t, buf, 0), c.packed);
        // PackedLength must agree with the packer, because boxInfoOffset below sums it to find the
        // offsets of later blocks.
        EXPECT_EQ(PackedLength(t), size_t(c.packed));
        TRANSPONDER_STRUCT back;
        std::memset(&back, 0x77, sizeof back);
        // Unpacking must consume exactly what packing wrote, or the next record would start at the
        // wrong byte.
        EXPECT_EQ(PackTransponder(&back, buf, 1, size_t(c.packed)), c.packed);
        EXPECT_EQ(std::memcmp(&back, &t, sizeof t), 0);
    }
}

// Packed length 20 is 12 fixed, 4 for three letters, and 4 extra. The extra block would begin at
// byte 16. There two 0xAA bytes are read as the next transponder's marker, so the reader stops at
// 16 and leaves aucExtra zero.
TEST(PackTransponder, MarkerOfTheNextTransponderMeansNoExtraBlock) {
    TRANSPONDER_STRUCT t = makeTransponder(0x0003, 1, 1, 7);
    uint8_t buf[64] = {};
    ASSERT_EQ(PackTransponder(&t, buf, 0), 20);
    buf[16] = 0xAA;   // where the extra block would start: the next record's 0xAAAA marker
    buf[17] = 0xAA;
    TRANSPONDER_STRUCT back;
    EXPECT_EQ(PackTransponder(&back, buf, 1, sizeof buf), 16) << "the marker is not consumed";
    const uint8_t zero[4] = {};
    EXPECT_EQ(std::memcmp(back.aucExtra, zero, 4), 0);
    // The text before the marker still comes back whole.
    EXPECT_STREQ(back.aacText[0], "aaa");
}

// Every available length from 0 to 27 is short of the 28-byte form and must give 0.
TEST(PackTransponder, TruncatedInputAndNullRecordGiveZero) {
    TRANSPONDER_STRUCT t = makeTransponder(0x0052, 2, 1, 3);
    uint8_t buf[64];
    ASSERT_EQ(PackTransponder(&t, buf, 0), 28);
    for (size_t avail = 0; avail < 28; ++avail) {
        SCOPED_TRACE(avail);
        TRANSPONDER_STRUCT back{};
        EXPECT_EQ(PackTransponder(&back, buf, 1, avail), 0);
    }
    // A null record gives 0 in both directions, before the buffer is used.
    EXPECT_EQ(PackTransponder(nullptr, buf, 0), 0);
    EXPECT_EQ(PackTransponder(nullptr, buf, 1), 0);
}

// ------------------------------------------------------------------------------------------
// Packed program
// ------------------------------------------------------------------------------------------

PROGRAM_STRUCT makeProgram(const char* name, uint8_t audio, uint8_t ext) {
    // Value-initialised, so unset bytes are zero for the whole-record comparisons.
    PROGRAM_STRUCT p{};
    p.uiMagic = kProgramMagic;
    // Copies at most one byte less than the field, so a long name still ends in a NUL.
    std::strncpy(p.acName, name, sizeof p.acName - 1);
    // The stored length follows the name here. Some tests override it afterwards to differ from
    // the name.
    p.ucNameLen = uint8_t(std::strlen(name));
    p.ucAudioNumber = audio;
    p.ucExtNumber = ext;
    p.usServiceId = 28106;
    p.usTPId = 17;
    // The kept areas are filled with marker bytes so a round trip shows that both come back
    // unchanged.
    std::memset(p.aucKept24, 0x24, sizeof p.aucKept24);
    std::memset(p.aucKept40, 0x40, sizeof p.aucKept40);
    // The loop stops at the table size, so counts above it, such as 33 audio entries, write
    // nothing past the array and the record still holds the bad count.
    for (int i = 0; i < std::min<int>(audio, kMaxAudioEntries); ++i) p.auiAudio[i] = 0xA0000000u + uint32_t(i);
    for (int i = 0; i < std::min<int>(ext, kMaxExtEntries); ++i) std::memset(p.aucExt[i], 0xE0 + i, 8);
    return p;
}

TEST(PackProgram, WritesTheDocumentedBytes) {
    PROGRAM_STRUCT p = makeProgram("Hello", 2, 1);
    std::memset(p.aucTail, 0xEE, sizeof p.aucTail);
    uint8_t buf[320];
    std::memset(buf, 0xCD, sizeof buf);

    // 52 fixed bytes, 8 for "Hello" rounded up from 5, 8 for two 4-byte audio entries, and 8 for
    // one extra entry.
    ASSERT_EQ(PackProgram(&p, buf, 0), 52 + 8 + 8 + 8);
    // The fixed part is copied as it stands in memory, and the name follows it.
    EXPECT_EQ(std::memcmp(buf, &p, 52), 0) << "bytes 0-51 as in the record";
    const uint8_t name[] = {'H', 'e', 'l', 'l', 'o', 0, 0, 0};
    EXPECT_EQ(std::memcmp(buf + 52, name, 8), 0);
    EXPECT_EQ(std::memcmp(buf + 60, p.auiAudio, 8), 0);
    EXPECT_EQ(std::memcmp(buf + 68, p.aucExt[0], 8), 0);
    // The packer must stop at 76 bytes and leave the marker fill after them.
    EXPECT_EQ(buf[76], 0xCD);

    PROGRAM_STRUCT back;
    std::memset(&back, 0x77, sizeof back);
    ASSERT_EQ(PackProgram(&back, buf, 1, 76), 76);
    std::memset(p.aucTail, 0, sizeof p.aucTail);
    EXPECT_EQ(std::memcmp(&back, &p, sizeof p), 0);
}

// Name lengths round up to 4, and 28 or more stores no name. Audio entries take 4 bytes each up to
// 32, and extra entries 8 each up to 10. A count above its limit stores no entries of that kind.
// The largest case is 52 + 28 + 128 + 80 = 288.
TEST(PackProgram, LengthFollowsNameAudioAndExtraCounts) {
    struct Case { uint8_t nameLen, audio, ext; int packed; };
    const Case cases[] = {
        {0, 0, 0, 52},   {1, 0, 0, 56},   {4, 0, 0, 56},    {5, 0, 0, 60},   {27, 0, 0, 80},
        {28, 0, 0, 52},  {255, 0, 0, 52}, {0, 1, 0, 56},    {0, 32, 0, 180}, {0, 33, 0, 52},
        {0, 0, 1, 60},   {0, 0, 10, 132}, {0, 0, 11, 52},   {27, 32, 10, 288},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "name " << int(c.nameLen) << " audio " << int(c.audio) << " ext "
                                        << int(c.ext));
        // The name is empty, so the bytes inside ucNameLen are NULs. Only the length matters to
        // the packed size.
        PROGRAM_STRUCT p = makeProgram("", c.audio, c.ext);
        p.ucNameLen = c.nameLen;
        uint8_t buf[320];
        EXPECT_EQ(PackProgram(&p, buf, 0), c.packed);
        EXPECT_EQ(PackedLength(p), size_t(c.packed));
        PROGRAM_STRUCT back{};
        EXPECT_EQ(PackProgram(&back, buf, 1, size_t(c.packed)), c.packed);
        // A buffer one byte short must be refused whole, not partly read.
        EXPECT_EQ(PackProgram(&back, buf, 1, size_t(c.packed) - 1), 0) << "one byte short";
    }
}

// The stored bytes of a name are its ucNameLen bytes. Reading them back turns NULs into spaces. A
// length of 0 or 28 stores and returns no name, yet ucNameLen itself survives.
TEST(PackProgram, NameBytesReadBack) {
    struct Case { const char* what; const char* name; uint8_t nameLen; const char* expected; };
    const Case cases[] = {
        {"NUL inside the length becomes a space", "AB", 3, "AB "},
        {"two NULs inside the length", "A", 3, "A  "},
        {"length 28 stores no name", "Twenty-seven letters long!!", 28, ""},
        {"length 0 stores no name", "Hidden", 0, ""},
        {"name cut at its length", "Sport 1 HD", 5, "Sport"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PROGRAM_STRUCT p = makeProgram(c.name, 0, 0);
        p.ucNameLen = c.nameLen;
        uint8_t buf[320];
        const int length = PackProgram(&p, buf, 0);
        PROGRAM_STRUCT back;
        std::memset(&back, 0x77, sizeof back);
        ASSERT_EQ(PackProgram(&back, buf, 1, size_t(length)), length);
        EXPECT_STREQ(back.acName, c.expected);
        EXPECT_EQ(back.ucNameLen, c.nameLen);
    }
    // A null record is refused even with a null buffer.
    EXPECT_EQ(PackProgram(nullptr, nullptr, 0), 0);
}

// ------------------------------------------------------------------------------------------
// Reader: header checks
// ------------------------------------------------------------------------------------------

// A small database with one record of each kind, as the editor saves it.
std::unique_ptr<CTavrinoDoc> smallDatabase() {
    auto doc = testdb::NewDoc();
    testdb::AddSatellite(*doc, "Astra", 192);
    testdb::AddTransponder(*doc, 0, 7, 11836, 27500);
    // Fav mask bit 2 puts both programs in group 2, which later tests read back as astFavList[2].
    testdb::AddProgram(*doc, testdb::kTV, 7, 28106, "First", 1u << 2);
    testdb::AddProgram(*doc, testdb::kRadio, 7, 10, "Radio One", 1u << 2);
    // Builds the lists from the mask bits, so the saved lists agree with the programs.
    RebuildFavLists(*doc);
    return doc;
}

std::vector<uint8_t> smallDatabaseFile() {
    std::vector<uint8_t> file;
    auto doc = smallDatabase();
    // EXPECT, not ASSERT, because gtest's ASSERT macros can only be used in functions returning
    // void.
    EXPECT_TRUE(BuildSdxFile(*doc, doc->CurrentCharTableCode(), file, doc->strLastError));
    return file;
}

// The reader accepts up to three bytes beyond what the header accounts for. It refuses four extra
// bytes and any missing byte.
TEST(ReadSdxFile, FileLengthMayDifferByThreeBytes) {
    const std::vector<uint8_t> good = smallDatabaseFile();
    const struct { int delta; int accepted; } cases[] = {{0, 1}, {3, 1}, {4, 0}, {-3, 0}, {-4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        std::vector<uint8_t> file = good;
        // Added bytes are 0x5A. Shrinking cuts the end of the compressed stream.
        file.resize(size_t(int(file.size()) + c.delta), 0x5A);
        auto doc = std::make_unique<CTavrinoDoc>();
        EXPECT_EQ(ReadSdxFile(*doc, file, doc->strLastError), c.accepted);
    }
}

TEST(ReadSdxFile, TypeTextMustContainSdx) {
    const std::vector<uint8_t> good = smallDatabaseFile();
    // The match ignores case and may sit anywhere in the text. The text ends at its first NUL, and
    // one filling all 24 bytes without a NUL is still searched.
    const struct { const char* text; size_t length; int accepted; } cases[] = {
        {"SDX", 3, 1},
        {"sdx", 3, 1},
        {"My sDx database", 15, 1},
        {"", 0, 0},
        {"SD", 2, 0},
        {"S DX", 4, 0},
        {"SD\0X", 4, 0},                        // the text ends at its first NUL
        {"abcdefghijklmnopqrstuSDX", 24, 1},    // all 24 bytes, no NUL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint8_t> file = good;
        // The whole 24-byte field at offset 4 is cleared first, so each case's text is all that
        // the field holds.
        std::memset(file.data() + 4, 0, 24);
        std::memcpy(file.data() + 4, c.text, c.length);
        auto doc = std::make_unique<CTavrinoDoc>();
        EXPECT_EQ(ReadSdxFile(*doc, file, doc->strLastError), c.accepted);
    }
}

TEST(ReadSdxFile, PayloadShorterThanItsCompressedFormIsRefused) {
    // A linear congruential generator's top bytes barely compress, so deflate output comes out
    // larger than the 1000 input bytes.
    std::vector<uint8_t> noise(1000);
    uint32_t state = 12345;
    for (uint8_t& b : noise) b = uint8_t((state = state * 1103515245u + 12345u) >> 24);   // incompressible
    SDX_HEADER h{};
    std::memcpy(h.acTypeText, "SDX", 3);
    h.uiOriginalSize = uint32_t(noise.size());
    const std::vector<uint8_t> file = testdb::MakeSdxFile(h, noise);
    // 64 is the header size, so this confirms that the compressed part exceeds the declared
    // original size, which the reader must refuse.
    ASSERT_GT(file.size() - 64, noise.size());
    auto doc = std::make_unique<CTavrinoDoc>();
    EXPECT_EQ(ReadSdxFile(*doc, file, doc->strLastError), 0);
}

TEST(ReadSdxFile, DeclaredPayloadSizeBoundsTheInflate) {
    // The inflate has room for the declared size and 10 bytes more, never more; a payload
    // shorter than declared is parsed within its real length.
    const auto source = smallDatabase();
    std::vector<uint8_t> good;
    ASSERT_TRUE(BuildSdxFile(*source, source->CurrentCharTableCode(), good, source->strLastError));
    // BuildSdxFile records the true payload length in the source's header.
    const uint32_t actual = source->stSdxHeader.uiOriginalSize;
    // A declared size 11 short is refused and 10 short is accepted. This shows the 10 bytes of
    // slack. Any larger declaration is accepted.
    const struct { int delta; int accepted; } cases[] = {{-11, 0}, {-10, 1}, {0, 1}, {1, 1}, {5000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        std::vector<uint8_t> file = good;
        // The sum is made in 64 bits so a negative delta is added before narrowing.
        const uint32_t declared = uint32_t(int64_t(actual) + c.delta);
        // Only the header field changes. The compressed stream still inflates to the true length.
        std::memcpy(file.data() + offsetof(SDX_HEADER, uiOriginalSize), &declared, sizeof declared);
        auto doc = std::make_unique<CTavrinoDoc>();
        ASSERT_EQ(ReadSdxFile(*doc, file, doc->strLastError), c.accepted) << doc->strLastError;
        if (!c.accepted) {
            EXPECT_NE(doc->strLastError.find("within the size the header gives"), std::string::npos) << doc->strLastError;
            continue;
        }
        // The payload length is the inflated length, not the declared one, even when 5000 more
        // bytes are declared.
        EXPECT_EQ(doc->nPayloadLength, actual);
        ASSERT_TRUE(ParsePayload(*doc, doc->strLastError)) << doc->strLastError;
        // Parsing reached the radio programs and the favourite lists after them, so nothing was
        // cut off.
        EXPECT_STREQ(doc->astRadioProgram[0].acName, "Radio One");
        EXPECT_EQ(doc->astFavList[2].sTVFav, 1);
    }
}

// ------------------------------------------------------------------------------------------
// Payload layouts
// ------------------------------------------------------------------------------------------

SDX_HEADER rawHeader(int16_t sats, int16_t tps, int16_t tv, int16_t radio) {
    // Sets the record sizes and counts that the raw layout reads records by. uiOriginalSize stays
    // zero, as in the refusal cases marked raw layout.
    SDX_HEADER h{};
    std::memcpy(h.acTypeText, "DVB SDX", 7);
    h.sSatNumber = sats;
    h.sTPNumber = tps;
    h.sTVNumber = tv;
    h.sRadioNumber = radio;
    h.sSatSize = kSatelliteSize;
    h.sTPSize = kTransponderSize;
    h.sProgramSize = kProgramSize;
    h.sBoxInfoSize = kBoxInfoSize;
    h.sWatchSize = kWatchSize;
    h.sFavNumber = kFavGroupCount;
    h.sFavSize = kFavListSize;
    return h;
}

template <typename T>
void append(std::vector<uint8_t>& out, const T& record) {
    // Appends the record's bytes as they lie in memory, the same image the raw layout stores.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    out.insert(out.end(), bytes, bytes + sizeof record);
}

TEST(ParsePayload, RawLayoutIsReadAsRecordImages) {
    SATELLITE_STRUCT sat;
    // Fills every byte with a marker, so a raw read must copy the whole record image.
    std::memset(&sat, 0x5A, sizeof sat);
    std::strcpy(sat.acSatName, "Hotbird");
    TRANSPONDER_STRUCT tp;
    std::memset(&tp, 0x3C, sizeof tp);   // the tail bytes too: the raw layout stores them
    set_uiTPId(tp, 9);
    PROGRAM_STRUCT tv = makeProgram("Rai 1", 1, 0);
    tv.usTPId = 9;
    set_uiFavMask(tv, 1u << 4);
    std::memset(tv.aucTail, 0xD1, sizeof tv.aucTail);
    PROGRAM_STRUCT radio = makeProgram("Radio", 0, 0);
    BOX_INFO_STRUCT box;
    std::memset(&box, 0x42, sizeof box);
    // Clears all names so only group 0 carries one.
    std::memset(box.aucFavReName, 0, sizeof box.aucFavReName);
    std::strcpy(box.aucFavReName[0], "\x05News");   // raw names carry no code: nothing is removed
    WATCH_PROG_STRUCT watch;
    std::memset(&watch, 0x99, sizeof watch);
    std::vector<uint8_t> payload;
    append(payload, sat);
    append(payload, tp);
    append(payload, tv);
    append(payload, radio);
    append(payload, box);
    append(payload, watch);
    FAV_LIST_STRUCT noFavs{};
    for (int g = 0; g < kFavGroupCount; ++g) append(payload, noFavs);

    const std::string path = testdb::TempPath("raw.sdx");
    // One record of each kind, matching the payload built above.
    testdb::WriteBytes(path, testdb::MakeSdxFile(rawHeader(1, 1, 1, 1), payload));
    auto doc = std::make_unique<CTavrinoDoc>();
    // Opening goes through the full read-and-parse path, with the settings dump turned off.
    ASSERT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << doc->strLastError;

    // This file has no packed layout, so it must be read as raw.
    EXPECT_FALSE(doc->IsPackedLayout());
    EXPECT_EQ(std::memcmp(&doc->astSatellite[0], &sat, sizeof sat), 0);
    // Table slots past the header's count are filled with 0xFF, not left as they were.
    EXPECT_EQ(doc->astSatellite[1].acSatName[0], char(0xFF)) << "satellites beyond the count are 0xFF";
    EXPECT_EQ(std::memcmp(&doc->astTransponder[0], &tp, sizeof tp), 0);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&doc->astTransponder[1])[0], 0xFF);
    EXPECT_EQ(std::memcmp(&doc->astTVProgram[0], &tv, sizeof tv), 0);
    EXPECT_EQ(std::memcmp(&doc->astRadioProgram[0], &radio, sizeof radio), 0);
    EXPECT_EQ(std::memcmp(&doc->stBoxInfo, &box, sizeof box), 0);
    EXPECT_EQ(std::memcmp(&doc->stWatchProg, &watch, sizeof watch), 0);
    // The favourite lists are rebuilt from the bits in the raw layout too.
    EXPECT_EQ(doc->astFavList[4].sTVFav, 1);
    // The list entry is the key of the TV program whose mask has bit 4 set.
    EXPECT_EQ(doc->astFavList[4].auiEntry[0], programKey(tv));
}

// The payload of a file the editor wrote, with a hook to change it before packing it again.
std::vector<uint8_t> rewritePayload(const std::vector<uint8_t>& file,
                                    const std::function<void(SDX_HEADER&, std::vector<uint8_t>&)>& change) {
    SDX_HEADER h;
    // Also returns the header, so the hook can change counts and sizes to match the new payload.
    std::vector<uint8_t> payload = testdb::InflatePayload(file, h);
    change(h, payload);
    // Compresses again and rebuilds the header around the changed payload.
    return testdb::MakeSdxFile(h, payload);
}

// Offsets in the payload of smallDatabase(): satellites 52, one bare transponder 12, programs.
size_t boxInfoOffset(const CTavrinoDoc& doc) {
    // Satellites are fixed-size records. Transponders and programs vary, so each one's packed
    // length is added.
    size_t p = size_t(doc.stSdxHeader.sSatNumber) * kSatelliteSize;
    for (int i = 0; i < doc.stSdxHeader.sTPNumber; ++i) p += PackedLength(doc.astTransponder[i]);
    for (int i = 0; i < doc.stSdxHeader.sTVNumber; ++i) p += PackedLength(doc.astTVProgram[i]);
    for (int i = 0; i < doc.stSdxHeader.sRadioNumber; ++i) p += PackedLength(doc.astRadioProgram[i]);
    return p;
}

size_t favListsEnd(const CTavrinoDoc& doc) {
    // The settings record, the watch record, and each fixed-size list follow the programs in that
    // order.
    return boxInfoOffset(doc) + kBoxInfoSize + kWatchSize + size_t(kFavGroupCount) * kFavListSize;
}

// Group names in the settings record are kFavNameLength bytes apart.
char* boxName(std::vector<uint8_t>& payload, size_t boxOffset, int group) {
    return reinterpret_cast<char*>(payload.data() + boxOffset + offsetof(BOX_INFO_STRUCT, aucFavReName) +
                                   size_t(group) * kFavNameLength);
}

// The name block starts 7 bytes before the end of the lists; name n is at block byte 7 + 16n.
char* blockName(std::vector<uint8_t>& payload, size_t listsEnd, int group) {
    const size_t block = listsEnd - kFavNameBlockLead;
    // The block start plus the lead equals listsEnd, so name 0 sits at the end of the lists and
    // name n at 16n past it.
    return reinterpret_cast<char*>(payload.data() + block + kFavNameBlockLead + size_t(group) * kFavNameLength);
}

TEST(ParsePayload, NameBlockGivesTheGroupNamesWithoutTheirCode) {
    const auto source = smallDatabase();
    std::vector<uint8_t> file;
    ASSERT_TRUE(BuildSdxFile(*source, source->CurrentCharTableCode(), file, source->strLastError));
    const size_t box = boxInfoOffset(*source);
    const size_t listsEnd = favListsEnd(*source);
    file = rewritePayload(file, [&](SDX_HEADER&, std::vector<uint8_t>& payload) {
        // The block starts 7 bytes before the end of the lists; the payload ends 424 bytes after it.
        ASSERT_EQ(payload.size(), listsEnd + kFavNameBlockSize);
        // The settings name gets a different name, so the test shows which source wins.
        std::strcpy(boxName(payload, box, 0), "\x05Kino");
        // The one-byte code before each block name must be dropped on reading.
        std::strcpy(blockName(payload, listsEnd, 0), "\x05Movie");
        std::strcpy(blockName(payload, listsEnd, 2), "\x05News");
        std::strcpy(blockName(payload, listsEnd, 3), "Plain");   // no code: kept whole
    });

    auto doc = std::make_unique<CTavrinoDoc>();
    // A return of 1 means the header and inflate were accepted. The names are only read by
    // ParsePayload.
    ASSERT_EQ(ReadSdxFile(*doc, file, doc->strLastError), 1);
    ASSERT_TRUE(ParsePayload(*doc, doc->strLastError)) << doc->strLastError;
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[0], "Movie") << "the block wins over the settings";
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[2], "News");
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[3], "Plain");
}

// A payload that ends right after the lists has no name block. Then the settings names are used,
// with their one-byte code dropped as well.
TEST(ParsePayload, PackedFileWithoutNameBlockKeepsTheSettingsNames) {
    const auto source = smallDatabase();
    std::vector<uint8_t> file;
    ASSERT_TRUE(BuildSdxFile(*source, source->CurrentCharTableCode(), file, source->strLastError));
    const size_t box = boxInfoOffset(*source);
    const size_t listsEnd = favListsEnd(*source);
    file = rewritePayload(file, [&](SDX_HEADER& h, std::vector<uint8_t>& payload) {
        std::strcpy(boxName(payload, box, 0), "\x05Kino");
        std::strcpy(boxName(payload, box, 1), "\x07Music");
        payload.resize(listsEnd);   // ends right after the favourite lists
        // The declared size follows the cut, or the reader would refuse the file for being short.
        h.uiOriginalSize = uint32_t(listsEnd);
    });

    auto doc = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(ReadSdxFile(*doc, file, doc->strLastError), 1);
    ASSERT_TRUE(ParsePayload(*doc, doc->strLastError)) << doc->strLastError;
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[0], "Kino");
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[1], "Music");
    EXPECT_STREQ(doc->stBoxInfo.aucFavReName[2], "News");
    // The rest of the payload still parses when the block is absent.
    EXPECT_EQ(doc->stSdxHeader.sTVNumber, 1);
    EXPECT_STREQ(doc->astRadioProgram[0].acName, "Radio One");
}

TEST(ParsePayload, EmptyDatabaseWritesSettingsWatchListsAndNameBlock) {
    auto doc = testdb::NewDoc();
    std::vector<uint8_t> file;
    ASSERT_TRUE(BuildSdxFile(*doc, doc->CurrentCharTableCode(), file, doc->strLastError));
    SDX_HEADER h;
    const std::vector<uint8_t> payload = testdb::InflatePayload(file, h);
    // With no records, the payload is just settings, watch record, every list, and the name block.
    EXPECT_EQ(payload.size(), size_t(kBoxInfoSize + kWatchSize + kFavGroupCount * kFavListSize + kFavNameBlockSize));
    EXPECT_EQ(h.uiOriginalSize, payload.size());
    // 64 is the header size before the compressed stream.
    EXPECT_EQ(h.uiCompressedSize + 64, file.size());
    EXPECT_EQ(std::memcmp(h.aucTag, "CDX", 3), 0);
    EXPECT_EQ(h.sSaveMark, 100);
}

TEST(ParsePayload, SatelliteBlockOfAnotherRecordSizeTravelsUnchanged) {
    // The satellites are one block of sSatNumber x sSatSize bytes in and out.
    auto doc = testdb::NewDoc();
    // Three records of 56 bytes, not the editor's own satellite size, with a pattern that differs
    // from byte to byte.
    std::vector<uint8_t> satellites(3 * 56);
    for (size_t i = 0; i < satellites.size(); ++i) satellites[i] = uint8_t(i * 13 + 1);
    std::vector<uint8_t> file;
    ASSERT_TRUE(BuildSdxFile(*doc, doc->CurrentCharTableCode(), file, doc->strLastError));
    file = rewritePayload(file, [&](SDX_HEADER& h, std::vector<uint8_t>& payload) {
        // Satellites come first in the payload, so they go in front.
        payload.insert(payload.begin(), satellites.begin(), satellites.end());
        h.sSatNumber = 3;
        h.sSatSize = 56;
        h.uiOriginalSize = uint32_t(payload.size());
    });
    const std::string path = testdb::TempPath("sat56.sdx");
    testdb::WriteBytes(path, file);

    auto loaded = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(loaded->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::Ok) << loaded->strLastError;
    loaded->nCharTableOverride = 1;
    // Saving writes the satellite block back from the loaded bytes.
    ASSERT_TRUE(loaded->SaveSdxFile());
    SDX_HEADER h;
    const std::vector<uint8_t> saved = testdb::InflatePayload(testdb::ReadBytes(path), h);
    EXPECT_EQ(h.sSatSize, 56);
    // 168 = 3 x 56: the block comes back byte for byte.
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 168), satellites);
    // The same file again, but for the compressed bytes: zlib made the one read, the editor
    // the one written.
    SDX_HEADER original;
    EXPECT_EQ(saved, testdb::InflatePayload(file, original));
    // Only the compressed size may differ, so it is copied before the whole-header comparison.
    h.uiCompressedSize = original.uiCompressedSize;
    EXPECT_EQ(std::memcmp(&h, &original, sizeof h), 0);
}

// ------------------------------------------------------------------------------------------
// Refusals: the file is not loaded and the tables stay exactly as they were.
// ------------------------------------------------------------------------------------------

using Damage = std::function<std::vector<uint8_t>(const CTavrinoDoc& source, std::vector<uint8_t> file)>;

// Changes header fields of the file; the payload stays as it is.
Damage header(std::function<void(SDX_HEADER&)> change) {
    // Rewrites header fields in the file's first bytes. The compressed stream is left as it is, so
    // only the header checks can refuse it.
    return [change](const CTavrinoDoc&, std::vector<uint8_t> file) {
        SDX_HEADER h;
        std::memcpy(&h, file.data(), sizeof h);
        change(h);
        std::memcpy(file.data(), &h, sizeof h);
        return file;
    };
}

// Changes the header and the payload, and packs the payload again.
Damage payload(std::function<void(const CTavrinoDoc&, SDX_HEADER&, std::vector<uint8_t>&)> change) {
    // Inflates, changes and deflates again, so the damage reaches the parser, not the zlib checks.
    return [change](const CTavrinoDoc& source, std::vector<uint8_t> file) {
        return rewritePayload(file, [&](SDX_HEADER& h, std::vector<uint8_t>& p) { change(source, h, p); });
    };
}

FAV_LIST_STRUCT* listIn(std::vector<uint8_t>& p, const CTavrinoDoc& source, int group) {
    // The lists follow the settings and watch records, each kFavListSize bytes long.
    return reinterpret_cast<FAV_LIST_STRUCT*>(p.data() + boxInfoOffset(source) + kBoxInfoSize + kWatchSize +
                                              size_t(group) * kFavListSize);
}

struct RefusalCase {
    const char* what;
    Damage damage;
};

// Lets gtest print a case by its description instead of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class Refusal : public testing::TestWithParam<RefusalCase> {};

// The document already holds a loaded database, so a refused open must leave the checksum of every
// table as it was, report no data loaded, and leave an error message.
TEST_P(Refusal, LeavesTablesUnchangedAndNothingLoaded) {
    // A database that is loaded, with distinct content in every table.
    auto loaded = smallDatabase();
    loaded->strSdxPath = testdb::TempPath("loaded.sdx");
    // Saving writes the file that each Damage then changes.
    ASSERT_TRUE(loaded->SaveSdxFile()) << loaded->strLastError;
    auto doc = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(doc->OpenDatabase(loaded->strSdxPath, {.writeSettingsDump = false}), OpenResult::Ok);
    const uint32_t before = testdb::TablesChecksum(*doc);

    const std::string bad = testdb::TempPath("bad.sdx");
    // The damage gets the source document so it can work out payload offsets from its counts.
    testdb::WriteBytes(bad, GetParam().damage(*loaded, testdb::ReadBytes(loaded->strSdxPath)));
    EXPECT_EQ(doc->OpenDatabase(bad, {.writeSettingsDump = false}), OpenResult::NotCorrect);
    EXPECT_EQ(doc->bDataLoaded, 0);
    EXPECT_EQ(testdb::TablesChecksum(*doc), before);
    EXPECT_FALSE(doc->strLastError.empty());
}

// Each case breaks one rule of the reader. The header cases leave the stream intact, and the
// payload cases pack it again so it inflates cleanly.
const RefusalCase kRefusals[] = {
    {"file shorter than its header", [](const CTavrinoDoc&, std::vector<uint8_t> f) { f.resize(63); return f; }},
    {"no SDX in the type text", header([](SDX_HEADER& h) { std::memcpy(h.acTypeText, "CDX\0", 4); })},
    {"corrupt zlib stream", [](const CTavrinoDoc&, std::vector<uint8_t> f) { f.back() ^= 0xFF; return f; }},
    {"deflate data damaged", [](const CTavrinoDoc&, std::vector<uint8_t> f) { f[70] ^= 0x55; f[71] ^= 0xAA; return f; }},
    {"payload larger than a full database", header([](SDX_HEADER& h) { h.uiOriginalSize = uint32_t(kMaxPayloadSize) + 1; })},
    {"8001 transponders", header([](SDX_HEADER& h) { h.sTPNumber = 8001; })},
    {"20001 TV programs", header([](SDX_HEADER& h) { h.sTVNumber = 20001; })},
    {"20001 radio programs", header([](SDX_HEADER& h) { h.sRadioNumber = 20001; })},
    {"27 favourite lists", header([](SDX_HEADER& h) { h.sFavNumber = 27; })},
    {"negative satellite count", header([](SDX_HEADER& h) { h.sSatNumber = -1; })},
    {"negative transponder count", header([](SDX_HEADER& h) { h.sTPNumber = -1; })},
    {"negative TV count", header([](SDX_HEADER& h) { h.sTVNumber = -1; })},
    {"negative radio count", header([](SDX_HEADER& h) { h.sRadioNumber = -2; })},
    {"negative favourite list count", header([](SDX_HEADER& h) { h.sFavNumber = -1; })},
    {"206 satellites", header([](SDX_HEADER& h) { h.sSatNumber = 206; })},
    {"satellite records past the table", header([](SDX_HEADER& h) { h.sSatNumber = 100; h.sSatSize = 200; })},
    // Lists are read as 2412-byte records whatever sFavSize says, and written as sFavNumber x
    // sFavSize bytes: another size would be saved into a file that does not open again.
    {"favourite lists of 2409 bytes", header([](SDX_HEADER& h) { h.sFavSize = 2409; })},
    {"favourite lists of 2500 bytes", header([](SDX_HEADER& h) { h.sFavNumber = 25; h.sFavSize = 2500; })},
    {"settings larger than 744", header([](SDX_HEADER& h) { h.sBoxInfoSize = 745; })},
    {"watch record larger than 64", header([](SDX_HEADER& h) { h.sWatchSize = 65; })},
    {"programs run past the payload",
     payload([](const CTavrinoDoc& s, SDX_HEADER& h, std::vector<uint8_t>& p) {
         p.resize(size_t(s.stSdxHeader.sSatNumber) * kSatelliteSize + 12 + 60);   // inside the first name
         h.uiOriginalSize = uint32_t(p.size());
     })},
    {"more programs than the payload holds",
     payload([](const CTavrinoDoc&, SDX_HEADER& h, std::vector<uint8_t>&) { h.sTVNumber = 20000; })},
    {"favourite lists run past the payload",
     payload([](const CTavrinoDoc& s, SDX_HEADER& h, std::vector<uint8_t>& p) {
         // The lists lose their last 100 bytes.
         p.resize(favListsEnd(s) - 100);
         h.uiOriginalSize = uint32_t(p.size());
     })},
    {"name block runs past the payload",
     payload([](const CTavrinoDoc& s, SDX_HEADER& h, std::vector<uint8_t>& p) {
         // 100 bytes past the lists is less than the 424-byte name block, so a block is begun but
         // not finished.
         p.resize(favListsEnd(s) + 100);
         h.uiOriginalSize = uint32_t(p.size());
     })},
    {"favourite list with 401 entries",
     payload([](const CTavrinoDoc& s, SDX_HEADER&, std::vector<uint8_t>& p) {
         // The two counts add up to 401 entries in one list.
         listIn(p, s, 3)->sTVFav = 300;
         listIn(p, s, 3)->sRadioFav = 101;
     })},
    {"favourite list with a negative count",
     payload([](const CTavrinoDoc& s, SDX_HEADER&, std::vector<uint8_t>& p) { listIn(p, s, 25)->sRadioFav = -1; })},
    {"raw layout: transponders past the table",
     header([](SDX_HEADER& h) { h.uiOriginalSize = 0; h.sTPNumber = 8000; h.sTPSize = 89; })},
    {"raw layout: programs past the table",
     header([](SDX_HEADER& h) { h.uiOriginalSize = 0; h.sTVNumber = 20000; h.sProgramSize = 293; })},
    {"raw layout: negative program size",
     header([](SDX_HEADER& h) { h.uiOriginalSize = 0; h.sProgramSize = -292; })},
};

INSTANTIATE_TEST_SUITE_P(SdxFile, Refusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                             // Keeps only letters and digits, because gtest test names may not
                             // hold spaces or punctuation.
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(Refusal, RawLayoutTablesRunningPastThePayload) {
    // The settings and watch records are there, but the favourite lists are not.
    std::vector<uint8_t> payload(kBoxInfoSize + kWatchSize, 0);   // no favourite lists
    auto doc = std::make_unique<CTavrinoDoc>();
    // The checksum of a fresh document, so a partial raw read into the tables would show.
    const uint32_t before = testdb::TablesChecksum(*doc);
    const std::string path = testdb::TempPath("short-raw.sdx");
    SDX_HEADER h = rawHeader(0, 0, 0, 0);
    testdb::WriteBytes(path, testdb::MakeSdxFile(h, payload));
    EXPECT_EQ(doc->OpenDatabase(path, {.writeSettingsDump = false}), OpenResult::NotCorrect);
    EXPECT_EQ(testdb::TablesChecksum(*doc), before);
}

}  // namespace
