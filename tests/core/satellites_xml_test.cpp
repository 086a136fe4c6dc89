// The satellites.xml reader: what real files hold (the test file has each form), positions
// from the attribute and the name, the rows kept, left out, and left out for their values
// with line and reason, and the refusal of malformed, cut, unsafe or too deeply nested XML
// with line and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/imports/satellites_xml.h"

namespace {

// Reads the whole test data file, found under the directory named by the TAVRINO_TEST_DATA_DIR
// macro, into one string. A file that cannot be opened gives an empty string, which the reader
// refuses as holding no element.
std::string testFile() {
    std::ifstream in(std::filesystem::path(TAVRINO_TEST_DATA_DIR) / "satellites-xml" / "satellites.xml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polarization codes as the attribute holds them and as SourceTransponder stores them: the row
// with polarization '1' comes back as V, and 4 is out of range 0 to 3.
constexpr int H = 0, V = 1, L = 2, R = 3;

// `depth` elements <a>, one inside the other, and their end tags.
std::string nested(int depth) {
    // <satellites> plus 31 of these plus <sat> makes 33 levels, one past the limit of 32; the
    // accepted case closes them with closed(31).
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    return text;
}
std::string closed(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

// ` a0='' a1='' ...`: `count` attributes.
std::string attributes(int count) {
    // The names a0, a1, ... are all distinct and their values empty, so only the attribute count
    // can trip the reader, not the check for an attribute given twice.
    std::string text;
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=''";
    return text;
}

// Passes a throwaway vector when the caller does not want the rows left out at satellite level, so
// ReadSatellitesXml always has one to fill.
bool read(std::string_view text, std::vector<SourceSatellite>& satellites, std::vector<LeftOutRow>* satellitesLeftOut,
          std::string& error) {
    std::vector<LeftOutRow> ignored;
    return ReadSatellitesXml(text, satellites, satellitesLeftOut ? *satellitesLeftOut : ignored, error);
}

}  // namespace

// Each expected transponder holds the frequency in MHz, the symbol rate in kS/s, a polarization
// code and a fourth field. Names come back as written, with their dash and degree sign intact, and
// positions are checked through FormatOrbitalPosition.
TEST(SatellitesXml, ReadsWhatRealFilesHold) {
    std::vector<SourceSatellite> satellites;
    std::string error;
    ASSERT_TRUE(read(testFile(), satellites, nullptr, error)) << error;
    struct Expected {
        const char* name;
        const char* position;
        std::vector<SourceTransponder> transponders;
        size_t leftOut;
    };
    const Expected expected[] = {
        {"Nordsat 1A & 1B (19.2E)", "19.2E", {{10744, 22000, H, 4}, {11720, 27500, V, 0}}, 2},
        {"Eastsat 3 \u2013 13\u00B0E", "13.0E", {{12015, 27500, L, 3}, {12034, 27500, R, 6}}, 0},
        {"Westsat C", "30.0W", {{3840, 27500, V, 3}, {4000, 26000, H, 2}}, 0},
        {"Nordsat 2", "19.2E", {{12603, 22000, H, 5}}, 0},
        {"Southsat", "1.0W", {}, 1},
    };
    ASSERT_EQ(satellites.size(), std::size(expected));
    for (size_t i = 0; i < satellites.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(satellites[i].name, expected[i].name);
        EXPECT_EQ(FormatOrbitalPosition(satellites[i].position), expected[i].position);
        EXPECT_EQ(satellites[i].transponders, expected[i].transponders);
        EXPECT_EQ(satellites[i].leftOut.size(), expected[i].leftOut);
    }
    // One satellite per position and band: Nordsat 2 joins Nordsat 1A & 1B.
    const std::vector<SourceSatellite> merged = MergeByPositionAndBand(satellites);
    // Five satellites become four: Nordsat 2 at 19.2E joins the first satellite at that position,
    // which keeps its name and gains the one transponder, for three in all.
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].name, "Nordsat 1A & 1B (19.2E)");
    EXPECT_EQ(merged[0].transponders.size(), 3u);
}

// A DOCTYPE without declarations, a processing instruction, a CDATA section inside the root and a
// comment after it are all passed over; position '0' reads as 0.0E.
TEST(SatellitesXml, AcceptsAPlainDoctypeAndInstructions) {
    std::vector<SourceSatellite> satellites;
    std::string error;
    EXPECT_TRUE(read("<!DOCTYPE satellites>\n<?editor keep?><satellites><sat position='0'/>"
                     "<![CDATA[ignored]]></satellites>\n<!-- the end -->\n",
                     satellites, nullptr, error))
        << error;
    ASSERT_EQ(satellites.size(), 1u);
    EXPECT_EQ(FormatOrbitalPosition(satellites[0].position), "0.0E");
}

TEST(SatellitesXml, RefusesMalformedCutOrUnsafeFilesWithLineAndReason) {
    const std::string head = "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"A\" position=\"192\">\n";
    const std::string row = "frequency=\"11747000\" symbol_rate=\"27500000\" polarization=\"1\"";
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"an empty file", "", "line 1: the file holds no element"},
        {"cut inside a tag", head + "<transponder frequency=\"1174", "line 4: the file ends inside the tag <transponder>"},
        {"cut inside an element", head + "<transponder " + row + "/>\n", "line 5: the file ends inside <sat> of line 3"},
        {"cut inside a comment", head + "<!-- a", "line 4: the file ends inside a comment"},
        {"a mismatched end tag", head + "</satellites>", "line 4: </satellites> closes <sat> of line 3"},
        {"an end tag of nothing", "<satellites/>\n</sat>", "line 2: </sat> closes no element"},
        {"text after the root", "<satellites/>\njunk", "line 2: text after the root element"},
        {"a second root", "<satellites/><satellites/>", "line 1: a second root element"},
        {"another root", "<sats/>", "line 1: the file holds <sats>, not <satellites>"},
        {"an unquoted value", head + "<transponder frequency=11747000/>", "line 4: the value of frequency is not in quotes"},
        {"an attribute given twice", "<satellites>\n<sat position='1' position='2'/>",
         "line 2: the attribute position is given twice"},
        {"an unknown entity", "<satellites>\n<sat name='A&nbsp;B' position='1'/>", "line 2: unknown entity &nbsp;"},
        {"an & alone", "<satellites>\n<sat name='A & B' position='1'/>", "line 2: an & that starts no entity"},
        {"a character reference to nothing", "<satellites><sat name='&#0;' position='1'/>", "line 1: unknown entity &#0;"},
        {"a DOCTYPE with an external entity",
         "<!DOCTYPE satellites [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<satellites><sat name='&x;' position='1'/>",
         "line 1: a DOCTYPE with declarations of its own"},
        {"a '<' in a value", "<satellites><sat name='a<b' position='1'/>", "line 1: a '<' in the value of name"},
        {"elements nested 33 deep", "<satellites>\n" + nested(31) + "<sat/>", "line 2: <sat> is nested deeper than 32 elements"},
        {"a tag with 65 attributes", "<satellites>\n<sat" + attributes(65) + "/>", "line 2: <sat> has more than 64 attributes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SourceSatellite> satellites;
        std::string error;
        EXPECT_FALSE(read(c.text, satellites, nullptr, error));
        // Only the start of the message is compared, so any text the reader adds after it does not
        // matter.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
    }
    // 32 levels and 64 attributes are read.
    std::vector<SourceSatellite> satellites;
    std::string error;
    // The limits themselves: <satellites> and 31 <a> make 32 levels, and position with 63 more
    // makes 64 attributes, and both are read.
    EXPECT_TRUE(read("<satellites>" + nested(31) + closed(31) + "</satellites>", satellites, nullptr, error)) << error;
    EXPECT_TRUE(read("<satellites><sat position='1'" + attributes(63) + "/></satellites>", satellites, nullptr, error))
        << error;
}

