// Which program of a reference each program of the database stands for, when the database is
// a fresh channel search ("the scan") and the reference the list the user had.
//
// Programs match within their kind (TV with TV, radio with radio), each reference program at
// most once, in two rounds:
// 1. by key: the same service id, on a transponder within 2 MHz (the limit included) of the
//    same polarisation, on a satellite at the same orbital position (the angle with East or
//    West; a pseudo-satellite matches only itself);
// 2. then, for the programs still without a match, by name: the same name compared as
//    MatchingName gives it (case-folded, surrounding spaces left out; an empty name matches
//    nothing), on a satellite at the same orbital position.
// The scan's programs take their turn in table order, and each takes the earliest candidate
// in the reference's order that no earlier program took.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/exchange/order_reference.h"
#include "core/records/table_kind.h"

class CTavrinoDoc;

enum class MatchKind : uint8_t { None, Key, Name };

struct KindMatch {
    // By program of the scan's table: the reference program it matched (an index into the
    // reference's programs of the kind), or -1; and how.
    std::vector<int> referenceOf;
    std::vector<MatchKind> how;
    int byKey = 0;
    int byName = 0;
    int unmatched = 0;

    int Matched() const { return byKey + byName; }
};

struct OrderMatch {
    std::array<KindMatch, 2> kinds;   // by IsRadio(kind)

    const KindMatch& Of(TableKind kind) const { return kinds[size_t(IsRadio(kind))]; }
};

// The programs of one table of `scan`, and of both, matched against `reference`.
KindMatch MatchPrograms(const CTavrinoDoc& scan, TableKind kind, const OrderReference& reference);
OrderMatch MatchOrder(const CTavrinoDoc& scan, const OrderReference& reference);

// "TV: 14212 by key, 301 by name, 487 unmatched".
std::string MatchSummary(TableKind kind, const KindMatch& match);
