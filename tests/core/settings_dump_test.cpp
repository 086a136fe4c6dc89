// The settings dump: one line per receiver setting in "log.txt", hexadecimal lines in the
// trace, written after a packed file is opened.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/trace.h"
#include "core/document/tavrino_doc.h"
#include "core/format/settings_dump.h"
#include "db_builder.h"

namespace {

namespace fs = std::filesystem;

// Splits text at each newline. std::getline drops the final newline, so a trailing "\n" adds no
// empty entry, but a blank line inside the text gives an empty string.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Writes four raw bytes at a byte offset in host byte order. Bit-packed words that the test cannot
// reach through named members are set this way. The offset is not checked against the record size.
void setU32(BOX_INFO_STRUCT& box, size_t offset, uint32_t value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&box) + offset, &value, 4);
}

TEST(BoxInfoDump, KnownRecordGivesTheseLines) {
    BOX_INFO_STRUCT box{};
    // Low word of the main block: bits 0-3 give uiTrans 5, bits 4-7 give uiTXTTrans 0, and bits
    // 8-15 hold 0x28, so uiVolLevel shows 40.
    setU32(box, 0, 0x2805);
    // Stored as the byte 0xFE, which the dump must print signed as -2.
    box.cTimeZone = int8_t(0xFE);
    box.uiGShareServerPort = 0xFFFF;
    box.dLongitudeAngle = -123;
    box.ucModulatorNo = 38;
    // Packs the word at offset 524 as kManualTimeFields lays it out: bits 0-1 hold 1, bits 2-7
    // hold 13, bits 8-15 hold 45, bits 16-23 hold 24 and bits 24-31 hold 12.
    setU32(box, 524, 1u | 13u << 2 | 45u << 8 | 24u << 16 | 12u << 24);   // manual 1, 13:45, 24.12.
    box.iYear = 2026;
    setU32(box, 532, 5u);                                                  // uiLoopMode
    setU32(box, 536, 1u << 21);                                            // uiSetTmsToRecord
    // The whole byte is set, but the expected line shows 1, so the dump reads only the low bit
    // here.
    reinterpret_cast<uint8_t*>(&box)[540] = 0xFF;                          // bDisable is bit 0 only
    // Unlike bDisable, this line is expected to show the full byte value 7.
    reinterpret_cast<uint8_t*>(&box)[569] = 7;                             // Wi-Fi bStaticIP

    const std::vector<std::string> dump = lines(BuildBoxInfoDump(box));
    // One size header, 94 main lines, 6 manual-time lines, 19 USB lines and 4 IP-config lines, 124
    // in all.
    ASSERT_EQ(dump.size(), 1u + 94 + 6 + 19 + 4);
    EXPECT_EQ(dump[0], "sizeof(BOX_INFO_STRUCT) 744");
    EXPECT_EQ(dump[1], "pstBoxInfo->uiTrans                          5");
    EXPECT_EQ(dump[2], "pstBoxInfo->uiTXTTrans                       0");
    EXPECT_EQ(dump[3], "pstBoxInfo->uiVolLevel                       40");
    EXPECT_EQ(dump[62], "pstBoxInfo->cTimeZone                        -2");
    EXPECT_EQ(dump[72], "pstBoxInfo->dLongitudeAngle                  -123");
    EXPECT_EQ(dump[75], "pstBoxInfo->uiGShareServerPort               65535");
    EXPECT_EQ(dump[82], "pstBoxInfo->ucModulatorNo                    38");
    const std::vector<std::string> manualTime = {
        "pstBoxInfo->gstManualTime.bManualTime 1 ", "pstBoxInfo->gstManualTime.ucHour 13 ",
        "pstBoxInfo->gstManualTime.ucMinu 45 ",     "pstBoxInfo->gstManualTime.ucDate 24 ",
        "pstBoxInfo->gstManualTime.ucMonth 12 ",    "pstBoxInfo->gstManualTime.iYear 2026 ",
    };
    EXPECT_EQ(std::vector<std::string>(dump.begin() + 95, dump.begin() + 101), manualTime);
    EXPECT_EQ(dump[101], "pstBoxInfo->stUSBSetting.uiLoopMode           5");
    EXPECT_EQ(dump[119], "pstBoxInfo->stUSBSetting.uiSetTmsToRecord     1");
    const std::vector<std::string> ip = {
        "pstBoxInfo->stIPConfig.bDisable     1",     "pstBoxInfo->stIPConfig.bStaticIP     0",
        "pstBoxInfo->stWifiIPConfig.bDisable     0", "pstBoxInfo->stWifiIPConfig.bStaticIP     7",
    };
    EXPECT_EQ(std::vector<std::string>(dump.begin() + 120, dump.end()), ip);
    // The values start after exactly 45 (main block) and 46 (USB block) characters.
    for (size_t i = 1; i <= 119; ++i) {
        // Manual-time lines are not column-aligned: one space before the value and one trailing
        // space.
        if (i >= 95 && i <= 100) continue;   // manual time: name, space, value, space
        // A space just before the column and a non-space at it prove that names are padded to
        // exactly 45 or 46 characters.
        const size_t column = i <= 94 ? 45 : 46;
        SCOPED_TRACE(dump[i]);
        ASSERT_GT(dump[i].size(), column);
        EXPECT_EQ(dump[i][column - 1], ' ');
        EXPECT_NE(dump[i][column], ' ');
    }
}