// Position attributes are in tenths of a degree, negative to the west. A name that starts with a
// position within one tenth of the attribute wins: 1801 is 179.9W, so "180.0E" or "180.0W" is a
// tenth away across 180 degrees. When the name is two tenths off, as 102.9W against -1031, or
// holds no position, the attribute is used, folded past 180: 1801 gives 179.9W and 3599 gives
// 0.1W.
TEST(SatellitesXml, ThePositionFromTheAttributeAndTheName) {
    struct Case {
        const char* name;
        int position;
        const char* expected;
    };
    const Case cases[] = {
        {"19.2E Astra", 192, "19.2E"},
        // The C-band twin written a tenth off: the name's position.
        {"180.0E C-band Intelsat 18", 1801, "180.0E"},
        {"177.0W C-band NSS 9", -1771, "177.0W"},
        {"116.9W C-band Eutelsat 117 West A/B", -1170, "116.9W"},
        {"180.0W Westsat", 1801, "180.0W"},   // one tenth apart across 180 degrees
        // A name further off, or none: the attribute, past 180.0 degrees from the other side.
        {"102.9W Ka-band T12", -1031, "103.1W"},
        {"19.2E Astra", 130, "13.0E"},
        {"Nordsat", 1801, "179.9W"},
        {"Nordsat", -1801, "179.9E"},
        {"Nordsat", 3599, "0.1W"},
        {"Nordsat", 1800, "180.0E"},
        {"Nordsat", -1800, "180.0W"},
        {"Nordsat", -5, "0.5W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.position));
        std::vector<SourceSatellite> satellites;
        std::string error;
        ASSERT_TRUE(read("<satellites><sat name='" + std::string(c.name) + "' position='" + std::to_string(c.position) +
                             "'/></satellites>",
                         satellites, nullptr, error))
            << error;
        ASSERT_EQ(satellites.size(), 1u);
        EXPECT_EQ(FormatOrbitalPosition(satellites[0].position), c.expected);
        // The name is kept as written, position included.
        EXPECT_EQ(satellites[0].name, c.name);
    }
}

TEST(SatellitesXml, WhatCannotBeTakenIsLeftOutWithLineAndReasonAndTheRestIsRead) {
    const std::string text =
        "<satellites>\n"
        "<sat name='No position'>\n"                                                                     // 2
        "  <transponder frequency='11747000' symbol_rate='27500000' polarization='0'/>\n"
        "</sat>\n"
        "<sat name='Far' position='4000'/>\n"                                                            // 5
        "<sat name='Word' position='east'/>\n"                                                           // 6
        "<sat name='Nordsat' position='192'>\n"                                                          // 7
        "  <transponder frequency='11747MHz' symbol_rate='27500000' polarization='0'/>\n"                // 8
        "  <transponder frequency='11747000' symbol_rate='27500000' polarization='4'/>\n"                // 9
        "  <transponder frequency='11747000' polarization='0'/>\n"                                       // 10
        "  <transponder frequency='70000000' symbol_rate='27500000' polarization='0'/>\n"                // 11
        "  <transponder frequency='1500000' symbol_rate='27500000' polarization='0'/>\n"                 // 12
        "  <transponder frequency='11747000' symbol_rate='128000' polarization='0'/>\n"                  // 13
        "  <transponder frequency='11747000' symbol_rate='80000' polarization='0'/>\n"                   // 14
        "  <transponder frequency='11747000' symbol_rate='27500000' polarization='0' fec_inner='x'/>\n"  // 15
        "  <transponder frequency='70000000' symbol_rate='27500000' polarization='0' system='1'/>\n"     // 16
        "  <transponder frequency='12015000' symbol_rate='27500000' polarization='1'/>\n"                // 17
        "</sat>\n"
        "</satellites>\n";
    std::vector<SourceSatellite> satellites;
    std::vector<LeftOutRow> satellitesLeftOut;
    std::string error;
    ASSERT_TRUE(read(text, satellites, &satellitesLeftOut, error)) << error;
    EXPECT_EQ(satellitesLeftOut, (std::vector<LeftOutRow>{
                                     {"", 2, "<sat> has no position"},
                                     {"", 5, "<sat> position 4000 is out of range (-3599 to 3599)"},
                                     {"", 6, "<sat> position is not a whole number: \"east\""},
                                 }));
    ASSERT_EQ(satellites.size(), 1u);
    EXPECT_EQ(satellites[0].transponders, (std::vector<SourceTransponder>{{12015, 27500, V, 0}}));
    // The DVB-S2 row is left out for the receiver, whatever its values.
    EXPECT_EQ(satellites[0].leftOut.size(), 1u);
    // Units are read from the size of the value. 70000000 kHz is 70000 MHz and 1500000 kHz is 1500
    // MHz, both outside 2000 to 20000. 128000 is taken as S/s, 128 kS/s, below 501, while 80000 is
    // taken as kS/s, above 45000.
    EXPECT_EQ(satellites[0].leftOutForValues,
              (std::vector<LeftOutRow>{
                  {"", 8, "<transponder> frequency is not a whole number: \"11747MHz\""},
                  {"", 9, "<transponder> polarization 4 is out of range (0 to 3)"},
                  {"", 10, "<transponder> has no symbol_rate"},
                  {"", 11, "the frequency 70000000 kHz is outside 2000 to 20000 MHz"},
                  {"", 12, "the frequency 1500000 kHz is outside 2000 to 20000 MHz"},
                  {"", 13, "the symbol rate 128000 S/s is outside 501 to 45000 kS/s"},
                  {"", 14, "the symbol rate 80000 kS/s is outside 501 to 45000 kS/s"},
                  {"", 15, "<transponder> fec_inner is not a whole number: \"x\""},
              }));
    // The eight rows left out for their values plus the DVB-S2 row make nine.
    EXPECT_EQ(satellites[0].LeftOut(), 9);
    // LeftOutRowText puts "line N: " before the reason.
    EXPECT_EQ(LeftOutRowText(satellites[0].leftOutForValues[0]),
              "line 8: <transponder> frequency is not a whole number: \"11747MHz\"");
}

// 10714 is taken as MHz and 22000 as kS/s, giving the same record as 10744000 kHz and 22000000
// S/s. 99999 is taken as kS/s, above 45000, so its row is left out.
TEST(SatellitesXml, AValueInTheOtherUnitIsTakenInIt) {
    std::vector<SourceSatellite> satellites;
    std::string error;
    ASSERT_TRUE(read("<satellites><sat position='192'>"
                     "<transponder frequency='10714' symbol_rate='22000' polarization='0'/>"
                     "<transponder frequency='10729000' symbol_rate='99999' polarization='0'/>"
                     "<transponder frequency='10744000' symbol_rate='22000000' polarization='0'/>"
                     "</sat></satellites>",
                     satellites, nullptr, error))
        << error;
    EXPECT_EQ(satellites[0].transponders,
              (std::vector<SourceTransponder>{{10714, 22000, H, 0}, {10744, 22000, H, 0}}));
    EXPECT_EQ(satellites[0].leftOutForValues.size(), 1u);   // 99999 kS/s
}
