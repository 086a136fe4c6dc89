// Byte-exact record layouts of the receiver's channel database.
//
// Every record is stored in the SDX file byte for byte, little-endian, without padding.
// Bit fields live in little-endian u32 words and are read and written through the small
// accessors below, never through C bit-fields (whose layout the language does not fix).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "records are used in place as little-endian images");

// ---------------------------------------------------------------------------------------
// Capacities and limits
// ---------------------------------------------------------------------------------------
inline constexpr int kSatelliteCapacity = 205;     // memory of the satellite table
inline constexpr int kMaxSatellites = 200;         // limit enforced by the commands
inline constexpr int kTransponderCapacity = 8000;  // also the command limit
inline constexpr int kProgramCapacity = 20000;     // per program table (TV, radio)
inline constexpr int kMaxPrograms = 20000;         // TV and radio together, command limit
inline constexpr int kFavGroupCount = 26;
inline constexpr int kFavListCapacity = 400;       // TV and radio entries of one group together
inline constexpr int kMaxAudioEntries = 32;
inline constexpr int kMaxExtEntries = 10;
inline constexpr int kMaxTransponderTexts = 4;
inline constexpr int kMaxTPId = 7999;
inline constexpr int kTPIdRange = 1 << 13;         // values the 13-bit id field can hold
inline constexpr int kFavNameLength = 16;          // bytes of one group name field
inline constexpr int kFavNameSavedLength = 14;     // name bytes a saved file keeps (code byte, name, NUL)
inline constexpr int kFavNameBlockSize = 424;
inline constexpr int kFavNameBlockLead = 7;        // the block starts this many bytes early
inline constexpr uint32_t kSatIndexCable = 253;
inline constexpr uint32_t kSatIndexTerrestrial = 254;
inline constexpr uint16_t kTransponderMagic = 0xAAAA;
inline constexpr uint32_t kProgramMagic = 0x5555;
inline constexpr int16_t kNoPid = 0x1FFF;
inline constexpr uint32_t kEmptyFavEntry = 0xFFFFFFFFu;
inline constexpr int16_t kSaveMark = 100;

// ---------------------------------------------------------------------------------------
// Bit ranges of a u32 word
// ---------------------------------------------------------------------------------------
constexpr uint32_t bitsMask(unsigned width) {
    return width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u);
}
constexpr uint32_t getBits(uint32_t word, unsigned lo, unsigned width) {
    return (word >> lo) & bitsMask(width);
}
constexpr uint32_t withBits(uint32_t word, unsigned lo, unsigned width, uint32_t value) {
    const uint32_t mask = bitsMask(width) << lo;
    return (word & ~mask) | ((value << lo) & mask);
}

// Declares a getter `name(rec)` and a setter `set_name(rec, v)` for bits [lo, lo+width) of
// the u32 member `word` of record type `rec_t`.
#define TAVRINO_BITFIELD(rec_t, word, name, lo, width)                                   \
    inline uint32_t name(const rec_t& r) { return getBits(r.word, lo, width); }           \
    inline void set_##name(rec_t& r, uint32_t v) { r.word = withBits(r.word, lo, width, v); }

#pragma pack(push, 1)

// ---------------------------------------------------------------------------------------
// SDX_HEADER (64 bytes)
// ---------------------------------------------------------------------------------------
struct SDX_HEADER {
    uint8_t aucTag[4];
    char acTypeText[24];
    uint32_t uiOriginalSize;   // 0 = raw layout
    int16_t sSatNumber;
    int16_t sTPNumber;
    int16_t sTVNumber;
    int16_t sRadioNumber;
    int16_t sSatSize;
    int16_t sTPSize;
    int16_t sProgramSize;
    int16_t sBoxInfoSize;
    int16_t sWatchSize;
    int16_t sFavNumber;
    int16_t sFavSize;
    int16_t sSaveMark;
    uint32_t uiCompressedSize;
    uint8_t aucReserved[4];
};
static_assert(sizeof(SDX_HEADER) == 64);
static_assert(offsetof(SDX_HEADER, uiOriginalSize) == 28);
static_assert(offsetof(SDX_HEADER, sSatNumber) == 32);
static_assert(offsetof(SDX_HEADER, sSatSize) == 40);
static_assert(offsetof(SDX_HEADER, sSaveMark) == 54);
static_assert(offsetof(SDX_HEADER, uiCompressedSize) == 56);

