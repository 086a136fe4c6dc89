// File paths as bytes and as text.
//
// A path is the bytes the system that named the file wrote: a name made on a Latin-1 machine
// holds its degree sign as the single byte 0xB0, which is not UTF-8. The editor carries a path
// as UTF-8 text (Qt's strings, the settings, the file dialogs) in which every byte that is not
// part of a valid UTF-8 sequence stands as the private-use character U+F700 + byte (U+F780 to
// U+F7FF, the stand-ins the name fields use for bytes they cannot show). A path whose own
// characters fall in that range carries them as the stand-ins of their bytes, so that no two
// paths share a text and every path comes back byte for byte.
#pragma once

#include <string>
#include <string_view>

// The first and last stand-in: U+F700 + 0x80 and U+F700 + 0xFF.
inline constexpr char32_t kFirstPathByteStandIn = 0xF780;
inline constexpr char32_t kLastPathByteStandIn = 0xF7FF;

// The text that carries `bytes` (valid UTF-8 throughout).
std::string PathBytesToText(std::string_view bytes);
// The bytes `text` carries: the stand-ins as their bytes, everything else as it is. So
// PathTextToBytes(PathBytesToText(b)) == b for every byte string b.
std::string PathTextToBytes(std::string_view text);