// Every setting with its place in the record, in the order the dump writes them.
struct Field {
    const char* name;
    // Byte offset of the word inside BOX_INFO_STRUCT that holds the field.
    uint16_t offset;
    // Position of the field's lowest bit within that word.
    uint8_t lo;
    // Number of bits. lo plus width never exceeds 32 in the tables below.
    uint8_t width;
    // Signed fields are sign-extended, so all ones prints as -1.
    bool isSigned = false;
};

// Listed in dump order, not offset order; for example uiAspectRatio at 24 comes after uiAPDtime at
// 8 and before a field at 28.
constexpr Field kMainFields[] = {
    {"uiTrans", 0, 0, 4}, {"uiTXTTrans", 0, 4, 4}, {"uiVolLevel", 0, 8, 8}, {"uiSatSelect", 0, 16, 8},
    {"bMuteState", 0, 24, 1}, {"bTVState", 0, 25, 1}, {"bScanMode", 0, 26, 3}, {"bHelpMode", 0, 29, 1},
    {"bNetworkSearch", 0, 30, 1}, {"uiSearchSpeed", 4, 0, 2}, {"uiTunerSelect", 4, 2, 2}, {"uiFTASelect", 4, 4, 3},
    {"bInstallLock", 4, 7, 1}, {"bEditLock", 4, 8, 1}, {"bSystemLock", 4, 9, 1}, {"bScart", 4, 10, 1},
    {"bPatchEnable", 4, 11, 1}, {"uiTimeMode", 4, 12, 2}, {"uiFontType", 4, 14, 2}, {"bUsbtoRs232", 4, 16, 1},
    {"bUpdateFlag", 4, 17, 1}, {"bDispRecIcon", 4, 18, 1}, {"uiUsal", 4, 19, 2}, {"uiSupplyLnb", 4, 21, 3},
    {"bStandbyClock", 4, 24, 1}, {"bSignalAudio", 4, 25, 1}, {"bAPDon", 4, 26, 1}, {"uiAPDtime", 8, 0, 16},
    {"uiAspectRatio", 24, 0, 4}, {"uiDispResolution", 28, 4, 5}, {"uiTuneOut", 8, 23, 2},
    {"uiAudioOutputMode", 8, 25, 2}, {"uiSelectFTP", 8, 27, 5}, {"bAutoChSwitchMode", 12, 0, 1},
    {"bAutoChExitMode", 12, 1, 1}, {"bMultiPicLoopMode", 12, 2, 1}, {"bShowRecallList", 12, 3, 1},
    {"bBlankMode", 12, 4, 1}, {"bQuickSwitchChannel", 12, 5, 1}, {"bTimerOnMode", 12, 6, 1},
    {"bStandbyMode", 12, 7, 1}, {"uiAFD", 12, 8, 1}, {"bProviderSelect", 12, 9, 1}, {"uiProviderIndex", 12, 10, 8},
    {"bStartAutoTimeShiftDisp", 12, 18, 1}, {"bScrambleChannelDisp", 12, 19, 1}, {"uiOSDTimeout", 12, 20, 4},
    {"ucCurTTXLanuage", 12, 24, 8}, {"uiEnableXTms", 20, 3, 3}, {"bStandby", 16, 1, 1},
    {"bUSBWifiEnable", 16, 2, 1}, {"bEnableScartOut", 16, 3, 1}, {"bEMMBlocker", 16, 4, 1},
    {"bDisplayHomeshareMenu", 16, 8, 1}, {"bDisplayYoupornMenu", 16, 9, 1}, {"uiChListMultiColumns", 16, 10, 2},
    {"uiFPScrollMode", 16, 13, 2}, {"bDolbyPriority", 16, 15, 1}, {"ucUartOption", 16, 16, 8},
    {"ucPassCtrlInfo", 52, 0, 8}, {"ucAgeRating", 53, 0, 8}, {"cTimeZone", 54, 0, 8, true},
    {"ucChannelState", 55, 0, 8}, {"ucFavouriteType", 56, 0, 8}, {"ucLanguage", 57, 0, 8},
    {"ucAudioLanguage", 58, 0, 8}, {"ucAudioLan2", 59, 0, 8}, {"ucSubLanguage", 60, 0, 8},
    {"ucCurEPGLanuage", 61, 0, 8}, {"ucTPFlag", 62, 0, 8}, {"ucCurSat", 63, 0, 8},
    {"dLongitudeAngle", 496, 0, 16, true}, {"dLatitudeAngle", 498, 0, 16, true},
    {"iRotating_speedMotor1", 500, 0, 16, true}, {"uiGShareServerPort", 502, 0, 16}, {"ucSharpNess", 508, 0, 8},
    {"ucContrast", 509, 0, 8}, {"ucSaturation", 510, 0, 8}, {"ucBrightness", 511, 0, 8}, {"ucCASSelect", 512, 0, 8},
    {"ucUartMode", 513, 0, 8}, {"ucModulatorNo", 514, 0, 8}, {"ucRFAudio", 515, 0, 8}, {"ucEPGStyle", 516, 0, 8},
    {"sTPFreq", 518, 0, 16}, {"sTPSymbol", 520, 0, 16}, {"usInternalPort", 522, 0, 16},
    {"ucSNChecked", 596, 0, 1}, {"uiSdsSat", 596, 2, 6}, {"ucSNStatus", 596, 8, 8}, {"ucCountry", 596, 16, 8},
    {"uiAPDStandBy", 596, 26, 1}, {"uiSDSMode", 596, 27, 2}, {"uiFPLightLevel", 596, 29, 3},
};
static_assert(std::size(kMainFields) == 94);

