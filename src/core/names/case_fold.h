// Case folding for finding names without regard to case: the simple case folding of Unicode
// (one character to one character) for the letters that the receiver's character sets hold,
// and a few more of the same scripts, so that a typed text and a stored name compare alike.
#pragma once

#include <string>
#include <string_view>

// The case-folded form of cp: the small letter for a capital (Latin, Greek, Cyrillic,
// full-width Latin, Roman numerals), σ for final ς, μ for the micro sign. Characters that
// fold to themselves, or that are outside those scripts, come back unchanged.
char32_t FoldCase(char32_t cp);

// UTF-8 text as case-folded characters; a malformed byte becomes U+FFFD.
std::u32string FoldedCharacters(std::string_view utf8);
