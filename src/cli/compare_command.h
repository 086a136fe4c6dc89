// tavrino-cli compare: the differences between two databases, as text a script can read.
//
// One section per table, each opened by its name in brackets: [satellites], [transponders],
// [tv], [radio]. In a section one line per record that is only in A, only in B, or in both
// but different (in that order; each group in its table's order), its columns separated by
// tabs:
//   only-a | only-b | differs, A's position, B's position (from 1, "-" for none), then
//   satellites:    orbital position, fields, name
//   transponders:  orbital position, frequency (MHz), polarisation, symbol rate, FEC, fields
//   tv, radio:     orbital position, frequency, polarisation (of the transponder; "-" for a
//                  program on no transponder), service id, fields, name
// with the values of A's record (B's for only-b), and as fields the names of the fields in
// which the pair differs ("name,pids"; "-" on the other lines). The last line holds the twelve
// counts:
//   summary  satellites-only-a=N  satellites-only-b=N  satellites-differ=N  transponders-...
//            tv-...  radio-...
// Records pair up as CompareDatabases pairs them (database_compare.h).
#pragma once

#include <string>
#include <vector>

class CTavrinoDoc;

// args: A, B. Prints the comparison to standard output; exits 0 whether they differ or not.
int CommandCompare(CTavrinoDoc& doc, const std::vector<std::string>& args);

// The text above for two open databases.
std::string BuildComparisonText(const CTavrinoDoc& a, const CTavrinoDoc& b);