// ---------------------------------------------------------------------------------------
// SATELLITE_STRUCT (52 bytes)
// ---------------------------------------------------------------------------------------
struct SATELLITE_STRUCT {
    char acSatName[16];
    uint16_t usLnbFreqLow;
    uint16_t usLnbFreqHigh;
    uint32_t uiPositionBits;   // angle, tuner
    uint8_t aucKept24[4];
    uint32_t uiLnbBits;        // LNB, tone, DiSEqC, motor, direction, flags
    uint8_t aucKept32[20];
};
static_assert(sizeof(SATELLITE_STRUCT) == 52);
static_assert(offsetof(SATELLITE_STRUCT, uiPositionBits) == 20);
static_assert(offsetof(SATELLITE_STRUCT, uiLnbBits) == 28);

TAVRINO_BITFIELD(SATELLITE_STRUCT, uiPositionBits, uiAngle, 0, 11)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiPositionBits, uiTuner, 21, 2)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, bDualLnb, 0, 1)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, ui22KHz, 1, 2)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, b12V, 3, 1)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, uiDiseqc, 4, 3)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, uiMotor, 16, 2)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, bWest, 18, 1)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, uiSatFlag, 19, 3)
TAVRINO_BITFIELD(SATELLITE_STRUCT, uiLnbBits, uiCurTP, 22, 8)

// ---------------------------------------------------------------------------------------
// TRANSPONDER_STRUCT (88 bytes)
// ---------------------------------------------------------------------------------------
struct TRANSPONDER_STRUCT {
    uint16_t usMagic;
    uint16_t usTextLen;        // length of text i in bits 4i..4i+3
    uint16_t usFreq;           // MHz
    uint16_t usSymbolRate;     // kS/s
    uint32_t uiBits;           // polarisation, FEC, extra flag, satellite, texts, id
    char aacText[kMaxTransponderTexts][16];
    uint8_t aucExtra[4];
    uint8_t aucTail[8];        // never stored in the packed form
};
static_assert(sizeof(TRANSPONDER_STRUCT) == 88);
static_assert(offsetof(TRANSPONDER_STRUCT, uiBits) == 8);
static_assert(offsetof(TRANSPONDER_STRUCT, aacText) == 12);
static_assert(offsetof(TRANSPONDER_STRUCT, aucExtra) == 76);
static_assert(offsetof(TRANSPONDER_STRUCT, aucTail) == 80);

TAVRINO_BITFIELD(TRANSPONDER_STRUCT, uiBits, uiPolar, 0, 2)
TAVRINO_BITFIELD(TRANSPONDER_STRUCT, uiBits, uiFEC, 2, 3)
TAVRINO_BITFIELD(TRANSPONDER_STRUCT, uiBits, bHasExtra, 5, 1)
TAVRINO_BITFIELD(TRANSPONDER_STRUCT, uiBits, uiSatIndex, 6, 8)
TAVRINO_BITFIELD(TRANSPONDER_STRUCT, uiBits, uiTextNumber, 14, 5)
TAVRINO_BITFIELD(TRANSPONDER_STRUCT, uiBits, uiTPId, 19, 13)

inline unsigned transponderTextLength(const TRANSPONDER_STRUCT& t, int i) {
    return (t.usTextLen >> (4 * i)) & 0xFu;
}

