/*
 * Turns a BOX_INFO_STRUCT into two texts: a dump with one "pstBoxInfo->name value" line per
 * setting, and hexadecimal lines for the trace. Each setting is a table entry giving a byte offset
 * into the record and how to read it. valueOf reads through the record's raw bytes by that offset,
 * not by member, so the tables alone decide what is printed and in what order. BuildBoxInfoDump
 * walks the main, manual-time and USB tables and then the two IP-config blocks. BuildBoxInfoTrace
 * prints the group names, the kept bytes and the address fields of the same two blocks, and
 * DumpBoxInfo sends the first text to a file and the second to the trace.
 */
#include "core/format/settings_dump.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/base/trace.h"

namespace {

// Bits reads the 32-bit word at the offset and hands a bit range of it to getBits; every other
// kind reads one whole value of that size and signedness, in host byte order.
enum class Kind { Bits, U8, S8, U16, S16, S32 };

// One printed setting: where it lives in the record and how it is read.
struct Setting {
    const char* name;
    uint16_t offset;
    Kind kind;
    // Only Kind::Bits uses lo and width; plain entries keep these defaults and never read them.
    uint8_t lo = 0;
    uint8_t width = 32;
};

// For example, bits("uiVolLevel", 0, 8, 8) reads the word at byte 0 and passes start bit 8 and
// width 8 to getBits.
constexpr Setting bits(const char* name, uint16_t offset, uint8_t lo, uint8_t width) {
    return {name, offset, Kind::Bits, lo, width};
}

// The lines of the main block, in the order they are written.
constexpr Setting kMainSettings[] = {
    bits("uiTrans", 0, 0, 4), bits("uiTXTTrans", 0, 4, 4), bits("uiVolLevel", 0, 8, 8),
    bits("uiSatSelect", 0, 16, 8), bits("bMuteState", 0, 24, 1), bits("bTVState", 0, 25, 1),
    bits("bScanMode", 0, 26, 3), bits("bHelpMode", 0, 29, 1), bits("bNetworkSearch", 0, 30, 1),
    bits("uiSearchSpeed", 4, 0, 2), bits("uiTunerSelect", 4, 2, 2), bits("uiFTASelect", 4, 4, 3),
    bits("bInstallLock", 4, 7, 1), bits("bEditLock", 4, 8, 1), bits("bSystemLock", 4, 9, 1),
    bits("bScart", 4, 10, 1), bits("bPatchEnable", 4, 11, 1), bits("uiTimeMode", 4, 12, 2),
    bits("uiFontType", 4, 14, 2), bits("bUsbtoRs232", 4, 16, 1), bits("bUpdateFlag", 4, 17, 1),
    bits("bDispRecIcon", 4, 18, 1), bits("uiUsal", 4, 19, 2), bits("uiSupplyLnb", 4, 21, 3),
    bits("bStandbyClock", 4, 24, 1), bits("bSignalAudio", 4, 25, 1), bits("bAPDon", 4, 26, 1),
    bits("uiAPDtime", 8, 0, 16), bits("uiAspectRatio", 24, 0, 4), bits("uiDispResolution", 28, 4, 5),
    bits("uiTuneOut", 8, 23, 2), bits("uiAudioOutputMode", 8, 25, 2), bits("uiSelectFTP", 8, 27, 5),
    bits("bAutoChSwitchMode", 12, 0, 1), bits("bAutoChExitMode", 12, 1, 1),
    bits("bMultiPicLoopMode", 12, 2, 1), bits("bShowRecallList", 12, 3, 1), bits("bBlankMode", 12, 4, 1),
    bits("bQuickSwitchChannel", 12, 5, 1), bits("bTimerOnMode", 12, 6, 1), bits("bStandbyMode", 12, 7, 1),
    bits("uiAFD", 12, 8, 1), bits("bProviderSelect", 12, 9, 1), bits("uiProviderIndex", 12, 10, 8),
    bits("bStartAutoTimeShiftDisp", 12, 18, 1), bits("bScrambleChannelDisp", 12, 19, 1),
    bits("uiOSDTimeout", 12, 20, 4), bits("ucCurTTXLanuage", 12, 24, 8), bits("uiEnableXTms", 20, 3, 3),
    bits("bStandby", 16, 1, 1), bits("bUSBWifiEnable", 16, 2, 1), bits("bEnableScartOut", 16, 3, 1),
    bits("bEMMBlocker", 16, 4, 1), bits("bDisplayHomeshareMenu", 16, 8, 1),
    bits("bDisplayYoupornMenu", 16, 9, 1), bits("uiChListMultiColumns", 16, 10, 2),
    bits("uiFPScrollMode", 16, 13, 2), bits("bDolbyPriority", 16, 15, 1), bits("ucUartOption", 16, 16, 8),
    {"ucPassCtrlInfo", 52, Kind::U8}, {"ucAgeRating", 53, Kind::U8}, {"cTimeZone", 54, Kind::S8},
    {"ucChannelState", 55, Kind::U8}, {"ucFavouriteType", 56, Kind::U8}, {"ucLanguage", 57, Kind::U8},
    {"ucAudioLanguage", 58, Kind::U8}, {"ucAudioLan2", 59, Kind::U8}, {"ucSubLanguage", 60, Kind::U8},
    {"ucCurEPGLanuage", 61, Kind::U8}, {"ucTPFlag", 62, Kind::U8}, {"ucCurSat", 63, Kind::U8},
    {"dLongitudeAngle", 496, Kind::S16}, {"dLatitudeAngle", 498, Kind::S16},
    {"iRotating_speedMotor1", 500, Kind::S16}, {"uiGShareServerPort", 502, Kind::U16},
    {"ucSharpNess", 508, Kind::U8}, {"ucContrast", 509, Kind::U8}, {"ucSaturation", 510, Kind::U8},
    {"ucBrightness", 511, Kind::U8}, {"ucCASSelect", 512, Kind::U8}, {"ucUartMode", 513, Kind::U8},
    {"ucModulatorNo", 514, Kind::U8}, {"ucRFAudio", 515, Kind::U8}, {"ucEPGStyle", 516, Kind::U8},
    {"sTPFreq", 518, Kind::U16}, {"sTPSymbol", 520, Kind::U16}, {"usInternalPort", 522, Kind::U16},
    bits("ucSNChecked", 596, 0, 1), bits("uiSdsSat", 596, 2, 6), bits("ucSNStatus", 596, 8, 8),
    bits("ucCountry", 596, 16, 8), bits("uiAPDStandBy", 596, 26, 1), bits("uiSDSMode", 596, 27, 2),
    bits("uiFPLightLevel", 596, 29, 3),
};
// Pins the entry count, so adding or dropping a line must also change this number, and the dump's
// line count cannot change unnoticed.
static_assert(std::size(kMainSettings) == 94);

// Five fields share the word at byte 524, and the year is a signed 32-bit value at 528; these
// lines are written unpadded, with one space before the value and one after it.
constexpr Setting kManualTime[] = {
    bits("bManualTime", 524, 0, 2), bits("ucHour", 524, 2, 6), bits("ucMinu", 524, 8, 8),
    bits("ucDate", 524, 16, 8), bits("ucMonth", 524, 24, 8), {"iYear", 528, Kind::S32},
};

constexpr Setting kUsbSettings[] = {
    bits("uiLoopMode", 532, 0, 3), bits("uiSlideShowInterval", 532, 3, 5),
    bits("uiTimeShiftBufSize", 532, 8, 4), bits("uiRecTimeMinHi", 532, 12, 5),
    bits("uiPhotoViewMode", 532, 17, 3), bits("uiRecTimeMinLow", 532, 20, 5),
    bits("uiRecDriveNo", 532, 25, 3), bits("uiTimeShiftDriveNo", 532, 28, 3),
    bits("uiAlwaysTimeShift", 532, 31, 1), bits("uiRecWholeTP", 536, 0, 1),
    bits("uiSubtitleFontColor", 536, 1, 4), bits("uiSubtitleBackColor", 536, 5, 4),
    bits("uiSubtitleEncodeType", 536, 9, 5), bits("uiAutoUploadToFTP", 536, 14, 1),
    bits("uiUSBFileSortType", 536, 15, 3), bits("uiPVRStartLastPos", 536, 18, 1),
    bits("uiRecType", 536, 19, 1), bits("uiNeedSaveTMS", 536, 20, 1), bits("uiSetTmsToRecord", 536, 21, 1),
};
static_assert(std::size(kUsbSettings) == 19);

// Both appendIPConfig and appendAddressTrace read from these two offsets, so each block's flags
// and address fields are found from the same start.
constexpr uint16_t kIPConfig = 540;
constexpr uint16_t kWifiIPConfig = 568;
// The six fields after a block's two flag bytes take 4+4+4+6+4+4 = 26 bytes, so the first block's
// fields end where the second block begins: 540 + 2 + 26 = 568.
constexpr int kAddressFieldSizes[] = {4, 4, 4, 6, 4, 4};

// Returns long long so that negative S8/S16/S32 values and full 32-bit unsigned words all fit.
// memcpy reads offsets such as 53 or 498 without any alignment requirement.
long long valueOf(const BOX_INFO_STRUCT& box, const Setting& s) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&box) + s.offset;
    switch (s.kind) {
    case Kind::Bits: { uint32_t w; std::memcpy(&w, bytes, 4); return getBits(w, s.lo, s.width); }
    case Kind::U8: return bytes[0];
    // The signed cast makes a byte 0xFF print as -1 rather than 255.
    case Kind::S8: return int8_t(bytes[0]);
    case Kind::U16: { uint16_t v; std::memcpy(&v, bytes, 2); return v; }
    case Kind::S16: { int16_t v; std::memcpy(&v, bytes, 2); return v; }
    case Kind::S32: { int32_t v; std::memcpy(&v, bytes, 4); return v; }
    }
    // Reached only for a value outside the enum.
    return 0;
}

