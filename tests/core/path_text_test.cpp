// File paths as the text the editor carries: every byte string comes back byte for byte,
// and a path that is valid UTF-8 is its own text.
#include <gtest/gtest.h>

#include <string>

#include "core/base/path_text.h"

namespace {

TEST(PathText, CarriesEachPathAsExpected) {
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain ASCII", "/home/ann/channels.sdx", "/home/ann/channels.sdx"},
        {"valid UTF-8 stays", "/m\xC3\xBCsic/\xD0\x9A\xD0\xB8\xD0\xB5\xD0\xB2 9.0\xC2\xB0" "E.sdx",
         "/m\xC3\xBCsic/\xD0\x9A\xD0\xB8\xD0\xB5\xD0\xB2 9.0\xC2\xB0" "E.sdx"},
        {"a Latin-1 degree sign", "Eutelsat 9B at 9.0\xB0" "E.htm", "Eutelsat 9B at 9.0\xEF\x9E\xB0" "E.htm"},
        {"a cut sequence at the end", "a\xC3", "a\xEF\x9F\x83"},
        {"a lead byte before ASCII", "\xE2(x", "\xEF\x9F\xA2(x"},
        {"an overlong slash", "\xC0\xAF", "\xEF\x9F\x80\xEF\x9E\xAF"},
        {"an encoded surrogate", "\xED\xA0\x80", "\xEF\x9F\xAD\xEF\x9E\xA0\xEF\x9E\x80"},
        {"a stand-in of its own", "\xEF\x9E\xB0", "\xEF\x9F\xAF\xEF\x9E\x9E\xEF\x9E\xB0"},
        {"the private-use character below the stand-ins", "\xEF\x9D\xBF", "\xEF\x9D\xBF"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PathBytesToText(c.bytes), c.text);
        EXPECT_EQ(PathTextToBytes(c.text), c.bytes);
    }
}

TEST(PathText, EveryByteStringComesBack) {
    // Every string of one and two bytes, and each of those after a valid three-byte letter and
    // before a cut four-byte sequence, so that a sequence is judged with what surrounds it.
    for (int a = 1; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            std::string bytes{char(a)};
            if (b != 0) bytes += char(b);
            for (const std::string& path : {bytes, "\xE2\x82\xAC" + bytes + "\xF0\x9F\x93"}) {
                const std::string text = PathBytesToText(path);
                ASSERT_EQ(PathTextToBytes(text), path) << a << " " << b;
                // The text is valid UTF-8: it carries itself.
                ASSERT_EQ(PathBytesToText(PathTextToBytes(text)), text);
            }
        }
    }
}

TEST(PathText, TextWithoutStandInsIsItsOwnBytes) {
    // What the user types into a file dialog reaches the file system as its UTF-8, whatever it
    // holds, malformed bytes included.
    for (const std::string text : {"/tmp/caf\xC3\xA9.sdx", "\xE6\x97\xA5\xE6\x9C\xAC", "odd \xFF byte"})
        EXPECT_EQ(PathTextToBytes(text), text);
}

}  // namespace
