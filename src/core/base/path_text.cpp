#include "core/base/path_text.h"

#include "core/base/utf8.h"

namespace {

// 0xF780 - 0x80 = 0xF700, so byte 0xB0 becomes U+F7B0.
constexpr char32_t kStandInBase = kFirstPathByteStandIn - 0x80;

bool isStandIn(char32_t cp) { return cp >= kFirstPathByteStandIn && cp <= kLastPathByteStandIn; }

void appendStandIns(std::string& out, std::string_view bytes) {
    for (unsigned char b : bytes) AppendUtf8(out, kStandInBase + b);
}

}  // namespace

std::string PathBytesToText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t start = i;
        char32_t cp = 0;
        const bool valid = ReadUtf8(bytes, i, cp);
        const std::string_view sequence = bytes.substr(start, i - start);
        if (valid && !isStandIn(cp)) text += sequence;
        else appendStandIns(text, sequence);
    }
    return text;
}

std::string PathTextToBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        char32_t cp = 0;
        if (ReadUtf8(text, i, cp) && isStandIn(cp)) bytes += char(cp - kStandInBase);
        else bytes += text.substr(start, i - start);
    }
    return bytes;
}
