// UTF-8 sequences one code point at a time, for the conversions of names and file paths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends code point cp as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// Reads one UTF-8 sequence at text[i] and advances i past it. Returns false for a malformed
// sequence (a bad lead or continuation byte, a cut sequence: i then steps past one byte; an
// overlong form, a surrogate or a value above U+10FFFF: i steps past the whole sequence).
bool ReadUtf8(std::string_view text, size_t& i, char32_t& cp);