// "<prefix><name>" left-justified in `width` characters, then the value.
void appendPadded(std::string& out, const char* prefix, const char* name, int width, long long value) {
    char line[128];
    // With width 45, "pstBoxInfo->uiTrans" (19 characters) is followed by 26 spaces and then the
    // value. A longer name gets no padding, and a line over 127 characters is cut short by
    // snprintf.
    std::snprintf(line, sizeof line, "%-*s%lld\n", width, (std::string(prefix) + name).c_str(), value);
    out += line;
}

// Each byte is written as two lowercase hex digits and ", ", with a newline after every 16th byte
// and one more at the end. A multiple of 16 bytes therefore ends in an empty line, and a count of
// 0 gives only the newline.
void appendHex(std::string& out, const uint8_t* bytes, size_t count) {
    char cell[8];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(cell, sizeof cell, "%02x, ", bytes[i]);
        out += cell;
        if ((i + 1) % 16 == 0) out += '\n';
    }
    out += '\n';
}

void appendIPConfig(std::string& out, const BOX_INFO_STRUCT& box, const char* member, uint16_t offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&box) + offset;
    // bDisable is only bit 0 of the block's first byte, while bStaticIP prints the whole second
    // byte.
    out += "pstBoxInfo->" + std::string(member) + ".bDisable     " + std::to_string(bytes[0] & 1u) + "\n";
    out += "pstBoxInfo->" + std::string(member) + ".bStaticIP     " + std::to_string(bytes[1]) + "\n";
}

