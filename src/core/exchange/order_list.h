// The order list, a reference in text: the order of a database as a small text, so that users
// can keep and share their order and favourite groups without the whole database. File > Export Order...
// and tavrino-cli export-order write it; Apply Order From... and apply-order read it.
//
// The format, version 1. UTF-8 text (a byte-order mark at the start is skipped), one record a
// line, fields separated by one TAB; lines end in LF, and a CR before it is ignored. Empty
// lines and lines that begin with "#" are comments.
//
//   Tavrino order list 1
//   group   3   Sport
//   TV      1   Das Erste HD   19.2E   11494   H   10301   1:4 3:1   Unlock
//   Radio   1   Bayern 3       19.2E   12265   H   28403             Lock
//
// - The first line names the format and its version, exactly "Tavrino order list 1".
// - "group" lines, three fields: "group", the number of a favourite group (1 to 26) and its
//   name; at most one line per group. A group without a line keeps its name.
// - "TV" and "Radio" lines, one per program, nine fields:
//   1. the kind: TV or Radio;
//   2. the position: the program's place in its table, from 1 to 20000, each position once
//      per kind. The programs of a kind are in the order of their positions (gaps allowed),
//      whatever the order of the lines;
//   3. the name, as shown (it may be empty);
//   4. the orbital position of its satellite: degrees with at most one decimal and E or W
//      ("19.2E", "30.0W"), DVB-T or DVB-C for the terrestrial and cable pseudo-satellites, or
//      "-" when unknown;
//   5. the frequency of its transponder, MHz (0 to 65535), or "-" when unknown;
//   6. the polarisation of its transponder: H, V, L or R, or "-" when unknown;
//   7. the service id, 0 to 65535;
//   8. its favourite groups: empty, or items separated by one space, each "G:P" (a member of
//      group G, 1 to 26, at place P, from 1, among the group's programs of this kind) or "G"
//      alone (a member placed after those with a place, in the order of the positions). A
//      group once per line, a place once per group and kind;
//   9. its parental lock: Lock or Unlock.
// - At most 20,000 programs of each kind, and at most 32 MB in all.
//
// Names are converted to the names' character set when they are read: a character the set
// cannot hold becomes "?", and a name keeps at most 27 bytes (a group name 14), as when typed.
// A line that breaks a rule refuses the whole list, with the line's number and the reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/exchange/order_reference.h"

class CTavrinoDoc;

inline constexpr char kOrderListHeader[] = "Tavrino order list 1";
inline constexpr size_t kMaxOrderListBytes = size_t(32) << 20;

// The order list of the document's tables: every group name, then the TV and the radio
// programs in table order, each group's members numbered in the order of its list.
std::string BuildOrderList(const CTavrinoDoc& doc);

// True when `text` starts as an order list of any version does: it is then read as one,
// and refused as one when it is not correct.
bool IsOrderList(std::string_view text);

// Reads an order list; names go into the set `charTableCode`. False, with "line N: reason"
// in `error` and `reference` as it was, when the list breaks a rule above.
bool ReadOrderList(std::string_view text, int charTableCode, OrderReference& reference, std::string& error);
