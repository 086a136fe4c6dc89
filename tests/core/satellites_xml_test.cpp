// The satellites.xml reader: what real files hold (the test file has each form), the rows
// kept and left out, and the refusal of malformed, cut or unsafe XML with line and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "satellites_xml.h"

namespace {

std::string testFile() {
    std::ifstream in(std::filesystem::path(TAVRINO_TEST_DATA_DIR) / "satellites-xml" / "satellites.xml");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr int H = 0, V = 1, L = 2, R = 3;

}  // namespace

TEST(SatellitesXml, ReadsWhatRealFilesHold) {
    std::vector<SourceSatellite> satellites;
    std::string error;
    ASSERT_TRUE(ReadSatellitesXml(testFile(), satellites, error)) << error;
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
    // One satellite per position: Nordsat 2 joins Nordsat 1A & 1B.
    const std::vector<SourceSatellite> merged = MergeByPosition(satellites);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[0].name, "Nordsat 1A & 1B (19.2E)");
    EXPECT_EQ(merged[0].transponders.size(), 3u);
}

TEST(SatellitesXml, AcceptsAPlainDoctypeAndInstructions) {
    std::vector<SourceSatellite> satellites;
    std::string error;
    EXPECT_TRUE(ReadSatellitesXml("<!DOCTYPE satellites>\n<?editor keep?><satellites><sat position='0'/>"
                                  "<![CDATA[ignored]]></satellites>\n<!-- the end -->\n",
                                  satellites, error))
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
        {"a satellite without position", "<satellites>\n<sat name='A'/>", "line 2: <sat> has no position"},
        {"a position out of range", "<satellites><sat position='2000'/>", "line 1: <sat> position 2000 is out of range"},
        {"a frequency that is no number", head + "<transponder frequency=\"11747MHz\" symbol_rate=\"1\" polarization=\"0\"/>",
         "line 4: <transponder> frequency is not a whole number"},
        {"a polarisation out of range", head + "<transponder frequency=\"1\" symbol_rate=\"1\" polarization=\"4\"/>",
         "line 4: <transponder> polarization 4 is out of range"},
        {"no symbol rate", head + "<transponder frequency=\"11747000\" polarization=\"0\"/>",
         "line 4: <transponder> has no symbol_rate"},
        {"a DVB-S frequency beyond the record", head + "<transponder frequency=\"70000000\" symbol_rate=\"27500000\" polarization=\"0\"/>",
         "line 4: the frequency 70000000 kHz is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SourceSatellite> satellites;
        std::string error;
        EXPECT_FALSE(ReadSatellitesXml(c.text, satellites, error));
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
    }
}
