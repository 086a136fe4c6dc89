// The nearer form of a character that a names' character set lacks: what a name stores in its
// place (name_bytes.h, TextToName). A name keeps what a reader of the receiver's list would
// take for the same word, or nothing is stored for the character at all:
// - a Latin letter with marks (accent, cedilla, ogonek, caron, stroke) reads as its base
//   letter: "é" as "e", "Ł" as "L"; ligatures and "ß" as their letters ("AE", "ss");
//   Romanian "ș" and "ț" (comma below) as "ş" and "ţ" (cedilla), which the Central European
//   and Turkish sets have, and from there as "s" and "t";
// - Farsi and Urdu letters read as the Arabic letters they are written with: "ک" and "گ" as
//   "ك", "ی" and "ے" as "ي", "پ" as "ب", "چ" as "ج", "ژ" as "ز";
// - Arabic-Indic and Persian digits, and full-width ASCII, as the ASCII characters;
// - the Ukrainian "Ґ" as "Г", the Cyrillic letters with a grave as the letters without;
// - no-break and typographic spaces as a space, typographic quotes and dashes
//   as their ASCII forms, "…" as "...", superscript digits as digits;
// - characters that show nothing themselves (joiners, direction marks, the soft hyphen, the
//   byte-order mark) as nothing.
// Everything else has no nearer form: the caller refuses or lists it.
#pragma once

#include <optional>
#include <string>

// The text that stands for `c` where a set lacks it (possibly empty: nothing), or none when
// no nearer form is known. The text may itself need a nearer form in a set ("ș" gives "ş",
// which gives "s").
std::optional<std::u32string> NearerForm(char32_t c);