// ---------------------------------------------------------------------------------------
// PROGRAM_STRUCT (292 bytes), TV and radio alike
// ---------------------------------------------------------------------------------------
struct PROGRAM_STRUCT {
    uint32_t uiMagic;
    uint8_t ucNameLen;
    uint8_t ucAudioNumber;
    uint8_t ucExtNumber;
    uint8_t ucCurAudio;
    int16_t sVideoPid;
    int16_t sPcrPid;
    int16_t sPmtPid;
    int16_t sTxtPid;
    uint16_t usServiceId;
    uint16_t usTPId;
    uint32_t uiFlagBits;       // lock, no-video, scramble value
    uint8_t aucKept24[12];
    uint32_t uiFavBits;        // favourite groups 0..25
    uint8_t aucKept40[12];
    char acName[28];
    uint32_t auiAudio[kMaxAudioEntries];
    uint8_t aucExt[kMaxExtEntries][8];
    uint8_t aucTail[4];        // never stored in the packed form
};
static_assert(sizeof(PROGRAM_STRUCT) == 292);
static_assert(offsetof(PROGRAM_STRUCT, sVideoPid) == 8);
static_assert(offsetof(PROGRAM_STRUCT, usServiceId) == 16);
static_assert(offsetof(PROGRAM_STRUCT, usTPId) == 18);
static_assert(offsetof(PROGRAM_STRUCT, uiFlagBits) == 20);
static_assert(offsetof(PROGRAM_STRUCT, uiFavBits) == 36);
static_assert(offsetof(PROGRAM_STRUCT, acName) == 52);
static_assert(offsetof(PROGRAM_STRUCT, auiAudio) == 80);
static_assert(offsetof(PROGRAM_STRUCT, aucExt) == 208);
static_assert(offsetof(PROGRAM_STRUCT, aucTail) == 288);

TAVRINO_BITFIELD(PROGRAM_STRUCT, uiFlagBits, bLock, 0, 1)
TAVRINO_BITFIELD(PROGRAM_STRUCT, uiFlagBits, bNoVideo, 1, 1)
TAVRINO_BITFIELD(PROGRAM_STRUCT, uiFlagBits, uiCAS, 3, 16)
TAVRINO_BITFIELD(PROGRAM_STRUCT, uiFavBits, uiFavMask, 0, 26)

inline uint32_t audioPid(uint32_t entry) { return getBits(entry, 0, 13); }
inline uint32_t audioMode(uint32_t entry) { return getBits(entry, 14, 2); }
inline uint32_t audioLanguage(uint32_t entry) { return getBits(entry, 18, 8); }

// The key that identifies a program in the favourite lists: service id in the low half,
// transponder id in the high half (the little-endian u32 at offset 16).
inline uint32_t programKey(const PROGRAM_STRUCT& p) {
    return uint32_t(p.usServiceId) | (uint32_t(p.usTPId) << 16);
}