// iYear is a full signed 32-bit word at 528, separate from the packed word at 524.
constexpr Field kManualTimeFields[] = {
    {"bManualTime", 524, 0, 2}, {"ucHour", 524, 2, 6}, {"ucMinu", 524, 8, 8}, {"ucDate", 524, 16, 8},
    {"ucMonth", 524, 24, 8}, {"iYear", 528, 0, 32, true},
};

constexpr Field kUsbFields[] = {
    {"uiLoopMode", 532, 0, 3}, {"uiSlideShowInterval", 532, 3, 5}, {"uiTimeShiftBufSize", 532, 8, 4},
    {"uiRecTimeMinHi", 532, 12, 5}, {"uiPhotoViewMode", 532, 17, 3}, {"uiRecTimeMinLow", 532, 20, 5},
    {"uiRecDriveNo", 532, 25, 3}, {"uiTimeShiftDriveNo", 532, 28, 3}, {"uiAlwaysTimeShift", 532, 31, 1},
    {"uiRecWholeTP", 536, 0, 1}, {"uiSubtitleFontColor", 536, 1, 4}, {"uiSubtitleBackColor", 536, 5, 4},
    {"uiSubtitleEncodeType", 536, 9, 5}, {"uiAutoUploadToFTP", 536, 14, 1}, {"uiUSBFileSortType", 536, 15, 3},
    {"uiPVRStartLastPos", 536, 18, 1}, {"uiRecType", 536, 19, 1}, {"uiNeedSaveTMS", 536, 20, 1},
    {"uiSetTmsToRecord", 536, 21, 1},
};

// The dump as name -> value, with the line layout of each block checked on the way.
std::vector<std::pair<std::string, std::string>> parseDump(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::vector<std::string> all = lines(text);
    // Starts at 1 to skip the sizeof header, so each parsed index is the dump line number minus
    // one.
    for (size_t i = 1; i < all.size(); ++i) {
        const std::string& line = all[i];
        size_t valueAt;
        // For manual-time lines the search begins before the trailing space. In
        // "pstBoxInfo->gstManualTime.ucHour 13 " it finds the space before "13". IP-config lines
        // take whatever follows their last space.
        if (i <= 94) valueAt = 45;
        else if (i <= 100) valueAt = line.rfind(' ', line.size() - 2) + 1;
        else if (i <= 119) valueAt = 46;
        else valueAt = line.rfind(' ') + 1;
        std::string name = line.substr(0, valueAt);
        // Strips the padding spaces so the name compares equal to prefix plus field name.
        name.erase(name.find_last_not_of(' ') + 1);
        std::string value = line.substr(valueAt);
        if (i > 94 && i <= 100) value.pop_back();   // the manual-time lines end in a space
        out.emplace_back(name, value);
    }
    return out;
}

