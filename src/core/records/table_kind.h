// The two program tables: TV and radio. The records are the same; a program is a radio
// program when it has no video PID, and each table has its own count and its own side of
// every favourite list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>


enum class TableKind : uint8_t { TV = 0, Radio = 1 };

// Both kinds, TV first: the order of the tables in the file and in every report.
inline constexpr std::array<TableKind, 2> kTableKinds = {TableKind::TV, TableKind::Radio};

// The receiver's own values: 0 for TV, 1 for radio (a command-line flag, a stored choice).
constexpr TableKind TableKindOf(int radio) { return radio ? TableKind::Radio : TableKind::TV; }
constexpr int IsRadio(TableKind kind) { return kind == TableKind::Radio ? 1 : 0; }
// The place of a kind's entry in an array that holds one per kind (TV, radio).
constexpr size_t TableIndex(TableKind kind) { return kind == TableKind::Radio ? 1 : 0; }