// ---------------------------------------------------------------------------------------
// BOX_INFO_STRUCT (744 bytes), the receiver settings
// ---------------------------------------------------------------------------------------
struct BOX_INFO_STRUCT {
    uint32_t auiWord0[8];              // 0..31: bit-field words (see settings_dump.cpp)
    uint8_t aucKept32[16];
    char acPassword[4];                // 48: four ASCII digits, no terminator
    uint8_t ucPassCtrlInfo;            // 52
    uint8_t ucAgeRating;
    int8_t cTimeZone;
    uint8_t ucChannelState;
    uint8_t ucFavouriteType;
    uint8_t ucLanguage;
    uint8_t ucAudioLanguage;
    uint8_t ucAudioLan2;
    uint8_t ucSubLanguage;
    uint8_t ucCurEPGLanuage;
    uint8_t ucTPFlag;
    uint8_t ucCurSat;                  // 63
    uint8_t aucKept64[8];
    char aucFavReName[kFavGroupCount][kFavNameLength];   // 72
    uint8_t aucKept488[8];
    int16_t dLongitudeAngle;           // 496
    int16_t dLatitudeAngle;
    int16_t iRotating_speedMotor1;
    uint16_t uiGShareServerPort;
    uint8_t aucKept504[4];
    uint8_t ucSharpNess;               // 508
    uint8_t ucContrast;
    uint8_t ucSaturation;
    uint8_t ucBrightness;
    uint8_t ucCASSelect;
    uint8_t ucUartMode;
    uint8_t ucModulatorNo;             // 514
    uint8_t ucRFAudio;                 // 515
    uint8_t ucEPGStyle;
    uint8_t aucKept517[1];
    uint16_t sTPFreq;                  // 518
    uint16_t sTPSymbol;
    uint16_t usInternalPort;
    uint32_t uiManualTimeBits;         // 524
    int32_t iYear;                     // 528
    uint32_t auiUSBSetting[2];         // 532
    uint8_t aucIPConfig[28];           // 540
    uint8_t aucWifiIPConfig[28];       // 568
    uint32_t uiSerialBits;             // 596
    uint8_t aucKept600[144];
};
static_assert(sizeof(BOX_INFO_STRUCT) == 744);
static_assert(offsetof(BOX_INFO_STRUCT, acPassword) == 48);
static_assert(offsetof(BOX_INFO_STRUCT, ucCurSat) == 63);
static_assert(offsetof(BOX_INFO_STRUCT, aucFavReName) == 72);
static_assert(offsetof(BOX_INFO_STRUCT, dLongitudeAngle) == 496);
static_assert(offsetof(BOX_INFO_STRUCT, aucKept504) == 504);
static_assert(offsetof(BOX_INFO_STRUCT, ucModulatorNo) == 514);
static_assert(offsetof(BOX_INFO_STRUCT, sTPFreq) == 518);
static_assert(offsetof(BOX_INFO_STRUCT, uiManualTimeBits) == 524);
static_assert(offsetof(BOX_INFO_STRUCT, auiUSBSetting) == 532);
static_assert(offsetof(BOX_INFO_STRUCT, aucIPConfig) == 540);
static_assert(offsetof(BOX_INFO_STRUCT, aucWifiIPConfig) == 568);
static_assert(offsetof(BOX_INFO_STRUCT, uiSerialBits) == 596);

// The few settings the editor itself writes (a new database's defaults).
inline void set_uiTrans(BOX_INFO_STRUCT& b, uint32_t v) { b.auiWord0[0] = withBits(b.auiWord0[0], 0, 4, v); }
inline void set_uiVolLevel(BOX_INFO_STRUCT& b, uint32_t v) { b.auiWord0[0] = withBits(b.auiWord0[0], 8, 8, v); }

// ---------------------------------------------------------------------------------------
// WATCH_PROG_STRUCT (64 bytes), carried unchanged
// ---------------------------------------------------------------------------------------
struct WATCH_PROG_STRUCT {
    uint8_t aucData[64];
};
static_assert(sizeof(WATCH_PROG_STRUCT) == 64);

// ---------------------------------------------------------------------------------------
// FAV_LIST_STRUCT (2412 bytes): TV entries fill from the front, radio entries from the back
// ---------------------------------------------------------------------------------------
struct FAV_LIST_STRUCT {
    uint8_t aucKept0[4];
    uint32_t auiEntry[kFavListCapacity];
    int16_t sTVFav;
    int16_t sRadioFav;
    int16_t sFavReserved;
    uint8_t bFavChanged;
    uint8_t aucKept1611[801];
};
static_assert(sizeof(FAV_LIST_STRUCT) == 2412);
static_assert(offsetof(FAV_LIST_STRUCT, auiEntry) == 4);
static_assert(offsetof(FAV_LIST_STRUCT, sTVFav) == 1604);
static_assert(offsetof(FAV_LIST_STRUCT, bFavChanged) == 1610);

#pragma pack(pop)

// Record sizes as the editor stores them.
inline constexpr int kSatelliteSize = sizeof(SATELLITE_STRUCT);
inline constexpr int kTransponderSize = sizeof(TRANSPONDER_STRUCT);
inline constexpr int kProgramSize = sizeof(PROGRAM_STRUCT);
inline constexpr int kBoxInfoSize = sizeof(BOX_INFO_STRUCT);
inline constexpr int kWatchSize = sizeof(WATCH_PROG_STRUCT);
inline constexpr int kFavListSize = sizeof(FAV_LIST_STRUCT);
inline constexpr int kPackedTransponderMax = 80;
inline constexpr int kPackedProgramMax = 288;
