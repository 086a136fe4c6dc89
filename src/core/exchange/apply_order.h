// Apply Order: puts the database into the order of a reference and gives its programs the
// reference's favourite groups, parental locks and, when asked, names. One step of the
// document's undo history.
//
// For each kind chosen:
// - the matched programs (order_matching.h) come first, in the reference's order; the
//   unmatched ones follow in their own order. Nothing is deleted or added;
// - with favourites, a matched program takes the favourite groups of its reference program in
//   place of its own, and each group whose members change holds exactly its members: the
//   matched ones in the order of the reference's group, then the others in the order the group
//   had, then those the group's list missed, in table order. A key is listed once. A group
//   holds at most 400 entries, TV and radio together: members beyond that keep the group's
//   bit but have no entry, as after loading a database with more members than fit, and are
//   counted in the result. The group names are taken from the reference once any program
//   matched;
// - with locks, a matched program takes its reference program's parental lock;
// - with names, a matched program takes its reference program's name (an empty one excepted).
// Every other byte of every record stays as it was; an unmatched program keeps all of its own.
#pragma once

#include "core/base/translate.h"
#include "core/exchange/order_matching.h"
#include "core/exchange/order_reference.h"

class CTavrinoDoc;

inline constexpr char kStepApplyOrder[] = TAVRINO_TRANSLATE_NOOP("Messages", "Apply Order");

struct ApplyOrderOptions {
    bool takeNames = false;
    bool takeFavourites = true;
    bool takeLocks = true;
    bool tv = true;
    bool radio = true;

    bool Applies(TableKind kind) const { return kind == TableKind::TV ? tv : radio; }
};

struct ApplyOrderResult {
    // Favourite entries that did not fit their group (400 entries, TV and radio together), by
    // group.
    std::array<int, kFavGroupCount> entriesLeftOut{};

    int EntriesLeftOut() const;
};

// Applies `reference` to `doc` as `match` (made by MatchOrder for the document as it is now)
// pairs their programs. One step, also when it changes nothing.
ApplyOrderResult ApplyOrder(CTavrinoDoc& doc, const OrderReference& reference, const OrderMatch& match,
                            const ApplyOrderOptions& options);
