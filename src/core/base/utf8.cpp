/*
 * Encodes and decodes single code points as UTF-8. The encoder picks one to four bytes by the
 * value's range. The decoder checks the lead byte, the continuation bytes, the length left in the
 * text and the decoded value's range.
 */
#include "core/base/utf8.h"

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        // Four bytes: the lead carries the top three bits and each continuation byte carries six.
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool ReadUtf8(std::string_view text, size_t& i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    if (lead < 0x80) { cp = lead; ++i; return true; }
    if ((lead & 0xE0) == 0xC0) { cp = lead & 0x1F; extra = 1; }
    else if ((lead & 0xF0) == 0xE0) { cp = lead & 0x0F; extra = 2; }
    else if ((lead & 0xF8) == 0xF0) { cp = lead & 0x07; extra = 3; }
    else { ++i; return false; }
    // The sequence needs `extra` bytes after the lead inside the text, so the last one sits at i +
    // extra < size. A cut sequence consumes only the lead byte.
    if (i + size_t(extra) >= text.size()) { ++i; return false; }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) { ++i; return false; }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // kMin holds the smallest value each length may encode, so an overlong form fails. For
    // example, C0 80 decodes to 0, which is below 0x80. By then i has already moved past the whole
    // sequence.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    i += size_t(extra) + 1;
    return cp >= kMin[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}