// Sets each field to all ones in an empty record: exactly its line shows the largest value
// (or -1 for a signed field) and every other line shows 0.
TEST(BoxInfoDump, EachLineReadsItsOwnBits) {
    // firstLine is an index into the parseDump result, not a dump line number.
    struct Block { const Field* fields; size_t count; const char* prefix; size_t firstLine; };
    const Block blocks[] = {
        {kMainFields, std::size(kMainFields), "pstBoxInfo->", 0},
        {kManualTimeFields, std::size(kManualTimeFields), "pstBoxInfo->gstManualTime.", 94},
        {kUsbFields, std::size(kUsbFields), "pstBoxInfo->stUSBSetting.", 100},
    };
    for (const Block& block : blocks) {
        for (size_t f = 0; f < block.count; ++f) {
            const Field& field = block.fields[f];
            SCOPED_TRACE(field.name);
            // A zeroed record, so any non-zero line other than the one under test reveals a field
            // read from the wrong bits.
            BOX_INFO_STRUCT box{};
            auto* bytes = reinterpret_cast<uint8_t*>(&box) + field.offset;
            uint64_t word = 0;
            // Copies just the bytes that the bit range touches. For example, uiSelectFTP at bit
            // 27, width 5, needs 4 bytes; ucUartOption at bit 16, width 8, needs 3. Reading first
            // keeps neighbouring bytes intact.
            std::memcpy(&word, bytes, (field.lo + field.width + 7) / 8);
            // Width 3 at bit 2 gives 7 << 2, that is 0x1C.
            word |= ((uint64_t(1) << field.width) - 1) << field.lo;
            std::memcpy(bytes, &word, (field.lo + field.width + 7) / 8);

            const auto dump = parseDump(BuildBoxInfoDump(box));
            // 94 + 6 + 19 + 4 parsed lines; the size header was skipped.
            ASSERT_EQ(dump.size(), 123u);
            const size_t line = block.firstLine + f;
            EXPECT_EQ(dump[line].first, std::string(block.prefix) + field.name);
            const std::string expected =
                field.isSigned ? "-1" : std::to_string((uint64_t(1) << field.width) - 1);
            EXPECT_EQ(dump[line].second, expected);
            // Every other line must read 0, including the four IP-config lines that have no table,
            // so no line shares the bits under test.
            for (size_t other = 0; other < dump.size(); ++other)
                if (other != line) { EXPECT_EQ(dump[other].second, "0") << dump[other].first; }
        }
    }
}

// ------------------------------------------------------------------------------------------
// The trace and the file
// ------------------------------------------------------------------------------------------

