// The two program tables: TV and radio. The records are the same; a program is a radio
// program when it has no video PID, and each table has its own count and its own side of
// every favourite list.
#pragma once

#include <cstdint>

enum class TableKind : uint8_t { TV = 0, Radio = 1 };

// The receiver's own operations speak of the kind as bRadio (0 TV, 1 radio).
constexpr TableKind TableKindOf(int bRadio) { return bRadio ? TableKind::Radio : TableKind::TV; }
constexpr int IsRadio(TableKind kind) { return kind == TableKind::Radio ? 1 : 0; }