void appendAddressTrace(std::string& out, const BOX_INFO_STRUCT& box, uint16_t offset) {
    // Skips the two flag bytes that appendIPConfig prints.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&box) + offset + 2;
    for (int size : kAddressFieldSizes) {
        appendHex(out, bytes, size_t(size));
        bytes += size;
    }
}

}  // namespace

std::string BuildBoxInfoDump(const BOX_INFO_STRUCT& box) {
    // The first line gives the record size of this build, against which the tables' offsets are
    // read.
    std::string out = "sizeof(BOX_INFO_STRUCT) " + std::to_string(sizeof(BOX_INFO_STRUCT)) + "\n";
    for (const Setting& s : kMainSettings) appendPadded(out, "pstBoxInfo->", s.name, 45, valueOf(box, s));
    for (const Setting& s : kManualTime)
        out += "pstBoxInfo->gstManualTime." + std::string(s.name) + " " + std::to_string(valueOf(box, s)) + " \n";
    for (const Setting& s : kUsbSettings)
        appendPadded(out, "pstBoxInfo->stUSBSetting.", s.name, 46, valueOf(box, s));
    appendIPConfig(out, box, "stIPConfig", kIPConfig);
    appendIPConfig(out, box, "stWifiIPConfig", kWifiIPConfig);
    return out;
}

std::string BuildBoxInfoTrace(const BOX_INFO_STRUCT& box) {
    std::string out;
    // Prints one hex block for each name, each block the full size of one entry.
    for (const auto& name : box.aucFavReName) appendHex(out, reinterpret_cast<const uint8_t*>(name), sizeof name);
    appendHex(out, box.aucKept504, sizeof box.aucKept504);
    appendAddressTrace(out, box, kIPConfig);
    appendAddressTrace(out, box, kWifiIPConfig);
    return out;
}

void DumpBoxInfo(const BOX_INFO_STRUCT& box, const std::string& path) {
    // trunc replaces whatever an earlier dump left at `path`.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file) {
        Trace("OPEN FILE ERROR\n");
        return;
    }
    file << BuildBoxInfoDump(box);
    // The trace lines are written only when the file could be opened.
    Trace(BuildBoxInfoTrace(box));
}
