// A reference for Apply Order read from a file: an order list (order_list.h), recognised by
// its first line, or else an SDX database, read into a second document of its own that lives
// only while it is read (no settings dump, no need to be writable).
#pragma once

#include <string>

#include "core/exchange/order_reference.h"

enum class ReferenceLoadResult {
    Ok,
    CannotOpen,   // the file could not be read
    NotCorrect,   // neither a correct SDX file nor a correct order list
};

// Reads the reference at `path`: an order list (order_list.h), recognised by its first
// line, or else an SDX database, opened read-only. The names are taken in the set
// `charTableCode`. On failure `reference` is left as it was and `error` says why (for a list,
// the line and the reason).
ReferenceLoadResult LoadOrderReference(const std::string& path, int charTableCode, OrderReference& reference,
                                       std::string& error);