// Collects the trace while it lives.
class TraceCapture {
public:
    // The sink lambda holds this. The capture must stay alive until the destructor replaces the
    // sink.
    TraceCapture() { SetTraceSink([this](std::string_view text) { text_ += text; }); }
    // Installing an empty callable stops later trace output from reaching a destroyed object.
    ~TraceCapture() { SetTraceSink({}); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Runs a test in a folder of its own, to see that nothing is written there.
class CurrentFolder {
public:
    // The old folder is saved before switching so the destructor can restore it for the tests that
    // follow. std::filesystem throws if the folder cannot be entered.
    explicit CurrentFolder(const std::string& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(old_); }

private:
    fs::path old_;
};

TEST(BoxInfoTrace, GroupNamesInHexButNeverThePassword) {
    auto doc = testdb::NewDoc();
    // The trace is captured only after these bytes are set, so the check below covers what
    // DumpBoxInfo writes for them.
    std::memcpy(doc->stBoxInfo.acPassword, "1234", 4);
    TraceCapture trace;
    DumpBoxInfo(doc->stBoxInfo, testdb::TempPath("log.txt"));
    // The password's bytes, written in the trace's hex format, must not appear anywhere.
    EXPECT_EQ(trace.text().find("31, 32, 33, 34"), std::string::npos);
    // "Movie" as a 16-byte dump: a line break after the 16th byte, then one more.
    EXPECT_NE(trace.text().find("4d, 6f, 76, 69, 65, 00, 00, 00, 00, 00, 00, 00, 00, 00, 00, 00, \n\n"),
              std::string::npos);
    // Equality with BuildBoxInfoTrace shows DumpBoxInfo traces nothing beyond that text.
    EXPECT_EQ(trace.text(), BuildBoxInfoTrace(doc->stBoxInfo));
}

// A packed database file with a known setting.
std::string packedDatabaseFile() {
    // The non-default time zone makes the dumped record differ from a zeroed one.
    auto source = testdb::NewDoc();
    source->stBoxInfo.cTimeZone = -2;
    testdb::AddProgram(*source, testdb::kTV, 1, 1, "First");
    source->strSdxPath = testdb::TempPath("packed.sdx");
    // EXPECT, not ASSERT, because gtest's fatal assertions need a void-returning function.
    EXPECT_TRUE(source->SaveSdxFile()) << source->strLastError;
    return source->strSdxPath;
}

TEST(DumpBoxInfo, OpeningAPackedFileWritesTheDumpWhereTheFrontEndSaysAndNothingElse) {
    const std::string database = packedDatabaseFile();
    // The user's own log.txt in the current folder, and an old dump that is emptied first.
    const std::string folder = testdb::TempFolder("cwd");
    // A user file in the working folder that a dump written to a relative "log.txt" would
    // overwrite.
    const std::vector<uint8_t> users(5000, 'x');
    testdb::WriteBytes(folder + "/log.txt", users);
    const std::string dump = testdb::TempFolder("state") + "/log.txt";
    // The old dump is longer than the new one. A byte-for-byte match after opening shows the file
    // was truncated, not overwritten in place.
    testdb::WriteBytes(dump, std::vector<uint8_t>(6000, 'y'));

    CurrentFolder cwd(folder);
    auto doc = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(doc->OpenDatabase(database, {.settingsDumpPath = dump}), OpenResult::Ok);
    const std::vector<uint8_t> log = testdb::ReadBytes(dump);
    EXPECT_EQ(std::string(log.begin(), log.end()), BuildBoxInfoDump(doc->stBoxInfo));
    // Checks that the dump includes the cTimeZone line set in packedDatabaseFile.
    EXPECT_NE(BuildBoxInfoDump(doc->stBoxInfo).find("pstBoxInfo->cTimeZone"), std::string::npos);

    // Without a path (the command-line tool, a second database) no dump is written anywhere.
    fs::remove(dump);
    // No options, so no settingsDumpPath is given.
    ASSERT_EQ(doc->OpenDatabase(database), OpenResult::Ok);
    EXPECT_FALSE(fs::exists(dump));
    EXPECT_EQ(testdb::ReadBytes(folder + "/log.txt"), users);
    // The folder still holds exactly one entry, the user's log.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "only the user's file";
}

TEST(DumpBoxInfo, OpeningARawFileWritesNoLog) {
    // A bare header with zeroed settings and watch blocks gives an unpacked file, which must not
    // trigger a dump.
    SDX_HEADER h{};
    std::memcpy(h.acTypeText, "SDX", 3);
    h.sBoxInfoSize = kBoxInfoSize;
    h.sWatchSize = kWatchSize;
    const std::string path = testdb::TempPath("raw.sdx");
    testdb::WriteBytes(path, testdb::MakeSdxFile(h, std::vector<uint8_t>(kBoxInfoSize + kWatchSize, 0)));
    const std::string dump = testdb::TempFolder("state") + "/log.txt";

    auto doc = std::make_unique<CTavrinoDoc>();
    // strLastError is shown only if the open fails.
    ASSERT_EQ(doc->OpenDatabase(path, {.settingsDumpPath = dump}), OpenResult::Ok) << doc->strLastError;
    EXPECT_FALSE(fs::exists(dump));
}

TEST(DumpBoxInfo, UnwritableLogChangesNothingElse) {
    const std::string database = packedDatabaseFile();
    const std::string dump = testdb::TempFolder("state") + "/log.txt";
    // A directory at the dump path makes opening it as a file fail.
    fs::create_directory(dump);   // a folder cannot be opened as a file, even by root

    TraceCapture trace;
    auto doc = std::make_unique<CTavrinoDoc>();
    ASSERT_EQ(doc->OpenDatabase(database, {.settingsDumpPath = dump}), OpenResult::Ok);
    // The failed dump must not stop the load: the data stays loaded and the program list is
    // intact.
    EXPECT_EQ(doc->bDataLoaded, 1);
    EXPECT_STREQ(doc->astTVProgram[0].acName, "First");
    // The failure is reported only through the trace.
    EXPECT_NE(trace.text().find("OPEN FILE ERROR\n"), std::string::npos);
    // The failed write neither removes nor replaces the directory.
    EXPECT_TRUE(fs::is_directory(dump));
}

}  // namespace
