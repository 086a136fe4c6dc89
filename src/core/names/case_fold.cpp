/*
 * Folds each code point to one code point through a chain of range tests: ASCII first, then
 * Latin-1 and Latin Extended, Greek, Cyrillic, and a few letter-like symbols, Roman numerals and
 * full-width Latin. FoldedCharacters decodes UTF-8 text with ReadUtf8 and folds every decoded code
 * point, so two texts folded this way can be compared one character at a time. The functions keep
 * no state.
 */
#include "core/names/case_fold.h"

#include "core/base/utf8.h"

namespace {

// In the runs where capitals and small letters alternate, the capital has the even (or odd)
// code and its small letter the next one.
bool pairedCapital(char32_t cp, char32_t first, char32_t last) {
    // The range test comes before the subtraction, so it never wraps. Example:
    // pairedCapital(0x102, 0x100, 0x12E) gives 2 % 2 == 0, a capital, while 0x103 gives 1 and
    // stays as it is.
    return cp >= first && cp <= last && (cp - first) % 2 == 0;
}

}  // namespace

char32_t FoldCase(char32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 0x20 : cp;
    // Latin-1, Latin Extended-A and the pinyin letters of Latin Extended-B.
    if (cp == 0xB5) return 0x3BC;
    // The gap at 0xD7 leaves the multiplication sign unchanged, and 0xDF (ß) is outside both
    // ranges.
    if ((cp >= 0xC0 && cp <= 0xD6) || (cp >= 0xD8 && cp <= 0xDE)) return cp + 0x20;
    // The runs starting at 0x139 and 0x179 have their capitals on odd codes. Example: 0x141 gives
    // 0x141 - 0x139 = 8, even, so it folds to 0x142.
    if (pairedCapital(cp, 0x100, 0x12E) || pairedCapital(cp, 0x132, 0x136) || pairedCapital(cp, 0x139, 0x147) ||
        pairedCapital(cp, 0x14A, 0x176) || pairedCapital(cp, 0x179, 0x17D) || pairedCapital(cp, 0x1CD, 0x1DB))
        return cp + 1;
    // 0x178 is the capital of 0xFF, far from its small letter, so it is handled on its own.
    if (cp == 0x178) return 0xFF;
    if (cp == 0x17F) return 's';
    // Greek.
    if (cp >= 0x370 && cp <= 0x3FF) {
        if (cp == 0x386) return 0x3AC;
        // Example: 0x388 + 0x25 = 0x3AD.
        if (cp >= 0x388 && cp <= 0x38A) return cp + 0x25;
        if (cp == 0x38C) return 0x3CC;
        if (cp == 0x38E || cp == 0x38F) return cp + 0x3F;
        // The gap at 0x3A2 leaves that code unchanged.
        if ((cp >= 0x391 && cp <= 0x3A1) || (cp >= 0x3A3 && cp <= 0x3AB)) return cp + 0x20;
        switch (cp) {
            case 0x3C2: return 0x3C3;   // final sigma
            case 0x3CF: return 0x3D7;
            case 0x3D0: return 0x3B2;
            case 0x3D1: return 0x3B8;
            case 0x3D5: return 0x3C6;
            case 0x3D6: return 0x3C0;
            case 0x3F0: return 0x3BA;
            case 0x3F1: return 0x3C1;
            case 0x3F4: return 0x3B8;
            case 0x3F5: return 0x3B5;
            default: return cp;
        }
    }
    // Cyrillic.
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
    if (pairedCapital(cp, 0x460, 0x480) || pairedCapital(cp, 0x48A, 0x4BE) || pairedCapital(cp, 0x4D0, 0x52E))
        return cp + 1;
    // 0x4C0 folds to 0x4CF, not to the next code, so it is tested before the odd-started run
    // below.
    if (cp == 0x4C0) return 0x4CF;
    if (pairedCapital(cp, 0x4C1, 0x4CD)) return cp + 1;
    // Letter-like symbols, Roman numerals, full-width Latin.
    switch (cp) {
        case 0x1E9E: return 0xDF;
        case 0x2126: return 0x3C9;
        case 0x212A: return 'k';
        case 0x212B: return 0xE5;
        default: break;
    }
    // Example: 0x2160 + 0x10 = 0x2170.
    if (cp >= 0x2160 && cp <= 0x216F) return cp + 0x10;
    // Example: full-width 'A' 0xFF21 + 0x20 = 0xFF41.
    if (cp >= 0xFF21 && cp <= 0xFF3A) return cp + 0x20;
    return cp;
}

std::u32string FoldedCharacters(std::string_view utf8) {
    std::u32string folded;
    folded.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        // The loop has no step of its own: i changes only through the ReadUtf8 call. A failed read
        // adds one U+FFFD in place of a folded character.
        folded += ReadUtf8(utf8, i, cp) ? FoldCase(cp) : char32_t(0xFFFD);
    }
    return folded;
}
